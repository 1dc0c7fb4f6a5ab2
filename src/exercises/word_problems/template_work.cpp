/*
 * Lays out a templated word problem from the top down. The calls on the board place their items at
 * the current left and top and move the top below them, so the order of the calls is the order on
 * the board. Story notes where the summary starts, and the summary lines push out its right edge;
 * BesideSummary builds the second column from both and so has to follow them. Boxes go into an
 * answer object that the board only points to and that also shows the solutions.
 */
#include "exercises/word_problems/template_work.h"

#include <algorithm>
#include <cmath>

#include "core/files/file_faults.h"
#include "exercises/word_problems/worked_story.h"
#include "platform/stage/label.h"
#include "services/blocks/lines/solution_row.h"
#include "services/palette.h"

namespace quorvia {
namespace {

constexpr double kWidth = 8000;
constexpr double kWideWidth = 11000;
// The widest that a line of words of the summary may be when the solution stands beside it.
constexpr double kSummaryWidth = 4200;
constexpr double kColumnGap = 500;
constexpr double kIndent = 1350;  // of the lines, after their heading
constexpr double kGap = 110;
constexpr double kCaptionGap = 120;
constexpr double kBoxHeight = 560;
// A line of boxes with room under it for their solution, as a worked story has it.
constexpr double kRowPitch = kBoxHeight + story_look::kSolutionRoom;
// A line of the summary, whose solutions stand beside it.
constexpr double kSummaryPitch = kBoxHeight + 160;
constexpr double kSolutionGap = 200;
// A wrapped text takes about this much more room than its width on one line.
constexpr double kWrapAllowance = 1.08;
constexpr auto kSigns = "+-x:";
const TextStyle& kStoryText = story_look::kStory;
const TextStyle& kHeadingText = story_look::kHeading;
const TextStyle& kWordsText = story_look::kWords;
const TextStyle& kEntryText = story_look::kEntry;
const SolutionRowStyle& kRowStyle = story_look::kRow;

}  // namespace

void ShowTableFault(Item& work, const QString& file) { work.Add<Label>(TableFault(file), kStoryText); }

int DigitsOf(std::initializer_list<Whole> numbers) {
  int digits = 3;
  // Counts characters: 7, 45 and 1200 give 4, while 7 and 45 stay at 3.
  for (const Whole number : numbers) digits = std::max<int>(digits, QString::number(number).size());
  return digits;
}

TemplateBoard::TemplateBoard(Figure& work, WorkedSolution& answer, Judged judged, int length, bool beside)
    : work_(&work), answer_(&answer), judged_(judged), length_(length), beside_(beside) {
  answer.SetSolutionGap(story_look::kSolutionGap);
}

void TemplateBoard::Story(const QString& text) {
  const double width = beside_ ? kWideWidth : kWidth;
  top_ += PlaceStory(*work_, text, width, top_) + kGap;
  // Kept so that BesideSummary can return to this height after the summary has moved the top down.
  summary_top_ = top_;
}

void TemplateBoard::Reach(const Item& item) { summary_right_ = std::max(summary_right_, item.Area().right()); }

void TemplateBoard::BesideSummary() {
  if (!beside_) return;
  // A summary ending at 4600 puts the second column at 5100 and leaves 11000 - 5100 = 5900 for its
  // words; the width never falls below kSummaryWidth.
  left_ = summary_right_ + kColumnGap;
  top_ = summary_top_;
  line_width_ = std::max(kWideWidth - left_, kSummaryWidth);
}

// With two columns a heading stands over its lines, so they need no room for it at their left.
double TemplateBoard::Indent() const { return beside_ ? 0 : kIndent; }

void TemplateBoard::Heading(const QString& text) {
  // On a board of one column the text waits here, since its height depends on the line that
  // follows; PlaceHeading sets it then.
  heading_ = text;
  if (!beside_) return;
  // Over its column.
  auto& label = work_->Add<Label>(heading_, kHeadingText);
  label.setPos(left_, top_);
  top_ = label.Area().bottom() + kGap / 2;
  heading_.clear();
}

void TemplateBoard::PlaceHeading(double middle) {
  // Each line may call this: only the first after Heading finds a text, because placing it clears
  // it.
  if (heading_.isEmpty()) return;
  auto& label = work_->Add<Label>(heading_, kHeadingText);
  label.setPos(left_, middle - label.Rect().height() / 2);
  heading_.clear();
}

int TemplateBoard::NumberBox(SolutionRow& row, Whole value) const {
  row.Entry(QString::number(value), judged_, length_, kDigits);
  return row.LastBox();
}

void TemplateBoard::Summary(const std::vector<SummaryLine>& lines, Solutions solutions) {
  // The widest caption is found before any row is placed, so that all boxes share one column. A
  // caption 2000 wide on a board of one column gives 1350 + 2000 + 120 = 3470.
  double column = Indent();
  for (const SummaryLine& line : lines) {
    if (!line.Caption.isEmpty()) column = std::max(column, Indent() + kWordsText.Width(line.Caption) + kCaptionGap);
  }
  for (const SummaryLine& line : lines) {
    const double middle = top_ + kBoxHeight / 2;
    PlaceHeading(middle);
    if (!line.Caption.isEmpty()) {
      auto& caption = work_->Add<Label>(line.Caption, kWordsText);
      caption.setPos(left_ + Indent(), middle - caption.Rect().height() / 2);
    }
    SolutionRow row(*work_, *answer_, kRowStyle);
    const int box = NumberBox(row, line.Value);
    if (!line.After.isEmpty()) row.Text(line.After);
    const Item& placed = row.Place(left_ + column, middle);
    if (solutions == Solutions::Under) {
      summary_right_ = std::max(summary_right_, placed.Area().right());
      top_ += kRowPitch;
      continue;
    }
    // Its solution follows the line, which needs no room beneath it then.
    answer_->PutSolutionBeside(box, placed.Rect().width() + kSolutionGap);
    // Room for a solution of full length is counted in before any is shown, so a second column
    // does not run into it.
    const double solution_width = kEntryText.Width(QString(length_, u'0'));
    summary_right_ = std::max(summary_right_, placed.Area().right() + kSolutionGap + solution_width);
    top_ += kSummaryPitch;
  }
}

void TemplateBoard::Line(const QString& text) {
  // After BesideSummary the width of the second column holds. Before it, a two-column board gives
  // words 4200, and a board of one column 8000 - 1350 = 6650.
  const double width = line_width_ > 0 ? line_width_ : (beside_ ? kSummaryWidth : kWidth - kIndent);
  const int lines = static_cast<int>(std::ceil(kWordsText.Width(text) * kWrapAllowance / width));
  const double height = std::max(lines, 1) * kWordsText.LineHeight() * 1.1;
  // A single line gets a box only as wide as its words. With the full width, Reach would push the
  // second column further right than the text needs.
  auto& label = work_->Add<Label>(
      text, kWordsText,
      QRectF(left_ + Indent(), top_, lines > 1 ? width : kWordsText.Width(text) * kWrapAllowance, height),
      Qt::AlignLeft | Qt::AlignVCenter);
  // Level with the first line of the words, even when they wrap.
  PlaceHeading(top_ + kWordsText.LineHeight() / 2);
  Reach(label);
  top_ = label.Area().bottom() + kGap;
}

void TemplateBoard::Calculation(const QString& sentence, const CalculationLine& line, const QString& unit) {
  Line(sentence);
  SolutionRow row(*work_, *answer_, kRowStyle);
  const int left = NumberBox(row, line.Left);
  row.Entry(SignOf(line.Op), Judged::AsText, 1, kSigns);
  const int right = NumberBox(row, line.Right);
  // The boxes of the two numbers are named by index because the sign's box lies between them. A
  // difference or a quotient keeps its order.
  if (line.Op == Operation::Add || line.Op == Operation::Multiply) answer_->AllowAnyOrder({left, right});
  row.Text("=");
  NumberBox(row, line.Result);
  if (!unit.isEmpty()) row.Unit(unit, 1, UnitLabel::Brackets::Round);
  row.Place(left_ + Indent(), top_ + kBoxHeight / 2);
  top_ += kRowPitch;
}

void TemplateBoard::Answer(Whole result, const QString& unit) {
  const double middle = top_ + kBoxHeight / 2;
  // Made before the row, whose start on a two-column board depends on this width, but given its
  // position only once the box stands.
  auto& heading = work_->Add<Label>("Đáp số:", kHeadingText);
  SolutionRow row(*work_, *answer_, kRowStyle);
  const AnswerBox& box = answer_->Box(NumberBox(row, result));
  if (!unit.isEmpty()) row.Unit(unit, 1);
  row.Place(left_ + (beside_ ? heading.Rect().width() + kGap : kIndent), middle);
  // Level with the box, whatever the words after it need above and below.
  const QRectF placed = box.mapRectToItem(work_, box.Rect());
  heading.setPos(left_, placed.center().y() - heading.Rect().height() / 2);
  top_ += kRowPitch;
}

void TemplateBoard::ShowSolution(bool shown) {
  // A board made by default has no answer, as when the window shows a table fault instead of a
  // problem.
  if (answer_) answer_->ShowSolution(shown);
}

}  // namespace quorvia
