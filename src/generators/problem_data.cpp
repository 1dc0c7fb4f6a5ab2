/*
 * Finds the case that belongs to a problem code and runs it on the current problem. The generators
 * enter their codes in one table, which is built at the first lookup and then shared by the three
 * public functions.
 */
#include "generators/problem_data.h"

#include "generators/calculation/add_sub_drills.h"
#include "generators/calculation/add_sub_grades_1_2.h"
#include "generators/calculation/add_sub_grades_3_5.h"
#include "generators/calculation/decimal/decimal_add_sub.h"
#include "generators/calculation/decimal/decimal_division.h"
#include "generators/calculation/decimal/decimal_multiplication.h"
#include "generators/calculation/division.h"
#include "generators/calculation/find_unknown.h"
#include "generators/calculation/multiplication.h"
#include "generators/calculation/three_numbers.h"
#include "generators/code_table.h"
#include "generators/measures/measure_calculations.h"
#include "generators/measures/measure_comparisons.h"
#include "generators/measures/measure_conversions.h"
#include "generators/money/money_calculations.h"
#include "generators/money/money_comparisons.h"
#include "generators/numbers/comparison_pairs.h"
#include "generators/numbers/fractions.h"
#include "generators/numbers/number_sense.h"
#include "generators/selectors/selector_codes.h"
#include "generators/time/clock_times.h"
#include "generators/time/dates.h"
#include "generators/time/time_stories.h"
#include "generators/word_problems/one_step.h"

namespace quorvia {
namespace {

// A generator takes part only through its call here. Without it, its codes are not in the table
// and asking for one ends the program in MakeProblemData.
CodeTable MakeCodeTable() {
  CodeTable table;
  AddSelectorCodes(table);
  AddNumberSenseCodes(table);
  AddComparisonPairCodes(table);
  AddFractionCodes(table);
  AddMeasureCalculationCodes(table);
  AddMeasureConversionCodes(table);
  AddMeasureComparisonCodes(table);
  AddMoneyComparisonCodes(table);
  AddMoneyCalculationCodes(table);
  AddGrades1And2AddSubCodes(table);
  AddGrades3To5AddSubCodes(table);
  AddAddSubDrillCodes(table);
  AddThreeNumberCodes(table);
  AddMultiplicationCodes(table);
  AddDivisionCodes(table);
  AddTimesTableCodes(table);
  AddFindUnknownCodes(table);
  AddDecimalAddSubCodes(table);
  AddDecimalMultiplicationCodes(table);
  AddDecimalDivisionCodes(table);
  AddClockCodes(table);
  AddCalendarCodes(table);
  AddTimeStoryCodes(table);
  AddOneStepWordProblemCodes(table);
  return table;
}

const CodeTable& AllCodes() {
  // Built once, on first use, and constant from then on, so a case found in it can be called
  // through a pointer.
  static const CodeTable table = MakeCodeTable();
  return table;
}

}  // namespace

void MakeProblemData(RunContext& context, const QString& code) {
  // An empty code skips the lookup and leaves the pointer null, which the last step reads as
  // nothing to fill.
  const CodeTable::ContextCase* make = code.isEmpty() ? nullptr : AllCodes().Find(code);
  // Stops before the count and the old problem are touched.
  if (!make && !code.isEmpty()) qFatal("No generator fills the problem code %s", qPrintable(code));
  ++context.ProblemCount;
  // Must come before the case runs: a case sets just its own slots, and clearing later would wipe
  // them.
  context.CurrentProblem.ClearForNextProblem();
  if (make) (*make)(context);
}

QStringList ProblemCodes() { return AllCodes().Codes(); }

std::optional<SourcePlace> ProblemCodePlace(const QString& code) { return AllCodes().PlaceOf(code); }

}  // namespace quorvia
