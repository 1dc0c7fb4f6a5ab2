#include "core/numbers/two_unit_number.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

constexpr Whole kLength = 1;
constexpr Whole kArea = 2;
constexpr Whole kMass = 4;
constexpr Whole kMetres = 3;
constexpr Whole kDecimetres = 2;
constexpr Whole kKilograms = 3;

Problem Sum(Operation sign, Whole kind, Whole unit, TwoUnitNumber first, TwoUnitNumber second) {
  return {.OperationCode = static_cast<Whole>(sign),
          .ProblemKind = kind,
          .UnitIndex = unit,
          .Quantity1Big = first.Big,
          .Quantity1Small = first.Small,
          .Quantity2Big = second.Big,
          .Quantity2Small = second.Small};
}

Problem Scaled(Operation sign, Whole kind, Whole unit, TwoUnitNumber amount, Whole factor) {
  return {.OperationCode = static_cast<Whole>(sign),
          .QuestionType = factor,
          .ProblemKind = kind,
          .UnitIndex = unit,
          .Quantity1Big = amount.Big,
          .Quantity1Small = amount.Small};
}

// The one-line window takes its answer from the problem, as the generators and the teacher write it.
Problem InLine(Problem problem, bool two_units, TwoUnitNumber answer) {
  problem.LayoutMode = two_units ? 1 : 0;
  problem.AnswerBig = answer.Big;
  problem.AnswerSmall = answer.Small;
  return problem;
}

using MeasureWindows = ExerciseFixture;

// Column results are typed from their units, so "21" writes 12; a small part that is 0 has no box.
TEST_F(MeasureWindows, ColumnsExpectEachColumnAndTheNormalisedResult) {
  context_.Settings.ShowReward = false;
  using enum Operation;
  ExpectVerdicts("frmTinhtoanDLdoc", {
                                         {Sum(Add, kLength, kMetres, {5, 7}, {3, 5}),
                                          "8"
                                          "21"
                                          "9"
                                          "2"},
                                         {Sum(Add, kLength, kMetres, {5, 7}, {3, 5}),
                                          "8"
                                          "21"
                                          "8"
                                          "12",
                                          false},
                                         {Sum(Subtract, kLength, kMetres, {5, 2}, {3, 5}),
                                          "1"
                                          "7"
                                          "1"
                                          "7"},
                                         {Sum(Subtract, kLength, kMetres, {5, 2}, {5, 1}),
                                          "0"
                                          "1"
                                          "0"
                                          "1"},
                                         {Sum(Subtract, kLength, kMetres, {5, 3}, {2, 3}),
                                          "3"
                                          "3"},
                                         {Sum(Add, kArea, kMetres, {4, 40}, {2, 60}),
                                          "6"
                                          "001"
                                          "7"},
                                         {Sum(Add, kLength, kMetres, {25, 0}, {17, 0}),
                                          "24"
                                          "42"},
                                         {Scaled(Multiply, kLength, kDecimetres, {7, 5}, 3),
                                          "12"
                                          "51"
                                          "22"
                                          "5"},
                                         {Scaled(Multiply, kArea, kMetres, {2, 50}, 2),
                                          "4"
                                          "001"
                                          "5"},
                                         {Scaled(Multiply, kArea, kMetres, {25, 0}, 4),
                                          "001"
                                          "100"},
                                         {Scaled(Multiply, kArea, kMetres, {25, 0}, 4),
                                          "001"
                                          "010",
                                          false},
                                     });
  // The big units' division, the remainder changed and its sum written from the units, the small units' division,
  // and the result.
  ExpectVerdicts("frmTinhtoanDLdoc", {
                                         {Scaled(Divide, kMass, kKilograms, {17, 1}, 3),
                                          "52"
                                          "20"
                                          "12"
                                          "70"
                                          "5"
                                          "7"},
                                         {Scaled(Divide, kMass, kKilograms, {17, 1}, 3),
                                          "52"
                                          "20"
                                          "12"
                                          "70"
                                          "5"
                                          "6",
                                          false},
                                         {Scaled(Divide, kLength, kDecimetres, {7, 0}, 2),
                                          "31"
                                          "10"
                                          "50"
                                          "3"
                                          "5"},
                                         {Scaled(Divide, kLength, kDecimetres, {96, 0}, 3),
                                          "3"
                                          "06"
                                          "2"
                                          "0"
                                          "32"},
                                     });
}

// An empty box reads as 0 and a leading zero changes nothing; the answer is asked in its normal form.
TEST_F(MeasureWindows, OneLineReadsNumbers) {
  context_.Settings.ShowReward = false;
  using enum Operation;
  const Problem difference = InLine(Sum(Subtract, kLength, 3, {5, 20}, {4, 80}), true, {0, 40});
  ExpectVerdicts("frmTinhToanDLDG", {
                                        {difference,
                                         "0"
                                         "40"},
                                        {difference,
                                         "0"
                                         "04",
                                         false},
                                        {InLine(Sum(Add, kLength, 2, {23, 0}, {45, 0}), false, {68, 0}), "68"},
                                        {InLine(Sum(Add, kLength, 2, {23, 0}, {45, 0}), false, {68, 0}), "86", false},
                                        {InLine(Sum(Add, kLength, 3, {2, 50}, {1, 50}), true, {4, 0}), "4"},
                                        {InLine(Scaled(Divide, kLength, 3, {9, 35}, 5), true, {1, 87}),
                                         "1"
                                         "87"},
                                    });
}

TEST_F(MeasureWindows, MoneyIsCalculatedInOneLine) {
  context_.Settings.ShowReward = false;
  const auto money = [](Operation sign, Whole entry_index, Whole a, Whole b, Whole c, Whole factor = 0) {
    return Problem{.Operand1 = a,
                   .Operand2 = b,
                   .Operand3 = c,
                   .OperationCode = static_cast<Whole>(sign),
                   .QuestionType = factor,
                   .EntryIndex = entry_index};
  };
  using enum Operation;
  ExpectVerdicts("frmPhepToanTVN", {
                                       {money(Add, 0, 2500, 1200, 300), "4000"},
                                       {money(Add, 1, 2500, 1200, 300), "3700"},
                                       {money(Add, 1, 2500, 1200, 300), "4000", false},
                                       {money(Subtract, 1, 9000, 2500, 0), "6500"},
                                       {money(Subtract, 0, 9000, 2500, 500), "6000"},
                                       {money(Subtract, 1, 500, 500, 0), "0"},
                                       {money(Multiply, 0, 1250, 0, 0, 4), "5000"},
                                       {money(Divide, 0, 4800, 0, 0, 6), "800"},
                                       {money(Divide, 0, 4800, 0, 0, 6), "080", false},
                                   });
}

// Any counts that make the amount are right, unless the teacher asks for the fewest notes; a count is a natural number.
TEST_F(MeasureWindows, NotesChangeAnAmount) {
  context_.Settings.ShowReward = false;
  const auto change = [](Whole level, Whole set, Whole amount, bool fewest = false) {
    return Problem{.ResultValue = amount, .ProblemOption = set, .UnitIndex = level, .ClockFace = fewest ? 1 : 0};
  };
  ExpectVerdicts("frmDoiTienTVN", {
                                      {change(1, 1, 900), "1|2|"},
                                      {change(1, 1, 900), "|4|1"},
                                      {change(1, 1, 900), "|4|2", false},
                                      {change(1, 1, 900), "|04|1", false},
                                      {change(1, 1, 900, true), "|4|1", false},
                                      {change(1, 1, 900, true), "1|2|"},
                                      {change(1, 1, 900, true), "1|2|0"},
                                      // 9 notes of 500 + 5 of 100, rows from the largest note.
                                      {change(2, 2, 5000), "|||9||5"},
                                      {change(3, 3, 99900), "1|2||1|2||1|2"},
                                      // The largest amount of the largest board, counted in the smallest note.
                                      {change(3, 3, 100000), "||||||||1000"},
                                  });
}

Problem Conversion(Whole kind, Whole layout, Whole side, Whole from, Whole to, Whole n1, Whole places, Whole n2,
                   Whole small = 0) {
  return {.ResultValue = from > to ? small : 0,
          .Operand1 = n1,
          .Operand1Places = places,
          .Operand2 = n2,
          .Operand3 = from > to ? 0 : small,
          .QuestionType = side,
          .ProblemOption = layout,
          .ProblemVariant = kind,
          .FromUnitIndex = from,
          .ToUnitIndex = to};
}

// Each box is judged by the value of a well-formed number, "2,50" for 2,5; "05" and "2," are refused.
TEST_F(MeasureWindows, ConversionsJudgeEachBoxByValue) {
  context_.Settings.ShowReward = false;
  constexpr Whole kVolume = 3;
  ExpectVerdicts("frmchangeUnit", {
                                      {Conversion(kLength, 1, 1, 2, 1, 1, 0, 10), "1"},
                                      {Conversion(kLength, 1, 2, 2, 1, 1, 0, 10), "10"},
                                      {Conversion(kLength, 1, 2, 2, 1, 1, 0, 10), "1", false},
                                      {Conversion(kVolume, 2, 2, 3, 2, 25, 1, 2500), "2,50"},
                                      {Conversion(kVolume, 2, 2, 3, 2, 25, 1, 2500), "2", false},
                                      {Conversion(kVolume, 2, 2, 3, 2, 25, 1, 2500), "2,", false},
                                      {Conversion(kLength, 1, 1, 2, 1, 5, 0, 50), "05", false},
                                      {Conversion(kLength, 3, 1, 3, 1, 3, 0, 325, 25), "325"},
                                      {Conversion(kLength, 3, 1, 3, 1, 3, 0, 325, 25), "324", false},
                                      {Conversion(kLength, 3, 2, 1, 3, 325, 0, 3, 25), "325"},
                                  });
}

Problem Compared(Whole mode, Whole kind, Whole u1, Whole u2, TwoUnitNumber first, TwoUnitNumber second) {
  return {.ProblemMode = mode,
          .ProblemOption = u2,
          .ProblemVariant = kind,
          .UnitIndex = u1,
          .Quantity1Big = first.Big,
          .Quantity1Small = first.Small,
          .Quantity2Big = second.Big,
          .Quantity2Small = second.Small};
}

// Totals are compared exactly in the smaller unit, beyond 32 bits too.
TEST_F(MeasureWindows, ComparisonsExpectTheSignOfExactTotals) {
  context_.Settings.ShowReward = false;
  ExpectVerdicts("frmSoSanhDL", {
                                    {Compared(1, kLength, 1, 1, {7, 0}, {7, 0}), "="},
                                    {Compared(1, kMass, 3, 0, {1, 0}, {1000, 0}), "="},
                                    {Compared(1, kLength, 3, 1, {3, 0}, {250, 0}), ">"},
                                    {Compared(3, kLength, 2, 1, {3, 5}, {35, 0}), "<"},
                                    {Compared(1, kArea, 6, 0, {3, 0}, {2999999999999, 0}), ">"},
                                    {Compared(1, kArea, 6, 0, {3, 0}, {3000000000000, 0}), "="},
                                    {Compared(1, kArea, 6, 0, {3, 0}, {3000000000000, 0}), "<", false},
                                });
}

// Notes and coins are counted, goods added up, or their sum taken from the amount taken along; no answer is longer
// than the right one.
TEST_F(MeasureWindows, MoneyWordProblemsAskForOneAmount) {
  context_.Settings.ShowReward = false;
  const auto counting = [](Whole count, Whole a, Whole b, Whole c, Whole d) {
    Problem problem;
    problem.MoneyAmount2 = a;
    problem.MoneyAmount1 = b;
    problem.MoneyAmount4 = c;
    problem.MoneyAmount3 = d;
    problem.MoneyLevel = 2;
    problem.NumberLimit = count;
    problem.QuestionType = 1;
    return problem;
  };
  const auto shopping = [](Whole level, bool change, std::vector<Whole> prices, Whole money = 0) {
    const auto count = static_cast<Whole>(prices.size());
    prices.resize(5);
    prices.push_back(money);
    Problem problem;
    problem.MoneyLevel = level;
    problem.NumberLimit = count;
    problem.ProblemVariant = change ? 1 : 0;
    problem.QuestionSubType = 3;
    problem.ItemList = prices;
    return problem;
  };
  ExpectVerdicts("frmTinhtoanTVN", {
                                       {counting(2, 5000, 2000, 1000, 1000), "7000"},
                                       {counting(4, 5000, 2000, 1000, 10000), "18000"},
                                       {counting(4, 5000, 2000, 1000, 10000), "8000", false},
                                       {counting(3, 100, 200, 500, 0), "800"},
                                       {shopping(1, false, {300, 400}), "700"},
                                       {shopping(1, true, {300, 400}, 700), "0"},
                                       {shopping(2, true, {1500, 2500, 1000}, 9000), "4000"},
                                       {shopping(2, true, {1500, 2500, 1000}, 9000), "5000", false},
                                       {shopping(3, false, {21410, 23583, 2835, 17675, 18299}), "83802"},
                                   });
  // The goods are named with their prices, each once.
  Visit("frmTinhtoanTVN", "TVN3211", [&](ExerciseWindow& window, robot::Pupil&) {
    for (int i = 0; i < 20; ++i) {
      window.Pose(shopping(3, false, {21410, 23583, 2835, 17675, 18299}));
      const QString sentence = Texts(window).filter("mua ").value(0);
      const QStringList pieces = sentence.section(" mua ", 1).chopped(1).split(", ");
      ASSERT_EQ(pieces.size(), 5) << sentence;
      QStringList names;
      for (const QString& piece : pieces) names << piece.section(" đồng ", 1);
      names.removeDuplicates();
      EXPECT_EQ(names.size(), 5) << sentence;
      EXPECT_TRUE(pieces[0].startsWith("21410 đồng ")) << sentence;
    }
  });
}

// Amounts in figures are compared as they stand; coins and notes by what the pictures on each side add up to.
TEST_F(MeasureWindows, MoneyIsCompared) {
  context_.Settings.ShowReward = false;
  const auto amounts = [](Whole left, Whole right) {
    Problem problem;
    problem.UnitIndex = 3;
    problem.ClockFace = 4;
    problem.AnswerBig = left;
    problem.AnswerSmall = right;
    return problem;
  };
  ExpectVerdicts("frmSoSanhTVN", {
                                     {amounts(47852, 47852), "="},
                                     {amounts(47852, 47853), "<"},
                                     {amounts(47852, 47853), ">", false},
                                     {amounts(99999, 10000), ">"},
                                 });
  // One coin against five: the right side holds at least 1000 more whenever the left is a level-1 coin.
  Visit("frmSoSanhTVN", "TVN2203a", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const auto& [left, right, sign] : {std::tuple(1, 5, "<"), std::tuple(5, 0, ">"), std::tuple(0, 0, "=")}) {
      Problem problem;
      problem.UnitIndex = 1;
      problem.ClockFace = 1;
      problem.AnswerBig = left;
      problem.AnswerSmall = right;
      window.Pose(problem);
      EXPECT_EQ(Verdict(pupil, sign), true) << left << " " << right;
    }
  });
}

}  // namespace
}  // namespace quorvia
