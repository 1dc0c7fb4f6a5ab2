#include "exercises/numbers/games/playthings.h"
#include "exercises/numbers/number_exercises.h"
#include "platform/stage/screen.h"
#include "platform/stage/shapes.h"
#include "services/frame/exercise_list.h"
#include "services/speech.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// A game that counts aloud. With no answer to check, it has only the buttons to close it and to play again.
class CountingGame : public ExerciseWindow {
 protected:
  CountingGame(Classroom& classroom, std::optional<int> background, const QRectF& work = {})
      : ExerciseWindow(classroom,
                       {.Background = background, .Layout{.Work = work}, .Keypad{}, .MakesOwnProblems = true}),
        speech_(classroom.Display) {
    for (const Command unused : {Command::Redo, Command::Check, Command::Hint, Command::TeacherInput}) {
      if (Button* button = Frame().FindButton(unused)) button->hide();
    }
    // Both stand where a pupil's row has them, whoever leads the lesson; the first moves in towards the other.
    constexpr int kPlaces = 5;
    Frame().FindButton(Command::Close)->setX(ButtonRow().Place(0, kPlaces).x() + 2000);
    Frame().FindButton(Command::Next)->setX(ButtonRow().Place(kPlaces - 1, kPlaces).x());
  }

  void Say(Whole count) { speech_.PlayCountingSound(count); }

 private:
  void StopActivity() override { speech_.Stop(); }

  Speech speech_;
};

// Light candles and put them out at will, and see and hear how many burn.
class CandlePlay final : public CountingGame {
 public:
  explicit CandlePlay(Classroom& classroom) : CountingGame(classroom, std::nullopt, {2700, 1980, 9000, 5270}) {
    SetBackground(Display().Media().FindPicture("Games/party"));
  }

 private:
  static constexpr int kCandles = 15;
  static constexpr QRectF kCounter{620, 2750, 2000, 2000};

  void LayOutProblem(const Problem&) override {
    Item& ribbon = AddRibbon(Page());
    Named("lblNote", ribbon.Add<Label>("(Bạn trỏ chuột vào ngọn nến và kích chuột để thắp nến lên!)",
                                       TextStyle{type::kOrdinary.Note(), colour::kInk, Face::Friendly}, ribbon.Rect()));
    Page().Add<PictureItem>("Anh/picAnimal3", QRectF(620, 5300, 2000, 2000));
    auto& disc = Page().Add<Plate>(kCounter, colour::kGold, kCounter.width() / 2);
    counter_ = &Named("lblso", disc.Add<Label>("0", TextStyle{64, colour::kInk, Face::Friendly}, disc.Rect()));
    candles_ = AddCakeWithCandles(Work(), kCandles, Random());
    for (Toggle* candle : candles_) candle->OnToggle = [this, candle] { Flip(*candle); };
  }

  void Flip(Toggle& candle) {
    candle.SetChosen(!candle.IsChosen());
    const Whole lit = std::ranges::count_if(candles_, &Toggle::IsChosen);
    counter_->SetText(QString::number(lit));
    Say(lit);
  }

  std::vector<Toggle*> candles_;
  Label* counter_ = nullptr;
};

// Pop balloons as they float by; the tenth scores.
class BalloonPopping final : public CountingGame {
 public:
  explicit BalloonPopping(Classroom& classroom) : CountingGame(classroom, 0) {}

 private:
  static constexpr Whole kGoal = 10;
  static constexpr QRectF kGame{780, 1215, 10590, 6090};

  void LayOutProblem(const Problem&) override {
    auto& game = Named("swfHinh", Page().Add<MovieItem>("Flash/Number/BalloonGameMovie.swf", kGame));
    game.OnCommand = [this](const QString& count) { OnPopped(count.toLongLong()); };
  }

  void OnPopped(Whole count) {
    Say(count);
    if (count != kGoal) return;
    Context().LastCheckResult = true;
    if (Context().CheckCount++ == 0) AwardPoints();
  }
};

}  // namespace

void AddCountingGames(ExerciseList& list) {
  list.Add<CandlePlay>("frmCountLearn21");
  list.Add<BalloonPopping>("frmNobong");
}

}  // namespace quorvia
