/*
 * States what must hold for problems that calculate with, convert or compare lengths, areas,
 * volumes and masses. Three families register the rules, and tables of Syllabus rows give each
 * list of codes its kind, its range of units and its largest count. The checks bring both sides to
 * the smaller unit with Factor and compare whole numbers, so nothing is rounded. The same slots
 * carry different things in each family: calculations keep the kind in ProblemKind, while
 * conversions and comparisons keep it in ProblemVariant, and ProblemOption is a layout in
 * conversions but a unit in comparisons.
 */
#include <algorithm>
#include <cstdlib>

#include "generators/invariants.h"

namespace quorvia {
namespace {

// The values are compared directly with the slot of a problem that holds the kind, so they must
// match what the generators store.
constexpr Whole kLength = 1;
constexpr Whole kArea = 2;
constexpr Whole kVolume = 3;
constexpr Whole kMass = 4;

// Areas have two dimensions and volumes three.
Whole Factor(Whole kind, Whole steps) { return Pow10(std::abs(steps) * (kind == kArea ? 2 : kind == kVolume ? 3 : 1)); }

// Codes that practise units lowest..highest of a kind with numbers up to a limit.
struct Syllabus {
  const char* Codes;
  Whole Kind;
  // Both ends belong to the range, so equal ends allow a single unit.
  Whole LowestUnit;
  Whole HighestUnit;
  Whole Limit;

  // Both units must lie in the range, in either order. Whether they may be the same is left to the
  // other rules.
  bool Covers(Whole kind, Whole unit, Whole other_unit) const {
    return kind == Kind && Within(unit, LowestUnit, HighestUnit) && Within(other_unit, LowestUnit, HighestUnit);
  }
};

// Works column by column on the larger counts: 34 + 25 gives 9 and 5 and passes, 38 + 25 gives 13
// in one column and fails, and 52 - 17 fails because 2 - 7 is negative. The codes that use it have
// counts up to 99, so three columns are enough.
bool ColumnsNeverRegroup(const Problem& p) {
  return std::ranges::all_of(std::array{0, 1, 2}, [&](int column) {
    return Within(Apply(p.MainOperation(), DigitAt(p.Quantity1Big, column), DigitAt(p.Quantity2Big, column)), 0, 9);
  });
}

// Tells whether something passes between the two units. For lengths, where the step is 10, 7 + 5 =
// 12 small units carry over and 3 - 5 has to borrow.
bool UnitsRegroup(const Problem& p) {
  // In a division, the larger unit leaves a rest to pass down: 7 : 2 gives 3, and 3 x 2 is not 7.
  // QuestionType holds the divisor here and the factor below.
  if (p.MainOperation() == Operation::Divide) return p.AnswerBig * p.QuestionType != p.Quantity1Big;
  const Whole other = p.MainOperation() == Operation::Multiply ? p.QuestionType : p.Quantity2Small;
  return !Within(Apply(p.MainOperation(), p.Quantity1Small, other), 0, Factor(p.ProblemKind, 1) - 1);
}

// Turns each quantity into a count of the smaller unit. For a length of 2 large and 5 small units
// that is 25; times 3 it must equal the answer, 7 large and 5 small, which is 75.
bool CalculationIsRight(const Problem& p) {
  const Whole ratio = Factor(p.ProblemKind, 1);
  const Whole first = p.Quantity1Big * ratio + p.Quantity1Small;
  const Whole second = p.Quantity2Big * ratio + p.Quantity2Small;
  const Whole answer = p.AnswerBig * ratio + p.AnswerSmall;
  switch (p.OperationCode) {
    case 0:
      return second > 0 && answer == first + second;
    // Subtraction and division are checked backwards, by addition and multiplication, so a
    // quotient with a rest cannot pass.
    case 1:
      return second > 0 && answer + second == first;
    case 2:
      // The second quantity must be empty, since the factor stands in QuestionType.
      return second == 0 && p.QuestionType >= 1 && answer == first * p.QuestionType;
    default:
      return second == 0 && p.QuestionType >= 1 && answer * p.QuestionType == first;
  }
}

// The codes are passed apart from the syllabus, so that code 1242 can share the syllabus of
// FTU1201. The lambdas copy the syllabus and do not depend on the caller's object.
void AddCalculationRules(InvariantTable& table, const char* codes, const Syllabus& syllabus, bool two_units) {
  table.Add(codes, "the answer is exact", CalculationIsRight);
  table.Add(codes, "a product or a quotient is by 2 or more, and a difference leaves something", [](const Problem& p) {
    // Codes below 2 are sums and differences. The rule above would accept a difference of 0 or a
    // factor of 1; this one does not.
    return p.OperationCode < 2 ? p.AnswerBig + p.AnswerSmall > 0 : p.QuestionType >= 2;
  });
  table.Add(codes, "the units are those practised", [=](const Problem& p) {
    // two_units counts as 0 or 1: with two units, UnitIndex 3 means that units 3 and 2 must both
    // be covered; with one unit, 3 is tested twice.
    return p.LayoutMode == two_units && syllabus.Covers(p.ProblemKind, p.UnitIndex, p.UnitIndex - two_units);
  });
  table.Add(codes, "the counts are within bounds", [=](const Problem& p) {
    // With one unit the small parts must be 0. With two they stay below the step, at most 9 for a
    // length and 99 for an area.
    const Whole most_small = two_units ? Factor(p.ProblemKind, 1) - 1 : 0;
    // The second quantity may have no larger part, because products and quotients leave it empty
    // and it may consist of small units alone.
    return Within(p.Quantity1Big, 1, syllabus.Limit) && Within(p.Quantity2Big, 0, syllabus.Limit) &&
           Within(p.AnswerBig, 0, syllabus.Limit) && Within(p.Quantity1Small, 0, most_small) &&
           Within(p.Quantity2Small, 0, most_small) && Within(p.AnswerSmall, 0, most_small);
  });
}

constexpr Syllabus kFirstCentimetres{"FTU1201 FTU1202", kLength, 1, 1, 99};
constexpr Syllabus kOneUnitCalculations[] = {
    kFirstCentimetres,
    {"FTU2101 FTU2102 FTU2103", kLength, 1, 2, 99},
    {"FTU2107 FTU2108 FTU2109 FTU2110", kMass, 3, 3, 100},
    {"FTU2201 FTU3111 FTU3113 FTU3114", kLength, 0, 6, 1000},
    {"FTU2204 FTU2205", kLength, 0, 6, 50},
    {"FTU3101", kLength, 3, 6, 1000},
    {"FTU3103 FTU3104", kLength, 3, 6, 100},
    {"FTU3118 FTU3119", kMass, 0, 0, 1000},
    {"FTU3201 FTU3202", kArea, 1, 1, 10'000},
    {"FTU4101 FTU4103 FTU4104", kArea, 1, 3, 1'000'000},
    {"FTU4111 FTU4113", kMass, 3, 6, 100'000},
    {"FTU4121 FTU4123", kMass, 0, 3, 100'000},
    {"FTU4131 FTU4133", kMass, 0, 6, 100'000},
    {"FTU4201 FTU4202", kArea, 6, 6, 1'000'000},
    {"FTU5101 FTU5103", kArea, 3, 6, 1'000'000},
    {"FTU5111 FTU5112", kArea, 5, 5, 1'000'000},
    {"FTU5115 FTU5117", kArea, 0, 6, 1'000'000},
    {"FTU5201 FTU5202", kVolume, 0, 3, 1'000'000},
};
// A carry from the smaller unit may take a product a little past the round limit.
constexpr Syllabus kTwoUnitCalculations[] = {
    {"FTU2104", kLength, 1, 2, 99},
    {"FTU2202 FTU2203 FTU2206", kLength, 0, 3, 100},
    {"FTU3102 FTU3105", kLength, 2, 6, 1000},
    {"FTU3112 FTU3115 FTU3116", kLength, 0, 6, 1007},
    {"FTU4102 FTU4105", kArea, 1, 3, 1'000'000},
    {"FTU4112 FTU4114 FTU4116", kMass, 3, 6, 100'007},
    {"FTU4122 FTU4124 FTU4125 FTU4126", kMass, 0, 3, 100'007},
    {"FTU4132 FTU4134 FTU4135 FTU4136", kMass, 0, 6, 100'007},
    {"FTU5102 FTU5104 FTU5105", kArea, 3, 6, 200'000},
    {"FTU5116 FTU5118 FTU5119", kArea, 0, 6, 200'000},
};

const InvariantFamily kCalculations([](InvariantTable& table) {
  AddCalculationRules(table, "1242", kFirstCentimetres, false);
  for (const Syllabus& row : kOneUnitCalculations) AddCalculationRules(table, row.Codes, row, false);
  for (const Syllabus& row : kTwoUnitCalculations) AddCalculationRules(table, row.Codes, row, true);

  table.Add("1242 FTU1201 FTU1202 FTU2101 FTU2102 FTU2103 FTU2104", "no column regroups", ColumnsNeverRegroup);
  // NumberLimit must agree with what the numbers show: 1 where the units regroup, 0 in the next
  // row where they do not.
  table.Add("FTU2203 FTU3116 FTU4102 FTU4116 FTU4125 FTU4126 FTU4135 FTU4136 FTU5105", "the units regroup",
            [](const Problem& p) { return UnitsRegroup(p) && p.NumberLimit == 1; });
  table.Add("FTU2104 FTU2202 FTU2206 FTU3105 FTU3115 FTU4105 FTU4114 FTU4124 FTU4134 FTU5104 FTU5118",
            "the units do not regroup", [](const Problem& p) { return !UnitsRegroup(p) && p.NumberLimit == 0; });
  // The position of a list is the OperationCode it requires: sums, differences, products,
  // quotients. Changing the order would change the rule.
  const char* by_operation[] = {"FTU1201 FTU2102 FTU2108", "FTU1202 FTU2103 FTU2109",
                                "FTU2204 FTU3103 FTU3113 FTU4103 FTU4125 FTU4135",
                                "FTU2205 FTU3104 FTU3114 FTU4104 FTU4126 FTU4136"};
  for (Whole operation = 0; operation < 4; ++operation) {
    table.Add(by_operation[operation], "the operation is the one practised",
              [=](const Problem& p) { return p.OperationCode == operation; });
  }
  table.Add("FTU2108 FTU2109 FTU2110 FTU5111 FTU5112 FCU5109 FCU5110 FSU2107 FSU5101", "litres or hectares are named",
            [](const Problem& p) { return p.HectareLitreFlag == 1; });
});

// Compares both sides in the smaller unit. From a larger unit, 3 with a rest of 4 becomes 3 x 10 +
// 4 = 34 for a length one step apart, and Operand2 must be 34.
bool ConversionHolds(const Problem& p) {
  const Whole factor = Factor(p.ProblemVariant, p.FromUnitIndex - p.ToUnitIndex);
  const bool from_larger = p.FromUnitIndex > p.ToUnitIndex;
  const Whole left = p.Operand1 * (from_larger ? factor : 1) + p.ResultValue;
  const Whole right = p.Operand2 * (from_larger ? 1 : factor) + p.Operand3;
  // Multiplying each side by the other's power of ten removes the decimals: 2.5 is stored as 25
  // with one place, so 25 x 10 on the left meets 25 x 10 on the right. A factor above 1 also
  // demands two different units.
  return factor > 1 && left * Pow10(p.Operand2Places) == right * Pow10(p.Operand1Places) &&
         Within(from_larger ? p.ResultValue : p.Operand3, 0, p.ProblemOption == 3 ? factor - 1 : 0) &&
         (from_larger ? p.Operand3 : p.ResultValue) == 0 &&
         (p.Operand1Places + p.Operand2Places > 0) == (p.ProblemOption == 2);
}

// The limits apply to the operands as stored, so 2.5 counts as 25 here.
constexpr Syllabus kConversions[] = {
    {"FCU2101 FCU2102 FCU2103 FCU2104", kLength, 1, 2, 100},
    {"FCU2201 FCU2202 FCU2203", kLength, 0, 6, 1000},
    {"FCU3101 FCU3102 FCU3103 FCU3104", kLength, 0, 6, 9999},
    {"FCU4101 FCU4102", kArea, 1, 3, 1'009'999},
    {"FCU4104 FCU4105 FCU4106 FCU4107", kMass, 3, 6, 100'999},
    {"FCU4111 FCU4112", kMass, 0, 3, 100'999},
    {"FCU4114 FCU4115", kMass, 0, 6, 100'999},
    {"FCU4201 FCU4202", kArea, 1, 6, 1'009'999'999},
    {"FCU5101 FCU5102 FCU5103 FCU5114 FCU5115", kArea, 0, 6, 100'000'099},
    {"FCU5109 FCU5110", kArea, 3, 6, 10'000'000},
    {"FCU5201 FCU5202 FCU5203 FCU5204 FCU5205", kVolume, 1, 3, 100'000'000},
};

const InvariantFamily kConversionRules([](InvariantTable& table) {
  for (const Syllabus& row : kConversions) {
    table.Add(row.Codes, "both sides are the same measure", ConversionHolds);
    table.Add(row.Codes, "units and numbers are those practised", [row](const Problem& p) {
      // Rests are not held to the limit, as ConversionHolds already bounds them by the factor.
      return row.Covers(p.ProblemVariant, p.FromUnitIndex, p.ToUnitIndex) && Within(p.Operand1, 1, row.Limit) &&
             Within(p.Operand2, 1, row.Limit);
    });
  }
  table.Add("FCU2103 FCU2104 FCU3104 FCU4102 FCU4106 FCU4107 FCU4112 FCU4115 FCU4202 FCU5115", "one side has two units",
            [](const Problem& p) { return p.ProblemOption == 3; });
  table.Add("FCU5205", "one side is a decimal", [](const Problem& p) { return p.ProblemOption == 2; });
});

// In two units, one quantity has both parts, the smaller below the step between the units, and the other is a
// count of the smaller unit alone.
bool ComparisonFitsItsLayout(const Problem& p) {
  if (p.ProblemMode == 1) return p.Quantity1Small == 0 && p.Quantity2Small == 0;
  // Equal units give a step of 1, which leaves no room for a small part from 1 to 0, so this
  // layout needs two different units.
  const Whole step = Factor(p.ProblemVariant, p.UnitIndex - p.ProblemOption);
  const auto in_two_units = [step](Whole big, Whole small) { return big > 0 && Within(small, 1, step - 1); };
  const auto alone = [](Whole big, Whole small) { return big == 0 && small > 0; };
  // For lengths one step apart, 2 large and 5 small units against 27 small ones fits, in either
  // order. Two quantities that both have two parts do not.
  return p.ProblemMode == 3 &&
         ((in_two_units(p.Quantity1Big, p.Quantity1Small) && alone(p.Quantity2Big, p.Quantity2Small)) ||
          (alone(p.Quantity1Big, p.Quantity1Small) && in_two_units(p.Quantity2Big, p.Quantity2Small)));
}

// The count of a quantity that is not in two units; the larger part of one that is.
Whole LeadingCount(Whole big, Whole small) { return big > 0 ? big : small; }

void AddComparisonRules(InvariantTable& table, const char* codes, const Syllabus& row) {
  table.Add(codes, "the quantities fit the layout", ComparisonFitsItsLayout);
  table.Add(codes, "units and numbers are those practised", [row](const Problem& p) {
    // ProblemOption is the second unit here, at most three steps from the first. For 2 large and 5
    // small units only the 2 is held to the limit; a quantity of 0 fails, as the count starts at
    // 1.
    return row.Covers(p.ProblemVariant, p.UnitIndex, p.ProblemOption) && std::abs(p.UnitIndex - p.ProblemOption) <= 3 &&
           Within(LeadingCount(p.Quantity1Big, p.Quantity1Small), 1, row.Limit) &&
           Within(LeadingCount(p.Quantity2Big, p.Quantity2Small), 1, row.Limit);
  });
}

constexpr Syllabus kComparisons[] = {
    {"FSU2101 FSU2102 FSU2103", kLength, 1, 2, 100},
    {"FSU2106 FSU2107", kMass, 3, 3, 100},
    {"FSU2201 FSU2202 FSU3101 FSU3102", kLength, 0, 6, 1000},
    {"FSU3105 FSU3106", kMass, 0, 3, 1000},
    {"FSU4101 FSU4102", kArea, 1, 3, 100'000},
    {"FSU4104 FSU4105 FSU4106", kMass, 3, 6, 100'000},
    {"FSU4108 FSU4109 FSU4110", kMass, 0, 3, 100'000},
    {"FSU4111 FSU4112 FSU4113", kMass, 0, 6, 100'000},
    {"FSU5101", kArea, 3, 6, 100'000},
    {"FSU5104 FSU5105", kArea, 0, 6, 10'000'000},
};

const InvariantFamily kComparisonRules([](InvariantTable& table) {
  AddComparisonRules(table, "1243", {"", kLength, 1, 1, 100});
  for (const Syllabus& row : kComparisons) AddComparisonRules(table, row.Codes, row);
  // UnitIndex goes with the first quantity and ProblemOption with the second: 3 and 1 require
  // Quantity1Big above 0. In the layout with two units, this leaves the other quantity in the
  // smaller unit alone.
  table.Add("FSU2202 FSU3102 FSU4102 FSU4106 FSU4110 FSU4113 FSU5105", "the side of the larger unit has two units",
            [](const Problem& p) { return (p.UnitIndex > p.ProblemOption ? p.Quantity1Big : p.Quantity2Big) > 0; });
});

}  // namespace
}  // namespace quorvia
