/*
 * Builds a line of columns from left to right and leaves their final places to Finish. Calls that
 * ask for an entry also record the indices of their answer boxes in the column. Solutions hang on
 * the parent, not on the column, so that Finish can place them apart from it. Finish comes last,
 * since centring needs the width of the whole line and linking needs all the boxes.
 */
#include "exercises/fractions/fraction_row.h"

#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/blocks/lines/fraction_label.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr TypeScale kType = type::kOrdinary;
constexpr TextStyle kGivenText{.Points = kType.Entry(), .Colour = palette::kGiven.OnBoard};
constexpr TextStyle kWorkedText{.Points = kType.Correction(), .Colour = palette::kSolution.OnBoard};
constexpr BoxStyle kBoxStyle{.Text{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans}};

constexpr double kBoxHeight = 580;
constexpr double kBoxPadding = 160;
constexpr double kBarClearance = 70;
constexpr double kBarOverhang = 90;
constexpr double kGap = 200;
constexpr double kGapAfterWholePart = 60;
constexpr double kSolutionGap = 260;

QString Digits(Whole number) { return QString::number(number); }

// An item as large as what it holds, which starts at its top left.
void ShrinkToChildren(Item& item) {
  // Has to run after the last child is added or moved, because Finish spaces the columns by this
  // size.
  QRectF area;
  for (QGraphicsItem* child : item.childItems()) area |= child->mapRectToParent(child->boundingRect());
  item.SetArea({item.pos(), area.size()});
}

}  // namespace

Item& FractionRow::AddColumn(double gap_before) {
  Item& column = parent_.Add<Item>();
  // The first column gets no gap, so that the measured width starts at its left edge. A reference
  // to a Column holds only until the next push_back, which may move the vector's elements.
  columns_.push_back({.Shown = &column, .GapBefore = columns_.empty() ? 0 : gap_before});
  return column;
}

void FractionRow::AddNumber(Whole number) {
  AddColumn(kGap).Add<Label>(Digits(number), kGivenText);
  ShrinkToChildren(*columns_.back().Shown);
}

void FractionRow::AddFraction(Fraction fraction) {
  AddColumn(kGap).Add<FractionLabel>(Digits(fraction.Numerator), Digits(fraction.Denominator), kGivenText);
  ShrinkToChildren(*columns_.back().Shown);
}

void FractionRow::AddMixedNumber(Whole whole_part, Fraction rest) {
  AddNumber(whole_part);
  AddColumn(kGapAfterWholePart).Add<FractionLabel>(Digits(rest.Numerator), Digits(rest.Denominator), kGivenText);
  ShrinkToChildren(*columns_.back().Shown);
}

void FractionRow::AddSign(const QString& sign) {
  AddColumn(kGap).Add<Label>(sign, kGivenText);
  ShrinkToChildren(*columns_.back().Shown);
}

void FractionRow::AddEquals() {
  AddSign("=");
  Column& column = columns_.back();
  column.Solution = &parent_.Add<Label>("=", kWorkedText);
  as_solution_(*column.Solution);
}

AnswerBox& FractionRow::AddBox(Item& column, Whole number, int length, double top) {
  const QString expected = Digits(number);
  if (length == 0) length = static_cast<int>(expected.size());
  const double width = kBoxStyle.Text.Width(QString(length, u'0')) + kBoxPadding;
  // Count() is read before the box is added, while it is still the index that the new box will
  // get; Finish links the boxes by these indices.
  columns_.back().Boxes.push_back(answer_.Count());
  return answer_.AddBox(column, {0, top, width, kBoxHeight}, {.Expected = expected, .MaxLength = length}, kBoxStyle);
}

void FractionRow::AskNumber(Whole number) {
  Item& column = AddColumn(kGap);
  AddBox(column, number, 0, 0);
  ShrinkToChildren(column);
  columns_.back().Solution = &parent_.Add<Label>(Digits(number), kWorkedText);
  as_solution_(*columns_.back().Solution);
}

void FractionRow::AskFraction(Fraction fraction) {
  // Lengths of 0 make each box as long as its own number. The overload called here adds no
  // solution, so that follows separately.
  AskFraction(fraction, 0, 0);
  columns_.back().Solution =
      &parent_.Add<FractionLabel>(Digits(fraction.Numerator), Digits(fraction.Denominator), kWorkedText);
  as_solution_(*columns_.back().Solution);
}

void FractionRow::AskFraction(Fraction fraction, int numerator_length, int denominator_length) {
  Item& column = AddColumn(kGap);
  AnswerBox& above = AddBox(column, fraction.Numerator, numerator_length, 0);
  // The bar starts 70 below the upper box, at 650, and the lower box 70 below the bar, at 720 plus
  // its thickness.
  AnswerBox& below =
      AddBox(column, fraction.Denominator, denominator_length, kBoxHeight + 2 * kBarClearance + Rule::kThickness);
  const double width = std::max(above.Rect().width(), below.Rect().width()) + 2 * kBarOverhang;
  column.Add<Rule>(QRectF(0, kBoxHeight + kBarClearance, width, Rule::kThickness), palette::kGiven.OnBoard);
  above.setX((width - above.Rect().width()) / 2);
  below.setX((width - below.Rect().width()) / 2);
  ShrinkToChildren(column);
}

void FractionRow::ShowBeside(const QString& numerator, const QString& denominator) {
  // Works on the last column, so it has to follow its AskFraction before anything else is added.
  Column& column = columns_.back();
  column.Solution = &parent_.Add<FractionLabel>(numerator, denominator, kWorkedText);
  column.SolutionBeside = true;
  as_solution_(*column.Solution);
}

void FractionRow::Ask(const WrittenFraction& written) {
  if (written.Step) {
    AddEquals();
    AskFraction(*written.Step);
  }
  AddEquals();
  if (written.WholePart) AskNumber(*written.WholePart);
  if (written.Rest) {
    AskFraction(*written.Rest);
    // AskFraction gives the ordinary gap of 200; narrowing it to 60 afterwards works because the
    // gaps are not read before Finish.
    if (written.WholePart) columns_.back().GapBefore = kGapAfterWholePart;
  }
}

void FractionRow::Finish() {
  double x = 0;
  double lowest = 0;
  for (Column& column : columns_) {
    x += column.GapBefore;
    const QRectF shown = column.Shown->Rect();
    column.Shown->setPos(x, -shown.height() / 2);
    x += shown.width();
    lowest = std::max(lowest, shown.height() / 2);
  }
  double solution_middle = 0;
  for (const Column& column : columns_) {
    if (column.Solution && !column.SolutionBeside) {
      solution_middle = std::max(solution_middle, column.Solution->Rect().height() / 2);
    }
  }
  // The solutions under the line share one middle, low enough for the tallest: with half heights
  // of 700 for the line and 300 for the solution, 700 + 260 + 300 = 1260, so its top lies 260
  // under the line.
  solution_middle += lowest + kSolutionGap;
  for (Column& column : columns_) {
    // By now x is the full width, so moving by half of it centres the line. The solution is placed
    // after this move, from the column's new area.
    column.Shown->moveBy(-x / 2, 0);
    if (!column.Solution) continue;
    const QRectF shown = column.Shown->Area();
    const QRectF solution = column.Solution->Rect();
    if (column.SolutionBeside) {
      column.Solution->setPos(x / 2 + kSolutionGap, -solution.height() / 2);
    } else {
      column.Solution->setPos(shown.center().x() - solution.width() / 2, solution_middle - solution.height() / 2);
    }
  }

  // Arrows lead across to the box of the same line in the next fraction, or to a whole part, and up and down within a
  // fraction.
  const Column* previous = nullptr;
  for (const Column& column : columns_) {
    if (column.Boxes.empty()) continue;
    if (column.Boxes.size() == 2) {
      answer_.Link(column.Boxes[0], Qt::Key_Down, column.Boxes[1]);
      answer_.Link(column.Boxes[1], Qt::Key_Up, column.Boxes[0]);
      // An arrow with nowhere to go leads back to its own box.
      answer_.Link(column.Boxes[0], Qt::Key_Up, column.Boxes[0]);
      answer_.Link(column.Boxes[1], Qt::Key_Down, column.Boxes[1]);
    }
    if (previous) {
      LinkColumns(*previous, column, Qt::Key_Right);
      LinkColumns(column, *previous, Qt::Key_Left);
    }
    previous = &column;
  }
  for (const Column& column : columns_) {
    if (column.Boxes.empty()) continue;
    if (column.Boxes.size() == 1) {
      answer_.Link(column.Boxes[0], Qt::Key_Up, column.Boxes[0]);
      answer_.Link(column.Boxes[0], Qt::Key_Down, column.Boxes[0]);
    }
  }
  const auto first = std::ranges::find_if(columns_, [](const Column& c) { return !c.Boxes.empty(); });
  if (first != columns_.end()) {
    for (const int box : first->Boxes) answer_.Link(box, Qt::Key_Left, box);
  }
  // Here previous is the last column with boxes, or null where there are none; the empty vector
  // then leaves nothing to link.
  for (const int box : previous ? previous->Boxes : std::vector<int>{}) answer_.Link(box, Qt::Key_Right, box);
}

void FractionRow::LinkColumns(const Column& from, const Column& to, Qt::Key arrow) {
  for (std::size_t line = 0; line < from.Boxes.size(); ++line) {
    // A lower box facing a single box leads to that one, as min(1, 0) = 0. The target must have
    // boxes, or size() - 1 would wrap around; Finish skips columns without them.
    answer_.Link(from.Boxes[line], arrow, to.Boxes[std::min(line, to.Boxes.size() - 1)]);
  }
}

}  // namespace quorvia
