#include <QPushButton>

#include <map>
#include <set>

#include "core/number_text.h"
#include "generators/item_bounds.h"
#include "teacher_input/form/controls.h"
#include "teacher_input/input_fixture.h"
#include "teacher_input/panel_items.h"
#include "teacher_input/sweep_rows.h"

namespace quorvia {
namespace {

// The fields of a problem that say of what kind it is: the figure, the quantity asked, the form, the units and the
// operation.
struct KindField {
  const char* Name;
  Whole Problem::*Slot;
};

constexpr KindField kKindFields[] = {
    {"ProblemKind", &Problem::ProblemKind},
    {"ProblemVariant", &Problem::ProblemVariant},
    {"ProblemMode", &Problem::ProblemMode},
    {"ProblemOption", &Problem::ProblemOption},
    {"QuestionType", &Problem::QuestionType},
    {"QuestionSubType", &Problem::QuestionSubType},
    {"LayoutMode", &Problem::LayoutMode},
    {"EquationKind", &Problem::EquationKind},
    {"OperationCode", &Problem::OperationCode},
    {"FirstOperationCode", &Problem::FirstOperationCode},
    {"SecondOperationCode", &Problem::SecondOperationCode},
    {"UnitIndex", &Problem::UnitIndex},
    {"FromUnitIndex", &Problem::FromUnitIndex},
    {"ToUnitIndex", &Problem::ToUnitIndex},
    {"HectareLitreFlag", &Problem::HectareLitreFlag},
    {"MoneyLevel", &Problem::MoneyLevel},
    {"ClockLevel", &Problem::ClockLevel},
};

// Where a window reads one of those fields as a number of its problem, or as what the teacher types, or draws it
// afresh for every problem whatever its item, and not as the item's kind.
const std::map<QString, std::set<QString>> kNotOfTheKind = {
    {"frmTinhtoanDLdoc", {"QuestionType"}},  // the factor or the divisor
    {"frmTinhToanDLDG", {"QuestionType"}},
    {"frmBangNhan", {"QuestionType"}},  // the number of the table, which the teacher types
    {"frmBangChia", {"QuestionType"}},
    {"frmchangeUnit", {"QuestionType"}},                // the side that the pupil writes, drawn by the window
    {"frmDoLuongSTP", {"UnitIndex", "ProblemOption"}},  // the units, drawn by the window
    // A count of terms that the window does not read, and the working in full or in short, which the window draws
    // afresh for every problem.
    {"frmFindX", {"QuestionType", "ProblemVariant"}},
    {"frmArea", {"QuestionType"}},  // the count of squares, which the teacher types
    // The window draws the unit pair afresh for every problem of every item, from all six pairs; the factor and the
    // divisor are typed.
    {"frmClockAdd", {"UnitIndex"}},
    {"frmClockMulti", {"UnitIndex", "QuestionType"}},
    {"frmClockDiv", {"UnitIndex", "QuestionType"}},
    // The unit pair and the direction of the conversion, drawn by the window for every item whatever its kind.
    {"frmChangeTimeUnit", {"UnitIndex", "ProblemVariant"}},
    {"frmTQTimeMonth", {"FromUnitIndex", "ToUnitIndex"}},  // the first and the last day, which the teacher types
    {"frmThongkeDL", {"OperationCode"}},                   // the count of numbers in the series
    // Which two of the numbers make a round sum, as the numbers typed have it, and the range of the numbers, which
    // the window draws afresh for every problem.
    {"frmOperation1", {"QuestionType", "UnitIndex"}},
    // The count of numbers laid out, which the window takes from the count that the item's draws give.
    {"frmTBcong", {"ProblemMode"}},
    {"frmGeomCircle", {"OperationCode"}},  // the diameter, which the teacher types
    // Drawn by the window for every problem, the teacher's too:
    {"frmDoveTrungDiem", {"ProblemKind"}},   // where the segment lies
    {"frmNhanBietGoc", {"ProblemVariant"}},  // the set of angles
    // Drawn by the window for each problem, whatever the item, and chosen by the teacher in the panel:
    {"frmHTruCau", {"QuestionType"}},      // the question
    {"frmNoiDiemDT", {"ProblemVariant"}},  // the count of segments
    {"frmXepHinh", {"QuestionType"}},      // the figure
    // The units of the map and of the ground, and whether places are named, drawn by the window for every problem.
    {"frmTQMapScale", {"ProblemKind", "ProblemMode", "QuestionType"}},
    // The place of the story in its table, drawn within the type; none for a problem told in numbers.
    {"frmTQPercentRation", {"QuestionType"}},
    // The story, drawn within what is asked, and whether the working is asked, drawn by the window.
    {"frmTQphysics", {"ProblemMode", "ProblemOption"}},
    // The story, drawn within the form; the count of the first groups, which the teacher types; and how much of the
    // solution is written, drawn by the window.
    {"frmTQUnitReduction", {"ProblemKind", "QuestionType", "ProblemOption"}},
    // The story, drawn within the operation, with the size of its numbers; the factor, which the teacher types; and
    // how much of the solution is written, drawn by the window.
    {"frmTQType1_General", {"ProblemMode", "ProblemVariant", "QuestionType", "ProblemOption"}},
    // The same, and the second operation, which the story drawn tells.
    {"frmTQType1_General2", {"ProblemMode", "FirstOperationCode", "QuestionType", "ProblemOption"}},
    // The thing of the pictures, drawn within their group.
    {"frmTQType1_HS", {"ProblemKind"}},
    // The count of digits of the numbers, which the window draws for every problem, and the signs, which the teacher
    // types, each within the pair of signs that the shape of the expression has in its place.
    {"frmMathExpres", {"ToUnitIndex", "FirstOperationCode", "SecondOperationCode"}},
    {"frmMathExpress2", {"ToUnitIndex", "FirstOperationCode", "SecondOperationCode"}},
    // The counts of digits of the addends and the factors, drawn by the window and typed as ranges by the teacher.
    {"frmOperation2", {"UnitIndex", "ProblemMode"}},
    {"frmTQChart", {"QuestionType"}},
    {"frmGeomLines", {"UnitIndex", "ProblemOption"}},  // the unit and the form of the solution, drawn by the window
    // The counts of points inside and outside the figure, drawn by the window for every problem and chosen by the
    // teacher.
    {"frmVeDiemTrongNgoai",
     {"FirstOperationCode", "SecondOperationCode"}},  //
                                                      // the chart of the table, drawn by the window for every problem
    // How a sum and a difference are worked, through the larger number or the smaller, and the story of the table,
    // drawn by the window for every problem; whether the numbers come with a story, drawn by the window, or typed.
    {"frmFind2number", {"ProblemKind", "QuestionSubType", "QuestionType", "ProblemOption", "ClockLevel"}},
};

// The fields that say the kind of an item: those that its draws set to one of a few values, and that its window reads
// as a kind. A field that its draws leave at 0 is the window's or the panel's to set.
std::vector<KindField> KindFieldsOf(const QString& window, const std::vector<Problem>& draws) {
  constexpr std::size_t kMostKinds = 6;
  const auto numbers = kNotOfTheKind.find(window);
  std::vector<KindField> fields;
  for (const KindField& field : kKindFields) {
    if (numbers != kNotOfTheKind.end() && numbers->second.contains(field.Name)) continue;
    std::set<Whole> values;
    for (const Problem& draw : draws) values.insert(draw.*field.Slot);
    if (values.size() <= kMostKinds && values != std::set<Whole>{0}) fields.push_back(field);
  }
  return fields;
}

QString KindOf(const std::vector<KindField>& fields, const Problem& problem) {
  QStringList kind;
  for (const auto& [name, slot] : fields) kind << QString("%1 %2").arg(name).arg(problem.*slot);
  return kind.join(", ");
}

// Values for `count` boxes, as a teacher types them from her textbook, in turns: the numbers of the item's problem on
// screen; numbers up to half the item's range; or digits, which also fit the boxes of a smaller unit and of a factor;
// each the larger first, so that a difference or a quotient has its room, or the smaller first, as a range is given.
QStringList Fill(const Problem& shown, const NumberBounds& bounds, std::size_t count, int fill, RandomSource& random) {
  constexpr int kWays = 5;
  QStringList texts;
  if (fill % kWays == 0) {
    for (const ScaledDecimal& number : NumbersOf(shown)) texts << FormatTrimmed(number);
    while (static_cast<std::size_t>(texts.size()) < count) texts << "1";
    return texts;
  }
  const bool digits = fill % 2 == 0;
  const Whole most = digits ? 9 : std::max<Whole>(1, (bounds.Largest > 0 ? bounds.Largest : 1000) / 2);
  const Whole multiple = digits ? 1 : bounds.Multiple;
  std::vector<Whole> numbers;
  for (std::size_t i = 0; i < count; ++i) {
    numbers.push_back(multiple * random.RandomBetween(1, static_cast<double>(std::max<Whole>(1, most / multiple))));
  }
  std::ranges::sort(numbers, std::greater());
  if (fill % kWays > 2) std::ranges::reverse(numbers);
  for (Whole n : numbers) texts << QString::number(n);
  return texts;
}

// Fills a panel from a value of its window's row, with its choices as they open: NAME=VALUE goes to the box of that
// name and a button's name presses it, while a choice's value is passed over; other values go to the boxes in turn.
void FillBoxes(InputDialog& dialog, const QStringList& values) {
  std::set<input::Box*> filled;
  for (const QString& value : values) {
    if (auto* button = dialog.findChild<QPushButton*>(value)) {
      if (button->isEnabled()) button->click();
      continue;
    }
    const bool is_named = value.contains(u'=');
    input::Box* box =
        is_named ? dynamic_cast<input::Box*>(dialog.findChild<QWidget*>(value.section(u'=', 0, 0))) : nullptr;
    for (input::Box* usable : input::UsableWidgets<input::Box>(dialog)) {
      if (!is_named && !box && !filled.contains(usable)) box = usable;
    }
    if (!box || !box->isVisible() || !box->isEnabled()) continue;
    box->setText(is_named ? value.section(u'=', 1) : value);
    filled.insert(box);
  }
}

using KindSweep = InputFixture;

// Every item's panel opens on the item's own kind: with its choices as they open and numbers within the item's bounds
// typed into its boxes, OK gives a problem whose figure, quantity asked, units and operation are those of one of the
// item's own problems, as its generator draws them and its window completes them for the pupil, or as a window that
// makes its own problems draws them.
TEST_F(KindSweep, PanelsOpenOnTheKindOfTheirItem) {
  constexpr int kGeneratorDraws = 60;
  constexpr int kWindowDraws = 4;
  constexpr int kOwnDraws = 16;  // of a window that makes its own problems
  constexpr int kFillsPerDraw = 10;
  context_.ActionRole = Role::Teacher;
  for (const PanelItem& item : ItemsOfPanels(program_.Exercises(), program_.Room(), false)) {
    context_.ActionCode = item.Action;
    context_.ActionGrade = robot::GradeOf(context_.AppDir, item.Action);
    context_.Random = RandomSource(5);
    context_.ProblemCode = item.Code;
    context_.ItemCodes = ItemCodesOf(item.Action, item.Window);
    const NumberBounds bounds = item.OfItem ? BoundsOfItem(context_) : BoundsOfGrade(context_.ActionGrade);
    std::vector<Problem> draws;
    for (int draw = 0; draw < (item.Drawn ? kGeneratorDraws : 0); ++draw) {
      context_.CurrentProblem = {};
      MakeProblemData(context_, item.Code);
      draws.push_back(context_.CurrentProblem);
    }
    std::vector<Problem> posed;
    RandomSource random(6);
    QString last_refusal;
    for (int draw = 0; draw < (item.Drawn ? kWindowDraws : kOwnDraws); ++draw) {
      context_.CurrentProblem = {};
      Visit(item.Window, item.Code, [&](ExerciseWindow& window, robot::Pupil&) {
        const Problem shown = context_.CurrentProblem;
        draws.push_back(shown);
        bool taken = false;
        for (int fill = 0; fill < kFillsPerDraw && !taken; ++fill) {
          robot::VisitInput(window, [&](InputDialog& dialog) {
            const auto boxes = input::UsableWidgets<input::Box>(dialog);
            const QStringList values = Fill(shown, bounds, boxes.size(), draw * kFillsPerDraw + fill, random);
            // The numbers go into the number boxes in turn, past the boxes of the operations between them.
            qsizetype next = 0;
            for (input::Box* box : boxes) {
              const QString caption = box->accessibleName();
              const Whole operation = caption.contains("thứ nhất")  ? shown.FirstOperationCode
                                      : caption.contains("thứ hai") ? shown.SecondOperationCode
                                                                    : shown.OperationCode;
              box->setText(caption.contains("Phép toán") ? QString::number(operation) : values[next++]);
            }
            taken = robot::PressOk(dialog);
            if (!taken) last_refusal = dialog.Message() + " <- " + values.join(u';');
          });
          if (taken) posed.push_back(context_.CurrentProblem);
        }
        // A panel that takes none of those numbers takes its window's row, as the teacher fills it from her
        // textbook: a form's signs, ranges or dates, or numbers that work out together.
        std::vector<const Row*> rows;
        for (const Row& row : kRows) {
          if (item.Window == row.Window) rows.push_back(&row);
        }
        for (int fill = 0; fill < kFillsPerDraw && !taken && !rows.empty(); ++fill) {
          robot::VisitInput(window, [&](InputDialog& dialog) {
            const QString values = Expand(rows[fill % rows.size()]->Pattern, random);
            FillBoxes(dialog, values.split(u';'));
            taken = robot::PressOk(dialog);
            if (!taken) last_refusal = dialog.Message() + " <- " + values;
          });
          if (taken) posed.push_back(context_.CurrentProblem);
        }
      });
    }
    const std::vector<KindField> fields = KindFieldsOf(item.Window, draws);
    std::set<QString> kinds;
    for (const Problem& draw : draws) kinds.insert(KindOf(fields, draw));
    EXPECT_FALSE(posed.empty()) << item.Window << ' ' << item.Code << " (" << item.Action
                                << ") takes nothing typed: " << last_refusal;
    for (const Problem& problem : posed) {
      const QString kind = KindOf(fields, problem);
      if (kinds.contains(kind)) continue;
      ADD_FAILURE() << item.Window << ' ' << item.Code << " (" << item.Action << ") gives " << kind
                    << "\n  where its problems give one of\n  " << QStringList(kinds.begin(), kinds.end()).join("\n  ");
      break;
    }
  }
}

}  // namespace
}  // namespace quorvia
