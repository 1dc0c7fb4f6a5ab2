/*
 * Plays an action the way a pupil would and reports what it finds on each problem. Play starts the
 * action again and again; the dispatcher calls back into ShowWindow, which picks the windows still
 * worth playing, and each window that the display shows is met from a zero timer, played and
 * closed. PlayProblem gathers several tries at one problem into a single Outcome for the report
 * callback. The tries share the run context: its check count tells whether a check took place at
 * all, and its random source is put back after the two extra tries, the repeated right answer and
 * the one with an entry left out.
 */
#include "robot/robot.h"

#include <QDir>
#include <QHash>
#include <QTimer>

#include <map>

#include "catalogue/catalogue_file.h"
#include "robot/layout_check.h"
#include "robot/teacher.h"

namespace quorvia::robot {
namespace {

// A review draws among well over a hundred entries; after so many turns without news, all have come up.
constexpr int kMostIdleTurns = 4000;

}  // namespace

// Compares the marks, box by box, with those that a nearest right answer calls for. With the right
// answers 1, 2 and 3, 4 and the boxes 1, 4, both agree in one box: a mark on box 2 alone or on box
// 1 alone passes, while marks on both match neither and give a fault.
QStringList MarkingFaults(const std::vector<ShownEntry>& right, const std::vector<QStringList>& rights,
                          const std::vector<ShownEntry>& refused, const QString& answer) {
  if (refused.empty()) return {};
  // This needs no right answer to compare with, so it comes before the returns for want of one.
  if (std::ranges::none_of(refused, &ShownEntry::IsMarkedWrong)) return {answer + " refused with no box marked"};
  QStringList written;
  for (const ShownEntry& entry : refused) written.append(entry.Text);
  QStringList typed;
  for (const ShownEntry& entry : right) typed.append(entry.Text);
  std::vector<qsizetype> differing;
  for (qsizetype i = 0; i < std::min(typed.size(), written.size()); ++i) {
    if (typed[i] != written[i]) differing.push_back(i);
  }
  // Where the window names no right answers, the one typed is the nearest to an answer that differs from it in one
  // box; to others some right answer that the robot does not know may be nearer.
  const bool differs_in_one = typed.size() == written.size() && differing.size() == 1;
  std::vector<QStringList> answers = rights;
  if (answers.empty() && differs_in_one) answers.push_back(typed);
  if (answers.empty()) return {};
  // The robot's own reckoning, apart from the window's: the right answers that agree with the boxes in the most of
  // them are the nearest, and the marks must be those of one of them, where several are as near.
  std::vector<std::vector<bool>> nearest;
  // Below any real count, so that the first answer is kept even if it agrees in no box, and
  // nearest.front() further down has something to return.
  qsizetype most = -1;
  for (const QStringList& answer : answers) {
    std::vector<bool> off;
    // value() gives an empty string past the end of a shorter answer, so a box beyond it agrees
    // only when it is empty.
    for (qsizetype i = 0; i < written.size(); ++i) off.push_back(answer.value(i) != written[i]);
    const qsizetype agreeing = std::ranges::count(off, false);
    // A better answer throws out those kept before it; an equal one joins them.
    if (agreeing > most) nearest.clear();
    if (agreeing >= most) nearest.push_back(off);
    most = std::max(most, agreeing);
  }
  const auto marks_off = [&](const std::vector<bool>& off) {
    for (qsizetype i = 0; i < written.size(); ++i) {
      if (refused[i].IsMarkedWrong != off[i]) return false;
    }
    return true;
  };
  if (std::ranges::any_of(nearest, marks_off)) return {};
  QStringList faults;
  // Where several answers are as near and the marks fit none, the faults are told against the
  // first of them only.
  const std::vector<bool>& off = nearest.front();
  for (qsizetype i = 0; i < written.size(); ++i) {
    if (refused[i].IsMarkedWrong == off[i]) continue;
    faults.append(QString(off[i] ? "%1 refused with its wrong box %2 (\"%3\") unmarked"
                                 : "%1 refused with its box %2 (\"%3\") marked, which the nearest right answer has")
                      .arg(answer)
                      .arg(i + 1)
                      .arg(written[i]));
  }
  return faults;
}

// Reads each folder's catalogue once and keeps the grades for the life of the process. A catalogue
// that cannot be read leaves an empty table, which is kept as well, so every action of that folder
// then takes its grade from its digits.
int GradeOf(const QString& app_dir, const QString& action) {
  static std::map<QString, QHash<QString, int>> grades_by_folder;
  auto [found, added] = grades_by_folder.try_emplace(app_dir);
  QHash<QString, int>& grades = found->second;
  if (added) {
    const Result<ActionCatalogue> catalogue = ReadCatalogueFile(app_dir + '/' + kCatalogueFile);
    for (const CatalogueRecord& record : catalogue ? *catalogue : ActionCatalogue()) {
      // Where an action is listed more than once, its first record with a positive L counts.
      if (record.IsAction() && record.L > 0 && !grades.contains(record.ActionID))
        grades.insert(record.ActionID, record.L);
    }
  }
  if (const auto grade = grades.find(action); grade != grades.end()) return *grade;
  // The grade leads the last run of digits: 2101, T3203a, FF2N4201a and FOP2_4102 are of grades 2, 3, 4 and 4.
  qsizetype start = -1;
  for (qsizetype i = 0; i < action.size(); ++i) {
    if (action[i].isDigit() && (i == 0 || !action[i - 1].isDigit())) start = i;
  }
  // A code without a digit is of grade 1; a leading 0 is raised to 1 and a leading 9 lowered to 5.
  return start < 0 ? 1 : std::clamp(action[start].digitValue(), 1, 5);
}

Robot::Robot(Program& program, PlayOptions options, Report report)
    : program_(program), context_(program.Room().Context), options_(std::move(options)), report_(std::move(report)) {
  context_.ButtonsOnNewProblem = false;  // so that one problem can be checked twice
  program_.Room().Display.OnWindowShown = [this](StageWindow& window) {
    // The timer lets the call that shows the window return before the robot starts to play in it.
    // With the window as its context object, it is dropped if the window is destroyed first.
    QTimer::singleShot(0, &window, [this, &window] { Meet(window); });
  };
  if (!options_.ShotsDir.isEmpty()) QDir().mkpath(options_.ShotsDir);
}

// The callback holds this robot's address, so it must not outlive it.
Robot::~Robot() { program_.Room().Display.OnWindowShown = nullptr; }

// The state of the last action is cleared before the loop, since HasFinished reads it before the
// first run. With no window to see and without EveryCode, the action is not started at all.
void Robot::Play(const QString& action) {
  const QStringList windows = WindowsOf(action);
  action_ = action;
  windows_to_see_ = {windows.begin(), windows.end()};
  played_.clear();
  // A launcher that draws its window may need several runs to show them all.
  for (idle_turns_ = 0; !HasFinished(); ++idle_turns_) StartAction(context_, *this, action);
}

bool Robot::HasFinished() const {
  if (!options_.Inputs.isEmpty() && !played_.isEmpty()) return true;  // only the first window is wanted
  // With EveryCode an empty set of windows is not the end, because further problem codes may still
  // come up; only the count of idle turns stops such a play.
  return idle_turns_ > kMostIdleTurns || (windows_to_see_.isEmpty() && !options_.EveryCode);
}

// Decides whether a window that the dispatcher offers is played, declined as already seen, or
// closed because the play is over. With a Count of 3, a window that hands over after its first
// problem leaves problems 2 and 3 to its twin, even if the twin was played before.
std::optional<WindowEnd> Robot::ShowWindow(const QString& id) {
  // A window that takes over from its twin goes on with the same problems to play.
  const bool goes_on = context_.TakesOverExercise && problems_played_ < options_.Count;
  if (HasFinished() && !goes_on) return WindowEnd::Closed;
  const QString turn = options_.EveryCode ? id + u' ' + context_.ProblemCode : id;
  // Counted here as well as in Play, so that a single run which keeps offering known windows also
  // reaches the limit.
  ++idle_turns_;
  if (played_.contains(turn) && !goes_on) return WindowEnd::Declined;
  if (!goes_on) problems_played_ = 0;

  played_.insert(turn);
  // Done before the window is known to be built: one that is not is reported once, and Play does
  // not wait for it.
  windows_to_see_.remove(id);
  idle_turns_ = 0;
  if (program_.HasWindow(id)) return program_.ShowWindow(id);
  report_({.Action = action_, .Window = id, .Code = context_.ProblemCode, .Built = false});
  return WindowEnd::Declined;
}

// A message goes into Layout, so it makes its outcome faulty.
void Robot::ShowMessage(const QString& text) { report_({.Action = action_, .Layout{"message: " + text}}); }

void Robot::Meet(StageWindow& window) {
  if (auto* exercise = dynamic_cast<ExerciseWindow*>(&window)) {
    // Given inputs replace the drawn problems altogether: the window then plays one problem for
    // each accepted input, and Count is not used.
    options_.Inputs.isEmpty() ? PlayWindow(*exercise) : PlayInputs(*exercise);
  } else if (window.Find("cmdKhong")) {
    Pupil(window).Click("cmdKhong");
  }
  window.Close();
}

void Robot::PlayWindow(ExerciseWindow& window) {
  // The number handed to the pupil depends on the action's name alone, not on chance.
  Pupil pupil(window, qHash(action_));
  context_.ProblemLimitOn = false;
  for (bool first = true; problems_played_ < options_.Count; first = false) {
    if (!first) pupil.Click(Command::Next);
    if (window.IsClosed()) return;  // it handed the exercise over to its twin
    // Runs on through the twins of a window, so that habits, answers and names of screenshots go
    // by the problem's place in the whole exercise. The Next that hands over has not raised it,
    // and the twin takes the number that follows.
    const Whole number = ++problems_played_;
    pupil.TakeHabitsOf(number);
    report_(PlayProblem(window, pupil, number));
  }
  context_.ProblemLimitOn = true;
  // One past the limit, so that the last Next, unlike those in the loop, meets a limit that is on
  // and already exceeded.
  context_.ProblemCount = context_.Settings.ProblemLimit + 1;
  pupil.Click(Command::Next);
}

void Robot::PlayInputs(ExerciseWindow& window) {
  Pupil pupil(window, qHash(action_));
  for (Whole number = 1; number <= options_.Inputs.size(); ++number) {
    pupil.TakeHabitsOf(number);
    report_(PlayInput(window, pupil, number));
  }
}

Outcome Robot::PlayInput(ExerciseWindow& window, Pupil& pupil, Whole number) {
  // Accepted starts as false rather than as nothing, so that a dialog which does not open ends in
  // the same early return as a refused input.
  Outcome entered{.Action = action_, .Window = window.objectName(), .Code = context_.ProblemCode, .Accepted = false};
  const bool opened = VisitInput(window, [&](InputDialog& dialog) {
    const QStringList unplaced = FillInput(dialog, options_.Inputs[number - 1].split(u';'));
    entered.Layout += FormGlyphFaults(dialog);
    if (!unplaced.isEmpty()) qWarning("the panel has no place for %s", qPrintable(unplaced.join(u';')));
    entered.Accepted = PressOk(dialog);
    if (entered.Accepted == false) entered.Error = dialog.Message();
    Shoot(dialog, entered, QString("%1-%2-%3-input").arg(action_, entered.Window).arg(number));
  });
  if (!opened) entered.Layout.append("no teacher input");
  entered.Data = window.ShownProblem();
  if (entered.Accepted == false) return entered;

  Outcome played = PlayProblem(window, pupil, number);
  played.Accepted = true;
  return played;
}

// Plays one problem in a fixed order: fresh, right, right again if asked, spoiled, one entry left
// out. Each later try begins with a redo, and what the boxes show is read before the next redo.
Outcome Robot::PlayProblem(ExerciseWindow& window, Pupil& pupil, Whole number) {
  Outcome outcome{
      .Action = action_, .Window = window.objectName(), .Code = context_.ProblemCode, .Data = window.ShownProblem()};
  const QString shot = QString("%1-%2-%3").arg(action_, outcome.Window).arg(number);
  Inspect(window, outcome, shot + "-fresh");
  // Without an answer to give, the verdicts stay empty, and only the layout can make the outcome
  // faulty.
  if (!window.CurrentAnswer()) return outcome;

  context_.ScoreAtLastReward = context_.Score;  // no reward is to come between
  if (!options_.Answers.isEmpty()) {
    GiveAnswer(window, pupil, number, outcome);
    Inspect(window, outcome, shot + "-answered");
    return outcome;
  }
  // A try without a check gives nothing, which equals neither true nor false: here it counts as
  // not accepted, and further down as not refused.
  outcome.AcceptsRight = Try(window, pupil, Attempt::Right) == true;
  outcome.Entries = pupil.TakeEntries();
  // Kept for the comparisons to come, as the later tries write other entries into the boxes.
  const std::vector<ShownEntry> right = window.CurrentAnswer()->Shown();
  Inspect(window, outcome, shot + "-right");
  if (options_.RedoesRightAnswer && outcome.AcceptsRight == true) AnswerRightAgain(window, pupil, outcome);

  pupil.Click(Command::Redo);
  outcome.RefusesWrong = Try(window, pupil, Attempt::Spoiled) == false;
  pupil.TakeEntries();
  // Marks are judged only when both verdicts are as expected; otherwise the typed entries are not
  // known to be right, or there is no refusal to mark.
  if (outcome.AcceptsRight == true && outcome.RefusesWrong == true) {
    outcome.Marking += MarkingFaults(right, window.CurrentAnswer()->RightAnswers(), window.CurrentAnswer()->Shown(),
                                     "the spoiled answer");
  }
  Inspect(window, outcome, shot + "-wrong");
  if (outcome.AcceptsRight == true) LeaveOneOut(window, pupil, outcome, right);
  return outcome;
}

void Robot::LeaveOneOut(ExerciseWindow& window, Pupil& pupil, Outcome& outcome, const std::vector<ShownEntry>& right) {
  QStringList entries = outcome.Entries;
  // The comparison goes box by box, so each entry must have a box of its own, and with a single
  // entry nothing would be left to type.
  if (entries.size() < 2 || right.size() != static_cast<std::size_t>(entries.size())) return;
  const int left_out = pupil.Choose(static_cast<int>(entries.size()));
  // Leaving out an entry that is empty anyway would give the right answer again.
  if (entries[left_out].isEmpty()) return;
  entries[left_out].clear();
  // The try draws nothing from the program's chance, so that the problems that follow are those of a play without it.
  const RandomSource chance = context_.Random;
  pupil.Click(Command::Redo);
  std::optional<bool> verdict;
  // Judged only where the boxes show the entries as they were meant, in some order: the keyboard keeps some boxes
  // shorter than the keypad writes, and what runs on into the next box is another answer.
  const auto shows_entries = [&] {
    // The entries come in the order of the caret, the texts in that of the boxes, so both are
    // sorted. Entries 2, 1 without the first are an empty one and 1; boxes that show 1 and an
    // empty one match them.
    QStringList shown;
    for (const ShownEntry& entry : window.CurrentAnswer()->Shown()) shown.append(entry.Text);
    QStringList meant = entries;
    shown.sort();
    meant.sort();
    return shown == meant;
  };
  // An answer that is accepted in spite of the gap, or not checked, is no fault here.
  if (TypeAnswer(window, pupil, entries, verdict) && verdict == false && shows_entries()) {
    outcome.Marking += MarkingFaults(right, window.CurrentAnswer()->RightAnswers(), window.CurrentAnswer()->Shown(),
                                     QString("the answer without its entry %1").arg(left_out + 1));
  }
  pupil.TakeEntries();
  context_.Random = chance;
}

void Robot::AnswerRightAgain(ExerciseWindow& window, Pupil& pupil, Outcome& outcome) {
  // Taken after the first right answer has been scored, so any change from here on comes from the
  // second.
  const Whole score = context_.Score;
  const RandomSource chance = context_.Random;
  pupil.Click(Command::Redo);
  if (Try(window, pupil, Attempt::Right) == true && context_.Score != score) {
    outcome.Scoring = QString("the right answer scored again after a redo: %1, then %2").arg(score).arg(context_.Score);
  }
  pupil.TakeEntries();
  context_.Random = chance;
}

void Robot::GiveAnswer(ExerciseWindow& window, Pupil& pupil, Whole number, Outcome& outcome) {
  // With two answers, problems 1, 2 and 3 take the items 0, 1 and 1.
  const QString& answer = options_.Answers[std::min<qsizetype>(number, options_.Answers.size()) - 1];
  outcome.Typed = answer.split(u';');
  if (!TypeAnswer(window, pupil, *outcome.Typed, outcome.Answered)) {
    outcome.Error = "this answer is not typed";
    return;
  }
  pupil.TakeEntries();
  outcome.Shown = window.CurrentAnswer()->Shown();
  if (outcome.Answered == false) {
    // No typed answer is known to be right here, so an empty list stands in its place; if the
    // window names none either, only a complete lack of marks is a fault.
    outcome.Marking += MarkingFaults({}, window.CurrentAnswer()->RightAnswers(), outcome.Shown, "the answer");
  }
}

bool Robot::TypeAnswer(ExerciseWindow& window, Pupil& pupil, const QStringList& entries, std::optional<bool>& verdict) {
  // Overrides the habits taken for this problem, so that the entries are typed just as given.
  pupil.PreferMouse(false);
  pupil.TabAfterFullEntries(false);
  pupil.Mend(Mending::None);
  pupil.GoOnWith(Qt::Key_Tab);
  pupil.WritePointForComma(false);
  const int checks = context_.CheckCount;
  verdict.reset();
  if (!window.CurrentAnswer()->TypeEntries(pupil, entries)) return false;
  // Typing may already have set off the check, for instance by an {Enter} among the entries; a
  // second one is not wanted.
  if (context_.CheckCount == checks) pupil.Click(Command::Check);
  if (context_.CheckCount != checks) verdict = context_.LastCheckResult;
  return true;
}

std::optional<bool> Robot::Try(ExerciseWindow& window, Pupil& pupil, Attempt attempt) {
  const int checks = context_.CheckCount;
  window.CurrentAnswer()->Demonstrate(pupil, attempt);
  if (context_.CheckCount == checks) pupil.Click(Command::Check);  // unless the last move was checked at once
  // Without this, LastCheckResult would pass off the verdict of an earlier check as this one's.
  if (context_.CheckCount == checks) return std::nullopt;
  return context_.LastCheckResult;
}

void Robot::Inspect(ExerciseWindow& window, Outcome& outcome, const QString& shot_name) {
  if (!shot_name.isEmpty()) Shoot(window, outcome, shot_name);
  outcome.Layout += LayoutFaults(window);
  const std::vector<PaintedText> texts = PaintedTexts(window);
  const std::vector<PaintedText> read = TextsToRead(window);
  for (const PaintedText& text : SmallTexts(read)) {
    outcome.Layout.append(QString("small text: \"%1\" at %2 pt").arg(text.Text).arg(text.Points, 0, 'f', 1));
  }
  for (const QString& text : DoubleBlanks(texts)) outcome.Layout.append(QString("double blank: \"%1\"").arg(text));
  for (const QString& text : UntaughtSpellings(texts)) outcome.Layout.append(QString("spelling: \"%1\"").arg(text));
  if (options_.Texts) {
    for (const PaintedText& text : texts) {
      if (!outcome.Texts.contains(text.Text)) outcome.Texts.append(text.Text);
    }
  }
  // One outcome is inspected at several stages, and a fault that lasts through them is told once.
  outcome.Layout.removeDuplicates();
  outcome.TextScale = std::min(outcome.TextScale, SmallestTextScale(window));
  // The share starts at 1, so larger texts leave it alone, and one at half the ordinary size
  // brings it to 0.5.
  for (const PaintedText& text : read)
    outcome.ScreenShare = std::min(outcome.ScreenShare, text.Points / kOrdinaryPoints);
}

void Robot::Shoot(QWidget& window, Outcome& outcome, const QString& shot_name) {
  if (options_.ShotsDir.isEmpty()) return;
  // Delivers the layout requests still waiting, so that the picture shows the widgets in their
  // final places.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QString path = options_.ShotsDir + u'/' + shot_name + ".png";
  if (!window.grab().save(path, nullptr, 80)) outcome.Layout.append("cannot write " + path);
}

}  // namespace quorvia::robot
