#pragma once

#include <QSet>
#include <QStringList>

#include <functional>

#include "app/program.h"
#include "robot/pupil.h"

namespace quorvia::robot {

// What the robot found on one problem.
struct Outcome {
  QString Action;
  QString Window;
  QString Code;
  bool Built = true;
  Problem Data;
  QStringList Entries;  // of the right answer, in the order in which the caret visited them
  std::optional<bool> AcceptsRight;
  std::optional<bool> RefusesWrong;
  QStringList Layout;
  double TextScale = 1;          // the smallest at which a text was drawn, as `SmallestTextScale`
  double ScreenShare = 1;        // the smallest painted text, as a share of the screen's ordinary text
  std::optional<bool> Accepted;  // whether the teacher's input was, if there was any
  QString Error;                 // the text with which it was refused
  // Where the pupil's answer was given: what was typed, what the boxes then showed, and whether the check took it.
  std::optional<QStringList> Typed;
  std::vector<ShownEntry> Shown;
  std::optional<bool> Answered;  // nothing when no check took place
  // Where a refused answer did not show what is wrong in it: no box marked, or its one wrong box unmarked.
  QStringList Marking;
  // Where a problem answered right scored again when it was redone and answered right once more.
  QString Scoring;
  // Every text the window painted while the problem was played, fresh and with its solution, each once, for reading.
  QStringList Texts;

  bool IsFaulty() const {
    return AcceptsRight == false || RefusesWrong == false || !Layout.isEmpty() || !Marking.isEmpty() ||
           !Scoring.isEmpty();
  }
};

struct PlayOptions {
  Whole Count = 1;  // problems in each window
  // Plays a window once for each problem code that the action hands it, not only for the first.
  bool EveryCode = false;
  QString ShotsDir;    // empty for no screenshots
  bool Texts = false;  // to tell every text painted, in `Outcome::Texts`
  // Problems that the teacher enters in the action's first window, in place of drawn ones: values separated by ";".
  QStringList Inputs;
  // Answers that the pupil types, in place of the right and the spoiled one: entries separated by ";", in which key
  // names in braces ({Tab}, {Enter}, {Left}, ...) are pressed where they stand. The n-th problem takes the n-th
  // answer, or the last one when there are fewer.
  QStringList Answers;
  // After the right answer, redoes the problem and gives the right answer again, which is to score nothing.
  bool RedoesRightAnswer = false;
};

// The grade under which the catalogue of the program folder lists the action, as a lesson's item of it plays; for an
// action that it does not list, the first digit of the code's last number.
int GradeOf(const QString& app_dir, const QString& action);

// What a refused answer, as its boxes show it, fails to show of where it is wrong: no box marked at all, or a box
// marked that holds what the right answer nearest to it has there, or one unmarked that differs from it. The nearest
// is of the window's right answers, `rights`, or where it names none, the one that the pupil typed, `right`, which is
// the nearest where the answer differs from it in one box only: one that agrees with the boxes in the most of them,
// any one where several are as near, found by the robot's own search and not by the window's. `answer` names it in
// the faults.
QStringList MarkingFaults(const std::vector<ShownEntry>& right, const std::vector<QStringList>& rights,
                          const std::vector<ShownEntry>& refused, const QString& answer);

// A robot pupil. It plays actions through the dispatcher and the real windows: on each problem the right answer, then
// one with an entry spoiled, by keyboard and by mouse in turn, and for an answer typed into several boxes the right
// entries with one left out; on every other problem by keyboard it also presses Tab after each entry that filled its
// box. A refused answer has to mark a box, no box that holds what the right answer nearest to it has there, and where
// it differs from the right one in a single box, that box.
class Robot final : private ActionHost {
 public:
  using Report = std::function<void(const Outcome&)>;

  Robot(Program& program, PlayOptions options, Report report);
  ~Robot() override;

  void Play(const QString& action);

 private:
  std::optional<WindowEnd> ShowWindow(const QString& id) override;
  void ShowMessage(const QString& text) override;
  bool HasFinished() const;

  void Meet(StageWindow& window);
  void PlayWindow(ExerciseWindow& window);
  void PlayInputs(ExerciseWindow& window);
  Outcome PlayInput(ExerciseWindow& window, Pupil& pupil, Whole number);
  Outcome PlayProblem(ExerciseWindow& window, Pupil& pupil, Whole number);
  void GiveAnswer(ExerciseWindow& window, Pupil& pupil, Whole number, Outcome& outcome);
  // Types the entries on the keyboard, going on by Tab, and checks them; false when the answer is not typed. The
  // verdict is nothing when no check took place.
  bool TypeAnswer(ExerciseWindow& window, Pupil& pupil, const QStringList& entries, std::optional<bool>& verdict);
  // Redoes the problem and types the right entries but one, which is left empty.
  void LeaveOneOut(ExerciseWindow& window, Pupil& pupil, Outcome& outcome, const std::vector<ShownEntry>& right);
  // Redoes a problem answered right and answers it right again, noting a fault where it scores again.
  void AnswerRightAgain(ExerciseWindow& window, Pupil& pupil, Outcome& outcome);
  // Nothing when the check did not take place.
  std::optional<bool> Try(ExerciseWindow& window, Pupil& pupil, Attempt attempt);
  void Inspect(ExerciseWindow& window, Outcome& outcome, const QString& shot_name);
  void Shoot(QWidget& window, Outcome& outcome, const QString& shot_name);

  Program& program_;
  RunContext& context_;
  PlayOptions options_;
  Report report_;

  QString action_;
  QSet<QString> windows_to_see_;
  QSet<QString> played_;
  int idle_turns_ = 0;         // since the action last offered something new
  Whole problems_played_ = 0;  // in the window on screen, and its twins before it
};

}  // namespace quorvia::robot
