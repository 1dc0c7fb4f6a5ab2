#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <map>

#include "bench/bench.h"
#include "robot/robot.h"
#include "shell/lesson_player.h"

namespace quorvia::bench {
namespace {

constexpr int kOpenings = 5;
constexpr int kProblemsAnOpening = 20;
constexpr int kPickingMs = 1000;
constexpr int kIdleMs = 1000;
// Every response of a window is painted within half a frame of a 60 Hz screen, so that a computer of half this one's
// speed still answers within a frame.
constexpr double kResponseMs = 8;

using Script = std::function<void(ExerciseWindow&, robot::Pupil&)>;

// The milliseconds for which this thread has been ready to run but waited for a processor, from /proc.
double WaitedForProcessor() {
  QFile file("/proc/thread-self/schedstat");
  if (!file.open(QIODevice::ReadOnly)) return 0;
  return file.readAll().split(' ').value(1).toDouble() / 1e6;
}

// The real program on the real display, with a stopwatch that runs until the next paint.
class Rig final : public QObject, private ActionHost {
 public:
  explicit Rig(const QString& program_dir) : context_{.AppDir = program_dir, .Random = RandomSource(1)} {
    context_.Settings.ShowReward = false;
    qApp->installEventFilter(this);
  }

  RunContext& Context() { return context_; }
  bool HasWindow(const QString& id) const { return program_.HasWindow(id); }

  // Plays an action and runs the script in each window that `wanted` picks, declining all others, until it picks
  // nothing. It does so from the lesson player, once a teacher could have picked an item.
  void Play(const QString& action, std::function<std::optional<bool>(const QString&)> wanted, const Script& script) {
    wanted_ = std::move(wanted);
    context_.ActionGrade = robot::GradeOf(context_.AppDir, action);
    Screen& screen = program_.Room().Display;
    screen.OnWindowShown = [&](StageWindow& window) {
      const bool is_player = window.objectName() == "frmBaiGiang";
      QTimer::singleShot(is_player ? kPickingMs : 0, &window, [&, is_player] {
        robot::Pupil pupil(window);
        if (auto* exercise = dynamic_cast<ExerciseWindow*>(&window)) {
          script(*exercise, pupil);
        } else if (is_player) {
          for (finished_ = false; !finished_;) StartAction(context_, *this, action);
        } else if (window.Find("cmdKhong")) {
          pupil.Click("cmdKhong");
        }
        window.Close();
      });
    };
    ShowLessonPlayer(program_.Room(), {.Title = "Đo tốc độ", .Items{{.Name = action}}});
    screen.OnWindowShown = nullptr;
  }

  void StartStopwatch() {
    paints_ = 0;
    waited_at_start_ = WaitedForProcessor();
    stopwatch_.start();
  }
  // Adds the milliseconds until what has changed is painted, unless nothing has. The time in which the program was
  // ready to go on while other processes had every processor is theirs, not the program's: it is left out, so that
  // the figures hold on a machine that other work keeps busy. Waiting for a file or another thread still counts.
  void StopAtPaint(std::vector<double>& samples) {
    for (int turn = 0; turn < 5 && paints_ == 0; ++turn) QApplication::processEvents();
    const double elapsed = stopwatch_.nsecsElapsed() / 1e6;
    if (paints_ > 0) samples.push_back(std::max(0.0, elapsed - (WaitedForProcessor() - waited_at_start_)));
  }
  void Time(std::vector<double>& samples, const std::function<void()>& move) {
    for (int turn = 0; turn < 2; ++turn) QApplication::processEvents();
    StartStopwatch();
    move();
    StopAtPaint(samples);
  }
  int CoveredPaints() const { return covered_paints_; }

 private:
  std::optional<WindowEnd> ShowWindow(const QString& id) override {
    const std::optional<bool> wanted = wanted_(id);
    finished_ = !wanted;
    if (wanted != true) return finished_ ? WindowEnd::Closed : WindowEnd::Declined;
    StartStopwatch();
    return program_.ShowWindow(id);
  }
  void ShowMessage(const QString&) override {}

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    if (const auto* window = dynamic_cast<StageWindow*>(object->parent())) {
      ++(window == program_.Room().Display.TopWindow() ? paints_ : covered_paints_);
    }
    return false;
  }

  RunContext context_;
  Program program_{context_};
  std::function<std::optional<bool>(const QString&)> wanted_;
  bool finished_ = false;
  QElapsedTimer stopwatch_;
  double waited_at_start_ = 0;
  int paints_ = 0;
  int covered_paints_ = 0;
};

// The pupil's moves, each timed to the paint that shows it: keys, clicks (on the keypad too) and drags.
class TimedHand final : public Hand {
 public:
  struct Samples {
    std::vector<double> Keys, Clicks, Drags;
  };
  TimedHand(Rig& rig, robot::Pupil& pupil, Samples& samples) : rig_(rig), pupil_(pupil), samples_(samples) {}

  void Enter(const QString& text) override {
    rig_.Time(samples_.Keys, [&] { pupil_.Enter(text); });
  }
  void Press(Qt::Key key) override {
    rig_.Time(samples_.Keys, [&] { pupil_.Press(key); });
  }
  void ClickKeypad(const QString& command) override {
    rig_.Time(samples_.Clicks, [&] { pupil_.ClickKeypad(command); });
  }
  void Click(const Item& item, std::optional<QPointF> at) override {
    rig_.Time(samples_.Clicks, [&] { pupil_.Click(item, at); });
  }
  void Drag(const Item& from, const Item& to, std::optional<QPointF> drop_at) override {
    rig_.Time(samples_.Drags, [&] { pupil_.Drag(from, to, drop_at); });
  }
  void DoubleClick(const Item& item, std::optional<QPointF> at) override {
    rig_.Time(samples_.Clicks, [&] { pupil_.DoubleClick(item, at); });
  }
  void MoveAlong(const Item& item, const std::vector<QPointF>& path) override { pupil_.MoveAlong(item, path); }
  void DragAlong(const Item& item, const std::vector<QPointF>& path) override {
    rig_.Time(samples_.Drags, [&] { pupil_.DragAlong(item, path); });
  }
  bool WaitUntil(const std::function<bool()>& condition) override { return pupil_.WaitUntil(condition); }
  bool PrefersMouse() const override { return pupil_.PrefersMouse(); }
  int Choose(int count) override { return pupil_.Choose(count); }
  void Note(const QString& entry) override { pupil_.Note(entry); }

 private:
  Rig& rig_;
  robot::Pupil& pupil_;
  Samples& samples_;
};

// For each window the last action that is no review (as a rule the one with the largest numbers), or for a window
// that only reviews show, the last of those.
std::map<QString, QString> ActionsByWindow(const Rig& rig) {
  std::map<QString, QString> actions;
  std::map<QString, QString> reviews;
  for (const QString& action : ActionCodes()) {
    const QStringList windows = WindowsOf(action);
    for (const QString& window : windows) {
      if (rig.HasWindow(window)) (windows.size() <= 2 ? actions : reviews)[window] = action;
    }
  }
  actions.merge(reviews);
  return actions;
}

void MeasureWindow(Rig& rig, const QString& id, const QString& action) {
  std::vector<double> openings, keys, checks, nexts;
  TimedHand::Samples moves;
  double idle = 0;
  int opened = 0;
  const auto wanted = [&](const QString& offered) {
    return opened < kOpenings ? std::optional(offered == id) : std::nullopt;
  };
  rig.Play(action, wanted, [&](ExerciseWindow& window, robot::Pupil& pupil) {
    rig.StopAtPaint(openings);
    if (++opened == 1) idle = CpuPercentOver(QApplication::applicationPid(), kIdleMs);
    for (int problem = 0; problem < kProblemsAnOpening; ++problem) {
      if (window.CurrentAnswer()) {
        for (const char* key : {"1", "2"}) rig.Time(keys, [&] { pupil.Type(key); });
        pupil.Click(Command::Redo);
        // Both ways of giving an answer: the keyboard, and the mouse on whatever the window shows.
        pupil.PreferMouse(problem % 4 >= 2);
        TimedHand hand(rig, pupil, moves);
        window.CurrentAnswer()->Demonstrate(hand, problem % 2 == 0 ? Attempt::Right : Attempt::Spoiled);
        rig.Time(checks, [&] { pupil.Click(Command::Check); });
      }
      rig.Time(nexts, [&] { pupil.Click(Command::Next); });
    }
  });
  Report(id + ": slowest opening", Percentile(openings, 1), "ms", 50);
  keys.insert(keys.end(), moves.Keys.begin(), moves.Keys.end());
  // A window that takes no keys, or has nothing to check or drag, has no line for them.
  const std::pair<const char*, const std::vector<double>*> timed[] = {{": key", &keys},
                                                                      {": click", &moves.Clicks},
                                                                      {": drag", &moves.Drags},
                                                                      {": check", &checks},
                                                                      {": next problem", &nexts}};
  for (const auto& [what, samples] : timed) {
    if (!samples->empty()) Report(id + what + ", 99th percentile", Percentile(*samples, 0.99), "ms", kResponseMs);
  }
  Report(id + ": left alone", idle, "%", 3);
}

}  // namespace

void MeasureWindows(const QString& program_dir, const QStringList& windows) {
  Rig rig(program_dir);
  rig.Context().ProblemLimitOn = false;
  int measured = 0;
  for (const auto& [id, action] : ActionsByWindow(rig)) {
    if (windows.isEmpty() || windows.contains(id)) {
      MeasureWindow(rig, id, action);
      ++measured;
    }
  }
  std::printf("windows measured: %d\n", measured);
  Report("paints of covered windows", rig.CoveredPaints(), "", 0);
}

void MeasureGrowth(const QString& program_dir) {
  // Ten problems to a window. The first refusals fill the caches of pictures, renderings and letters, which take about
  // two thousand windows of the review to reach their size, and are not counted.
  constexpr int kWarmUp = 2500;
  constexpr int kRefusals = 1000;
  Rig rig(program_dir);
  rig.Context().Settings.ProblemLimit = 9;
  int refusals = 0;
  double megabytes = 0;
  std::vector<double> stack_addresses;
  const auto wanted = [&](const QString& id) {
    return refusals < kWarmUp + kRefusals ? std::optional(rig.HasWindow(id)) : std::nullopt;
  };
  rig.Play("S31", wanted, [&](ExerciseWindow& window, robot::Pupil& pupil) {
    stack_addresses.push_back(static_cast<double>(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0))));
    if (refusals++ == kWarmUp) megabytes = ResidentMegabytes(QApplication::applicationPid());
    while (!window.IsClosed()) {
      QApplication::processEvents();
      pupil.Click(Command::Next);
    }
  });
  Report("10,000 problems and 1,000 refusals: memory grew by",
         ResidentMegabytes(QApplication::applicationPid()) - megabytes, "MB", 1);
  Report("and the stack by", stack_addresses[kWarmUp] - Percentile(stack_addresses, 0), "bytes", 0);
}

}  // namespace quorvia::bench
