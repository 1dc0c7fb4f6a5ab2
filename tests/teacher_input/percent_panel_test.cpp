#include <set>

#include "core/number_text.h"
#include "core/tables/data_source.h"
#include "teacher_input/checks/word_problems/percentages.h"
#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

using testing::ElementsAre;

const InputRequest kPercent = InputPanel(TeacherPanel::Percentage);

using PercentPanel = InputFixture;

// Boxes: TxtInvalue(0) the first number, (1) the second, (2) the percentage; types 0 to 2 in the list.
TEST_F(PercentPanel, AcceptsWhatEndsAndRefusesWhatDoesNot) {
  const std::pair<const char*, const char*> cases[] = {
      {"TxtInvalue(0)=40;TxtInvalue(1)=10", "accepted"},
      {"TxtInvalue(0)=3;TxtInvalue(1)=1",
       "Lỗi: Phải nhập 2 số để tỉ số phần trăm có không quá hai chữ số ở phần thập phân!"},
      {"TxtInvalue(0)=10;TxtInvalue(1)=40", "Số thứ nhất phải ≥ số thứ hai!"},
      {"TxtInvalue(0)=40;TxtInvalue(1)=0", "Lỗi: Số thứ nhất và thứ hai phải là giá trị nguyên khác 0 !"},
      {"TxtInvalue(0)=40;TxtInvalue(1)=", "Bạn chưa nhập Số thứ hai:"},
      {"OptTypeQue=1;TxtInvalue(0)=200;TxtInvalue(2)=12.5", "accepted"},
      {"OptTypeQue=1;TxtInvalue(0)=200;TxtInvalue(2)=12,5", "accepted"},
      {"OptTypeQue=1;TxtInvalue(0)=200;TxtInvalue(2)=12,125",
       "Lỗi: Tỉ số phần trăm phải có không quá hai chữ số ở phần thập phân!"},
      {"OptTypeQue=1;TxtInvalue(0)=200;TxtInvalue(2)=0", "Lỗi: Tỉ số phần trăm phải là số thập phân khác 0 !"},
      {"OptTypeQue=1;TxtInvalue(0)=0;TxtInvalue(2)=5", "Số thứ nhất là số nguyên khác 0 !"},
      {"OptTypeQue=2;TxtInvalue(1)=30;TxtInvalue(2)=25", "accepted"},
      // 30 is 7 % of 428,571428...: a number without end.
      {"OptTypeQue=2;TxtInvalue(1)=30;TxtInvalue(2)=7",
       "Lỗi: Số thứ hai x 100 : tỉ số phần trăm phải là số tự nhiên hoặc số thập phân có không quá 4 chữ số ở phần "
       "thập phân!"},
      {"OptTypeQue=2;TxtInvalue(1)=1;TxtInvalue(2)=64", "accepted"},
      {"OptTypeQue=2;TxtInvalue(1)=30;TxtInvalue(2)=", "Bạn chưa nhập Tỉ số phần trăm:"},
      // A class of 32 or 40 pupils with 75 % or 25 %, as the textbooks print them, is told in a story whatever story
      // was drawn: no type's stories all refuse it.
      {"OptTypeQue=0;OptProbType=1;TxtInvalue(0)=32;TxtInvalue(1)=24", "accepted"},
      {"OptTypeQue=1;OptProbType=1;TxtInvalue(0)=32;TxtInvalue(2)=75", "accepted"},
      {"OptTypeQue=1;OptProbType=1;TxtInvalue(0)=40;TxtInvalue(2)=25;Command5", "accepted"},
      {"OptTypeQue=2;OptProbType=1;TxtInvalue(1)=14;TxtInvalue(2)=28", "accepted"},
      // No story has 5000 of its wholes to find a percentage of.
      {"OptTypeQue=0;OptProbType=1;TxtInvalue(0)=5000;TxtInvalue(1)=10", "Số thứ nhất phải từ "},
  };
  for (const auto& [values, verdict] : cases) {
    EXPECT_TRUE(Submit(kPercent, values).startsWith(verdict)) << values;
  }
  // 150 % of 32, or 72 pupils who are 150 % of their school: too many or too few for some stories of the type, too
  // high a share for the others; the refusal names the bounds of the story drawn.
  for (int draw = 0; draw < 6; ++draw) {
    for (const char* values : {"OptTypeQue=1;OptProbType=1;TxtInvalue(0)=32;TxtInvalue(2)=150",
                               "OptTypeQue=2;OptProbType=1;TxtInvalue(1)=72;TxtInvalue(2)=150"}) {
      EXPECT_THAT(Submit(kPercent, values).toStdString(),
                  testing::AnyOf(testing::StartsWith("Số thứ nhất phải từ "),
                                 testing::StartsWith("Số cần tìm (số thứ hai x 100 : tỉ số phần trăm) phải từ "),
                                 testing::StartsWith("Tỉ số phần trăm phải từ ")))
          << values;
    }
  }
}

// Numbers that the story drawn cannot tell go into another story of their type that can; numbers that none can tell
// are refused with the bounds of the story drawn.
TEST(PercentStories, TakeTheTeachersNumbersInTheFirstStoryThatTellsThem) {
  const auto stories = DataSource::LoadPercentTemplates(ProgramDir() + "/Common/" + kPercentTemplateFile);
  ASSERT_TRUE(stories) << stories.Reason();
  const auto index = [&](const char* words) {
    return std::ranges::find_if(*stories, [&](const PercentRecord& story) { return story.Content.contains(words); }) -
           stories->begin();
  };
  const Whole school = index("Một trường tiểu học có");
  const Whole class_girls = index("Lớp 5A có <A> học sinh+ trong đó số học sinh nữ");
  const auto told = [&](Whole type, Whole drawn, const char* first, const char* second, const char* percent) {
    Problem draft;
    try {
      const input::PercentEntries entries{.Type = type, .First = first, .Second = second, .Percent = percent};
      const Whole story = input::CheckPercentageInStories(entries, *stories, drawn, draft);
      EXPECT_EQ((*stories)[story].QuestionType, type);
      return QString::number(story);
    } catch (const input::Refusal& refusal) {
      return refusal.Reason;
    }
  };
  EXPECT_EQ(told(2, class_girls, "32", "", "75"), QString::number(class_girls));
  EXPECT_EQ(told(2, school, "800", "", "52,5"), QString::number(school));
  bool a_story = false;
  const QString elsewhere = told(2, school, "32", "", "75");
  EXPECT_TRUE(elsewhere.toInt(&a_story) != school && a_story) << elsewhere;
  EXPECT_EQ(told(2, school, "5000", "", "30"), QString("Số thứ nhất phải từ 200 đến %1.").arg(GroupedNumbers("1000")));
  EXPECT_EQ(told(1, index("Lớp 5A có <A> học sinh+ trong đó có"), "32", "32", ""),
            "Tỉ số phần trăm của số thứ hai và số thứ nhất phải từ 20% đến 80%.");
}

// Every story of the table, of each type, keeps its whole and its percentage within its own bounds, and the refusal
// names them; the least whole with the least percentage is taken.
TEST_F(PercentPanel, EveryStoryKeepsToItsOwnBounds) {
  const auto stories = DataSource::LoadPercentTemplates(context_.AppDir + "/Common/" + kPercentTemplateFile);
  ASSERT_TRUE(stories) << stories.Reason();
  ASSERT_FALSE(stories->empty());
  const auto verdict = [](const input::PercentEntries& entries) -> QString {
    Problem draft;
    try {
      input::CheckPercentage(entries, draft);
      return "accepted";
    } catch (const input::Refusal& refusal) {
      return refusal.Reason;
    }
  };
  const auto number = [](Whole n) { return QString::number(n); };
  for (const PercentRecord& story : *stories) {
    const input::PercentBounds bounds = input::StoryBounds(story);
    const Whole least = bounds.LeastWhole;
    const Whole most = bounds.MostWhole;
    // At the least percentage, of the least whole of which it is whole, such as 0,5 % of 1 000 000 đồng or 5 % of 60
    // trees.
    const Whole hundredths = bounds.LeastPercent.MantissaAt(2);
    Whole lowest = least;
    while (lowest * hundredths % 10'000 != 0) ++lowest;
    const Whole part = lowest * hundredths / 10'000;
    const QString wholes =
        QString("phải từ %1 đến %2.").arg(GroupedNumbers(number(least)), GroupedNumbers(number(most)));
    const QString percents =
        QString("%1 phải từ %2% đến %3%.")
            .arg(story.QuestionType == 1 ? "Tỉ số phần trăm của số thứ hai và số thứ nhất" : "Tỉ số phần trăm",
                 FormatTrimmed(bounds.LeastPercent), FormatTrimmed(bounds.MostPercent));
    const auto entries = [&](const QString& first, const QString& second, const QString& percent) {
      return input::PercentEntries{.Type = story.QuestionType,
                                   .FromStory = true,
                                   .Bounds = bounds,
                                   .StoryUnit = story.Unit,
                                   .First = first,
                                   .Second = second,
                                   .Percent = percent};
    };
    struct Case {
      input::PercentEntries Entries;
      QString Verdict;
    };
    std::vector<Case> cases;
    if (story.QuestionType == 1) {
      cases = {{entries(number(lowest), number(part), ""), "accepted"},
               {entries(number(least - 1), "1", ""), "Số thứ nhất " + wholes},
               {entries(number(most + 1), "1", ""), "Số thứ nhất " + wholes},
               {entries(number(least), number(least), ""), percents}};
    } else if (story.QuestionType == 2) {
      const QString least_percent = FormatTrimmed(bounds.LeastPercent);
      cases = {{entries(number(lowest), "", least_percent), "accepted"},
               {entries(number(least - 1), "", least_percent), "Số thứ nhất " + wholes},
               {entries(number(most + 1), "", least_percent), "Số thứ nhất " + wholes},
               {entries(number(least), "", "150"), percents}};
    } else {
      const QString found = "Số cần tìm (số thứ hai x 100 : tỉ số phần trăm) " + wholes;
      cases = {{entries("", number(part), FormatTrimmed(bounds.LeastPercent)), "accepted"},
               {entries("", number(least - 1), "100"), found},
               {entries("", number(most + 1), "100"), found},
               {entries("", number(least * 2), "200"), percents}};
    }
    for (const Case& c : cases) {
      EXPECT_EQ(verdict(c.Entries), c.Verdict)
          << story.Content << " " << c.Entries.First << " " << c.Entries.Second << " " << c.Entries.Percent;
    }
  }
}

// A story that counts people, things or money asks for a whole number of them; a measure may have decimals.
TEST(PercentStories, APartThatIsCountedIsWhole) {
  struct Case {
    bool FromStory;
    const char* Unit;
    Whole Type;
    const char* Number;
    const char* Percent;
    const char* Verdict;
  };
  const Case cases[] = {
      {true, "học sinh", 2, "215", "33", "Không thể có 70,95 học sinh. Hãy nhập lại để được một số tự nhiên!"},
      {true, "học sinh", 2, "200", "33", "accepted"},
      {true, "đồng", 2, "100050", "1,5", "Không thể có 1500,75 đồng. Hãy nhập lại để được một số tự nhiên!"},
      {true, "kg", 2, "215", "33", "accepted"},
      {true, "học sinh", 3, "7", "40", "Không thể có 17,5 học sinh. Hãy nhập lại để được một số tự nhiên!"},
      {true, "học sinh", 3, "7", "20", "accepted"},
      {true, "kg", 3, "7", "40", "accepted"},
      {false, "", 2, "215", "33", "accepted"},
  };
  for (const Case& c : cases) {
    const input::PercentEntries entries{.Type = c.Type,
                                        .FromStory = c.FromStory,
                                        .StoryUnit = c.Unit,
                                        .First = c.Type == 2 ? c.Number : "",
                                        .Second = c.Type == 3 ? c.Number : "",
                                        .Percent = c.Percent};
    Problem draft;
    QString verdict = "accepted";
    try {
      input::CheckPercentage(entries, draft);
    } catch (const input::Refusal& refusal) {
      verdict = refusal.Reason;
    }
    EXPECT_EQ(verdict, c.Verdict) << c.Unit << " " << c.Number << " " << c.Percent;
  }
}

TEST_F(PercentPanel, WritesExactNumbersAndAStoryOfTheTypeShown) {
  const Problem& p = problem_;
  const auto written = [&] {
    return std::array{p.ProblemVariant, p.ProblemMode,    p.ProblemOption, p.Operand1,    p.Operand1Places,
                      p.Operand2,       p.Operand2Places, p.ResultValue,   p.ResultPlaces};
  };
  EXPECT_EQ(Submit(kPercent, "TxtInvalue(0)=40;TxtInvalue(1)=10"), "accepted");
  EXPECT_THAT(written(), ElementsAre(1, 1, 0, 40, 0, 10, 0, 25, 0));
  EXPECT_EQ(Submit(kPercent, "OptTypeQue=1;OptSolutType=1;TxtInvalue(0)=200;TxtInvalue(2)=12,5"), "accepted");
  EXPECT_THAT(written(), ElementsAre(2, 1, 1, 200, 0, 25, 0, 125, 1));
  EXPECT_EQ(Submit(kPercent, "OptTypeQue=2;TxtInvalue(1)=1;TxtInvalue(2)=64"), "accepted");
  EXPECT_THAT(written(), ElementsAre(3, 1, 0, 15625, 4, 1, 0, 64, 0));
  // The story is drawn again for the type chosen after the source: the stories of type 3 close the table.
  for (int draw = 0; draw < 5; ++draw) {
    EXPECT_EQ(Submit(kPercent, "OptProbType=1;OptTypeQue=2;Command6"), "accepted");
    EXPECT_EQ(p.ProblemMode, 2);
    EXPECT_THAT(p.QuestionType, testing::AllOf(testing::Ge(6), testing::Le(8)));
  }
  // What the panel draws for a story of any type, savings at 0,5 % a month among them, its own check takes.
  std::set<Whole> stories;
  for (int draw = 0; draw < 40; ++draw) {
    EXPECT_EQ(Submit(kPercent, QString("OptProbType=1;OptTypeQue=%1;Command6").arg(draw % 3)), "accepted");
    stories.insert(p.QuestionType);
  }
  EXPECT_EQ(stories.size(), 10U);
}

TEST_F(PercentPanel, RedoAfterTheTeachersProblemHidesTheWorking) {
  context_.ActionRole = Role::Teacher;
  Visit("frmTQPercentRation", "TQ5101", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    robot::VisitInput(window, [&](InputDialog& dialog) {
      robot::FillInput(dialog, {"OptTypeQue=1", "TxtInvalue(0)=80", "TxtInvalue(2)=15"});
      EXPECT_TRUE(robot::PressOk(dialog));
    });
    const QStringList fresh = Texts(window);
    EXPECT_EQ(Verdict(pupil, "15|x80|:100|13|13"), false);
    EXPECT_NE(Texts(window), fresh);
    pupil.Click(Command::Redo);
    EXPECT_THAT(Texts(window), testing::UnorderedElementsAreArray(fresh));
    EXPECT_EQ(Boxes(window), "||||||");
  });
}

}  // namespace
}  // namespace quorvia
