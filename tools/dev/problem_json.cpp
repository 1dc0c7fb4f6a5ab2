/*
 * Turns a Problem into a JSON object with one key for each listed slot. ToJson calls Json on each
 * field, and overload resolution picks the form by the field's type: numbers, text, dates and
 * events directly, lists element by element, and a GeneralValue by the alternative it holds. An
 * empty alternative or an invalid date becomes null instead of dropping its key, so the object has
 * the same keys for each problem.
 */
#include "dev/problem_json.h"

#include <QJsonArray>

#include <ranges>

namespace quorvia::dev {
namespace {

QJsonValue Json(std::monostate) { return QJsonValue::Null; }
QJsonValue Json(Whole number) { return static_cast<qint64>(number); }
QJsonValue Json(double number) { return number; }
// A QString is itself a range, but a plain function wins over an equally good template, so text
// stays a string and does not become an array of characters.
QJsonValue Json(const QString& text) { return text; }
// An invalid date gives null, where toString would give an empty text; 5 March 2024 gives
// 2024-03-05.
QJsonValue Json(const QDate& date) { return date.isValid() ? QJsonValue(date.toString(Qt::ISODate)) : QJsonValue(); }
QJsonValue Json(const DatedEvent& event) { return QJsonObject{{"Text", event.Text}, {"Year", Json(event.Year)}}; }

// The overloads for numbers, text and events stand above, because for types such as double and
// QString this template sees only what is declared before it. A list within a list comes back here
// and stays nested: {1, 2} and {3} give [[1,2],[3]]. An empty list gives [], not null.
template <std::ranges::range List>
QJsonValue Json(const List& list) {
  QJsonArray array;
  for (const auto& element : list) array.append(Json(element));
  return array;
}

// visit compiles the call for each alternative, so a new one without a fitting Json overload stops
// the build.
QJsonValue Json(const GeneralValue& value) {
  return std::visit([](const auto& held) { return Json(held); }, value);
}

}  // namespace

// The keys are written by hand: a slot added to Problem shows up only after it gets a row here.
// QJsonObject keeps its keys sorted, so the order of the rows does not affect the output.
QJsonObject ToJson(const Problem& problem) {
  return {
      {"ResultValue", Json(problem.ResultValue)},
      {"ResultPlaces", Json(problem.ResultPlaces)},
      {"Operand1", Json(problem.Operand1)},
      {"Operand1Places", Json(problem.Operand1Places)},
      {"Operand2", Json(problem.Operand2)},
      {"Operand2Places", Json(problem.Operand2Places)},
      {"Operand3", Json(problem.Operand3)},
      {"Operand3Places", Json(problem.Operand3Places)},
      {"ResultReal", Json(problem.ResultReal)},
      {"Operand1Real", Json(problem.Operand1Real)},
      {"Operand2Real", Json(problem.Operand2Real)},
      {"Operand3Real", Json(problem.Operand3Real)},
      {"OperationCode", Json(problem.OperationCode)},
      {"FirstOperationCode", Json(problem.FirstOperationCode)},
      {"SecondOperationCode", Json(problem.SecondOperationCode)},
      {"QuestionType", Json(problem.QuestionType)},
      {"QuestionSubType", Json(problem.QuestionSubType)},
      {"ProblemKind", Json(problem.ProblemKind)},
      {"ProblemMode", Json(problem.ProblemMode)},
      {"ProblemOption", Json(problem.ProblemOption)},
      {"ProblemVariant", Json(problem.ProblemVariant)},
      {"LayoutMode", Json(problem.LayoutMode)},
      {"EquationKind", Json(problem.EquationKind)},
      {"NumberLimit", Json(problem.NumberLimit)},
      {"EntryIndex", Json(problem.EntryIndex)},
      {"FractionNumerator", Json(problem.FractionNumerator)},
      {"FractionDenominator", Json(problem.FractionDenominator)},
      {"Fraction1Numerator", Json(problem.Fraction1Numerator)},
      {"Fraction1Denominator", Json(problem.Fraction1Denominator)},
      {"Fraction2Numerator", Json(problem.Fraction2Numerator)},
      {"Fraction2Denominator", Json(problem.Fraction2Denominator)},
      {"UnitIndex", Json(problem.UnitIndex)},
      {"Quantity1Big", Json(problem.Quantity1Big)},
      {"Quantity1Small", Json(problem.Quantity1Small)},
      {"Quantity2Big", Json(problem.Quantity2Big)},
      {"Quantity2Small", Json(problem.Quantity2Small)},
      {"AnswerBig", Json(problem.AnswerBig)},
      {"AnswerSmall", Json(problem.AnswerSmall)},
      {"FromUnitIndex", Json(problem.FromUnitIndex)},
      {"ToUnitIndex", Json(problem.ToUnitIndex)},
      {"HectareLitreFlag", Json(problem.HectareLitreFlag)},
      {"MeasureUnitSymbol", Json(problem.MeasureUnitSymbol)},
      {"MapDistance", Json(problem.MapDistance)},
      {"RealDistance", Json(problem.RealDistance)},
      {"ClockLevel", Json(problem.ClockLevel)},
      {"ClockHour", Json(problem.ClockHour)},
      {"ClockMinute", Json(problem.ClockMinute)},
      {"ClockFace", Json(problem.ClockFace)},
      {"ClockWindowFlag", Json(problem.ClockWindowFlag)},
      {"CalendarDay", Json(problem.CalendarDay)},
      {"CalendarMonth", Json(problem.CalendarMonth)},
      {"CalendarYear", Json(problem.CalendarYear)},
      {"CalendarWithYear", Json(problem.CalendarWithYear)},
      {"CalendarWeekdayText", Json(problem.CalendarWeekdayText)},
      {"MonthFirstWeekday", Json(problem.MonthFirstWeekday)},
      {"MonthDayCount", Json(problem.MonthDayCount)},
      {"DaySpan", Json(problem.DaySpan)},
      {"EndMonth", Json(problem.EndMonth)},
      {"EndYear", Json(problem.EndYear)},
      {"TimeProblemFlag", Json(problem.TimeProblemFlag)},
      {"TodayDate", Json(problem.TodayDate)},
      {"EventTable", Json(problem.EventTable)},
      {"MoneyLevel", Json(problem.MoneyLevel)},
      {"MoneyAmount1", Json(problem.MoneyAmount1)},
      {"MoneyAmount2", Json(problem.MoneyAmount2)},
      {"MoneyAmount3", Json(problem.MoneyAmount3)},
      {"MoneyAmount4", Json(problem.MoneyAmount4)},
      {"NumberList", Json(problem.NumberList)},
      {"ItemList", Json(problem.ItemList)},
      {"SmallValues", Json(problem.SmallValues)},
      {"TripleRows", Json(problem.TripleRows)},
      {"ProblemData", Json(problem.ProblemData)},
  };
}

}  // namespace quorvia::dev
