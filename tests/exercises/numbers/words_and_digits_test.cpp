/*
 * Compares the digits and Vietnamese words of whole numbers, decimals and fractions with fixed
 * texts, then has a pupil write either form and looks at the verdict. Three helpers build the
 * problems, told apart by ProblemMode. Words are mostly typed as Telex keys, which the window
 * composes into marked letters. Text from an input method arrives already composed and is sent as
 * Qt events instead.
 */
#include <QApplication>
#include <QInputMethodEvent>

#include "exercises/numbers/writing/written_number.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;

// A double holds whole numbers exactly up to 2^53, far above the largest value used here.
Problem WholeNumber(double value) { return {.ResultReal = value, .ProblemMode = 1}; }
// The value is the mantissa with its last digits moved behind the comma: 305 with 2 places is
// 3,05, and 1250 with 2 places is written 12,5. Option 1 reads the decimals of 3,005 digit by
// digit, while option 0 reads them as one number with its hundreds.
Problem Decimal(double mantissa, Whole places, Whole option = 1) {
  return {.ResultPlaces = places, .ResultReal = mantissa, .ProblemMode = 2, .ProblemOption = option};
}
Problem FractionOf(double numerator, double denominator) {
  return {.ResultReal = numerator, .Operand2Real = denominator, .ProblemMode = 3};
}

class WordsAndDigits : public ExerciseFixture {};

TEST(WrittenNumber, HasItsDigitsAndItsReading) {
  const struct {
    Problem problem;
    // For a fraction this is the numerator alone, though the words read both terms.
    const char* digits;
    const char* words;
  } cases[] = {
      {WholeNumber(0), "0", "Không"},
      {WholeNumber(3e9), "3000000000", "Ba tỉ"},
      {Decimal(305, 2), "3,05", "Ba phẩy không năm"},
      {Decimal(3005, 3), "3,005", "Ba phẩy không không năm"},
      {Decimal(3005, 3, 0), "3,005", "Ba phẩy không trăm linh năm"},
      {Decimal(1, 5), "0,00001", "Không phẩy không không không không một"},
      {Decimal(1250, 2), "12,5", "Mười hai phẩy năm"},
      {Decimal(21, 0), "21", "Hai mươi mốt"},
      {FractionOf(3, 4), "3", "Ba phần bốn"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WrittenNumber(c.problem).Digits, c.digits);
    EXPECT_EQ(WrittenNumber(c.problem).Words, c.words);
  }
}

TEST_F(WordsAndDigits, WordsTypedInTelexAreJudgedByTheirLettersAndMarks) {
  context_.Settings.ShowReward = false;
  Visit("frmVietDocSo", "3101a", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(WholeNumber(715));
    // The keys compose as bayr to bảy, trawm to trăm, muwowif to mười and lawm to lăm, while the
    // stray 7 is dropped.
    pupil.Type("bayr trawm 7muwowif lawm");
    EXPECT_EQ(Boxes(window), "bảy trăm mười lăm");
    EXPECT_TRUE(Check(pupil));

    // Case, outer spaces, a full stop and a tone key typed before the last letter do no harm. A
    // wrong vowel or missing marks do, and an empty answer still counts as a check.
    for (const auto& [keys, right] : {std::pair{" BOOSN.", true}, {"baanr", false}, {"bon", false}, {"", false}}) {
      window.Pose(WholeNumber(4));
      pupil.Type(keys);
      EXPECT_EQ(Check(pupil), right) << keys;
      EXPECT_EQ(context_.CheckCount, 1);
    }
  });
}

TEST_F(WordsAndDigits, ReadingsThatClassWritesAlikeAreRightAndNoOther) {
  context_.Settings.ShowReward = false;
  // Entries without a third value are expected to be right. The word tư may stand for 4 in 24 and
  // as a denominator, but not in 14.
  ExpectVerdicts("frmVietDocSo", {
                                     {WholeNumber(24), "hai muwowi tw"},
                                     {WholeNumber(24), "hai muwowi boons"},
                                     {WholeNumber(105), "mootj trawm ler nawm"},
                                     {WholeNumber(1000), "Mootj NGANF"},
                                     {WholeNumber(1e9), "mootj tyr"},
                                     {WholeNumber(1e9), "Mootj TIR"},
                                     {WholeNumber(21e9), "hai muwowi moots tir"},
                                     {Decimal(324, 2), "ba phaayr hai muwowi boons"},
                                     {FractionOf(1, 4), "mootj phaanf tw"},
                                     {WholeNumber(1000), "mootj ngaanf", false},
                                     {WholeNumber(14), "muwowif tw", false},
                                     {WholeNumber(24), "hai tw", false},
                                     {WholeNumber(25), "hai muwowi nawm", false},
                                     {WholeNumber(1e9), "mootj tis", false},
                                     {WholeNumber(1e9), "mootj tyr tir", false},
                                 });
}

TEST_F(WordsAndDigits, TheInputMethodsTextIsFilteredAndLockedButNotComposedAgain) {
  Visit("frmVietDocSo", "1211", [&](ExerciseWindow& window, Pupil& pupil) {
    // The commit string is final text; the draft is what the input method is still composing and
    // may replace.
    const auto compose = [&](const QString& text, const QString& draft) {
      QInputMethodEvent event(draft, {});
      event.setCommitString(text);
      QApplication::sendEvent(&window, &event);
    };
    // Qt asks this before it lets an input method work on a window, so the answer must be yes.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(&window, &query);
    EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());

    window.Pose(WholeNumber(60));
    compose("", "sa1u");
    // The letter a with a separate combining accent must become á, and the digit is dropped. The
    // draft shows behind the committed text.
    compose("sa\u0301u 6", "mươ");
    EXPECT_EQ(Boxes(window), "sáu mươ");
    // Typed as a Telex key, the s would set a tone; committed text must keep it as a letter.
    // Backspace then leaves the right words for 60.
    compose("mươis", "");
    EXPECT_EQ(Boxes(window), "sáu mươis");
    pupil.Press(Qt::Key_Backspace);
    EXPECT_TRUE(Check(pupil));
    // The answer is locked after its check, so committed text must not reach it either.
    compose("ba", "");
    EXPECT_EQ(Boxes(window), "sáu mươi");
  });
}

TEST_F(WordsAndDigits, DigitsMustBeExactAndAFractionIsHintedTermByTerm) {
  Visit("frmDocVietSo", "N5110a", [&](ExerciseWindow& window, Pupil& pupil) {
    // A point passes for the comma, but extra zeros are refused although the value is equal.
    for (const auto& [keys, right] : {std::pair{"12.5", true}, {"12,50", false}, {"012,5", false}}) {
      window.Pose(Decimal(125, 1));
      pupil.Type(keys);
      EXPECT_EQ(Check(pupil), right) << keys;
    }
    window.Pose(FractionOf(3, 100));
    // Down moves to the denominator, so the hint fills in 100 there. A check with the numerator
    // still empty is not counted, and the pupil can go on.
    pupil.Press(Qt::Key_Down);
    pupil.Click(Command::Hint);
    pupil.Click(Command::Check);
    EXPECT_EQ(Boxes(window), "|100");
    EXPECT_EQ(context_.CheckCount, 0);
    pupil.Click("NumberText");
    pupil.ClickKeypad("3");
    EXPECT_TRUE(Check(pupil));
  });
}

TEST_F(WordsAndDigits, TheLargestProblemsFitWithTheirSolutions) {
  for (const char* id : {"frmVietDocSo", "frmDocVietSo"}) {
    Visit(id, "1211", [&](ExerciseWindow& window, Pupil& pupil) {
      for (const Problem& problem : {WholeNumber(99), WholeNumber(100), WholeNumber(959'959'959'959),
                                     Decimal(959'959'959, 5), FractionOf(959'959, 999'999), FractionOf(1, 999'999)}) {
        window.Pose(problem);
        // A wrong answer is given on purpose, so that the layout is examined with the solution on
        // the screen too.
        window.CurrentAnswer()->Demonstrate(pupil, Attempt::Spoiled);
        EXPECT_FALSE(Check(pupil));
        EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << id << ' ' << problem.ResultReal;
      }
    });
  }
}

}  // namespace
}  // namespace quorvia
