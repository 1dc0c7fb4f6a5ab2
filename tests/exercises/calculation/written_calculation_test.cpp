/*
 * Poses written calculations in their windows, has a simulated pupil enter the digits and compares
 * verdicts, signs, row positions, cursor moves and pictures with what the arithmetic demands.
 * Decimals and Operating build the problems from scaled decimals, a whole number with a count of
 * places. Other tests let the windows draw their own problems and read the numbers or signs back
 * from the texts on show.
 */
#include <map>

#include "services/answers/boxes/box_answer.h"
#include "services/blocks/columns/digit_row.h"
#include "services/blocks/moving/counting_tags.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;

// A ScaledDecimal such as {225, 2} stands for 2,25. The two codes are the operations between the
// three numbers, 0 to add and 1 to subtract, and matter only to the exercises that have three
// operands.
Problem Decimals(ScaledDecimal a, ScaledDecimal b, ScaledDecimal c = {}, Whole first = 0, Whole second = 0) {
  return {.Operand1 = a.Mantissa,
          .Operand1Places = a.Places,
          .Operand2 = b.Mantissa,
          .Operand2Places = b.Places,
          .Operand3 = c.Mantissa,
          .Operand3Places = c.Places,
          .FirstOperationCode = first,
          .SecondOperationCode = second};
}

// The window is given the quotient rather than left to find it, but only 3,6 : 4 = 0,9 below
// passes one; the whole-number divisions leave it at its default.
Problem Operating(Operation operation, ScaledDecimal a, ScaledDecimal b, ScaledDecimal quotient = {}) {
  Problem problem = Decimals(a, b);
  problem.SetOperation(operation);
  problem.ResultValue = quotient.Mantissa;
  problem.ResultPlaces = quotient.Places;
  return problem;
}

class WrittenCalculation : public ExerciseFixture {};

TEST_F(WrittenCalculation, ColumnsKeepTrailingZerosAndLinesDropThem) {
  // Columns are typed from the right and keep their places: 2,5 + 1,5 + 3 is 7,0 and goes in as
  // 0,7. On a line the same sum is just 7, and 10,25 - 3,2 - 1,05 is 6.
  ExpectVerdicts("frmAddSub3Row", {{Decimals({125}, {38}, {7}), "071"},
                                   {Decimals({15, 1}, {225, 2}, {3}), "57,6"},
                                   {Decimals({25, 1}, {15, 1}, {3}), "0,7"},
                                   {Decimals({5, 2}, {2, 2}, {3, 2}), "01,0"}});
  ExpectVerdicts("frmNgang3So", {{Decimals({45}, {30}, {12}, 0, 1), "63"},
                                 {Decimals({25, 1}, {15, 1}, {3}), ",7"},
                                 {Decimals({1025, 2}, {32, 1}, {105, 2}, 1, 1), "6"},
                                 {Decimals({75, 1}, {225, 2}, {1}, 1, 0), "6,25"}});
  // Products on a line are typed from the left with all their places, up to 99999,99 x 9999,999 =
  // 999999800,00001.
  ExpectVerdicts("frmNgangChiaTP", {{Operating(Operation::Subtract, {75, 1}, {25, 1}), "5"},
                                    {Operating(Operation::Multiply, {2, 1}, {3, 1}), "0,06"},
                                    {Operating(Operation::Multiply, {9999999, 2}, {9999999, 3}), "999999800,00001"},
                                    {Operating(Operation::Divide, {36, 1}, {4}, {9, 1}), "0,9"}});
}

// Beside the columns, and in the line that some actions show in turn with them, stands the sign of the action's own
// operation, and no other.
TEST_F(WrittenCalculation, EveryCalculationShowsTheSignOfItsOperation) {
  const std::map<QString, QString> signs{
      {"2101", "+"},    {"2102", "−"},    {"5102a", "+"},   {"5104a", "−"}, {"3107a", "+"},
      {"3115", "×"},    {"5106a", "×"},   {"T5201", "+"},   {"T5202", "−"}, {"T5203", "×"},
      {"FTU1201", "+"}, {"FTU1202", "−"}, {"FTU3103", "×"},
  };
  const QStringList every_sign{"+", "−", "×", ":"};
  // Four problems are played for each action because some actions change between a column and a
  // line, and both forms must show the sign.
  robot::Robot robot(program_, {.Count = 4, .Texts = true}, [&](const robot::Outcome& outcome) {
    QStringList shown;
    for (const QString& text : outcome.Texts) {
      if (every_sign.contains(text.trimmed())) shown.append(text.trimmed());
    }
    // Repeated signs fall together, so the list equals the single expected sign only if that sign
    // was shown and no other was.
    shown.removeDuplicates();
    EXPECT_EQ(shown, QStringList{signs.at(outcome.Action)}) << outcome.Action << " in " << outcome.Window;
  });
  for (const auto& [action, sign] : signs) robot.Play(action);
}

TEST_F(WrittenCalculation, MultiplicationAsksForEveryPartialProductFromTheRight) {
  // A partial product of zeros is written out as well: 123 x 405 needs 516, 000 and 294 before the
  // sum 49815, entered as 51894. With a one-digit second factor there is no sum to add. In the
  // last case eight partial products of 9 take the first eight keys, and the sum takes the other
  // eight.
  ExpectVerdicts("frmNhanNguyen", {{Decimals({4125}, {7}), "57882"},
                                   {Decimals({123}, {405}),
                                    "516"
                                    "000"
                                    "294"
                                    "51894"},
                                   {Decimals({123}, {45}),
                                    "516"
                                    "294"
                                    "5354",
                                    false},
                                   {Decimals({9}, {11111111}),
                                    "99999999"
                                    "99999999"}});
  // The decimal points are left out of the working and come back in a last row. For 1,25 x 3,4 the
  // pupil enters 500, 375 and 4250, each from the right, and then 4,25. The last row drops zeros
  // at the end, so 2,5 x 4 ends in 10.
  ExpectVerdicts("frmNhanTP", {{Decimals({25, 1}, {4}),
                                "001"
                                "01"},
                               {Decimals({5, 2}, {3, 1}),
                                "51"
                                "510,0"},
                               {Decimals({125, 2}, {34, 1}),
                                "005"
                                "573"
                                "0524"
                                "52,4"}});
}

TEST_F(WrittenCalculation, TheSolvedProductEndsUnderTheUnits) {
  Visit("frmNhanNguyen", "", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Decimals({99}, {19}));
    // A wrong answer makes the window show the solved calculation, whose rows are measured below.
    Check(pupil, "0");
    std::map<QString, double> right_edges;  // of the left copy
    for (const QGraphicsItem* item : window.scene()->items(Qt::AscendingOrder)) {
      const auto* row = dynamic_cast<const DigitRow*>(item);
      // Rows are keyed by their text, so of two rows with the same digits the one later in
      // stacking order wins. That is why 99, both a factor and a partial product here, is not
      // compared.
      if (row && row->isVisible()) right_edges[row->Text()] = row->mapToScene(row->Rect().topRight()).x();
    }
    EXPECT_DOUBLE_EQ(right_edges.at("1881"), right_edges.at("19"));
    EXPECT_DOUBLE_EQ(right_edges.at("891"), right_edges.at("19"));
  });
}

// Boxes are numbered in the order they are filled, from the units to the left. Right therefore
// goes from box 0, the end of the first row, to box 5, the start of the second, and Left goes
// back. Down follows the column: box 1 leads to 3, but box 0 has nothing beneath it in the shifted
// row and stays.
TEST_F(WrittenCalculation, ArrowsFollowTheStaggeredRows) {
  // 123 x 45 has the boxes 2 1 0, then 5 4 3 a column further left, then 9 8 7 6.
  const struct {
    int from;
    Qt::Key key;
    int to;
  } moves[] = {{0, Qt::Key_Right, 5}, {6, Qt::Key_Right, 6}, {5, Qt::Key_Left, 0}, {2, Qt::Key_Left, 2},
               {0, Qt::Key_Down, 0},  {1, Qt::Key_Down, 3},  {3, Qt::Key_Down, 7}, {6, Qt::Key_Up, 3},
               {5, Qt::Key_Up, 5},    {4, Qt::Key_Home, 9}};
  Visit("frmNhanNguyen", "", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Decimals({123}, {45}));
    for (const auto& move : moves) {
      // Clicking the starting box first makes every move independent of the one before.
      pupil.Click(dynamic_cast<BoxAnswer&>(*window.CurrentAnswer()).Box(move.from));
      pupil.Press(move.key);
      EXPECT_EQ(CurrentBox(window), move.to) << "from " << move.from;
    }
  });
}

TEST_F(WrittenCalculation, TableRowsAreFactsOfTheChosenTables) {
  for (const auto& [code, lowest, highest] : {std::tuple("31097", 7, 7), {"2202", 1, 5}, {"3113", 6, 10}}) {
    // Of the three cases only the one for the tables 6 to 10 is a division.
    const bool divides = lowest == 6;
    Visit(divides ? "frmBangChia" : "frmBangNhan", code, [&](ExerciseWindow& window, Pupil& pupil) {
      const QStringList texts = Texts(window);
      QString results;
      for (qsizetype sign = 0; sign < texts.size(); ++sign) {
        // The numbers of a fact are the texts just before and after its sign, so the signs are
        // used to find them.
        if (texts[sign] != (divides ? ":" : "×")) continue;
        const int a = texts[sign - 1].toInt();
        const int b = texts[sign + 1].toInt();
        // The table is named by the first factor of a multiplication but by the divisor of a
        // division.
        EXPECT_THAT(divides ? b : a, testing::AllOf(testing::Ge(lowest), testing::Le(highest)));
        results += QString::number(divides ? a / b : a * b);
      }
      pupil.Type(results);
      // One more digit has nowhere to go and must not disturb the finished answers, which are then
      // checked without typing anything else.
      pupil.ClickKeypad("5");  // the last row is complete
      EXPECT_TRUE(Check(pupil, "")) << code;
    });
  }
}

// A calculation written on one line shows its solution, after a wrong answer, with its long numbers in groups of three
// as the line writes its own.
TEST_F(WrittenCalculation, TheSolutionOfALineGroupsItsNumbersAsTheLineDoes) {
  context_.Settings.ShowSolution = true;
  const std::pair<const char*, const char*> windows[] = {{"frmNgang", "4153"},       {"frmNgang", "P41116"},
                                                         {"frmNgang3So", "3219a"},   {"frmNgang3So", "4108"},
                                                         {"frmNgangChiaTP", "5108"}, {"frmNgangChiaTP", "5105b"}};
  int grouped = 0;
  for (const auto& [id, code] : windows) {
    Visit(id, code, [&](ExerciseWindow& window, Pupil& pupil) {
      for (int problem = 0; problem < 12; ++problem) {
        // The answer is spoiled on purpose, since it is after a wrong one that the solution
        // appears.
        window.CurrentAnswer()->Demonstrate(pupil, Attempt::Spoiled);
        EXPECT_EQ(Verdict(pupil), false) << code;
        for (const QGraphicsItem* item : window.scene()->items()) {
          if (!item->isVisible()) continue;
          const auto* label = dynamic_cast<const Label*>(item);
          const auto* digits = dynamic_cast<const DigitRow*>(item);
          // Items that are neither a label nor a row of digits give an empty text, which passes.
          const QString text = label ? label->Shown() : digits ? digits->Text() : QString();
          EXPECT_THAT(UngroupedNumbers(text), testing::IsEmpty()) << code << ": " << text;
          grouped += text.contains(kGroupSeparator);
        }
        pupil.Click(Command::Next);
      }
    });
  }
  // Numbers are drawn at random and short ones need no grouping, so without this count the test
  // could pass without having met a grouped number.
  EXPECT_GT(grouped, 30);
}

TEST_F(WrittenCalculation, PicturedFactsCountUpToTheResultAndLargeOnesHaveNoPicture) {
  Visit("frmNhanChiaHS", "2213", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(Operating(Operation::Divide, {6}, {3}));
    const auto& tags = dynamic_cast<CountingTags&>(*window.Find("picNumber"));
    pupil.Click(Command::Hint);
    // The tags appear one after another, so their number is final only when the counting has
    // stopped.
    EXPECT_TRUE(pupil.WaitUntil([&] { return !tags.IsCounting(); }));
    EXPECT_EQ(tags.ShownCount(), 2);
    pupil.Click(Command::Redo);
    EXPECT_EQ(tags.ShownCount(), 0);
    // The result is 2, and the 7 typed after it must not spoil the full box.
    EXPECT_TRUE(Check(pupil, "27"));

    window.Pose(Operating(Operation::Divide, {24}, {2}));
    EXPECT_EQ(window.Find("imgDem"), nullptr);
    EXPECT_TRUE(Check(pupil, "12"));
  });
}

}  // namespace
}  // namespace quorvia
