#include "core/tables/data_source.h"
#include "exercises/word_problems/motion/motion_story.h"
#include "services/answers/boxes/box_answer.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

std::vector<MotionRecord> Stories() {
  auto stories = DataSource::LoadMotionTemplates(ProgramDir() + "/Common/" + kMotionTemplateFile);
  return stories ? std::move(*stories) : std::vector<MotionRecord>{};
}

// The stories of the table by their place: 0 and 1 ask the speed, 2 and 3 the distance, then two each ask a whole
// time, a time in minutes and a time in a fraction of an hour.
Problem Motion(Whole story, Whole option, ScaledDecimal distance, ScaledDecimal speed, Whole time) {
  const Whole variant = story < 2 ? 1 : story < 4 ? 2 : 3;
  return {.ResultValue = distance.Mantissa,
          .ResultPlaces = distance.Places,
          .Operand1 = speed.Mantissa,
          .Operand1Places = speed.Places,
          .ProblemMode = story,
          .ProblemOption = option,
          .ProblemVariant = variant,
          .UnitIndex = story < 4 ? 0 : (story - 4) / 2,
          .AnswerBig = time};
}

TEST(MotionStory, EveryStoryOfTheTableDrawsNumbersThatAgreeAndFillsItsPlaceholders) {
  const std::vector<MotionRecord> stories = Stories();
  ASSERT_EQ(stories.size(), 10u);
  RandomSource random(6);
  for (std::size_t i = 0; i < stories.size(); ++i) {
    Problem kind = Motion(static_cast<Whole>(i), 0, {}, {}, 0);
    ASSERT_EQ(SuitableMotionStories(kind, stories).size(), 2u) << i;
    if (kind.ProblemVariant == 3 && kind.UnitIndex == 1) {
      EXPECT_GE(stories[i].MostDistance, 60 * stories[i].LeastSpeed) << i;
    }
    for (int draw = 0; draw < 40; ++draw) {
      Problem problem = kind;
      ASSERT_TRUE(DrawMotion(problem, {stories[i]}, random)) << i;
      problem.ProblemMode = static_cast<Whole>(i);
      ASSERT_TRUE(IsSoundMotion(problem)) << i;
      const MotionStory told = TellMotion(problem, stories[i]);
      for (const QString& text : {told.Question, told.Sentence, told.AnswerUnit}) {
        ASSERT_FALSE(text.isEmpty()) << i;
        ASSERT_FALSE(text.contains('<') || text.contains('>') || text.contains('+')) << i << ": " << text;
      }
    }
  }
}

class MotionWindow : public ExerciseFixture {
 protected:
  MotionWindow() { context_.Settings.ShowReward = false; }
};

TEST_F(MotionWindow, FactorsSwapFractionsCountByValueInNaturalNumbers) {
  // 120 km in 3 hours at 40 km/h; 42,5 km/h for 4 hours is 170 km; 7000 m at 70 m a minute is 100 minutes; 60 km at
  // 40 km/h is 90/60 hours, and 120 km at 60 km/h a whole 2 hours.
  const Problem speed = Motion(0, 0, {120}, {40}, 3);
  const Problem distance = Motion(2, 0, {170}, {425, 1}, 4);
  const Problem time = Motion(4, 0, {120}, {40}, 3);
  const Problem minutes = Motion(6, 0, {7000}, {70}, 100);
  const Problem sixtieths = Motion(8, 0, {60}, {40}, 90);
  const Problem whole_hours = Motion(8, 0, {120}, {60}, 120);
  ExpectVerdicts("frmTQphysics", {
                                     {speed, "120:34040"},
                                     {speed, "120:34041", false},
                                     // The tail of a corrected comma keeps clear of the answer's box below it.
                                     {Motion(0, 0, {404, 1}, {101, 1}, 4), "40,5:410,110,1", false},
                                     {Motion(0, 1, {120}, {40}, 3), "40"},
                                     {distance, "42,5x4|170170"},
                                     {distance, "4|x42,5170170"},
                                     {distance, "4|x4|170170", false},
                                     {distance, "42,5:4|170170", false},
                                     {time, "120:4033"},
                                     {minutes, "7000:70100140140"},
                                     {minutes, "7000:70100140141", false},
                                     {sixtieths, "60:4090|6090|6013060130130"},
                                     {sixtieths, "60:403|2|3|2|11|2|130130"},
                                     {sixtieths, "60:409|6|18|1211|2|130130"},
                                     {sixtieths, "60:403,52|3|2|11|2|130130", false},
                                     {sixtieths, "60:403|023|2|11|2|130130", false},
                                     {sixtieths, "60:403|0|3|2|11|2|130130", false},
                                     {sixtieths, "60:407|5|3|2|11|2|130130", false},
                                     {whole_hours, "120:60120|60120|6020|6020|20"},
                                     {whole_hours, "120:602|1|2|1|20|1|20|20"},
                                     {whole_hours, "120:602|1|2|1|20|0|20|20", false},
                                 });
}

// 60 km at 40 km/h is 90/60 hours, first written here as a fraction in boxes 3 over 4. Of a wrong fraction, the terms
// that differ from the nearest right fraction are marked: 90/60 where a term is its own, else one that keeps the
// numerator, else one that keeps the denominator, and both where neither term can stand in a right fraction.
TEST_F(MotionWindow, AWrongFractionIsMarkedOnTheTermThatIsWrong) {
  const struct {
    const char* Fraction;
    const char* Wrong;
  } cases[] = {
      {"3|2|", ""},
      {"90|61", "4"},
      {"3|5|", "4"},
      {"7|2|", "3"},
      {"0|2|", "3"},
      {"3|0|", "4"},
      {"3|4|", "4"},
      {"7|5|", "3 4"},
      {"||2|", "3"},
      {"3||", "4"},
      // 90 over 40 and 6 over 60 are each a term away from 90/60, though 9/4 and 6/4 would keep the other.
      {"90|40|", "4"},
      {"6|60|", "3"},
  };
  Visit("frmTQphysics", "FTQPh5203b", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const auto& c : cases) {
      window.Pose(Motion(8, 0, {60}, {40}, 90));
      Verdict(pupil, QString("60:40") + c.Fraction + "3|2|11|2|130130");
      const auto& answer = dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer());
      QStringList wrong;
      for (const int box : {3, 4}) {
        if (answer.Box(box).CurrentState() == AnswerBox::State::Wrong) wrong.append(QString::number(box));
      }
      EXPECT_EQ(wrong.join(u' '), c.Wrong) << c.Fraction;
    }
  });
}

TEST_F(MotionWindow, TheHintCompletesThePupilsFractionAndTheFirstBoxIsCurrent) {
  Visit("frmTQphysics", "FTQPh5203b", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Motion(8, 0, {60}, {40}, 90));
    EXPECT_EQ(CurrentBox(window), 0);
    pupil.Type("60:403");
    pupil.Press(Qt::Key_Tab);
    pupil.Click(Command::Hint);
    EXPECT_TRUE(Boxes(window).startsWith("60|:|40|3|2|")) << Boxes(window);
  });
}

TEST_F(MotionWindow, EveryStoryLaysOutSoundlyAtItsLargest) {
  const std::vector<MotionRecord> stories = Stories();
  Visit("frmTQphysics", "FTQPh5201", [&](ExerciseWindow& window, robot::Pupil&) {
    for (std::size_t i = 0; i < stories.size(); ++i) {
      for (const Whole option : {0, 1}) {
        // 999990 at 999,99 a unit of time for 1000 units, or 99999 in 6000 minutes.
        const bool sixtieths = i >= 8;
        window.Pose(Motion(static_cast<Whole>(i), option, {sixtieths ? 9999900 : 99999000, 2}, {99999, 2},
                           sixtieths ? 6000 : 1000));
        EXPECT_TRUE(window.CurrentAnswer() != nullptr) << i;
        EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << i << " " << option;
      }
    }
  });
}

}  // namespace
}  // namespace quorvia
