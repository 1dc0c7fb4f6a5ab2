/*
 * Runs exercises from the command line: one call opens a single action, one lets a Monkey loose on
 * each action, and one has a Robot play actions and print each outcome as JSON. Options are taken
 * out of Arguments before the action codes are read, and a bad code or screen size throws
 * UsageError before a Program is built.
 */
#include <QJsonArray>

#include "dev/calls.h"
#include "dev/problem_json.h"
#include "robot/monkey.h"
#include "robot/robot.h"

namespace quorvia::dev {
namespace {

constexpr QSize kRobotScreen{1200, 900};

// --screen WIDTHxHEIGHT: the screen the windows are fitted to, so that shots show a projector's or a small laptop's.
QSize TakeScreen(Arguments& arguments) {
  const std::optional<QString> text = arguments.TakeText("--screen");
  if (!text) return kRobotScreen;
  const QStringList sides = text->split('x');
  bool wide = false;
  bool high = false;
  // 1024x768 gives two sides and passes; 1024 or 1024X768 gives one, so both flags stay false and
  // the check below throws. The limits are included: a width of 640 passes, 639 does not.
  const QSize screen = sides.size() == 2 ? QSize(sides[0].toInt(&wide), sides[1].toInt(&high)) : QSize();
  if (!wide || !high || screen.width() < 640 || screen.height() < 480 || screen.width() > 7680 ||
      screen.height() > 4320) {
    throw UsageError("--screen takes WIDTHxHEIGHT, from 640x480 to 7680x4320");
  }
  return screen;
}

void RequireAction(const QString& action) {
  if (WindowsOf(action).isEmpty()) throw UsageError("unknown action code " + action);
}

// --all, or the action codes that are left.
QStringList TakeActions(Arguments& arguments) {
  const bool all = arguments.TakeFlag("--all");
  const QStringList named = all ? arguments.Rest(0, 0) : arguments.Rest(1, ActionCodes().size());
  // Every name is checked before the caller gets the list, so a misspelt last code stops the run
  // before the first action is played.
  std::ranges::for_each(named, RequireAction);
  return all ? ActionCodes() : named;
}

RunContext TakeExerciseContext(Arguments& arguments) {
  RunContext context = arguments.TakeContext();
  context.ActionRole = arguments.TakeFlag("--teacher") ? Role::Teacher : Role::Pupil;
  return context;
}

// Three states reach the JSON: true, false, and null where there is no verdict.
QJsonValue Verdict(std::optional<bool> value) { return value ? QJsonValue(*value) : QJsonValue(); }

QJsonArray ToJson(const std::vector<ShownEntry>& shown) {
  QJsonArray boxes;
  for (const ShownEntry& box : shown) boxes.append(QJsonObject{{"text", box.Text}, {"wrong", box.IsMarkedWrong}});
  return boxes;
}

QJsonObject ToJson(const robot::Outcome& outcome) {
  // Lookup from here stops at the overloads of this unnamed namespace, so the one for Problem
  // needs dev::. Scale and share are rounded to two places: 1.2345 becomes 123.45, then 123, then
  // 1.23.
  QJsonObject json{{"action", outcome.Action},
                   {"window", outcome.Window},
                   {"code", outcome.Code},
                   {"built", outcome.Built},
                   {"problem", outcome.Built ? QJsonValue(dev::ToJson(outcome.Data)) : QJsonValue()},
                   {"layout", QJsonArray::fromStringList(outcome.Layout)},
                   {"text_scale", std::round(outcome.TextScale * 100) / 100},
                   {"screen_share", std::round(outcome.ScreenShare * 100) / 100}};
  if (outcome.Typed) {
    json["typed"] = QJsonArray::fromStringList(*outcome.Typed);
    json["shown"] = ToJson(outcome.Shown);
    json["answered"] = Verdict(outcome.Answered);
  } else {
    json["entries"] = QJsonArray::fromStringList(outcome.Entries);
    json["accepts_right"] = Verdict(outcome.AcceptsRight);
    json["refuses_wrong"] = Verdict(outcome.RefusesWrong);
  }
  if (!outcome.Marking.isEmpty()) json["marking"] = QJsonArray::fromStringList(outcome.Marking);
  if (!outcome.Scoring.isEmpty()) json["scoring"] = outcome.Scoring;
  if (!outcome.Texts.isEmpty()) json["texts"] = QJsonArray::fromStringList(outcome.Texts);
  if (outcome.Accepted) json["accepted"] = *outcome.Accepted;
  // An empty Accepted does not equal false, so a refusal carries this key even when its text is
  // empty, while other outcomes need a text.
  if (outcome.Accepted == false || !outcome.Error.isEmpty()) json["error"] = outcome.Error;
  return json;
}

}  // namespace

int OpenCall(Arguments& arguments) {
  RunContext context = TakeExerciseContext(arguments);
  const QString action = arguments.Rest(1, 1).front();
  RequireAction(action);
  if (context.ActionGrade == 0) context.ActionGrade = robot::GradeOf(context.AppDir, action);
  // The temporary Program lives until the end of this statement, thus for the whole of RunAction.
  Program(context).Room().RunAction(action);
  return 0;
}

int MonkeyCall(Arguments& arguments) {
  RunContext context = arguments.TakeContext();
  const Whole moves = arguments.TakeCount(100);
  const QSize screen = TakeScreen(arguments);
  // Kept aside because the loop overwrites ActionGrade: without --grade, a first action of grade 3
  // would otherwise pass its 3 on to the next as if it had been asked for.
  const int given_grade = context.ActionGrade;
  // A reference, so that the draws below advance the context's own source. A draw added or moved
  // here shifts what a given seed yields afterwards.
  RandomSource& random = context.Random;
  for (const QString& action : TakeActions(arguments)) {
    context.ActionGrade = given_grade != 0 ? given_grade : robot::GradeOf(context.AppDir, action);
    context.ActionRole = random.Heads() ? Role::Pupil : Role::Teacher;
    context.Settings = {.RewardPoints = 10,
                        .ShowSolution = random.Heads(),
                        .FeedbackStyle = static_cast<Feedback>(random.RandomBetween(0, 3))};
    // A program of its own for each action, since the monkey may well end it.
    Program program(context, screen);
    robot::Monkey monkey(program, random);
    monkey.Play(action, moves);
    QStringList windows = monkey.WindowsSeen().values();
    windows.sort();
    PrintLine(QJsonObject{{"action", action}, {"windows", QJsonArray::fromStringList(windows)}});
  }
  return 0;
}

int PlayCall(Arguments& arguments) {
  RunContext context = TakeExerciseContext(arguments);
  robot::PlayOptions options{.Count = arguments.TakeCount(1),
                             .EveryCode = arguments.TakeFlag("--every-code"),
                             .ShotsDir = arguments.TakeText("--shots").value_or(""),
                             .Texts = arguments.TakeFlag("--texts"),
                             .RedoesRightAnswer = arguments.TakeFlag("--redo-right")};
  while (const auto input = arguments.TakeText("--input")) options.Inputs.append(*input);
  while (const auto answer = arguments.TakeText("--answer")) options.Answers.append(*answer);
  // Inputs imply the teacher's role, with or without --teacher.
  if (!options.Inputs.isEmpty()) context.ActionRole = Role::Teacher;
  const QSize screen = TakeScreen(arguments);
  const QStringList actions = TakeActions(arguments);

  Program program(context, screen);
  // Stays true once set, so later actions are still played and the exit status covers them all. A
  // typed answer without a verdict counts as a fault too, since an empty Answered differs from
  // true.
  bool faulty = false;
  robot::Robot robot(program, options, [&](const robot::Outcome& outcome) {
    PrintLine(ToJson(outcome));
    // With --answer, the exit status also tells whether every answer was taken as right.
    faulty |= outcome.IsFaulty() || (outcome.Typed && outcome.Answered != true);
  });
  const int given_grade = context.ActionGrade;
  for (const QString& action : actions) {
    context.ActionGrade = given_grade != 0 ? given_grade : robot::GradeOf(context.AppDir, action);
    robot.Play(action);
  }
  return faulty ? 1 : 0;
}

}  // namespace quorvia::dev
