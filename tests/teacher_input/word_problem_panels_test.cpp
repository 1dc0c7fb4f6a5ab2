#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

using WordProblemPanels = InputFixture;

const InputRequest kDataSeries = InputPanel(InputWindow::frmInputData2, 12);

TEST_F(WordProblemPanels, ASeriesNeedsARangeOfEightAndEveryNumberTyped) {
  const std::pair<const char*, const char*> cases[] = {
      {"cmbThongke=1;txtInpMinMaxTK0=;txtInpMinMaxTK1=50", "Bạn hãy nhập giá trị Min và Max"},
      {"cmbThongke=1;txtInpMinMaxTK0=20;txtInpMinMaxTK1=19", "Giá trị Max phải lớn hơn Min"},
      {"cmbThongke=1;txtInpMinMaxTK0=20;txtInpMinMaxTK1=20", "Max phải lớn hơn Min ít nhất 7 đơn vị"},
      {"cmbThongke=1;txtInpMinMaxTK0=20;txtInpMinMaxTK1=26", "Max phải lớn hơn Min ít nhất 7 đơn vị"},
      {"optTypeCH=1;cmbThongke=1;txtInpMinMaxTK0=20;txtInpMinMaxTK1=27;txtInpTK0=5;txtInpTK1=;txtInpTK2=7",
       "Bạn chưa nhập đủ dữ liệu!"},
      // An empty number of a mean no longer counts as 0.
      {"optTypeCH=1;cmbCHTK=7;cmbThongke=1;txtInpMinMaxTK0=10;txtInpMinMaxTK1=99;txtInpTK0=;txtInpTK1=30;txtInpTK2=30",
       "Bạn chưa nhập đủ dữ liệu!"},
      {"optTypeCH=1;cmbCHTK=7;cmbThongke=1;txtInpMinMaxTK0=10;txtInpMinMaxTK1=99;txtInpTK0=10;txtInpTK1=11;"
       "txtInpTK2=13",
       "Giá trị trung bình phải là giá trị nguyên!"},
      {"optTypeCH=1;cmbCHTK=7;cmbThongke=0;txtInpMinMaxTK0=10;txtInpMinMaxTK1=9999;Check5=0",
       "Giá trị Max bạn đặt quá lớn!"},
  };
  for (const auto& [values, reason] : cases)
    EXPECT_THAT(Submit(kDataSeries, values).toStdString(), testing::HasSubstr(reason)) << values;
}

TEST_F(WordProblemPanels, ASeriesIsTypedOrLeftToTheExercise) {
  EXPECT_EQ(Submit(kDataSeries,
                   "optTypeCH=1;cmbCHTK=5;cmbThongke=4;txtInpMinMaxTK0=10;txtInpMinMaxTK1=99;"
                   "txtInpTK0=305;txtInpTK1=47;txtInpTK2=1200;txtInpTK3=47"),
            "accepted");
  EXPECT_EQ(problem_.ProblemMode, 6);
  EXPECT_EQ(problem_.UnitIndex, 2);
  EXPECT_EQ(problem_.OperationCode, 4);
  EXPECT_EQ(problem_.NumberList, (std::vector<Whole>{305, 47, 1200, 47}));

  // Drawn questions: the mean, whose range is checked, is drawn before the checks run.
  for (int i = 0; i < 20; ++i) {
    const QString answer =
        Submit(kDataSeries, "optTypeTK=1;optTypeCH=0;cmbThongke=0;txtInpMinMaxTK0=10;txtInpMinMaxTK1=999;Check5=0");
    ASSERT_EQ(answer, "accepted");
    ASSERT_GE(problem_.ProblemMode, 5);
    EXPECT_TRUE(problem_.NumberList.empty());
    EXPECT_EQ(problem_.Operand2Real, 999);
  }
}

}  // namespace
}  // namespace quorvia
