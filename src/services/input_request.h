#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

namespace quorvia {

// The panels of the teacher's input, each named for what it asks of the teacher. The panels of entry rows, told apart
// by their `EntryPanel`, are `ByKind`.
enum class TeacherPanel {
  ByKind,

  // Numbers and calculation
  UnknownNumber,
  HowManyTimes,
  OperationTable,
  Calculator,
  ArithmeticMean,
  NumberSequence,
  RomanNumerals,
  NumbersBetween,
  Divisibility,

  // Fractions
  CommonDenominators,
  DecimalFractions,
  MixedNumberComparison,
  MixedNumberConversion,

  // Expressions
  NumericExpression,
  LetterExpression,
  AdditionProperties,
  MultiplicationProperties,

  // Measures
  MeasureSum,
  MeasureDifference,
  MeasureProduct,
  MeasureQuotient,
  MeasureConversion,
  MeasureComparison,
  MeasureAsDecimal,
  Weighing,
  Litres,
  Pouring,
  VolumeInUnitCubes,
  AreaInUnitSquares,
  SegmentMeasuring,
  SegmentDrawing,
  LengthsByModel,
  CircleMeasuring,
  Midpoint,

  // Money
  MoneyCounting,
  Shopping,
  MoneyCalculation,
  MoneyComparison,
  MoneyChange,

  // Time
  MonthCalendar,
  YearCalendar,
  WeekOfDate,
  ClockReading,
  TimeSumOrDifference,
  TimeProduct,
  TimeEvenQuotient,
  TimeCarriedQuotient,
  TimeUnitConversion,
  TimeOfDayStory,
  DateSpanStory,
  TimeAmountStory,
  YearAndCentury,

  // Geometry
  PerimeterAndArea,
  BoxAreaAndVolume,
  BrokenLineLength,
  TriangleAndQuadrilateral,
  CircleCircumferenceAndArea,

  // Drawing
  FiguresFromDots,
  SegmentsBetweenPoints,
  SegmentAdding,
  PointsInAndOutOfFigure,
  PointStatements,
  PointsOnLine,
  ParallelOrPerpendicularPairs,
  ParallelOrPerpendicularDrawing,
  AngleKinds,
  TrianglePuzzle,
  CircleDrawing,

  // Shapes
  PointsAndSegments,
  FigureCounting,
  SegmentColouring,
  ObjectColouring,
  CylindersAndSpheres,
  HiddenShapes,
  FiguresInScene,
  FigureRecognition,
  ShapeSorting,

  // Word problems
  CounterStory,
  OneStepStory,
  TwoStepStory,
  MapScale,
  Chart,
  UnitReduction,
  Motion,
  DataSeries,
  Percentage,
  TwoNumbers,
};

// The panels of entry rows: a column of captioned boxes, or a few boxes of a richer form, that the dialog of entry rows
// hosts. Each is named for what it asks of the teacher, and stands under its number in that dialog.
enum class EntryPanel {
  AddSubOfTwo,
  SumOfThree,
  DivisionTable,
  MultiplicationTable,
  FullDivision,   // written in full, the quotient of up to eight digits
  ShortDivision,  // written short
  WholeOperation,
  AddSubOfThree,
  TwoFactors,
  NumberToAnalyse,
  DecimalsToCompare,
  WholesToCompare,
  NumberToRead,
  FractionToReduce,
  FractionsToCompare,
  FractionSum,
  FractionProduct,
  FractionAndWholeNumber,
  RoundDivision,
  PicturesToCount,
  PicturesToCompare,
  DecimalOperation,
  DecimalProduct,
  DivisionToDecimal,
  WholeByDecimal,
  DecimalByDecimal,
  PictureSum,
  SmallTableFact,
  TwoDigitNumbers,
  DecimalByWhole,
  NumberToWrite,
  FractionToPicture,
  CandlesToLight,
  ChicksOrFlowers,
  PlaceValue,
};

struct EntryPanelNumber {
  EntryPanel Kind;
  const char* Number;
};

// A new kind is an enumerator above and its row here, at the same place, under a number that no other row has.
inline constexpr EntryPanelNumber kEntryPanels[] = {
    {EntryPanel::AddSubOfTwo, "01"},        {EntryPanel::SumOfThree, "02"},
    {EntryPanel::DivisionTable, "03"},      {EntryPanel::MultiplicationTable, "04"},
    {EntryPanel::FullDivision, "05"},       {EntryPanel::ShortDivision, "06"},
    {EntryPanel::WholeOperation, "07"},     {EntryPanel::AddSubOfThree, "08"},
    {EntryPanel::TwoFactors, "09"},         {EntryPanel::NumberToAnalyse, "10"},
    {EntryPanel::DecimalsToCompare, "11"},  {EntryPanel::WholesToCompare, "11b"},
    {EntryPanel::NumberToRead, "12"},       {EntryPanel::FractionToReduce, "13"},
    {EntryPanel::FractionsToCompare, "14"}, {EntryPanel::FractionSum, "15"},
    {EntryPanel::FractionProduct, "16"},    {EntryPanel::FractionAndWholeNumber, "17"},
    {EntryPanel::RoundDivision, "18"},      {EntryPanel::PicturesToCount, "19"},
    {EntryPanel::PicturesToCompare, "20"},  {EntryPanel::DecimalOperation, "21"},
    {EntryPanel::DecimalProduct, "22"},     {EntryPanel::DivisionToDecimal, "23"},
    {EntryPanel::WholeByDecimal, "24"},     {EntryPanel::DecimalByDecimal, "25"},
    {EntryPanel::PictureSum, "26"},         {EntryPanel::SmallTableFact, "30"},
    {EntryPanel::TwoDigitNumbers, "31"},    {EntryPanel::DecimalByWhole, "42"},
    {EntryPanel::NumberToWrite, "43"},      {EntryPanel::FractionToPicture, "44"},
    {EntryPanel::CandlesToLight, "45"},     {EntryPanel::ChicksOrFlowers, "46"},
    {EntryPanel::PlaceValue, "47"},
};

// Each row stands at its kind's place, and no two kinds share a number: the build refuses the table otherwise.
constexpr bool EntryPanelsHold() {
  constexpr auto count = std::size(kEntryPanels);
  for (std::size_t i = 0; i < count; ++i) {
    if (static_cast<std::size_t>(kEntryPanels[i].Kind) != i) return false;
    for (std::size_t j = i + 1; j < count; ++j) {
      if (std::string_view(kEntryPanels[i].Number) == kEntryPanels[j].Number) return false;
    }
  }
  return true;
}
static_assert(EntryPanelsHold());

// The number under which the dialog of entry rows shows a kind, as "01" or "11b".
constexpr const char* NumberOf(EntryPanel kind) { return kEntryPanels[static_cast<std::size_t>(kind)].Number; }

// Which panel of the teacher's input an exercise asks for. It is made by one of the two functions below, so that a
// panel has one spelling: a kind of the entry rows, or a named panel.
class InputRequest {
 public:
  TeacherPanel Panel;
  // None but for `TeacherPanel::ByKind`.
  std::optional<EntryPanel> Kind;

  bool operator==(const InputRequest&) const = default;

 private:
  InputRequest(TeacherPanel panel, std::optional<EntryPanel> kind) : Panel(panel), Kind(kind) {}
  friend InputRequest InputKind(EntryPanel kind);
  friend InputRequest InputPanel(TeacherPanel panel);
};

inline InputRequest InputKind(EntryPanel kind) { return {TeacherPanel::ByKind, kind}; }
inline InputRequest InputPanel(TeacherPanel panel) { return {panel, {}}; }

}  // namespace quorvia
