/*
 * Checks what the exercise windows have in common: scoring, redo, hints, the ways of ending,
 * typing into boxes and where things are drawn. Apart from the two tests that put boxes straight
 * on a StageWindow, a test opens a window by its id and code through Visit, whose callback poses a
 * known problem and lets the Pupil type and click. The outcome is then read from the fixture's
 * context_, which holds score, streak, counts and settings, or from the window, where Boxes joins
 * the texts of the boxes with "|". What a test puts in context_ before a visit holds inside it, so
 * such lines must come before Visit.
 */
#include <memory>

#include "services/answers/boxes/either_order_fields.h"
#include "services/answers/boxes/sign_box.h"
#include "services/answers/boxes/two_unit_boxes.h"
#include "services/answers/boxes/word_fields.h"
#include "services/blocks/columns/digit_row.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr auto kWindow = "frmNgang";
// 30 + 12 = 42, an answer of two boxes that reads "4|2" when full and "4|" when only the tens are
// in.
const Problem kThirtyPlusTwelve{.Operand1 = 30, .Operand2 = 12};

class Frame : public ExerciseFixture {};

TEST_F(Frame, OnlyTheFirstCheckOfAProblemScores) {
  context_.ButtonsOnNewProblem = false;
  Visit(kWindow, "2109", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(kThirtyPlusTwelve);
    pupil.Click(Command::Check);
    EXPECT_EQ(context_.CheckCount, 0) << "an empty answer is not checked";
    pupil.Type("42");
    pupil.Click(Command::Check);
    pupil.Click(Command::Check);
    EXPECT_EQ(context_.Score, 5);
    EXPECT_EQ(context_.RightStreak, 1);

    // Posing the same problem again counts as a new one. Its first check, of 43, ends the streak;
    // the 42 after the redo is judged right but adds neither to the score nor to the streak.
    window.Pose(kThirtyPlusTwelve);
    pupil.Type("43");
    pupil.Click(Command::Check);
    pupil.Click(Command::Redo);
    pupil.Type("42");
    pupil.Click(Command::Check);
    EXPECT_TRUE(context_.LastCheckResult);
    EXPECT_EQ(context_.Score, 5);
    EXPECT_EQ(context_.RightStreak, 0);
  });
}

// Also where the redo lays the problem out afresh, as the weighing and the counted units do (the puzzle, whose redo
// starts its try again, scores again).
TEST_F(Frame, ARedoneProblemScoresNoSecondTime) {
  context_.ButtonsOnNewProblem = false;
  context_.Settings.ShowReward = false;
  const std::pair<const char*, const char*> windows[] = {
      {"frmBangNhan", "22012"}, {"frmCan", "M2107"},    {"frmArea", "M3108"},
      {"frmVolume", "M5201"},   {"frmtruLit", "M2141"}, {kWindow, "2109"},
  };
  for (const auto& [window_id, code] : windows) {
    Visit(window_id, code, [&](ExerciseWindow& window, Pupil& pupil) {
      // Some answers are checked as soon as they are complete, others wait for the button. The
      // count tells which happened, so that Check is clicked only where it is still needed. The
      // count must rise either way: a score that stays put after a redo proves nothing unless a
      // check really took place.
      const auto answer_right = [&] {
        const int checks = context_.CheckCount;
        window.CurrentAnswer()->Demonstrate(pupil, Attempt::Right);
        if (context_.CheckCount == checks) pupil.Click(Command::Check);
        EXPECT_GT(context_.CheckCount, checks) << window_id;
        EXPECT_TRUE(context_.LastCheckResult) << window_id;
      };
      const Whole before = context_.Score;
      answer_right();
      const Whole scored = context_.Score;
      EXPECT_GT(scored, before) << window_id;
      // Two rounds, since a window might hold back the score after the first redo and give it
      // after the second.
      for (int redo = 0; redo < 2; ++redo) {
        pupil.Click(Command::Redo);
        answer_right();
        EXPECT_EQ(context_.Score, scored) << window_id;
      }
    });
  }
}

TEST_F(Frame, AWrongCheckShowsTheSolutionLocksTypingAndDisablesCheckAndHint) {
  Visit(kWindow, "2109", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose(kThirtyPlusTwelve);
    pupil.Type("4");
    pupil.Click(Command::Check);
    // The 4 alone is not an empty answer, so it is checked, and as a wrong one. Either the typed 2
    // or the hint would fill the second box, so "4|" shows that both are turned away.
    EXPECT_THAT(Texts(window), Contains("42"));
    pupil.Type("2");
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "4|");

    pupil.Click(Command::Redo);
    EXPECT_THAT(Texts(window), Not(Contains("42")));
    pupil.Type("42");
    pupil.Click(Command::Check);
    EXPECT_EQ(Boxes(window), "4|2");
    // Two checks have been made by now, yet the count is 1: it does not add up across a redo. Code
    // that asks whether a check took place has to read the count after the redo, as answer_right
    // does above.
    EXPECT_EQ(context_.CheckCount, 1);

    context_.Settings.ShowSolution = false;
    window.Pose(kThirtyPlusTwelve);
    pupil.Type("1");
    pupil.Click(Command::Check);
    EXPECT_THAT(Texts(window), Not(Contains("42")));
  });
}

TEST_F(Frame, HintsCostWhileThereIsAScoreAndAnUncheckedAnswerIsGradedAtNext) {
  context_.Score = 1;
  Visit(kWindow, "2109", [&](ExerciseWindow& window, Pupil& pupil) {
    // Two hints against a score of 1 leave 0 and not less, and the second still fills its box.
    // Next then grades the full answer without a click on Check, and it earns the same 5 as a
    // typed one.
    window.Pose(kThirtyPlusTwelve);
    pupil.Click(Command::Hint);
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "4|2");
    EXPECT_EQ(context_.Score, 0);
    pupil.Click(Command::Next);
    EXPECT_EQ(context_.Score, 5);
  });
}

TEST_F(Frame, TheSixthRightAnswerEarnsARewardAndEveryFifthProblemAsksToGoOn) {
  Visit(kWindow, "2109", [&](ExerciseWindow& window, Pupil& pupil) {
    for (int problem = 1; problem <= 10; ++problem) {
      window.CurrentAnswer()->Demonstrate(pupil, Attempt::Right);
      pupil.Click(Command::Check);
      // The number goes in between Check and Next, so what a Check opens stands before its number
      // and what a Next opens stands after it: frmThuong comes with the sixth Check, Dialog with
      // the fifth and the tenth Next.
      popups_.append(QString::number(problem));
      pupil.Click(Command::Next);
    }
  });
  EXPECT_EQ(popups_.join(' '), "1 2 3 4 5 Dialog frmThuong 6 7 8 9 10 Dialog");
}

TEST_F(Frame, TellsHowItEnded) {
  EXPECT_EQ(Visit(kWindow, "2109", [](ExerciseWindow&, Pupil& pupil) { pupil.Click(Command::Close); }),
            WindowEnd::Closed);
  // The button to be pressed when the program asks whether to go on. With a limit of 0 the
  // question comes at the very first Next, where the test above meets it at the fifth.
  continue_button_ = "cmdKhong";
  context_.Settings.ProblemLimit = 0;
  EXPECT_EQ(Visit(kWindow, "2109", [](ExerciseWindow&, Pupil& pupil) { pupil.Click(Command::Next); }),
            WindowEnd::Declined);
  // This visit stays last: it leaves the display exiting, and not just one window closed.
  Visit(kWindow, "2109", [](ExerciseWindow&, Pupil& pupil) { pupil.Click("imgClose"); });
  EXPECT_TRUE(program_.Room().Display.IsExiting());
}

TEST_F(Frame, FieldsAreEditedLikeLinesOfText) {
  StageWindow window(program_.Room().Display, "fields");
  Fields fields;
  fields.AddBox(window.Stage(), {}, {.Expected = "123", .MaxLength = 3});
  fields.AddBox(window.Stage(), {}, {.Expected = "x", .Accepts = "+-x:", .TranslatesSigns = true});
  // The letter is kept out, which leaves 13. Left puts the caret between the digits, the 2 goes in
  // there to make 123, and the * lands in the sign box as x. Left and Backspace then reach back
  // from the sign to the number and take its 3.
  fields.KeypadKey("1a3");
  fields.ControlKey(Qt::Key_Left);
  fields.KeypadKey("2*");
  EXPECT_TRUE(fields.Mark());
  fields.ControlKey(Qt::Key_Left);
  fields.ControlKey(Qt::Key_Backspace);
  EXPECT_EQ(fields.Box(0).Text(), "12");
}

// However the highlight comes to a box that holds text, by typing on from a full box where the kind moves on, or else
// by a click, the caret stands at the end of the text; only a number written from its units starts in front of it.
TEST_F(Frame, TheCaretStandsAtTheEndOfTheBoxThatTheHighlightComesTo) {
  StageWindow window(program_.Room().Display, "boxes");
  Item& page = window.Stage();
  const auto two_fields = [&](auto answer, const BoxRules& rules) {
    answer->AddBox(page, {0, 0, 500, 500}, rules);
    answer->AddBox(page, {600, 0, 500, 500}, rules);
    return std::unique_ptr<BoxAnswer>(std::move(answer));
  };
  const auto two_numbers = [&](TwoUnitBoxes::Writing writing) {
    auto numbers = std::make_unique<TwoUnitBoxes>();
    numbers->AddNumber(page, {0, 0, 500, 500}, 12, writing);
    numbers->AddNumber(page, {600, 0, 500, 500}, 12, writing);
    return std::unique_ptr<BoxAnswer>(std::move(numbers));
  };
  const BoxRules number{.Expected = "12", .MaxLength = 2};
  const struct {
    const char* Kind;
    std::function<std::unique_ptr<BoxAnswer>()> Make;
    const char* Second;  // the second box, after "1", Left, the first box filled with "12" and "2" typed
  } kinds[] = {
      {"fields", [&] { return two_fields(std::make_unique<Fields>(), number); }, "12"},
      {"fields in either order", [&] { return two_fields(std::make_unique<EitherOrderFields>(), number); }, "12"},
      {"words", [&] { return two_fields(std::make_unique<WordFields>(QString()), WordRules("12", 2)); }, "12"},
      {"a number of a result row", [&] { return two_numbers(TwoUnitBoxes::Writing::LeftToRight); }, "12"},
      {"a number written from its units", [&] { return two_numbers(TwoUnitBoxes::Writing::UnitsFirst); }, "21"},
  };
  for (const auto& kind : kinds) {
    const std::unique_ptr<BoxAnswer> answer = kind.Make();
    answer->SetCurrentBox(1);
    answer->Type(u'1');
    // Left is what gives the test its point: it moves the caret in front of the 1. Were that place
    // kept while the highlight is away, the 2 would make 21 in a field instead of 12. In a number
    // written from its units 21 is right, as its digits go in from the right.
    answer->ControlKey(Qt::Key_Left);
    answer->SetCurrentBox(0);
    for (const QChar key : QStringView(u"12")) answer->Type(key);
    // Clicked, not led to by a full box, whose next key would take the place of its text.
    answer->SetCurrentBox(0);
    answer->SetCurrentBox(1);
    answer->Type(u'2');
    EXPECT_EQ(answer->Box(1).Text(), kind.Second) << kind.Kind;
  }
}

// A full box that typing cannot leave, the last one, takes no more keys, whatever its length: a second sign waits
// until the first is erased. A key of the keypad takes the place of a sign, as it does of a counted number's digit.
TEST_F(Frame, AFullLastBoxTakesNoMoreKeysAndTheKeypadReplacesASign) {
  // Typed goes in by keyboard, then Keypad by clicks. In the first row the 9 finds the last box
  // full with 8 and is dropped. In frmdoiLama the clicked 7 is turned away like the typed 6, while
  // a clicked = takes the place of >. A row without a problem keeps the one the window opens with,
  // which will do because nothing is checked here.
  const struct {
    const char* Window;
    const char* Code;
    std::optional<Problem> Posed;
    const char* Typed;
    const char* Keypad;
    const char* Boxes;
  } cases[] = {
      {"frmquydongMS", "P42117",
       Problem{.Fraction1Numerator = 7, .Fraction1Denominator = 8, .Fraction2Numerator = 20, .Fraction2Denominator = 4},
       "7|840|89", "", "7|8|40|8"},
      {"frmPhanTichCT", "N4114", Problem{.ResultReal = 1'045, .ProblemKind = 3}, "104510459", "", "1|0|4|5|1|045"},
      {"frmdoiLama", "C3105", Problem{.QuestionType = 5, .ProblemVariant = 1}, "56", "7", "5"},
      {"frmSoSanhTVN", "TVN2203a", {}, "><", "", ">"},
      {"frmSoSanhTVN", "TVN2203a", {}, ">", "=", "="},
      {"frmSoSanhDL", "FSU4104", {}, "<>", "=", "="},
      {"frmPSSoSanh", "4201", {}, "=<", "", "="},
      {"frmSoSanhHS", "1102", {}, "<>", ">", ">"},
  };
  for (const auto& c : cases) {
    Visit(c.Window, c.Code, [&](ExerciseWindow& window, Pupil& pupil) {
      if (c.Posed) window.Pose(*c.Posed);
      PressKeys(pupil, c.Typed);
      for (const QChar key : QString(c.Keypad)) pupil.ClickKeypad(key);
      EXPECT_EQ(Boxes(window), c.Boxes) << c.Window << ' ' << c.Typed;
    });
  }
}

// Every comparison corrects a wrong sign under its box in the box's own face and size, as large as the box draws its
// sign: a low box for a large sign draws it whole, and so is its correction.
TEST_F(Frame, AWrongSignIsCorrectedAtTheSizeOfItsBox) {
  const struct {
    const char* Window;
    const char* Code;
  } cases[] = {
      {"frmSoSanhHS", "1102"},      {"frmSoSanh2So", "1214"},   {"frmSoSanhTVN", "TVN2203a"},
      {"frmSoSanhTVN", "TVN2203d"}, {"frmSoSanhDL", "FSU4104"}, {"frmPSSoSanh", "4201"},
  };
  // The size that is seen: the points of the style times the factor by which the item shrank its
  // text to fit. The points alone could agree while one of the two signs is drawn smaller.
  const auto drawn_points = [](const Item& item, const TextStyle& style) {
    return style.Points * item.Occupies()->Shrink;
  };
  for (const auto& c : cases) {
    Visit(c.Window, c.Code, [&](ExerciseWindow& window, Pupil& pupil) {
      const AnswerBox& box = dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer()).Box(0);
      // A wrong sign whatever is expected: > for <, and < for both > and =.
      pupil.Type(box.Rules().Expected == "<" ? ">" : "<");
      pupil.Click(Command::Check);
      const Label* correction = nullptr;
      // The correction is a child of the box itself. Hidden labels are passed over, as only what
      // the pupil sees counts.
      for (const QGraphicsItem* child : box.childItems()) {
        if (const auto* label = dynamic_cast<const Label*>(child); label && label->isVisible()) correction = label;
      }
      ASSERT_NE(correction, nullptr) << c.Window;
      EXPECT_EQ(correction->Text(), box.Rules().Expected) << c.Window;
      EXPECT_EQ(correction->Style().Typeface, box.Style().Text.Typeface) << c.Window;
      EXPECT_DOUBLE_EQ(drawn_points(*correction, correction->Style()), drawn_points(box, box.Style().Text))
          << c.Window << ' ' << c.Code;
      // Here the points before shrinking are compared, so a low box may draw its sign smaller but
      // must start from the common style.
      EXPECT_EQ(box.Style().Text.Points, kSignStyle.Text.Points) << c.Window << " shares the look of a sign box";
    });
  }
}

// The digits of a column result, typed from the units, stand each under the given digits of its column.
TEST_F(Frame, AColumnResultStandsUnderItsColumns) {
  // One set of quantities serves both windows; kind and unit pick the units. The larger ones give
  // 1652 + 5519 = 7171, typed from the units as 1717. The answer is never checked, only its place
  // is measured.
  const auto sum = [](Whole kind, Whole unit) {
    return Problem{.OperationCode = static_cast<Whole>(Operation::Add),
                   .ProblemKind = kind,
                   .UnitIndex = unit,
                   .Quantity1Big = 1652,
                   .Quantity1Small = 38,
                   .Quantity2Big = 5519,
                   .Quantity2Small = 41};
  };
  const struct {
    const char* Window;
    const char* Code;
    Problem Posed;
  } cases[] = {
      {"frmClockAdd", "T5201b", sum(0, 2)},        // hours and minutes
      {"frmTinhtoanDLdoc", "FTU4102", sum(4, 3)},  // kilograms and grams
  };
  for (const auto& c : cases) {
    Visit(c.Window, c.Code, [&](ExerciseWindow& window, Pupil& pupil) {
      window.Pose(c.Posed);
      pupil.Type("1717");
      const AnswerBox& result = dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer()).Box(0);
      ASSERT_EQ(result.Text(), "7171") << c.Window;
      // The row of 5519 serves as the ruler: it has four digits like the result, so digit i of one
      // belongs over digit i of the other.
      const DigitRow* above = nullptr;
      for (const QGraphicsItem* item : window.scene()->items()) {
        const auto* row = dynamic_cast<const DigitRow*>(item);
        if (row && row->Text() == "5519") above = row;
      }
      ASSERT_NE(above, nullptr) << c.Window;
      // Four digits share the width evenly, and the middle of digit i lies i + 0.5 pitches from
      // the left edge: in a row 400 wide, at 50, 150, 250 and 350. Both middles are mapped to the
      // scene, because the row and the box have coordinates of their own.
      const double pitch = above->Rect().width() / 4;
      for (int i = 0; i < 4; ++i) {
        const double column = above->mapToScene(above->Rect().left() + (i + 0.5) * pitch, 0).x();
        EXPECT_NEAR(result.mapToScene(result.CellOf(i).center()).x(), column, 1) << c.Window << ", digit " << i;
      }
    });
  }
}

TEST_F(Frame, TheLayoutCheckSeesEachKindOfFault) {
  Visit(kWindow, "2109", [](ExerciseWindow& window, Pupil&) {
    // Four faults are planted, one for each text looked for below: a label that starts left of the
    // board, one laid where it meets something else, a long text in a rectangle too small for it,
    // and a picture whose file does not exist. A change to the wording of the reports has to be
    // made here too.
    Item& board = window.Frame().Board();
    board.Add<Label>("một", TextStyle{}, QPointF(-500, 1000));
    board.Add<Label>("hai", TextStyle{}, QPointF(1000, 4600));
    board.Add<Label>("ba mươi ba", TextStyle{}, QRectF(3000, 900, 200, 200));
    board.Add<PictureItem>("Khac/none.gif");
    const std::string faults = robot::LayoutFaults(window).join('\n').toStdString();
    for (const char* fault : {"outside the board: text \"một\"", "and text \"hai\"", "cut off", "not found"}) {
      EXPECT_THAT(faults, HasSubstr(fault));
    }
  });
}

}  // namespace
}  // namespace quorvia
