#pragma once

#include <QString>

#include <cstddef>
#include <iterator>
#include <string_view>

#include "services/input_request.h"

namespace quorvia::input {

// Where a panel stands: the dialog that hosts it, by the form id that is the dialog's object name, and its number
// there; and what that dialog does for every panel it hosts.
struct PanelKey {
  TeacherPanel Panel;
  const char* Dialog;
  int Number;
  // The draft's ProblemMode is 0 unless the panel sets it.
  bool ResetsMode = false;
};

constexpr bool kResetsMode = true;

// Every panel, in the order of `TeacherPanel`. The panels of entry rows are numbered by their kinds.
inline constexpr PanelKey kPanelKeys[] = {
    {TeacherPanel::ByKind, "frmInputData", 0},

    {TeacherPanel::UnknownNumber, "frmInputTinhtoanDL", 7},
    {TeacherPanel::HowManyTimes, "frmInputClock", 12},
    {TeacherPanel::OperationTable, "frmInputData2", 8, kResetsMode},
    {TeacherPanel::Calculator, "frmInputData2", 9, kResetsMode},
    {TeacherPanel::ArithmeticMean, "frmInputData2", 11, kResetsMode},
    {TeacherPanel::NumberSequence, "frmInputDiemDt", 12},
    {TeacherPanel::RomanNumerals, "frmInputDiemDt", 15},
    {TeacherPanel::NumbersBetween, "frmInputDiemDt", 31},
    {TeacherPanel::Divisibility, "frmInputTQTimer", 8},

    {TeacherPanel::CommonDenominators, "frmInputData2", 10, kResetsMode},
    {TeacherPanel::DecimalFractions, "frmInputData2", 13, kResetsMode},
    {TeacherPanel::MixedNumberComparison, "frmInputTQTimer", 9},
    {TeacherPanel::MixedNumberConversion, "frmInputTQTimer", 10},

    {TeacherPanel::NumericExpression, "frmInputTinhtoanDL", 9},
    {TeacherPanel::LetterExpression, "frmInputData2", 5, kResetsMode},
    {TeacherPanel::AdditionProperties, "frmInputDiemDt", 21},
    {TeacherPanel::MultiplicationProperties, "frmInputDiemDt", 22},

    {TeacherPanel::MeasureSum, "frmInputTinhtoanDL", 0},
    {TeacherPanel::MeasureDifference, "frmInputTinhtoanDL", 1},
    {TeacherPanel::MeasureProduct, "frmInputTinhtoanDL", 2},
    {TeacherPanel::MeasureQuotient, "frmInputTinhtoanDL", 3},
    {TeacherPanel::MeasureConversion, "frmInputCalenders", 5},
    {TeacherPanel::MeasureComparison, "frmInputCalenders", 6},
    {TeacherPanel::MeasureAsDecimal, "frmInputClock", 11},
    {TeacherPanel::Weighing, "frmInputTinhtoanDL", 5},
    {TeacherPanel::Litres, "frmInputTQTimer", 7},
    {TeacherPanel::Pouring, "frmInputDiemDt", 32},
    {TeacherPanel::VolumeInUnitCubes, "frmInputClock", 8},
    {TeacherPanel::AreaInUnitSquares, "frmInputClock", 9},
    {TeacherPanel::SegmentMeasuring, "frmInputDiemDt", 3},
    {TeacherPanel::SegmentDrawing, "frmInputDiemDt", 4},
    {TeacherPanel::LengthsByModel, "frmInputDiemDt", 5},
    {TeacherPanel::CircleMeasuring, "frmInputDiemDt", 27},
    {TeacherPanel::Midpoint, "frmInputDiemDt", 29},

    {TeacherPanel::MoneyCounting, "frmInputCalenders", 8},
    {TeacherPanel::Shopping, "frmInputCalenders", 7},
    {TeacherPanel::MoneyCalculation, "frmInputTinhtoanDL", 4},
    {TeacherPanel::MoneyComparison, "frmInputTQTimer", 5},
    {TeacherPanel::MoneyChange, "frmInputTQTimer", 6},

    {TeacherPanel::MonthCalendar, "frmInputCalenders", 1},
    {TeacherPanel::YearCalendar, "frmInputCalenders", 2},
    {TeacherPanel::WeekOfDate, "frmInputCalenders", 3},
    {TeacherPanel::ClockReading, "frmInputClock", 1},
    {TeacherPanel::TimeSumOrDifference, "frmInputClock", 2},
    {TeacherPanel::TimeProduct, "frmInputClock", 3},
    {TeacherPanel::TimeEvenQuotient, "frmInputClock", 4},
    {TeacherPanel::TimeCarriedQuotient, "frmInputClock", 5},
    {TeacherPanel::TimeUnitConversion, "frmInputClock", 6},
    {TeacherPanel::TimeOfDayStory, "frmInputTQTimer", 1},
    {TeacherPanel::DateSpanStory, "frmInputTQTimer", 2},
    {TeacherPanel::TimeAmountStory, "frmInputTQTimer", 4},
    {TeacherPanel::YearAndCentury, "frmInputTQTimer", 3},

    {TeacherPanel::PerimeterAndArea, "frmInputData2", 2, kResetsMode},
    {TeacherPanel::BoxAreaAndVolume, "frmInputData2", 3, kResetsMode},
    {TeacherPanel::BrokenLineLength, "frmInputDiemDt", 17},
    {TeacherPanel::TriangleAndQuadrilateral, "frmInputDiemDt", 18},
    {TeacherPanel::CircleCircumferenceAndArea, "frmInputDiemDt", 23},

    {TeacherPanel::FiguresFromDots, "frmInputDiemDt", 1},
    {TeacherPanel::SegmentsBetweenPoints, "frmInputDiemDt", 2},
    {TeacherPanel::SegmentAdding, "frmInputDiemDt", 11},
    {TeacherPanel::PointsInAndOutOfFigure, "frmInputDiemDt", 6},
    {TeacherPanel::PointStatements, "frmInputDiemDt", 7},
    {TeacherPanel::PointsOnLine, "frmInputDiemDt", 28},
    {TeacherPanel::ParallelOrPerpendicularPairs, "frmInputCalenders", 9},
    {TeacherPanel::ParallelOrPerpendicularDrawing, "frmInputClock", 10},
    {TeacherPanel::AngleKinds, "frmInputCalenders", 10},
    {TeacherPanel::TrianglePuzzle, "frmInputTinhtoanDL", 11},
    {TeacherPanel::CircleDrawing, "frmInputDiemDt", 30},

    {TeacherPanel::PointsAndSegments, "frmInputDiemDt", 9},
    {TeacherPanel::FigureCounting, "frmInputDiemDt", 10},
    {TeacherPanel::SegmentColouring, "frmInputDiemDt", 8},
    {TeacherPanel::ObjectColouring, "frmInputDiemDt", 14},
    {TeacherPanel::CylindersAndSpheres, "frmInputDiemDt", 16},
    {TeacherPanel::HiddenShapes, "frmInputDiemDt", 25},
    {TeacherPanel::FiguresInScene, "frmInputDiemDt", 26},
    {TeacherPanel::FigureRecognition, "frmInputTQTimer", 11},
    {TeacherPanel::ShapeSorting, "frmInputTinhtoanDL", 10},

    {TeacherPanel::CounterStory, "frmInputClock", 7},
    {TeacherPanel::OneStepStory, "frmInputTinhtoanDL", 8},
    {TeacherPanel::TwoStepStory, "frmInputTinhtoanDL", 6},
    {TeacherPanel::MapScale, "frmInputData2", 1, kResetsMode},
    {TeacherPanel::Chart, "frmInputData2", 4, kResetsMode},
    {TeacherPanel::UnitReduction, "frmInputData2", 6, kResetsMode},
    {TeacherPanel::Motion, "frmInputData2", 7, kResetsMode},
    {TeacherPanel::DataSeries, "frmInputData2", 12, kResetsMode},
    {TeacherPanel::Percentage, "frmInputDiemDt", 19},
    {TeacherPanel::TwoNumbers, "frmInputDiemDt", 20},
};

// Each row stands at its panel's place, no two panels share a place in a dialog, and a dialog resets the mode for all
// of its panels or for none. A panel beyond the last row is refused when it is added to the list.
constexpr bool PanelKeysHold() {
  constexpr auto count = std::size(kPanelKeys);
  for (std::size_t i = 0; i < count; ++i) {
    if (static_cast<std::size_t>(kPanelKeys[i].Panel) != i) return false;
    for (std::size_t j = i + 1; j < count; ++j) {
      const bool same_dialog = std::string_view(kPanelKeys[i].Dialog) == kPanelKeys[j].Dialog;
      if (same_dialog && kPanelKeys[i].Number == kPanelKeys[j].Number) return false;
      if (same_dialog && kPanelKeys[i].ResetsMode != kPanelKeys[j].ResetsMode) return false;
    }
  }
  return true;
}
static_assert(PanelKeysHold());

constexpr bool HasKey(TeacherPanel panel) { return static_cast<std::size_t>(panel) < std::size(kPanelKeys); }
constexpr const PanelKey& KeyOf(TeacherPanel panel) { return kPanelKeys[static_cast<std::size_t>(panel)]; }

// The dialog and the number or kind, as the messages write a panel.
inline QString NameOf(const InputRequest& request) {
  const PanelKey& key = KeyOf(request.Panel);
  return QString(key.Dialog) + ' ' +
         (request.Panel == TeacherPanel::ByKind ? request.Kind : QString::number(key.Number));
}

}  // namespace quorvia::input
