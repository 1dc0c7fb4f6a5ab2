/*
 * Poses map-scale problems in a window that shares its solution and its look with other written
 * stories. A problem is drawn at random or taken from the teacher, stored in the slots of Problem,
 * and read back from them by LayOutProblem, which tells the story and fills a column with its
 * rows. Where a problem should name two places but cannot, both ways of making it fall back to one
 * without places. missing_places_ must be settled before the layout, which turns it into a note.
 */
#include "core/files/file_faults.h"
#include "core/tables/data_source.h"
#include "exercises/word_problems/map_scales/map_scale_story.h"
#include "exercises/word_problems/word_problem_exercises.h"
#include "exercises/word_problems/worked_story.h"
#include "generators/word_problems/map_scales.h"
#include "platform/media/media_library.h"
#include "platform/stage/label.h"
#include "platform/stage/screen.h"
#include "services/blocks/lines/solution_row.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr auto kKeypad = "daysodonvi.swf";
constexpr auto kUnitKeys = "kmdcKMDC";
constexpr int kUnitLength = 2;

// The places of the table; none when it cannot be read.
std::vector<MapPlaceRecord> ReadPlaces(const QString& path) {
  if (path.isEmpty()) return {};
  auto table = LoadMapScaleRecords(path);
  if (!table) return {};
  std::vector<MapPlaceRecord> places;
  for (MapPlaceRecord& place : table->Records) {
    // The filter changes the row numbers, and EntryIndex is a number in the filtered list. Drawing
    // and layout agree on a place because both read the table through here.
    if (place.Distance > 0) places.push_back(std::move(place));
  }
  return places;
}

// The box lengths of the working and the answer: the longest entry with a place to spare, and boxes for entries
// much shorter than that one place longer than their own.
struct BoxLengths {
  int Longest = 1;
  int Of(const QString& entry) const {
    const int own = static_cast<int>(entry.size());
    // Whole division sets the limit at half of Longest: with Longest 7, an entry of 4 characters
    // gives 1 and gets 7, while one of 3 gives 2 and gets 4. The test for an empty entry must come
    // first, as it guards the division.
    return own > 0 && Longest / own < 2 ? Longest : own + 1;
  }
};

BoxLengths MeasureBoxes(const MapScaleStory& story) {
  int longest = 1;
  // Without working there are no boxes for these entries, and counting them would make the
  // answer's box longer than the answer calls for.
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
class MapScaleWindow final : public WrittenStoryWindow {
 public:
  explicit MapScaleWindow(Classroom& classroom)
      : WrittenStoryWindow(classroom, 3, kKeypad, InputPanel(TeacherPanel::MapScale), FeedbackPictures::Exact) {}

 private:
  std::vector<MapPlaceRecord> Places() { return ReadPlaces(Display().Media().FindFile(kMapPlaceFile)); }

  // The map, its scale and the distance on it for the real distance of a row of the place table.
  bool DrawForPlace(Problem& problem, const std::vector<MapPlaceRecord>& places) {
    if (problem.EntryIndex < 0 || problem.EntryIndex >= std::ssize(places)) return false;
    // The whole row is handed over and not just its distance, because a map of Viet Nam and one of
    // the world have different largest scales. The slots are written only once a map is found.
    const auto map = MapOfPlace(Random(), places[problem.EntryIndex]);
    if (!map) return false;
    map->StoreIn(problem);
    return true;
  }

  void MakeFormProblem(Problem& problem) override {
    problem.ProblemMode = Random().RandomBetween(MapScaleStory::kNamesNoPlaces, MapScaleStory::kNamesPlaces);
    problem.ProblemOption = Random().RandomBetween(MapScaleStory::kAsksWorking, MapScaleStory::kAsksAnswerAlone);
    missing_places_ = false;
    if (problem.ProblemMode == MapScaleStory::kNamesPlaces) {
      const std::vector<MapPlaceRecord> places = Places();
      if (!places.empty()) {
        // Both ends can be drawn, so the upper one is the last row; the list is known to hold at
        // least one.
        problem.EntryIndex = Random().RandomBetween(0, static_cast<double>(places.size()) - 1);
        if (DrawForPlace(problem, places)) return;
      }
      // Reached with an empty list or when no map suits the drawn row; only the first is reported
      // in a note.
      missing_places_ = places.empty();
      problem.ProblemMode = MapScaleStory::kNamesNoPlaces;
    }
    MakeMapScale(Random()).StoreIn(problem);
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    Problem problem = Context().CurrentProblem;
    missing_places_ = false;
    // The row the teacher chose is tried first. If it gives no problem, the numbers are drawn
    // afresh, since those in the slots were meant for a problem with places.
    if (problem.ProblemMode == MapScaleStory::kNamesPlaces && !DrawForPlace(problem, Places())) {
      missing_places_ = true;
      problem.ProblemMode = MapScaleStory::kNamesNoPlaces;
      MakeMapScale(Random()).StoreIn(problem);
    }
    Context().CurrentProblem = problem;
    Pose(problem);
  }

  void LayOutProblem(const Problem& problem) override {
    answer_ = nullptr;
    std::optional<MapPlaceRecord> place;
    if (problem.ProblemMode == MapScaleStory::kNamesPlaces) {
      const std::vector<MapPlaceRecord> places = Places();
      // The table may give fewer rows now than when the problem was made, so the stored row is
      // checked again; without it no story can name the places.
      if (problem.EntryIndex >= 0 && problem.EntryIndex < std::ssize(places)) place = places[problem.EntryIndex];
    }
    if (!IsSoundMapScale(problem) || (problem.ProblemMode == MapScaleStory::kNamesPlaces && !place)) {
      Work().Add<Label>(problem.ProblemMode == MapScaleStory::kNamesPlaces && !place
                            ? TableFault(kMapPlaceFile)
                            : "Không đọc được dữ liệu của bài toán tỉ lệ bản đồ.",
                        story_look::kStory);
      return;
    }
    const MapScaleStory story = TellMapScale(problem, place);
    // Comes before the column, which takes the answer by reference while the pointer was cleared
    // above.
    StartSolution("Giải bài toán sau:");
    const BoxLengths lengths = MeasureBoxes(story);

    StoryColumn column(Work(), *answer_, story_look::kDecimalColumnWidth, story_look::kDecimalIndent);
    if (missing_places_) column.Note(TableFault(kMapPlaceFile));
    column.Story(story.Question);

    const auto number = [&](SolutionRow& row, const QString& expected, Judged judged, int length) -> SolutionRow& {
      return row.Entry(expected, judged, length, story_look::kDecimalKeys);
    };
    const auto unit = [&](SolutionRow& row, const QString& expected) -> SolutionRow& {
      return row.Entry(expected, Judged::IgnoringCase, kUnitLength, kUnitKeys);
    };

    if (story.WithWorking) {
      column.WorkingHeading("Giải:");
      // Both factors of a product get one length, so that they can be written in either order.
      const int factor_length =
          story.AsksRealDistance ? std::max(lengths.Of(story.ScaleFirst()), lengths.Of(story.Scale)) : 0;
      // For 102 km on a map in millimetres at 1 : 1000000 this line reads 102000000 : 1000000 =
      // 102 (mm). The longest entry has 9 characters, so Longest is 10: the first two boxes get 10
      // and the result gets 4.
      const auto scale_line = [&] {
        SolutionRow row = column.Row();
        number(row, story.ScaleFirst(), Judged::AsText, factor_length ? factor_length : lengths.Of(story.ScaleFirst()));
        row.Entry(story.ScaleSign(), Judged::AsText, 1, story_look::kTimesOrDivideKeys);
        number(row, story.Scale, Judged::AsText, factor_length ? factor_length : lengths.Of(story.Scale)).Text("=");
        // The two numbers are the factors, with the sign's box between them. Adding a box before
        // this call would shift what LastBox counts from.
        if (story.AsksRealDistance) answer_->AllowAnyOrder({row.LastBox() - 2, row.LastBox()});
        number(row, story.ScaleResult(), Judged::AsText, lengths.Of(story.ScaleResult())).Text("(");
        unit(row, story.MapUnit).Text(")");
        column.Place(row);
      };
      const auto conversion_line = [&] {
        SolutionRow row = column.Row();
        number(row, story.ConvertedFrom(), Judged::AsText, lengths.Of(story.ConvertedFrom()));
        unit(row, story.ConvertedFromUnit()).Text("=");
        number(row, story.ConvertedTo(), Judged::AsText, lengths.Of(story.ConvertedTo()));
        unit(row, story.ConvertedToUnit());
        column.Place(row);
      };
      // Multiplying gives an amount in the map's unit, so conversion comes last; dividing needs
      // the real distance in that unit, so there it comes first.
      if (story.AsksRealDistance) {
        column.Caption(story.AnswerLine);
        scale_line();
        column.Caption("Đổi:");
        conversion_line();
      } else {
        column.Caption("Đổi:");
        conversion_line();
        column.Caption(story.AnswerLine);
        scale_line();
      }
    }
    // The answer is judged by value, unlike the numbers of the working, which are judged as text.
    // Its box takes the full Longest, which without working is measured from the answer itself.
    column.Answer([&](SolutionRow& answer) {
      answer.Entry(story.Answer(), Judged::ByValue, lengths.Longest, story_look::kDecimalKeys);
      unit(answer, story.AnswerUnit());
    });
  }

  bool missing_places_ = false;
};

}  // namespace

void AddMapScaleWindow(ExerciseList& list) { list.Add<MapScaleWindow>("frmTQMapScale"); }

}  // namespace quorvia
