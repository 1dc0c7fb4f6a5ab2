#include "app/program.h"
#include "robot/robot.h"
#include "services/answers/boxes/box_answer.h"
#include "support/exercise_fixture.h"
#include "support/testing.h"

namespace quorvia {
namespace {

struct ForwardKeyCase {
  const char* Action;
  const char* Key;  // pressed after every entry, as a child who was taught to press it does
};

std::vector<robot::Outcome> PlayOnce(const QString& action, const QStringList& answers, std::uint64_t seed = 5) {
  RunContext context{
      .AppDir = ProgramDir(), .Random = RandomSource(seed), .ActionGrade = robot::GradeOf(ProgramDir(), action)};
  Program program(context, QSize(1024, 768));
  std::vector<robot::Outcome> outcomes;
  robot::Robot robot(program, {.Count = 1, .Answers = answers},
                     [&](const robot::Outcome& outcome) { outcomes.push_back(outcome); });
  robot.Play(action);
  return outcomes;
}

// A full box moves the highlight on by itself, and the forward key that a child presses after it is taken as that
// move, so the right entries with the key after each one are still the right answer, in every kind of boxes.
class ForwardKeyAfterFullBox : public testing::TestWithParam<ForwardKeyCase> {};

TEST_P(ForwardKeyAfterFullBox, DoesNotMoveTheHighlightAgain) {
  const QString action = GetParam().Action;
  const std::vector<robot::Outcome> played = PlayOnce(action, {});
  ASSERT_FALSE(played.empty());
  ASSERT_EQ(played.front().AcceptsRight, true) << action;
  const QStringList entries = played.front().Entries;
  const QString key = QString("{%1}").arg(GetParam().Key);
  const std::vector<robot::Outcome> typed = PlayOnce(action, {entries.join(key + u';') + key});
  ASSERT_FALSE(typed.empty());
  QStringList shown;
  for (const ShownEntry& entry : typed.front().Shown) shown.append(entry.Text);
  EXPECT_EQ(typed.front().Answered, true)
      << action << ": " << entries.join(key + u';') << " showed " << shown.join(u';');
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ForwardKeyAfterFullBox,
    testing::Values(
        // Tab, in a window of each kind of boxes: columns written from the right, fields, one-unit and two-unit
        // amounts, divisions, fractions, worked solutions and word problems.
        ForwardKeyCase{"P2151", "Tab"}, ForwardKeyCase{"1209", "Tab"}, ForwardKeyCase{"T4103b", "Tab"},
        ForwardKeyCase{"4156", "Tab"}, ForwardKeyCase{"3119", "Tab"}, ForwardKeyCase{"51111", "Tab"},
        ForwardKeyCase{"3213", "Tab"}, ForwardKeyCase{"51121", "Tab"}, ForwardKeyCase{"P51103", "Tab"},
        ForwardKeyCase{"P51116", "Tab"}, ForwardKeyCase{"T5201", "Tab"}, ForwardKeyCase{"T2201", "Tab"},
        ForwardKeyCase{"T5204a", "Tab"}, ForwardKeyCase{"T5203", "Tab"}, ForwardKeyCase{"C1101", "Tab"},
        ForwardKeyCase{"C1212", "Tab"}, ForwardKeyCase{"1241", "Tab"}, ForwardKeyCase{"FF2N4101a", "Tab"},
        ForwardKeyCase{"FF2N4201a", "Tab"}, ForwardKeyCase{"G5203", "Tab"}, ForwardKeyCase{"G5206", "Tab"},
        ForwardKeyCase{"Line2201", "Tab"}, ForwardKeyCase{"G3104", "Tab"}, ForwardKeyCase{"E4102", "Tab"},
        ForwardKeyCase{"E3101", "Tab"}, ForwardKeyCase{"P2241", "Tab"}, ForwardKeyCase{"5105", "Tab"},
        ForwardKeyCase{"3115", "Tab"}, ForwardKeyCase{"5106a", "Tab"}, ForwardKeyCase{"FOP1_4101", "Tab"},
        ForwardKeyCase{"FOP2_4104", "Tab"}, ForwardKeyCase{"42051", "Tab"}, ForwardKeyCase{"A4200", "Tab"},
        ForwardKeyCase{"4209a1", "Tab"}, ForwardKeyCase{"4203", "Tab"}, ForwardKeyCase{"C4201", "Tab"},
        ForwardKeyCase{"T3203", "Tab"}, ForwardKeyCase{"T5205a", "Tab"}, ForwardKeyCase{"FTQ1_2102", "Tab"},
        ForwardKeyCase{"FTQ2_3101", "Tab"}, ForwardKeyCase{"FUR_3201", "Tab"}, ForwardKeyCase{"TQ5101", "Tab"},
        ForwardKeyCase{"FTQPh5201", "Tab"}, ForwardKeyCase{"M2105d", "Tab"}, ForwardKeyCase{"FTU4102", "Tab"},
        ForwardKeyCase{"P42112", "Tab"},
        // Words typed in Telex, whose full box waits for a tone mark: Tab moves on once.
        ForwardKeyCase{"G3101", "Tab"}, ForwardKeyCase{"1230", "Tab"},
        // Enter, and the arrow toward the next box: Right in a line, Left in columns written from the units.
        ForwardKeyCase{"FOP2_4104", "Enter"}, ForwardKeyCase{"FOP2_4104", "Right"}, ForwardKeyCase{"E4102", "Right"},
        ForwardKeyCase{"P2151", "Left"}, ForwardKeyCase{"3115", "Left"}, ForwardKeyCase{"T5201", "Right"}),
    [](const testing::TestParamInfo<ForwardKeyCase>& info) {
      return QString("%1_%2").arg(info.param.Action, info.param.Key).toStdString();
    });

// Keys that go back move at once, so that a full box can be mended.
TEST(ForwardKeyAfterFullBox, BackKeysMoveAtOnce) {
  // 44427 x (66 + 11): the sum 77 first, then its product.
  const std::vector<robot::Outcome> typed =
      PlayOnce("FOP2_4104", {"78{Shift+Tab}{Backspace}7;3420879;66;11;2932182;488697;3420879"}, 1);
  ASSERT_FALSE(typed.empty());
  EXPECT_EQ(typed.front().Answered, true);
}

struct MendingCase {
  const char* Action;
  std::uint64_t Seed;
  const char* Answer;  // typed as a child who mends it does
};

// What children do to mend what they typed ends in the right answer, in every kind of box: Backspace after a wrong
// digit of a full box takes it back, a box mended after going back leads on without writing over a right one, and a
// sign typed into a number box goes on into the sign box after it.
class Mending : public testing::TestWithParam<MendingCase> {};

TEST_P(Mending, EndsInTheRightAnswer) {
  const std::vector<robot::Outcome> typed = PlayOnce(GetParam().Action, {GetParam().Answer}, GetParam().Seed);
  ASSERT_FALSE(typed.empty());
  QStringList shown;
  for (const ShownEntry& entry : typed.front().Shown) shown.append(entry.Text);
  EXPECT_EQ(typed.front().Answered, true) << GetParam().Answer << " showed " << shown.join(u';');
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Mending,
    testing::Values(
        // A wrong digit in a box of one character, in a line (38 x 2) and in a column (67 + 80), a short division
        // (1638 : 4) and a two-digit field.
        MendingCase{"3117a", 3, "1{Backspace}67"}, MendingCase{"3117a", 3, "1{Backspace}{Backspace}67"},
        MendingCase{"P41117", 1, "85{Backspace}47"}, MendingCase{"3122", 1, "1637{Backspace}4;5;0;3;4"},
        // Going back with Shift+Tab to mend a box, then on with Tab: a mixed number, a sum of fractions.
        MendingCase{"P51116", 3, "52{Shift+Tab}{Shift+Tab}6{Tab}5"},
        MendingCase{"42051", 3, "18{Shift+Tab}{Shift+Tab}81"},
        // A sign typed in the number box before its box: a product and its value, x = 100 - 26.
        MendingCase{"P3181", 1, "5x9{Tab}45{Tab}45"}, MendingCase{"FFX2101", 1, "100-26{Tab}74"},
        // Going back to a filled box, the first key replaces its text and no other box's: a fraction 13/4 whose
        // numerator and then denominator are typed over, a time of 38 phút, and a result of 61 năm 4 tháng.
        MendingCase{"42051", 11, "13{Tab}5{Shift+Tab}13{Tab}4"}, MendingCase{"T4103b", 11, "19{Tab}38{Shift+Tab}17"},
        MendingCase{"T5201", 1, "60;16;71{Shift+Tab}61;4"},
        // Key names in a number written from its units are pressed where they stand.
        MendingCase{"T5201", 1, "6{Backspace}60;7{Backspace}16;6{Tab}{Shift+Tab}61;4"},
        // Enter goes on from a box that is not full, as Tab does: 28/154 = 110/154.
        MendingCase{"P42112", 21, "28{Enter}154{Enter}110{Enter}154"},
        // A sign typed too soon into an empty number box stays out, and a sign box takes no digit: 486 + 403 = 889,
        // a product and its value, x = 100 - 26, a sum of two numbers.
        MendingCase{"FMath3102", 11, "-{Backspace}486+403{Tab}889"},
        MendingCase{"FMath3102", 11, "-486{Tab}4+403{Tab}889"}, MendingCase{"P3181", 1, "x5x9{Tab}45{Tab}45"},
        MendingCase{"FFX2101", 1, "-100-26{Tab}74"}, MendingCase{"E4102", 1, "+762889+970919"},
        // A Backspace right after such a key takes back that key alone, and no digit or sign of the box before: the
        // steps of stories of 11 + 42 = 53, 20 - 16 = 4 and 45% of 60.
        MendingCase{"1251", 604, "11{Tab}42{Tab}-{Backspace}11{Tab}+{Tab}42{Tab}53{Tab}53"},
        MendingCase{"FTQ1_2102", 600, "20-+{Backspace}16{Tab}4{Tab}4"},
        MendingCase{"TQ5102", 602, "60{Tab}4{Backspace}x45{Tab}:100{Tab}27{Tab}27"},
        // A caret key in a full box gone back to: the next digit goes nowhere, in the fractions 13/4 and 47/97, the
        // product 3 năm 6 tháng x 9, whose column result is written from its units, and a product of fractions.
        MendingCase{"42051", 11, "13{Tab}4{Shift+Tab}{End}5"}, MendingCase{"42051", 11, "13{Tab}4{Shift+Tab}{Up}5"},
        MendingCase{"4203", 600, "47{Tab}97{Shift+Tab}{Left}7"},
        MendingCase{"T5203", 1, "27;54{Shift+Tab}{Right}4{Tab};31;6"},
        MendingCase{"4209", 1, "432540{Tab}339980{Tab}243{Tab}191{Shift+Tab}{Shift+Tab}{End}1"},
        // A sign typed straight after a number mended with Backspace or a caret key goes on into its sign box: x =
        // 93 - 42, a product 4 x 8 and its value, a story of 16 + 3.
        MendingCase{"FFX2101", 801, "1{Backspace}93-42{Tab}51"},
        MendingCase{"FFX2101", 801, "9{Left}{Right}3-42{Tab}51"},
        MendingCase{"P3181", 801, "1{Backspace}4x8{Tab}32{Tab}32"},
        MendingCase{"1251", 830, "11{Backspace}6+3{Tab}19{Tab}19"},
        // Shift with an arrow or Home selects, and the next key replaces the selection.
        MendingCase{"FFX2101", 801, "94{Shift+Left}3-42{Tab}51"},
        MendingCase{"1251", 830, "14{Shift+Home}16+3{Tab}19{Tab}19"},
        // Full names of angles lead on to the next box as every full box does, and the box left empty is passed
        // with Tab: CYX and ASO, then UJD.
        MendingCase{"G4101", 80, "CYX;ASO;;UJD;;"}, MendingCase{"G4101", 80, "CYX{Enter}ASO{Enter}{Enter}UJD"}),
    [](const testing::TestParamInfo<MendingCase>& info) {
      return QString("%1_%2").arg(info.param.Action).arg(info.index).toStdString();
    });

struct BoxKindCase {
  const char* Window;
  const char* Code;
};

enum class Way { ShiftTab, Click, Arrow };

// What children do in every kind of box. A box gone back to by Shift+Tab, a click or an arrow, with every box
// written, shows its text as the one that the next key replaces: that key replaces the whole text, and every other
// box keeps its own; a key that the box refuses leaves the text as it was, and Delete erases it, so that the next key
// stands alone. A caret key pressed there first ends the band; then only the highlighted box takes the next key, and
// a full one keeps it out. The right answer typed with Enter to go on, or with "." for the comma, ends as typed
// with Tab and ",". A sign typed into an empty number box stays out, and a sign box takes no digit; a Backspace right
// after such a key takes back that key alone.
class EveryKindOfBox : public ExerciseFixture, public testing::WithParamInterface<BoxKindCase> {
 protected:
  // Leads from the current box to another filled one; -1 when the way finds none.
  static int GoBack(const BoxAnswer& answer, robot::Pupil& pupil, Way way) {
    const int from = answer.CurrentBox();
    const auto is_other_filled = [&](int index) { return index != from && !answer.Box(index).IsEmpty(); };
    if (way == Way::Click) {
      for (int i = 0; i < answer.Count(); ++i) {
        if (!is_other_filled(i)) continue;
        pupil.Click(answer.Box(i));
        return answer.CurrentBox() == i ? i : -1;
      }
      return -1;
    }
    const std::vector<Qt::Key> keys = way == Way::ShiftTab
                                          ? std::vector{Qt::Key_Backtab}
                                          : std::vector{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    for (const Qt::Key key : keys) {
      // An arrow moves the caret through a box of several characters before it leaves it.
      for (int presses = 0; presses < 3 * answer.Count() + 10; ++presses) {
        pupil.Press(key);
        if (is_other_filled(answer.CurrentBox())) return answer.CurrentBox();
      }
    }
    return -1;
  }

  // A character that the box takes and that differs from its text.
  static QChar KeyFor(const AnswerBox& box) {
    const QString accepts = box.Rules().Accepts.isEmpty() ? QString("BCD") : box.Rules().Accepts;
    for (const QChar key : accepts) {
      if (box.Accepted(key) == key && QString(key) != box.Text()) return key;
    }
    return u'?';
  }

  // A character that the box does not take, if one of a few is.
  static std::optional<QChar> RefusedBy(const AnswerBox& box) {
    for (const QChar key : QStringView(u"#%@a")) {
      if (!box.Accepted(key)) return key;
    }
    return std::nullopt;
  }
};

TEST_P(EveryKindOfBox, TakesWhatChildrenType) {
  Visit(GetParam().Window, GetParam().Code, [&](ExerciseWindow& window, robot::Pupil& pupil) {
    auto& answer = dynamic_cast<BoxAnswer&>(*window.CurrentAnswer());
    answer.Demonstrate(pupil, Attempt::Right);
    const QString right = Boxes(window);
    ASSERT_TRUE(answer.Mark()) << "typed as " << right;

    for (const Way way : {Way::ShiftTab, Way::Click, Way::Arrow}) {
      const char* by = way == Way::ShiftTab ? "Shift+Tab" : way == Way::Click ? "a click" : "an arrow";
      answer.Clear();
      answer.Demonstrate(pupil, Attempt::Right);
      QStringList texts = Boxes(window).split(u'|');
      const int back = GoBack(answer, pupil, way);
      ASSERT_GE(back, 0) << "no way back by " << by << " from box " << answer.CurrentBox() << " of " << Boxes(window);
      const QChar key = KeyFor(answer.Box(back));
      pupil.Type(key);
      texts[back] = key;
      EXPECT_EQ(Boxes(window), texts.join(u'|')) << "back to box " << back << " by " << by << ", typed " << key;

      // A key that the box refuses leaves its text as it was, still the one that the next key replaces.
      answer.Clear();
      answer.Demonstrate(pupil, Attempt::Right);
      const QString written = Boxes(window);
      ASSERT_EQ(GoBack(answer, pupil, way), back) << by;
      if (const std::optional<QChar> refused = RefusedBy(answer.Box(back))) {
        pupil.Type(*refused);
        EXPECT_EQ(Boxes(window), written) << "back to box " << back << " by " << by << ", typed " << *refused;
        pupil.Type(key);
        EXPECT_EQ(Boxes(window), texts.join(u'|'))
            << "back to box " << back << " by " << by << ", typed " << *refused << " then " << key;
      }

      // Delete erases the text shown as the one to replace, and the next key stands alone there.
      answer.Clear();
      answer.Demonstrate(pupil, Attempt::Right);
      ASSERT_EQ(GoBack(answer, pupil, way), back) << by;
      pupil.Press(Qt::Key_Delete);
      QStringList erased = written.split(u'|');
      erased[back].clear();
      EXPECT_EQ(Boxes(window), erased.join(u'|')) << "back to box " << back << " by " << by << ", Delete";
      pupil.Type(key);
      EXPECT_EQ(Boxes(window), texts.join(u'|')) << "back to box " << back << " by " << by << ", Delete, " << key;

      for (const auto& [caret_key, name] : kCaretKeys) {
        answer.Clear();
        answer.Demonstrate(pupil, Attempt::Right);
        ASSERT_EQ(GoBack(answer, pupil, way), back) << by;
        pupil.Press(caret_key);
        const int at = answer.CurrentBox();
        const AnswerBox& box = answer.Box(at);
        const QString context = QString("back to box %1 by %2, %3 to box %4").arg(back).arg(by, name).arg(at);
        const bool one_character = box.Rules().MaxLength == 1;
        // At a caret, a full box keeps the key out.
        const bool keeps_out = at == back && box.IsFull() && !one_character;
        const QString before = Boxes(window);
        const QChar typed = KeyFor(box);
        pupil.Type(typed);
        const QStringList was = before.split(u'|');
        const QStringList now = Boxes(window).split(u'|');
        for (int i = 0; i < answer.Count(); ++i) {
          if (i == at && !keeps_out) continue;
          EXPECT_EQ(now[i], was[i]) << context << ", typed " << typed << ": box " << i;
        }
        if (!keeps_out) continue;
        pupil.Press(Qt::Key_Backspace);
        EXPECT_EQ(Boxes(window), before) << context << ", typed " << typed << " and took it back";
        EXPECT_EQ(answer.CurrentBox(), at) << context;
      }
    }

    struct Habit {
      const char* Name;
      Qt::Key ForwardKey;
      bool AfterFullEntries;
      bool WritesPoint;
    };
    for (const Habit& habit : {Habit{"Enter after a short entry", Qt::Key_Return, false, false},
                               Habit{"Enter after every entry", Qt::Key_Return, true, false},
                               Habit{"\".\" for the comma", Qt::Key_Tab, false, true}}) {
      answer.Clear();
      pupil.GoOnWith(habit.ForwardKey);
      pupil.TabAfterFullEntries(habit.AfterFullEntries);
      pupil.WritePointForComma(habit.WritesPoint);
      answer.Demonstrate(pupil, Attempt::Right);
      EXPECT_EQ(Boxes(window), right) << habit.Name;
    }

    // Each number or sign box emptied again, with the boxes before it written.
    const QStringList rights = right.split(u'|');
    for (int i = 0; i < answer.Count(); ++i) {
      const bool is_number =
          !rights[i].isEmpty() && std::ranges::all_of(rights[i], [](QChar c) { return c.isDigit(); });
      const bool is_sign = rights[i].size() == 1 && QStringView(u"+-x:<>=").contains(rights[i].front());
      if (!is_number && !is_sign) continue;
      answer.Clear();
      answer.Demonstrate(pupil, Attempt::Right);
      answer.SetCurrentBox(i);
      for (qsizetype left = answer.Box(i).Text().size(); left > 0; --left) pupil.Press(Qt::Key_Backspace);
      ASSERT_EQ(answer.CurrentBox(), i);
      const QString emptied = Boxes(window);
      const char* slip = is_number ? "a sign in number box " : "a digit in sign box ";
      pupil.Type(is_number ? "+" : "4");
      EXPECT_EQ(Boxes(window), emptied) << slip << i;
      EXPECT_EQ(answer.CurrentBox(), i);
      pupil.Press(Qt::Key_Backspace);
      EXPECT_EQ(Boxes(window), emptied) << slip << i << " taken back";
      EXPECT_EQ(answer.CurrentBox(), i);
    }
  });
}

// Columns of whole numbers and of decimals, a line, a written multiplication, long divisions of whole numbers and of
// decimals, a two-unit column sum, product and division, fractions added and multiplied, a time, a unit conversion,
// money, place value, expressions, a product and its value, an unknown, the reading of a number, a decimal, a story of
// a map's scale worked in writing, angle names with their yes or no, times tables, points counted, a story of two
// numbers and a measure of capacity.
INSTANTIATE_TEST_SUITE_P(
    Windows, EveryKindOfBox,
    testing::Values(BoxKindCase{"frmAddSub2Row", "2101"}, BoxKindCase{"frmAddSub2Row", "5102a"},
                    BoxKindCase{"frmAddSub3Row", "1209"}, BoxKindCase{"frmNgang", "3119"},
                    BoxKindCase{"frmNhanNguyen", "3117a"}, BoxKindCase{"frmChiaRG", "3213"},
                    BoxKindCase{"frmChiaNgTpRG", "51111"}, BoxKindCase{"frmChiaTPTPRG", "51121"},
                    BoxKindCase{"frmNgangChiaTP", "5102a"}, BoxKindCase{"frmClockAdd", "T5201"},
                    BoxKindCase{"frmClockMulti", "T5203"}, BoxKindCase{"frmClockDiv", "T5204a"},
                    BoxKindCase{"frmTinhtoanDLdoc", "FTU2104"}, BoxKindCase{"frmPSCongTru", "42051"},
                    BoxKindCase{"frmTQTimeDay", "T3203b"}, BoxKindCase{"frmquydongMS", "P42112"},
                    BoxKindCase{"frmDienSo", "C1101"}, BoxKindCase{"frmDoiTienTVN", "TVN2204"},
                    BoxKindCase{"frmPhanTichSo", "3216"}, BoxKindCase{"frmMathExpres", "FMath3102"},
                    BoxKindCase{"frmMathExpress2", "E4102"}, BoxKindCase{"frmQuanheSo", "P3181"},
                    BoxKindCase{"frmFindX", "FFX2101"}, BoxKindCase{"frmDocVietSo", "N4245"},
                    BoxKindCase{"frmChuyenDoiSTP", "P51103"}, BoxKindCase{"frmTQMapScale", "C4201"},
                    BoxKindCase{"frmPSNhanChia", "4209"}, BoxKindCase{"frmNhanBietGoc", "G4101"},
                    BoxKindCase{"frmNhanBietGoc", "G3101"}, BoxKindCase{"frmDiemTrongNgoaiDS", "1230"},
                    BoxKindCase{"frmsongsong_vuonggoc", "G4103"}, BoxKindCase{"frmBangNhan", "22012"},
                    BoxKindCase{"frmBangChia", "22032"}, BoxKindCase{"frmDemDiemDT", "1232"},
                    BoxKindCase{"frmFind2number", "FF2N4101a_1"}, BoxKindCase{"frmdoluongLit", "M2108"}),
    [](const testing::TestParamInfo<BoxKindCase>& info) {
      return QString("%1_%2").arg(info.param.Window, info.param.Code).toStdString();
    });

// In a window of one box, a click on the box shows its text as the one that the next key replaces, and Delete erases
// it: a conversion of units, a story of a unit's value, and a story worked in one line.
class DeleteInTheOneBox : public ExerciseFixture, public testing::WithParamInterface<BoxKindCase> {};

TEST_P(DeleteInTheOneBox, ErasesTheClickedText) {
  Visit(GetParam().Window, GetParam().Code, [&](ExerciseWindow& window, robot::Pupil& pupil) {
    auto& answer = dynamic_cast<BoxAnswer&>(*window.CurrentAnswer());
    answer.Demonstrate(pupil, Attempt::Right);
    const int filled = answer.CurrentBox();
    ASSERT_FALSE(answer.Box(filled).IsEmpty()) << Boxes(window);
    const QString right = answer.Box(filled).Text();
    pupil.Click(answer.Box(filled));
    pupil.Press(Qt::Key_Delete);
    EXPECT_TRUE(answer.Box(filled).IsEmpty()) << right;
    pupil.Type(right.left(1));
    EXPECT_EQ(answer.Box(filled).Text(), right.left(1));
  });
}

INSTANTIATE_TEST_SUITE_P(Windows, DeleteInTheOneBox,
                         testing::Values(BoxKindCase{"frmchangeUnit", "FCU2101"},
                                         BoxKindCase{"frmTQUnitReduction", "FUR_3201"},
                                         BoxKindCase{"frmTQType1_General2", "FTQ2_3101"}),
                         [](const testing::TestParamInfo<BoxKindCase>& info) {
                           return QString("%1_%2").arg(info.param.Window, info.param.Code).toStdString();
                         });

// A full last box leads on to a box before it that is still empty, such as the sign written last of a step.
TEST(FullLastBox, LeadsToTheEmptyBoxBeforeIt) {
  RunContext context{.AppDir = ProgramDir(), .Random = RandomSource(5), .ActionGrade = 4, .ActionRole = Role::Teacher};
  Program program(context, QSize(1024, 768));
  std::vector<robot::Outcome> outcomes;
  // 1234567 plus or minus a number: the result fills its box of seven digits.
  robot::Robot robot(program, {.Count = 1, .Inputs = {"CboKieuBT=0;CboDangCuthe=0;Command7;10;99;1234567"}},
                     [&](const robot::Outcome& outcome) { outcomes.push_back(outcome); });
  robot.Play("E4107");
  ASSERT_EQ(outcomes.size(), 1);
  EXPECT_EQ(outcomes.front().AcceptsRight, true);
  EXPECT_EQ(outcomes.front().RefusesWrong, true);
}

}  // namespace
}  // namespace quorvia
