#include "generators/problem_data.h"

#include "generators/calculation/add_sub_grades_1_2.h"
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

namespace quorvia {
namespace {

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
  return table;
}

const CodeTable& AllCodes() {
  static const CodeTable table = MakeCodeTable();
  return table;
}

}  // namespace

void MakeProblemData(RunContext& context, const QString& code) {
  ++context.ProblemCount;
  context.CurrentProblem.ClearForNextProblem();
  if (const auto* make = AllCodes().Find(code)) (*make)(context);
}

QStringList ProblemCodes() { return AllCodes().Codes(); }

}  // namespace quorvia
