/*
 * Poses questions on years and lays out the row in which each is answered. A drawn problem is
 * packed into the general slots of Problem, and the layout reads only those slots, so both sides
 * must agree on what each slot holds. The kind in UnitIndex then picks the sentence, the answer
 * box and the solution. Numbers go into a digit box that compares by value, and the leap year goes
 * into a word box with its own keypad.
 */
#include "core/number_text.h"
#include "core/time/story_sentences.h"
#include "exercises/time/month_sheet.h"
#include "exercises/time/time_exercises.h"
#include "exercises/time/time_look.h"
#include "exercises/time/word_box.h"
#include "generators/time/dates.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"

namespace quorvia {
namespace {

using namespace story;
using story::kSolutionText;  // rather than the board's own

constexpr double kCharacterWidth = 380;
constexpr double kBoxMargin = 240;
constexpr double kBesideCalendar = 4300;

using namespace year_question;

// The pupil answers a question on years: a century, a year of a century, a leap year beside the February of that
// year, or the years since or between events of history.
class YearQuestions final : public ExerciseWindow {
 public:
  explicit YearQuestions(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = kWideBoardWithKeyColumn,
                                   .Instruction = "Giải bài toán sau:",
                                   .Keypad = keypad::kDigitColumn,
                                   .Input = InputPanel(TeacherPanel::YearAndCentury),
                                   .MakesOwnProblems = true,
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    // Only kinds from kCentury to kYearsBetween are drawn, so a kind numbered outside these bounds
    // would not come up here.
    const Whole kind = Random().RandomBetween(kCentury, kYearsBetween);
    const YearProblem years = MakeYearProblem(Random(), Context().Today, kind);
    problem.UnitIndex = kind;
    // The value -1 is what LayOutProblem tests before it shows the calendar; a leap-year problem
    // with another value gets the full width and no calendar.
    problem.TimeProblemFlag = -1;
    problem.AnswerSmall = years.First.Year;
    problem.Quantity1Small = years.Second.Year;
    problem.MapDistance = years.Century();
    // The place of the year within its century: 1945 in century 20 gives 1945 - 100 * 19 = 45.
    problem.RealDistance = years.First.Year - 100 * (years.Century() - 1);
    problem.QuestionType = years.Difference();
  }

  void LayOutProblem(const Problem& problem) override {
    const Whole kind = problem.UnitIndex;
    const Whole year = problem.AnswerSmall;
    const bool shows_calendar = kind == kLeapYear && problem.TimeProblemFlag == -1;
    const QString question = YearQuestionSentence({.Kind = kind,
                                                   .Year = year,
                                                   .SecondYear = problem.Quantity1Small,
                                                   .Century = problem.MapDistance,
                                                   .Position = problem.RealDistance});
    // The width is settled before the lines are counted, because the narrower question beside the
    // calendar may wrap into more lines and so become taller.
    const double width = shows_calendar ? kBesideCalendar : kWidth;
    const double lines = QuestionLines(question, width);
    const QRectF question_area(0, 0, width, lines * kQuestionText.LineHeight());
    Named("lblcauhoi", Work().Add<Label>(question, kQuestionText, question_area, Qt::AlignLeft | Qt::AlignVCenter));
    // A short question still reserves 1200 units of height, so the answer row does not move up
    // under it.
    double bottom = std::max(question_area.bottom(), 1200.0);
    if (shows_calendar) {
      // February of the asked year, which the pupil may leaf through; it marks no day.
      bottom = Named("PicCalender", Work().Add<MonthSheet>(QPointF(width + kCalendarGap, 0), 2, year,
                                                           MonthSheet::Options{.PagesBack = true, .PagesOn = true}))
                   .Area()
                   .bottom();
    }
    // Without a sentence there is nothing to answer, so neither the answer row nor a box is made.
    if (question.isEmpty()) return;

    const double row = bottom + kAnswerBelow;
    auto& heading = Named("Image3", Work().Add<Label>("Trả lời:", kHeadingText));
    PlaceInRow({&heading}, 0, row);
    const double answer_left = heading.Area().right() + 2 * kGap;
    const auto words = [&](const QString& text) -> Item& {
      return Named("lblda(0)", Work().Add<Label>(text, kWordsText));
    };
    // Each case names its box "txtda(0)" and its words "lblda(0)", which works because one case
    // runs for a problem. An unknown kind leaves the question without an answer row.
    switch (kind) {
      case kCentury:
      case kEventCentury:
        return AnswerRow({&words("Thế kỉ"), &NumberBox(problem.MapDistance, 3)}, answer_left, row,
                         QString("Thế kỉ %1").arg(problem.MapDistance));
      case kNthYear:
        return AnswerRow({&words("Năm"), &NumberBox(year, 4)}, answer_left, row, QString("Năm %1").arg(year));
      case kYearsAgo:
      case kYearsBetween:
        return AnswerRow({&NumberBox(problem.QuestionType, 4), &words("năm")}, answer_left, row,
                         QString("%1 năm").arg(problem.QuestionType));
      case kLeapYear: {
        // The Gregorian rule applies: 2000 is a leap year and 1900 is not.
        const bool leap = QDate::isLeapYear(static_cast<int>(year));
        // The box has room for five characters, the length of "Không", even when "Có" is right, so
        // its size does not give the answer away.
        auto& box = SetAnswer<WordBox>(WordKeys::YesOrNo)
                        .AddBox(Work(), BoxArea(5), WordRules(leap ? "Có" : "Không", 5), kBoxStyle);
        Frame().SetKeypad(keypad::kYesOrNo);
        return AnswerRow({&Named("txtda(0)", box), &words("là năm nhuận")}, answer_left, row,
                         QString(leap ? "Năm %1 là năm nhuận" : "Năm %1 không phải là năm nhuận").arg(year));
      }
      default:
        return;
    }
  }

  // Four characters take 380 * 4 + 240 = 1760 units; the margin is added once for the box, not for
  // each character.
  static QRectF BoxArea(int length) { return {0, 0, kCharacterWidth * length + kBoxMargin, kBoxHeight}; }

  // Numbers compare by value, so a leading zero does no harm.
  Item& NumberBox(Whole expected, int length) {
    // The keypad is set with each number box because the leap-year question puts the yes-or-no
    // keys in its place.
    Frame().SetKeypad(keypad::kDigitColumn);
    const QString text = QString::number(expected);
    // The limit counts typed characters, zeros included: a century of 7 may be entered as "007",
    // while a year of four digits leaves no room for a leading zero.
    BoxRules rules{.Expected = text, .MaxLength = length, .Matches = [expected](const QString& typed) {
                     return DigitsValue(typed) == expected;
                   }};
    return Named("txtda(0)",
                 SetAnswer<Fields>(Fields::Advance::Never).AddBox(Work(), BoxArea(length), rules, kBoxStyle));
  }

  // The solution starts at the same left edge as the answer, one box height and a gap below the
  // middle of its row, so the two do not overlap.
  void AnswerRow(const std::vector<Item*>& items, double left, double middle, const QString& solution) {
    PlaceInRow(items, left, middle, kGap);
    auto& shown = Named("lblda(1)", AsSolution(Work().Add<Label>(solution, kSolutionText)));
    PlaceInRow({&shown}, left, middle + kBoxHeight + kGap);
  }
};

}  // namespace

void AddYearQuestions(ExerciseList& list) { list.Add<YearQuestions>("frmTQTimeYear"); }

}  // namespace quorvia
