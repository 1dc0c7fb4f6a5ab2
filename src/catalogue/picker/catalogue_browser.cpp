/*
 * Shows the catalogue as a tree that is rebuilt whenever a filter changes, and reports the entries
 * the user visits. The filter controls are read afresh through Filter(), whose result picks the
 * nodes from the index. Each tree item carries its entry number, which Visit hands to the callback
 * and Reveal searches for. A change of topic relists the grades, and relisting ends in a rebuild,
 * so the tree follows the lists.
 */
#include "catalogue/picker/catalogue_browser.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>

#include "catalogue/topics.h"
#include "platform/form_controls.h"
#include "platform/forms.h"
#include "platform/look.h"
#include "platform/tree_icons.h"

namespace quorvia {
namespace {

constexpr int kEntryRole = Qt::UserRole;
constexpr QColor kRevealed{192, 192, 255};

int EntryOf(const QTreeWidgetItem& item) { return item.data(0, kEntryRole).toInt(); }

// From the top-level node down to the item.
QStringList TextsOnPath(const QTreeWidgetItem* item) {
  QStringList texts;
  for (; item; item = item->parent()) texts.prepend(item->text(0));
  return texts;
}

// A ticked filter whose list has no current row gives no number, and so filters nothing.
std::optional<int> ChosenNumber(const QCheckBox& filter, const QComboBox& list) {
  if (!filter.isChecked() || list.currentIndex() < 0) return std::nullopt;
  return list.currentData().toInt();
}

}  // namespace

CatalogueBrowser::CatalogueBrowser(const ActionCatalogue& catalogue, std::function<void(int)> on_entry)
    : QGroupBox("Cây chủ đề kiến thức:"),
      index_(catalogue),
      on_entry_(std::move(on_entry)),
      icons_{{CatalogueNode::Icon::Root, FolderIcon(colour::kPurple)},
             {CatalogueNode::Icon::GradeOrTerm, FolderIcon(colour::kSky)},
             {CatalogueNode::Icon::Heading, FolderIcon(colour::kGold)},
             {CatalogueNode::Icon::Action, PlayIcon()}},
      by_topic_(MakeControl<QCheckBox>("chkCheck(0)", "Nhóm chủ đề: ")),
      by_grade_(MakeControl<QCheckBox>("chkCheck(1)", "Lớp")),
      with_terms_(MakeControl<QCheckBox>("chkCheck(2)", "Học kỳ")),
      topics_(MakeControl<QComboBox>("CmbFilter(0)")),
      grades_(MakeControl<QComboBox>("CmbFilter(1)")),
      tree_(MakeControl<QTreeWidget>("TreeView1")) {
  setObjectName("Frame2");
  topics_->setMinimumWidth(FormPixels(360));
  grades_->setMinimumWidth(FormPixels(64));
  topics_->setEnabled(false);
  grades_->setEnabled(false);
  setFocusProxy(tree_);
  tree_->setHeaderHidden(true);
  tree_->setUniformRowHeights(true);
  tree_->setIconSize(FormSize({kTreeIconPixels, kTreeIconPixels}));

  auto* filters = new QHBoxLayout;
  filters->addWidget(new QLabel("Danh sách các chủ đề:"));
  filters->addStretch();
  for (QWidget* control : std::initializer_list<QWidget*>{by_topic_, topics_, by_grade_, grades_, with_terms_}) {
    if (qobject_cast<QCheckBox*>(control)) filters->addSpacing(FormPixels(10));
    filters->addWidget(control);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filters);
  layout->addWidget(tree_);

  ConnectFilters();
  // Both signals are needed: a click on the row that is already current changes nothing, and
  // moving by keyboard clicks nothing. A click on a new row can therefore report its entry twice,
  // so the callback must bear repetition.
  connect(tree_, &QTreeWidget::itemClicked, this, &CatalogueBrowser::Visit);
  connect(tree_, &QTreeWidget::currentItemChanged, this, &CatalogueBrowser::Visit);
  RebuildCatalogueTree();
}

void CatalogueBrowser::ConnectFilters() {
  connect(by_topic_, &QCheckBox::toggled, this, [this](bool on) {
    topics_->setEnabled(on);
    if (on) ListTopics();
    // Unticking the topic keeps the chosen grade, which is read before ListGrades clears the list.
    // Ticking it starts at the first grade of the first topic.
    ListGrades(on ? std::nullopt : Filter().Grade);
  });
  connect(by_grade_, &QCheckBox::toggled, this, [this](bool on) {
    grades_->setEnabled(on);
    ListGrades();
  });
  // The lambda drops the row index that the signal carries, since ListGrades would take a number
  // for a grade to keep.
  connect(topics_, &QComboBox::currentIndexChanged, this, [this] { ListGrades(); });
  connect(grades_, &QComboBox::currentIndexChanged, this, &CatalogueBrowser::RebuildCatalogueTree);
  connect(with_terms_, &QCheckBox::toggled, this, &CatalogueBrowser::RebuildCatalogueTree);
}

CatalogueFilter CatalogueBrowser::Filter() const {
  return {ChosenNumber(*by_topic_, *topics_), ChosenNumber(*by_grade_, *grades_), with_terms_->isChecked()};
}

void CatalogueBrowser::ListTopics() {
  // Clearing and filling move the current row, as the first item added to an empty list becomes
  // current. Unblocked, each such move would relist the grades.
  const QSignalBlocker quiet(topics_);
  topics_->clear();
  for (const int group : index_.Groups()) topics_->addItem(TopicName(group), group);
}

// Offers the grades of the chosen topic, and shows the tree for the one that is then chosen.
void CatalogueBrowser::ListGrades(std::optional<int> grade_to_keep) {
  const QSignalBlocker quiet(grades_);
  grades_->clear();
  for (const int grade : index_.Grades(Filter().Group)) grades_->addItem(QString::number(grade), grade);
  // A grade that is missing from the new list gives -1, which leaves no row current and so no
  // grade filter.
  if (grade_to_keep) grades_->setCurrentIndex(grades_->findData(*grade_to_keep));
  RebuildCatalogueTree();
}

void CatalogueBrowser::RebuildCatalogueTree() {
  const CatalogueFilter filter = Filter();
  // This deletes the items, and with them any tint that Reveal gave, so no item pointer may be
  // kept across a rebuild.
  tree_->clear();
  for (const CatalogueNode& node : index_.View(filter)) tree_->addTopLevelItem(MakeItem(node));
  // A lone top node only repeats what the teacher has just chosen.
  if ((filter.Group || filter.Grade) && tree_->topLevelItemCount() == 1) tree_->topLevelItem(0)->setExpanded(true);
}

QTreeWidgetItem* CatalogueBrowser::MakeItem(const CatalogueNode& node) const {
  auto* item = new QTreeWidgetItem({node.Text});
  // A picture without an entry in icons_ makes at() throw, so a new icon kind must be added to the
  // constructor's map too.
  item->setIcon(0, icons_.at(node.Picture));
  item->setData(0, kEntryRole, node.Entry);
  for (const CatalogueNode& child : node.Children) item->addChild(MakeItem(child));
  return item;
}

void CatalogueBrowser::Visit(const QTreeWidgetItem* item) {
  // Only a leaf with a nonzero entry is reported. The text test also drops a childless top-level
  // item, whose path is just itself, and a leaf that repeats its top node's text. The item is null
  // when the tree is left without a current one.
  if (!item || item->childCount() > 0 || EntryOf(*item) == 0 || item->text(0) == TextsOnPath(item).front()) return;
  on_entry_(EntryOf(*item));
}

void CatalogueBrowser::Reveal(int entry) {
  QTreeWidgetItemIterator node(tree_);
  while (*node && EntryOf(**node) != entry) ++node;
  QTreeWidgetItem* found = *node;
  if (!found) return;

  const QStringList path = TextsOnPath(found);
  // The iterator runs parents before children, so walking back from the found item meets all its
  // ancestors. They are matched by text, so earlier rows with the same text open as well.
  for (; *node; --node) {
    if (path.contains((*node)->text(0))) (*node)->setExpanded(true);
  }
  found->setBackground(0, kRevealed);
  tree_->scrollToItem(found, QAbstractItemView::PositionAtCenter);
}

}  // namespace quorvia
