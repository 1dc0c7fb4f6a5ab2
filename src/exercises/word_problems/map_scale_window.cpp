/*
 * Poses a word problem about distances on a map of scale 1 : N and lays out the boxes in which it
 * is worked. MakeFormProblem draws the slots of a problem at random, OpenTeacherInput starts from
 * the teacher's, and LayOutProblem checks them, has them told as a story and adds the boxes in the
 * order of writing. The slots hold only a row number for the two places, so the place table is
 * read again at layout. missing_places_ carries word of an unusable table from the making of a
 * problem to its layout.
 */
#include <cmath>

#include "core/files/file_faults.h"
#include "core/tables/data_source.h"
#include "exercises/word_problems/map_scale_story.h"
#include "exercises/word_problems/word_problem_exercises.h"
#include "generators/word_problems/map_scales.h"
#include "platform/media/media_library.h"
#include "platform/stage/label.h"
#include "platform/stage/screen.h"
#include "services/blocks/solution_row.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr auto kKeypad = "daysodonvi.swf";
constexpr double kWidth = 9000;
constexpr double kIndent = 1100;
constexpr double kGap = 110;
constexpr auto kNumberKeys = "0123456789,";
constexpr auto kSignKeys = "x:";
// Both cases are let through because the unit boxes are judged without regard to case.
constexpr auto kUnitKeys = "kmdcKMDC";
constexpr int kUnitLength = 2;
const TextStyle kStoryText{.Points = 16, .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};
const TextStyle kHeadingText{.Points = 17, .Colour = palette::kHeading.OnBoard};
const TextStyle kWordsText{.Points = 16, .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans, .Bold = false};
const TextStyle kNoteText{.Points = 13, .Colour = palette::kSolution.OnBoard, .Typeface = Face::Sans, .Bold = false};
const TextStyle kEntryText{.Points = 19, .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans};
const SolutionRowStyle kRowStyle{.Given = kWordsText, .Entry = {.Text = kEntryText}, .BoxHeight = 560, .Gap = 70};
// A row of boxes with room under it for their solution.
constexpr double kRowPitch = 560 + 380;

// The places of the table; none when it cannot be read.
std::vector<MapPlaceRecord> ReadPlaces(const QString& path) {
  if (path.isEmpty()) return {};
  auto table = LoadMapScaleRecords(path);
  if (!table) return {};
  std::vector<MapPlaceRecord> places;
  for (MapPlaceRecord& place : table->Records) {
    // Rows without a positive distance are dropped, which shifts the rows after them. EntryIndex
    // counts in this shortened list, so a place must be looked up through this function and not in
    // the raw table.
    if (place.Distance > 0) places.push_back(std::move(place));
  }
  return places;
}

// The box lengths of the working and the answer: the longest entry with a place to spare, and boxes for entries
// much shorter than that one place longer than their own.
struct BoxLengths {
  int Longest = 1;
  // The division is whole: with Longest 9, an entry of 5 characters gives 9 / 5 = 1 and gets all
  // 9, while one of 4 gives 2 and gets a box of 5. An empty entry is kept out of the division and
  // gets 1.
  int Of(const QString& entry) const {
    const int own = static_cast<int>(entry.size());
    return own > 0 && Longest / own < 2 ? Longest : own + 1;
  }
};

// The working counts only when it is asked for, so an answer of 2 characters alone gives a box of
// 3. Past 10 characters the spare place is dropped: 10 gives 11, and 11 stays 11.
BoxLengths MeasureBoxes(const MapScaleStory& story) {
  int longest = 1;
  if (story.WithWorking) {
    for (const QString& entry :
         {story.ScaleFirst(), story.Scale, story.ScaleResult(), story.ConvertedFrom(), story.ConvertedTo()}) {
      longest = std::max(longest, static_cast<int>(entry.size()));
    }
  }
  longest = std::max(longest, static_cast<int>(story.Answer().size()));
  return {longest <= 10 ? longest + 1 : longest};
}

// A map of scale 1 : N: the real distance from one on the map, or the other way, in a line that uses the scale, a
// line that changes the unit, and the answer; or in the answer alone.
class frmTQMapScale final : public ExerciseWindow {
 public:
  explicit frmTQMapScale(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 3,
                                   .Layout = kWideBoardWithKeyColumn,
                                   .Keypad = kKeypad,
                                   .Input = InputPanel(InputWindow::frmInputData2, 1),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  std::vector<MapPlaceRecord> Places() { return ReadPlaces(Display().Media().FindFile(kMapPlaceFile)); }

  // The map, its scale and the distance on it for the real distance of a row of the place table.
  bool DrawForPlace(Problem& problem, const std::vector<MapPlaceRecord>& places) {
    // OpenTeacherInput passes the list without looking at it, even an empty one, so the row is
    // checked here. On false the problem is left as it was.
    if (problem.EntryIndex < 0 || problem.EntryIndex >= std::ssize(places)) return false;
    const auto map = MakeWordProblemData1(Random(), places[problem.EntryIndex].Distance);
    if (!map) return false;
    map->StoreIn(problem);
    return true;
  }

  void MakeFormProblem(Problem& problem) override {
    problem.ProblemMode = Random().RandomBetween(0, 1);
    problem.ProblemOption = Random().RandomBetween(0, 1);
    missing_places_ = false;
    if (problem.ProblemMode == 1) {
      const std::vector<MapPlaceRecord> places = Places();
      if (!places.empty()) {
        problem.EntryIndex = Random().RandomBetween(0, static_cast<double>(places.size()) - 1);
        if (DrawForPlace(problem, places)) return;
      }
      // Only an empty list counts as a missing table. Where no map could be drawn for the row, the
      // problem turns into one without places and no note is shown.
      missing_places_ = places.empty();
      problem.ProblemMode = 0;
    }
    MakeWordProblemData9(Random()).StoreIn(problem);
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    // The slots are completed in a copy, which then replaces the current problem as a whole.
    Problem problem = Context().CurrentProblem;
    missing_places_ = false;
    if (problem.ProblemMode == 1 && !DrawForPlace(problem, Places())) {
      missing_places_ = true;
      problem.ProblemMode = 0;
      MakeWordProblemData9(Random()).StoreIn(problem);
    }
    Context().CurrentProblem = problem;
    Pose(problem);
  }

  void LayOutProblem(const Problem& problem) override {
    // The early return below leaves no answer, and ShowCorrectAnswer tells that by the null.
    answer_ = nullptr;
    std::optional<MapPlaceRecord> place;
    if (problem.ProblemMode == 1) {
      const std::vector<MapPlaceRecord> places = Places();
      if (problem.EntryIndex >= 0 && problem.EntryIndex < std::ssize(places)) place = places[problem.EntryIndex];
    }
    // TellMapScale writes 0 for a product that it cannot work out, so the slots must pass this
    // check before the story is told.
    if (!IsSoundMapScale(problem) || (problem.ProblemMode == 1 && !place)) {
      Work().Add<Label>(problem.ProblemMode == 1 && !place ? TableFault(kMapPlaceFile)
                                                           : "Không đọc được dữ liệu của bài toán tỉ lệ bản đồ.",
                        kStoryText);
      return;
    }
    const MapScaleStory story = TellMapScale(problem, place);
    Frame().SetInstruction("Giải bài toán sau:");
    answer_ = &SetAnswer<WorkedSolution>();
    const BoxLengths lengths = MeasureBoxes(story);

    double top = 0;
    if (missing_places_) {
      auto& note = Work().Add<Label>(TableFault(kMapPlaceFile), kNoteText);
      top = note.Rect().height() + kGap;
    }
    // The label needs its height beforehand, so the lines are estimated with 8 percent added for
    // wrapping: a text 20000 wide gives 21600 / 9000 = 2.4, so 3 lines. An empty question still
    // takes one.
    const int lines = static_cast<int>(std::ceil(kStoryText.Width(story.Question) * 1.08 / kWidth));
    const double question_height = std::max(lines, 1) * kStoryText.LineHeight() * 1.1;
    Named("LblDeB", Work().Add<Label>(story.Question, kStoryText, QRectF(0, top, kWidth, question_height),
                                      Qt::AlignLeft | Qt::AlignTop));
    top += question_height + kGap;

    // Leaves top as it is, so that the caption or row that follows stands beside the heading, at
    // the indent.
    const auto heading = [&](const QString& text, double middle) -> Label& {
      auto& label = Work().Add<Label>(text, kHeadingText);
      label.setPos(0, middle - label.Rect().height() / 2);
      return label;
    };
    const auto place_row = [&](SolutionRow& row) {
      row.Place(kIndent, top + kRowStyle.BoxHeight / 2);
      top += kRowPitch;
    };
    const auto number = [&](SolutionRow& row, const QString& expected, Judged judged, int length) -> SolutionRow& {
      return row.Entry(expected, judged, length, kNumberKeys);
    };
    const auto unit = [&](SolutionRow& row, const QString& expected) -> SolutionRow& {
      return row.Entry(expected, Judged::IgnoringCase, kUnitLength, kUnitKeys);
    };
    const auto caption = [&](const QString& text) {
      auto& label = Work().Add<Label>(text, kWordsText);
      label.setPos(kIndent, top);
      top = label.Area().bottom() + kGap / 2;
    };

    if (story.WithWorking) {
      heading("Giải:", top + kWordsText.LineHeight() / 2);
      // Both factors of a product get one length, so that they can be written in either order.
      const int factor_length =
          story.AsksRealDistance ? std::max(lengths.Of(story.ScaleFirst()), lengths.Of(story.Scale)) : 0;
      // For 5 cm at 1 : 1000000 the longest entry has 7 characters and Longest is 8. By themselves
      // 5 would get a box of 2 and 1000000 one of 8; the shared length gives both 8. In a division
      // factor_length is 0 and each number keeps its own length.
      const auto scale_line = [&] {
        SolutionRow row(Work(), *answer_, kRowStyle);
        number(row, story.ScaleFirst(), Judged::AsText, factor_length ? factor_length : lengths.Of(story.ScaleFirst()));
        row.Entry(story.ScaleSign(), Judged::AsText, 1, kSignKeys);
        number(row, story.Scale, Judged::AsText, factor_length ? factor_length : lengths.Of(story.Scale)).Text("=");
        // This must stand between the box of N and that of the result: the last box is then N, and
        // two before it, past the sign, is the first factor. A dividend and its divisor cannot
        // change places.
        if (story.AsksRealDistance) answer_->AllowAnyOrder({row.LastBox() - 2, row.LastBox()});
        number(row, story.ScaleResult(), Judged::AsText, lengths.Of(story.ScaleResult())).Text("(");
        unit(row, story.MapUnit).Text(")");
        place_row(row);
      };
      const auto conversion_line = [&] {
        SolutionRow row(Work(), *answer_, kRowStyle);
        number(row, story.ConvertedFrom(), Judged::AsText, lengths.Of(story.ConvertedFrom()));
        unit(row, story.ConvertedFromUnit()).Text("=");
        number(row, story.ConvertedTo(), Judged::AsText, lengths.Of(story.ConvertedTo()));
        unit(row, story.ConvertedToUnit());
        place_row(row);
      };
      // The lines follow the reckoning: a product is in the map's unit and is converted
      // afterwards, while a real distance must be converted before it can be divided by N.
      if (story.AsksRealDistance) {
        caption(story.AnswerLine);
        scale_line();
        caption("Đổi:");
        conversion_line();
      } else {
        caption("Đổi:");
        conversion_line();
        caption(story.AnswerLine);
        scale_line();
      }
    } else {
      caption(story.AnswerLine);
    }
    const Label& answer_heading = heading("Đáp số:", top + kRowStyle.BoxHeight / 2);
    SolutionRow answer(Work(), *answer_, kRowStyle);
    answer.Entry(story.Answer(), Judged::ByValue, lengths.Longest, kNumberKeys);
    unit(answer, story.AnswerUnit());
    // The row starts at the indent, or further right where the heading would reach into it.
    answer.Place(std::max(kIndent, answer_heading.Area().right() + kGap), top + kRowStyle.BoxHeight / 2);
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (answer_) answer_->ShowSolution(shown);
  }

  // Set while a problem is made and kept until the next one, so that a repeated layout shows the
  // note again.
  bool missing_places_ = false;
  WorkedSolution* answer_ = nullptr;
};

}  // namespace

void AddMapScaleWindow(ExerciseList& list) { list.Add<frmTQMapScale>("frmTQMapScale"); }

}  // namespace quorvia
