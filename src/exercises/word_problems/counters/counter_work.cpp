#include "exercises/word_problems/counters/counter_work.h"

#include <algorithm>

#include "platform/stage/label.h"
#include "services/blocks/lines/solution_row.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr double kColumnGap = 300;
constexpr double kSolutionWidth = 5600;  // the least; a long calculation widens it
constexpr double kLinePitch = 570;
constexpr double kBoxHeight = 540;
// A row of boxes with room under it for their solution, which keeps a clear gap, an eighth of its size, from the
// boxes of the row below.
constexpr double kRowPitch = kBoxHeight + 460;
constexpr double kIndent = 250;
constexpr int kNumberLength = 2;
constexpr auto kNumberKeys = "0123456789";
constexpr auto kSignKeys = "+-";
constexpr TypeScale kType = type::kDense;
const TextStyle kHeadingText{.Points = kType.Heading(), .Colour = palette::kHeading.OnBoard};
const TextStyle kWordsText{
    .Points = kType.Story(), .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans, .Bold = false};
const TextStyle kEntryText{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans};
const SolutionRowStyle kRowStyle{
    .Given = kWordsText, .Entry = {.Text = kEntryText}, .BoxHeight = kBoxHeight, .Gap = 70};
// What a line wrapped by the text engine may need beyond the widest of its words' lines.
constexpr double kWrapSlack = 30;

QChar Folded(QChar character) { return character.toUpper(); }

// The boxes of the work, as SolutionRow sets them.
double NumberBoxWidth() { return kEntryText.Width(QString(kNumberLength, u'0')) + 150; }
double SignBoxWidth() { return kBoxHeight * 0.85; }

// The narrowest that `text` takes on two lines broken at a blank; its own width when it has none.
double TwoLineWidth(const QString& text) {
  double narrowest = kWordsText.Width(text);
  for (qsizetype at = text.indexOf(u' '); at >= 0; at = text.indexOf(u' ', at + 1)) {
    narrowest = std::min(narrowest, std::max(kWordsText.Width(text.left(at)), kWordsText.Width(text.mid(at + 1))));
  }
  return std::min(kWordsText.Width(text), narrowest + kWrapSlack);
}

// A text on one line if `room` holds it, else on two at least as wide as they need.
double FittedWidth(const QString& text, double room) {
  return std::clamp(room, TwoLineWidth(text), std::max(kWordsText.Width(text), TwoLineWidth(text)));
}

double TextHeight(const QString& text, double width) {
  return kWordsText.Width(text) > width ? kWordsText.WrappedHeight(text, width) : kWordsText.LineHeight();
}

// The solution's column: its calculation "X + Y = R (thing)" on one line, and at least the usual width, in which a
// long sentence takes two lines.
double SolutionWidth(const CounterStory& story) {
  const double calculation = 3 * NumberBoxWidth() + SignBoxWidth() + kWordsText.Width("=") +
                             kWordsText.Width("(" + story.Thing + ")") + 5 * kRowStyle.Gap;
  return std::max(kSolutionWidth, kIndent + calculation);
}
double SentenceHeight(const CounterStory& story) {
  return std::max(kLinePitch, TextHeight(story.Solution, SolutionWidth(story) - kIndent));
}

// The summary's captions in a column before their boxes, the thing after them and the question under them. Each
// takes one line where the work is no wider than `widest`, else two: the thing first, then the captions.
struct Summary {
  double Captions;
  double Thing;
  double Question;

  Summary(const CounterStory& story, double widest) {
    const double room = widest - kColumnGap - SolutionWidth(story) - kIndent;
    const double boxes = NumberBoxWidth() + 2 * kRowStyle.Gap;
    const double captions = std::max(kWordsText.Width(story.FirstLine), kWordsText.Width(story.SecondLine));
    Thing = FittedWidth(story.Thing, room - boxes - captions);
    Captions = std::max(FittedWidth(story.FirstLine, room - boxes - Thing),
                        FittedWidth(story.SecondLine, room - boxes - Thing));
    Question = FittedWidth(story.Question, std::max(room, Captions + boxes + Thing));
  }

  double Width() const { return kIndent + std::max(Captions + NumberBoxWidth() + 2 * kRowStyle.Gap + Thing, Question); }
  double Height(const CounterStory& story) const {
    return kLinePitch + 2 * kRowPitch + std::max(kLinePitch, TextHeight(story.Question, Question));
  }
};

}  // namespace

void CounterAnswer::TypeCharacter(QChar character) {
  if (IsChosen()) return WorkedSolution::TypeCharacter(character);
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

void LayOutCounterWork(Item& parent, CounterAnswer& answer, const CounterStory& story, bool full, QPointF top_left,
                       double widest) {
  const auto heading = [&](const QString& text, QPointF at) {
    auto& label = parent.Add<Label>(text, kHeadingText);
    label.setPos(at.x(), at.y() + (kLinePitch - label.Rect().height()) / 2);
  };
  // Words on one line or two, whose middle is `middle`.
  const auto words = [&](const QString& text, double left, double middle, double width) {
    const double height = TextHeight(text, width);
    parent.Add<Label>(text, kWordsText, QRectF(left, middle - height / 2, width, height),
                      Qt::AlignLeft | Qt::AlignVCenter);
  };
  const auto number = [&](SolutionRow& row, Whole value) -> SolutionRow& {
    return row.Entry(QString::number(value), Judged::AsNaturalNumber, kNumberLength, kNumberKeys);
  };
  const auto place = [&](SolutionRow& row, QPointF at) { row.Place(at.x(), at.y() + kLinePitch / 2); };

  const Summary summary(story, widest);
  double left = top_left.x();
  double top = top_left.y();
  if (full) {
    heading("Tóm tắt:", {left, top});
    const double box_left = left + kIndent + summary.Captions + kRowStyle.Gap;
    const double thing_left = box_left + NumberBoxWidth() + kRowStyle.Gap;
    double middle = top + kLinePitch + kLinePitch / 2;
    for (const auto& [caption, value] : {std::pair{story.FirstLine, story.X}, std::pair{story.SecondLine, story.Y}}) {
      words(caption, left + kIndent, middle, summary.Captions);
      SolutionRow row(parent, answer, kRowStyle);
      number(row, value);
      row.Place(box_left, middle);
      words(story.Thing, thing_left, middle, summary.Thing);
      middle += kRowPitch;
    }
    const double question_top = top + kLinePitch + 2 * kRowPitch;
    words(story.Question, left + kIndent,
          question_top + std::max(kLinePitch, TextHeight(story.Question, summary.Question)) / 2, summary.Question);
    left += summary.Width() + kColumnGap;
  } else {
    left += (summary.Width() + kColumnGap) / 2;
  }

  heading("Giải:", {left, top});
  const double sentence = SentenceHeight(story);
  words(story.Solution, left + kIndent, top + kLinePitch + sentence / 2, SolutionWidth(story) - kIndent);
  top += sentence;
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

QSizeF CounterWorkSize(const CounterStory& story, double widest) {
  const Summary summary(story, widest);
  const double solution = kLinePitch + SentenceHeight(story) + 2 * kRowPitch;
  return {summary.Width() + kColumnGap + SolutionWidth(story), std::max(summary.Height(story), solution)};
}

}  // namespace quorvia
