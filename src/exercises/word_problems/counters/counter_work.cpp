#include "exercises/word_problems/counters/counter_work.h"

#include "platform/stage/label.h"
#include "services/blocks/lines/solution_row.h"

namespace quorvia {
namespace {

constexpr double kColumnGap = 400;
constexpr double kSolutionWidth = 5600;
constexpr double kLinePitch = 570;
// A row of boxes with room under it for their solution.
constexpr double kRowPitch = 540 + 400;
constexpr double kIndent = 250;
constexpr double kBoxRoom = 900;  // of a box for two digits, with the gaps around it
// Both columns: a heading, two rows and a line of words in the summary; a heading, a line and two rows in the solution.
constexpr double kHeight = 2 * kLinePitch + 2 * kRowPitch;
constexpr int kNumberLength = 2;
constexpr auto kNumberKeys = "0123456789";
constexpr auto kSignKeys = "+-";
const TextStyle kHeadingText{.Points = 17, .Colour = palette::kHeading.OnBoard};
const TextStyle kWordsText{.Points = 16, .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans, .Bold = false};
const TextStyle kEntryText{.Points = 19, .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans};
const SolutionRowStyle kRowStyle{.Given = kWordsText, .Entry = {.Text = kEntryText}, .BoxHeight = 540, .Gap = 70};

QChar Folded(QChar character) { return character.toUpper(); }

// The summary's lines are as wide as their words and boxes.
double SummaryWidth(const CounterStory& story) {
  const double rows = std::max(kWordsText.Width(story.FirstLine), kWordsText.Width(story.SecondLine)) + kBoxRoom +
                      kWordsText.Width(story.Thing);
  return kIndent + std::max(rows, kWordsText.Width(story.Question));
}

// The solution's column; a sentence too long for it takes two lines at its full size, rather than widen the board.
double SolutionWidth() { return kSolutionWidth; }
double SentenceHeight(const CounterStory& story) {
  const double lines = kWordsText.WrappedHeight(story.Solution, SolutionWidth() - kIndent) > kLinePitch ? 2 : 1;
  return kLinePitch + (lines - 1) * kWordsText.LineHeight();
}

}  // namespace

void CounterAnswer::Type(QChar character) {
  if (IsChosen()) return WorkedSolution::Type(character);
  if (Folded(character) == u'D') Choose(true);
  if (Folded(character) == u'N') Choose(false);
}

void CounterAnswer::KeypadKey(const QString& command) {
  if (IsChosen()) return WorkedSolution::KeypadKey(command);
  if (command == "D" || command == "N") Choose(command == "D");
}

void CounterAnswer::PressKey(Qt::Key key) {
  if (IsChosen()) WorkedSolution::PressKey(key);
}

void CounterAnswer::Hint() {
  if (IsChosen()) WorkedSolution::Hint();
}

void CounterAnswer::Clear() {
  if (IsChosen()) WorkedSolution::Clear();
}

void CounterAnswer::Choose(bool full) {
  full_ = full;
  chosen_(full);
  SetCurrentBox(0);
}

void CounterAnswer::Demonstrate(Hand& hand, Attempt attempt) {
  if (!IsChosen()) {
    if (prepare_) prepare_(hand);
    const QString form = hand.Choose(2) == 0 ? "D" : "N";
    hand.Enter(form);
    hand.Note(form);
  }
  WorkedSolution::Demonstrate(hand, attempt);
}

bool CounterAnswer::TypeEntries(Hand& hand, const QStringList& entries) {
  QStringList rest = entries;
  if (!IsChosen() && !rest.isEmpty() && (rest.front() == "D" || rest.front() == "N")) {
    hand.Enter(rest.takeFirst());
  }
  return !IsChosen() || WorkedSolution::TypeEntries(hand, rest);
}

void LayOutCounterWork(Item& parent, CounterAnswer& answer, const CounterStory& story, bool full, QPointF top_left) {
  const auto heading = [&](const QString& text, QPointF at) {
    auto& label = parent.Add<Label>(text, kHeadingText);
    label.setPos(at.x(), at.y() + (kLinePitch - label.Rect().height()) / 2);
  };
  const auto words = [&](const QString& text, QPointF at, double width, double height = kLinePitch) {
    parent.Add<Label>(text, kWordsText, QRectF(at, QSizeF(width, height)), Qt::AlignLeft | Qt::AlignVCenter);
  };
  const auto number = [&](SolutionRow& row, Whole value) -> SolutionRow& {
    return row.Entry(QString::number(value), Judged::AsNaturalNumber, kNumberLength, kNumberKeys);
  };
  const auto place = [&](SolutionRow& row, QPointF at) { row.Place(at.x(), at.y() + kLinePitch / 2); };

  const double summary_width = SummaryWidth(story);
  double left = top_left.x();
  double top = top_left.y();
  if (full) {
    heading("Tóm tắt:", {left, top});
    SolutionRow first(parent, answer, kRowStyle);
    number(first.Text(story.FirstLine), story.X).Text(story.Thing);
    place(first, {left + kIndent, top + kLinePitch});
    SolutionRow second(parent, answer, kRowStyle);
    number(second.Text(story.SecondLine), story.Y).Text(story.Thing);
    place(second, {left + kIndent, top + kLinePitch + kRowPitch});
    words(story.Question, {left + kIndent, top + kLinePitch + 2 * kRowPitch}, summary_width - kIndent);
    left += summary_width + kColumnGap;
  } else {
    left += (summary_width + kColumnGap) / 2;
  }

  heading("Giải:", {left, top});
  words(story.Solution, {left + kIndent, top + kLinePitch}, SolutionWidth() - kIndent, SentenceHeight(story));
  top += SentenceHeight(story);
  SolutionRow calculation(parent, answer, kRowStyle);
  number(calculation, story.X);
  calculation.Entry(story.Sign(), Judged::AsText, 1, kSignKeys);
  number(calculation, story.Y);
  // The terms of a sum in either order.
  if (story.Adds) answer.AllowAnyOrder({calculation.LastBox() - 2, calculation.LastBox()});
  number(calculation.Text("="), story.Result()).Unit(story.Thing, 1, UnitLabel::Brackets::Round);
  place(calculation, {left + kIndent, top + kLinePitch});
  SolutionRow result(parent, answer, kRowStyle);
  number(result.Text("Đáp số:"), story.Result()).Text(story.Thing);
  place(result, {left + kIndent, top + kLinePitch + kRowPitch});
}

QSizeF CounterWorkSize(const CounterStory& story) {
  return {SummaryWidth(story) + kColumnGap + SolutionWidth(), kHeight + SentenceHeight(story) - kLinePitch};
}

}  // namespace quorvia
