#include "teacher_input/input_dialog.h"

#include <QBoxLayout>
#include <QEvent>

#include <algorithm>

#include "platform/forms.h"
#include "platform/look.h"
#include "teacher_input/form/panel_keys.h"
#include "teacher_input/panels/panels.h"

namespace quorvia {
namespace {

constexpr auto kTitle = "Nhập dữ liệu đầu vào";

// Larger than the other forms' type, and like theirs grows with the screen; widths count in its height.
constexpr int kTypePixels = 18;
constexpr int kLeastWidthInType = 30;
constexpr double kTopOnScreen = 1600.0 / 9000;

// Even a small box shows nine digits.
QString StyleSheet() {
  constexpr int type = kTypePixels;
  return FormStyleSheet(QString(R"(
    * { font-size: %1px; }
    QLabel[heading="true"] { font-size: %2px; }
    QLabel[caption="true"] { font-weight: bold; }
    QLineEdit { color: %6; font-size: %3px; font-weight: bold; min-width: %4px; max-width: %4px; }
    QLineEdit[small="true"] { min-width: %5px; max-width: %5px; padding: 1px 2px; }
    QComboBox { min-width: %5px; min-height: %2px; }
    QLabel#lblMessage { border-radius: 10px; padding: 6px 12px; min-height: %3px; }
  )")
                            .arg(type)
                            .arg(type * 3 / 2)
                            .arg(type * 6 / 5)
                            .arg(type * 10)
                            .arg(type * 13 / 2)
                            .arg(colour::kInk.name()));
}

const input::PanelList& AllPanels() {
  static const input::PanelList panels = [] {
    input::PanelList list;
    input::AddCalculationPanels(list);
    input::AddCalendarPanels(list);
    input::AddClockPanels(list);
    input::AddConversionPanels(list);
    input::AddDivisibilityPanel(list);
    input::AddNumericExpressionPanel(list);
    input::AddDrawingPanels(list);
    input::AddShapePanels(list);
    input::AddDataSeriesPanel(list);
    input::AddWordProblemPanels(list);
    input::AddRulerPanels(list);
    input::AddLetterExpressionPanel(list);
    input::AddEntryRowPanels(list);
    input::AddFractionFormPanels(list);
    input::AddGeometryPanels(list);
    input::AddNumberPanels(list);
    input::AddOperationPropertyPanels(list);
    input::AddDecimalFractionPanel(list);
    input::AddMixedComparisonPanel(list);
    input::AddTimePanels(list);
    input::AddTimeStoryPanels(list);
    input::AddStoryTemplatePanels(list);
    input::AddMeasurePanels(list);
    input::AddMoneyPanels(list);
    input::AddUnitCountPanels(list);
    input::AddDecimalMeasurePanel(list);
    input::AddLengthModelPanel(list);
    input::AddMapScalePanel(list);
    input::AddPercentPanel(list);
    input::AddMotionPanel(list);
    input::AddCapacityPanels(list);
    return list;
  }();
  return panels;
}

// The panels of items whose generator draws a kind of story, figure or chart and leaves its numbers to the window, so
// that its draws say nothing of their bounds: these keep the bounds of the item's grade, every other panel those of
// the item's draws.
constexpr TeacherPanel kNumbersNotDrawn[] = {
    TeacherPanel::OneStepStory,
    TeacherPanel::TwoStepStory,
    TeacherPanel::Chart,
    TeacherPanel::TwoNumbers,
    TeacherPanel::MultiplicationProperties,
    TeacherPanel::Motion,
    TeacherPanel::UnitReduction,
    TeacherPanel::TriangleAndQuadrilateral,
    TeacherPanel::BoxAreaAndVolume,
    TeacherPanel::ArithmeticMean,
};

QPushButton* AddButton(QBoxLayout& row, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  button->setAutoDefault(false);
  row.addWidget(button);
  return button;
}

}  // namespace

InputDialog::InputDialog(QWidget& screen, RunContext& context, const InputRequest& request)
    : QDialog(&screen),
      context_(context),
      resets_mode_(input::KeyOf(request.Panel).ResetsMode),
      panel_(new input::Panel(context)) {
  constexpr int type = kTypePixels;
  setObjectName(input::KeyOf(request.Panel).Dialog);
  setWindowTitle(kTitle);
  setStyleSheet(StyleSheet());

  auto* heading = new QLabel(kTitle);
  heading->setProperty("heading", true);
  heading->setAlignment(Qt::AlignCenter);
  heading->setMinimumWidth(FormPixels(type * kLeastWidthInType));

  auto* column = new QVBoxLayout(this);
  column->setSizeConstraint(QLayout::SetNoConstraint);
  column->setContentsMargins(QMargins(type * 3 / 2, type / 2, type * 3 / 2, type) * FormScale());
  column->setSpacing(FormPixels(type / 2));
  column->addWidget(heading);
  column->addWidget(panel_);
  const input::PanelBuilder* build = AllPanels().Find(request);
  if (!build) qFatal("No input panel answers to %s", qPrintable(input::NameOf(request)));
  (*build)(*panel_);
  panel_->KeepBounds(KeepsItemBounds(request) ? input::Panel::Bounds::OfItem : input::Panel::Bounds::OfGrade);

  auto* buttons = new QHBoxLayout;
  buttons->setAlignment(Qt::AlignHCenter);
  column->addStretch();
  column->addLayout(buttons);
  QPushButton* ok = AddButton(*buttons, "Command1", "Đồng ý");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &InputDialog::accept);
  connect(AddButton(*buttons, "Command2", "Hủy bỏ"), &QPushButton::clicked, this, &QDialog::reject);

  if (const auto boxes = input::UsableWidgets<input::Box>(*this); !boxes.empty()) boxes.front()->setFocus();
  FitAndPlace();
}

QString InputDialog::Message() const { return panel_->Message(); }

void InputDialog::accept() {
  Problem draft = context_.CurrentProblem;
  if (resets_mode_) draft.ProblemMode = 0;
  if (!panel_->Accept(draft)) return;
  context_.CurrentProblem = std::move(draft);
  QDialog::accept();
}

bool InputDialog::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) FitAndPlace();
  return QDialog::event(event);
}

// The dialog grows downwards when a message or further rows need the room, its width and its place kept once it shows,
// so that a message wraps under the buttons and no button moves away from under the mouse. It never shrinks, and it
// moves only to stay on the screen or around rows that need more width.
void InputDialog::FitAndPlace() {
  ensurePolished();
  const bool shown = isVisible();
  const QSize before = shown ? size() : QSize(0, 0);
  // Once it shows, only rows that cannot be narrower widen it; a message wraps.
  const int wide =
      shown ? std::max(before.width(), layout()->totalMinimumSize().width()) : layout()->totalSizeHint().width();
  const int high =
      layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(wide) : layout()->totalSizeHint().height();
  const QSize needed(wide, std::max(before.height(), high));
  if (needed == before) return;
  setFixedSize(needed);

  const QRect screen = parentWidget()->geometry();
  if (shown && wide == before.width() && geometry().bottom() <= screen.bottom()) return;
  const int top = std::min<int>(screen.height() * kTopOnScreen, (screen.height() - height()) / 2);
  move(screen.center().x() - width() / 2, screen.top() + std::max(top, 0));
}

bool HasInputPanel(const InputRequest& request) { return AllPanels().Find(request) != nullptr; }

bool KeepsItemBounds(const InputRequest& request) {
  return std::ranges::find(kNumbersNotDrawn, request.Panel) == std::end(kNumbersNotDrawn);
}

std::vector<InputRequest> InputPanelRequests() { return AllPanels().Requests(); }

std::optional<SourcePlace> InputPanelPlace(const InputRequest& request) { return AllPanels().PlaceOf(request); }

bool AskTeacher(QWidget& screen, RunContext& context, const InputRequest& request) {
  return InputDialog(screen, context, request).exec() == QDialog::Accepted;
}

}  // namespace quorvia
