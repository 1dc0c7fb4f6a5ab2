/*
 * Shows one catalogue entry in fields and gives their contents back as a record; storing is left
 * to the commands passed in. ShowCatalogueRecord fills the fields and Record reads them, with list
 * positions standing for numbers from 1. A change of topic, grade or term calls PlaceChosen even
 * when code makes it, and the handler may call SetId and SetPrevId, so the order in which fields
 * are filled matters.
 */
#include "catalogue/windows/catalogue_record_form.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "catalogue/topics.h"
#include "core/files/tcvn3.h"
#include "platform/form_controls.h"

namespace quorvia {
namespace {

constexpr int kCountedTextWidth = std::numeric_limits<quint16>::max();

QComboBox* MakeNumberList(const QString& name, int highest) {
  auto* list = MakeControl<QComboBox>(name);
  for (int number = 1; number <= highest; ++number) list->addItem(QString::number(number));
  return list;
}

// Item i of every list stands for the number i + 1.
int Chosen(const QComboBox* list) { return list->currentIndex() + 1; }
// A number outside the list is ignored, so 0 or a grade of 7 leaves the choice as it was.
void Choose(QComboBox* list, int number) {
  if (number >= 1 && number <= list->count()) list->setCurrentIndex(number - 1);
}

QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  for (QWidget* widget : widgets) row->addWidget(widget);
  return row;
}

QString Tidy(const QString& text) { return Compose(text.trimmed()); }

}  // namespace

CatalogueRecordForm::CatalogueRecordForm(const Commands& commands)
    : QGroupBox("Thông tin Action:"),
      group_(MakeControl<QComboBox>("cboGroup")),
      grade_(MakeNumberList("cbClass", 5)),
      term_(MakeNumberList("cboHocKy", 2)),
      level_(MakeNumberList("cbLevel", 3)),
      id_(MakeControl<QLineEdit>("txtID")),
      prev_id_(MakeControl<QLineEdit>("tbPrevID")),
      action_id_(MakeControl<QLineEdit>("tbActionID")),
      run_(MakeCommandButton("cmdRun", "RUN", commands.Run)),
      type_(new QButtonGroup(this)),
      name_(MakeControl<StoredParagraph>("tbName", CatalogueRecord::kNameWidth)),
      path_(MakeControl<StoredParagraph>("tbPath", kCountedTextWidth)),
      notes_(MakeControl<StoredParagraph>("tbNotes", kCountedTextWidth)) {
  setObjectName("Frame1");
  // Chosen counts positions, so kTopics must stay in the order of its Group numbers, 1 to 10.
  for (const Topic& topic : kTopics) group_->addItem(topic.EditorCaption);
  auto* types = new QHBoxLayout;
  for (const char* caption : {"No Action", "Single Action", "Complex"}) {
    // count() is 0, 1, then 2 before each button is added, so the button IDs equal the values that
    // Record gives as Type.
    auto* option = MakeControl<QRadioButton>(QString("OptType%1").arg(types->count()));
    option->setText(caption);
    type_->addButton(option, types->count());
    types->addWidget(option);
  }
  QPushButton* update = MakeCommandButton("cmdUpdate", "Update", commands.Update);
  update->setDefault(true);

  auto* form = new QFormLayout(this);
  form->addRow("ID:", Row({id_, MakeCommandButton("cmdAuto", "ID Auto", commands.AutoId)}));
  form->addRow("Group:", group_);
  form->addRow("Class:", grade_);
  form->addRow("Học kì:", term_);
  form->addRow("Level:", level_);
  form->addRow("Prev ID:", prev_id_);
  form->addRow("Type:", types);
  form->addRow("ActionID:", Row({action_id_, run_}));
  form->addRow("Name:", name_);
  form->addRow("Path:", path_);
  form->addRow("Notes:", notes_);
  form->addRow(Row({update, MakeCommandButton("cmdCancel", "Cancel", commands.Cancel)}));

  // A combo box selects its first item by itself when filled. Clearing it before the signals are
  // connected keeps PlaceChosen from being called while the caller is still building the form.
  ClearPlace();
  for (QComboBox* list : {group_, grade_, term_}) {
    connect(list, &QComboBox::currentIndexChanged, this, commands.PlaceChosen);
  }
  // The level list starts at 1 and signals only changes, so the starting state is set by hand.
  prev_id_->setEnabled(false);
  connect(level_, &QComboBox::currentIndexChanged, this, [this] { prev_id_->setEnabled(Chosen(level_) > 1); });
  // idClicked comes from clicks alone; ShowCatalogueRecord, which checks a button in code, has to
  // call SetActionEnabled itself.
  connect(type_, &QButtonGroup::idClicked, this, [this](int type) { SetActionEnabled(type != 0); });
  Clear();
}

// A parent at level 1 or an action code under "No Action" is left out, even if its field still
// holds text. The name is cut after trimming, so leading spaces use up none of its width.
CatalogueRecord CatalogueRecordForm::Record() const {
  return {
      .ID = Tidy(id_->text()),
      .Name = Tidy(StoredText(*name_)).left(CatalogueRecord::kNameWidth),
      .Group = Chosen(group_),
      .Level = Chosen(level_),
      .PrevID = Chosen(level_) > 1 ? Tidy(prev_id_->text()).left(CatalogueRecord::kPrevIdWidth) : "",
      .Type = type_->checkedId(),
      .ActionID = type_->checkedId() != 0 ? ActionCode() : "",
      .Path = Tidy(StoredText(*path_)),
      .L = Chosen(grade_),
      .K = Chosen(term_),
      .Notes = Tidy(StoredText(*notes_)),
  };
}

QString CatalogueRecordForm::ActionCode() const { return Tidy(action_id_->text()); }

// The lists come before the texts: changing one may call PlaceChosen, whose handler can write an
// ID and a parent, and the texts set afterwards put the entry's own back. A Type of 5 checks the
// third button, and Record would then give 2.
void CatalogueRecordForm::ShowCatalogueRecord(const CatalogueRecord& entry) {
  Choose(group_, entry.Group);
  Choose(grade_, entry.L);
  Choose(term_, entry.K);
  Choose(level_, entry.Level);
  id_->setText(entry.ID.trimmed());
  prev_id_->setText(Chosen(level_) > 1 ? entry.PrevID.trimmed() : "");
  name_->setPlainText(entry.Name.trimmed());
  path_->setPlainText(entry.Path.trimmed());
  action_id_->setText(entry.ActionID.trimmed());
  notes_->setPlainText(entry.Notes.trimmed());
  // Whatever is not 0 is an action.
  type_->button(std::min(entry.Type, 2))->setChecked(true);
  SetActionEnabled(entry.IsAction());
}

void CatalogueRecordForm::Clear() { ShowCatalogueRecord({.Level = 1}); }

// Position -1 reads as 0. The topic is cleared first, so a PlaceChosen handler called during the
// loop already finds no topic.
void CatalogueRecordForm::ClearPlace() {
  for (QComboBox* list : {group_, grade_, term_}) list->setCurrentIndex(-1);
}

void CatalogueRecordForm::SetId(const QString& id) { id_->setText(id); }

void CatalogueRecordForm::SetPrevId(const QString& id) { prev_id_->setText(id); }

void CatalogueRecordForm::SetActionEnabled(bool enabled) {
  action_id_->setEnabled(enabled);
  run_->setEnabled(enabled);
}

}  // namespace quorvia
