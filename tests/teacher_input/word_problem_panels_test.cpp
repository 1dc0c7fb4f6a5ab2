#include <QLabel>

#include <numeric>

#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

using WordProblemPanels = InputFixture;

const InputRequest kDataSeries = InputPanel(TeacherPanel::DataSeries);

// A series to draw needs a range of eight; a typed one every number.
TEST_F(WordProblemPanels, ASeriesNeedsARangeOfEightAndEveryNumberTyped) {
  const std::pair<const char*, const char*> cases[] = {
      {"cmbThongke=1;txtInpMinMaxTK0=;txtInpMinMaxTK1=50;Check5=0", "Bạn hãy nhập giá trị Min và Max"},
      {"cmbThongke=1;txtInpMinMaxTK0=20;txtInpMinMaxTK1=19;Check5=0", "Giá trị Max phải lớn hơn Min"},
      {"cmbThongke=1;txtInpMinMaxTK0=20;txtInpMinMaxTK1=20;Check5=0", "Max phải lớn hơn Min ít nhất 7 đơn vị"},
      {"cmbThongke=1;txtInpMinMaxTK0=20;txtInpMinMaxTK1=26;Check5=0", "Max phải lớn hơn Min ít nhất 7 đơn vị"},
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
                   "optTypeCH=1;cmbCHTK=5;cmbThongke='4';txtInpMinMaxTK0=10;txtInpMinMaxTK1=99;"
                   "txtInpTK0=305;txtInpTK1=47;txtInpTK2=1200;txtInpTK3=47"),
            "accepted");
  EXPECT_EQ(problem_.ProblemMode, 6);
  EXPECT_EQ(problem_.UnitIndex, 2);
  EXPECT_EQ(problem_.OperationCode, 4);
  EXPECT_EQ(problem_.NumberList, (std::vector<Whole>{305, 47, 1200, 47}));
  // Numbers typed directly need no Min and Max, which bound only the numbers that are drawn.
  EXPECT_EQ(Submit(kDataSeries,
                   "optTypeCH=1;cmbCHTK=5;cmbThongke='4';Check5=1;txtInpMinMaxTK0=;txtInpMinMaxTK1=;"
                   "txtInpTK0=305;txtInpTK1=47;txtInpTK2=1200;txtInpTK3=47"),
            "accepted");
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

const InputRequest kChart = InputPanel(TeacherPanel::Chart);
const InputRequest kUnitReduction = InputPanel(TeacherPanel::UnitReduction);
const InputRequest kTwoNumbers = InputPanel(TeacherPanel::TwoNumbers);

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
      {"OptDangBai=0;txtXPQ0=80;txtXPQ1=4;txtXPQ2=3", "accepted"},
      {"OptDangBai=0;txtXPQ0=81;txtXPQ1=4;txtXPQ2=3", "Nhập sai dữ liệu. ĐK: X phải chia hết cho p"},
      {"OptDangBai=0;txtXPQ0=80;txtXPQ1=10;txtXPQ2=3", "Nhập sai dữ liệu. p phải là số tự nhiên, 2 ≤ p ≤ 9!"},
      {"OptDangBai=0;txtXPQ0=80;txtXPQ1=4;txtXPQ2=100", "Nhập sai dữ liệu. ĐK: 2 ≤ q ≤ 99"},
      {"OptDangBai=0;txtXPQ0=0;txtXPQ1=4;txtXPQ2=3", "Nhập sai dữ liệu. x phải là số tự nhiên khác 0!"},
      {"OptDangBai=0;txtXPQ0=80;txtXPQ1=4;txtXPQ2=", "Nhập thiếu dữ liệu!"},
      // The first story's problems come to 100 at most, and its question is about other items than those given.
      {"OptDangBai=0;txtXPQ0=9000;txtXPQ1=9;txtXPQ2=8", "Với đề bài này, X không được lớn hơn 100!"},
      {"OptDangBai=0;txtXPQ0=18;txtXPQ1=9;txtXPQ2=9", "Đề bài đã cho biết p. Số q phải khác số p!"},
      {"OptDangBai=1;txtXPQ0=80;txtXPQ1=4;txtXPQ3=80", "Đề bài đã cho biết X. Số Y phải khác số X!"},
      {"OptDangBai=1;txtXPQ0=80;txtXPQ1=4;txtXPQ3=90", "Nhập sai dữ liệu. ĐK: Y phải chia hết cho (X : p)"},
      {"OptDangBai=1;txtXPQ0=80;txtXPQ1=4;txtXPQ3=0", "Nhập sai dữ liệu. ĐK: Y phải chia hết cho (X : p)"},
      {"OptDangBai=1;txtXPQ0=80;txtXPQ1=4;txtXPQ3=60", "accepted"},
  };
  for (const auto& [values, reason] : cases) {
    EXPECT_THAT(Submit(kUnitReduction, values).toStdString(), testing::HasSubstr(reason)) << values;
  }
  EXPECT_EQ(problem_.ProblemVariant, 2);
  EXPECT_EQ(problem_.QuestionType, 4);
  EXPECT_EQ(problem_.Operand2Real, 60);
}

TEST_F(WordProblemPanels, TwoNumbersAreTypedOnTheSecondPageOrFoundFromWhatIsGiven) {
  const std::pair<const char*, const char*> cases[] = {
      // The numbers are typed on the page that its button opens.
      {"OptItype=0", "Bạn chưa nhập dữ liệu!"},
      {"OptItype=0;cmdnhapDL", "Dữ liệu nhập không hợp lệ. Bạn hãy nhập lại!"},
      {"OptItype=0;cmdnhapDL;TxtInPNum0=12;TxtInPNum1=0", "Dữ liệu nhập không hợp lệ. Bạn hãy nhập lại!"},
      {"OptItype=0;cmdnhapDL;TxtInPNum0=1,5;TxtInPNum1=2", "Dữ liệu nhập không hợp lệ. Bạn hãy nhập lại!"},
      {"OptItype=2;cmdnhapDL;TxtInPNum0=12;TxtInPNum1=12", "không được bằng số thứ 2"},
      {"OptItype=1;ChkDRType=1;cmdnhapDL;TxtInPNum0=21;TxtInPNum1=1", "không được vượt quá 20"},
      {"OptItype=1;ChkDRType=0;cmdnhapDL;TxtInPNum0=21;TxtInPNum1=1", "accepted"},
      // Two numbers found from their sum and difference differ.
      {"OptItype=0;cmdnhapDL;TxtInPNum0=8;TxtInPNum1=8", "hiệu phải lớn hơn 0"},
      {"OptItype=0;cmdnhapDL;TxtInPNum2=70;TxtInPNum3=0", "hiệu phải lớn hơn 0"},
      // What is given finds the two numbers, when they are whole; else they are left empty.
      {"OptItype=0;cmdnhapDL;TxtInPNum2=64;TxtInPNum3=10", "accepted"},
      // The numbers typed stay as typed, and what is given must be true of them.
      {"OptItype=0;cmdnhapDL;TxtInPNum0=12;TxtInPNum1=8;TxtInPNum3=5", "Hai số 12 và 8 có hiệu là 4, không phải 5!"},
      {"OptItype=0;cmdnhapDL;TxtInPNum0=10;TxtInPNum1=4;TxtInPNum2=20;TxtInPNum3=6",
       "Hai số 10 và 4 có tổng là 14, không phải 20!"},
      {"OptItype=1;cmdnhapDL;TxtInPNum0=12;TxtInPNum1=8;TxtInPNum4=3;TxtInPNum5=4",
       "Hai số 12 và 8 có tỉ số là 3/2, không phải 3/4!"},
      {"OptItype=2;cmdnhapDL;TxtInPNum0=12;TxtInPNum1=8;TxtInPNum4=;TxtInPNum5=2",
       "Tỉ số m/n phải có m và n là số khác 0!"},
      {"OptItype=0;cmdnhapDL;TxtInPNum0=10;TxtInPNum1=4;TxtInPNum2=14;TxtInPNum3=6", "accepted"},
      {"OptItype=0;cmdnhapDL;TxtInPNum0=12;TxtInPNum1=8;TxtInPNum2=;TxtInPNum3=", "accepted"},
      {"OptItype=1;cmdnhapDL;TxtInPNum2=20;TxtInPNum4=3;TxtInPNum5=2", "accepted"},
      {"OptItype=2;cmdnhapDL;TxtInPNum3=4;TxtInPNum4=3;TxtInPNum5=2", "accepted"},
  };
  for (const auto& [values, reason] : cases) {
    EXPECT_THAT(Submit(kTwoNumbers, values).toStdString(), testing::HasSubstr(reason)) << values;
  }

  // Typing 12 and 8 fills their sum, difference and ratio; the ratio turned round swaps the numbers.
  {
    const auto dialog = Open(kTwoNumbers);
    ASSERT_THAT(robot::FillInput(*dialog, {"OptItype=2", "cmdnhapDL", "TxtInPNum0=12", "TxtInPNum1=8"}),
                testing::IsEmpty());
    QStringList boxes;
    for (int i = 2; i < 6; ++i) boxes.append(dialog->findChild<QLineEdit*>(QString("TxtInPNum%1").arg(i))->text());
    EXPECT_EQ(boxes, QStringList({"20", "4", "3", "2"}));
    ASSERT_THAT(robot::FillInput(*dialog, {"Command10"}), testing::IsEmpty());
    EXPECT_EQ(dialog->findChild<QLineEdit*>("TxtInPNum4")->text(), "2");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("TxtInPNum5")->text(), "3");
  }
  ASSERT_EQ(Submit(kTwoNumbers, "OptItype=2;OptSolut=1;cmdnhapDL;TxtInPNum0=8;TxtInPNum1=12;Command10"), "accepted");
  EXPECT_EQ(problem_.ProblemVariant, 3);
  EXPECT_EQ(problem_.ProblemMode, 2);
  EXPECT_EQ(std::tuple(problem_.AnswerBig, problem_.AnswerSmall), std::tuple(12, 8));
  EXPECT_EQ(std::tuple(problem_.Operand1, problem_.Operand2, problem_.Operand3), std::tuple(4, 3, 2));
  ASSERT_EQ(Submit(kTwoNumbers, "OptItype=1;cmdnhapDL;TxtInPNum0=8;TxtInPNum1=12"), "accepted");
  EXPECT_EQ(std::tuple(problem_.AnswerBig, problem_.AnswerSmall), std::tuple(12, 8));
  EXPECT_EQ(std::tuple(problem_.Operand1, problem_.Operand2, problem_.Operand3), std::tuple(20, 2, 3));

  // A textbook problem copied the other way round: Tổng 64 and Hiệu 10 are 37 and 27, a sum of 20 in the ratio 3/2
  // is 12 and 8, and a difference of 4 in that ratio is 12 and 8 too.
  const std::tuple<const char*, Whole, Whole, Whole, Whole, Whole> found[] = {
      {"OptItype=0;cmdnhapDL;TxtInPNum2=64;TxtInPNum3=10", 37, 27, 64, 10, 0},
      {"OptItype=1;cmdnhapDL;TxtInPNum2=20;TxtInPNum4=3;TxtInPNum5=2", 12, 8, 20, 3, 2},
      {"OptItype=2;cmdnhapDL;TxtInPNum3=4;TxtInPNum4=3;TxtInPNum5=2", 12, 8, 4, 3, 2},
      // A ratio that is not in lowest terms is kept as the teacher typed it.
      {"OptItype=1;cmdnhapDL;TxtInPNum2=20;TxtInPNum4=6;TxtInPNum5=4", 12, 8, 20, 6, 4},
  };
  for (const auto& [values, big, small, given, m, n] : found) {
    ASSERT_EQ(Submit(kTwoNumbers, values), "accepted") << values;
    EXPECT_EQ(
        std::tuple(problem_.AnswerBig, problem_.AnswerSmall, problem_.Operand1, problem_.Operand2, problem_.Operand3),
        std::tuple(big, small, given, m, n))
        << values;
  }
  // Givens that find no two whole numbers say so, and leave the numbers empty.
  const std::pair<const char*, const char*> not_whole[] = {
      {"OptItype=0;cmdnhapDL;TxtInPNum2=21;TxtInPNum3=10", "tổng và hiệu"},
      {"OptItype=0;cmdnhapDL;TxtInPNum2=10;TxtInPNum3=10", "tổng và hiệu"},
      {"OptItype=1;cmdnhapDL;TxtInPNum2=21;TxtInPNum4=3;TxtInPNum5=2", "tổng và tỉ số"},
      {"OptItype=2;cmdnhapDL;TxtInPNum3=5;TxtInPNum4=5;TxtInPNum5=3", "hiệu và tỉ số"},
      {"OptItype=2;cmdnhapDL;TxtInPNum3=5;TxtInPNum4=3;TxtInPNum5=3", "hiệu và tỉ số"},
  };
  for (const auto& [values, given] : not_whole) {
    const auto dialog = Open(kTwoNumbers);
    ASSERT_THAT(robot::FillInput(*dialog, QString(values).split(u';')), testing::IsEmpty()) << values;
    EXPECT_EQ(dialog->Message(), QString("Không có hai số tự nhiên khác 0 nào có %1 như vậy!").arg(given)) << values;
    EXPECT_EQ(dialog->findChild<QLineEdit*>("TxtInPNum0")->text(), "") << values;
  }

  // Stories come from the table of the kind chosen last, and say which number is the larger.
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(Submit(kTwoNumbers, "OptProType=1;OptItype=0;OptItype=2;cmdnhapDL;Command8"), "accepted");
    EXPECT_EQ(problem_.ProblemOption, 2);
    EXPECT_EQ(problem_.ProblemVariant, 3);
    EXPECT_GT(problem_.AnswerBig, problem_.AnswerSmall);
  }
  // What the panel draws for a story of any kind passes its own check, which holds it to the story's larger number
  // and to the ages that people have.
  for (const Whole kind : {0, 1, 2}) {
    for (int i = 0; i < 100; ++i) {
      ASSERT_EQ(Submit(kTwoNumbers, QString("OptProType=1;OptItype=%1;cmdnhapDL;Command8").arg(kind)), "accepted")
          << kind;
    }
  }
}

// A story of a mother and her child, or a father and his, has the ages that people have.
TEST_F(WordProblemPanels, AgesAreThoseOfAParentAndAChild) {
  const std::tuple<Whole, const char*, const char*, const char*> cases[] = {
      {0, "Tổng số tuổi", "TxtInPNum0=40;TxtInPNum1=12", "accepted"},
      {0, "Tổng số tuổi", "TxtInPNum0=52;TxtInPNum1=28", "Tuổi bố phải từ 20 đến 60, tuổi con phải dưới 20"},
      // The child's age is m parts, the first number, and the mother's n parts.
      {2, "Mẹ hơn con", "TxtInPNum0=8;TxtInPNum1=32", "accepted"},
      {2, "Mẹ hơn con", "TxtInPNum0=270;TxtInPNum1=300", "Tuổi mẹ phải từ 20 đến 60, tuổi con phải dưới 20"},
      {2, "Mẹ hơn con", "TxtInPNum0=1;TxtInPNum1=19", "Tuổi mẹ phải từ 20 đến 60"},
      {2, "Mẹ hơn con", "TxtInPNum0=15;TxtInPNum1=30", "hai người hơn kém nhau ít nhất 18 tuổi"},
  };
  for (const auto& [kind, story, numbers, verdict] : cases) {
    // The table's story is drawn; the panel is opened until it is the one of ages.
    bool told = false;
    for (int tries = 0; tries < 100 && !told; ++tries) {
      const auto dialog = Open(kTwoNumbers);
      ASSERT_THAT(robot::FillInput(*dialog, {"OptProType=1", QString("OptItype=%1").arg(kind)}), testing::IsEmpty());
      if (!dialog->findChild<QLabel*>("LblDeFind2")->text().startsWith(story)) continue;
      told = true;
      ASSERT_THAT(robot::FillInput(*dialog, ("cmdnhapDL;" + QString(numbers)).split(u';')), testing::IsEmpty());
      const QString outcome = robot::PressOk(*dialog) ? "accepted" : dialog->Message();
      EXPECT_THAT(outcome.toStdString(), testing::HasSubstr(verdict)) << numbers;
    }
    EXPECT_TRUE(told) << story;
  }
}

// The stories that the panels show hold placeholders such as <p>, <q> and <S>, which are no markup.
TEST_F(WordProblemPanels, StoriesShowTheirPlaceholdersAsWritten) {
  const std::tuple<InputRequest, const char*, const char*> cases[] = {
      {kUnitReduction, "OptDangBai=0", "LblDeTQUnitRe"},
      {kChart, "OptTypeChart=1;CmdRnd", "LbldeChart"},
      {kTwoNumbers, "OptProType=1;OptItype=1", "LblDeFind2"},
      {InputPanel(TeacherPanel::OneStepStory), "OptOp_tq1=0", "Lbldetq1"},
      {InputPanel(TeacherPanel::TwoStepStory), "OptOp=3", "Lblde"},
      {InputPanel(TeacherPanel::Motion), "OptTphysic=0", "LblContent"},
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

const InputRequest kCounterProblem = InputPanel(TeacherPanel::CounterStory);

TEST_F(WordProblemPanels, ACounterProblemStaysWithinTwentyAndForgetsItsStoryWhenTheOperationChanges) {
  const std::pair<const char*, const char*> cases[] = {
      {"OptOp=0;TxtSoHang0=12;TxtSoHang1=9", "Tổng của phép cộng phải ≤ 20."},
      {"OptOp=0;TxtSoHang0=21;TxtSoHang1=0", "Số hạng thứ nhất và thứ hai phải ≤ 20."},
      {"OptOp=0;TxtSoHang0=10;TxtSoHang1=10", "accepted"},
      {"OptOp=1;TxtSoHang0=7;TxtSoHang1=7", "accepted"},
      {"OptOp=1;TxtSoHang0=7;TxtSoHang1=8", "Số trừ không được lớn hơn số bị trừ."},
      // A story tells of things that are there.
      {"OptOp=0;TxtSoHang0=0;TxtSoHang1=0", "Với đề bài này, số hạng thứ nhất và số hạng thứ hai phải lớn hơn 0."},
      {"OptOp=0;TxtSoHang0=5;TxtSoHang1=0", "Với đề bài này, số hạng thứ nhất và số hạng thứ hai phải lớn hơn 0."},
      {"OptOp=1;TxtSoHang0=7;TxtSoHang1=0", "Với đề bài này, số trừ phải lớn hơn 0."},
      {"OptOp=1;TxtSoHang0=0;TxtSoHang1=0", "Với đề bài này, số trừ phải lớn hơn 0."},
      {"OptOp=1;TxtSoHang0=21;TxtSoHang1=8", "Số bị trừ phải ≤ 20."},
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

  // The panel draws the numbers of the exercise's own stories, none of them 0.
  for (int draw = 0; draw < 40; ++draw) {
    ASSERT_EQ(Submit(kCounterProblem, QString("OptOp=%1;CmdSinhDL").arg(draw % 2)), "accepted");
    EXPECT_GT(problem_.Operand2, 0);
    EXPECT_GT(problem_.Operand1, problem_.Operand2 * (draw % 2));
  }
}

}  // namespace
}  // namespace quorvia
