#include "teacher_input/form/panel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>

#include <algorithm>

#include "core/number_text.h"
#include "generators/problem_data.h"
#include "platform/forms.h"
#include "platform/look.h"
#include "services/palette.h"
#include "teacher_input/checks/item_bounds.h"

namespace quorvia::input {
namespace {

constexpr int kRowGap = 10;
constexpr int kColumnGap = 16;
constexpr int kTableGap = 6;
constexpr int kOptionTextDrop = 2;  // an option's button is a little taller than its text
// Whatever was pasted into a box, the reason that repeats it stays readable.
constexpr int kLongestMessage = 160;

Box* MakeSmallBox(const QString& name, const Typing& typing) {
  auto* box = new Box(typing);
  box->setObjectName(name);
  box->setProperty("small", true);
  box->setAlignment(Qt::AlignCenter);
  return box;
}

}  // namespace

Panel::Panel(RunContext& context)
    : context_(context), rows_(new QGridLayout), buttons_(new QHBoxLayout), message_(new QLabel) {
  rows_->setVerticalSpacing(FormPixels(kRowGap));
  rows_->setHorizontalSpacing(FormPixels(kColumnGap));
  rows_->setColumnStretch(1, 1);
  buttons_->setAlignment(Qt::AlignHCenter);
  message_->setObjectName("lblMessage");
  message_->setTextFormat(Qt::PlainText);
  message_->setAlignment(Qt::AlignCenter);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins({});
  column->setSpacing(FormPixels(kRowGap));
  auto* centred = new QHBoxLayout;
  column->addLayout(centred);
  centred->addStretch(1);
  centred->addLayout(rows_);
  centred->addStretch(1);
  column->addLayout(buttons_);
  column->addWidget(message_);
}

std::optional<Problem> Panel::DrawOfItem() const {
  if (context_.ProblemCode.isEmpty() || !ProblemCodes().contains(context_.ProblemCode)) return std::nullopt;
  // The draw leaves the item's count and its problem as they are, but goes on with the one random source.
  RunContext drawing = context_;
  MakeProblemData(drawing, context_.ProblemCode);
  context_.Random = drawing.Random;
  return std::move(drawing.CurrentProblem);
}

bool Panel::SetDrawOfItem(const std::function<void(const Problem& drawn)>& set,
                          const std::function<void(Problem& trial)>& check) {
  constexpr int kMostDraws = 100;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const std::optional<Problem> drawn = DrawOfItem();
    if (!drawn) return false;
    set(*drawn);
    Problem trial;
    if (Try([&] { check(trial); })) return true;
  }
  return false;
}

std::optional<Problem> Panel::OpenOnItem(std::initializer_list<ItemSlot> slots) {
  std::optional<Problem> item = DrawOfItem();
  if (!item) return item;
  for (const ItemSlot& slot : slots) slot.Control.SelectCounted((*item).*slot.Slot - slot.First + 1);
  return item;
}

void Panel::OpenOnDrawOfItem(const std::function<void(const Problem& drawn)>& set,
                             const std::function<void(Problem& trial)>& check) {
  SetDrawOfItem(set, check);
  for (Box* box : findChildren<Box*>()) box->clear();
  HideMessage();
}

template <typename Control>
Control& Panel::AddRow(const QString& name, const QString& caption, Control* control) {
  const int row = rows_->rowCount();
  control->setObjectName(name);
  control->setAccessibleName(caption);
  if (caption.isEmpty()) {
    rows_->addWidget(control, row, 0, 1, 2);
    return *control;
  }
  QLabel* label = MakeCaption(*control, caption);
  label->setProperty("caption", true);
  // Options may stand under one another; their caption marks where they begin.
  constexpr bool kIsOptions = std::is_same_v<Control, Options>;
  if (kIsOptions) label->setContentsMargins(0, FormPixels(kOptionTextDrop), 0, 0);
  rows_->addWidget(label, row, 0, Qt::AlignLeft | (kIsOptions ? Qt::AlignTop : Qt::AlignVCenter));
  rows_->addWidget(control, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
  return *control;
}

QLabel* Panel::MakeCaption(QWidget& control, const QString& text) {
  control.installEventFilter(this);
  return captions_[&control] = new QLabel(text);
}

bool Panel::eventFilter(QObject* control, QEvent* event) {
  const auto found = captions_.find(control);
  QLabel* caption = found == captions_.end() ? nullptr : found->second;
  if (caption && event->type() == QEvent::EnabledChange) {
    caption->setEnabled(static_cast<QWidget*>(control)->isEnabled());
  }
  if (event->type() == QEvent::HideToParent || event->type() == QEvent::ShowToParent) {
    if (caption) caption->setVisible(event->type() == QEvent::ShowToParent);
    // A row of boxes shows while any of its boxes does, and needs its new height at once, before the dialog measures
    // its rows again: a size that it had only for a moment would stay, since the dialog never shrinks.
    if (QWidget* row = static_cast<QWidget*>(control)->parentWidget(); row && row != this) {
      const QList<Box*> boxes = row->findChildren<Box*>(Qt::FindDirectChildrenOnly);
      row->setVisible(std::ranges::any_of(boxes, [](const Box* box) { return !box->isHidden(); }));
      row->updateGeometry();
    }
  }
  return false;
}

Box& Panel::AddBox(const QString& name, const QString& caption, const Typing& typing) {
  return AddRow(name, caption, new Box(typing));
}

Box& Panel::AddBoxInWords(const QString& name, const QString& caption, const QString& before, const QString& after,
                          const Typing& typing) {
  auto* line = new QHBoxLayout(&AddRow({}, caption, new QWidget));
  Box* box = MakeSmallBox(name, typing);
  line->setContentsMargins({});
  line->addWidget(new QLabel(before));
  line->addWidget(box);
  line->addWidget(new QLabel(after));
  // The words and the caption beside the box hide with it.
  box->installEventFilter(this);
  return *box;
}

Boxes Panel::AddBoxPair(const QString& first, const QString& second, const QString& caption, const QString& between,
                        const Typing& typing) {
  QWidget& row = AddRow({}, caption, new QWidget);
  auto* line = new QHBoxLayout(&row);
  const Boxes boxes{MakeSmallBox(first, typing), MakeSmallBox(second, typing)};
  line->setContentsMargins({});
  line->addWidget(boxes[0]);
  line->addWidget(new QLabel(between));
  line->addWidget(boxes[1]);
  return boxes;
}

Boxes Panel::AddBoxTable(const QString& name, const QString& caption, int rows, const QStringList& heads,
                         const Typing& typing) {
  auto* table = new QGridLayout(&AddRow({}, caption, new QWidget));
  table->setContentsMargins({});
  table->setVerticalSpacing(FormPixels(kTableGap));
  table->setHorizontalSpacing(FormPixels(kColumnGap));
  table->setAlignment(Qt::AlignLeft);
  Boxes boxes;
  for (int index = 0; index < rows * heads.size(); ++index) {
    Box* box = boxes.emplace_back(MakeSmallBox(name + QString::number(index), typing));
    table->addWidget(box, 1 + index / heads.size(), index % heads.size(), Qt::AlignHCenter);
    if (const QString head = heads.value(index); !head.isEmpty()) {
      table->addWidget(MakeCaption(*box, head), 0, index, Qt::AlignHCenter);
    }
  }
  return boxes;
}

List& Panel::AddList(const QString& name, const QString& caption, const QStringList& texts) {
  return AddRow(name, caption, new List(texts));
}

Options& Panel::AddOptions(const QString& name, const QString& caption, const QStringList& texts) {
  return AddRow(name, caption, new Options(texts));
}

Tick& Panel::AddTick(const QString& name, const QString& caption) { return AddRow(name, {}, new Tick(caption)); }

QWidget& Panel::AddWidget(const QString& name, QWidget* widget) { return AddRow(name, {}, widget); }

// A text is shown as written: the placeholders of a story, such as <p> or <S>, are no markup.
QLabel& Panel::AddText(const QString& name, const QString& caption) {
  auto* text = new QLabel;
  text->setTextFormat(Qt::PlainText);
  AddRow(name, caption, text);
  rows_->setAlignment(text, {});  // a story wraps across the whole column and takes the height its lines need
  return *text;
}

QPushButton& Panel::AddButton(const QString& name, const QString& caption, std::function<void()> action) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  button->setAutoDefault(false);
  buttons_->addWidget(button);
  connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
    HideMessage();
    Try(action);
  });
  return *button;
}

void Panel::SetCaption(const QWidget& control, const QString& caption) { captions_.at(&control)->setText(caption); }

bool Panel::Accept(Problem& draft) {
  return Try([&] {
    if (!accept_) return;
    const Problem opened = draft;
    accept_(draft);
    // After the panel's own checks, which may refuse a comma in their own words, a whole-number box with a comma is
    // refused rather than read without it.
    const auto boxes = UsableWidgets<Box>(*this);
    Require(std::ranges::none_of(boxes,
                                 [](const Box* box) { return box->TakesWholeNumbers() && box->text().contains(u','); }),
            kWholeNumbersWanted);
    if (bounds_ == Bounds::None) return;
    if (bounds_ == Bounds::OfGrade) return CheckItemBounds(BoundsOfGrade(context_.ActionGrade), opened, draft);
    const KindRules kind = KindOfItem(context_);
    const NumberBounds bounds = BoundsOfItem(context_);
    CheckItemBounds(bounds, opened, draft, kind.Form, ResultsKeep(bounds, DrawsOfItem(context_)));
    CheckItemKind(kind, opened, draft);
  });
}

bool Panel::Try(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const Refusal& refusal) {
    ShowRefusal(refusal.Reason);
    return false;
  }
}

void Panel::ShowNote(const QString& text) {
  ShowMessage(text, colour::kInk, Qt::transparent);
  message_->setWordWrap(false);  // a note brings its own line breaks
}

void Panel::ShowApproval(const QString& text) {
  ShowMessage(text, colour::kBoard, palette::kRight.OnBoard.lighter(118));
}

void Panel::ShowRefusal(const QString& reason) {
  const QString shown = reason.size() <= kLongestMessage ? reason : reason.left(12) + "…" + reason.right(44);
  ShowMessage(refusal_prefix_ + shown, colour::kRed.darker(150), palette::kWrong.OnBoard.lighter(138));
}

// Its numbers are grouped as the boards group them, those that it repeats from a box too.
void Panel::ShowMessage(const QString& text, const QColor& ink, const QColor& ground) {
  message_->setWordWrap(true);
  message_->setText(GroupedNumbers(text));
  message_->setStyleSheet(QString("color: %1; background: %2").arg(ink.name(), ground.name(QColor::HexArgb)));
}

}  // namespace quorvia::input
