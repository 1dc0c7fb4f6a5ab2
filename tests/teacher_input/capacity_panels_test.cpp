#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

const InputRequest kLitres = InputPanel(TeacherPanel::Litres);
const InputRequest kScales = InputPanel(TeacherPanel::Weighing);
const InputRequest kPouring = InputPanel(TeacherPanel::Pouring);

using CapacityPanels = InputFixture;

// The kind of litre exercise, with the count of addends or subtrahends for a sum or a difference.
TEST_F(CapacityPanels, LitreKindsTakeTheirCounts) {
  const struct {
    const char* Values;
    Whole Kind;
    Whole Count;
  } cases[] = {
      {"CboLitType=0", 1, 0}, {"CboLitType=1", 2, 0},
      {"CboLitType=2", 3, 2}, {"CboLitType=2;CboSoPTinh='3'", 3, 3},
      {"CboLitType=3", 4, 1}, {"CboLitType=3;CboSoPTinh='3'", 4, 3},
  };
  for (const auto& [values, kind, count] : cases) {
    problem_.ProblemMode = 0;
    EXPECT_EQ(Submit(kLitres, values), "accepted") << values;
    EXPECT_EQ(problem_.ProblemVariant, kind) << values;
    EXPECT_EQ(problem_.ProblemMode, count) << values;
  }
}

TEST_F(CapacityPanels, ScalesTakeTheUnitAndTheWeighing) {
  EXPECT_EQ(Submit(kScales, "Optdv=0"), "accepted");
  EXPECT_EQ(problem_.ProblemVariant, 0);
  EXPECT_EQ(problem_.QuestionType, 0);
  EXPECT_EQ(Submit(kScales, "Optdv=1;OptThaoTacCan=1"), "accepted");
  EXPECT_EQ(problem_.ProblemVariant, 1);
  EXPECT_EQ(problem_.QuestionType, 1);
}

// The litres lie from 10 to 50; out of that range the range is told, a fraction within it is refused as not whole.
TEST_F(CapacityPanels, PouringTakesTenToFiftyLitres) {
  const std::pair<const char*, const char*> cases[] = {
      {"10", "accepted"},
      {"50", "accepted"},
      {"9", "Số lít phải từ 10 đến 50!"},
      {"51", "Số lít phải từ 10 đến 50!"},
      {"", "Bạn chưa nhập đủ dữ liệu!"},
      {"050", "Số lít phải là một số nguyên!"},
  };
  for (const auto& [values, verdict] : cases) {
    EXPECT_EQ(Submit(kPouring, QString("txtBinhChua=") + values), verdict) << values;
  }
  EXPECT_EQ(Submit(kPouring, "CboBinhChua=2;txtBinhChua=35"), "accepted");
  EXPECT_EQ(problem_.SmallValues[2], 35);
  EXPECT_EQ(problem_.QuestionType, 3);
  for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(Submit(kPouring, "CmdSinhTuDong"), "accepted");
}

}  // namespace
}  // namespace quorvia
