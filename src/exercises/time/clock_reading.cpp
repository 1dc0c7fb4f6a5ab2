#include "art/measures/clocks.h"
#include "exercises/time/clock_question.h"
#include "exercises/time/time_exercises.h"
#include "platform/media/picture.h"
#include "services/answers/boxes/fields.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// Of the teacher's ProblemVariant: the clock alone, else with an activity.
constexpr Whole kClockAlone = 1;

constexpr QColor kGround = colour::kBoard;
// A clock and a few rows of its time leave the board room to spare.
constexpr TypeScale kType = type::kRoomy;
const TextStyle kWords{.Points = kType.Story(), .Colour = palette::kGiven.On(kGround)};
const TextStyle kGivenNumber{.Points = kType.Entry(), .Colour = palette::kGiven.On(kGround)};
const TextStyle kQuestion{.Points = kType.Story(), .Colour = palette::kHeading.On(kGround)};
// The solution is the rows' sentence written out whole, beside the sky or under the rows, as large as their words.
const TextStyle kSolution{.Points = kType.Story(), .Colour = palette::kSolution.On(kGround)};
const BoxStyle kBoxStyle{.Text{.Points = kType.Entry()}};

// In the figure's own twips, which is then fitted to the board.
constexpr double kWidth = 8000;
constexpr double kHeight = 5300;
constexpr double kSkyShare = 0.5;  // of the clock's height, at most
constexpr double kSkyAspect = 1.5;
constexpr QRectF kActivityClock{0, 0, 3900, 3900};
constexpr QRectF kActivityPicture{4300, 0, 3200, 2200};  // of 275 by 189 pixels
constexpr double kDigitWidth = 320;
constexpr double kBoxMargin = 200;
constexpr double kBoxHeight = 660;
constexpr double kRowHeight = 820;
constexpr double kRowIndent = 700;  // of the row after "hay"
constexpr double kGap = 130;
constexpr double kSpace = 260;  // between the parts of the figure

// The asked numbers, in the order in which they are written.
class ClockBoxes final : public Fields {
 public:
  ClockBoxes() : Fields(Advance::WhenFull) {}
};

// The pupil reads a clock, with the sky of its hour in the window beside it, and writes the time into the sentence.
// A teacher's problem may instead ask at what time a child does something, beside a picture of it.
class ClockReading final : public ExerciseWindow {
 public:
  explicit ClockReading(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = kWideBoardWithKeyColumn.WithWork({1060, 1500, 8000, 5300}),
                                   .Keypad = keypad::kDigitColumn,
                                   .Input = InputPanel(TeacherPanel::ClockReading),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    // The digital clock would give away the answers of the higher levels.
    const bool higher_level = problem.ClockLevel >= kFirstLevelOfDrawnKinds;
    problem.ClockFace = Random().RandomBetween(kRoundFace, higher_level ? kDigitalFace - 1 : kClockFaces);
    problem.ClockWindowFlag = 1;
  }

  void LayOutProblem(const Problem& problem) override {
    const Whole hour = problem.ClockHour;
    const Whole minute = problem.ClockMinute;
    const bool drawn_kind = !IsTeachersProblem() && problem.ClockLevel >= kFirstLevelOfDrawnKinds;
    const Whole kind =
        drawn_kind ? problem.ProblemKind : ChooseClockQuestionKind(Random(), problem.ClockLevel, hour, minute);
    double top = 0;
    if (IsTeachersProblem() && problem.ProblemVariant != kClockAlone) {
      // The activity and its question stand beside the round clock, whichever face the teacher chose, which leaves
      // the clock the room to show its numbers large.
      const Activity activity = DrawActivity(Random(), hour, minute);
      const ActivityQuestion question = MakeActivityQuestion(activity, hour, minute, kind);
      Named("swfClock", Work().Add<Clock>(kActivityClock, 1, hour, minute));
      Named("imgdemo", Work().Add<PictureItem>(activity.Picture, kActivityPicture));
      top = AddText(question.Question, kQuestion, kActivityPicture.bottom() + kSpace / 2, "lbltoando",
                    kActivityPicture.left());
      AddRows(question.Answer, std::max(top, kActivityClock.bottom()) + kSpace);
      return;
    }
    // The clock to be read takes the whole height that its rows leave, the sky of its hour and the solution beside it.
    const ClockAnswerRows answer = MakeClockAnswerRows(hour, minute, kind);
    const double side = kHeight - kSpace - kRowHeight * static_cast<double>(answer.Rows.size());
    Named("swfClock", Work().Add<Clock>(QRectF(0, 0, side, side), static_cast<int>(problem.ClockFace), hour, minute));
    const double beside = side + kSpace;
    const double sky_height = std::min(side * kSkyShare, (kWidth - beside) / kSkyAspect);
    const QRectF sky(kWidth - sky_height * kSkyAspect, 0, sky_height * kSkyAspect, sky_height);
    if (problem.ClockWindowFlag != 0) Named("swfWindow", Work().Add<DaySky>(sky, DaySceneFrame(hour)));
    AddRows(answer, side + kSpace, QPointF(beside, sky.bottom() + kSpace));
  }

  // The rows from `top` down, and the solution from `solution` to the figure's right, or under the rows.
  void AddRows(const ClockAnswerRows& answer, double top, std::optional<QPointF> solution = std::nullopt) {
    auto& boxes = SetAnswer<ClockBoxes>();
    for (std::size_t i = 0; i < answer.Rows.size(); ++i) {
      const ClockRow& row = answer.Rows[i];
      std::vector<Item*> items{&Work().Add<Label>(row.Lead, kWords), &AddNumber(boxes, row.Hour),
                               &Work().Add<Label>(row.AfterHour, kWords)};
      if (row.Minute) {
        items.push_back(&AddNumber(boxes, *row.Minute));
        items.push_back(&Work().Add<Label>(row.AfterMinute, kWords));
      }
      PlaceInRow(items, i == 0 ? 0 : kRowIndent, top + kRowHeight / 2, kGap);
      top += kRowHeight;
    }
    const QRectF area = solution ? TextArea(answer.Solution, kSolution, solution->y(), solution->x())
                                 : TextArea(answer.Solution, kSolution, top);
    Named("lblDA", AsSolution(Work().Add<Label>(answer.Solution, kSolution, area, Qt::AlignLeft | Qt::AlignVCenter)));
  }

  Item& AddNumber(ClockBoxes& boxes, const ClockNumber& number) {
    const QString text = QString::number(number.Value);
    if (!number.Asked) return Work().Add<Label>(text, kGivenNumber);
    BoxRules rules{.Expected = text, .MaxLength = static_cast<int>(text.size())};
    if (number.AlsoRight) {
      rules.Matches = [text, also = QString::number(*number.AlsoRight)](const QString& typed) {
        return typed == text || typed == also;
      };
    }
    const QRectF area(0, 0, kDigitWidth * text.size() + kBoxMargin, kBoxHeight);
    return Named(QString("txtKQ(%1)").arg(boxes.Count()), boxes.AddBox(Work(), area, rules, kBoxStyle));
  }

  // A text from `left` to the figure's right, on as many lines as it needs. Returns its bottom.
  double AddText(const QString& text, const TextStyle& style, double top, const QString& name, double left = 0) {
    const QRectF area = TextArea(text, style, top, left);
    Named(name, Work().Add<Label>(text, style, area, Qt::AlignLeft | Qt::AlignVCenter));
    return area.bottom();
  }

  static QRectF TextArea(const QString& text, const TextStyle& style, double top, double left = 0) {
    const double width = kWidth - left;
    const double lines = std::ceil(style.Width(text) * 1.05 / width);
    return {left, top, width, style.LineHeight() * std::max(1.0, lines)};
  }
};

}  // namespace

void AddClockReading(ExerciseList& list) { list.Add<ClockReading>("frmClockDisplay"); }

}  // namespace quorvia
