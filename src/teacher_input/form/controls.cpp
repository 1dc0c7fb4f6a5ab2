/*
 * Keeps what a teacher types or chooses in a form and tells the form's handlers of each change. A
 * printable key must pass the box's filter of characters and length before QLineEdit gets it; the
 * validator then sees the changed text, as it does pasted or set text, and the change signal
 * follows. A click on a choice and a choice made in code both end in one function, which stores
 * the index, shows it and runs the handlers.
 */
#include "teacher_input/form/controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QValidator>

#include <algorithm>

#include "core/number_text.h"
#include "platform/forms.h"

namespace quorvia::input {
namespace {

constexpr int kMostLettersInRow = 42;
constexpr int kGapInRow = 22;
constexpr int kGapInColumn = 4;

void Fill(QWidget& holder, QWidget* control) {
  auto* layout = new QHBoxLayout(&holder);
  layout->setContentsMargins({});
  layout->addWidget(control);
}

// What a choice shows: its numbers grouped as the boards group them. The choice keeps its texts as they are, numbers
// to read.
QStringList Shown(const QStringList& texts) {
  QStringList shown;
  for (const QString& text : texts) shown << GroupedNumbers(text);
  return shown;
}

}  // namespace

// Drops the characters that cannot be seen, and keeps what the teacher types, pastes or drops within the length of the
// box: what is too much is taken from before the cursor, where it has just come in.
class BoxValidator final : public QValidator {
 public:
  explicit BoxValidator(Box& box) : QValidator(&box), box_(box) {}

  State validate(QString& text, int& cursor) const override {
    DropInvisibleCharacters(text, cursor);
    if (box_.typing_.Length > 0 && box_.takes_teachers_edit_) {
      // A text that code set beyond the limit may keep its length but not grow, hence the larger
      // of the two. With a limit of 5, pasting "678" into "12345" after the 2 gives "12678345"
      // with the cursor at 5: three too many, so positions 2 to 4 go and "12345" is left.
      const qsizetype grown = text.size() - std::max<qsizetype>(box_.shown_length_, box_.typing_.Length);
      const int excess = static_cast<int>(std::clamp<qsizetype>(grown, 0, cursor));
      cursor -= excess;
      text.remove(cursor, excess);
    }
    return Acceptable;
  }

 private:
  Box& box_;
};

Box::Box(Typing typing) : typing_(std::move(typing)) {
  setValidator(new BoxValidator(*this));
  // The validator runs before this signal and so still finds the old length. Connected first, this
  // runs before the handlers added by OnChange.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { shown_length_ = text.size(); });
}

bool Box::event(QEvent* event) {
  static constexpr QEvent::Type kTeachersEdits[] = {QEvent::KeyPress, QEvent::InputMethod, QEvent::Drop,
                                                    QEvent::MouseButtonRelease, QEvent::ContextMenu};
  const QScopedValueRollback edit(takes_teachers_edit_,
                                  takes_teachers_edit_ || std::ranges::count(kTeachersEdits, event->type()) > 0);
  return QLineEdit::event(event);
}

void Box::OnChange(std::function<void()> handler) { connect(this, &QLineEdit::textChanged, this, std::move(handler)); }

void Box::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  if (!typed.isEmpty() && typed[0].isPrint() && !MayType(typed)) return;
  if (event->modifiers() == Qt::NoModifier && !hasSelectedText()) {
    if (event->key() == Qt::Key_Left && cursorPosition() == 0) return GoToNeighbour(-1);
    if (event->key() == Qt::Key_Right && cursorPosition() == text().size()) return GoToNeighbour(1);
  }
  QLineEdit::keyPressEvent(event);
}

void Box::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (on_leave_ && isVisible()) on_leave_();
}

bool Box::TakesWholeNumbers() const {
  return typing_.Keys.contains(u'0') && !typing_.Keys.contains(u',') && !typing_.Keys.contains(u'.');
}

bool Box::MayType(const QString& typed) const {
  // Selected text counts as gone, since the key replaces it: a full box still takes a digit over a
  // selection.
  const bool fits = typing_.Length == 0 || text().size() - selectionLength() + typed.size() <= typing_.Length;
  const auto may_type = [&](QChar c) { return typing_.Keys.contains(c) || (c == u',' && TakesWholeNumbers()); };
  return fits && (typing_.Keys.isEmpty() || std::ranges::all_of(typed, may_type));
}

void Box::GoToNeighbour(int step) {
  const std::vector<Box*> boxes = UsableWidgets<Box>(*window());
  const auto index = std::ranges::find(boxes, this) - boxes.begin() + step;
  if (index < 0 || index >= std::ssize(boxes)) return;
  boxes[index]->setFocus();
  step > 0 ? boxes[index]->home(false) : boxes[index]->end(false);
}

QStringList Boxes::Texts() const {
  QStringList texts;
  for (const Box* box : *this) {
    // Asked relative to the window, so boxes count even before the dialog is on screen. Hidden
    // ones are left out, which moves later texts forward.
    if (box->isVisibleTo(box->window())) texts.append(box->text());
  }
  return texts;
}

void Boxes::SetNumbers(const std::vector<Whole>& numbers) const {
  for (std::size_t index = 0; index < std::min(size(), numbers.size()); ++index) at(index)->SetNumber(numbers[index]);
}

void Boxes::Clear() const {
  for (Box* box : *this) box->clear();
}

void Boxes::Enable(bool enabled) const {
  for (Box* box : *this) box->setEnabled(enabled);
}

void Boxes::ShowFirst(Whole count) const {
  // The count is compared before it drops: for 2 and four boxes it reads 2, 1, 0, -1, so two show.
  // Zero or less hides all.
  for (Box* box : *this) box->setVisible(count-- > 0);
}

QStringList Numbered(int first, int last, const QString& pattern) {
  QStringList texts;
  for (int number = first; number <= last; ++number) texts.append(pattern.arg(number));
  return texts;
}

void KeepRoomWhenHidden(QWidget& widget) {
  QSizePolicy policy = widget.sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget.setSizePolicy(policy);
}

// The index is stored first because ShowSelected and the handlers read it. Choosing the same index
// again still runs the handlers, which SetTexts relies on when only the texts have changed.
void Choice::Select(int index) {
  index_ = index;
  ShowSelected();
  for (const auto& handler : handlers_) handler();
}

void Choice::OnChoice(std::function<void()> handler) {
  handler();
  handlers_.push_back(std::move(handler));
}

List::List(const QStringList& texts) : Choice(texts), list_(new QComboBox) {
  list_->addItems(Shown(texts));
  list_->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // entries that change may grow
  Fill(*this, list_);
  // This signal comes only from the user's choice, so setCurrentIndex in ShowSelected does not
  // lead back into Select.
  connect(list_, &QComboBox::activated, this, &Choice::Select);
}

void List::SetTexts(const QStringList& texts, int selected) {
  texts_ = texts;
  list_->clear();
  list_->addItems(Shown(texts));
  Select(selected);
}

void List::ShowSelected() { list_->setCurrentIndex(Index()); }

Options::Options(const QStringList& texts) : Choice({}), buttons_(new QButtonGroup(this)) {
  // Decided once, from the first texts; later texts keep this direction whatever their length.
  const bool in_row = texts.join("").size() <= kMostLettersInRow;
  auto* layout = new QBoxLayout(in_row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
  layout->setContentsMargins({});
  layout->setSpacing(FormPixels(in_row ? kGapInRow : kGapInColumn));
  for (int index = 0; index < texts.size(); ++index) {
    buttons_->addButton(new QRadioButton, index);
    layout->addWidget(buttons_->button(index));
  }
  connect(buttons_, &QButtonGroup::idClicked, this, &Choice::Select);
  SetTexts(texts);
}

void Options::SetTexts(const QStringList& texts) {
  texts_ = texts;
  for (QAbstractButton* button : buttons_->buttons()) {
    // Each id is the option's index. With two texts for three buttons, id 2 gets an empty text and
    // its button is hidden.
    button->setText(GroupedNumbers(texts.value(buttons_->id(button))));
    button->setHidden(button->text().isEmpty());
  }
  Select(0);
}

void Options::EnableOption(int index, bool enabled) { buttons_->button(index)->setEnabled(enabled); }

// The index must be the id of a button made in the constructor; unlike a list, options cannot
// stand at -1.
void Options::ShowSelected() { buttons_->button(Index())->setChecked(true); }

Tick::Tick(const QString& caption) : Choice({"0", "1"}), box_(new QCheckBox(caption)) {
  Fill(*this, box_);
  // The signal's bool becomes the index, 0 or 1.
  connect(box_, &QCheckBox::clicked, this, &Choice::Select);
}

void Tick::ShowSelected() { box_->setChecked(IsTicked()); }

}  // namespace quorvia::input
