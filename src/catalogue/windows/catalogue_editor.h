#pragma once

#include <QDialog>

#include <functional>
#include <vector>

#include "catalogue/editor/catalogue_document.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace quorvia {

class CatalogueRecordForm;

// The developer's editor for catalogue files. Every change is written to the open file at once.
class CatalogueEditor : public QDialog {
 public:
  // Plays an action for a try, and returns when it has ended.
  using ActionRunner = std::function<void(const QString& action, int grade)>;

  CatalogueEditor(QWidget* parent, const QString& app_dir, ActionRunner run_action);

  // What Open file does with the chosen path, which is empty when the choice was cancelled.
  void OpenFile(const QString& path);

 private:
  enum class EditMode { AddNew, Insert, Update };

  QLayout* MakeFileRow();
  QLayout* MakeList();
  QLayout* MakeListCommands();
  CatalogueRecordForm* MakeForm();
  QPushButton* Command(const QString& name, const QString& caption, void (CatalogueEditor::*command)());

  void ChooseFile();
  void MergeTopicFiles();
  void Find();
  void New() { StartEntry(EditMode::AddNew); }
  void Insert() { StartEntry(EditMode::Insert); }
  void Delete();
  void Up() { Move(-1, "Không thể dịch chuyển lên level trên!"); }
  void Down() { Move(+1, "Không thể dịch chuyển xuống level trên!"); }
  void TestLogic();
  void MakeAutoId();
  void Run();
  void Update();
  void Cancel();

  void StartEntry(EditMode mode);
  void Move(int step, const QString& refusal);
  void Edit(int index);
  void EndEditing();
  void ShowDocument(const Result<>& loaded);
  void FillCatalogueGrid();
  void Select(int index);
  void EnableListCommands(bool enabled);
  void Report(const Result<>& result);

  void keyPressEvent(QKeyEvent* event) override;

  QString app_dir_;
  ActionRunner run_action_;
  CatalogueDocument document_;
  int current_ = 0;  // the selected entry; 0 while there is none
  EditMode mode_ = EditMode::Update;
  bool auto_id_on_ = false;

  QLabel* file_name_ = nullptr;
  QLineEdit* sought_id_ = nullptr;
  QTableWidget* grid_ = nullptr;
  CatalogueRecordForm* form_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* test_logic_ = nullptr;
  std::vector<QPushButton*> adding_commands_;
  std::vector<QPushButton*> entry_commands_;
};

}  // namespace quorvia
