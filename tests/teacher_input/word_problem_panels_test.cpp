#include <QLabel>

#include <numeric>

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

  // The random button draws a series with a whole mean, from a range that it checks first.
  EXPECT_EQ(Submit(kDataSeries, "optTypeCH=1;cmbCHTK=7;cmbThongke=1;txtInpMinMaxTK0=10;txtInpMinMaxTK1=99;CmdAutoTK"),
            "accepted");
  EXPECT_EQ(std::reduce(problem_.NumberList.begin(), problem_.NumberList.end()) % 3, 0);
  const auto dialog = Open(kDataSeries);
  robot::FillInput(*dialog, {"cmbThongke=1", "txtInpMinMaxTK0=10", "txtInpMinMaxTK1=12", "CmdAutoTK"});
  EXPECT_EQ(dialog->Message(), "Hiệu giữa Max và Min phải lớn hơn 7");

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

const InputRequest kChart = InputPanel(InputWindow::frmInputData2, 4);
const InputRequest kUnitReduction = InputPanel(InputWindow::frmInputData2, 6);
const InputRequest kTwoNumbers = InputPanel(InputWindow::frmInputDiemDt, 20);

TEST_F(WordProblemPanels, AChartNeedsARecordAndValuesThatItsKindAllows) {
  // The first record of each kind has four items.
  const auto first = [](const char* kind, const char* values) {
    return QString("OptTypeChart=%1;CmdRnd;CmdPrivious;CmdPrivious;CmdPrivious;CmdPrivious;%2").arg(kind, values);
  };
  const std::pair<QString, const char*> cases[] = {
      {"OptTypeChart=0", "Bạn chưa chọn sinh đề bài!"},
      {"OptTypeChart=0;CmdRnd;OptTypeChart=1;OptTypeChart=0", "Bạn chưa chọn sinh đề bài!"},
      {first("0", "txtValueChart0=0;txtValueChart1="), "Bạn chưa nhập đủ dữ liệu!"},
      {first("0", "txtValueChart0=0;txtValueChart1=3;txtValueChart2=3;txtValueChart3=3"),
       "Mỗi dữ liệu nhập phải lớn hơn 1!"},
      {first("0", "txtValueChart0=1;txtValueChart1=3;txtValueChart2=3;txtValueChart3=9999"), "accepted"},
      {first("1", "txtValueChart0=0;txtValueChart1=2;txtValueChart2=2;txtValueChart3=2"),
       "Bạn chưa nhập đúng dữ liệu!"},
      {first("1", "txtValueChart0=1;txtValueChart1=1;txtValueChart2=1;txtValueChart3=3"), "Dữ liệu nhập chưa hợp lệ!"},
      {first("1", "txtValueChart0=1;txtValueChart1=1;txtValueChart2=2;txtValueChart3=4"), "accepted"},
  };
  for (const auto& [values, reason] : cases) {
    EXPECT_THAT(Submit(kChart, values).toStdString(), testing::HasSubstr(reason)) << values.toStdString();
  }
  // A pie gives its total, so a question on the total chosen for bars becomes one on a single value.
  ASSERT_EQ(Submit(kChart, "OptTypeChart=0;optTypeCalculator=2;OptTypeChart=1;CmdRnd;CmdAuto"), "accepted");
  EXPECT_EQ(problem_.ProblemVariant, 2);
  EXPECT_EQ(problem_.ProblemOption, 1);
  EXPECT_EQ(problem_.AnswerBig, std::reduce(problem_.ItemList.begin(), problem_.ItemList.end()));
  EXPECT_EQ(Submit(kChart, "OptTypeChart=0;optTypeCalculator=2;CmdRnd;CmdAuto"), "accepted");
  EXPECT_EQ(problem_.ProblemOption, 3);
}

TEST_F(WordProblemPanels, AUnitReductionSharesWhollyAndAsksForAWholeCount) {
  const std::pair<const char*, const char*> cases[] = {
      {"OptDangBai=0;txtXPQ0=120;txtXPQ1=4;txtXPQ2=3", "accepted"},
      {"OptDangBai=0;txtXPQ0=121;txtXPQ1=4;txtXPQ2=3", "Nhập sai dữ liệu. ĐK: X phải chia hết cho p"},
      {"OptDangBai=0;txtXPQ0=120;txtXPQ1=10;txtXPQ2=3", "Nhập sai dữ liệu. p phải là số tự nhiên, 2<=p<=9!"},
      {"OptDangBai=0;txtXPQ0=120;txtXPQ1=4;txtXPQ2=100", "Nhập sai dữ liệu. ĐK: 2<= q <= 99"},
      {"OptDangBai=0;txtXPQ0=0;txtXPQ1=4;txtXPQ2=3", "Nhập sai dữ liệu. x phải là số tự nhiên khác 0!"},
      {"OptDangBai=0;txtXPQ0=120;txtXPQ1=4;txtXPQ2=", "Nhập thiếu dữ liệu!"},
      {"OptDangBai=1;txtXPQ0=120;txtXPQ1=4;txtXPQ3=90", "accepted"},
      {"OptDangBai=1;txtXPQ0=120;txtXPQ1=4;txtXPQ3=100", "Nhập sai dữ liệu. ĐK: Y phải chia hết cho (X : p)"},
      {"OptDangBai=1;txtXPQ0=120;txtXPQ1=4;txtXPQ3=0", "Nhập sai dữ liệu. ĐK: Y phải chia hết cho (X : p)"},
  };
  for (const auto& [values, reason] : cases) {
    EXPECT_THAT(Submit(kUnitReduction, values).toStdString(), testing::HasSubstr(reason)) << values;
  }
  EXPECT_EQ(problem_.ProblemVariant, 2);
  EXPECT_EQ(problem_.QuestionType, 4);
  EXPECT_EQ(problem_.Operand2Real, 90);
}

TEST_F(WordProblemPanels, TwoNumbersAgreeWithWhatIsGivenAndTheLargerComesFirst) {
  const std::pair<const char*, const char*> cases[] = {
      {"OptItype=0", "Bạn chưa nhập dữ liệu!"},
      {"OptItype=0;TxtInPNum0=12;TxtInPNum1=0", "Dữ liệu nhập không hợp lệ. Bạn hãy nhập lại!"},
      {"OptItype=0;TxtInPNum0=1,5;TxtInPNum1=2", "Dữ liệu nhập không hợp lệ. Bạn hãy nhập lại!"},
      {"OptItype=0;TxtInPNum0=123456;TxtInPNum1=2", "vượt quá 99999"},
      {"OptItype=2;TxtInPNum0=12;TxtInPNum1=12", "không được bằng số thứ 2"},
      {"OptItype=0;TxtInPNum0=12;TxtInPNum1=8;TxtInPNum3=5", "Hiệu phải bằng"},
      {"OptItype=1;TxtInPNum0=12;TxtInPNum1=8;TxtInPNum2=21", "Tổng phải bằng"},
      {"OptItype=1;TxtInPNum0=12;TxtInPNum1=8;TxtInPNum4=2;TxtInPNum5=3", "Tỷ số m/n phải bằng"},
      {"OptItype=1;ChkDRType=1;TxtInPNum0=21;TxtInPNum1=1", "không được vượt quá 20"},
      {"OptItype=1;ChkDRType=0;TxtInPNum0=21;TxtInPNum1=1", "accepted"},
      {"OptItype=0;TxtInPNum0=8;TxtInPNum1=8", "accepted"},
  };
  for (const auto& [values, reason] : cases) {
    EXPECT_THAT(Submit(kTwoNumbers, values).toStdString(), testing::HasSubstr(reason)) << values;
  }

  // Typing 12 and 8 fills their sum, difference and ratio; the ratio turned round swaps the numbers.
  ASSERT_EQ(Submit(kTwoNumbers, "OptItype=2;OptSolut=1;TxtInPNum0=8;TxtInPNum1=12;Command10"), "accepted");
  EXPECT_EQ(problem_.ProblemVariant, 3);
  EXPECT_EQ(problem_.ProblemMode, 2);
  EXPECT_EQ(std::tuple(problem_.AnswerBig, problem_.AnswerSmall), std::tuple(12, 8));
  EXPECT_EQ(std::tuple(problem_.Operand1, problem_.Operand2, problem_.Operand3), std::tuple(4, 3, 2));
  ASSERT_EQ(Submit(kTwoNumbers, "OptItype=1;TxtInPNum0=8;TxtInPNum1=12"), "accepted");
  EXPECT_EQ(std::tuple(problem_.AnswerBig, problem_.AnswerSmall), std::tuple(12, 8));
  EXPECT_EQ(std::tuple(problem_.Operand1, problem_.Operand2, problem_.Operand3), std::tuple(20, 2, 3));

  // Stories come from the table of the kind chosen last, and say which number is the larger.
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(Submit(kTwoNumbers, "OptProType=1;OptItype=0;OptItype=2;Command8"), "accepted");
    EXPECT_EQ(problem_.ProblemOption, 2);
    EXPECT_EQ(problem_.ProblemVariant, 3);
    EXPECT_GT(problem_.AnswerBig, problem_.AnswerSmall);
  }
  // What the panel draws for a story of either ratio kind passes its own check, which holds it to the story's larger
  // number.
  for (const Whole kind : {1, 2}) {
    for (int i = 0; i < 100; ++i) {
      ASSERT_EQ(Submit(kTwoNumbers, QString("OptProType=1;OptItype=%1;Command8").arg(kind)), "accepted") << kind;
    }
  }
}

// The stories that the panels show hold placeholders such as <p>, <q> and <S>, which are no markup.
TEST_F(WordProblemPanels, StoriesShowTheirPlaceholdersAsWritten) {
  const std::tuple<InputRequest, const char*, const char*> cases[] = {
      {kUnitReduction, "OptDangBai=0", "LblDeTQUnitRe"},
      {kChart, "OptTypeChart=1;CmdRnd", "LbldeChart"},
      {kTwoNumbers, "OptProType=1;OptItype=1", "LblDeFind2"},
      {InputPanel(InputWindow::frmInputTinhtoanDL, 8), "OptOp_tq1=0", "Lbldetq1"},
      {InputPanel(InputWindow::frmInputTinhtoanDL, 6), "OptOp=3", "Lblde"},
      {InputPanel(InputWindow::frmInputData2, 7), "OptTphysic=0", "LblContent"},
  };
  for (const auto& [request, values, name] : cases) {
    const auto dialog = Open(request);
    ASSERT_THAT(robot::FillInput(*dialog, QString(values).split(u';')), testing::IsEmpty()) << values;
    const auto* story = dialog->findChild<QLabel*>(name);
    ASSERT_TRUE(story) << name;
    EXPECT_TRUE(story->text().contains(u'<')) << name << ": " << story->text().toStdString();
    EXPECT_EQ(story->textFormat(), Qt::PlainText) << name;
  }
}

const InputRequest kCounterProblem = InputPanel(InputWindow::frmInputClock, 7);

TEST_F(WordProblemPanels, ACounterProblemStaysWithinTwentyAndForgetsItsStoryWhenTheOperationChanges) {
  const std::pair<const char*, const char*> cases[] = {
      {"OptOp=0;TxtSoHang0=12;TxtSoHang1=9", "Tổng của phép cộng phải <=20."},
      {"OptOp=0;TxtSoHang0=21;TxtSoHang1=0", "Số hạng thứ nhất và thứ hai phải <=20."},
      {"OptOp=0;TxtSoHang0=10;TxtSoHang1=10", "accepted"},
      {"OptOp=1;TxtSoHang0=7;TxtSoHang1=7", "accepted"},
      {"OptOp=1;TxtSoHang0=7;TxtSoHang1=8", "Số bị trừ phải > số trừ."},
      {"OptOp=1;TxtSoHang0=21;TxtSoHang1=8", "Số bị trừ phải <=20."},
      {"OptOp=1;TxtSoHang0=x5;TxtSoHang1=3", "x5 không phải số tự nhiên"},
      {"OptOp=1;TxtSoHang0=05;TxtSoHang1=3", "05 không phải số tự nhiên"},
      {"OptOp=1;TxtSoHang0=99999999999;TxtSoHang1=3", "Dữ liệu không hợp lệ!"},
      {"OptOp=0;TxtSoHang0=;TxtSoHang1=3", "Bạn chưa nhập đủ dữ liệu."},
      {"OptOp=0;CmdSinhDL;OptOp=1", "Bạn chưa nhập đủ dữ liệu."},
  };
  for (const auto& [values, reason] : cases) {
    EXPECT_THAT(Submit(kCounterProblem, values).toStdString(), testing::HasSubstr(reason)) << values;
  }
  EXPECT_EQ(problem_.HectareLitreFlag, 0);

  ASSERT_EQ(Submit(kCounterProblem, "OptOp=1;CboKieuAnh=2;CmdSinhDL"), "accepted");
  EXPECT_EQ(problem_.HectareLitreFlag, 1) << "the drawn story is kept";
  EXPECT_EQ(std::tuple(problem_.OperationCode, problem_.QuestionSubType), std::tuple(1, 3));
  EXPECT_GE(problem_.Operand1, problem_.Operand2);
  ASSERT_EQ(Submit(kCounterProblem, "OptOp=1;CmdSinhDL;CboKieuAnh=3;TxtSoHang0=9;TxtSoHang1=4"), "accepted");
  EXPECT_EQ(problem_.HectareLitreFlag, 0) << "a story drawn for another group is forgotten";
}

}  // namespace
}  // namespace quorvia
