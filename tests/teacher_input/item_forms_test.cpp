/*
 * Plays one exercise item at a time in the fixture's shared context, then looks at the teacher
 * panel opened for it. The first test opens the panel and compares the index of its choice
 * controls with a table, pressing nothing. The second goes on to submit bare numbers and reads the
 * resulting kind from the fields of problem_. In both, PlayItem has to run before the panel is
 * opened, because the context it sets is how a row's item reaches the panel.
 */
#include <set>

#include "core/time/time_units.h"
#include "teacher_input/form/controls.h"
#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

// The panels open on the form, figure, question, unit and operation of the item being played, as its pupil's draws
// show them, so that a teacher who types only the numbers gets a problem of the item's kind.
class ItemForms : public InputFixture {
 protected:
  // Overwrites the three context fields that tie a panel to an item; the rest of the context
  // carries over from one table row to the next, since each test runs all its rows on a single
  // fixture.
  void PlayItem(const char* code) {
    // Action and problem share one code here, so the item is played as its own action.
    context_.ActionCode = context_.ProblemCode = code;
    // The grade is looked up from the code rather than listed in the tables, so a row cannot pair
    // an item with the wrong grade.
    context_.ActionGrade = robot::GradeOf(context_.AppDir, code);
  }
};

const InputRequest kPlaneFigure = InputPanel(TeacherPanel::PerimeterAndArea);
const InputRequest kCircle = InputPanel(TeacherPanel::CircleCircumferenceAndArea);
const InputRequest kTimeSum = InputPanel(TeacherPanel::TimeSumOrDifference);
const InputRequest kTimeUnits = InputPanel(TeacherPanel::TimeUnitConversion);
const InputRequest kTimeStory = InputPanel(TeacherPanel::TimeAmountStory);
const InputRequest kDateSpan = InputPanel(TeacherPanel::DateSpanStory);
const InputRequest kClock = InputPanel(TeacherPanel::ClockReading);
const InputRequest kMoneyCalculation = InputPanel(TeacherPanel::MoneyCalculation);
const InputRequest kMoneyChange = InputPanel(TeacherPanel::MoneyChange);
const InputRequest kShopping = InputPanel(TeacherPanel::Shopping);
const InputRequest kMoneyComparison = InputPanel(TeacherPanel::MoneyComparison);
const InputRequest kMoneyCounting = InputPanel(TeacherPanel::MoneyCounting);
const InputRequest kMidpoint = InputPanel(TeacherPanel::Midpoint);
const InputRequest kLineDrawing = InputPanel(TeacherPanel::ParallelOrPerpendicularDrawing);
const InputRequest kLinePairs = InputPanel(TeacherPanel::ParallelOrPerpendicularPairs);
const InputRequest kAngles = InputPanel(TeacherPanel::AngleKinds);
const InputRequest kColouring = InputPanel(TeacherPanel::ObjectColouring);
const InputRequest kFigureKind = InputPanel(TeacherPanel::FigureRecognition);
const InputRequest kLitres = InputPanel(TeacherPanel::Litres);
const InputRequest kWeighing = InputPanel(TeacherPanel::Weighing);
const InputRequest kDecimalMeasure = InputPanel(TeacherPanel::MeasureAsDecimal);
const InputRequest kDecimalFractions = InputPanel(TeacherPanel::DecimalFractions);

// One expectation about one control. Control is the Qt object name that findChild matches exactly,
// including forms such as "ChkMoney(0)".
struct Chosen {
  const char* Control;
  // A set with one member demands that very entry; {4, 5, 6, 7} for CboDang passes on any of the
  // four, as the item's draws vary among them.
  std::set<int> Entries;  // those of the item's draws; the panel opens on one of them
};

// One row of the first table. A control left out of Choices is not checked: G3104 demands entry 1
// of CboDvi, while G3205 on the same panel says nothing of it.
struct OpensOn {
  const char* Code;
  InputRequest Panel;
  std::vector<Chosen> Choices;
};

TEST_F(ItemForms, PanelsOpenOnTheFormOfTheirItem) {
  // Neighbouring rows differ in what their items differ in: G3104 and G3205 share entry 1 of
  // cmbHinh but open on entries 0 and 1 of OptDangToan, so a panel that opened the same way for
  // both would fail one of them.
  const OpensOn cases[] = {
      {"G3104", kPlaneFigure, {{"cmbHinh", {1}}, {"OptDangToan", {0}}, {"CboDvi", {1}}}},
      {"G3105", kPlaneFigure, {{"cmbHinh", {0}}, {"OptDangToan", {0}}, {"CboDvi", {1}}}},
      {"G3205", kPlaneFigure, {{"cmbHinh", {1}}, {"OptDangToan", {1}}}},
      {"G3206", kPlaneFigure, {{"cmbHinh", {0}}, {"OptDangToan", {1}}}},
      {"G4201", kPlaneFigure, {{"cmbHinh", {2}}, {"OptDangToan", {0}}}},
      {"G4202", kPlaneFigure, {{"cmbHinh", {2}}, {"OptDangToan", {1}}}},
      {"G4203", kPlaneFigure, {{"cmbHinh", {3}}, {"OptDangToan", {1}}}},
      {"G5202", kPlaneFigure, {{"cmbHinh", {4}}, {"OptDangToan", {1}}, {"CboDvi", {1}}}},
      {"G5203", kCircle, {{"OptchonBt", {0}}, {"OptBk", {0}}}},
      {"G5204", kCircle, {{"OptchonBt", {0}}, {"OptBk", {1}}}},
      {"G5205", kCircle, {{"OptchonBt", {1}}, {"OptBk", {0}}}},
      {"T5201", kTimeSum, {{"cmbPT", {0}}}},
      {"T5202", kTimeSum, {{"cmbPT", {1}}}},
      {"T5202a", kTimeSum, {{"cmbPT", {1}}}},
      {"T5202b", kTimeSum, {{"cmbPT", {1}}}},
      {"T4103a", kTimeUnits, {{"OptDongian", {0}}}},
      {"T4103b", kTimeUnits, {{"OptDongian", {1}}}},
      {"T5205a", kTimeStory, {{"OptPhepToan", {0}}}},
      {"T5205d", kTimeStory, {{"OptPhepToan", {3}}}},
      {"T4102b", kDateSpan, {{"OptLevel", {1}}}},
      {"T4102c", kDateSpan, {{"OptLevel", {2}}}},
      {"1226", kClock, {{"CmbLevel", {0}}}},
      {"T2201", kClock, {{"CmbLevel", {2}}}},
      {"T3202", kClock, {{"CmbLevel", {4}}}},
      {"TVN3206", kMoneyCalculation, {{"optTien", {1}}}},
      {"TVN3215", kMoneyCalculation, {{"optTien", {2}}, {"cmbPTTien", {1, 2, 3}}}},
      {"TVN3204", kMoneyChange, {{"OptMucTD", {1}}, {"OptMoneyLevel", {0}}}},
      {"TVN2202", kShopping, {{"OptPri", {0}}, {"OptProbT", {0}}, {"OptHAnhHien", {0}}}},
      {"TVN2202a", kShopping, {{"OptPri", {0}}, {"OptProbT", {0}}, {"OptHAnhHien", {1}}}},
      {"TVN2203b", kMoneyComparison, {{"OptSsKieu", {1}}, {"OptMucTien", {0}}}},
      {"TVN3212c", kMoneyComparison, {{"OptSsKieu", {2}}, {"OptMucTien", {2}}}},
      {"MO2215", kMoneyCounting, {{"optTypeLQTien", {0}}}},
      {"TVN3201",
       kMoneyCounting,
       {{"ChkMoney(0)", {1}}, {"ChkMoney(1)", {1}}, {"ChkMoney(2)", {0}}, {"ChkMoney(3)", {0}}}},
      {"TVN3210",
       kMoneyCounting,
       {{"ChkMoney(0)", {1}}, {"ChkMoney(1)", {1}}, {"ChkMoney(2)", {1}}, {"ChkMoney(3)", {0}}}},
      {"G3202", kMidpoint, {{"CboDonViThuoc", {0}}, {"CboNuaDoDai", {2}}}},
      {"G4104", kLinePairs, {{"OptChon", {1}}}},
      {"G4105", kLineDrawing, {{"CboSSVG", {1}}}},
      {"G4102", kAngles, {{"OptHoiGoc", {2}}}},
      {"G1112", kColouring, {{"CboDang", {4, 5, 6, 7}}}},
      {"G5222", kFigureKind, {{"cboChonHinh", {1}}}},
      {"G5234", kFigureKind, {{"cboChonHinh", {12}}}},
      {"FSU2107a", kLitres, {{"CboLitType", {1}}}},
      {"M3107", kWeighing, {{"Optdv", {1}}, {"OptThaoTacCan", {1}}}},
      {"M2107", kWeighing, {{"Optdv", {0}}, {"OptThaoTacCan", {1}}}},
      {"P51110", kDecimalMeasure, {{"cboKieuDvi", {3}}}},
      {"P51112", kDecimalMeasure, {{"cboKieuDvi", {2}}}},
      {"C3106", kRoman, {{"Option1", {1}}}},
      {"P51117", kMixedNumbers, {{"optChuyenPsHs", {1}}}},
      {"P42113", kCommonDenominators, {{"OptTypeQDMS", {0}}, {"cmbPvqd", {1}}}},
      {"P42130", kCommonDenominators, {{"OptTypeQDMS", {3}}, {"cmbPvqd", {3}}}},
      {"A4208",
       kDivisibility,
       {{"OptKieuChiaHet", {1}}, {"OptChuDeChHet", {1}}, {"CboChuDeChHet", {3}}, {"OptMucDoChHet", {1}}}},
      {"A4209", kDivisibility, {{"OptKieuChiaHet", {0}}, {"OptChuDeChHet", {0}}, {"OptMucDoChHet", {0}}}},
      {"P51104", kDecimalFractions, {{"optDangofChuyendoiSTP", {1}}, {"optLevelChuyendoiSTP", {1}}}},
  };
  for (const auto& [code, request, choices] : cases) {
    PlayItem(code);
    // Opened afresh for each row, after PlayItem, and read before anything is typed or pressed, so
    // the indexes seen below are those of opening.
    const auto dialog = Open(request);
    for (const auto& [name, entries] : choices) {
      // The search goes through all descendants and yields null when no input::Choice has that
      // name.
      const auto* choice = dialog->findChild<input::Choice*>(name);
      // Guards the dereference below. A failure here leaves the whole test, so later rows do not
      // run, whereas a wrong index is only recorded and the loop goes on.
      ASSERT_NE(choice, nullptr) << code << " " << name;
      EXPECT_TRUE(entries.contains(choice->Index())) << code << " " << name << " opens on " << choice->Index();
    }
  }
}

// Pairs a field with its expected value. The pointer to member lets one table check different
// fields of Problem for different rows.
struct Slot {
  Whole Problem::*Field;
  Whole Value;
};

// The examples that a teacher met: the numbers of her textbook's problem, typed alone, give a problem of the item's
// figure, question and operation.
TEST_F(ItemForms, NumbersAloneGiveAProblemOfTheItemsKind) {
  // The expected codes are one above the panel's indexes for the figures and circles: G3104 opens
  // on entry 1 of cmbHinh and entry 0 of OptDangToan, and its problem has ProblemKind 2 and
  // ProblemVariant 1. For G5204, entry 1 of OptBk likewise becomes ProblemOption 2.
  const struct {
    const char* Code;
    InputRequest Panel;
    // Values separated by semicolons, with no control named, so the choices stay as the panel
    // opened them.
    const char* Numbers;
    std::vector<Slot> Written;
  } cases[] = {
      {"G3104", kPlaneFigure, "15;12", {{&Problem::ProblemKind, 2}, {&Problem::ProblemVariant, 1}}},
      {"G3205", kPlaneFigure, "15;12", {{&Problem::ProblemKind, 2}, {&Problem::ProblemVariant, 2}}},
      {"G5202", kPlaneFigure, "15;12;10", {{&Problem::ProblemKind, 5}, {&Problem::ProblemVariant, 2}}},
      {"G5204", kCircle, "10", {{&Problem::ProblemVariant, 1}, {&Problem::ProblemOption, 2}}},
      {"G5205", kCircle, "5", {{&Problem::ProblemVariant, 2}}},
      {"T5202", kTimeSum, "5;2;3;1", {{&Problem::OperationCode, static_cast<Whole>(Operation::Subtract)}}},
      {"T4103b", kTimeUnits, "125", {{&Problem::ProblemOption, static_cast<Whole>(TimeConversionKind::Compound)}}},
  };
  for (const auto& [code, request, numbers, written] : cases) {
    PlayItem(code);
    // Clears what the previous row wrote. G3104 and G3205 both expect ProblemKind 2, so without
    // this the second could pass on the first one's value.
    problem_ = {};
    // A refusal stops the test here, since the fields would then say nothing about the item's
    // kind.
    ASSERT_EQ(Submit(request, numbers), "accepted") << code;
    for (const auto& [field, value] : written) EXPECT_EQ(problem_.*field, value) << code;
  }
}

}  // namespace
}  // namespace quorvia
