/*
 * Tests questions on divisibility first as plain objects and then in their window. The rule a
 * number must meet is read from the Vietnamese words of the question, independently of the code
 * that judges it, so wording, examples and verdicts are held against one another. The window tests
 * pose such questions with chosen ranges and answer them by keyboard, keypad, ticks or a hint.
 */
#include <QRegularExpression>

#include "exercises/division/divisibility_question.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;
using enum DivisibilityType;

// A kind that is neither 0 nor 1 leaves the question's type as it is.
Problem Asking(DivisibilityType type, Whole low, Whole high, Whole variant = 0) {
  // The numbers of the question come from low to high, so equal bounds pin it to one number.
  return {.QuestionType = static_cast<Whole>(type),
          .ProblemKind = -1,
          .ProblemVariant = variant,
          .Quantity1Big = low,
          .Quantity2Big = high};
}

// What the question's own words ask of a number.
bool AnswersTheWords(const QString& words, Whole number) {
  std::vector<bool> divides;
  // Divisors are single digits after "cho" or "và". A digit followed by "số" says how many numbers
  // are wanted and is skipped.
  for (const auto& match : QRegularExpression("(?:cho|và) (\\d)(?! số)").globalMatch(words)) {
    divides.push_back(number % match.captured(1).toInt() == 0);
  }
  // The order of these tests matters: "chia hết cho 3 nhưng không chia hết cho 2" also contains
  // "không chia", but asks for the first divisor without the second. With a single divisor front
  // and back are the same element, so the last line tests just that one. The words must name at
  // least one divisor.
  if (words.contains("nhưng")) return divides.front() && !divides.back();
  if (words.contains("không chia")) return !divides.front() && !divides.back();
  return divides.front() && divides.back();
}

TEST(DivisibilityQuestion, EveryRangeGivesAQuestionWhoseExampleAnswersIt) {
  RandomSource random(3);
  // Besides ordinary ranges there are some with a single number, one of them zero, where the
  // question must still find enough numbers.
  const std::pair<Whole, Whole> ranges[] = {{10, 9999}, {1, 9}, {0, 0}, {7, 7}, {40000, 99999}, {99999, 99999}};
  for (const auto& [low, high] : ranges) {
    for (int i = 0; i < 400; ++i) {
      // Runs through the types 2 to 11, 40 times each for every range.
      const auto type = static_cast<DivisibilityType>(2 + i % 10);
      const DivisibilityQuestion question = MakeDivisibilityQuestion(random, Asking(type, low, high));
      const QString words = question.Lines().join(u' ');
      SCOPED_TRACE(words + QString(" %1..%2").arg(low).arg(high));
      const auto answers = [&](Whole number) { return AnswersTheWords(words, number); };
      if (type == TickMultiples) {
        ASSERT_EQ(QSet<Whole>(question.Numbers.begin(), question.Numbers.end()).size(), 5);
        ASSERT_TRUE(std::ranges::any_of(question.Numbers, answers));
        continue;
      }
      // Here the rule holds for the sum of the two examples and not for each of them.
      if (type == WriteTwoWithDivisibleSum) {
        ASSERT_TRUE(answers(question.Examples[0] + question.Examples[1]));
      } else {
        ASSERT_TRUE(std::ranges::all_of(question.Examples, answers));
      }
      // A question that offers numbers to choose from must have exactly one right choice among
      // them.
      ASSERT_EQ(std::ranges::count_if(question.Numbers, answers), question.Numbers.empty() ? 0 : 1);
      QStringList entries;
      for (const Whole example : question.Examples) entries.append(QString::number(example));
      ASSERT_THAT(question.Judge(entries), testing::Each(true));
    }
  }
}

TEST(DivisibilityQuestion, OpenAnswersAreJudgedByTheRule) {
  const DivisibilityQuestion multiples{WriteTwoMultiples, 5};
  // Asks for multiples of 3 that are not multiples of 2, so 9 and 21 are right and 12 is not.
  const DivisibilityQuestion first_only{WriteTwoMultiplesOfFirstOnly, 3, 2};
  // 13 + 29 = 42 is right. 12 + 300 = 312 divides by 3 too, but 300 has three digits. With 1 and
  // 31 it is the first entry that is marked wrong, for having one digit.
  const DivisibilityQuestion sum{.Type = WriteTwoWithDivisibleSum, .Divisor = 3, .Digits = 2};
  const struct {
    DivisibilityQuestion question;
    QStringList entries;
    std::vector<bool> right;
  } cases[] = {
      // A number that fits is right beside one that does not; of a sum that does not divide, the second number.
      {multiples, {"15", "15"}, {true, true}},   {multiples, {"0", "999995"}, {true, true}},
      {multiples, {"15", ""}, {true, false}},    {multiples, {"15", "21"}, {true, false}},
      {multiples, {"15", "020"}, {true, false}}, {first_only, {"9", "21"}, {true, true}},
      {first_only, {"9", "12"}, {true, false}},  {{WriteCommonMultiple, 2, 9}, {"27"}, {false}},
      {sum, {"13", "29"}, {true, true}},         {sum, {"12", "300"}, {true, false}},
      {sum, {"12", "31"}, {true, false}},        {sum, {"1", "31"}, {false, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.question.Judge(c.entries), c.right) << c.entries.join(u' ');
}

class Divisibility : public ExerciseFixture {
 protected:
  Divisibility() { context_.Settings.ShowReward = false; }
};

TEST_F(Divisibility, YesAndNoAreTypedInAnyCaseOrPutInByAKey) {
  Visit("frmDivide2593", "A4201", [&](ExerciseWindow& window, Pupil& pupil) {
    const auto accepts = [&](Whole number, const QString& keys) {
      window.Pose(Asking(IsItDivisible, number, number, 1));
      // No keys means that the answer is put in with the keypad, whose 0 key enters a yes here: it
      // is right for 1234 and wrong for 1235.
      keys.isEmpty() ? pupil.ClickKeypad("0") : pupil.Type(keys);
      return Check(pupil);
    };
    EXPECT_TRUE(accepts(1234, ""));
    EXPECT_FALSE(accepts(1235, ""));
    // In Telex typing "cos" gives "có" and "oo" gives "ô", so these keys spell yes and no.
    EXPECT_TRUE(accepts(1234, "COS"));
    EXPECT_FALSE(accepts(1234, "khoong"));
    EXPECT_TRUE(accepts(1235, "KHÔNG"));
  });
}

TEST_F(Divisibility, ExactlyTheMultiplesAreTickedAndACheckLocksThem) {
  context_.ButtonsOnNewProblem = false;
  Visit("frmDivide2593", "A4202", [&](ExerciseWindow& window, Pupil& pupil) {
    // The range holds just five numbers, so all of them are on show and can be found by their
    // text.
    window.Pose(Asking(TickMultiples, 99991, 99995, 2));
    pupil.Click(Command::Check);
    // A check with nothing ticked is not counted.
    EXPECT_EQ(context_.CheckCount, 0);
    const auto tick = [&](const QString& number) {
      for (int i = 0; i < 5; ++i) {
        const Item& box = *window.Find(QString("ImgCheck(%1)").arg(i));
        if (static_cast<const Label*>(box.parentItem())->Text() == number) pupil.Click(box);
      }
      return Check(pupil);
    };
    EXPECT_TRUE(tick("99995"));
    // The earlier check has locked the boxes, so this click changes nothing and the verdict stays
    // right. After Redo the same click makes it wrong.
    EXPECT_TRUE(tick("99992"));
    pupil.Click(Command::Redo);
    EXPECT_FALSE(tick("99992"));
    EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty());
  });
}

TEST_F(Divisibility, OneHintFillsEveryBoxRightly) {
  Visit("frmDivide2593", "A4209", [&](ExerciseWindow& window, Pupil& pupil) {
    for (int type = 1; type <= 11; ++type) {
      if (DivisibilityType(type) == TickMultiples) continue;
      window.Pose(Asking(DivisibilityType(type), 99999, 99999));
      pupil.Click(Command::Hint);
      pupil.Click(Command::Check);
      // The count is 1 for each type in turn, so posing a question has to start it again from
      // zero.
      EXPECT_TRUE(context_.CheckCount == 1 && context_.LastCheckResult) << type;
      EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty());
    }
  });
}

}  // namespace
}  // namespace quorvia
