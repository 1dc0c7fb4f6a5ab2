#pragma once

#include <QGroupBox>
#include <QIcon>

#include <functional>

#include "catalogue/picker/catalogue_tree.h"

class QCheckBox;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace quorvia {

// The catalogue's tree under its three filters.
class CatalogueBrowser final : public QGroupBox {
 public:
  // `on_entry` hears the catalogue index of each entry that the teacher clicks or moves to, if it can be picked.
  CatalogueBrowser(const ActionCatalogue& catalogue, std::function<void(int entry)> on_entry);

  // Opens the way to an entry, and tints it.
  void Reveal(int entry);

 private:
  void ConnectFilters();
  CatalogueFilter Filter() const;
  void ListTopics();
  void ListGrades(std::optional<int> grade_to_keep = {});
  void RebuildCatalogueTree();
  QTreeWidgetItem* MakeItem(const CatalogueNode& node) const;
  void Visit(const QTreeWidgetItem* item);

  CatalogueTree index_;
  std::function<void(int)> on_entry_;
  std::map<CatalogueNode::Icon, QIcon> icons_;
  QCheckBox* by_topic_;
  QCheckBox* by_grade_;
  QCheckBox* with_terms_;
  QComboBox* topics_;
  QComboBox* grades_;
  QTreeWidget* tree_;
};

}  // namespace quorvia
