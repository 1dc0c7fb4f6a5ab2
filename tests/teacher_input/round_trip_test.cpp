#include <map>
#include <set>

#include "core/number_text.h"
#include "generators/item_bounds.h"
#include "generators/measures/units.h"
#include "teacher_input/form/controls.h"
#include "teacher_input/input_fixture.h"
#include "teacher_input/panel_items.h"

namespace quorvia {
namespace {

// An item as a lesson plays it in one of its windows: an action, the window and every problem code that the action
// shows there, whose draws its panel takes alike.
struct WindowItem {
  QString Action;
  QString Window;
  InputRequest Panel;
  QStringList Codes;
};

// The windows whose panel takes what a teacher copies from the board as boxes of numbers and signs, and what she
// copies: the numbers of a calculation in the order read, or the numerators and denominators of its fractions, and its
// signs; a division by round numbers with the zeros that the board strikes from both; measures with their kind, unit,
// form and operation chosen as the board shows them.
enum class Board { Calculation, ThreeNumbers, RoundDivision, Measures };
const std::map<QString, Board> kBoards = {
    {"frmAddSub2Row", Board::Calculation},  {"frmAddSub3Row", Board::ThreeNumbers},
    {"frmNgang", Board::Calculation},       {"frmNgang3So", Board::ThreeNumbers},
    {"frmNgangChiaTP", Board::Calculation}, {"frmNhanNguyen", Board::Calculation},
    {"frmNhanTP", Board::Calculation},      {"frmNhanChiaHS", Board::Calculation},
    {"frmChiaKRG", Board::Calculation},     {"frmChiaRG", Board::Calculation},
    {"frmChiaRuRG", Board::Calculation},    {"frmChiaTpNgRG", Board::Calculation},
    {"frmChiaNgTpRG", Board::Calculation},  {"frmChiaTPTPRG", Board::Calculation},
    {"frmPSCongTru", Board::Calculation},   {"frmPSNhanChia", Board::Calculation},
    {"frmPSSoSanh", Board::Calculation},    {"frmPSRutGon", Board::Calculation},
    {"frmChia0", Board::RoundDivision},     {"frmTinhtoanDLdoc", Board::Measures},
    {"frmTinhToanDLDG", Board::Measures},
};

// Each action in each of its windows whose board is one of those above, once for each set of codes.
std::vector<WindowItem> ItemsOfWindows(const ExerciseList& exercises, Classroom& room) {
  std::map<QString, std::optional<InputRequest>> panels;
  std::set<std::pair<QString, QStringList>> seen;
  const QStringList generated = ProblemCodes();
  std::vector<WindowItem> items;
  for (const QString& action : ActionCodes()) {
    for (const QString& window : WindowsOf(action)) {
      if (!panels.contains(window)) panels[window] = exercises.Make(window, room)->Options().Input;
      const std::optional<InputRequest>& panel = panels[window];
      if (!panel || !kBoards.contains(window)) continue;
      QStringList codes = ItemCodesOf(action, window);
      codes.removeIf([&](const QString& code) { return !generated.contains(code); });
      if (codes.isEmpty() || !seen.emplace(window, codes).second) continue;
      items.push_back({action, window, *panel, codes});
    }
  }
  return items;
}

struct Copy {
  QStringList Choices;  // NAME=VALUE
  QStringList Numbers;
  QStringList Signs;
};

QString SignText(Whole code) {
  const std::optional<Operation> sign = OperationCoded(code);
  return sign ? SignOf(*sign) : QString();
}

Copy CopyOf(Board board, const Problem& p) {
  Copy copy;
  const auto number = [](Whole n) { return QString::number(n); };
  if (board == Board::Measures) {
    const bool two_units = p.LayoutMode == 1;
    // Hectares and litres stand for a unit of their own, which the tick chooses.
    const bool has_flag = p.ProblemKind == static_cast<Whole>(MeasureKind::Area) ||
                          p.ProblemKind == static_cast<Whole>(MeasureKind::Mass);
    copy.Choices << QString("optTime=%1").arg(p.ProblemKind - 1);
    if (!has_flag || p.HectareLitreFlag != 1) copy.Choices << QString("cmbDVdo=%1").arg(p.UnitIndex);
    if (has_flag) copy.Choices << QString("Check1=%1").arg(p.HectareLitreFlag == 1 ? 1 : 0);
    copy.Choices << QString("optKDTT=%1").arg(p.LayoutMode) << QString("cmbPT=%1").arg(p.OperationCode);
    copy.Numbers << number(p.Quantity1Big);
    if (two_units) copy.Numbers << number(p.Quantity1Small);
    if (p.OperationCode <= 1) {
      copy.Numbers << number(p.Quantity2Big);
      if (two_units) copy.Numbers << number(p.Quantity2Small);
    } else {
      copy.Numbers << number(p.QuestionType);
    }
    return copy;
  }
  if (board == Board::RoundDivision) {
    copy.Numbers << number(p.Operand1 * Pow10(p.QuestionType)) << number(p.Operand2 * Pow10(p.QuestionType));
    return copy;
  }
  if (p.Fraction1Denominator > 0) {
    copy.Numbers << number(p.Fraction1Numerator) << number(p.Fraction1Denominator);
    if (p.Fraction2Denominator > 0) copy.Numbers << number(p.Fraction2Numerator) << number(p.Fraction2Denominator);
    copy.Signs << SignText(p.OperationCode);
    return copy;
  }
  if (p.FractionDenominator > 0) {
    copy.Numbers << number(p.FractionNumerator) << number(p.FractionDenominator);
    return copy;
  }
  copy.Numbers << FormatTrimmed(p.FirstDecimal()) << FormatTrimmed(p.SecondDecimal());
  if (board == Board::ThreeNumbers) {
    copy.Numbers << FormatTrimmed(p.ThirdDecimal());
    copy.Signs << SignText(p.FirstOperationCode) << SignText(p.SecondOperationCode);
  } else {
    copy.Signs << SignText(p.OperationCode);
  }
  return copy;
}

// The slots that a copy gives: equal in a problem taken and its draw.
QString GivenSlots(Board board, const Problem& p) {
  QStringList slots;
  const auto add = [&](auto... values) { (slots.append(QString::number(values)), ...); };
  if (board == Board::Measures) {
    add(p.ProblemKind, p.UnitIndex, p.HectareLitreFlag, p.LayoutMode, p.OperationCode, p.Quantity1Big, p.Quantity1Small,
        p.Quantity2Big, p.Quantity2Small, p.QuestionType);
    return slots.join(u' ');
  }
  slots << FormatTrimmed(p.FirstDecimal()) << FormatTrimmed(p.SecondDecimal()) << FormatTrimmed(p.ThirdDecimal());
  add(p.OperationCode, p.FirstOperationCode, p.SecondOperationCode, p.Fraction1Numerator, p.Fraction1Denominator,
      p.Fraction2Numerator, p.Fraction2Denominator, p.FractionNumerator, p.FractionDenominator);
  if (board == Board::RoundDivision) add(p.QuestionType);
  return slots.join(u' ');
}

bool IsSignBox(const input::Box& box) { return box.accessibleName().contains("Phép toán"); }

// Types the copy into the panel, its choices first, then the numbers into the boxes in turn and the signs into the
// sign boxes; false where the boxes are not those of the copy.
bool TypeCopy(InputDialog& dialog, Board board, const Copy& copy) {
  if (!robot::FillInput(dialog, copy.Choices).isEmpty()) return false;
  const auto boxes = input::UsableWidgets<input::Box>(dialog);
  const auto signs = std::ranges::count_if(boxes, [](const input::Box* box) { return IsSignBox(*box); });
  if (std::ssize(boxes) - signs != copy.Numbers.size() || (signs != 0 && signs != copy.Signs.size())) return false;
  // A column of three numbers only adds: its panel has no signs to type.
  if (board == Board::ThreeNumbers && signs == 0 &&
      std::ranges::any_of(copy.Signs, [](const QString& sign) { return sign != SignOf(Operation::Add); })) {
    return false;
  }
  qsizetype number = 0;
  qsizetype sign = 0;
  for (input::Box* box : boxes) box->setText(IsSignBox(*box) ? copy.Signs[sign++] : copy.Numbers[number++]);
  return true;
}

class RoundTrip : public InputFixture {
 protected:
  // The panel that the window asks for the problem on its board: a window of measures asks that of its operation.
  static InputRequest PanelOf(const WindowItem& item, const Problem& shown) {
    constexpr TeacherPanel kOfOperation[] = {TeacherPanel::MeasureSum, TeacherPanel::MeasureDifference,
                                             TeacherPanel::MeasureProduct, TeacherPanel::MeasureQuotient};
    if (kBoards.at(item.Window) != Board::Measures) return item.Panel;
    return InputPanel(kOfOperation[std::clamp<Whole>(shown.OperationCode, 0, 3)]);
  }
  void PlayAs(const WindowItem& item, const QString& code) {
    context_.ActionCode = item.Action;
    context_.ProblemCode = code;
    context_.ItemCodes = item.Codes;
    context_.ActionGrade = robot::GradeOf(context_.AppDir, item.Action);
    context_.CurrentProblem = {};
  }

  // Every problem that an item of the boards draws, whichever of its codes drew it, typed into the item's panel as a
  // teacher copies it from the board, is taken at every seed and gives back the same problem.
  void ExpectEveryDrawTaken(const std::set<Board>& boards) {
    constexpr int kDrawsPerSeed = 20;
    context_.ActionRole = Role::Teacher;
    int typed = 0;
    std::set<QString> untyped;
    for (const WindowItem& item : ItemsOfWindows(program_.Exercises(), program_.Room())) {
      const Board board = kBoards.at(item.Window);
      if (!boards.contains(board)) continue;
      int refused = 0;
      for (const int seed : {1, 2, 3}) {
        for (int draw = 0; draw < kDrawsPerSeed && refused < 3; ++draw) {
          const QString code = item.Codes[draw % item.Codes.size()];
          PlayAs(item, code);
          context_.Random = RandomSource(seed * 1000 + draw);
          MakeProblemData(context_, code);
          const Problem drawn = context_.CurrentProblem;
          const Copy copy = CopyOf(board, drawn);
          const auto dialog = Open(PanelOf(item, drawn));
          if (!TypeCopy(*dialog, board, copy)) {
            untyped.insert(item.Action + ' ' + item.Window);
            continue;
          }
          ++typed;
          const QString what = QString("%1 %2 %3 seed %4: %5 %6")
                                   .arg(item.Action, item.Window, code)
                                   .arg(seed)
                                   .arg((copy.Choices + copy.Numbers).join(u';'), copy.Signs.join(u';'));
          if (!robot::PressOk(*dialog)) {
            ++refused;
            ADD_FAILURE() << what << " refused: " << dialog->Message();
            continue;
          }
          EXPECT_EQ(GivenSlots(board, context_.CurrentProblem), GivenSlots(board, drawn)) << what;
        }
      }
    }
    EXPECT_GT(typed, 1000);
    // Only the column of three numbers, which adds alone, has no copy of its items' differences.
    for (const QString& item : untyped) EXPECT_TRUE(item.endsWith("frmAddSub3Row")) << item << " typed nothing";
  }
};

TEST_F(RoundTrip, EveryPanelOfCalculationsTakesTheDrawsOfItsItem) {
  ExpectEveryDrawTaken({Board::Calculation, Board::ThreeNumbers, Board::RoundDivision});
}

// The measures, apart, so that each sweep keeps within its time.
using RoundTripOfMeasures = RoundTrip;

TEST_F(RoundTripOfMeasures, EveryPanelOfMeasuresTakesTheDrawsOfItsItem) { ExpectEveryDrawTaken({Board::Measures}); }

// The examples that a teacher copies from her textbook or from the board, each at seeds at which its panel once
// refused it, in whichever window the item opens: a review takes what any of its draws is, and the bounds of a panel
// take what its item draws.
TEST_F(RoundTrip, PanelsTakeTheExamplesOfTheirItems) {
  const struct {
    const char* Action;
    std::initializer_list<int> Seeds;
    const char* Input;
  } cases[] = {
      {"N3102", {1, 2, 3, 4}, "732;-;511"},  // sums and differences, in two windows
      {"S41NUM", {7171, 9408}, "125;x;886"},
      {"N5103", {1, 2, 3, 4, 5, 6}, "3;7;+;2;7"},  // fractions over one denominator and over two
      {"N5103", {1, 2, 3, 4, 5, 6}, "1;2;+;1;3"},
      {"N5101", {31}, "3;5;4;5"},
      {"FTU4112", {1, 2}, "cmbPT=1;3;2;1;5"},  // a difference that borrows, whether the panel opened on one or not
      {"FCU2203", {1, 2, 3}, "1"},             // 1 km = 1000 m, three steps apart
      {"4153", {1, 2}, "596654;x;100"},
      {"5102b", {1, 2}, "90836,259;+;62853,3698"},
      {"51113", {1, 2}, "89812;143699,2"},
      {"5105", {1, 2}, "0,236506748;x;10000"},  // nine places after a 0
      {"3208a", {1, 2}, "9082;+;1133;-;8969"},  // 10 215 on the way
      {"5107", {1, 2}, "0,84403;0,5099"},
      {"4113", {1}, "99;6811414"},
      {"4116", {1}, "57889920;44"},
      {"M4103a", {1}, "cmbPT=2;3099;77"},  // a product by a factor of two digits
  };
  context_.ActionRole = Role::Teacher;
  for (const auto& c : cases) {
    for (const int seed : c.Seeds) {
      context_.Random = RandomSource(seed);
      context_.ActionGrade = robot::GradeOf(context_.AppDir, c.Action);
      robot::PlayOptions options;
      options.Inputs = {c.Input};
      int typed = 0;
      robot::Robot(program_, options, [&](const robot::Outcome& outcome) {
        if (!outcome.Accepted) return;
        ++typed;
        EXPECT_TRUE(*outcome.Accepted) << c.Action << " seed " << seed << ' ' << outcome.Window << ' ' << c.Input
                                       << ": " << outcome.Error;
      }).Play(c.Action);
      EXPECT_GT(typed, 0) << c.Action << " seed " << seed;
    }
  }
}

}  // namespace
}  // namespace quorvia
