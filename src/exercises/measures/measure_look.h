#pragma once

#include <QPainter>

#include "core/number_text.h"
#include "core/problem.h"
#include "generators/measures/units.h"
#include "platform/look.h"
#include "platform/media/picture.h"
#include "platform/rectangles.h"
#include "platform/stage/item.h"
#include "services/answers/boxes/answer_box.h"
#include "services/blocks/columns/two_unit_columns_board.h"
#include "services/classroom.h"
#include "services/palette.h"
#include "services/type_scale.h"

// What the windows that calculate with measures share.
namespace quorvia {

// The look of a measure written on one line, number by unit, with the pupil's boxes.
namespace measure_line {
// The board of one short line.
constexpr TypeScale kType = type::kLarge;
constexpr TextStyle kLineText{.Points = kType.Entry(), .Colour = palette::kGiven.OnBoard};
constexpr BoxStyle kBoxStyle{.Text{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard}};
constexpr double kGap = 200;      // between the things of the line
constexpr double kUnitGap = 100;  // between a number and its unit
constexpr double kCharacter = 300;
constexpr double kBoxHeight = 760;
// The box between two compared measures, for "<", "=" or ">", in kSignStyle: a little lower than kSignBox, as the
// line of a measure is.
constexpr QSizeF kSignBox{800, 900};
}  // namespace measure_line

// The light outline round a group of containers on the board.
class ContainerFrame final : public Item {
 public:
  using Item::Item;

 private:
  // The faint fill is painted straight, for a copy would round its shades; the wide antialiased outline over it costs
  // more than a copy of its pixels.
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF line = Inset(Rect(), 15);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 0x10));
    painter.drawRoundedRect(line, 210, 210);
    PaintKept(painter, QString("container frame %1x%2").arg(line.width()).arg(line.height()), Inset(line, -30),
              [line](QPainter& outline) {
                outline.setPen(QPen(colour::kBoardLine, 30));
                outline.setBrush(Qt::NoBrush);
                outline.drawRoundedRect(line, 210, 210);
              });
  }
};

inline MeasureKind MeasureKindOf(const Problem& problem) { return static_cast<MeasureKind>(problem.ProblemKind); }

// The power raised after a unit of the problem's kind: 2 for areas, 3 for volumes.
inline int PowerOf(const Problem& problem) {
  switch (MeasureKindOf(problem)) {
    case MeasureKind::Area:
      return 2;
    case MeasureKind::Volume:
      return 3;
    default:
      return 1;
  }
}

// The symbols of the problem's unit and of the one below it; "ha" and "lít" where the problem asks for them.
inline UnitNames MeasureUnits(const Problem& problem) {
  const bool flag = problem.HectareLitreFlag != 0;
  return {.Big = MeasureUnitName(MeasureKindOf(problem), problem.UnitIndex, flag).Symbol,
          .Small = MeasureUnitName(MeasureKindOf(problem), problem.UnitIndex - 1, flag).Symbol,
          .BigPower = PowerOf(problem),
          .SmallPower = PowerOf(problem)};
}

// Small units in a big one, at least 1.
inline Whole RatioOf(const Problem& problem) { return std::max<Whole>(UnitStepRatio(MeasureKindOf(problem)), 1); }

inline constexpr TextStyle kGivenText{.Colour = palette::kGiven.OnBoard};
inline constexpr TextStyle kSolutionLine{.Colour = palette::kSolution.OnBoard};

inline BoxStyle EntryBoxStyle() { return {.Text = TextStyle{.Colour = palette::kEntry.OnBoard}}; }

// What belongs in a box, written under it with its unit as a measure is printed, "8 lít", "27 500 đồng", in the
// solution's colour: the number under the box's text and the unit after it. It is the box's child, and moves with it.
inline void WriteUnderBox(Label& solution, const AnswerBox& box, const QString& number, const QString& unit) {
  solution.SetText(number + ' ' + unit);
  const QRectF under = box.Rect().translated(0, box.Rect().height());
  const double number_width = solution.Style().Width(GroupedNumbers(number));
  solution.setPos(under.center() - QPointF(number_width / 2, solution.Rect().height() / 2));
}

inline Label& AddSolutionWithUnit(AnswerBox& box, const QString& unit) {
  Label& solution = box.Add<Label>("", box.Style().Text.Coloured(palette::kSolution.OnBoard));
  WriteUnderBox(solution, box, box.Printed(box.Rules().Expected), unit);
  return solution;
}

// Where an item's children reach, in its parent's coordinates.
inline QRectF Extent(const Item& item) { return item.mapRectToParent(item.childrenBoundingRect()); }

}  // namespace quorvia
