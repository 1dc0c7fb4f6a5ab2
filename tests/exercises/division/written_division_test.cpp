/*
 * Poses long divisions in seven exercise windows and checks the written result, the caret, the
 * size of the digits and the heading. The problems come from fixed tables, from random operands
 * and from the windows' own generators. Tests that need a full solution share
 * SolveByHintsThenByKeys, which fills the boxes by hints, reads quotient and remainder off the
 * stage and then types the same text again. What it returns is held against a table entry, the
 * division identity or the result stored in the problem. The two readers tell quotient from
 * working by the x of box 0, so that box must be the leftmost of the quotient.
 */
#include <functional>
#include <limits>
#include <span>

#include "services/answers/boxes/box_answer.h"
#include "services/blocks/columns/digit_row.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;

// Both texts must parse, as the results are dereferenced unchecked: "0,25" gives mantissa 25 with
// 2 places. The count of struck zeros travels in QuestionType and stays 0 for windows that strike
// none.
Problem Division(const QString& dividend, const QString& divisor, Whole struck_zeros = 0) {
  const ScaledDecimal first = *ParseDecimal(dividend);
  const ScaledDecimal second = *ParseDecimal(divisor);
  return {.Operand1 = first.Mantissa,
          .Operand1Places = first.Places,
          .Operand2 = second.Mantissa,
          .Operand2Places = second.Places,
          .QuestionType = struck_zeros};
}

// A problem set in a window, and what the window is to show or take for it.
struct PosedDivision {
  const char* Window;
  Problem Posed;
  const char* Expected;
};

class WrittenDivision : public ExerciseFixture {
 protected:
  WrittenDivision() { context_.ButtonsOnNewProblem = false; }

  // Each case has a Visit of its own and is posed before the check runs, so the check meets the
  // boxes of that division.
  void ForEachPosed(std::span<const PosedDivision> cases,
                    const std::function<void(ExerciseWindow&, Pupil&, const QString&)>& check) {
    for (const PosedDivision& c : cases) {
      Visit(c.Window, "", [&](ExerciseWindow& window, Pupil& pupil) {
        window.Pose(c.Posed);
        check(window, pupil, c.Expected);
      });
    }
  }

  // The cast is to a reference, so a current answer that is not made of boxes throws std::bad_cast
  // here. The result refers to the window's own answer and copies nothing.
  static const BoxAnswer& BoxesOf(const ExerciseWindow& window) {
    return dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer());
  }

  // The boxes right of the divisor's bar all stand on the first box's line.
  static QString WrittenQuotient(const ExerciseWindow& window) {
    const BoxAnswer& boxes = BoxesOf(window);
    QString quotient;
    // Box 0 passes its own test and so begins the quotient, while the boxes of the working stand
    // further left and are skipped. The text follows the box numbers, so the quotient must be
    // numbered from left to right.
    for (int i = 0; i < boxes.Count(); ++i) {
      if (boxes.Box(i).x() >= boxes.Box(0).x()) quotient += boxes.Box(i).Text();
    }
    return quotient;
  }

  // The last line of the working, read from left to right.
  static QString WrittenRemainder(const ExerciseWindow& window) {
    const BoxAnswer& boxes = BoxesOf(window);
    std::vector<const AnswerBox*> last_line;
    for (int i = 0; i < boxes.Count(); ++i) {
      const AnswerBox& box = boxes.Box(i);
      // One pass finds the lowest line: a box further down empties the list and starts it anew,
      // one at the same y joins it, and one higher up is passed over. Boxes at y 40, 80, 80 and 60
      // leave the two at 80. The comparison is exact, so the boxes of one line must share one y.
      if (box.x() >= boxes.Box(0).x()) continue;
      if (!last_line.empty() && box.y() > last_line.front()->y()) last_line.clear();
      if (last_line.empty() || box.y() == last_line.front()->y()) last_line.push_back(&box);
    }
    // Sorting by x makes the number independent of the box numbering: a 1 at x 20 and a 2 at x 10
    // read as 21.
    std::ranges::sort(last_line, {}, &AnswerBox::x);
    QString remainder;
    for (const AnswerBox* box : last_line) remainder += box->Text();
    return remainder;
  }

  struct Written {
    QString Quotient;
    QString Remainder;
  };

  // Hints alone give a right answer; typing the same again needs no click; and the solution fits beside it.
  Written SolveByHintsThenByKeys(ExerciseWindow& window, Pupil& pupil) {
    // One click for each box is enough as long as a hint fills one box and moves on.
    for (int i = 0; i < BoxesOf(window).Count(); ++i) pupil.Click(Command::Hint);
    // This is the text of all boxes in box order, quotient and working mixed, so it can be typed
    // back in one go. It and the two readings are taken before the first Redo starts the entry
    // over.
    const QString written = Boxes(window).remove(u'|');
    const QString quotient = WrittenQuotient(window);
    const QString remainder = WrittenRemainder(window);
    EXPECT_TRUE(Check(pupil)) << quotient;
    // The whole text must be right, and the same text less its last character wrong, with picKq
    // showing in the second case only. The short entry comes last, so the window is left as it
    // stands after a wrong check.
    for (const bool complete : {true, false}) {
      pupil.Click(Command::Redo);
      pupil.Enter(complete ? written : written.chopped(1));
      EXPECT_EQ(Check(pupil), complete) << quotient;
      EXPECT_EQ(window.Find("picKq")->isVisible(), !complete);
      EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << quotient;
    }
    return {quotient, remainder};
  }
};

TEST_F(WrittenDivision, TakesWhateverATeacherCanSet) {
  context_.Settings.ShowReward = false;
  // Only the quotient is compared here. Whole-number windows drop the rest, as in 999999999 : 10
  // with 9 left over, while the decimal ones go on to the end, as in 1 : 256.
  const PosedDivision quotients[] = {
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
      {"frmChiaTPTPRG", Division("0,1", "0,256"), "0,390625"},
  };
  ForEachPosed(quotients, [&](ExerciseWindow& window, Pupil& pupil, const QString& quotient) {
    EXPECT_EQ(SolveByHintsThenByKeys(window, pupil).Quotient, quotient);
  });
}

// What a window can be given, by a generator or a teacher: mantissas of up to nine digits and a quotient that ends.
struct OperandDraw {
  const char* Window;
  bool IsDecimal;   // the quotient goes on past the comma until nothing remains
  Whole Places[2];  // at most, of the dividend and of the divisor
  int QuotientDigits = 8;
  bool StrikesZeros = false;
};

TEST_F(WrittenDivision, AnyOperandsComeOutAtQuotientTimesDivisorPlusRemainder) {
  context_.Settings.ShowReward = false;
  RandomSource random(11);
  // The digit count is drawn first and the value after it, so short numbers come up far more often
  // than in an even draw: with 8 digits, at least one draw in eight stays at 9 or below.
  const auto up_to_digits = [&](int digits) {
    return random.RandomBetween(1, LargestNDigitNumber(random.RandomBetween(1, digits)));
  };
  const OperandDraw draws[] = {
      {"frmChiaRG", false, {0, 0}},    {"frmChiaKRG", false, {0, 0}, 4}, {"frmChia0", false, {0, 0}, 8, true},
      {"frmChiaRuRG", true, {0, 0}},   {"frmChiaNgTpRG", true, {0, 4}},  {"frmChiaTpNgRG", true, {4, 0}},
      {"frmChiaTPTPRG", true, {4, 4}},
  };
  for (const OperandDraw& draw : draws) {
    Visit(draw.Window, "", [&](ExerciseWindow& window, Pupil& pupil) {
      // A draw that is skipped below does not count towards the 30. The first failure ends the
      // loop, and as HasFailure covers the whole test, the windows after it pose nothing.
      for (int posed = 0; posed < 30 && !HasFailure();) {
        ScaledDecimal dividend;
        ScaledDecimal divisor;
        if (draw.IsDecimal) {
          // A quotient ends when the divisor's factors other than 2 and 5 divide the dividend.
          const Whole common = up_to_digits(3);
          // The common factor cancels and leaves a divisor of twos and fives. With common 3, a
          // divisor of 3 * 8 = 24 and a dividend of 3 * 7 = 21 give 7 : 8 = 0,875.
          divisor = {common * random.RandomItem({1, 2, 4, 5, 8, 16, 25, 40, 125}),
                     random.RandomBetween(0, draw.Places[1])};
          dividend = {common * up_to_digits(6), random.RandomBetween(0, draw.Places[0])};
        } else {
          // Longer quotients get shorter divisors: 8 quotient digits allow a divisor of 5 digits,
          // and 4 allow 7. Products that still pass nine digits are dropped further down.
          divisor = {up_to_digits(9 - draw.QuotientDigits / 2), 0};
          // What is left over stays below the divisor, so the drawn factor is exactly the
          // quotient. Divisions with struck zeros leave nothing over.
          const Whole left_over = draw.StrikesZeros ? 0 : random.RandomBetween(0, divisor.Mantissa - 1);
          dividend = {divisor.Mantissa * up_to_digits(draw.QuotientDigits) + left_over, 0};
        }
        // Multiplied out of their places, which may pass 64 bits.
        using Wide = __int128;
        // The quotient as a whole number of units in the twelfth place: 12,5 : 5 is 125 * 10^11 /
        // 5, which stands for 2,5. Twelve places lose nothing in the decimal draws: the divisor's
        // factors need at most 4 places and the dividend adds at most 4 more.
        const Wide exact_mantissa =
            Wide{dividend.Mantissa} * Pow10(divisor.Places + 12 - dividend.Places) / divisor.Mantissa;
        // This must come before the narrowing cast below. It applies to whole-number draws too,
        // although they do not use the scaled value for their digit count.
        if (exact_mantissa > std::numeric_limits<Whole>::max()) continue;
        const ScaledDecimal exact{static_cast<Whole>(exact_mantissa), 12};
        // A decimal quotient counts each printed digit, the zero before the comma included: 0,875
        // counts as 4.
        const qsizetype quotient_digits = draw.IsDecimal ? FormatTrimmed(exact).remove(u',').size()
                                                         : DigitCount(dividend.Mantissa / divisor.Mantissa);
        if (DigitCount(dividend.Mantissa) > 9 || quotient_digits > 9) continue;
        ++posed;
        window.Pose({.Operand1 = dividend.Mantissa,
                     .Operand1Places = dividend.Places,
                     .Operand2 = divisor.Mantissa,
                     .Operand2Places = divisor.Places,
                     .QuestionType = draw.StrikesZeros ? random.RandomBetween(1, 4) : 0});
        SCOPED_TRACE(FormatAllPlaces(dividend) + " : " + FormatAllPlaces(divisor));
        const Written written = SolveByHintsThenByKeys(window, pupil);
        const ScaledDecimal quotient = *ParseDecimal(written.Quotient);
        // An empty or unreadable line would convert to 0, so for decimal windows this number alone
        // does not prove that the working was filled; the check of the hinted answer does.
        const Whole remainder = written.Remainder.toLongLong();
        // Dividend = quotient * divisor + remainder, multiplied out so that no fractions arise.
        // For 12,5 : 5 = 2,5 the left side is 25 * 5 * 10 + 0 and the right side 125 * 10, both
        // 1250.
        EXPECT_EQ(Wide{quotient.Mantissa} * divisor.Mantissa * Pow10(dividend.Places) +
                      Wide{remainder} * Pow10(quotient.Places + divisor.Places),
                  Wide{dividend.Mantissa} * Pow10(quotient.Places + divisor.Places));
        // The identity alone would also accept a quotient that is too small: 17 : 5 as 2 with 7
        // left over fits it, but 7 is not below 5. A decimal division must leave 0.
        EXPECT_LT(remainder, draw.IsDecimal ? 1 : divisor.Mantissa);
      }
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
      // Next is clicked in the loop's step, after the problem has been solved and compared, and
      // the reference to the shown problem is taken anew each round.
      for (int i = 0; i < 20; ++i, pupil.Click(Command::Next)) {
        pupil.PreferMouse(i % 2 == 0);
        const Problem& problem = window.ShownProblem();
        EXPECT_EQ(SolveByHintsThenByKeys(window, pupil).Quotient,
                  FormatAllPlaces({problem.ResultValue, problem.ResultPlaces}));
      }
    });
  }
}

// The widths on the stage of the digits that the solution prints.
std::vector<double> SolutionDigitWidths(const QGraphicsItem& item) {
  // Walks the children depth first; the item passed in is not measured itself. Commas and rows of
  // several characters are left out. Scene bounds include the scaling of the parents, so these
  // widths compare directly with those of the boxes.
  std::vector<double> widths;
  for (const QGraphicsItem* child : item.childItems()) {
    const auto* digit = dynamic_cast<const DigitRow*>(child);
    if (digit && digit->Text().size() == 1 && digit->Text()[0].isDigit()) {
      widths.push_back(digit->sceneBoundingRect().width());
    }
    std::ranges::copy(SolutionDigitWidths(*child), std::back_inserter(widths));
  }
  return widths;
}

// The longest workings and the widest lines that a window is given read from the back of the class. The pupil's
// division keeps its size when the solution comes beside it, and the solution's digits are as large as its boxes.
TEST_F(WrittenDivision, TheLargestDivisionsReadAndTheirSolutionIsAsLarge) {
  context_.Settings.ShowReward = false;
  const PosedDivision largest[] = {
      {"frmChiaKRG", Division("171875218", "12"), "14322934"},  // eight steps of two lines each
      {"frmChiaKRG", Division("999999999", "100001"), "9999"},
      {"frmChiaRG", Division("2147483646", "7"), "306783378"},
      {"frmChiaRG", Division("971059622", "130196"), "7458"},
      {"frmChia0", Division("99999999", "1", 4), "99999999"},
      {"frmChiaRuRG", Division("99999999", "2"), "49999999,5"},
      {"frmChiaRuRG", Division("1", "256"), "0,00390625"},
      {"frmChiaNgTpRG", Division("9", "0,00000008"), "112500000"},
      {"frmChiaTpNgRG", Division("4,560621", "75"), "0,06080828"},
      {"frmChiaTPTPRG", Division("0,725125", "1,5625"), "0,46408"},
      {"frmChiaTPTPRG", Division("9,99999999", "1,11111111"), "9"},
      {"frmChiaTPTPRG", Division("0,1", "0,256"), "0,390625"},
  };
  ForEachPosed(largest, [&](ExerciseWindow& window, Pupil& pupil, const QString& quotient) {
    const BoxAnswer& boxes = BoxesOf(window);
    // Taken before the check, so that the size afterwards can be compared with it.
    const QSizeF box = boxes.Box(0).sceneBoundingRect().size();
    EXPECT_GE(robot::SmallestTextScale(window), 0.7) << quotient;
    // One digit is a wrong answer even where it is the whole quotient, as the 9 of 9,99999999 :
    // 1,11111111, because the working is still empty. The wrong check brings up the solution.
    EXPECT_FALSE(Check(pupil, QString(quotient[0])));
    EXPECT_GE(robot::SmallestTextScale(window), 0.7) << quotient;
    EXPECT_EQ(boxes.Box(0).sceneBoundingRect().size(), box) << quotient;
    // Each alone would pass on an empty list, so the list must also hold something.
    EXPECT_THAT(SolutionDigitWidths(*window.Find("picKq")),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::DoubleNear(box.width(), 1))))
        << quotient;
  });
}

// A division of many lines takes the board's height beside the instruction before its digits shrink, and as large
// stands beside its solution, which takes the instruction's place and gives it back at a redo.
TEST_F(WrittenDivision, ADivisionOfManyLinesTakesTheBoardsHeight) {
  const QString instruction = "Thực hiện phép chia không nhẩm sau:";
  const PosedDivision tall[] = {
      {"frmChiaKRG", Division("738114535", "21"), "35148311"},  // seventeen lines
      {"frmChiaKRG", Division("171875218", "12"), "14322934"},
  };
  ForEachPosed(tall, [&](ExerciseWindow& window, Pupil& pupil, const QString& quotient) {
    EXPECT_GE(robot::SmallestTextScale(window), 0.8) << quotient;
    EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << quotient;
    EXPECT_FALSE(Check(pupil, QString(quotient[0])));
    EXPECT_GE(robot::SmallestTextScale(window), 0.8) << quotient;
    EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << quotient;
    EXPECT_THAT(Texts(window), testing::Not(testing::Contains(instruction)));
    pupil.Click(Command::Redo);
    EXPECT_THAT(Texts(window), testing::Contains(instruction));
    EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << quotient;
  });
}

TEST_F(WrittenDivision, TheCaretGoesOnToTheNextEmptyBoxAndTheHintFollowsIt) {
  Visit("frmChiaRuRG", "51100", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Division("45", "6"));
    // The comma is passed over, so 7 and 3 land in boxes 0 and 1.
    pupil.Type("7,3");  // the working takes no comma
    pupil.Click(BoxesOf(window).Box(0));
    // The mended quotient leads on past the filled box to the first empty one, where Backspace takes the 8 back.
    pupil.Type("98");
    EXPECT_EQ(Boxes(window), "9|3|8|||");
    pupil.Press(Qt::Key_Backspace);
    EXPECT_EQ(Boxes(window), "9|3||||");
    EXPECT_EQ(CurrentBox(window), 2);

    pupil.Click(BoxesOf(window).Box(4));
    pupil.Click(BoxesOf(window).Box(5));
    pupil.Click(Command::Check);
    pupil.Type("1");
    EXPECT_EQ(CurrentBox(window), 4);
    pupil.Click(Command::Hint);
    pupil.Press(Qt::Key_Tab);
    pupil.Click(Command::Hint);
    // 45 : 6 is 7,5 with 3 left after the first step: 7 has replaced the wrong 9 in box 0, and the
    // 5 stands in box 4.
    EXPECT_EQ(Boxes(window), "7|3|||5|");
  });
}

TEST_F(WrittenDivision, TheProblemAsSetStandsAboveTheBoardWithoutTrailingZeros) {
  const PosedDivision headers[] = {
      {"frmChiaNgTpRG", Division("6", "1,50"), "6 : 1,5 ="},
      {"frmChiaTPTPRG", Division("1,500", "0,40"), "1,5 : 0,4 ="},
      {"frmChiaTPTPRG", Division("12,36", "0,4"), "12,36 : 0,4 ="},
  };
  ForEachPosed(headers, [&](ExerciseWindow& window, Pupil&, const QString& header) {
    EXPECT_THAT(Texts(window), testing::Contains(header));
  });
}

TEST_F(WrittenDivision, OnlyTheQuotientOfADecimalDividendStaysOpenAfterACheck) {
  Visit("frmChiaTpNgRG", "51090", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Division("12,5", "5"));
    pupil.Type("3");
    pupil.Click(Command::Check);
    // The first 2 replaces the wrong 3 in box 0, and the second finds no box that takes it.
    pupil.Type("22");
    EXPECT_EQ(Boxes(window), "2|||||");
  });
}

}  // namespace
}  // namespace quorvia
