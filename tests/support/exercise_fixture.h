#pragma once

#include "robot/layout_check.h"
#include "robot/robot.h"
#include "support/testing.h"

namespace quorvia {

// Runs the real program off screen, with a pupil at its windows.
class ExerciseFixture : public testing::Test {
 protected:
  using Script = std::function<void(ExerciseWindow&, robot::Pupil&)>;

  ExerciseFixture() = default;
  // Runs the program of another program folder.
  explicit ExerciseFixture(const QString& app_dir)
      : context_{.AppDir = app_dir, .Random = RandomSource(1), .ActionGrade = 2} {}

  // A problem, the keys typed for it and the verdict that the check gives them.
  struct Case {
    Problem Posed;
    const char* Typed;
    bool IsRight = true;
  };
  // A key pressed in a window's problem with the highlight on one box, and the box that it should lead to.
  struct BoxMove {
    const char* Window;
    Problem Posed;
    int From;
    Qt::Key Key;
    int To;
  };

  // Opens a window on a problem code, runs the script in it and closes it. Small windows that open meanwhile are
  // listed in `popups_`; the continue question is answered with `continue_button_`.
  WindowEnd Visit(const QString& window_id, const QString& problem_code, const Script& script);
  // Lets the robot play actions, expecting no fault, and returns what it found.
  std::vector<robot::Outcome> Play(const QStringList& actions, Whole count);

  // Types the keys, of which "|" is Tab and a name in braces, such as "{Left}", the key of that name.
  static void PressKeys(robot::Pupil& pupil, const QString& keys);
  // Types the keys as PressKeys does, and presses the check button. Nothing when the window ignores the check.
  std::optional<bool> Verdict(robot::Pupil& pupil, const QString& typed = {});
  // The same where the check has to be taken.
  bool Check(robot::Pupil& pupil, const QString& typed = {});
  // Poses each problem, types its keys, presses check and expects the check to take place and give the case's
  // verdict, with a sound layout.
  void ExpectVerdicts(const QString& window_id, const std::vector<Case>& cases);
  // Poses each problem, clicks the box that a move starts from, presses its key and expects the highlight on its box.
  void ExpectMoves(const std::vector<BoxMove>& moves);
  // Expects the feedback animation to show on the board and over none of its pictures.
  static void ExpectFeedbackOnTheBoard(const StageWindow& window, const QString& what);

  // The texts of a window's answer boxes in writing order, separated by "|".
  static QString Boxes(const ExerciseWindow& window);
  static int CurrentBox(const ExerciseWindow& window);
  // The window's visible labels and rows of digits.
  static QStringList Texts(const StageWindow& window);
  // The texts that the window paints smaller than a pupil reads from the back of the class, each as "text at N pt".
  static QStringList UnreadableTexts(StageWindow& window);
  // The colour that the window paints at `at`, in the coordinates of `item`.
  static QColor PaintedColour(StageWindow& window, const Item& item, QPointF at);
  // The size on the screen, in points, of a label's text as it is drawn.
  static double DrawnPoints(const ExerciseWindow& window, const QString& label);
  // Expects every letter of a point that the window shows to stand clear of every line, dot and other letter of its
  // drawing and of every text, box and button, at least as large on the screen as `ordinary` points, the size of the
  // window's own text.
  static void ExpectReadableLetters(const ExerciseWindow& window, double ordinary, const QString& what);

  RunContext context_{.AppDir = ProgramDir(), .Random = RandomSource(1), .ActionGrade = 2};
  Program program_{context_, QSize(1024, 768)};
  QStringList popups_;
  QString continue_button_ = "cmdCo";
};

}  // namespace quorvia
