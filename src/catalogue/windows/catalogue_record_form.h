#pragma once

#include <QGroupBox>

#include <functional>

#include "catalogue/catalogue_file.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quorvia {

// The fields of one entry in the catalogue editor.
class CatalogueRecordForm : public QGroupBox {
 public:
  struct Commands {
    std::function<void()> AutoId;
    std::function<void()> PlaceChosen;  // a topic, a grade or a term
    std::function<void()> Run;
    std::function<void()> Update;
    std::function<void()> Cancel;
  };

  explicit CatalogueRecordForm(const Commands& commands);

  // What the fields hold, trimmed and cut to fit. A list without a choice gives 0.
  CatalogueRecord Record() const;
  // As typed, whatever the type.
  QString ActionCode() const;
  // A list keeps its choice when it has no item for the entry's value.
  void ShowCatalogueRecord(const CatalogueRecord& entry);
  // Empties the texts and chooses level 1 and "No Action".
  void Clear();
  void ClearPlace();

  void SetId(const QString& id);
  void SetPrevId(const QString& id);
  void SetActionEnabled(bool enabled);

 private:
  QComboBox* group_;
  QComboBox* grade_;
  QComboBox* term_;
  QComboBox* level_;
  QLineEdit* id_;
  QLineEdit* prev_id_;
  QLineEdit* action_id_;
  QPushButton* run_;
  QButtonGroup* type_;
  QPlainTextEdit* name_;
  QPlainTextEdit* path_;
  QPlainTextEdit* notes_;
};

}  // namespace quorvia
