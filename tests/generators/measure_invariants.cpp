#include <algorithm>
#include <cstdlib>

#include "generators/invariants.h"

namespace quorvia {
namespace {

constexpr Whole kLength = 1;
constexpr Whole kArea = 2;
constexpr Whole kVolume = 3;
constexpr Whole kMass = 4;

// "2101 2102" with the stem "FTU" gives "FTU2101 FTU2102 ".
QString Coded(const QString& stem, const QString& numbers) {
  return stem + numbers.split(u' ', Qt::SkipEmptyParts).join(u' ' + stem) + u' ';
}

// Areas have two dimensions and volumes three.
Whole Factor(Whole kind, Whole steps) { return Pow10(std::abs(steps) * (kind == kArea ? 2 : kind == kVolume ? 3 : 1)); }

// Codes that practise units lowest..highest of a kind with numbers up to a limit.
struct Syllabus {
  const char* Numbers;
  Whole Kind;
  Whole LowestUnit;
  Whole HighestUnit;
  Whole Limit;

  bool Covers(Whole kind, Whole unit, Whole other_unit) const {
    return kind == Kind && Within(unit, LowestUnit, HighestUnit) && Within(other_unit, LowestUnit, HighestUnit);
  }
};

bool ColumnsNeverRegroup(const Problem& p) {
  return std::ranges::all_of(std::array{0, 1, 2}, [&](int column) {
    return Within(Apply(p.MainOperation(), DigitAt(p.Quantity1Big, column), DigitAt(p.Quantity2Big, column)), 0, 9);
  });
}

bool UnitsRegroup(const Problem& p) {
  if (p.MainOperation() == Operation::Divide) return p.AnswerBig * p.QuestionType != p.Quantity1Big;
  const Whole other = p.MainOperation() == Operation::Multiply ? p.QuestionType : p.Quantity2Small;
  return !Within(Apply(p.MainOperation(), p.Quantity1Small, other), 0, Factor(p.ProblemKind, 1) - 1);
}

bool CalculationIsRight(const Problem& p) {
  const Whole ratio = Factor(p.ProblemKind, 1);
  const Whole first = p.Quantity1Big * ratio + p.Quantity1Small;
  const Whole second = p.Quantity2Big * ratio + p.Quantity2Small;
  const Whole answer = p.AnswerBig * ratio + p.AnswerSmall;
  switch (p.OperationCode) {
    case 0:
      return second > 0 && answer == first + second;
    case 1:
      return second > 0 && answer + second == first;
    case 2:
      return second == 0 && p.QuestionType >= 1 && answer == first * p.QuestionType;
    default:
      return second == 0 && p.QuestionType >= 1 && answer * p.QuestionType == first;
  }
}

void AddCalculationRules(InvariantTable& table, const QString& codes, const Syllabus& syllabus, bool two_units) {
  table.Add(codes, "the answer is exact", CalculationIsRight);
  table.Add(codes, "a product or a quotient is by 2 or more, and a difference leaves something", [](const Problem& p) {
    return p.OperationCode < 2 ? p.AnswerBig + p.AnswerSmall > 0 : p.QuestionType >= 2;
  });
  table.Add(codes, "the units are those practised", [=](const Problem& p) {
    return p.LayoutMode == two_units && syllabus.Covers(p.ProblemKind, p.UnitIndex, p.UnitIndex - two_units);
  });
  table.Add(codes, "the counts are within bounds", [=](const Problem& p) {
    const Whole most_small = two_units ? Factor(p.ProblemKind, 1) - 1 : 0;
    return Within(p.Quantity1Big, 1, syllabus.Limit) && Within(p.Quantity2Big, 0, syllabus.Limit) &&
           Within(p.AnswerBig, 0, syllabus.Limit) && Within(p.Quantity1Small, 0, most_small) &&
           Within(p.Quantity2Small, 0, most_small) && Within(p.AnswerSmall, 0, most_small);
  });
}

constexpr Syllabus kFirstCentimetres{"1201 1202", kLength, 1, 1, 99};
constexpr Syllabus kOneUnitCalculations[] = {
    kFirstCentimetres,
    {"2101 2102 2103", kLength, 1, 2, 99},
    {"2107 2108 2109 2110", kMass, 3, 3, 100},
    {"2201 3111 3113 3114", kLength, 0, 6, 1000},
    {"2204 2205", kLength, 0, 6, 50},
    {"3101", kLength, 3, 6, 1000},
    {"3103 3104", kLength, 3, 6, 100},
    {"3118 3119", kMass, 0, 0, 1000},
    {"3201 3202", kArea, 1, 1, 10'000},
    {"4101 4103 4104", kArea, 1, 3, 1'000'000},
    {"4111 4113", kMass, 3, 6, 100'000},
    {"4121 4123", kMass, 0, 3, 100'000},
    {"4131 4133", kMass, 0, 6, 100'000},
    {"4201 4202", kArea, 6, 6, 1'000'000},
    {"5101 5103", kArea, 3, 6, 1'000'000},
    {"5111 5112", kArea, 5, 5, 1'000'000},
    {"5115 5117", kArea, 0, 6, 1'000'000},
    {"5201 5202", kVolume, 0, 3, 1'000'000},
};
// A carry from the smaller unit may take a product a little past the round limit.
constexpr Syllabus kTwoUnitCalculations[] = {
    {"2104", kLength, 1, 2, 99},
    {"2202 2203 2206", kLength, 0, 3, 100},
    {"3102 3105", kLength, 2, 6, 1000},
    {"3112 3115 3116", kLength, 0, 6, 1007},
    {"4102 4105", kArea, 1, 3, 1'000'000},
    {"4112 4114 4116", kMass, 3, 6, 100'007},
    {"4122 4124 4125 4126", kMass, 0, 3, 100'007},
    {"4132 4134 4135 4136", kMass, 0, 6, 100'007},
    {"5102 5104 5105", kArea, 3, 6, 200'000},
    {"5116 5118 5119", kArea, 0, 6, 200'000},
};

const InvariantFamily kCalculations([](InvariantTable& table) {
  AddCalculationRules(table, "1242", kFirstCentimetres, false);
  for (const Syllabus& row : kOneUnitCalculations) AddCalculationRules(table, Coded("FTU", row.Numbers), row, false);
  for (const Syllabus& row : kTwoUnitCalculations) AddCalculationRules(table, Coded("FTU", row.Numbers), row, true);

  table.Add("1242 " + Coded("FTU", "1201 1202 2101 2102 2103 2104"), "no column regroups", ColumnsNeverRegroup);
  table.Add(Coded("FTU", "2203 3116 4102 4116 4125 4126 4135 4136 5105"), "the units regroup",
            [](const Problem& p) { return UnitsRegroup(p) && p.NumberLimit == 1; });
  table.Add(Coded("FTU", "2104 2202 2206 3105 3115 4105 4114 4124 4134 5104 5118"), "the units do not regroup",
            [](const Problem& p) { return !UnitsRegroup(p) && p.NumberLimit == 0; });
  const char* by_operation[] = {"1201 2102 2108", "1202 2103 2109", "2204 3103 3113 4103 4125 4135",
                                "2205 3104 3114 4104 4126 4136"};
  for (Whole operation = 0; operation < 4; ++operation) {
    table.Add(Coded("FTU", by_operation[operation]), "the operation is the one practised",
              [=](const Problem& p) { return p.OperationCode == operation; });
  }
  table.Add("FTU2108 FTU2109 FTU2110 FTU5111 FTU5112 FCU5109 FCU5110 FSU2107 FSU5101", "litres or hectares are named",
            [](const Problem& p) { return p.HectareLitreFlag == 1; });
});

bool ConversionHolds(const Problem& p) {
  const Whole factor = Factor(p.ProblemVariant, p.FromUnitIndex - p.ToUnitIndex);
  const bool from_larger = p.FromUnitIndex > p.ToUnitIndex;
  const Whole left = p.Operand1 * (from_larger ? factor : 1) + p.ResultValue;
  const Whole right = p.Operand2 * (from_larger ? 1 : factor) + p.Operand3;
  return factor > 1 && left * Pow10(p.Operand2Places) == right * Pow10(p.Operand1Places) &&
         Within(from_larger ? p.ResultValue : p.Operand3, 0, p.ProblemOption == 3 ? factor - 1 : 0) &&
         (from_larger ? p.Operand3 : p.ResultValue) == 0 &&
         (p.Operand1Places + p.Operand2Places > 0) == (p.ProblemOption == 2);
}

constexpr Syllabus kConversions[] = {
    {"2101 2102 2103 2104", kLength, 1, 2, 100},
    {"2201 2202 2203", kLength, 0, 6, 1000},
    {"3101 3102 3103 3104", kLength, 0, 6, 9999},
    {"4101 4102", kArea, 1, 3, 1'009'999},
    {"4104 4105 4106 4107", kMass, 3, 6, 100'999},
    {"4111 4112", kMass, 0, 3, 100'999},
    {"4114 4115", kMass, 0, 6, 100'999},
    {"4201 4202", kArea, 1, 6, 1'009'999'999},
    {"5101 5102 5103 5114 5115", kArea, 0, 6, 100'000'099},
    {"5109 5110", kArea, 3, 6, 10'000'000},
    {"5201 5202 5203 5204 5205", kVolume, 1, 3, 100'000'000},
};

const InvariantFamily kConversionRules([](InvariantTable& table) {
  for (const Syllabus& row : kConversions) {
    table.Add(Coded("FCU", row.Numbers), "both sides are the same measure", ConversionHolds);
    table.Add(Coded("FCU", row.Numbers), "units and numbers are those practised", [row](const Problem& p) {
      return row.Covers(p.ProblemVariant, p.FromUnitIndex, p.ToUnitIndex) && Within(p.Operand1, 1, row.Limit) &&
             Within(p.Operand2, 1, row.Limit);
    });
  }
  table.Add(Coded("FCU", "2103 2104 3104 4102 4106 4107 4112 4115 4202 5115"), "one side has two units",
            [](const Problem& p) { return p.ProblemOption == 3; });
  table.Add("FCU5205", "one side is a decimal", [](const Problem& p) { return p.ProblemOption == 2; });
});

// In two units, one quantity has both parts, the smaller below the step between the units, and the other is a
// count of the smaller unit alone.
bool ComparisonFitsItsLayout(const Problem& p) {
  if (p.ProblemMode == 1) return p.Quantity1Small == 0 && p.Quantity2Small == 0;
  const Whole step = Factor(p.ProblemVariant, p.UnitIndex - p.ProblemOption);
  const auto in_two_units = [step](Whole big, Whole small) { return big > 0 && Within(small, 1, step - 1); };
  const auto alone = [](Whole big, Whole small) { return big == 0 && small > 0; };
  return p.ProblemMode == 3 &&
         ((in_two_units(p.Quantity1Big, p.Quantity1Small) && alone(p.Quantity2Big, p.Quantity2Small)) ||
          (alone(p.Quantity1Big, p.Quantity1Small) && in_two_units(p.Quantity2Big, p.Quantity2Small)));
}

// The count of a quantity that is not in two units; the larger part of one that is.
Whole LeadingCount(Whole big, Whole small) { return big > 0 ? big : small; }

void AddComparisonRules(InvariantTable& table, const QString& codes, const Syllabus& row) {
  table.Add(codes, "the quantities fit the layout", ComparisonFitsItsLayout);
  table.Add(codes, "units and numbers are those practised", [row](const Problem& p) {
    return row.Covers(p.ProblemVariant, p.UnitIndex, p.ProblemOption) && std::abs(p.UnitIndex - p.ProblemOption) <= 3 &&
           Within(LeadingCount(p.Quantity1Big, p.Quantity1Small), 1, row.Limit) &&
           Within(LeadingCount(p.Quantity2Big, p.Quantity2Small), 1, row.Limit);
  });
}

constexpr Syllabus kComparisons[] = {
    {"2101 2102 2103", kLength, 1, 2, 100},
    {"2106 2107", kMass, 3, 3, 100},
    {"2201 2202 3101 3102", kLength, 0, 6, 1000},
    {"3105 3106", kMass, 0, 3, 1000},
    {"4101 4102", kArea, 1, 3, 100'000},
    {"4104 4105 4106", kMass, 3, 6, 100'000},
    {"4108 4109 4110", kMass, 0, 3, 100'000},
    {"4111 4112 4113", kMass, 0, 6, 100'000},
    {"5101", kArea, 3, 6, 100'000},
    {"5104 5105", kArea, 0, 6, 10'000'000},
};

const InvariantFamily kComparisonRules([](InvariantTable& table) {
  AddComparisonRules(table, "1243", {"", kLength, 1, 1, 100});
  for (const Syllabus& row : kComparisons) AddComparisonRules(table, Coded("FSU", row.Numbers), row);
  table.Add(Coded("FSU", "2202 3102 4102 4106 4110 4113 5105"), "the side of the larger unit has two units",
            [](const Problem& p) { return (p.UnitIndex > p.ProblemOption ? p.Quantity1Big : p.Quantity2Big) > 0; });
});

}  // namespace
}  // namespace quorvia
