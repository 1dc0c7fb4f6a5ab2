#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <variant>
#include <vector>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/numbers/two_unit_number.h"

namespace quorvia {

using GeneralValue = std::variant<std::monostate, Whole, QString, std::vector<Whole>>;
using TripleRow = std::array<Whole, 3>;

struct DatedEvent {
  QString Text;
  Whole Year = 0;
};

// The data of one problem: a flat set of slots that a generator or the teacher fills and an exercise window reads.
// All families of exercises share the slots; one that a problem does not write keeps its earlier value.
struct Problem {
  // The numbers of a calculation. A decimal is a whole mantissa with its count of places.
  Whole ResultValue = 0;  // also the single number of counting and reading problems
  Whole ResultPlaces = 0;
  Whole Operand1 = 0;
  Whole Operand1Places = 0;
  Whole Operand2 = 0;
  Whole Operand2Places = 0;
  Whole Operand3 = 0;  // the third number, or the remainder of a division
  Whole Operand3Places = 0;
  double ResultReal = 0;
  double Operand1Real = 0;
  double Operand2Real = 0;
  double Operand3Real = 0;
  Whole OperationCode = 0;  // as a rule an Operation
  Whole FirstOperationCode = 0;
  Whole SecondOperationCode = 0;

  // Selectors; each family of exercises gives them its own meaning.
  Whole QuestionType = 0;
  Whole QuestionSubType = 0;
  Whole ProblemKind = 0;
  Whole ProblemMode = 0;
  Whole ProblemOption = 0;
  Whole ProblemVariant = 0;
  Whole LayoutMode = 0;
  Whole EquationKind = 0;
  Whole NumberLimit = 0;
  Whole EntryIndex = 0;

  // Fractions.
  Whole FractionNumerator = 0;
  Whole FractionDenominator = 0;
  Whole Fraction1Numerator = 0;
  Whole Fraction1Denominator = 0;
  Whole Fraction2Numerator = 0;
  Whole Fraction2Denominator = 0;

  // Measures. A two-unit quantity counts the unit UnitIndex (Big) and the one below it (Small).
  Whole UnitIndex = 0;
  Whole Quantity1Big = 0;
  Whole Quantity1Small = 0;
  Whole Quantity2Big = 0;
  Whole Quantity2Small = 0;
  Whole AnswerBig = 0;
  Whole AnswerSmall = 0;
  Whole FromUnitIndex = 0;     // also the start day of a date span
  Whole ToUnitIndex = 0;       // also the end day of a date span
  Whole HectareLitreFlag = 0;  // when set, area unit 5 reads "ha" and mass unit 3 reads "lít"
  QString MeasureUnitSymbol;
  Whole MapDistance = 0;
  Whole RealDistance = 0;

  // Clocks and calendars.
  Whole ClockLevel = 0;
  Whole ClockHour = 0;
  Whole ClockMinute = 0;
  Whole ClockFace = 0;
  Whole ClockWindowFlag = 0;
  Whole CalendarDay = 0;
  Whole CalendarMonth = 0;
  Whole CalendarYear = 0;
  Whole CalendarWithYear = 0;
  QString CalendarWeekdayText;
  Whole MonthFirstWeekday = 0;  // 1 is Sunday
  Whole MonthDayCount = 0;
  Whole DaySpan = 0;
  Whole EndMonth = 0;
  Whole EndYear = 0;
  Whole TimeProblemFlag = 0;
  QDate TodayDate;
  std::vector<DatedEvent> EventTable;

  // Money.
  Whole MoneyLevel = 0;
  Whole MoneyAmount1 = 0;
  Whole MoneyAmount2 = 0;
  Whole MoneyAmount3 = 0;
  Whole MoneyAmount4 = 0;

  // Lists.
  std::vector<Whole> NumberList;
  std::vector<Whole> ItemList;
  std::array<Whole, 7> SmallValues{};
  std::array<TripleRow, 5> TripleRows{};
  GeneralValue ProblemData;

  ScaledDecimal FirstDecimal() const { return {Operand1, Operand1Places}; }
  ScaledDecimal SecondDecimal() const { return {Operand2, Operand2Places}; }
  ScaledDecimal ThirdDecimal() const { return {Operand3, Operand3Places}; }
  ScaledDecimal ResultDecimal() const { return {ResultValue, ResultPlaces}; }
  void SetFirstDecimal(ScaledDecimal value) { Store(value, Operand1, Operand1Places); }
  void SetSecondDecimal(ScaledDecimal value) { Store(value, Operand2, Operand2Places); }
  void SetThirdDecimal(ScaledDecimal value) { Store(value, Operand3, Operand3Places); }
  void SetResultDecimal(ScaledDecimal value) { Store(value, ResultValue, ResultPlaces); }
  void SetOperands(ScaledDecimal first, ScaledDecimal second) {
    SetFirstDecimal(first);
    SetSecondDecimal(second);
  }

  TwoUnitNumber FirstQuantity() const { return {Quantity1Big, Quantity1Small}; }
  TwoUnitNumber SecondQuantity() const { return {Quantity2Big, Quantity2Small}; }
  void SetFirstQuantity(TwoUnitNumber amount) { Store(amount, Quantity1Big, Quantity1Small); }
  void SetQuantities(TwoUnitNumber first, TwoUnitNumber second) {
    SetFirstQuantity(first);
    Store(second, Quantity2Big, Quantity2Small);
  }

  // OperationCode as an Operation; a code outside 0..3 counts as a multiplication.
  Operation MainOperation() const;
  void SetOperation(Operation operation) { OperationCode = static_cast<Whole>(operation); }

  // Zeroes the slots that never carry over from one generated problem to the next.
  void ClearForNextProblem();

 private:
  static void Store(ScaledDecimal value, Whole& mantissa, Whole& places) {
    mantissa = value.Mantissa;
    places = value.Places;
  }
  static void Store(TwoUnitNumber amount, Whole& big, Whole& small) {
    big = amount.Big;
    small = amount.Small;
  }
};

}  // namespace quorvia
