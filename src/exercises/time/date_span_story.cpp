/*
 * Poses a word problem about a span of dates. MakeFormProblem draws the story, the question and
 * the dates into the Problem, and LayOutProblem rebuilds everything on the board from those fields
 * alone. The layout runs downward: the story with perhaps a calendar page beside it, then one
 * answer row under whichever of the two reaches lower, then the solution after or below that row.
 * The items of the row are gathered first and placed together, so they must be added in reading
 * order.
 */
#include "core/number_text.h"
#include "core/time/story_sentences.h"
#include "exercises/time/month_sheet.h"
#include "exercises/time/time_exercises.h"
#include "exercises/time/time_look.h"
#include "generators/time/dates.h"
#include "services/answers/boxes/fields.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"

namespace quorvia {
namespace {

using namespace story;
using story::kSolutionText;  // rather than the board's own

const TextStyle kGivenText{.Points = kType.Entry(), .Colour = palette::kGiven.On(colour::kBoard)};

constexpr double kBesideCalendar = 5000;
constexpr QSizeF kBox{1500, kBoxHeight};
// One length for day, month, year and number of days, so a box does not tell how many digits its
// answer has.
constexpr int kBoxLength = 4;

// Compared with the plain number in UnitIndex; 0 matches none of them.
enum Range { kWithinMonth = 1, kWithinYear, kAnyDates };
// Compared with the plain number in ProblemVariant, which MakeFormProblem draws as 1 or 2.
enum Asked { kEndDate = 1, kDays };

// The pupil reads a story of a journey, a tour or a space flight and gives the date it ends or the days it lasts.
// Half the problems show the first month on a page that can be leafed, its first day marked in every month shown.
class DateSpanStory final : public ExerciseWindow {
 public:
  explicit DateSpanStory(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = kWideBoardWithKeyColumn,
                                   .Instruction = "Giải bài toán sau:",
                                   .Keypad = keypad::kDigitColumn,
                                   .Input = InputPanel(TeacherPanel::DateSpanStory),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.ProblemMode = Random().RandomBetween(date_story::kBusinessTrip, date_story::kShuttleFlight);
    problem.ProblemVariant = Random().RandomBetween(1, 2);
    // LayOutProblem compares with exactly -1, so another value that is not 0 would show no
    // calendar.
    problem.TimeProblemFlag = Random().Heads() ? -1 : 0;
    const QDate today = Context().Today;
    // The generator's result writes the dates and the span into the problem. For an unknown range
    // the story, variant and flag are set but the dates stay as they were.
    switch (problem.UnitIndex) {
      case kWithinMonth:
        return MakeDateSpanInMonth(Random(), today, problem.ProblemMode).StoreIn(problem);
      case kWithinYear:
        return MakeDateSpanInYear(Random(), today, problem.ProblemMode).StoreIn(problem);
      case kAnyDates:
        return MakeDateSpanOf100Days(Random(), today, problem.ProblemMode).StoreIn(problem);
      default:
        return;
    }
  }

  void LayOutProblem(const Problem& problem) override {
    // The dates are put together from separate fields: the start day lies in FromUnitIndex and the
    // end day in ToUnitIndex, each with its own month and year.
    const DateStory story{.Story = problem.ProblemMode,
                          .AsksEnd = problem.ProblemVariant == kEndDate,
                          .Start = QDate(problem.CalendarYear, problem.CalendarMonth, problem.FromUnitIndex),
                          .Days = problem.DaySpan,
                          .End = QDate(problem.EndYear, problem.EndMonth, problem.ToUnitIndex)};
    const bool shows_calendar = problem.TimeProblemFlag == -1;
    const double width = shows_calendar ? kBesideCalendar : kWidth;
    const QString sentence = DateStorySentence(story);
    auto& question = Named(
        "lblCH", Work().Add<Label>(sentence, kQuestionText, QRectF(0, 0, width, 0), Qt::AlignLeft | Qt::AlignTop));
    question.SetWidth(width);
    WrapStory(Work(), question);
    // The label was made with height 0, so its bottom is read only after the story has been
    // wrapped to its width.
    double bottom = question.Area().bottom();
    // The right limit for the solution; a calendar moves it out to the sheet's own right edge.
    double right = width;
    if (shows_calendar) {
      auto& sheet = Work().Add<MonthSheet>(
          QPointF(width + kCalendarGap, 0), problem.CalendarMonth, problem.CalendarYear,
          MonthSheet::Options{.PagesBack = true, .PagesOn = true, .MarkedDay = problem.FromUnitIndex});
      bottom = std::max(bottom, Named("PicCalendar", sheet).Area().bottom());
      right = sheet.Area().right();
    }
    // Without this return an unknown variant would be laid out as a question for the days, since
    // AsksEnd is false for it too.
    if (problem.ProblemVariant != kEndDate && problem.ProblemVariant != kDays) return;

    // The vertical middle of the row, about which PlaceInRow sets labels and boxes of different
    // heights.
    const double row = bottom + kAnswerBelow;
    std::vector<Item*> items{&Named("Image3", Work().Add<Label>("Trả lời:", kHeadingText))};
    auto& boxes = SetAnswer<Fields>(Fields::Advance::WhenFull);
    const auto words = [&](const QString& text) { items.push_back(&Work().Add<Label>(text, kWordsText)); };
    const auto box = [&](Whole expected) {
      // The typed text is judged by its value and not by its spelling.
      BoxRules rules{.Expected = QString::number(expected),
                     .MaxLength = kBoxLength,
                     .Matches = [expected](const QString& typed) { return DigitsValue(typed) == expected; }};
      items.push_back(
          &Named(QString("txtValue(%1)").arg(boxes.Count()), boxes.AddBox(Work(), {{}, kBox}, rules, kBoxStyle)));
    };
    QString solution;
    if (story.AsksEnd) {
      words("Ngày");
      box(problem.ToUnitIndex);
      words("tháng");
      box(problem.EndMonth);
      words("năm");
      // The year is asked only where the dates may lie in different years.
      if (problem.UnitIndex == kAnyDates) {
        box(problem.EndYear);
      } else {
        items.push_back(&Named("lblChu(3)", Work().Add<Label>(QString::number(problem.EndYear), kGivenText)));
      }
      solution = QString("Ngày %1 tháng %2 năm %3").arg(problem.ToUnitIndex).arg(problem.EndMonth).arg(problem.EndYear);
    } else {
      box(problem.DaySpan);
      words("ngày");
      solution = QString("%1 ngày").arg(problem.DaySpan);
    }
    const double row_end = PlaceInRow(items, 0, row, kGap);
    // The solution follows the answer where the board is wide enough, else it stands under the boxes.
    auto& shown = Named("lblDA", AsSolution(Work().Add<Label>(solution, kSolutionText)));
    if (row_end + 2 * kGap + shown.Rect().width() <= right) {
      PlaceInRow({&shown}, row_end + 2 * kGap, row);
    } else {
      // Item 0 is the heading, so the solution lines up with what follows it: the first word when
      // the end is asked, the box when the days are. Both branches add at least one item, so
      // items[1] exists.
      PlaceInRow({&shown}, items[1]->Area().left(), row + kBox.height() + kGap);
    }
  }
};

}  // namespace

void AddDateSpanStory(ExerciseList& list) { list.Add<DateSpanStory>("frmTQTimeMonth"); }

}  // namespace quorvia
