/*
 * Edits a catalogue file through a grid, a form and document_, which holds the entries and stores
 * the changes. Choosing a row, New or Insert puts an entry in the form and sets mode_; Update
 * checks the fields, then has document_ replace or insert the entry. After a change the grid is
 * refilled, a row selected, the form reset or reloaded, and a failure reported last. current_
 * counts from 1, while grid rows count from 0. FillCatalogueGrid and Select block the grid's
 * signals, so code that moves the selection must load the form itself.
 */
#include "catalogue/windows/catalogue_editor.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include "catalogue/catalogue_logic.h"
#include "catalogue/windows/catalogue_record_form.h"
#include "platform/form_controls.h"
#include "platform/forms.h"

namespace quorvia {
namespace {

constexpr QSize kWindowSize(1280, 700);

struct Column {
  const char* Header;
  int Width;
};

// FillCatalogueGrid lists its cells in this same order and pairs them with these columns by
// position.
constexpr Column kColumns[] = {{"Stt", 52},   {"ID", 80}, {"Level", 56}, {"PrevID", 80},
                               {"Group", 60}, {"L", 30},  {"K", 30},     {"Name", 200}};

}  // namespace

CatalogueEditor::CatalogueEditor(QWidget* parent, const QString& app_dir, ActionRunner run_action)
    : QDialog(parent), app_dir_(app_dir), run_action_(std::move(run_action)) {
  setObjectName("NhapActionList");
  setWindowTitle("Form1");
  // Modal to the whole application, it would block the exercise that RUN opens.
  setWindowModality(Qt::WindowModal);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(MakeFileRow());
  auto* body = new QHBoxLayout;
  layout->addLayout(body);
  body->addLayout(MakeList(), 1);
  body->addWidget(form_ = MakeForm());
  layout->addLayout(MakeListCommands());
  resize(FormSize(kWindowSize).boundedTo(screen()->availableSize()));

  FillCatalogueGrid();
  EndEditing();
}

QPushButton* CatalogueEditor::Command(const QString& name, const QString& caption, void (CatalogueEditor::*command)()) {
  return MakeCommandButton(name, caption, std::bind_front(command, this));
}

QLayout* CatalogueEditor::MakeFileRow() {
  file_name_ = MakeControl<QLabel>("lblFileName", "Tên file:");
  file_name_->setTextFormat(Qt::PlainText);
  file_name_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  sought_id_ = MakeControl<QLineEdit>("txtIDFind");

  auto* row = new QHBoxLayout;
  row->addWidget(open_ = Command("cmdOpenFile", "Open file", &CatalogueEditor::ChooseFile));
  row->addWidget(file_name_, 1);
  row->addWidget(Command("Command2", "Ghép file", &CatalogueEditor::MergeTopicFiles));
  row->addWidget(sought_id_);
  row->addWidget(Command("Command3", "Find", &CatalogueEditor::Find));
  row->addWidget(Command("Command1", "Close ", &CatalogueEditor::reject));
  return row;
}

QLayout* CatalogueEditor::MakeList() {
  grid_ = new QTableWidget(0, std::size(kColumns));
  grid_->setObjectName("GridActionList");
  grid_->horizontalHeader()->setMinimumSectionSize(0);
  for (int column = 0; column < grid_->columnCount(); ++column) {
    grid_->setHorizontalHeaderItem(column, new QTableWidgetItem(kColumns[column].Header));
    grid_->setColumnWidth(column, FormPixels(kColumns[column].Width));
  }
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->verticalHeader()->hide();
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setTabKeyNavigation(false);
  grid_->setWordWrap(false);
  // A click on the row that is already current changes no cell.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row) { Edit(row + 1); });
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) { Edit(row + 1); });

  auto* list = new QVBoxLayout;
  list->addWidget(new QLabel("Danh sách các action:"));
  list->addWidget(grid_);
  return list;
}

QLayout* CatalogueEditor::MakeListCommands() {
  adding_commands_ = {Command("cmdNew", "New", &CatalogueEditor::New),
                      Command("cmdInsert", "Insert", &CatalogueEditor::Insert)};
  entry_commands_ = {Command("cmdDelete", "Delete", &CatalogueEditor::Delete),
                     Command("cmdUp", "Up", &CatalogueEditor::Up), Command("cmdDown", "Down", &CatalogueEditor::Down)};
  auto* commands = new QHBoxLayout;
  for (QPushButton* button : adding_commands_) commands->addWidget(button);
  for (QPushButton* button : entry_commands_) commands->addWidget(button);
  commands->addWidget(test_logic_ = Command("cmdTestLogic", "TestLogic", &CatalogueEditor::TestLogic));
  commands->addStretch();
  return commands;
}

CatalogueRecordForm* CatalogueEditor::MakeForm() {
  // Choosing a topic, grade or term remakes the ID only once automatic IDs have been switched on
  // by ID Auto.
  const auto place_chosen = [this] {
    if (auto_id_on_) MakeAutoId();
  };
  return new CatalogueRecordForm({.AutoId = [this] { MakeAutoId(); },
                                  .PlaceChosen = place_chosen,
                                  .Run = [this] { Run(); },
                                  .Update = [this] { Update(); },
                                  .Cancel = [this] { Cancel(); }});
}

void CatalogueEditor::ChooseFile() {
  OpenFile(
      quorvia::ChooseFile(this, FileChoice::Open, "Mở tệp", app_dir_, "Danh mục dạng bài (*.act);;Tất cả các tệp (*)"));
}

void CatalogueEditor::OpenFile(const QString& path) {
  if (!path.isEmpty()) ShowDocument(document_.Open(path));
}

void CatalogueEditor::MergeTopicFiles() { ShowDocument(document_.MergeTopicFiles(app_dir_)); }

// The document has already changed when this runs, so the window shows whatever it now holds, even
// after a failure. With no entries Select gets 0 and nothing is current.
void CatalogueEditor::ShowDocument(const Result<>& loaded) {
  file_name_->setText("Tên file: " + document_.Path());
  FillCatalogueGrid();
  Select(document_.RecordCount());
  EndEditing();
  Report(loaded);
}

void CatalogueEditor::Find() {
  const std::optional<int> found = document_.Find(sought_id_->text());
  ShowMessage(this, found ? QString::number(*found) : "Chưa tồn tại ID này");
  if (!found) return;
  Select(*found);
  form_->ShowCatalogueRecord(document_.Records()[current_]);
}

// The topic, grade and term are carried over from the last entry, or are 1, 1 and 1 in an empty
// catalogue. Insert also keeps the ID now in the form, which must be read before the form is
// overwritten; New starts with none.
void CatalogueEditor::StartEntry(EditMode mode) {
  mode_ = mode;
  const CatalogueRecord last =
      document_.RecordCount() > 0 ? document_.Records().back() : CatalogueRecord{.Group = 1, .L = 1, .K = 1};
  const QString id = mode == EditMode::Insert ? form_->Record().ID : "";
  form_->ShowCatalogueRecord({.ID = id, .Group = last.Group, .Level = 1, .Path = "\\", .L = last.L, .K = last.K});
  // Follows ShowCatalogueRecord because it reads the topic, grade and term back from the form.
  if (mode == EditMode::Insert && auto_id_on_) MakeAutoId();
  form_->setEnabled(true);
  open_->setEnabled(false);
  EnableListCommands(false);
}

void CatalogueEditor::Delete() {
  const QString entry = current_ > 1 ? QString::number(current_) : "cuối cùng";
  if (!AskYesNo(this, "Chắc chắn bạn muốn xoá phần tử thứ " + entry + "?")) return;
  const Result<> saved = document_.Delete(current_);
  FillCatalogueGrid();
  // Of 5 entries, deleting the third selects the new third, deleting the fifth selects the fourth;
  // deleting a sole entry gives 0.
  Select(std::min(current_, document_.RecordCount()));
  // Left in the fields, the deleted entry could be stored over the one that took its place.
  EndEditing();
  Report(saved);
}

// Swaps the entry with its direct neighbour, and only within the same level. At either end of the
// list nothing happens; a neighbour of another level brings up the refusal.
void CatalogueEditor::Move(int step, const QString& refusal) {
  const int target = current_ + step;
  if (target < 1 || target > document_.RecordCount()) return;
  if (document_.Records()[target].Level != document_.Records()[current_].Level) return ShowMessage(this, refusal);
  const Result<> saved = document_.Swap(current_, target);
  FillCatalogueGrid();
  Select(target);
  Edit(target);
  Report(saved);
}

void CatalogueEditor::TestLogic() {
  const QStringList faults = CheckCatalogueLogic(document_.Records());
  for (const QString& fault : faults) ShowMessage(this, fault, MessageIcon::Warning);
  if (faults.isEmpty()) ShowMessage(this, "File OK!");
}

// Nothing in this class turns auto_id_on_ off again, so after the first call later changes of
// topic, grade or term remake the ID too.
void CatalogueEditor::MakeAutoId() {
  auto_id_on_ = true;
  const CatalogueRecord entry = form_->Record();
  // A list without a choice gives 0, as while ClearPlace runs; the ID is then left alone.
  if (entry.Group == 0 || entry.L == 0 || entry.K == 0) return;
  form_->SetId(document_.MakeAutoId(entry.Group, entry.L, entry.K));
  // Level 1 has no parent. At other levels the PrevID already in the form stays when the document
  // proposes none.
  form_->SetPrevId(entry.Level == 1 ? "" : document_.ProposedParent(current_, entry.Level).value_or(entry.PrevID));
}

void CatalogueEditor::Run() {
  // run_action_ returns only when the action has ended. Until then the disabled window can neither
  // start a second one nor change the entry.
  setEnabled(false);
  run_action_(form_->ActionCode(), current_ > 0 ? document_.Records()[current_].L : form_->Record().L);
  setEnabled(true);
}

void CatalogueEditor::Update() {
  const CatalogueRecord entry = form_->Record();
  const bool replaces = mode_ == EditMode::Update;
  if (const auto objection = document_.Objection(entry, replaces ? std::optional(current_) : std::nullopt)) {
    return ShowMessage(this, *objection, MessageIcon::Warning);
  }
  // With 12 entries and the fifth current, New stores at 13, while Insert and a replacement use 5.
  // max gives 1 when nothing is current, as in an empty catalogue.
  const int index = mode_ == EditMode::AddNew ? document_.RecordCount() + 1 : std::max(current_, 1);
  const Result<> saved = replaces ? document_.Replace(index, entry) : document_.Insert(index, entry);
  FillCatalogueGrid();
  Select(index);
  EndEditing();
  Report(saved);
}

void CatalogueEditor::Cancel() {
  form_->ClearPlace();
  EndEditing();
}

// index is below 1 when the grid loses its current cell, whose row is then -1.
void CatalogueEditor::Edit(int index) {
  if (index < 1) return;
  current_ = index;
  mode_ = EditMode::Update;
  form_->ShowCatalogueRecord(document_.Records()[index]);
  // Must follow ShowCatalogueRecord, which turns the action field and RUN off for an entry without
  // an action.
  form_->SetActionEnabled(true);
  form_->setEnabled(true);
  EnableListCommands(true);
}

// mode_ keeps its old value. That has no effect while the form is disabled: StartEntry and Edit,
// which enable it again, both set mode_ first.
void CatalogueEditor::EndEditing() {
  form_->Clear();
  form_->setEnabled(false);
  EnableListCommands(true);
}

void CatalogueEditor::FillCatalogueGrid() {
  // Changing the row count can move the current cell, which would otherwise call Edit in the
  // middle of the refill.
  const QSignalBlocker not_by_the_user(grid_);
  grid_->setRowCount(document_.RecordCount());
  for (int index = 1; index <= document_.RecordCount(); ++index) {
    const CatalogueRecord& entry = document_.Records()[index];
    const QVariant cells[] = {index, entry.ID, entry.Level, entry.PrevID, entry.Group, entry.L, entry.K, entry.Name};
    for (int column = 0; column < grid_->columnCount(); ++column) {
      grid_->setItem(index - 1, column, new QTableWidgetItem(cells[column].toString().trimmed()));
    }
  }
  test_logic_->setEnabled(document_.RecordCount() > 0);
}

void CatalogueEditor::Select(int index) {
  const QSignalBlocker not_by_the_user(grid_);
  current_ = index;
  grid_->doItemsLayout();  // rows that were just added cannot be scrolled to before this
  // Index 0 gives row -1, which leaves the grid without a current cell.
  grid_->setCurrentCell(index - 1, 0);
}

void CatalogueEditor::EnableListCommands(bool enabled) {
  // An entry can be added to an empty file, but not while there is no path to write to.
  for (QPushButton* button : adding_commands_) button->setEnabled(enabled && !document_.Path().isEmpty());
  for (QPushButton* button : entry_commands_) button->setEnabled(enabled && document_.RecordCount() > 0);
}

void CatalogueEditor::Report(const Result<>& result) {
  if (!result) ShowMessage(this, result.Reason(), MessageIcon::Error);
}

void CatalogueEditor::keyPressEvent(QKeyEvent* event) {
  // QDialog would close the window on Escape; here the key only abandons the entry in the form.
  if (event->key() == Qt::Key_Escape) return Cancel();
  QDialog::keyPressEvent(event);
}

}  // namespace quorvia
