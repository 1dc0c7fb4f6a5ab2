#pragma once

#include <QString>

#include <utility>

namespace quorvia {

// The panels of the teacher's input, each named for what it asks of the teacher. The panels of entry rows, told apart
// by a kind such as "01" or "11b", are `ByKind`.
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

// Which panel of the teacher's input an exercise asks for. It is made by one of the two functions below, so that a
// panel has one spelling: a kind of the entry rows such as "01" or "11b", or a named panel.
class InputRequest {
 public:
  TeacherPanel Panel;
  // Empty but for `TeacherPanel::ByKind`.
  QString Kind;

  bool operator==(const InputRequest&) const = default;

 private:
  InputRequest(TeacherPanel panel, QString kind) : Panel(panel), Kind(std::move(kind)) {}
  friend InputRequest InputKind(const QString& kind);
  friend InputRequest InputPanel(TeacherPanel panel);
};

inline InputRequest InputKind(const QString& kind) { return {TeacherPanel::ByKind, kind}; }
inline InputRequest InputPanel(TeacherPanel panel) { return {panel, {}}; }

}  // namespace quorvia
