/*
 * Plays every action whose windows all tell stories and holds each problem drawn to a table of
 * textbook rules. StoryActions picks the actions from the launchers; the test then plays each one
 * as the pupil and, where its first window has a panel with a known draw, as the teacher too. Each
 * outcome passes through hold_rules, which runs the whole of kRules over it. A rule reads the
 * texts on screen, the problem's data or both, and the counters at the end prove that the draws
 * took place.
 */
#include <QRegularExpression>

#include <algorithm>
#include <functional>

#include "catalogue/launchers/launcher.h"
#include "generators/whole_range.h"
#include "teacher_input/input_fixture.h"
#include "teacher_input/panel_draw_presses.h"

namespace quorvia {
namespace {

// The windows that tell a story.
const QStringList kStoryWindows{"frmFind2number",     "frmGeomLines",       "frmTQChart",         "frmTQMapScale",
                                "frmTQPercentRation", "frmTQType1_GV",      "frmTQType1_General", "frmTQType1_General2",
                                "frmTQType1_HS",      "frmTQUnitReduction", "frmTQphysics",       "frmThongkeDL",
                                "frmTQTimeOperation", "frmTQTimeDay",       "frmTQTimeMonth",     "frmTQTimeYear"};

// The actions whose every window tells a story, each with its first window.
std::vector<std::pair<QString, QString>> StoryActions() {
  std::vector<std::pair<QString, QString>> actions;
  for (const auto& launchers : {FixedLaunchers(), VariantLaunchers()}) {
    for (const Launcher& launcher : launchers) {
      const QStringList windows = launcher.Choices.Windows();
      // One window without a story is enough to leave the action out. An empty list would also
      // satisfy all_of, so front() relies on each launcher naming at least one window.
      if (std::ranges::all_of(windows, [](const QString& id) { return kStoryWindows.contains(id); })) {
        actions.emplace_back(launcher.Action.Code, windows.front());
      }
    }
  }
  return actions;
}

// What the teacher presses to draw a story rather than a problem in numbers, before the panel's draw.
const std::pair<InputRequest, const char*> kStorySources[] = {{InputPanel(TeacherPanel::Percentage), "OptProbType=1"},
                                                              {InputPanel(TeacherPanel::TwoNumbers), "OptProType=1"}};

bool AnyText(const robot::Outcome& outcome, const std::function<bool(const QString&)>& holds) {
  return std::ranges::any_of(outcome.Texts, holds);
}

// Shared by the check on the wording and the checks on the data, so the two cannot drift apart.
constexpr WholeRange kClassSizes{20, 45};

// A text that also mentions a school or a "khối" is passed over, because its pupils need not be
// those of one class.
bool TellsOfAClass(const QString& text) {
  return text.contains("lớp", Qt::CaseInsensitive) && text.contains("học sinh") && !text.contains("trường") &&
         !text.contains("khối");
}

// The numbers that a story and its right answer state: those of every text with words in it, the spoiled answer, all
// digits, left out.
std::vector<Whole> StatedNumbers(const robot::Outcome& outcome) {
  // Matches a character other than digits, spaces and signs of arithmetic: "12 + 5" has none and
  // is skipped, "12 kg" has one and is read.
  static const QRegularExpression kLetter("[^\\d\\s,.:+=×x−-]");
  // Groups of three digits joined by a no-break space, wide or narrow, are one number, while an
  // ordinary space parts two. A decimal comma parts them as well: "2,5" yields 2 and 5.
  static const QRegularExpression kNumber("\\d+(?:[\\x{00a0}\\x{202f}]\\d{3})*");
  // The entries go in unfiltered, since an answer may well be all digits.
  QStringList stated = outcome.Entries;
  for (const QString& text : outcome.Texts) {
    if (text.contains(kLetter)) stated << text;
  }
  std::vector<Whole> numbers;
  for (const QString& text : stated) {
    for (const auto& found : kNumber.globalMatch(text)) {
      // The grouping spaces must go first, because toLongLong gives 0 for a string it cannot read
      // whole.
      numbers.push_back(found.captured().remove(QChar(0x00a0)).remove(QChar(0x202f)).toLongLong());
    }
  }
  return numbers;
}

// What no story of a textbook tells.
struct StoryRule {
  // Worded as the rule that should hold; it is printed when an outcome breaks it.
  const char* Name;
  std::function<bool(const robot::Outcome&)> Holds;
};

// A rule returns true for an outcome it does not concern, so the whole table can be run over any
// window.
const StoryRule kRules[] = {
    {"an amount of time is written without a part of 0, as \"7 giờ\" and not \"7 giờ 0 phút\"",
     [](const robot::Outcome& outcome) {
       // The lookbehind spares "10 giờ" and "2,0 giờ", where the 0 belongs to a longer number; in
       // "7 giờ 0 phút" the 0 stands alone and is caught.
       static const QRegularExpression kZeroPart("(?<![\\d,])0 (giờ|phút|giây)(?!\\w)");
       return !AnyText(outcome, [](const QString& text) { return text.contains(kZeroPart); });
     }},
    {"a class has 20 to 45 pupils",
     [](const robot::Outcome& outcome) {
       // Catches the plain wording, as in "Lớp 3A có 32 học sinh", with either kind of space after
       // the number.
       static const QRegularExpression kClass("[Ll]ớp \\d[A-Z] có (\\d+)\\x{00a0}?\\s?học sinh");
       for (const QString& text : outcome.Texts) {
         for (const auto& found : kClass.globalMatch(text)) {
           if (!kClassSizes.Holds(found.captured(1).toLongLong())) return false;
         }
       }
       // A story may speak of a class in other words, which the pattern misses; then the size is
       // taken from the data of the windows that keep it there.
       if (!AnyText(outcome, TellsOfAClass)) return true;
       const Problem& p = outcome.Data;
       if (outcome.Window == "frmTQPercentRation") {
         // With no decimal places the mantissa is the number itself, so Places has to be tested
         // along with it.
         return p.FirstDecimal().Places == 0 && kClassSizes.Holds(p.FirstDecimal().Mantissa);
       }
       // The two answers are the parts of the class: 18 and 14 make 32 pupils.
       if (outcome.Window == "frmFind2number") return kClassSizes.Holds(p.AnswerBig + p.AnswerSmall);
       return true;
     }},
    {"no percentage is of a whole of 100 or 1000, which gives the answer at sight",
     [](const robot::Outcome& outcome) {
       const ScaledDecimal whole = outcome.Data.FirstDecimal();
       return outcome.Window != "frmTQPercentRation" || (whole != ScaledDecimal{100} && whole != ScaledDecimal{1000});
     }},
    {"two numbers from a ratio are not its own terms: a part is worth 2 at least",
     [](const robot::Outcome& outcome) {
       const Problem& p = outcome.Data;
       if (outcome.Window != "frmFind2number" || (p.ProblemVariant != 2 && p.ProblemVariant != 3)) return true;
       // The sum of the numbers over the sum of the terms is the worth of one part: 18 and 12 in
       // the ratio 3 : 2 give 30 / 5 = 6, while 3 and 2 themselves give 1 and fail. Testing the
       // terms first keeps the divisor above 0.
       return p.Operand2 > 0 && p.Operand3 > 0 && (p.AnswerBig + p.AnswerSmall) / (p.Operand2 + p.Operand3) >= 2;
     }},
    {"a story of grade 2 keeps to the numbers up to 1000",
     [](const robot::Outcome& outcome) {
       // Grade 1 is held to the limit as well.
       if (robot::GradeOf(ProgramDir(), outcome.Action) > 2) return true;
       const std::vector<Whole> numbers = StatedNumbers(outcome);
       return std::ranges::all_of(numbers, [](Whole n) { return n <= 1000; });
     }},
};

using StorySweep = InputFixture;

// Every story action, drawn many times as the pupil's problem and as the teacher's panel draws it, tells only what a
// textbook prints.
TEST_F(StorySweep, EveryStoryTellsWhatATextbookPrints) {
  constexpr int kPupilDraws = 12;
  constexpr int kTeacherDraws = 4;
  const auto actions = StoryActions();
  // Without this floor a filter that matched nothing would leave the loop empty and the rules
  // untried.
  ASSERT_GE(actions.size(), 60U);
  int pupil_draws = 0;
  int teacher_draws = 0;
  const auto hold_rules = [&](const robot::Outcome& outcome, const char* drawn_by) {
    // Rules that search the texts pass when there are none, so an empty outcome has to fail by
    // itself.
    EXPECT_FALSE(outcome.Texts.isEmpty()) << outcome.Action;
    for (const StoryRule& rule : kRules) {
      EXPECT_TRUE(rule.Holds(outcome)) << outcome.Action << " drawn by " << drawn_by << ": " << rule.Name << ":\n"
                                       << outcome.Texts.join("\n").toStdString();
    }
  };
  for (const auto& [action, window] : actions) {
    // Set anew for each action, because the teacher's half of the previous turn leaves the role at
    // Teacher.
    context_.ActionRole = Role::Pupil;
    robot::Robot(program_, {.Count = kPupilDraws, .Texts = true}, [&](const robot::Outcome& outcome) {
      ++pupil_draws;
      hold_rules(outcome, "the pupil");
    }).Play(action);

    // The teacher draws in the panel of the action's first window, in numbers and, where the panel offers it, from
    // the table of stories.
    const std::optional<InputRequest> request = program_.Exercises().Make(window, program_.Room())->Options().Input;
    // A window without a panel and a panel without a known draw both end up at the end of kDraws,
    // so one test skips the teacher's half for either.
    const auto draw = request ? std::ranges::find(kDraws, *request, &PanelDraw::Panel) : std::end(kDraws);
    if (draw == std::end(kDraws)) continue;
    std::vector<QStringList> ways{draw->Presses};
    const auto source = std::ranges::find(kStorySources, *request, &std::pair<InputRequest, const char*>::first);
    // The option goes in front of the draw's own presses, so that stories are already selected
    // when the draw is pressed.
    if (source != std::end(kStorySources)) ways.push_back(QStringList{source->second} + draw->Presses);
    for (const QStringList& presses : ways) {
      context_.ActionRole = Role::Teacher;
      context_.ActionGrade = robot::GradeOf(context_.AppDir, action);
      robot::PlayOptions options{.Texts = true};
      // The same presses are queued once for each problem wanted; the variety comes from the
      // panel's draw.
      for (int i = 0; i < kTeacherDraws; ++i) options.Inputs << presses.join(u';');
      robot::Robot(program_, options, [&](const robot::Outcome& outcome) {
        ++teacher_draws;
        EXPECT_EQ(outcome.Accepted, true) << action << " refuses its own draw: " << outcome.Error;
        hold_rules(outcome, "the teacher");
      }).Play(action);
    }
  }
  EXPECT_GE(pupil_draws, std::ssize(actions) * kPupilDraws);
  // Actions without a known draw are skipped above, so this floor is a fixed 60 * 4 = 240 and not
  // tied to the number of actions.
  EXPECT_GE(teacher_draws, 60 * kTeacherDraws);
}

}  // namespace
}  // namespace quorvia
