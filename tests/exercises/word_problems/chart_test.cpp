#include <cmath>
#include <deque>
#include <set>

#include "core/tables/data_source.h"
#include "exercises/word_problems/charts/chart_question.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/answer_box.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

// The axis ends at the first line of a textbook's scale at or above the tallest bar: 963 pupils on an axis to 1000,
// not to 2000.
TEST(ChartBlock, TheValueAxisEndsAtTheFirstLineOfItsScaleAboveTheTallestBar) {
  const std::tuple<Whole, Whole, Whole> cases[] = {
      {0, 1, 1},         {3, 1, 3},           {6, 1, 6},           {7, 2, 8},      {34, 10, 40},
      {51, 10, 60},      {61, 20, 80},        {100, 20, 100},      {121, 50, 150}, {963, 200, 1000},
      {1001, 200, 1200}, {9048, 2000, 10000}, {30000, 5000, 30000}};
  for (const auto& [largest, step, top] : cases) {
    const ValueAxis axis = ValueAxisFor(largest);
    EXPECT_EQ(axis.Step, step) << largest;
    EXPECT_EQ(axis.Top, top) << largest;
  }
}

// However large the values, the tallest bar fills more than half of the chart's height.
TEST(ChartBlock, TheTallestBarFillsMostOfTheChart) {
  for (Whole largest = 1; largest <= 100000; largest += largest < 2000 ? 1 : 37) {
    const ValueAxis axis = ValueAxisFor(largest);
    ASSERT_GE(axis.Top, largest);
    ASSERT_GT(2 * largest, axis.Top) << largest;
    ASSERT_LE(axis.Top / axis.Step, 6) << largest;
  }
}

// The scale's top number is the axis's top, and no bar rises above it: a bar of 34 stands under 40, not over 30.
TEST(ChartBlock, EveryBarEndsUnderTheTopNumberOfItsScale) {
  for (Whole largest = 1; largest <= 30000; largest += largest < 200 ? 1 : largest < 2000 ? 7 : 97) {
    const BarChartPanel panel(nullptr, {{"A", largest / 2}, {"B", largest}});
    ASSERT_GE(panel.AxisTop(), static_cast<double>(largest));
    double top_number = 0;
    for (const QGraphicsItem* child : panel.childItems()) {
      const auto* label = dynamic_cast<const Label*>(child);
      if (label && label->Area().right() < panel.Rect().width() / 5)
        top_number = std::max(top_number, label->Text().toDouble());
    }
    ASSERT_EQ(top_number, panel.AxisTop()) << largest;
  }
}

TEST(ChartBlock, PieLabelsStandOutsideTheCircleOnTheSideOfTheirSlice) {
  const QSizeF box(600, 300);
  const struct {
    double Angle;
    double Right;
    double Down;
  } cases[] = {
      {0, 0, -300},                                                 // above the top point
      {1.57, 1000 * std::sin(1.57), 1000 + 1000 * std::cos(1.57)},  // the quarter is cut at 1.57, not at pi / 2
      {3.14, -1000 * std::sin(0.0) - 600, 2000},                    // under the circle, to the left
      {4.71, -1000 * std::sin(1.57) - 600, 1000 - 1000 * std::cos(1.57) - 300},
  };
  for (const auto& c : cases) {
    const LabelOffset offset = PieLabelOffset(1000, c.Angle, box);
    EXPECT_NEAR(offset.Right, c.Right, 1e-9) << c.Angle;
    EXPECT_NEAR(offset.Down, c.Down, 1e-9) << c.Angle;
  }
}

TEST(ChartBlock, PercentagesAreExactWithACommaAndNoTrailingZeros) {
  const std::tuple<Whole, Whole, const char*> cases[] = {
      {1, 8, "12,5%"}, {25, 100, "25%"}, {1, 1250, "0,08%"}, {3, 3, "100%"}, {7, 40, "17,5%"}};
  for (const auto& [value, total, text] : cases) EXPECT_EQ(PercentText(value, total), text);
}

TEST(ChartQuestion, StoriesFillEveryPlaceholderInItsExactCaseAndShowPlusAsComma) {
  EXPECT_EQ(FillStory("<S> cây+ <S> quả+ <s>", {{"<S>", "40"}}), "40 cây, 40 quả, <s>");
}

TEST(ChartQuestion, TheSumOfTwoAlwaysNamesTwoDifferentItems) {
  RandomSource random(5);
  Problem problem;
  for (int i = 0; i < 500; ++i) {
    DrawAskedItems(problem, 2 + i % 4, random);
    ASSERT_NE(problem.Operand1, problem.Operand2);
    ASSERT_LT(std::max(problem.Operand1, problem.Operand2), 2 + i % 4);
  }
}

TEST(ChartQuestion, ThePieFillsInItsTotalAndTheBarsShowTheirTextAsWritten) {
  const ChartRecord record{.ChartType = 2,
                           .ItemCount = 3,
                           .Text1 = "Có <S> cây+ gồm:",
                           .Text2 = "cây bưởi + cây cam+đào",
                           .Text3 = "Có bao nhiêu <index1>?",
                           .Text4 = "<index1> và <index2>?",
                           .Text5 = "Tất cả?",
                           .Text6 = " cây "};
  Problem pie{
      .Operand1 = 2, .Operand2 = 0, .ProblemOption = 2, .ProblemVariant = 2, .AnswerBig = 80, .ItemList = {40, 20, 20}};
  ChartQuestion asked = AskAboutChart(pie, record);
  EXPECT_EQ(asked.Description, "Có 80 cây, gồm:");
  EXPECT_EQ(asked.Question, "đào và cây bưởi?");
  EXPECT_EQ(asked.Expected, 60);
  EXPECT_EQ(asked.Unit, "cây");
  ASSERT_EQ(asked.Items.size(), 3u);
  EXPECT_EQ(asked.Items[1].Name, "Cây cam");
  pie.ProblemOption = 3;  // a pie has no question on the whole, which is given
  EXPECT_EQ(AskAboutChart(pie, record).Expected, 60);

  Problem bars = pie;
  bars.ProblemVariant = 1;
  asked = AskAboutChart(bars, record);
  EXPECT_EQ(asked.Description, "Có <S> cây, gồm:");
  EXPECT_EQ(asked.Expected, 80);
  bars.ProblemOption = 1;
  EXPECT_EQ(AskAboutChart(bars, record).Question, "Có bao nhiêu đào?");
}

class ChartWindow : public ExerciseFixture {
 protected:
  ChartWindow() { context_.Settings.ShowReward = false; }
};

// Records of the chart table, by their place among those of their type: bars 0 has four items, bars 3 five in kg.
Problem Bars(Whole record, Whole option, std::vector<Whole> values, Whole first = 0, Whole second = 1) {
  return {.Operand1 = first,
          .Operand2 = second,
          .QuestionType = record,
          .ProblemOption = option,
          .ProblemVariant = 1,
          .ItemList = std::move(values)};
}
Problem Pie(Whole record, Whole option, Whole total, std::vector<Whole> values, Whole first = 0, Whole second = 1) {
  Problem problem = Bars(record, option, std::move(values), first, second);
  problem.ProblemVariant = 2;
  problem.AnswerBig = total;
  return problem;
}

TEST_F(ChartWindow, OnlyTheNaturalNumberOfTheAnswerIsRight) {
  const Problem largest = Bars(3, 3, {9999, 9998, 9997, 9996, 9995});
  ExpectVerdicts("frmTQChart", {
                                   {Bars(0, 1, {12, 30, 7, 51}, 1), "30"},
                                   {Bars(0, 1, {12, 30, 7, 51}, 1), "030", false},
                                   {Bars(0, 1, {12, 30, 7, 51}, 1), "30,0", false},
                                   {Bars(0, 1, {12, 30, 7, 51}, 1), "3:0", false},
                                   {Bars(0, 1, {12, 30, 7, 51}, 1), "31", false},
                                   {Bars(0, 2, {12, 30, 7, 51}, 3, 0), "63"},
                                   {Bars(0, 2, {12, 30, 7, 51}, 3, 0), "51", false},
                                   {Bars(0, 3, {12, 30, 7, 51}), "100"},
                                   {largest, "49985"},
                                   {largest, "4998", false},
                                   {Pie(0, 1, 125, {14, 20, 3, 88}, 3), "88"},
                                   {Pie(0, 1, 125, {14, 20, 3, 88}, 3), "70", false},
                                   {Pie(0, 2, 125, {14, 20, 3, 88}, 1, 2), "23"},
                                   {Pie(2, 2, 6250, {5, 25, 50, 75, 6095}, 0, 4), "6100"},
                                   // 6 % and 13 %, whose labels meet at the foot of the circle.
                                   {Pie(2, 1, 3200, {928, 320, 192, 416, 1344}, 1), "320"},
                               });
}

// Every record of the chart table draws values that its layout shows soundly, with its story told whole, and that
// the window takes its own answer to each question for.
TEST_F(ChartWindow, EveryRecordOfTheTableIsDrawnLaidOutAndAnswered) {
  const auto table = LoadChartRecords(ProgramDir() + "/Common/" + kChartDataFile);
  ASSERT_TRUE(table);
  std::vector<Case> cases;
  std::deque<std::string> typed;  // keeps each case's keys in place
  RandomSource random(9);
  for (const Whole type : {1, 2}) {
    const auto records = FilterChartRecords(table->Records, type);
    ASSERT_TRUE(records);
    EXPECT_GE(records->size(), 4u) << type;
    for (std::size_t i = 0; i < records->size(); ++i) {
      const ChartRecord& record = (*records)[i];
      EXPECT_TRUE(record.ItemCount >= 3 && record.ItemCount <= 5) << record.Text1;
      EXPECT_EQ(record.Text2.split(u'+').size(), record.ItemCount) << record.Text2;
      EXPECT_EQ(record.Text1.contains("<S>"), type == 2) << record.Text1;
      EXPECT_LE(record.MaxValue, 9999) << record.Text1;
      for (int draw = 0; draw < 5; ++draw) {
        Problem problem{.ProblemVariant = type};
        ASSERT_TRUE(DrawChartProblem(problem, {record}, random)) << record.Text1;
        problem.QuestionType = static_cast<Whole>(i);
        problem.ProblemOption = 1 + draw % 3;
        const ChartQuestion asked = AskAboutChart(problem, record);
        for (const QString& text : {asked.Description, asked.Question}) {
          EXPECT_FALSE(text.contains(u'<') || text.contains(u'>') || text.contains(u'+')) << text;
        }
        typed.push_back(QString::number(asked.Expected).toStdString());
        cases.push_back({problem, typed.back().c_str()});
      }
    }
  }
  ExpectVerdicts("frmTQChart", cases);
  // The charts' labels and legends and the longest descriptions are still read from the back of the class, none below
  // six tenths of an instruction, and what the chart says, its legend, names and numbers, is drawn at least three
  // quarters as large as the answer.
  const auto drawn_points = [](const QGraphicsItem& item, double points) {
    return points * std::sqrt(std::abs(item.sceneTransform().determinant()));
  };
  Visit("frmTQChart", "C4101", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const Case& c : cases) {
      window.Pose(c.Posed);
      EXPECT_GE(robot::SmallestTextScale(window), 0.7) << c.Typed;
      EXPECT_EQ(UnreadableTexts(window), QStringList()) << c.Typed;
      const AnswerBox* box = nullptr;
      for (const QGraphicsItem* item : window.scene()->items()) {
        if (!box) box = dynamic_cast<const AnswerBox*>(item);
      }
      ASSERT_TRUE(box);
      const double answer = drawn_points(*box, box->Style().Text.Points);
      int read = 0;
      for (const QGraphicsItem* item : window.scene()->items()) {
        const auto* label = dynamic_cast<const Label*>(item);
        if (!label || !label->isVisible()) continue;
        const QGraphicsItem* panel = label->parentItem();
        if (!dynamic_cast<const BarChartPanel*>(panel) && !dynamic_cast<const PieChartPanel*>(panel)) continue;
        ++read;
        EXPECT_GE(drawn_points(*label, label->Style().Points * label->Occupies()->Shrink), 0.75 * answer)
            << c.Typed << " " << label->Text().toStdString();
      }
      EXPECT_GT(read, 6) << c.Typed;
    }
  });
}

// The mixed action asks every kind of question in one sitting, not only the kind that it began with.
TEST_F(ChartWindow, TheMixedActionDrawsItsKindOfQuestionForEveryProblem) {
  std::set<Whole> kinds;
  for (const robot::Outcome& outcome : Play({"C4104"}, 30)) kinds.insert(outcome.Data.ProblemOption);
  EXPECT_EQ(kinds, (std::set<Whole>{1, 2, 3}));
}

TEST_F(ChartWindow, AnEmptyCheckCountsNothingAndTheHintWritesTheAnswer) {
  Visit("frmTQChart", "C4101", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Bars(0, 2, {12, 30, 7, 51}, 3, 0));
    pupil.Click(Command::Check);
    EXPECT_EQ(context_.CheckCount, 0);
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "63");
    EXPECT_TRUE(Check(pupil));
  });
}

}  // namespace
}  // namespace quorvia
