#include <QDir>

#include <deque>
#include <tuple>

#include "core/tables/data_source.h"
#include "exercises/word_problems/two_numbers/two_number_work.h"
#include "generators/word_problems/two_numbers.h"
#include "services/answers/boxes/stepped_fields.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

class FindTwoNumbersWindow : public ExerciseFixture {
 protected:
  FindTwoNumbersWindow() { context_.Settings.ShowReward = false; }
};

// Kind 1 with 48 and 12: 30 and 18.
Problem SumAndDifference(Whole way, Whole last_line, Whole mode = 1) {
  return {.Operand1 = 48,
          .Operand2 = 12,
          .QuestionSubType = last_line,
          .ProblemKind = way,
          .ProblemMode = mode,
          .ProblemOption = 1,
          .ProblemVariant = 1,
          .AnswerBig = 30,
          .AnswerSmall = 18};
}
Problem Ratio(Whole kind, Whole given, Whole m, Whole n, Whole big, Whole small) {
  return {.Operand1 = given,
          .Operand2 = m,
          .Operand3 = n,
          .ProblemMode = 1,
          .ProblemOption = 1,
          .ProblemVariant = kind,
          .UnitIndex = 1,
          .AnswerBig = big,
          .AnswerSmall = small};
}

// Boxes take two digits here; "|" moves on from a shorter entry.
TEST_F(FindTwoNumbersWindow, EveryFormOfEachLineThatATeacherAcceptsIsRight) {
  const Problem through_smaller = SumAndDifference(1, 1);
  const Problem through_larger = SumAndDifference(2, 2);
  const Problem by_sum = SumAndDifference(1, 2);
  const Problem sum_ratio = Ratio(2, 72, 5, 3, 45, 27);
  const Problem difference_ratio = Ratio(3, 30, 2, 5, 50, 20);
  ExpectVerdicts("frmFind2number",
                 {
                     {through_smaller, "48123636181812303018"},
                     {through_smaller, "48123636181218303018"},  // the addends in either order
                     {through_smaller, "48123636181812313018", false},
                     {through_smaller, "12483636181812303018", false},  // a difference has its order
                     {through_smaller, "48123636171812303018", false},
                     {by_sum, "48123636184818303018"},
                     {by_sum, "48123636181848303018", false},
                     {through_larger, "48126060303012183018"},  // the larger less the difference
                     {through_larger, "12486060304830183018"},  // or the sum less the larger
                     {through_larger, "48126060304812183018", false},
                     {SumAndDifference(1, 1, 3), "3018"},
                     {SumAndDifference(1, 1, 3), "1830", false},
                     {sum_ratio, "5|3|8|728|5|457245274527"},
                     {sum_ratio, "3|5|8|728|5|457245274527"},
                     {sum_ratio, "5|3|8|728|3|457245274527", false},  // the larger number takes the larger term
                     {sum_ratio, "5|3|8|728|5|457245274527"},
                     {difference_ratio,
                      "5|2|3|303|5|50503020"
                      "5020"},
                     {difference_ratio,
                      "2|5|3|303|5|50503020"
                      "5020",
                      false},
                     {difference_ratio,
                      "5|2|3|303|5|50503020"
                      "2050",
                      false},
                 });
}

TEST_F(FindTwoNumbersWindow, TheHintOfTheSmallerNumberFollowsThePupilsForm) {
  Visit("frmFind2number", "FF2N4101a_1", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    // The smaller number as the larger less the difference, 30 - 12, or as the sum less the larger, 48 - 30.
    for (const auto& [typed, hinted] :
         {std::pair{"481260603030", "48|12|60|60|30|30|12|||"}, std::pair{"481260603048", "48|12|60|60|30|48|30|||"}}) {
      window.Pose(SumAndDifference(2, 2));
      EXPECT_EQ(CurrentBox(window), 0);
      pupil.Type(typed);
      pupil.Click(Command::Hint);
      EXPECT_EQ(Boxes(window), hinted);
    }
  });
}

// Without solutions shown, a wrong answer is told by its grey boxes alone.
TEST_F(FindTwoNumbersWindow, AWrongAnswerIsToldOnlyWhereSolutionsAreShown) {
  for (const bool shows_solution : {false, true}) {
    context_.Settings.ShowSolution = shows_solution;
    Visit("frmFind2number", "FF2N4101a_1", [&](ExerciseWindow& window, robot::Pupil& pupil) {
      window.Pose(SumAndDifference(1, 1, 3));
      EXPECT_EQ(Verdict(pupil, "1830"), false);
      EXPECT_EQ(window.Frame().ShowsFeedbackPicture() || window.Frame().ShowsFeedbackAnimation(), shows_solution);
    });
  }
}

// Numbers of four digits under a story of three lines and its diagram: the answer's two numbers take one line, so that
// the board is not reduced below what reads.
TEST_F(FindTwoNumbersWindow, ATallStoryWithLargeNumbersStillReads) {
  Problem harvest = SumAndDifference(2, 1);
  harvest.Operand1 = 873;
  harvest.Operand2 = 143;
  harvest.AnswerBig = 508;
  harvest.AnswerSmall = 365;
  harvest.ProblemOption = 2;
  harvest.QuestionType = 3;  // two fields of rice
  Visit("frmFind2number", "FF2N4101a_1", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(harvest);
    const QStringList texts = Texts(window);
    EXPECT_TRUE(std::ranges::any_of(texts, [](const QString& text) { return text.startsWith("Thu hoạch từ hai"); }));
    EXPECT_EQ(UnreadableTexts(window), QStringList());
    EXPECT_EQ(Verdict(pupil, "873|144|10161016508|508|143|365|508|365"), false);
    EXPECT_EQ(UnreadableTexts(window), QStringList());
  });
}

TEST_F(FindTwoNumbersWindow, ARightAnswerTurnsEveryBoxGreen) {
  Visit("frmFind2number", "FF2N4101a_1", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(SumAndDifference(1, 1));
    ASSERT_TRUE(Check(pupil, "48123636181812303018"));
    const auto& fields = dynamic_cast<const SteppedFields&>(*window.CurrentAnswer());
    for (int box = 0; box < fields.Count(); ++box) {
      EXPECT_EQ(fields.Box(box).CurrentState(), AnswerBox::State::Right) << box;
    }
  });
}

// The larger number is on top, save in a story of kind 2, whose rows keep the order of m and n parts.
TEST(TwoNumberSegments, FollowTheKindAndTheWayOfWorking) {
  const TwoNumberWork work{.First = "Số lớn", .Second = "Số bé"};
  const TwoSegments through_larger = SegmentsOf(SumAndDifference(2, 1), work);
  EXPECT_EQ(std::tuple(through_larger.First, through_larger.Second, through_larger.InParts), std::tuple(30, 18, false));
  EXPECT_EQ(std::tuple(through_larger.Sum, through_larger.Difference), std::tuple(QString("48"), QString("12")));
  EXPECT_TRUE(through_larger.DifferenceAdded);
  EXPECT_FALSE(SegmentsOf(SumAndDifference(1, 1), work).DifferenceAdded);

  Problem story = Ratio(2, 72, 3, 5, 27, 45);
  story.ProblemOption = 2;
  const TwoSegments in_story = SegmentsOf(story, work);
  EXPECT_EQ(std::tuple(in_story.First, in_story.Second, in_story.InParts), std::tuple(3, 5, true));
  const TwoSegments numbers_alone = SegmentsOf(Ratio(2, 72, 3, 5, 45, 27), work);
  EXPECT_EQ(std::tuple(numbers_alone.First, numbers_alone.Second), std::tuple(5, 3));
  const TwoSegments difference = SegmentsOf(Ratio(3, 30, 2, 5, 50, 20), work);
  EXPECT_EQ(std::tuple(difference.First, difference.Second, difference.Difference, difference.Sum),
            std::tuple(5, 2, QString("30"), QString()));
}

// The records of a kind's story table.
std::vector<TwoNumberRatioRecord> StoryRecords(Whole kind) {
  const Problem problem{.ProblemVariant = kind};
  const QString path = QDir(ProgramDir()).filePath(QString("Common/") + TemplateFileOf(KindOf(problem)));
  std::vector<TwoNumberRatioRecord> records;
  if (kind == 1) {
    const auto read = DataSource::LoadSumDifferenceTemplates(path);
    EXPECT_TRUE(read) << path.toStdString();
    if (read) {
      for (const TwoNumberRecord& record : *read) records.push_back({record});
    }
  } else if (const auto read = DataSource::LoadRatioTemplates(path)) {
    records = *read;
  }
  EXPECT_FALSE(records.empty()) << path.toStdString();
  return records;
}

// A part of the ratio is worth 2 or more, in numbers and in every story, on the diagram or not: of a part of 1 the
// numbers would be the ratio's own terms, and "the sum is 9, the ratio 2/7" would answer itself.
TEST(TwoNumberProblems, AreNeverTheTermsOfTheirRatio) {
  RandomSource random(8);
  for (const Whole kind : {2, 3}) {
    std::vector<std::optional<TwoNumberRatioRecord>> stories{std::nullopt};
    for (const TwoNumberRatioRecord& record : StoryRecords(kind)) stories.emplace_back(record);
    for (const auto& story : stories) {
      for (int draw = 0; draw < 400; ++draw) {
        const std::optional<TwoNumbers> drawn =
            DrawTwoNumbersOfKind(random, kind, story ? &*story : nullptr, draw % 2 == 0);
        ASSERT_TRUE(drawn) << kind;
        const Fraction ratio = drawn->Ratio;
        EXPECT_EQ(drawn->First * ratio.Denominator, drawn->Second * ratio.Numerator);
        EXPECT_GE(drawn->Sum() / (ratio.Numerator + ratio.Denominator), 2)
            << kind << ": " << drawn->First << ", " << drawn->Second << " of " << ratio.Numerator << "/"
            << ratio.Denominator;
      }
    }
  }
}

// What a story tells is what a textbook prints: small ratios in lowest terms and not whole, the ages of a parent and a
// child that people have, the pupils of a class or of a school as many as there are, and a larger number that the
// story calls the larger.
TEST(TwoNumberStories, DrawOnlyWhatATextbookPrints) {
  RandomSource random(5);
  for (const Whole kind : {1, 2, 3}) {
    for (const TwoNumberRatioRecord& record : StoryRecords(kind)) {
      const std::string told = record.Content.toStdString();
      for (int draw = 0; draw < 300; ++draw) {
        Problem problem{.ProblemMode = 1, .ProblemOption = 2, .ProblemVariant = kind, .UnitIndex = 1};
        ASSERT_TRUE(DrawTwoNumbers(problem, &record, random)) << told;
        const Whole larger = std::max(problem.AnswerBig, problem.AnswerSmall);
        const Whole smaller = std::min(problem.AnswerBig, problem.AnswerSmall);
        EXPECT_GT(larger, smaller) << told;
        if (kind != 1) {
          const Whole m = problem.Operand2;
          const Whole n = problem.Operand3;
          EXPECT_TRUE(Gcd(m, n) == 1 && n > 1) << told << ": " << m << "/" << n;
          // Small, as 2/3, 3/5 or 4/7: no story tells of 17/19.
          EXPECT_LE(std::max(m, n), 9) << told << ": " << m << "/" << n;
          // A record may bound its ratio, such as the boys of a class to its girls.
          const double ratio = static_cast<double>(m) / static_cast<double>(n);
          EXPECT_TRUE(record.LeastB == 0 || ratio >= record.LeastB) << told << ": " << m << "/" << n;
          EXPECT_TRUE(record.MostB == 0 || ratio <= record.MostB) << told << ": " << m << "/" << n;
        }
        if (TellsAges(record)) {
          EXPECT_THAT(larger, testing::AllOf(testing::Ge(20), testing::Le(60))) << told;
          EXPECT_THAT(smaller, testing::AllOf(testing::Ge(1), testing::Le(19))) << told;
          EXPECT_GE(larger - smaller, 18) << told;
        }
        if (record.Unit == "học sinh" && record.Content.contains("trường")) {
          EXPECT_GE(smaller, 100) << told << ": " << larger << ", " << smaller;
        } else if (record.Unit == "học sinh") {
          EXPECT_THAT(larger + smaller, testing::AllOf(testing::Ge(20), testing::Le(45))) << told;
        }
      }
    }
  }
  // Ages are told by the stories of a parent and a child alone.
  int ages = 0;
  for (const Whole kind : {1, 2, 3}) {
    for (const TwoNumberRatioRecord& record : StoryRecords(kind)) ages += TellsAges(record);
  }
  EXPECT_EQ(ages, 2);
}

// Every record of the story tables draws numbers that its layout shows soundly and that its own answer passes.
TEST_F(FindTwoNumbersWindow, EveryStoryRecordIsDrawnLaidOutAndAnswered) {
  std::vector<Case> cases;
  std::deque<std::string> typed;  // keeps each case's keys in place
  RandomSource random(3);
  for (const Whole kind : {1, 2, 3}) {
    Problem problem{.ProblemMode = 1, .ProblemOption = 2, .ProblemVariant = kind, .UnitIndex = 1};
    const QString path = QDir(ProgramDir()).filePath(QString("Common/") + TemplateFileOf(KindOf(problem)));
    std::vector<TwoNumberRatioRecord> records;
    if (kind == 1) {
      auto read = DataSource::LoadSumDifferenceTemplates(path);
      ASSERT_TRUE(read) << path.toStdString();
      for (const TwoNumberRecord& record : *read) records.push_back({record});
    } else {
      auto read = DataSource::LoadRatioTemplates(path);
      ASSERT_TRUE(read) << path.toStdString();
      records = *read;
    }
    ASSERT_EQ(records.size(), kind == 3 ? 5u : 4u) << kind;  // the third tells of a class and of a school
    for (std::size_t i = 0; i < records.size(); ++i) {
      problem.QuestionType = static_cast<Whole>(i);
      ASSERT_TRUE(DrawTwoNumbers(problem, &records[i], random)) << kind << " " << i;
      // The template's Ftype sets which term is the larger: 1 the first, 2 the second.
      const Whole ftype = kind == 1 ? 0 : records[i].Ftype;
      const Whole m = problem.Operand2;
      const Whole n = problem.Operand3;
      EXPECT_TRUE(ftype == 1 ? m > n : ftype == 2 ? m < n : true) << kind << " " << i;
      const TwoNumberWork work = WorkOf(problem, &records[i]);
      int longest = 1;
      for (int box = 0; box < work.Rows.BoxCount(); ++box) longest = std::max(longest, work.Rows.LongestEntry(box));

      std::string keys;
      for (int box = 0; box < work.Rows.BoxCount(); ++box) {
        const QString entry = work.Rows.DefaultEntry(box);
        keys += entry.toStdString() + (entry.size() < longest ? "|" : "");
      }
      typed.push_back(keys);
      cases.push_back({problem, typed.back().c_str()});
    }
  }
  ExpectVerdicts("frmFind2number", cases);
  // The longest stories with their diagrams are still read from the back of the class: the diagram's names, numbers
  // and question marks as large as the story, and none of them below six tenths of an instruction.
  Visit("frmFind2number", "FF2N4201b_1", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const Case& c : cases) {
      window.Pose(c.Posed);
      EXPECT_GE(robot::SmallestTextScale(window), 0.7) << c.Typed;
      EXPECT_EQ(UnreadableTexts(window), QStringList()) << c.Typed;
    }
  });
}

}  // namespace
}  // namespace quorvia
