#include "services/answers/boxes/box_answer.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;

Problem Division(const QString& dividend, const QString& divisor, Whole struck_zeros = 0) {
  const ScaledDecimal first = *ParseDecimal(dividend);
  const ScaledDecimal second = *ParseDecimal(divisor);
  return {.Operand1 = first.Mantissa,
          .Operand1Places = first.Places,
          .Operand2 = second.Mantissa,
          .Operand2Places = second.Places,
          .QuestionType = struck_zeros};
}

class WrittenDivision : public ExerciseFixture {
 protected:
  WrittenDivision() { context_.ButtonsOnNewProblem = false; }

  static const BoxAnswer& BoxesOf(const ExerciseWindow& window) {
    return dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer());
  }

  // The boxes right of the divisor's bar all stand on the first box's line.
  static QString WrittenQuotient(const ExerciseWindow& window) {
    const BoxAnswer& boxes = BoxesOf(window);
    QString quotient;
    for (int i = 0; i < boxes.Count(); ++i) {
      if (boxes.Box(i).x() >= boxes.Box(0).x()) quotient += boxes.Box(i).Text();
    }
    return quotient;
  }

  // Hints alone give a right answer; typing the same again needs no click; and the solution fits beside it.
  QString SolveByHintsThenByKeys(ExerciseWindow& window, Pupil& pupil) {
    for (int i = 0; i < BoxesOf(window).Count(); ++i) pupil.Click(Command::Hint);
    const QString written = Boxes(window).remove(u'|');
    const QString quotient = WrittenQuotient(window);
    EXPECT_TRUE(Check(pupil)) << quotient;
    for (const bool complete : {true, false}) {
      pupil.Click(Command::Redo);
      pupil.Enter(complete ? written : written.chopped(1));
      EXPECT_EQ(Check(pupil), complete) << quotient;
      EXPECT_EQ(window.Find("picKq")->isVisible(), !complete);
      EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << quotient;
    }
    return quotient;
  }
};

TEST_F(WrittenDivision, TakesWhateverATeacherCanSet) {
  context_.Settings.ShowReward = false;
  const struct {
    const char* window;
    Problem problem;
    const char* quotient;
  } cases[] = {
      {"frmChiaRG", Division("2147483646", "7"), "306783378"},
      {"frmChiaRG", Division("999999999", "10"), "99999999"},
      {"frmChiaRG", Division("999999999", "999999998"), "1"},
      {"frmChiaKRG", Division("999999999", "100001"), "9999"},
      {"frmChia0", Division("99999999", "1", 1), "99999999"},
      {"frmChia0", Division("9", "3", 8), "3"},
      {"frmChiaRuRG", Division("1", "256"), "0,00390625"},
      {"frmChiaRuRG", Division("99999999", "2"), "49999999,5"},
      {"frmChiaNgTpRG", Division("12", "0,25"), "48"},
      {"frmChiaNgTpRG", Division("9", "0,00000008"), "112500000"},
      {"frmChiaNgTpRG", Division("6", "1,50"), "4"},
      {"frmChiaTpNgRG", Division("12,50", "5"), "2,5"},
      {"frmChiaTpNgRG", Division("12,0", "5"), "2,4"},
      {"frmChiaTpNgRG", Division("9,99999999", "111111111"), "0,00000009"},
      {"frmChiaTPTPRG", Division("1,5", "0,25"), "6"},
      {"frmChiaTPTPRG", Division("1,500", "0,4"), "3,75"},
      {"frmChiaTPTPRG", Division("12,36", "0,4"), "30,9"},
      {"frmChiaTPTPRG", Division("9,99999999", "1,11111111"), "9"},
      {"frmChiaTPTPRG", Division("0,00000001", "25,6"), "0,000000000390625"},
  };
  for (const auto& c : cases) {
    Visit(c.window, "", [&](ExerciseWindow& window, Pupil& pupil) {
      window.Pose(c.problem);
      EXPECT_EQ(SolveByHintsThenByKeys(window, pupil), c.quotient);
    });
  }
}

TEST_F(WrittenDivision, DrawnProblemsComeOutAtTheGeneratorsQuotient) {
  context_.Settings.ShowReward = false;
  context_.ProblemLimitOn = false;
  const std::pair<const char*, const char*> windows[] = {
      {"frmChiaRG", "4122"},      {"frmChiaKRG", "4119"},     {"frmChia0", "4156"},      {"frmChiaRuRG", "51100"},
      {"frmChiaNgTpRG", "51110"}, {"frmChiaTpNgRG", "51090"}, {"frmChiaTPTPRG", "51120"}};
  for (const auto& [id, code] : windows) {
    Visit(id, code, [&](ExerciseWindow& window, Pupil& pupil) {
      for (int i = 0; i < 20; ++i, pupil.Click(Command::Next)) {
        pupil.PreferMouse(i % 2 == 0);
        const Problem& problem = window.ShownProblem();
        EXPECT_EQ(SolveByHintsThenByKeys(window, pupil), FormatAllPlaces({problem.ResultValue, problem.ResultPlaces}));
      }
    });
  }
}

TEST_F(WrittenDivision, TheCaretStopsAtFilledBoxesAndTheHintFollowsIt) {
  Visit("frmChiaRuRG", "51100", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Division("45", "6"));
    pupil.Type("7,3");  // the working takes no comma
    pupil.Click(BoxesOf(window).Box(0));
    pupil.Type("98");
    pupil.Press(Qt::Key_Backspace);
    EXPECT_EQ(Boxes(window), "8|3||||");

    pupil.Click(BoxesOf(window).Box(4));
    pupil.Click(BoxesOf(window).Box(5));
    pupil.Click(Command::Check);
    pupil.Type("1");
    EXPECT_EQ(CurrentBox(window), 4);
    pupil.Click(Command::Hint);
    pupil.Press(Qt::Key_Tab);
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "7|3|||5|");
  });
}

TEST_F(WrittenDivision, OnlyTheQuotientOfADecimalDividendStaysOpenAfterACheck) {
  Visit("frmChiaTpNgRG", "51090", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Division("12,5", "5"));
    pupil.Type("3");
    pupil.Click(Command::Check);
    pupil.Type("22");
    EXPECT_EQ(Boxes(window), "2|||||");
  });
}

}  // namespace
}  // namespace quorvia
