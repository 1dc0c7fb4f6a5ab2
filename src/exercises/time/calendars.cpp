#include "core/text.h"
#include "core/time/calendar_question.h"
#include "core/time/week_question.h"
#include "exercises/time/month_sheet.h"
#include "exercises/time/time_exercises.h"
#include "exercises/time/word_box.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr QColor kGround = colour::kBoard;
// The step of the calendars that the question is about.
constexpr TypeScale kType = MonthSheet::kType;
const TextStyle kQuestionText{.Points = kType.Story(), .Colour = palette::kGiven.On(kGround)};
const TextStyle kPromptText{.Points = kType.Story(), .Colour = palette::kHeading.On(kGround)};
const TextStyle kSolutionText{.Points = kType.Correction(), .Colour = palette::kSolution.On(kGround)};
const BoxStyle kBoxStyle{.Text{.Points = kType.Entry()}};

// Every box takes eight characters, which "Chủ nhật" fills.
constexpr int kBoxLength = 8;
constexpr QSizeF kBox{2500, 680};
constexpr double kGap = 150;
constexpr double kLineHeight = 760;
constexpr double kSheetGap = 200;
constexpr double kBelowSheets = 380;
constexpr auto kWeekdayKeypad = "button.swf";

// Two pages of a month take the width of the board but for a column of keys wide enough for the weekdays' names.
constexpr BoardLayout kCalendarBoard = [] {
  BoardLayout layout = kWideBoardWithKeyColumn.WithWork({1000, 1560, 8100, 5300});
  layout.Keypad = {9200, 1560, 1900, 5300};
  return layout;
}();

// The calendar windows share one box, for a word or for a number, and the answer shown beside it after a wrong check.
class CalendarWindow : public ExerciseWindow {
 protected:
  CalendarWindow(Classroom& classroom, const FrameOptions& options) : ExerciseWindow(classroom, options) {}

  // What the calendar windows share, with the teacher's panel `panel`.
  static FrameOptions CalendarOptions(TeacherPanel panel) {
    return {.Layout = kCalendarBoard,
            .Keypad = keypad::kDigitColumn,
            .Input = InputPanel(panel),
            .Lock = TypingLock::HiddenKeypad};
  }

  // The keypad follows what is asked; a word is typed or written whole by its key.
  AnswerBox& AddAnswerBox(const QString& expected, std::optional<WordKeys> keys) {
    if (keys) {
      Frame().SetKeypad(*keys == WordKeys::Weekdays ? kWeekdayKeypad : keypad::kYesOrNo);
      return Named("txtanser",
                   SetAnswer<WordBox>(*keys).AddBox(Work(), {{}, kBox},
                                                    *keys == WordKeys::Weekdays ? WeekdayRules(expected, kBoxLength)
                                                                                : WordRules(expected, kBoxLength),
                                                    kBoxStyle));
    }
    Frame().SetKeypad(keypad::kDigitColumn);
    return Named("txtanser",
                 SetAnswer<Fields>(Fields::Advance::Never)
                     .AddBox(Work(), {{}, kBox}, {.Expected = expected, .MaxLength = kBoxLength}, kBoxStyle));
  }

  Label& AddSolution(const QString& expected) {
    return Named("LblAnser", AsSolution(Work().Add<Label>(Capitalised(expected), kSolutionText)));
  }

  // The two lines of a calendar question under the sheets, the box ending the second. Some wordings carry a double
  // space, which a line on the board shows as one.
  void AskBelow(double top, const CalendarQuestion& question, std::optional<WordKeys> keys) {
    auto& first = Named("lblQuestion(0)", Work().Add<Label>(question.FirstLine.simplified(), kQuestionText));
    PlaceInRow({&first}, 0, top + kLineHeight / 2);
    auto& second = Named("lblQuestion(1)", Work().Add<Label>(question.SecondLine.simplified(), kQuestionText));
    PlaceInRow({&second, &AddAnswerBox(question.Answer, keys), &AddSolution(question.Answer)}, 0,
               top + kLineHeight * 1.6, kGap);
  }
};

// The pupil reads the page of one month and answers a question about its days.
class OneMonthCalendar final : public CalendarWindow {
 public:
  explicit OneMonthCalendar(Classroom& classroom)
      : CalendarWindow(classroom, CalendarOptions(TeacherPanel::MonthCalendar)) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    const CalendarTopic topic = CalendarTopic::From(problem);
    auto& sheet = Named(
        "PicM1", Work().Add<MonthSheet>(QPointF(), topic.Month, topic.Year, MonthSheet::Options{.LightsDays = true}));
    const std::optional<CalendarQuestion> question = MakeCalendarQuestion(topic);
    if (!question) return;
    const bool asks_weekday = topic.Kind == CalendarQuestionKind::WeekdayOfDay;
    AskBelow(sheet.Area().bottom() + kBelowSheets, *question,
             asks_weekday ? std::optional(WordKeys::Weekdays) : std::nullopt);
  }
};

// The pupil reads the pages of two months, leafing through the year if need be, and answers a question about a
// month or a year. Leafing empties the box and hides the verdict; the problem still scores at its first check only.
class TwoMonthCalendar final : public CalendarWindow {
 public:
  explicit TwoMonthCalendar(Classroom& classroom)
      : CalendarWindow(classroom, CalendarOptions(TeacherPanel::YearCalendar)) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    const CalendarTopic topic = CalendarTopic::From(problem);
    const auto [next_month, next_year] = MonthBeside(topic.Month, topic.Year, 1);
    auto& left = Named("Picture5", Work().Add<MonthSheet>(QPointF(), topic.Month, topic.Year,
                                                          MonthSheet::Options{.LightsDays = true, .PagesBack = true}));
    auto& right =
        Named("Picture6", Work().Add<MonthSheet>(QPointF(MonthSheet::kSize.width() + kSheetGap, 0), next_month,
                                                 next_year, MonthSheet::Options{.LightsDays = true, .PagesOn = true}));
    const auto leaf = [this, &left, &right](int step) {
      const auto [month, year] = MonthBeside(left.Month(), left.Year(), step);
      left.Show(month, year);
      const auto [following, its_year] = MonthBeside(month, year, 1);
      right.Show(following, its_year);
      // The pupil may check again, but the problem has had its score.
      RedoProblem();
      Frame().SetButtonsDisabled(false);
    };
    left.OnPage(leaf);
    right.OnPage(leaf);

    const std::optional<CalendarQuestion> question = MakeCalendarQuestion(topic);
    if (!question) return;
    std::optional<WordKeys> keys;
    switch (topic.Kind) {
      case CalendarQuestionKind::WeekdayOfDay:
      case CalendarQuestionKind::LastDayOfYear:
      case CalendarQuestionKind::FirstDayOfYear:
        keys = WordKeys::Weekdays;
        break;
      case CalendarQuestionKind::LeapYear:
        keys = WordKeys::YesOrNo;
        break;
      default:
        break;
    }
    AskBelow(left.Area().bottom() + kBelowSheets, *question, keys);
  }
};

// The pupil reads this week on a desk calendar and answers a question about today, tomorrow, yesterday or a day of
// the week. With the solutions switched off a check shows no verdict, though it still scores.
class WeekCalendar final : public CalendarWindow {
 public:
  explicit WeekCalendar(Classroom& classroom) : CalendarWindow(classroom, WeekOptions()) {}

 private:
  static FrameOptions WeekOptions() {
    FrameOptions options = CalendarOptions(TeacherPanel::WeekOfDate);
    options.MakesOwnProblems = true;
    options.FeedbackOnlyWithSolution = true;
    return options;
  }

  static constexpr double kPanelLeft = WeekSheet::kSize.width() + 600;
  static constexpr double kPanelWidth = 5000;

  void MakeFormProblem(Problem& problem) override {
    problem.TodayDate = Context().Today;
    problem.QuestionType = Random().RandomBetween(1, 6);
    problem.SmallValues = FillWeekDays(problem.TodayDate);
    problem.CalendarDay = Random().RandomItem(std::vector(problem.SmallValues.begin(), problem.SmallValues.end()));
    problem.ResultPlaces = Random().RandomBetween(1, 7);
  }

  void LayOutProblem(const Problem& problem) override {
    Named("Lich", Work().Add<WeekSheet>(QPointF(), problem.TodayDate));
    const std::optional<WeekQuestion> question =
        MakeWeekQuestion({.Today = problem.TodayDate,
                          .Kind = static_cast<WeekQuestionKind>(problem.QuestionType),
                          .Day = problem.CalendarDay,
                          .Weekday = problem.ResultPlaces});
    if (!question) return;
    const QRectF question_area(kPanelLeft, 400, kPanelWidth, kLineHeight * 2);
    Named("lblCauHoi", Work().Add<Label>(question->Question.simplified(), kQuestionText, question_area,
                                         Qt::AlignLeft | Qt::AlignVCenter));
    auto& prompt = Named("LblTraLoi", Work().Add<Label>(question->Prompt.simplified(), kPromptText));
    const std::optional<WordKeys> keys = question->AsksForWeekday ? std::optional(WordKeys::Weekdays) : std::nullopt;
    auto& box = AddAnswerBox(question->Answer, keys);
    // The box follows the prompt where the panel has room for both, else it stands under it.
    const double row = question_area.bottom() + 700;
    if (prompt.Rect().width() + kGap + box.Rect().width() <= kPanelWidth) {
      PlaceInRow({&prompt, &box}, kPanelLeft, row, kGap);
    } else {
      PlaceInRow({&prompt}, kPanelLeft, row);
      PlaceInRow({&box}, kPanelLeft, row + kLineHeight);
    }
    auto& solution = Named("lblDA", AddSolution(question->Answer));
    PlaceInRow({&solution}, box.Area().left(), box.Area().bottom() + kLineHeight / 2 + 80);
  }
};

}  // namespace

void AddCalendars(ExerciseList& list) {
  list.Add<OneMonthCalendar>("frmCalender1");
  list.Add<TwoMonthCalendar>("frmCalender2");
  list.Add<WeekCalendar>("frmWeekDisplay");
}

}  // namespace quorvia
