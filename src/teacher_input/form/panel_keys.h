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

// The row of a panel of each dialog, by a function named for the dialog's form id, which says what the dialog does.
constexpr PanelKey InputData(TeacherPanel panel, int number) { return {panel, "frmInputData", number}; }
// The one dialog that resets the mode for its panels.
constexpr PanelKey InputData2(TeacherPanel panel, int number) {
  return {.Panel = panel, .Dialog = "frmInputData2", .Number = number, .ResetsMode = true};
}
constexpr PanelKey InputTinhtoanDL(TeacherPanel panel, int number) { return {panel, "frmInputTinhtoanDL", number}; }
constexpr PanelKey InputDiemDt(TeacherPanel panel, int number) { return {panel, "frmInputDiemDt", number}; }
constexpr PanelKey InputClock(TeacherPanel panel, int number) { return {panel, "frmInputClock", number}; }
constexpr PanelKey InputCalenders(TeacherPanel panel, int number) { return {panel, "frmInputCalenders", number}; }
constexpr PanelKey InputTQTimer(TeacherPanel panel, int number) { return {panel, "frmInputTQTimer", number}; }

// Every panel, in the order of `TeacherPanel`. The panels of entry rows are numbered by their kinds.
inline constexpr PanelKey kPanelKeys[] = {
    InputData(TeacherPanel::ByKind, 0),

    InputTinhtoanDL(TeacherPanel::UnknownNumber, 7),
    InputClock(TeacherPanel::HowManyTimes, 12),
    InputData2(TeacherPanel::OperationTable, 8),
    InputData2(TeacherPanel::Calculator, 9),
    InputData2(TeacherPanel::ArithmeticMean, 11),
    InputDiemDt(TeacherPanel::NumberSequence, 12),
    InputDiemDt(TeacherPanel::RomanNumerals, 15),
    InputDiemDt(TeacherPanel::NumbersBetween, 31),
    InputTQTimer(TeacherPanel::Divisibility, 8),

    InputData2(TeacherPanel::CommonDenominators, 10),
    InputData2(TeacherPanel::DecimalFractions, 13),
    InputTQTimer(TeacherPanel::MixedNumberComparison, 9),
    InputTQTimer(TeacherPanel::MixedNumberConversion, 10),

    InputTinhtoanDL(TeacherPanel::NumericExpression, 9),
    InputData2(TeacherPanel::LetterExpression, 5),
    InputDiemDt(TeacherPanel::AdditionProperties, 21),
    InputDiemDt(TeacherPanel::MultiplicationProperties, 22),

    InputTinhtoanDL(TeacherPanel::MeasureSum, 0),
    InputTinhtoanDL(TeacherPanel::MeasureDifference, 1),
    InputTinhtoanDL(TeacherPanel::MeasureProduct, 2),
    InputTinhtoanDL(TeacherPanel::MeasureQuotient, 3),
    InputCalenders(TeacherPanel::MeasureConversion, 5),
    InputCalenders(TeacherPanel::MeasureComparison, 6),
    InputClock(TeacherPanel::MeasureAsDecimal, 11),
    InputTinhtoanDL(TeacherPanel::Weighing, 5),
    InputTQTimer(TeacherPanel::Litres, 7),
    InputDiemDt(TeacherPanel::Pouring, 32),
    InputClock(TeacherPanel::VolumeInUnitCubes, 8),
    InputClock(TeacherPanel::AreaInUnitSquares, 9),
    InputDiemDt(TeacherPanel::SegmentMeasuring, 3),
    InputDiemDt(TeacherPanel::SegmentDrawing, 4),
    InputDiemDt(TeacherPanel::LengthsByModel, 5),
    InputDiemDt(TeacherPanel::CircleMeasuring, 27),
    InputDiemDt(TeacherPanel::Midpoint, 29),

    InputCalenders(TeacherPanel::MoneyCounting, 8),
    InputCalenders(TeacherPanel::Shopping, 7),
    InputTinhtoanDL(TeacherPanel::MoneyCalculation, 4),
    InputTQTimer(TeacherPanel::MoneyComparison, 5),
    InputTQTimer(TeacherPanel::MoneyChange, 6),

    InputCalenders(TeacherPanel::MonthCalendar, 1),
    InputCalenders(TeacherPanel::YearCalendar, 2),
    InputCalenders(TeacherPanel::WeekOfDate, 3),
    InputClock(TeacherPanel::ClockReading, 1),
    InputClock(TeacherPanel::TimeSumOrDifference, 2),
    InputClock(TeacherPanel::TimeProduct, 3),
    InputClock(TeacherPanel::TimeEvenQuotient, 4),
    InputClock(TeacherPanel::TimeCarriedQuotient, 5),
    InputClock(TeacherPanel::TimeUnitConversion, 6),
    InputTQTimer(TeacherPanel::TimeOfDayStory, 1),
    InputTQTimer(TeacherPanel::DateSpanStory, 2),
    InputTQTimer(TeacherPanel::TimeAmountStory, 4),
    InputTQTimer(TeacherPanel::YearAndCentury, 3),

    InputData2(TeacherPanel::PerimeterAndArea, 2),
    InputData2(TeacherPanel::BoxAreaAndVolume, 3),
    InputDiemDt(TeacherPanel::BrokenLineLength, 17),
    InputDiemDt(TeacherPanel::TriangleAndQuadrilateral, 18),
    InputDiemDt(TeacherPanel::CircleCircumferenceAndArea, 23),

    InputDiemDt(TeacherPanel::FiguresFromDots, 1),
    InputDiemDt(TeacherPanel::SegmentsBetweenPoints, 2),
    InputDiemDt(TeacherPanel::SegmentAdding, 11),
    InputDiemDt(TeacherPanel::PointsInAndOutOfFigure, 6),
    InputDiemDt(TeacherPanel::PointStatements, 7),
    InputDiemDt(TeacherPanel::PointsOnLine, 28),
    InputCalenders(TeacherPanel::ParallelOrPerpendicularPairs, 9),
    InputClock(TeacherPanel::ParallelOrPerpendicularDrawing, 10),
    InputCalenders(TeacherPanel::AngleKinds, 10),
    InputTinhtoanDL(TeacherPanel::TrianglePuzzle, 11),
    InputDiemDt(TeacherPanel::CircleDrawing, 30),

    InputDiemDt(TeacherPanel::PointsAndSegments, 9),
    InputDiemDt(TeacherPanel::FigureCounting, 10),
    InputDiemDt(TeacherPanel::SegmentColouring, 8),
    InputDiemDt(TeacherPanel::ObjectColouring, 14),
    InputDiemDt(TeacherPanel::CylindersAndSpheres, 16),
    InputDiemDt(TeacherPanel::HiddenShapes, 25),
    InputDiemDt(TeacherPanel::FiguresInScene, 26),
    InputTQTimer(TeacherPanel::FigureRecognition, 11),
    InputTinhtoanDL(TeacherPanel::ShapeSorting, 10),

    InputClock(TeacherPanel::CounterStory, 7),
    InputTinhtoanDL(TeacherPanel::OneStepStory, 8),
    InputTinhtoanDL(TeacherPanel::TwoStepStory, 6),
    InputData2(TeacherPanel::MapScale, 1),
    InputData2(TeacherPanel::Chart, 4),
    InputData2(TeacherPanel::UnitReduction, 6),
    InputData2(TeacherPanel::Motion, 7),
    InputData2(TeacherPanel::DataSeries, 12),
    InputDiemDt(TeacherPanel::Percentage, 19),
    InputDiemDt(TeacherPanel::TwoNumbers, 20),
};

// Each row stands at its panel's place, and no two panels share a place in a dialog. A panel beyond the last row is
// refused when it is added to the list.
constexpr bool PanelKeysHold() {
  constexpr auto count = std::size(kPanelKeys);
  for (std::size_t i = 0; i < count; ++i) {
    if (static_cast<std::size_t>(kPanelKeys[i].Panel) != i) return false;
    for (std::size_t j = i + 1; j < count; ++j) {
      const bool same_dialog = std::string_view(kPanelKeys[i].Dialog) == kPanelKeys[j].Dialog;
      if (same_dialog && kPanelKeys[i].Number == kPanelKeys[j].Number) return false;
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
  return QString(key.Dialog) + ' ' + (request.Kind ? QString(NumberOf(*request.Kind)) : QString::number(key.Number));
}

}  // namespace quorvia::input
