#include <QDir>

#include <cmath>

#include "core/numbers/two_unit_number.h"
#include "core/tables/data_source.h"
#include "exercises/measures/measure_look.h"
#include "exercises/measures/units/unit_conversion.h"
#include "generators/measures/units.h"
#include "generators/money/money_comparisons.h"
#include "platform/media/picture.h"
#include "platform/stage/figure.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/box_answer.h"
#include "services/blocks/lines/unit_label.h"
#include "services/long_division/two_unit_division_boxes.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

constexpr Whole kLength = 1;
constexpr Whole kArea = 2;
constexpr Whole kMass = 4;
constexpr Whole kMetres = 3;
constexpr Whole kDecimetres = 2;
constexpr Whole kKilograms = 3;

Problem Sum(Operation sign, Whole kind, Whole unit, TwoUnitNumber first, TwoUnitNumber second) {
  Problem problem{.OperationCode = static_cast<Whole>(sign), .ProblemKind = kind, .UnitIndex = unit};
  problem.SetQuantities(first, second);
  return problem;
}

Problem Scaled(Operation sign, Whole kind, Whole unit, TwoUnitNumber amount, Whole factor) {
  return {.OperationCode = static_cast<Whole>(sign),
          .QuestionType = factor,
          .ProblemKind = kind,
          .UnitIndex = unit,
          .Quantity1Big = amount.Big,
          .Quantity1Small = amount.Small};
}

// The one-line window takes its answer from the problem, as the generators and the teacher write it.
Problem InLine(Problem problem, bool two_units, TwoUnitNumber answer) {
  problem.LayoutMode = two_units ? 1 : 0;
  problem.AnswerBig = answer.Big;
  problem.AnswerSmall = answer.Small;
  return problem;
}

using MeasureWindows = ExerciseFixture;

// The size on the stage of type of `points` in an item.
double ShownPoints(const Item& item, double points) {
  return points * item.Occupies().value_or(Footprint{}).Shrink *
         std::sqrt(std::abs(item.sceneTransform().determinant()));
}

// The unit words, the captions and the solutions under the results read as well as the numbers in the boxes; only a
// raised power is set smaller, as print has it.
TEST_F(MeasureWindows, ColumnWordsAreAsLargeAsTheNumbers) {
  context_.Settings.ShowReward = false;
  const Problem problems[] = {Sum(Operation::Add, kArea, 4, {4, 40}, {2, 60}),
                              Scaled(Operation::Divide, kArea, 4, {24951, 34}, 2)};
  Visit("frmTinhtoanDLdoc", "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const Problem& problem : problems) {
      window.Pose(problem);
      EXPECT_FALSE(Check(pupil, "1"));
      const auto& boxes = dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer());
      const double numbers = ShownPoints(boxes.Box(0), EntryBoxStyle().Text.Points);
      const QGraphicsItem* work = &boxes.Box(0);
      while (!dynamic_cast<const Figure*>(work)) work = work->parentItem();
      int words = 0;
      for (const QGraphicsItem* item : window.scene()->items()) {
        const auto* label = dynamic_cast<const Label*>(item);
        if (!label || !label->isVisible() || !work->isAncestorOf(label)) continue;
        if (label->Text() == "2" || label->Text() == "3") continue;
        ++words;
        EXPECT_GE(ShownPoints(*label, label->Style().Points), numbers - 0.01) << label->Text().toStdString();
      }
      EXPECT_GT(words, 6);
    }
  });
}

// Column results are typed from their units, so "21" writes 12; a small part that is 0 has no box.
TEST_F(MeasureWindows, ColumnsExpectEachColumnAndTheNormalisedResult) {
  context_.Settings.ShowReward = false;
  using enum Operation;
  ExpectVerdicts("frmTinhtoanDLdoc", {
                                         {Sum(Add, kLength, kMetres, {5, 7}, {3, 5}),
                                          "8"
                                          "21"
                                          "9"
                                          "2"},
                                         {Sum(Add, kLength, kMetres, {5, 7}, {3, 5}),
                                          "8"
                                          "21"
                                          "8"
                                          "12",
                                          false},
                                         {Sum(Subtract, kLength, kMetres, {5, 2}, {3, 5}),
                                          "1"
                                          "7"
                                          "1"
                                          "7"},
                                         {Sum(Subtract, kLength, kMetres, {5, 2}, {5, 1}),
                                          "0"
                                          "1"
                                          "0"
                                          "1"},
                                         {Sum(Subtract, kLength, kMetres, {5, 3}, {2, 3}),
                                          "3"
                                          "3"},
                                         // Nothing at all is left: the result still has its box, for "0".
                                         {Sum(Subtract, kLength, kMetres, {8, 0}, {8, 0}),
                                          "0"
                                          "0"},
                                         {Sum(Add, kArea, kMetres, {4, 40}, {2, 60}),
                                          "6"
                                          "001"
                                          "7"},
                                         {Sum(Add, kLength, kMetres, {25, 0}, {17, 0}),
                                          "24"
                                          "42"},
                                         {Scaled(Multiply, kLength, kDecimetres, {7, 5}, 3),
                                          "12"
                                          "51"
                                          "22"
                                          "5"},
                                         {Scaled(Multiply, kArea, kMetres, {2, 50}, 2),
                                          "4"
                                          "001"
                                          "5"},
                                         {Scaled(Multiply, kArea, kMetres, {25, 0}, 4),
                                          "001"
                                          "100"},
                                         {Scaled(Multiply, kArea, kMetres, {25, 0}, 4),
                                          "001"
                                          "010",
                                          false},
                                     });
  // The big units' division, the remainder changed and its sum written from the units, the small units' division,
  // and the result.
  ExpectVerdicts("frmTinhtoanDLdoc", {
                                         {Scaled(Divide, kMass, kKilograms, {17, 1}, 3),
                                          "52"
                                          "20"
                                          "12"
                                          "70"
                                          "5"
                                          "7"},
                                         {Scaled(Divide, kMass, kKilograms, {17, 1}, 3),
                                          "52"
                                          "20"
                                          "12"
                                          "70"
                                          "5"
                                          "6",
                                          false},
                                         {Scaled(Divide, kLength, kDecimetres, {7, 0}, 2),
                                          "31"
                                          "10"
                                          "50"
                                          "3"
                                          "5"},
                                         {Scaled(Divide, kLength, kDecimetres, {96, 0}, 3),
                                          "3"
                                          "06"
                                          "2"
                                          "0"
                                          "32"},
                                     });
}

// An amount of nothing at all still has a box for its 0, whose figure reads as large as the others.
TEST_F(MeasureWindows, AnAmountOfNothingKeepsABoxForItsZero) {
  context_.Settings.ShowReward = false;
  Visit("frmTinhtoanDLdoc", "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Sum(Operation::Subtract, kLength, kMetres, {8, 0}, {8, 0}));
    EXPECT_TRUE(Check(pupil, "00"));
    EXPECT_THAT(UnreadableTexts(window), testing::IsEmpty());
  });
}

// The caret, the keys of the keypad and the hint go together: after a click on the result's second box, and in a
// division after Left from the first quotient box, which leads to the last box of the changed remainder, whether a
// small part is added to it or not.
TEST_F(MeasureWindows, KeypadAndHintWriteWhereTheCaretIs) {
  context_.Settings.ShowReward = false;
  using Part = TwoUnitDivisionBoxes::Part;
  const Problem divisions[] = {
      Scaled(Operation::Divide, kLength, kDecimetres, {7, 0}, 2),
      Scaled(Operation::Divide, kArea, 4, {138, 0}, 25),
      Scaled(Operation::Divide, kMass, kKilograms, {17, 1}, 3),
      Scaled(Operation::Divide, kArea, kMetres, {24951, 34}, 2),
  };
  Visit("frmTinhtoanDLdoc", "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const Problem& division : divisions) {
      window.Pose(division);
      const auto& boxes = dynamic_cast<const TwoUnitDivisionBoxes&>(*window.CurrentAnswer());
      const QString what =
          QString("%1 %2 : %3").arg(division.Quantity1Big).arg(division.Quantity1Small).arg(division.QuestionType);
      const int second_result = boxes.BoxAt(Part::Result, 1);
      ASSERT_GE(second_result, 0) << what.toStdString();

      pupil.Click(boxes.Box(second_result));
      pupil.ClickKeypad("4");
      EXPECT_EQ(boxes.Box(second_result).Text(), "4") << what.toStdString();

      pupil.Click(boxes.Box(boxes.BoxAt(Part::BigQuotient, 0)));
      pupil.Press(Qt::Key_Left);
      // The changed remainder is written first of the small part's working, on a line of its own.
      const int first = boxes.BoxAt(Part::SmallWorking, 0);
      int changed = first;
      while (changed + 1 < boxes.Count() && boxes.PlaceOf(changed + 1).In == Part::SmallWorking &&
             boxes.PlaceOf(changed + 1).Row == boxes.PlaceOf(first).Row) {
        ++changed;
      }
      EXPECT_EQ(CurrentBox(window), changed) << what.toStdString();
      pupil.ClickKeypad("9");
      EXPECT_EQ(boxes.Box(changed).Text(), "9") << what.toStdString();
      pupil.Click(boxes.Box(boxes.BoxAt(Part::BigQuotient, 0)));
      pupil.Press(Qt::Key_Left);
      pupil.Click(Command::Hint);
      EXPECT_EQ(boxes.Box(changed).Text(), boxes.Box(changed).Rules().Expected) << what.toStdString();
      EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << what.toStdString();
    }
    // In columns too: the answer row's second box, clicked, takes the keypad's key and the hint.
    window.Pose(Sum(Operation::Add, kLength, kMetres, {5, 7}, {3, 5}));
    const auto& boxes = dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer());
    const int last = boxes.Count() - 1;
    pupil.Click(boxes.Box(last));
    pupil.ClickKeypad("4");
    EXPECT_EQ(boxes.Box(last).Text(), "4");
    pupil.Click(boxes.Box(last));
    pupil.Click(Command::Hint);
    EXPECT_EQ(boxes.Box(last).Text(), "2");
  });
}

// Hints alone complete every drawn problem of both windows, and a quotient written so times the divisor is the
// dividend.
TEST_F(MeasureWindows, HintsAloneCompleteEveryDrawnCalculation) {
  context_.Settings.ShowReward = false;
  context_.ProblemLimitOn = false;
  const QString codes =
      "1242 FTU1201 FTU1202 FTU2101 FTU2102 FTU2103 FTU2104 FTU2107 FTU2108 FTU2109 FTU2110 FTU2201 FTU2202 FTU2203 "
      "FTU2204 FTU2205 FTU2206 FTU3101 FTU3102 FTU3103 FTU3104 FTU3105 FTU3111 FTU3112 FTU3113 FTU3114 FTU3115 "
      "FTU3116 FTU3118 FTU3119 FTU3201 FTU3202 FTU4101 FTU4102 FTU4103 FTU4104 FTU4105 FTU4111 FTU4112 FTU4113 "
      "FTU4114 FTU4116 FTU4121 FTU4122 FTU4123 FTU4124 FTU4125 FTU4126 FTU4131 FTU4132 FTU4133 FTU4134 FTU4135 "
      "FTU4136 FTU4201 FTU4202 FTU5101 FTU5102 FTU5103 FTU5104 FTU5105 FTU5111 FTU5112 FTU5115 FTU5116 FTU5117 "
      "FTU5118 FTU5119 FTU5201 FTU5202";
  for (const char* id : {"frmTinhtoanDLdoc", "frmTinhToanDLDG"}) {
    for (const QString& code : codes.split(u' ')) {
      Visit(id, code, [&](ExerciseWindow& window, robot::Pupil& pupil) {
        for (int i = 0; i < 12; ++i, pupil.Click(Command::Next)) {
          const auto* boxes = dynamic_cast<const BoxAnswer*>(window.CurrentAnswer());
          ASSERT_TRUE(boxes) << id << ' ' << code.toStdString();
          for (int hint = 0; hint < boxes->Count(); ++hint) pupil.Click(Command::Hint);
          const Problem& p = window.ShownProblem();
          const QString written = Boxes(window);
          if (id == QString("frmTinhtoanDLdoc") && p.MainOperation() == Operation::Divide) {
            const Whole ratio = p.LayoutMode == 1 ? UnitStepRatio(static_cast<MeasureKind>(p.ProblemKind)) : 1;
            const Whole dividend = p.Quantity1Big * ratio + p.Quantity1Small;
            const bool has_small = p.LayoutMode == 1 && (p.Quantity1Small > 0 || p.Quantity1Big % p.QuestionType != 0);
            const QStringList row = written.split(u'|');
            const Whole quotient = has_small ? row[row.size() - 2].toLongLong() * ratio + row.back().toLongLong()
                                             : row.back().toLongLong() * ratio;
            EXPECT_EQ(quotient * p.QuestionType, dividend) << code << ' ' << written.toStdString();
          }
          EXPECT_TRUE(Check(pupil)) << id << ' ' << code << ' ' << written.toStdString();
        }
      });
    }
  }
}

// An empty box reads as 0 and a leading zero changes nothing; the answer is asked in its normal form.
TEST_F(MeasureWindows, OneLineReadsNumbers) {
  context_.Settings.ShowReward = false;
  using enum Operation;
  const Problem difference = InLine(Sum(Subtract, kLength, 3, {5, 20}, {4, 80}), true, {0, 40});
  ExpectVerdicts("frmTinhToanDLDG", {
                                        {difference,
                                         "0"
                                         "40"},
                                        {difference,
                                         "0"
                                         "04",
                                         false},
                                        {InLine(Sum(Add, kLength, 2, {23, 0}, {45, 0}), false, {68, 0}), "68"},
                                        {InLine(Sum(Add, kLength, 2, {23, 0}, {45, 0}), false, {68, 0}), "86", false},
                                        {InLine(Sum(Add, kLength, 3, {2, 50}, {1, 50}), true, {4, 0}), "4"},
                                        {InLine(Scaled(Divide, kLength, 3, {9, 35}, 5), true, {1, 87}),
                                         "1"
                                         "87"},
                                    });
}

TEST_F(MeasureWindows, MoneyIsCalculatedInOneLine) {
  context_.Settings.ShowReward = false;
  const auto money = [](Operation sign, Whole entry_index, Whole a, Whole b, Whole c, Whole factor = 0) {
    return Problem{.Operand1 = a,
                   .Operand2 = b,
                   .Operand3 = c,
                   .OperationCode = static_cast<Whole>(sign),
                   .QuestionType = factor,
                   .EntryIndex = entry_index};
  };
  using enum Operation;
  ExpectVerdicts("frmPhepToanTVN", {
                                       {money(Add, 0, 2500, 1200, 300), "4000"},
                                       {money(Add, 1, 2500, 1200, 300), "3700"},
                                       {money(Add, 1, 2500, 1200, 300), "4000", false},
                                       {money(Subtract, 1, 9000, 2500, 0), "6500"},
                                       {money(Subtract, 0, 9000, 2500, 500), "6000"},
                                       {money(Subtract, 1, 500, 500, 0), "0"},
                                       {money(Multiply, 0, 1250, 0, 0, 4), "5000"},
                                       {money(Divide, 0, 4800, 0, 0, 6), "800"},
                                       {money(Divide, 0, 4800, 0, 0, 6), "080", false},
                                   });
}

Problem Change(Whole level, Whole set, Whole amount, bool fewest = false) {
  return Problem{.ResultValue = amount, .ProblemOption = set, .UnitIndex = level, .ClockFace = fewest ? 1 : 0};
}

// Any counts that make the amount are right, unless the teacher asks for the fewest notes; a count is a natural number.
TEST_F(MeasureWindows, NotesChangeAnAmount) {
  context_.Settings.ShowReward = false;
  ExpectVerdicts("frmDoiTienTVN", {
                                      {Change(1, 1, 900), "1|2|"},
                                      {Change(1, 1, 900), "|4|1"},
                                      {Change(1, 1, 900), "|4|2", false},
                                      {Change(1, 1, 900), "|04|1", false},
                                      {Change(1, 1, 900, true), "|4|1", false},
                                      {Change(1, 1, 900, true), "1|2|"},
                                      {Change(1, 1, 900, true), "1|2|0"},
                                      // 9 notes of 500 + 5 of 100, rows from the largest note.
                                      {Change(2, 2, 5000), "|||9||5"},
                                      {Change(3, 3, 99900), "1|2||1|2||1|2"},
                                      // The largest amount of the largest board, counted in the smallest note.
                                      {Change(3, 3, 100000), "||||||||1000"},
                                  });
}

// The story asks for notes of the listed kinds, any of them and as many of each as need be, and the teacher's rule for
// the fewest notes in words of its own.
TEST_F(MeasureWindows, TheStoryAsksForNotesOfTheListedKinds) {
  const struct {
    Problem Posed;
    const char* Story;
  } cases[] = {
      {Change(1, 1, 700),
       "Mẹ của An có 700 đồng. Mẹ An cần đổi số tiền đó thành các tờ tiền loại 100 đ, 200 đ và 500 đ. Em hãy giúp "
       "mẹ của An đổi số tiền trên."},
      {Change(2, 2, 5500, true),
       "Mẹ của An có 5500 đồng. Mẹ An cần đổi số tiền đó thành các tờ tiền loại 100 đ, 200 đ, 500 đ, 1000 đ, 2000 đ "
       "và 5000 đ. Em hãy giúp mẹ của An đổi số tiền trên sao cho số tờ tiền đổi được là ít nhất."},
  };
  Visit("frmDoiTienTVN", "", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const auto& c : cases) {
      window.Pose(c.Posed);
      EXPECT_THAT(Texts(window), testing::Contains(QString(c.Story)));
    }
  });
}

// Up and Down go from row to row. Right at the end of a count crosses to the row beside it, Left at the end back;
// elsewhere they move the caret. A count gone back to shows its text as the one that the next key replaces. The fifth
// of nine rows has none beside it, and three rows stand in one column.
TEST_F(MeasureWindows, NoteRowsCrossBetweenTheirColumns) {
  const struct {
    Problem Posed;
    const char* Keys;
    const char* Rows;
  } cases[] = {
      {Change(1, 1, 900), "1{Right}2{Down}{Left}3", "12|3|"},
      {Change(2, 2, 5000), "1{Right}4{Left}7", "7|||4||"},
      {Change(2, 2, 5000), "12{Left}{Right}{Right}3{Up}{Left}4", "12||4|3||"},
      {Change(2, 2, 5000), "{Down}{Down}1{Right}4{Down}5", "||1|||45"},
      {Change(3, 3, 99900), "{Down}{Down}{Down}1{Right}2{Left}3", "|||3|||||2"},
      {Change(3, 3, 99900), "{Down}{Down}{Down}{Down}1{Right}2", "||||12||||"},
  };
  Visit("frmDoiTienTVN", "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const auto& c : cases) {
      window.Pose(c.Posed);
      PressKeys(pupil, c.Keys);
      EXPECT_EQ(Boxes(window), c.Rows) << c.Keys;
    }
  });
}

// A wrong answer is marked where it differs from the nearest right one: under the first rule counts that make the
// amount with the fewest boxes changed, a box that holds no count among them; under the second the fewest notes.
TEST_F(MeasureWindows, NoteCountsMarkWhatIsWrong) {
  const struct {
    Problem Posed;
    const char* Typed;
    const char* Wrong;  // a mark for each row
  } cases[] = {
      {Change(1, 1, 800), "00|1", "xx-"},  // 4 notes of 200, or 500 + 200 + 100 after the first
      {Change(1, 1, 800), "|4|00", "--x"},
      {Change(1, 1, 800, true), "1|05|1", "-x-"},
      {Change(1, 1, 800), "1|1", "--x"},                        // 100 is missing
      {Change(3, 3, 99900), "9|9|9|9|9|9|9|9|9", "xxx-----x"},  // far too much: four counts change
      {Change(1, 1, 800, true), "1|2|", "-xx"},
  };
  Visit("frmDoiTienTVN", "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const auto& c : cases) {
      window.Pose(c.Posed);
      EXPECT_FALSE(Check(pupil, c.Typed)) << c.Typed;
      const auto& answer = dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer());
      QString wrong;
      for (int i = 0; i < answer.Count(); ++i) {
        wrong += answer.Box(i).CurrentState() == AnswerBox::State::Wrong ? u'x' : u'-';
      }
      EXPECT_EQ(wrong, c.Wrong) << c.Typed;
    }
  });
}

// The story of the largest change, with its nine rows and their solutions, and the question under the fullest board
// of money read about as large as their boxes: the story wraps and the money gives way before a text shrinks.
TEST_F(MeasureWindows, MoneyTextsKeepTheirSizeBesideTheirSolutions) {
  context_.Settings.ShowReward = false;
  Problem drags{.ProblemVariant = 1, .CalendarMonth = 1, .CalendarYear = 1};
  drags.NumberList = {200, 500, 1000, 2000, 5000};
  drags.ItemList = {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000};
  Problem shown{.ProblemMode = 1, .ProblemVariant = 2};
  shown.NumberList = {5000};
  shown.ItemList = {500000};
  const struct {
    const char* Window;
    Problem Posed;
    const char* Typed;
  } cases[] = {
      {"frmDoiTienTVN", Change(3, 3, 99900), "1"},
      {"frmDoiTienTVN", Change(3, 3, 100000, true), "1|2"},
      {"frmDoiTienTVN", Change(1, 1, 900), "1"},
      {"frmLamquenTVN", drags, "1"},
      {"frmLamquenTVN", shown, "1"},
  };
  for (const auto& c : cases) {
    Visit(c.Window, "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
      window.Pose(c.Posed);
      EXPECT_FALSE(Check(pupil, c.Typed)) << c.Window;
      EXPECT_GE(robot::SmallestTextScale(window), 0.85) << c.Window << ' ' << c.Posed.ResultValue;
      EXPECT_EQ(robot::LayoutFaults(window), QStringList()) << c.Window;
    });
  }
}

Problem Conversion(Whole kind, Whole layout, Whole side, Whole from, Whole to, Whole n1, Whole places, Whole n2,
                   Whole small = 0) {
  return {.ResultValue = from > to ? small : 0,
          .Operand1 = n1,
          .Operand1Places = places,
          .Operand2 = n2,
          .Operand3 = from > to ? 0 : small,
          .QuestionType = side,
          .ProblemOption = layout,
          .ProblemVariant = kind,
          .FromUnitIndex = from,
          .ToUnitIndex = to};
}

// Each box is judged by the value of a well-formed number, "2,50" for 2,5; "05" and "2," are refused.
TEST_F(MeasureWindows, ConversionsJudgeEachBoxByValue) {
  context_.Settings.ShowReward = false;
  constexpr Whole kVolume = 3;
  ExpectVerdicts("frmchangeUnit", {
                                      {Conversion(kLength, 1, 1, 2, 1, 1, 0, 10), "1"},
                                      {Conversion(kLength, 1, 2, 2, 1, 1, 0, 10), "10"},
                                      {Conversion(kLength, 1, 2, 2, 1, 1, 0, 10), "1", false},
                                      {Conversion(kVolume, 2, 2, 3, 2, 25, 1, 2500), "2,50"},
                                      {Conversion(kVolume, 2, 2, 3, 2, 25, 1, 2500), "2", false},
                                      {Conversion(kVolume, 2, 2, 3, 2, 25, 1, 2500), "2,", false},
                                      {Conversion(kLength, 1, 1, 2, 1, 5, 0, 50), "05", false},
                                      {Conversion(kLength, 3, 1, 3, 1, 3, 0, 325, 25), "325"},
                                      {Conversion(kLength, 3, 1, 3, 1, 3, 0, 325, 25), "324", false},
                                      {Conversion(kLength, 3, 2, 1, 3, 325, 0, 3, 25), "325"},
                                  });
}

// A measure given in two units is written without a smaller part that is 0; a box for it stays.
TEST_F(MeasureWindows, ConversionsLeaveOutAGivenPartThatIsZero) {
  const auto written = [](const Problem& problem) {
    const ConversionLine line = ConversionLineOf(problem);
    QStringList parts;
    for (int i = 0; i < static_cast<int>(line.Parts.size()); ++i) {
      if (i == line.EqualsAt) parts << "=";
      const ConversionLine::Part& part = line.Parts[i];
      parts << (part.IsBox ? '[' + part.Number + ']' : part.Number) + ' ' + part.Unit;
    }
    return parts.join(' ');
  };
  const struct {
    Problem Shown;
    QString Line;
  } cases[] = {
      {Conversion(kLength, 3, 1, 2, 1, 5, 0, 50, 0), "5 dm = [50] cm"},
      {Conversion(kLength, 3, 1, 2, 1, 5, 0, 54, 4), "5 dm 4 cm = [54] cm"},
      {Conversion(kLength, 3, 2, 2, 1, 5, 0, 50, 0), "[5] dm [0] cm = 50 cm"},
      {Conversion(kLength, 3, 2, 1, 3, 300, 0, 3, 0), "[300] cm = 3 m"},
      {Conversion(kLength, 3, 1, 1, 3, 300, 0, 3, 0), "300 cm = [3] m [0] cm"},
  };
  for (const auto& [shown, line] : cases) EXPECT_EQ(written(shown), line);
}

Problem Compared(Whole mode, Whole kind, Whole u1, Whole u2, TwoUnitNumber first, TwoUnitNumber second) {
  Problem problem{.ProblemMode = mode, .ProblemOption = u2, .ProblemVariant = kind, .UnitIndex = u1};
  problem.SetQuantities(first, second);
  return problem;
}

// Totals are compared exactly in the smaller unit, beyond 32 bits too.
TEST_F(MeasureWindows, ComparisonsExpectTheSignOfExactTotals) {
  context_.Settings.ShowReward = false;
  ExpectVerdicts("frmSoSanhDL", {
                                    {Compared(1, kLength, 1, 1, {7, 0}, {7, 0}), "="},
                                    {Compared(1, kMass, 3, 0, {1, 0}, {1000, 0}), "="},
                                    {Compared(1, kLength, 3, 1, {3, 0}, {250, 0}), ">"},
                                    {Compared(3, kLength, 2, 1, {3, 5}, {35, 0}), "<"},
                                    {Compared(1, kArea, 6, 0, {3, 0}, {2999999999999, 0}), ">"},
                                    {Compared(1, kArea, 6, 0, {3, 0}, {3000000000000, 0}), "="},
                                    {Compared(1, kArea, 6, 0, {3, 0}, {3000000000000, 0}), "<", false},
                                });
}

// A measure in two units is written without a part that is 0: a count of the smaller unit alone stands against
// one in both units.
TEST_F(MeasureWindows, ComparedMeasuresLeaveOutAPartThatIsZero) {
  const auto written = [](const std::vector<ComparedMeasures::Amount>& amounts) {
    QStringList parts;
    for (const auto& [number, unit] : amounts) parts << number + ' ' + unit;
    return parts.join(' ');
  };
  const struct {
    Problem Shown;
    QString First;
    QString Second;
  } cases[] = {
      {Compared(3, kLength, 2, 1, {3, 5}, {0, 35}), "3 dm 5 cm", "35 cm"},
      {Compared(3, kLength, 2, 1, {3, 5}, {35, 0}), "3 dm 5 cm", "35 dm"},
      {Compared(3, kMass, 3, 5, {0, 21722}, {613, 8}), "21722 kg", "613 tạ 8 kg"},
  };
  for (const auto& [shown, first, second] : cases) {
    const ComparedMeasures measures = ComparedMeasuresOf(shown);
    EXPECT_EQ(written(measures.First), first);
    EXPECT_EQ(written(measures.Second), second);
  }
}

// Whatever feedback the settings show, a checked answer stays as it was until redo.
TEST_F(MeasureWindows, ACheckedAnswerStaysUntilRedo) {
  context_.Settings.ShowReward = false;
  context_.Settings.FeedbackStyle = Feedback::None;
  const struct {
    const char* Window;
    Problem Posed;
    const char* Typed;
    const char* Again;
  } cases[] = {
      {"frmchangeUnit", Conversion(kLength, 1, 2, 2, 1, 1, 0, 10), "1", "0"},
      {"frmSoSanhDL", Compared(1, kLength, 3, 1, {3, 0}, {250, 0}), "<", ">"},
  };
  for (const auto& c : cases) {
    Visit(c.Window, "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
      window.Pose(c.Posed);
      EXPECT_FALSE(Check(pupil, c.Typed)) << c.Window;
      pupil.Press(Qt::Key_Backspace);
      pupil.Type(c.Again);
      EXPECT_EQ(Boxes(window), c.Typed) << c.Window;
      pupil.Click(Command::Redo);
      pupil.Type(c.Again);
      EXPECT_EQ(Boxes(window), c.Again) << c.Window;
    });
  }
}

// Notes and coins are counted, goods added up, or their sum taken from the amount taken along; no answer is longer
// than the right one.
TEST_F(MeasureWindows, MoneyWordProblemsAskForOneAmount) {
  context_.Settings.ShowReward = false;
  const auto counting = [](Whole count, Whole a, Whole b, Whole c, Whole d) {
    Problem problem;
    problem.MoneyAmount2 = a;
    problem.MoneyAmount1 = b;
    problem.MoneyAmount4 = c;
    problem.MoneyAmount3 = d;
    problem.MoneyLevel = 2;
    problem.NumberLimit = count;
    problem.QuestionType = 1;
    return problem;
  };
  const auto shopping = [](Whole level, bool change, std::vector<Whole> prices, Whole money = 0) {
    const auto count = static_cast<Whole>(prices.size());
    prices.resize(5);
    prices.push_back(money);
    Problem problem;
    problem.MoneyLevel = level;
    problem.NumberLimit = count;
    problem.ProblemVariant = change ? 1 : 0;
    problem.QuestionSubType = 3;
    problem.ItemList = prices;
    return problem;
  };
  ExpectVerdicts("frmTinhtoanTVN", {
                                       {counting(2, 5000, 2000, 1000, 1000), "7000"},
                                       {counting(4, 5000, 2000, 1000, 10000), "18000"},
                                       {counting(4, 5000, 2000, 1000, 10000), "8000", false},
                                       {counting(3, 100, 200, 500, 0), "800"},
                                       {shopping(1, false, {300, 400}), "700"},
                                       {shopping(1, true, {300, 400}, 700), "0"},
                                       {shopping(2, true, {1500, 2500, 1000}, 9000), "4000"},
                                       {shopping(2, true, {1500, 2500, 1000}, 9000), "5000", false},
                                       {shopping(3, false, {21410, 23583, 2835, 17675, 18299}), "83802"},
                                   });
  // The goods are named with their prices, each once.
  Visit("frmTinhtoanTVN", "TVN3211", [&](ExerciseWindow& window, robot::Pupil&) {
    for (int i = 0; i < 20; ++i) {
      window.Pose(shopping(3, false, {21410, 23583, 2835, 17675, 18299}));
      const QString sentence = Texts(window).filter("mua ").value(0);
      const QStringList pieces = sentence.section(" mua ", 1).chopped(1).split(", ");
      ASSERT_EQ(pieces.size(), 5) << sentence;
      QStringList names;
      for (const QString& piece : pieces) names << piece.section(" hết ", 0, 0);
      names.removeDuplicates();
      EXPECT_EQ(names.size(), 5) << sentence;
      EXPECT_TRUE(pieces[0].endsWith(" hết 21410 đồng")) << sentence;
    }
  });
}

// Drawn goods cost what a shop asks for them, in round sums: a dictionary costs more than a comic, and nothing below
// 10 000 đồng costs 3700 đồng.
TEST_F(MeasureWindows, DrawnGoodsCostWhatAShopAsks) {
  const auto goods = DataSource::LoadGoods(QDir(ProgramDir()).filePath(QString("Common/") + kMoneyItemList));
  ASSERT_TRUE(goods);
  for (const auto& [code, level, step] :
       {std::tuple("TVN2202", 1, 100), std::tuple("TVN3202", 2, 500), std::tuple("TVN3211", 3, 1000)}) {
    Visit("frmTinhtoanTVN", code, [&](ExerciseWindow& window, robot::Pupil& pupil) {
      for (int i = 0; i < 150; ++i, pupil.Click(Command::Next)) {
        const QString sentence = Texts(window).filter(" mua ").value(0);
        const QStringList pieces = sentence.section(" mua ", 1).section('.', 0, 0).split(", ");
        ASSERT_GE(pieces.size(), 2) << sentence;
        Whole total = 0;
        for (const QString& piece : pieces) {
          // "từ điển hết 48000 đồng"
          const Whole price = piece.section(" hết ", 1).section(' ', 0, 0).toLongLong();
          const QString name = piece.section(" hết ", 0, 0);
          const auto good = std::ranges::find_if(
              *goods, [&](const ThingRecord& one) { return one.Name.trimmed() == name && one.PriceLevel == level; });
          ASSERT_NE(good, goods->end()) << sentence;
          EXPECT_TRUE(good->LeastPrice <= price && price <= good->MostPrice) << sentence;
          EXPECT_EQ(price % step, 0) << sentence;
          total += price;
        }
        EXPECT_LT(total, 9 * Pow10(level + 2) / 10) << sentence;
      }
    });
  }
}

// Amounts in figures are compared as they stand; coins and notes by what the pictures on each side add up to.
TEST_F(MeasureWindows, MoneyIsCompared) {
  context_.Settings.ShowReward = false;
  const auto amounts = [](Whole left, Whole right) {
    Problem problem;
    problem.UnitIndex = 3;
    problem.ClockFace = 4;
    problem.AnswerBig = left;
    problem.AnswerSmall = right;
    return problem;
  };
  ExpectVerdicts("frmSoSanhTVN", {
                                     {amounts(47852, 47852), "="},
                                     {amounts(47852, 47853), "<"},
                                     {amounts(47852, 47853), ">", false},
                                     {amounts(99999, 10000), ">"},
                                 });
  // One coin against five: the right side holds at least 1000 more whenever the left is a level-1 coin.
  Visit("frmSoSanhTVN", "TVN2203a", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const auto& [left, right, sign] : {std::tuple(1, 5, "<"), std::tuple(5, 0, ">"), std::tuple(0, 0, "=")}) {
      Problem problem;
      problem.UnitIndex = 1;
      problem.ClockFace = 1;
      problem.AnswerBig = left;
      problem.AnswerSmall = right;
      window.Pose(problem);
      EXPECT_EQ(Verdict(pupil, sign), true) << left << " " << right;
    }
  });
}

// Pieces are let go so that their corner lands on the corner of a place of the board.
void DropOn(robot::Pupil& pupil, const StageWindow& window, const QString& source, QPointF place_corner) {
  const Item& piece = *window.Find(source);
  pupil.Drag(piece, *window.Find("Pic"), place_corner + piece.Rect().center());
}

// A note covers two coin cells of its row, and a row holds one note; an empty board is worth 0.
TEST_F(MeasureWindows, MoneyOnTheBoardIsCounted) {
  context_.Settings.ShowReward = false;
  Problem drags{.ProblemVariant = 1, .CalendarMonth = 1, .CalendarYear = 1};
  drags.NumberList = {200, 500, 500};
  drags.ItemList = {100, 200, 500};
  constexpr QPointF kCoinCell0{270, 70};
  constexpr QPointF kLeftNoteOfRow0{60, 70};
  constexpr QPointF kRightNoteOfRow1{2340, 1570};
  Visit("frmLamquenTVN", "TVN2201", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(drags);
    EXPECT_EQ(Verdict(pupil), std::nullopt);
    EXPECT_EQ(Verdict(pupil, "0"), true);
    // A piece let go over a taken place, or off its place, lands on the nearest free one of the board.
    window.Pose(drags);
    DropOn(pupil, window, "ImgDragx(1)", kCoinCell0 + QPointF(600, 300));
    EXPECT_NE(window.Find("Imgvx(0)"), nullptr) << "off the circle, but nearer it than any other";
    DropOn(pupil, window, "ImgDragx(1)", kCoinCell0);
    EXPECT_NE(window.Find("Imgvx(1)"), nullptr) << "over the taken circle, the one under it";
    DropOn(pupil, window, "ImgDragG(2)", kLeftNoteOfRow0);
    EXPECT_NE(window.Find("Imgvg(0)"), nullptr) << "over the coins, the free place of its row";
    const auto fill = [&] {
      window.Pose(drags);
      DropOn(pupil, window, "ImgDragx(1)", kCoinCell0);
      DropOn(pupil, window, "ImgDragG(2)", kRightNoteOfRow1);
    };
    fill();
    EXPECT_EQ(Verdict(pupil, "99999"), false);  // the box takes four digits
    EXPECT_EQ(Boxes(window), "9999");
    // From the check on, nothing changes the board.
    DropOn(pupil, window, "ImgDragx(0)", {1950, 70});
    pupil.Click(*window.Find("Imgvx(0)"));
    EXPECT_EQ(window.Find("Imgvx(3)"), nullptr);
    EXPECT_NE(window.Find("Imgvx(0)"), nullptr);
    fill();
    EXPECT_EQ(Verdict(pupil, "1000"), true);
    // A piece clicked off empties the box.
    fill();
    pupil.Type("10");
    pupil.Click(*window.Find("Imgvx(0)"));
    EXPECT_EQ(Boxes(window), "");
    EXPECT_EQ(Verdict(pupil, "500"), true);
  });
  // The coins move along their list place by place, round the 500 that it holds twice.
  Visit("frmLamquenTVN", "TVN2201", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(drags);
    const auto shown = [&] {
      QStringList values;
      for (int i = 0; i < 3; ++i) {
        const QGraphicsItem* picture = window.Find(QString("ImgDragx(%1)").arg(i))->childItems().value(0);
        values << dynamic_cast<const PictureItem&>(*picture).Path();
      }
      return values.join(' ').remove("Khac/TienVN/").remove("xx.gif");
    };
    EXPECT_EQ(shown(), "200 500 500");
    pupil.Click(*window.Find("ImgNextx"));
    EXPECT_EQ(shown(), "500 500 200");
    pupil.Click(*window.Find("ImgNextx"));
    EXPECT_EQ(shown(), "500 200 500");
  });
  // The shown kind lays out nine coins.
  Visit("frmLamquenTVN", "MO2216", [&](ExerciseWindow& window, robot::Pupil&) {
    Problem shown{.ProblemMode = 3, .ProblemVariant = 2};
    shown.NumberList = {1000};
    window.Pose(shown);
    for (int cell = 0; cell < 9; ++cell) EXPECT_NE(window.Find(QString("Imgvx(%1)").arg(cell)), nullptr) << cell;
  });
}

// The value on every note and coin, and the "đồng" of a note, read from the back of the class where the money windows
// crowd their boards most: the most pieces, the widest values, notes and coins together.
TEST_F(MeasureWindows, MoneyReadsFromTheBackOfTheClass) {
  context_.Settings.ShowReward = false;
  const auto compared = [](MoneyCompared kind, Whole each_side) {
    Problem problem;
    SetCompared(problem, kind);
    problem.UnitIndex = 3;
    problem.AnswerBig = problem.AnswerSmall = each_side;
    return problem;
  };
  Problem dragged;
  dragged.ProblemVariant = 1;
  dragged.CalendarMonth = dragged.CalendarYear = 1;
  dragged.NumberList = {200, 1000, 5000};
  dragged.ItemList = {500000, 200000, 20000};
  Problem shown;
  shown.ProblemMode = 1;
  shown.ProblemVariant = 2;
  shown.NumberList = {200, 1000};
  shown.ItemList = {500000, 100};
  Problem counted;
  counted.QuestionType = 1;
  counted.NumberLimit = 4;
  counted.MoneyLevel = 3;
  counted.MoneyAmount1 = 500000;
  counted.MoneyAmount2 = 200;
  counted.MoneyAmount3 = 1000;
  counted.MoneyAmount4 = 200000;
  const std::tuple<const char*, const char*, Problem> cases[] = {
      {"frmSoSanhTVN", "TVN3203b", compared(MoneyCompared::Notes, 3)},
      {"frmSoSanhTVN", "TVN3203b", compared(MoneyCompared::Notes, 5)},
      {"frmSoSanhTVN", "TVN3203a", compared(MoneyCompared::Coins, 5)},
      {"frmLamquenTVN", "MO2215", dragged},
      {"frmLamquenTVN", "MO2216", shown},
      {"frmTinhtoanTVN", "TVN3202a", counted},
  };
  for (const auto& [window_id, code, problem] : cases) {
    Visit(window_id, code, [&](ExerciseWindow& window, robot::Pupil&) {
      // The pieces and whether a value is a coin or a note are drawn anew each time.
      for (int draw = 0; draw < 4; ++draw) {
        window.Pose(problem);
        EXPECT_EQ(UnreadableTexts(window), QStringList()) << window_id << ' ' << draw;
      }
    });
  }
}

// An area is written without a leading 0, a volume may have one.
TEST_F(MeasureWindows, UnitsAreCounted) {
  context_.Settings.ShowReward = false;
  const Problem area{.QuestionType = 5, .MeasureUnitSymbol = "m"};
  const Problem volume{.QuestionType = 5, .MeasureUnitSymbol = "cm"};
  ExpectVerdicts("frmArea", {{area, "5"}, {area, "05", false}, {area, "6", false}});
  ExpectVerdicts("frmVolume", {{volume, "5"}, {volume, "05"}, {volume, "15", false}});
  // A unit lands on an empty cell of the figure, and one let go on a filled cell on the nearest empty one; once all
  // are placed there is none left to drag.
  Visit("frmArea", "M3108", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose({.QuestionType = 5, .MeasureUnitSymbol = "m"});
    const Item& figure = *window.Find("imgVo");
    const Item& unit = *window.Find("imgDrag");
    const auto drop = [&](QPointF corner) { pupil.Drag(unit, figure, corner + unit.Rect().center()); };
    drop({0, 0});              // the top row is outside a region of 5
    drop({1095, 2190});        // cell 1, in the third row
    drop({1095, 2190});        // on cell 1 again: cell 0
    drop({1095 + 300, 2190});  // over cells 1 and 2: cell 2
    drop({0, 2190});           // on cell 0: cell 3
    drop({0, 300});            // outside the region again
    EXPECT_TRUE(unit.isVisible());
    drop({1095 + 150, 2190 - 150});  // on cell 1, a little off: cell 4, the last
    EXPECT_FALSE(unit.isVisible());
    // A redo lays the region out afresh, and its check scores no more.
    const Whole score = context_.Score;
    EXPECT_EQ(Verdict(pupil, "5"), true);
    pupil.Click(Command::Redo);
    EXPECT_TRUE(window.Find("imgDrag")->isVisible());
    EXPECT_EQ(Verdict(pupil, "5"), true);
    EXPECT_EQ(context_.Score, score + RunContext::PointsPerRight);
  });
  // The first area is in square metres, those after it in square centimetres.
  Visit("frmArea", "M3108", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    EXPECT_EQ(window.ShownProblem().MeasureUnitSymbol, "m");
    EXPECT_GE(window.ShownProblem().QuestionType, 5);
    pupil.Click(Command::Next);
    EXPECT_EQ(window.ShownProblem().MeasureUnitSymbol, "cm");
  });
}

// After a wrong check, what belongs in a box of a measure shows under it with its unit, as the measure is written:
// "8 lít", "1 kg", "27 500 đồng"; an area or a volume shows its count with its unit after the row.
TEST_F(MeasureWindows, AWrongMeasureIsCorrectedWithItsUnit) {
  context_.Settings.ShowReward = false;
  const struct {
    const char* Window;
    const char* Code;
    const char* Unit;
  } cases[] = {{"frmCan", "M2107", "kg"},
               {"frmCan", "M3107", "g"},
               {"frmCan", "M2140", "kg"},
               {"frmtruLit", "M2141", "lít"},
               {"frmdoluongLit", "M2108", "lít"},
               {"frmPhepToanTVN", "TVN3206", "đồng"},
               {"frmPhepToanTVN", "TVN3215", "đồng"}};
  for (const auto& [window_id, code, unit] : cases) {
    Visit(window_id, code, [&](ExerciseWindow& window, robot::Pupil& pupil) {
      for (int problem = 0; problem < 4; ++problem) {
        window.CurrentAnswer()->Demonstrate(pupil, Attempt::Spoiled);
        ASSERT_EQ(Verdict(pupil), false) << code;
        const QRegularExpression corrected(QString("^\\d+ %1$").arg(unit));
        const QStringList shown = Texts(window).filter(corrected);
        EXPECT_FALSE(shown.isEmpty()) << code << ": " << Texts(window).join(u'|').toStdString();
        EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << code;
        pupil.Click(Command::Next);
      }
    });
  }
  Visit("frmArea", "M3108", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    // Besides the unit under the square to drag and the one after the box.
    const auto other_units = [&] {
      return std::ranges::count_if(window.scene()->items(), [&](const QGraphicsItem* item) {
        return item->isVisible() && dynamic_cast<const UnitLabel*>(item) != nullptr &&
               item != window.Find("lblcauhoi(2)") && item != window.Find("lblcauhoi(5)");
      });
    };
    EXPECT_EQ(other_units(), 0);
    ASSERT_EQ(Verdict(pupil, "99"), false);
    EXPECT_EQ(other_units(), 1) << "the count of squares is written with its unit";
    EXPECT_TRUE(Texts(window).contains(QString::number(window.ShownProblem().QuestionType)));
  });
}

// Only the shortest decimal is right; a full stop is taken for the comma.
TEST_F(MeasureWindows, MeasuresAreWrittenAsDecimals) {
  context_.Settings.ShowReward = false;
  const auto measure = [](Whole kind, Whole big_unit, Whole small_unit, Whole big, Whole small) {
    return Problem{.ProblemKind = kind,
                   .ProblemOption = small_unit,
                   .UnitIndex = big_unit,
                   .Quantity1Big = big,
                   .Quantity1Small = small};
  };
  ExpectVerdicts("frmDoLuongSTP", {
                                      {measure(kLength, kMetres, 1, 5, 23), "5,23"},
                                      {measure(kLength, kMetres, 1, 5, 30), "5.3"},
                                      {measure(kLength, kMetres, 1, 5, 30), "5,2", false},
                                      {measure(kArea, 5, 3, 3, 5), "3,0005"},
                                      {measure(3, 2, 1, 4, 7), "4,007"},
                                      {measure(kMass, kKilograms, 0, 7, 5), "7,005"},
                                  });
}

// Each box over a segment holds its length in units of the model.
TEST_F(MeasureWindows, SegmentsAreMeasuredByTheModel) {
  context_.Settings.ShowReward = false;
  Problem lengths;
  lengths.SmallValues = {5, 1, 8, 7, 6, 4};
  ExpectVerdicts("frmDoDoDai", {{lengths, "518764"}, {lengths, "518765", false}, {lengths, "5", false}});
}

// The hint writes the length in the box with the highlight and moves it on, but not from the last box back.
TEST_F(MeasureWindows, TheHintOfTheLastSegmentLeavesTheHighlightThere) {
  Problem lengths;
  lengths.SmallValues = {5, 1, 8, 7, 6, 4};
  Visit("frmDoDoDai", "1241", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(lengths);
    pupil.Click(*window.Find("TxtDo(2)"));
    pupil.Click(Command::Hint);
    EXPECT_EQ(CurrentBox(window), 3);
    pupil.Click(*window.Find("TxtDo(5)"));
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "||8|||4");
    EXPECT_EQ(CurrentBox(window), 5);
  });
}

}  // namespace
}  // namespace quorvia
