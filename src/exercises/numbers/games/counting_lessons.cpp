/*
 * Runs lessons in which the pupil switches on a given number of objects. MakeFormProblem draws the
 * number, the lesson's LayOutProblem builds the objects, and Ask turns both into an answer and a
 * question line on the ribbon. The number travels in the problem's QuestionType and its upper
 * bound in NumberLimit. Checking and moving on are adjusted so that a miss keeps the streak and an
 * unchecked entry is still marked.
 */
#include "exercises/numbers/games/playthings.h"
#include "exercises/numbers/number_exercises.h"
#include "platform/stage/screen.h"
#include "services/frame/exercise_list.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr Whole kUsualLimit = 10;
constexpr double kRibbonMargin = 350;
constexpr TypeScale kType = type::kOrdinary;
constexpr TextStyle kQuestionText{kType.Story(), colour::kInk, Face::Friendly};
// The number asked for stands out of its question.
constexpr TextStyle kQuestionNumber{kType.Display(), {0xD2, 0x32, 0x2D}, Face::Friendly};

// The pupil is asked for a number of things, and clicks so many. Only a check scores, and a miss breaks no streak.
class CountingLesson : public ExerciseWindow {
 protected:
  CountingLesson(Classroom& classroom, const QRectF& work, const QRectF& mascot, ButtonRow row, EntryPanel input)
      : ExerciseWindow(classroom, {.Background = std::nullopt,
                                   .Layout{.Work = work, .FeedbackAnimation{9600, 2050, 2250, 1750}, .Mascot = mascot},
                                   .Keypad{},
                                   .Row = row,
                                   .Input = InputKind(input),
                                   .MakesOwnProblems = true}) {}

  // Asks for the problem's number of the objects, in the words before and after it.
  void Ask(const QString& before, const QString& after, const std::vector<Toggle*>& objects,
           ToggledObjects::MissingOnes missing_ones) {
    const Problem& problem = ShownProblem();
    // The limit never exceeds the objects on show: 30 with twelve candles becomes 12, and 0
    // becomes 1. There must be at least one object, as clamp needs its lower bound not to be above
    // its upper one.
    limit_ = std::clamp<Whole>(problem.NumberLimit, 1, std::ssize(objects));
    SetAnswer<ToggledObjects>(objects, problem.QuestionType, missing_ones);

    Item& ribbon = AddRibbon(Page());
    auto& line = ribbon.Add<Figure>(ribbon.Rect().adjusted(kRibbonMargin, 0, -kRibbonMargin, 0), 1);
    // The question is three labels in a row, because the number has a style of its own.
    PlaceInRow({&Named("lblCauhoi(0)", line.Add<Label>(before, kQuestionText)),
                &Named("lblCauhoi(1)", line.Add<Label>(QString::number(problem.QuestionType), kQuestionNumber)),
                &Named("lblCauhoi(2)", line.Add<Label>(after, kQuestionText))},
               0, 0, 0);
    line.Fit();
  }

  // Uses the limit that Ask kept from the last problem, or 10 before the first, so the draw lies
  // between 1 and that limit.
  void MakeFormProblem(Problem& problem) override {
    problem.NumberLimit = limit_;
    problem.QuestionType = Random().RandomBetween(1, limit_);
  }

  std::optional<bool> CheckAnswer() override {
    const auto streak = Context().RightStreak;
    const std::optional<bool> verdict = ExerciseWindow::CheckAnswer();
    // Taking the larger value undoes a reset but keeps a gain: a streak of 4 that the check sets
    // to 0 is put back to 4, and one that rises to 5 stays 5.
    Context().RightStreak = std::max(Context().RightStreak, streak);
    return verdict;
  }

  void RedoProblem() override {
    ExerciseWindow::RedoProblem();
    Frame().SetButtonsDisabled(false);
  }

 private:
  // A pupil who moves on without checking still has the entry marked. The test for a CheckCount of
  // 0 keeps a checked answer from being marked again, and the result is stored before RewardIfDue
  // runs.
  void NextProblem() override {
    if (Context().CheckCount == 0 && CurrentAnswer()->IsEntered()) {
      Context().CheckCount = 1;
      Context().LastCheckResult = CurrentAnswer()->Mark();
      RewardIfDue();
    }
    ExerciseWindow::NextProblem();
  }

  // The answer shows itself through its own hint, and a call to hide it does nothing.
  void ShowCorrectAnswer(bool shown) override {
    if (shown) CurrentAnswer()->Hint();
  }

  Whole limit_ = kUsualLimit;  // the teacher's range holds for the problems that follow
};

// Light so many of twelve candles.
class CandleCounting final : public CountingLesson {
 public:
  explicit CandleCounting(Classroom& classroom)
      : CountingLesson(classroom, {500, 1980, 9000, 5270}, {9700, 5200, 2100, 2100}, {.Span = 9000},
                       EntryPanel::CandlesToLight) {
    SetBackground(Display().Media().FindPicture("Games/party"));
  }

 private:
  static constexpr int kCandles = 12;

  void LayOutProblem(const Problem&) override {
    // The candles are made within the call, and their number, 12, becomes the upper bound for the
    // limit in Ask.
    Ask("Bạn hãy thắp sáng ", " cây nến lên nào!!", AddCakeWithCandles(Work(), kCandles, Random()),
        ToggledObjects::MissingOnes::Supplied);
  }
};

// Hatch so many eggs, or water so many buds.
class HatchingAndWatering final : public CountingLesson {
 public:
  explicit HatchingAndWatering(Classroom& classroom)
      : CountingLesson(classroom, kMiddle, {}, {}, EntryPanel::ChicksOrFlowers) {
    SetBackground(Display().Media().FindPicture("Games/garden"));
  }

 private:
  static constexpr int kObjects = 21;
  // The teacher's input knows the pictures by these numbers.
  static constexpr int kChicks = 2;
  static constexpr int kFlowers = 3;
  static constexpr QRectF kMiddle{1480, 2100, 9040, 5150};
  // The feedback picture starts at 9600, while the objects in the middle reach 1480 + 9040 =
  // 10520. Moved 1050 to the left, they end at 9470 and leave it free.
  static constexpr QRectF kBesideFeedback = kMiddle.translated(-1050, 0);

  void MakeFormProblem(Problem& problem) override {
    CountingLesson::MakeFormProblem(problem);
    // Before the first problem there is no answer yet, so that one keeps the kind set below, the
    // flowers. Later problems draw chicks or flowers.
    const bool is_first = !CurrentAnswer();
    if (!is_first) kind_ = static_cast<int>(Random().RandomBetween(kChicks, kFlowers));
  }

  void LayOutProblem(const Problem&) override {
    constexpr auto kMissingOnes = ToggledObjects::MissingOnes::PointedOut;
    Named("Picture2", Work());
    if (kind_ == kChicks) {
      Ask("Bạn hãy giúp ", " chú gà thoát khỏi vỏ trứng nhé!!", AddSleepers(Work(), kObjects, kEgg), kMissingOnes);
    } else {
      Ask("Bạn hãy tưới nước để cho ", " nụ hoa nở thành hoa!!", AddSleepers(Work(), kObjects, kBud), kMissingOnes);
    }
  }

  std::optional<bool> CheckAnswer() override {
    // Makes room before the check brings up its feedback. With nothing entered, the objects stay
    // in the middle.
    if (CurrentAnswer()->IsEntered()) Work().FitInto(kBesideFeedback);
    return CountingLesson::CheckAnswer();
  }

  void RedoProblem() override {
    CountingLesson::RedoProblem();
    // Takes back the shift that a check made, now that the pupil starts over.
    Work().FitInto(kMiddle);
  }

  void OpenTeacherInput() override {
    // Passes the current kind to the teacher's input, so it has to be set before the input opens.
    Context().PresentationTurn = kind_;
    CountingLesson::OpenTeacherInput();
  }

  int kind_ = kFlowers;
};

}  // namespace

void AddCountingLessons(ExerciseList& list) {
  list.Add<CandleCounting>("frmCountLearn2");
  list.Add<HatchingAndWatering>("frmCountLearn3");
}

}  // namespace quorvia
