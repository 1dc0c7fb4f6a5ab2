#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "core/problem.h"
#include "core/random.h"
#include "core/settings.h"

namespace quorvia {

enum class Role { Pupil = 1, Teacher = 2 };

// How an exercise window ended, which decides whether its action goes on in another window.
enum class WindowEnd {
  Closed,
  Declined,
  HandedOver,  // it drew a variant that belongs to the action's other window
};

// Everything that is program-wide. It is made once, in main, and passed by reference.
struct RunContext {
  static constexpr Whole PointsPerRight = 5;
  static constexpr Whole HintCost = 1;

  QString AppDir;  // holds the settings file and Common/
  UserSettings Settings;
  RandomSource Random{RandomSource::SeedFromClock()};
  QDate Today = QDate::currentDate();

  // The lesson item being played.
  QString ActionCode;
  QString ProblemCode;
  // Every problem code that the item shows in the window open now, ProblemCode among them: the variants and reviews
  // that it draws from there. A teacher's panel takes whatever any of them draws, and holds a problem to their kind.
  QStringList ItemCodes;
  int ActionGrade = 0;
  Role ActionRole = Role::Pupil;
  bool RepeatAction = true;  // false from the pupil's "no" until the next window opens
  int PresentationTurn = 0;
  // Set while a window opens on its twin's hand-over: one exercise goes on, with its count and streak.
  bool TakesOverExercise = false;

  Problem CurrentProblem;
  int ProblemCount = 0;  // since the window opened or the continue question was asked
  bool ProblemLimitOn = true;

  Whole Score = 0;
  Whole ScoreAtLastReward = 0;
  int RightStreak = 0;
  int CheckCount = 0;  // checks of the problem on screen
  bool LastCheckResult = false;
  bool ShowScore = true;
  bool ButtonsOnNewProblem = true;  // a check disables the check and hint buttons until the next problem

  QString HelpFilePath() const { return AppDir + "/Quor Via.html"; }
};

}  // namespace quorvia
