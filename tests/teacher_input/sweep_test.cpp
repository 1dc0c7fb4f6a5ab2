#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <set>

#include "catalogue/dispatcher.h"
#include "generators/invariants.h"
#include "generators/item_bounds.h"
#include "generators/problem_data.h"
#include "teacher_input/form/controls.h"
#include "teacher_input/input_fixture.h"
#include "teacher_input/sweep_rows.h"

namespace quorvia {
namespace {

constexpr int kInputsPerRow = 24;

// The window that an action opens first, and the problem code with which it opens it.
std::pair<QString, QString> FirstWindow(const QString& action) {
  struct FirstWindow final : ActionHost {
    std::optional<WindowEnd> ShowWindow(const QString& id) override {
      window = id;
      code = context.ProblemCode;
      return WindowEnd::Closed;
    }
    void ShowMessage(const QString&) override {}
    RunContext context;
    QString window;
    QString code;
  } host;
  StartAction(host.context, host, action);
  return {host.window, host.code};
}

QString FirstProblemCode(const QString& action) { return FirstWindow(action).second; }

// Of the actions that open a window first, the one of the highest grade, whose bounds leave the teacher most room.
QString ActionOpeningFirst(const QString& window) {
  QString chosen;
  for (const QString& action : ActionCodes()) {
    if (FirstWindow(action).first != window) continue;
    if (chosen.isEmpty() || robot::GradeOf(ProgramDir(), action) >= robot::GradeOf(ProgramDir(), chosen))
      chosen = action;
  }
  return chosen;
}

using InputSweep = InputFixture;

// The windows that take the teacher's input but that no action opens first, so that a row of the sweep cannot reach
// them: each comes only by turn or by draw beside another window, whose row stands above.
constexpr const char* kReachedOnlyBeside[] = {
    "frmPSNguyen",          // drawn among the fraction windows of N5104 and the reviews
    "frmVeDiemTrongNgoai",  // the second turn of 1230 and G2104, after frmDiemTrongNgoaiDS
};

// A window on a panel of entry rows that has no row of its own is swept by the problems of an action that opens it
// first, typed into the boxes as a teacher copies them from her textbook: the numbers in turn, the operation where the
// box asks for one. Other panels have no such reading: their windows need rows of their own.
struct SweptRow {
  QString Window;
  QString Action;
  QStringList Inputs;
};

std::vector<SweptRow> Sweeps(Program& program, RunContext context, int inputs) {
  std::vector<SweptRow> sweeps;
  std::set<QString> rowed;
  for (const Row& row : kRows) {
    RandomSource random(8);  // a row's values stay the same whatever the rows before it
    SweptRow& sweep = sweeps.emplace_back(SweptRow{row.Window, row.Action, {}});
    for (int i = 0; i < inputs; ++i) sweep.Inputs.append(Expand(row.Pattern, random));
    rowed.insert(row.Window);
  }
  const std::set<QString> beside(std::begin(kReachedOnlyBeside), std::end(kReachedOnlyBeside));
  for (const QString& id : program.Exercises().Ids()) {
    const std::optional<InputRequest> input = program.Exercises().Make(id, program.Room())->Options().Input;
    if (!input || !input->Kind || rowed.contains(id) || beside.contains(id)) continue;
    SweptRow sweep{id, ActionOpeningFirst(id), {}};
    const QString code = FirstProblemCode(sweep.Action);
    context.Random = RandomSource(8);
    for (int i = 0; i < inputs && !sweep.Action.isEmpty(); ++i) {
      context.CurrentProblem = {};
      MakeProblemData(context, code);
      const Problem& drawn = context.CurrentProblem;
      InputDialog dialog(program.Room().Display, context, *input);
      QStringList values;
      const std::vector<ScaledDecimal> numbers = NumbersOf(drawn);
      std::size_t next = 0;
      for (const input::Box* box : input::UsableWidgets<input::Box>(dialog)) {
        const QString caption = box->accessibleName();
        const Whole operation = caption.contains("thứ nhất")  ? drawn.FirstOperationCode
                                : caption.contains("thứ hai") ? drawn.SecondOperationCode
                                                              : drawn.OperationCode;
        values << (caption.contains("Phép toán") ? QString::number(operation)
                   : next < numbers.size()       ? FormatTrimmed(numbers[next++])
                                                 : QString());
      }
      sweep.Inputs.append(values.join(u';'));
    }
    sweeps.push_back(sweep);
  }
  return sweeps;
}

// Every other window that takes the teacher's input is swept, by its row or by its own problems, and these still take
// it.
TEST_F(InputSweep, SweepsEveryWindowThatTakesTheTeachersInput) {
  std::set<QString> swept;
  for (const SweptRow& sweep : Sweeps(program_, context_, 1)) {
    swept.insert(sweep.Window);
    EXPECT_FALSE(sweep.Action.isEmpty()) << sweep.Window
                                         << " is opened first by no action: add it to kReachedOnlyBeside";
  }
  const std::set<QString> beside(std::begin(kReachedOnlyBeside), std::end(kReachedOnlyBeside));
  for (const QString& id : program_.Exercises().Ids()) {
    const bool takes_input = program_.Exercises().Make(id, program_.Room())->Options().Input.has_value();
    if (beside.contains(id)) {
      EXPECT_TRUE(takes_input && !swept.contains(id)) << id << " is to leave kReachedOnlyBeside";
    } else if (takes_input) {
      EXPECT_TRUE(swept.contains(id)) << id << " takes the teacher's input on a panel that is not of entry rows, and "
                                      << "has no row: add one to kRows in tests/teacher_input/sweep_rows.h";
    }
  }
  for (const QString& id : beside) EXPECT_TRUE(program_.Exercises().Ids().contains(id)) << id << " is no window";
}

// What a panel takes is of its item's kind: a sum carries where the item's sums carry, and so on.
TEST_F(InputSweep, WindowsLayOutAndJudgeWhatTheirPanelsAccept) {
  context_.ActionRole = Role::Teacher;
  std::map<QString, KindRules> kinds;
  const auto kind_of = [&](const QString& action, const QString& window, const QString& code) -> const KindRules& {
    const QString key = action + ' ' + window + ' ' + code;
    if (!kinds.contains(key)) {
      RunContext item = context_;
      item.ProblemCode = code;
      item.ItemCodes = ItemCodesOf(action, window);
      kinds[key] = KindOfItem(item);
    }
    return kinds[key];
  };
  for (const SweptRow& sweep : Sweeps(program_, context_, kInputsPerRow)) {
    robot::PlayOptions options;
    options.Inputs = sweep.Inputs;
    context_.PresentationTurn = 0;
    context_.ActionGrade = robot::GradeOf(context_.AppDir, sweep.Action);  // as a lesson's item of the action plays it
    context_.Random = RandomSource(8);  // a row draws the same problems whatever the rows before it
    int played = 0;
    int accepted = 0;
    robot::Robot(program_, options, [&](const robot::Outcome& outcome) {
      const QString& values = options.Inputs[played++];
      if (outcome.Window != sweep.Window) return;
      EXPECT_FALSE(outcome.IsFaulty()) << sweep.Window << ' ' << values << ' ' << outcome.Layout.join("; ");
      EXPECT_EQ(outcome.Accepted, outcome.Error.isEmpty()) << sweep.Window << ' ' << values;
      if (outcome.Accepted == true) {
        EXPECT_TRUE(Keeps(kind_of(sweep.Action, sweep.Window, outcome.Code), outcome.Data))
            << sweep.Window << ' ' << values << ": " << Describe(outcome.Data);
      }
      accepted += outcome.Accepted == true;
    }).Play(sweep.Action);
    EXPECT_GE(accepted, 3) << sweep.Window << " under " << sweep.Action << " takes " << accepted << " of such as "
                           << sweep.Inputs.front() << ": give it a row in kRows (tests/teacher_input/sweep_rows.h)";
  }
}

// A problem typed by the teacher is shown and judged as typed. Marked: "x" for each entry marked wrong, "." for the
// others; a refused problem gives its refusal instead.
TEST_F(InputSweep, WindowsJudgeTheTeachersProblemAsTyped) {
  constexpr auto kShape4 = "CboKieuBT=2;CboDangCuthe=1;txtSoBT0=18;txtSoBT1=:;txtSoBT2=3;txtSoBT3=x;txtSoBT4=9";
  const struct {
    const char* Action;
    const char* Input;
    const char* Answer;
    bool IsRight;
    const char* Marked;
  } cases[] = {
      {"P51116", "optChuyenPsHs=0;50;4;1", "4;0;1", true, "..."},  // 4/1 is 4 0/1
      // Its problems are fractions in lowest terms.
      {"P51116", "optChuyenPsHs=0;50;6;3", "", false,
       "Phân số của bài này phải là phân số tối giản: 6/3 còn rút gọn được."},
      {"4212", "0;7;:;2", "0;14;0", true, "..."},  // 0/7 : 2 = 0/14 = 0
      {"4212", "0;7;:;2", "1;14;0", false, "x.."},
      {"FMath3102", kShape4, "18;:;3;54", false, ".x.."},  // 18 : 3 x 9, nearest 18 x 3: the sign
      {"FMath3102", kShape4, "162;:;3;54", true, "...."},
      {"FMath3102", kShape4, "3;x;18;54", true, "...."},
      // The day stays chosen when the month and the year are chosen after it: 15/9/2026 is a Tuesday.
      {"T3201", "Cbongay='15';CboThang='Tháng 9';CboNam='2026'", "thứ ba", true, "."},
      {"T2102", "Combo3=0;cmdngay='5';cmdthang=2;cmdnam='2025'", "thứ tư", true, "."},
  };
  context_.ActionRole = Role::Teacher;
  for (const auto& c : cases) {
    context_.Random = RandomSource(1);  // the panel of a product asks in the order drawn
    robot::PlayOptions options;
    options.Inputs = {c.Input};
    if (*c.Answer) options.Answers = {c.Answer};
    int played = 0;
    robot::Robot(program_, options, [&](const robot::Outcome& outcome) {
      ++played;
      QString marked = outcome.Error;
      for (const ShownEntry& entry : outcome.Shown) marked += entry.IsMarkedWrong ? u'x' : u'.';
      EXPECT_EQ(marked, c.Marked) << c.Action << ' ' << c.Input << ' ' << c.Answer;
      EXPECT_EQ(outcome.Answered.value_or(false), c.IsRight) << c.Action << ' ' << c.Answer;
    }).Play(c.Action);
    EXPECT_EQ(played, 1) << c.Action;
  }
}

// A number of 18 or 20 digits, typed or pasted into any box of a panel, is refused or taken, and overflows neither in
// the check nor in the window that lays out what was taken.
TEST_F(InputSweep, LongNumbersTypedOrPastedIntoAnyBoxAreJudgedWithoutOverflow) {
  const auto type = [](input::Box& box, const QString& digits, bool pasted) {
    box.setFocus();
    box.selectAll();
    QApplication::clipboard()->setText(digits);
    for (const QChar key : pasted ? QString(u'\x16') : digits) {
      QKeyEvent press(QEvent::KeyPress, pasted ? Qt::Key_V : Qt::Key_unknown,
                      pasted ? Qt::ControlModifier : Qt::NoModifier, pasted ? QString() : QString(key));
      QApplication::sendEvent(&box, &press);
    }
  };
  context_.ActionRole = Role::Teacher;
  for (const Row& row : kRows) {
    RandomSource random(10);  // a row's values stay the same whatever the rows before it
    Visit(row.Window, FirstProblemCode(row.Action), [&](ExerciseWindow& window, robot::Pupil&) {
      for (const bool pasted : {false, true}) {
        const QString digits = pasted ? "99999999999999999999" : "123456789012345678";
        for (std::size_t target = 0, boxes = 1; target < boxes; ++target) {
          robot::VisitInput(window, [&](InputDialog& dialog) {
            robot::FillInput(dialog, Expand(row.Pattern, random).split(u';'));
            const auto usable = input::UsableWidgets<input::Box>(dialog);
            boxes = usable.size();
            if (target >= boxes) return;
            type(*usable[target], digits, pasted);
            EXPECT_TRUE(robot::PressOk(dialog) || !dialog.Message().isEmpty()) << row.Window << ' ' << target;
          });
        }
      }
    });
  }
}

// A box left empty, alone or with all the others, is refused, if at all, with a message that says what is missing:
// never one built around the empty text, which lost its subject (" không phải là số nguyên").
TEST_F(InputSweep, AnEmptyBoxIsToldWhatToType) {
  constexpr int kFillsPerRow = 6;
  context_.ActionRole = Role::Teacher;
  QSet<QString> told;
  for (const Row& row : kRows) {
    RandomSource random(11);  // a row's values stay the same whatever the rows before it
    Visit(row.Window, FirstProblemCode(row.Action), [&](ExerciseWindow& window, robot::Pupil&) {
      for (int fill = 0; fill < kFillsPerRow; ++fill) {
        const QStringList values = Expand(row.Pattern, random).split(u';');
        // Each box in turn, and then all of them.
        for (std::size_t target = 0, boxes = 1; target <= boxes; ++target) {
          robot::VisitInput(window, [&](InputDialog& dialog) {
            robot::FillInput(dialog, values);
            const auto usable = input::UsableWidgets<input::Box>(dialog);
            boxes = usable.size();
            if (boxes == 0) return;
            for (std::size_t i = 0; i < boxes; ++i) {
              if (i == target || target == boxes) usable[i]->clear();
            }
            if (robot::PressOk(dialog)) return;
            EXPECT_TRUE(NamesWhatToType(dialog.Message()))
                << row.Window << ' ' << values.join(u';') << " box " << target << ": \"" << dialog.Message() << '"';
            told.insert(dialog.Message());
          });
        }
      }
    });
  }
  EXPECT_FALSE(told.isEmpty());
}

// What a panel drew or was given before it was cancelled touches neither the problem on screen nor its verdict.
TEST_F(InputSweep, AfterCancelTheShownProblemStillScores) {
  context_.ActionRole = Role::Teacher;
  for (const Row& row : kRows) {
    RandomSource random(9);  // a row's values stay the same whatever the rows before it
    Visit(row.Window, FirstProblemCode(row.Action), [&](ExerciseWindow& window, robot::Pupil& pupil) {
      const QStringList shown = Texts(window);
      const auto slots = [&] {
        const Problem& p = context_.CurrentProblem;
        return std::tuple(p.Operand1, p.Operand2, p.QuestionType, p.ProblemMode, p.NumberList, p.TripleRows);
      };
      const auto before = slots();
      robot::VisitInput(window, [&](InputDialog& dialog) {
        robot::FillInput(dialog, Expand(row.Pattern, random).split(u';'));
        // The last box is spoiled, so that the check has written what came before when it refuses.
        if (const auto boxes = input::UsableWidgets<input::Box>(dialog); !boxes.empty()) {
          boxes.back()->setText("?");
          EXPECT_FALSE(robot::PressOk(dialog)) << row.Window;
        }
      });
      EXPECT_EQ(Texts(window), shown) << row.Window;
      EXPECT_TRUE(slots() == before) << row.Window;

      if (!window.CurrentAnswer()) return;  // a calculator's key guide asks nothing
      const int checks = context_.CheckCount;
      window.CurrentAnswer()->Demonstrate(pupil, Attempt::Right);
      if (context_.CheckCount == checks) pupil.Click(Command::Check);
      EXPECT_GT(context_.CheckCount, checks) << row.Window;
      EXPECT_TRUE(context_.LastCheckResult) << row.Window;
    });
  }
}

}  // namespace
}  // namespace quorvia
