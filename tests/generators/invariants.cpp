/*
 * Gathers the rules that other files state about problems, and describes a problem as text. While
 * the program starts, each InvariantFamily object leaves a pointer to its function in one shared
 * list; AllInvariants() later calls these functions, and their calls of Add fill a table sorted by
 * code. Nothing is checked here: the table only keeps the checks for whoever walks it. The table
 * is built anew on each call, while the list of functions lives as long as the program.
 */
#include "generators/invariants.h"

#include <QDebug>

namespace quorvia {
namespace {

// The list is created on first use. Families are defined as globals in several files, whose order
// of construction is not fixed, so a plain global list might not exist yet when the first one
// registers.
std::vector<void (*)(InvariantTable&)>& Families() {
  static std::vector<void (*)(InvariantTable&)> families;
  return families;
}

// A value equal to a fresh Value{}, such as 0 or an empty list, gives no text, so it leaves no
// trace when the slots are joined. Otherwise the result ends in a blank, as in "Operand1=5 ".
template <typename Value>
QString SlotText(const char* name, const Value& value) {
  if (value == Value{}) return {};
  QString text;
  // Fifteen digits keep reals that differ late in their decimals apart. nospace() leaves the blank
  // at the end as the only separator.
  QDebug(&text).nospace() << qSetRealNumberPrecision(15) << name << '=' << value << ' ';
  return text;
}

// Seven zeros count as an empty slot, while a single other value brings out all seven. The vector
// then goes to the template above.
QString SlotText(const char* name, const std::array<Whole, 7>& values) {
  return values == std::array<Whole, 7>{} ? "" : SlotText(name, std::vector(values.begin(), values.end()));
}

// Finds the alternative that is held and passes its plain value to the template, which drops it
// again if it is 0 or empty. Alternatives other than these three give no text.
QString SlotText(const char* name, const GeneralValue& general) {
  if (const auto* number = std::get_if<Whole>(&general)) return SlotText(name, *number);
  if (const auto* text = std::get_if<QString>(&general)) return SlotText(name, *text);
  if (const auto* list = std::get_if<std::vector<Whole>>(&general)) return SlotText(name, *list);
  return {};
}

}  // namespace

// Wraps a check of a problem as one of a context, so that the table stores a single kind. The
// parameter type of a lambda decides which of the two Add methods is called.
void InvariantTable::Add(const char* codes, const QString& name, Check check) {
  Add(codes, name, [check = std::move(check)](const RunContext& context) { return check(context.CurrentProblem); });
}

void InvariantTable::Add(const char* codes, const QString& name, const ContextCheck& check) {
  // "4203b 4204b" enters one row under each of the two codes, and both keep the whole list in
  // Codes. Doubled blanks make no empty code, and the rows of a code stay in the order in which
  // they were added.
  for (const QString& code : QString(codes).split(u' ', Qt::SkipEmptyParts))
    by_code_[code].push_back({name, check, codes});
}

// Only the pointer is stored; the rows are not made until a table is asked for.
InvariantFamily::InvariantFamily(void (*add_rows)(InvariantTable&)) { Families().push_back(add_rows); }

// Call it once the globals have been constructed, or families that are not registered yet will be
// missing.
InvariantTable AllInvariants() {
  InvariantTable table;
  for (const auto add_rows : Families()) add_rows(table);
  return table;
}

int SweepDraws() {
  // Gives 0 when the variable is not set or is no number, so these cases and negative values lead
  // to 500.
  const int draws = qEnvironmentVariableIntValue("QUORVIA_SWEEP_DRAWS");
  return draws > 0 ? draws : 500;
}

QString Describe(const Problem& problem) {
// Turns the member's name into its label, so the two cannot drift apart. The type of the member
// picks the SlotText that is called. A member that is not in the list below does not appear in the
// text.
#define SLOT_TEXT(slot) SlotText(#slot, problem.slot)
  return QStringList{SLOT_TEXT(ResultValue),
                     SLOT_TEXT(ResultPlaces),
                     SLOT_TEXT(Operand1),
                     SLOT_TEXT(Operand1Places),
                     SLOT_TEXT(Operand2),
                     SLOT_TEXT(Operand2Places),
                     SLOT_TEXT(Operand3),
                     SLOT_TEXT(Operand3Places),
                     SLOT_TEXT(ResultReal),
                     SLOT_TEXT(Operand1Real),
                     SLOT_TEXT(Operand2Real),
                     SLOT_TEXT(Operand3Real),
                     SLOT_TEXT(OperationCode),
                     SLOT_TEXT(FirstOperationCode),
                     SLOT_TEXT(SecondOperationCode),
                     SLOT_TEXT(QuestionType),
                     SLOT_TEXT(QuestionSubType),
                     SLOT_TEXT(ProblemKind),
                     SLOT_TEXT(ProblemMode),
                     SLOT_TEXT(ProblemOption),
                     SLOT_TEXT(ProblemVariant),
                     SLOT_TEXT(LayoutMode),
                     SLOT_TEXT(EquationKind),
                     SLOT_TEXT(NumberLimit),
                     SLOT_TEXT(EntryIndex),
                     SLOT_TEXT(FractionNumerator),
                     SLOT_TEXT(FractionDenominator),
                     SLOT_TEXT(Fraction1Numerator),
                     SLOT_TEXT(Fraction1Denominator),
                     SLOT_TEXT(Fraction2Numerator),
                     SLOT_TEXT(Fraction2Denominator),
                     SLOT_TEXT(UnitIndex),
                     SLOT_TEXT(Quantity1Big),
                     SLOT_TEXT(Quantity1Small),
                     SLOT_TEXT(Quantity2Big),
                     SLOT_TEXT(Quantity2Small),
                     SLOT_TEXT(AnswerBig),
                     SLOT_TEXT(AnswerSmall),
                     SLOT_TEXT(FromUnitIndex),
                     SLOT_TEXT(ToUnitIndex),
                     SLOT_TEXT(HectareLitreFlag),
                     SLOT_TEXT(MeasureUnitSymbol),
                     SLOT_TEXT(MapDistance),
                     SLOT_TEXT(RealDistance),
                     SLOT_TEXT(ClockLevel),
                     SLOT_TEXT(ClockHour),
                     SLOT_TEXT(ClockMinute),
                     SLOT_TEXT(ClockFace),
                     SLOT_TEXT(ClockWindowFlag),
                     SLOT_TEXT(CalendarDay),
                     SLOT_TEXT(CalendarMonth),
                     SLOT_TEXT(CalendarYear),
                     SLOT_TEXT(CalendarWithYear),
                     SLOT_TEXT(CalendarWeekdayText),
                     SLOT_TEXT(MonthFirstWeekday),
                     SLOT_TEXT(MonthDayCount),
                     SLOT_TEXT(DaySpan),
                     SLOT_TEXT(EndMonth),
                     SLOT_TEXT(EndYear),
                     SLOT_TEXT(TimeProblemFlag),
                     SLOT_TEXT(MoneyLevel),
                     SLOT_TEXT(MoneyAmount1),
                     SLOT_TEXT(MoneyAmount2),
                     SLOT_TEXT(MoneyAmount3),
                     SLOT_TEXT(MoneyAmount4),
                     SLOT_TEXT(NumberList),
                     SLOT_TEXT(ItemList),
                     SLOT_TEXT(SmallValues),
                     SLOT_TEXT(TodayDate),
                     SLOT_TEXT(ProblemData)}
      .join("");
#undef SLOT_TEXT
}

}  // namespace quorvia
