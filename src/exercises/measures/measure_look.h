#pragma once

#include <QPainter>

#include "core/problem.h"
#include "core/run_context.h"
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

// A window of calculations with measures, on the frame `Window`: it draws no litres or hectares, and the teacher's
// problem may be of another operation, which is asked on that operation's panel while the window keeps its own
// problem code.
template <typename Window>
class MeasureCalculationWindow : public Window {
 protected:
  using Window::Window;

  void BeforeDrawing(RunContext& context) override { context.CurrentProblem.HectareLitreFlag = 0; }

  void OpenTeacherInput() override {
    const QString code = this->Context().ProblemCode;
    const auto operation = static_cast<int>(this->ShownProblem().OperationCode);
    if (this->AskTeacher(InputPanel(InputWindow::frmInputTinhtoanDL, operation)))
      this->Pose(this->Context().CurrentProblem);
    this->Context().ProblemCode = code;
  }
};

inline constexpr TextStyle kGivenText{.Colour = palette::kGiven.OnBoard};
inline constexpr TextStyle kSolutionLine{.Colour = palette::kSolution.OnBoard};

inline BoxStyle EntryBoxStyle() { return {.Text = TextStyle{.Colour = palette::kEntry.OnBoard}}; }

// Where an item's children reach, in its parent's coordinates.
inline QRectF Extent(const Item& item) { return item.mapRectToParent(item.childrenBoundingRect()); }

}  // namespace quorvia
