/*
 * Checks which typed fractions and mixed numbers two panels accept, with the exact message for a
 * refusal, and what they then store in problem_. Bare values fill the boxes in order, so their
 * position in the text decides whether they are a whole part, a numerator or a denominator. The
 * fraction panel also draws a fraction itself when typing is not switched on.
 */
#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

const InputRequest kDecimalFractions = InputPanel(TeacherPanel::DecimalFractions);
const InputRequest kMixedNumbers = InputPanel(TeacherPanel::MixedNumberComparison);

using DecimalAndMixedPanels = InputFixture;

TEST_F(DecimalAndMixedPanels, AFractionIsTakenOnlyWhenItsKindCanUseIt) {
  // Kind 1 needs a reduced denominator built from 2s and 5s: 21/56 is 3/8 and passes, while 4/2
  // leaves denominator 1 and fails. Size counts too: 1/64 is 15625/1000000 and passes, but 1/128
  // and 1/78125 would need 10000000 and are refused. Kind 0 wants a power of ten as typed, so 200
  // fails there.
  const struct {
    const char* Values;
    const char* Result;
  } cases[] = {
      {"optDangofChuyendoiSTP=1;chkNhapTTChuyendoiSTP=1;1;128", "Phân số không thể biến đổi sang phân số thập phân!"},
      {"optDangofChuyendoiSTP=1;chkNhapTTChuyendoiSTP=1;1;78125", "Phân số không thể biến đổi sang phân số thập phân!"},
      {"optDangofChuyendoiSTP=1;chkNhapTTChuyendoiSTP=1;21;56", "accepted"},
      {"optDangofChuyendoiSTP=1;chkNhapTTChuyendoiSTP=1;6;40", "accepted"},
      {"optDangofChuyendoiSTP=1;chkNhapTTChuyendoiSTP=1;1;64", "accepted"},
      {"optDangofChuyendoiSTP=1;chkNhapTTChuyendoiSTP=1;1;3",
       "Mẫu số của phân số tối giản phải có dạng (2 mũ d1)x(5 mũ d2), với d1, d2 là các số tự nhiên!"},
      {"optDangofChuyendoiSTP=1;chkNhapTTChuyendoiSTP=1;4;2",
       "Mẫu số của phân số tối giản phải có dạng (2 mũ d1)x(5 mũ d2), với d1, d2 là các số tự nhiên!"},
      {"optDangofChuyendoiSTP=0;chkNhapTTChuyendoiSTP=1;7;1000", "accepted"},
      {"optDangofChuyendoiSTP=0;chkNhapTTChuyendoiSTP=1;7;200", "Mẫu số phải có dạng (10 mũ d), với d là số tự nhiên!"},
      {"optDangofChuyendoiSTP=2;chkNhapTTChuyendoiSTP=1;0;10", "Tử số phải ≥ 1"},
      {"optDangofChuyendoiSTP=2;chkNhapTTChuyendoiSTP=1;3;1", "Mẫu số phải lớn hơn 1"},
      {"optDangofChuyendoiSTP=2;chkNhapTTChuyendoiSTP=1;3;", "Bạn chưa nhập đủ dữ kiện!"},
      {"optDangofChuyendoiSTP=2;chkNhapTTChuyendoiSTP=1;07;10", "Tử số không phải là số tự nhiên!"},
  };
  for (const auto& c : cases) {
    // Starting from 5/8 makes a stray write visible, as no row types the denominator 8; a refused
    // entry must leave it alone.
    problem_ = {.FractionNumerator = 5, .FractionDenominator = 8};
    const QString result = Submit(kDecimalFractions, c.Values);
    EXPECT_EQ(result, c.Result) << c.Values;
    if (result != "accepted") {
      EXPECT_EQ(problem_.FractionDenominator, 8) << c.Values;
    }
  }
  EXPECT_EQ(Submit(kDecimalFractions, "optDangofChuyendoiSTP=1;optLevelChuyendoiSTP=1;chkNhapTTChuyendoiSTP=1;21;56"),
            "accepted");
  // Kind and level are stored one higher than their places, and the fraction stays as typed, 21/56
  // and not 3/8.
  EXPECT_EQ(
      std::tuple(problem_.ProblemKind, problem_.UnitIndex, problem_.FractionNumerator, problem_.FractionDenominator),
      std::tuple(2, 2, 21, 56));
}

TEST_F(DecimalAndMixedPanels, WithoutATypedFractionOneIsDrawnForTheKindAndLevel) {
  for (int i = 0; i < 20; ++i) {
    // A refusal ends the test here, so the checks below read only a freshly drawn fraction.
    ASSERT_EQ(Submit(kDecimalFractions, "optDangofChuyendoiSTP=2;optLevelChuyendoiSTP=0"), "accepted");
    EXPECT_EQ(std::tuple(problem_.ProblemKind, problem_.UnitIndex), std::tuple(3, 1));
    EXPECT_LT(problem_.FractionNumerator, problem_.FractionDenominator);
    EXPECT_TRUE(problem_.FractionDenominator == 10 || problem_.FractionDenominator == 100 ||
                problem_.FractionDenominator == 1000);
  }
}

TEST_F(DecimalAndMixedPanels, MixedNumbersMayHaveWholeOrEmptyFractionParts) {
  // The order is whole part, numerator, denominator, then the same for the second number. A
  // numerator may be 0 or equal its denominator, as in 5/5, but not exceed it, while whole parts
  // and denominators start at 1. The empty place in ";;" leaves that box blank.
  const struct {
    const char* Values;
    const char* Result;
  } cases[] = {
      {"2;3;4;1;5;5", "accepted"},
      {"2;0;4;1;0;1", "accepted"},
      {"2;5;4;1;1;2", "Số thứ nhất: tử số không được lớn hơn mẫu số"},
      {"2;1;4;1;3;2", "Số thứ hai: tử số không được lớn hơn mẫu số"},
      {"0;1;2;1;1;2", "Phần hỗn số phải ≥ 1"},
      {"1;0;0;1;1;2", "Phần mẫu số phải ≥ 1"},
      {"05;1;2;1;1;2", "05 không phải là một số tự nhiên"},
      {"1;1;2;1;;2", "Bạn chưa nhập đủ dữ liệu!"},
  };
  for (const auto& c : cases) EXPECT_EQ(Submit(kMixedNumbers, c.Values), c.Result) << c.Values;
  // The table ends with a refused row, so a good one is submitted again before the stored fields
  // are read.
  Submit(kMixedNumbers, "2;3;4;1;5;5");
  EXPECT_EQ(std::tuple(problem_.Operand1, problem_.Fraction1Numerator, problem_.Fraction1Denominator, problem_.Operand2,
                       problem_.Fraction2Numerator, problem_.Fraction2Denominator),
            std::tuple(2, 3, 4, 1, 5, 5));
}

}  // namespace
}  // namespace quorvia
