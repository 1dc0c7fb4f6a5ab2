#include "catalogue/dispatcher.h"
#include "core/time/story_sentences.h"
#include "exercises/time/time_exercises.h"
#include "exercises/time/time_look.h"
#include "platform/media/picture.h"
#include "services/answers/boxes/fields.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"

namespace quorvia {
namespace {

// Of the problem's QuestionType: the times are told as minutes to the hour.
constexpr Whole kTellsMinutesTo = 1;

using namespace story;
using story::kSolutionText;  // rather than the board's own

constexpr double kSentenceWidth = 5400;
constexpr QRectF kPicture{kSentenceWidth + 300, 0, 2715, 2595};  // 181 by 173 pixels
constexpr QSizeF kBox{1000, kBoxHeight};
constexpr int kBoxLength = 2;
constexpr Whole kNoon = 12;

enum Asked { kEnd = 1 };

// The pupil reads a story of something that begins at a time of day and lasts a while, beside its picture, and gives
// the time it ends or the time it took. A time after half past may be told, and then asked, as minutes to the hour.
class TimeOfDayStory final : public ExerciseWindow {
 public:
  explicit TimeOfDayStory(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = kWideBoardWithKeyColumn,
                                   .Instruction = "Giải bài toán sau:",
                                   .Keypad = keypad::kDigitColumn,
                                   .Input = InputPanel(TeacherPanel::TimeOfDayStory),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  // An action that mixes the sets of stories draws its set again for every problem.
  void NextProblem() override {
    RedrawVariant(Context());
    ExerciseWindow::NextProblem();
  }

  void LayOutProblem(const Problem& problem) override {
    const DayStory story{.Set = problem.UnitIndex,
                         .Story = problem.ProblemMode,
                         .AsksEnd = problem.ClockLevel == kEnd,
                         .MinutesTo = problem.QuestionType == kTellsMinutesTo,
                         .Start = problem.FirstQuantity(),
                         .Duration = {problem.AnswerBig, problem.AnswerSmall},
                         .End = problem.SecondQuantity()};
    const QString sentence = DayStorySentence(story);
    if (sentence.isEmpty()) return;
    auto& question = Named("lblcauhoi", Work().Add<Label>(sentence, kQuestionText, QRectF(0, 0, kSentenceWidth, 0),
                                                          Qt::AlignLeft | Qt::AlignTop));
    question.SetWidth(kSentenceWidth);
    WrapStory(Work(), question);
    Named("ImgMinhHoa", Work().Add<PictureItem>(DayStoryPicture(story.Set, story.Story, Random().Heads()), kPicture));

    const double row = std::max(question.Area().bottom(), kPicture.bottom()) + 600;
    auto& heading = Named("Image3", Work().Add<Label>("Trả lời:", kHeadingText));
    std::vector<Item*> items{&heading};
    auto& boxes = SetAnswer<Fields>(Fields::Advance::WhenFull);
    QString solution;
    const auto add = [&](Whole number, const QString& unit, std::function<bool(const QString&)> matches = {}) {
      items.push_back(&Named(
          QString("txtda(%1)").arg(boxes.Count()),
          boxes.AddBox(Work(), {{}, kBox},
                       {.Expected = QString::number(number), .MaxLength = kBoxLength, .Matches = std::move(matches)},
                       kBoxStyle)));
      items.push_back(&Work().Add<Label>(unit, kWordsText));
      solution += QString("%1%2 %3").arg(solution.isEmpty() ? "" : " ").arg(number).arg(unit);
    };
    if (story.AsksEnd) {
      const ToldTime end = TellTime(story.End, story.MinutesTo);
      // An hour of the afternoon is right as the clock of the day counts it, 13 giờ, and as the dial shows it, 1 giờ.
      const Whole dial_hour = end.Hour > kNoon ? end.Hour - kNoon : end.Hour;
      add(end.Hour, end.MinutesTo ? "giờ kém" : "giờ", [end, dial_hour](const QString& text) {
        return text == QString::number(end.Hour) || text == QString::number(dial_hour);
      });
      // A whole hour is told as "8 giờ", without its minutes.
      if (end.Minute != 0) add(end.Minute, "phút");
    } else {
      if (story.Set != 1) add(story.Duration.Big, "giờ");
      add(story.Duration.Small, "phút");
    }
    PlaceInRow(items, 0, row, kGap);
    auto& shown = Named("lblda(5)", AsSolution(Work().Add<Label>(solution, kSolutionText)));
    PlaceInRow({&shown}, items[1]->Area().left(), row + kBox.height() + kGap);
  }
};

}  // namespace

void AddTimeOfDayStory(ExerciseList& list) { list.Add<TimeOfDayStory>("frmTQTimeDay"); }

}  // namespace quorvia
