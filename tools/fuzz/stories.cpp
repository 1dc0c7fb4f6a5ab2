/*
 * Writes the input to one scratch file and offers it to one table loader after another, so a
 * single input may count as several kinds of table. Each table that loads is drawn from and told
 * with a few made-up problems, or place by place for map scales. The texts and values that come
 * out are dropped: nothing here compares them, and a run fails only by breaking down on the way.
 * Before a story is told, the checks make sure that its row exists and, for most kinds, that the
 * drawn problem is sound.
 */
#include "core/tables/data_source.h"
#include "core/tables/object_groups.h"
#include "exercises/geometry/plane_figure.h"
#include "exercises/word_problems/counters/counter_story.h"
#include "exercises/word_problems/map_scales/map_scale_story.h"
#include "exercises/word_problems/motion/motion_story.h"
#include "exercises/word_problems/percent/percent_story.h"
#include "exercises/word_problems/templates/template_story.h"
#include "exercises/word_problems/unit_reduction/unit_reduction_story.h"
#include "fuzz/scratch_file.h"
#include "generators/word_problems/map_scales.h"

// The stories that the word-problem and figure windows tell from what a table gives them: whatever a table holds,
// drawing a problem from it and telling it neither crashes nor overflows.
namespace {

using namespace quorvia;

// A few problems a table, each with the slots that choose its kind drawn small.
template <typename Tell>
void ForSomeProblems(Tell tell) {
  // The seed is fixed and each call starts it afresh, so the same input gives the same draws and a
  // failure can be repeated.
  RandomSource random(7);
  for (int i = 0; i < 6; ++i) {
    Problem problem;
    problem.ProblemOption = random.RandomBetween(0, 2);
    problem.ProblemVariant = random.RandomBetween(1, 3);
    problem.ProblemMode = random.RandomBetween(1, 2);
    problem.UnitIndex = random.RandomBetween(0, 3);
    problem.QuestionType = random.RandomBetween(0, 3);
    problem.OperationCode = random.RandomBetween(0, 1);
    problem.QuestionSubType = random.RandomBetween(1, kObjectGroupCount);
    tell(problem, random);
  }
}

void TellFigures(const std::vector<FigureRangeRecord>& records) {
  ForSomeProblems([&](Problem& problem, RandomSource& random) {
    for (Whole figure = 1; figure <= 5; ++figure) {
      for (Whole measure = 1; measure <= 2; ++measure) {
        problem.ProblemKind = figure;
        // Replaces the variant that ForSomeProblems drew: every pairing of the five figures and
        // two measures is tried for each of the six problems, which makes 60 lookups a table.
        problem.ProblemVariant = measure;
        const auto kind = static_cast<Quadrilateral>(figure);
        const auto asked = static_cast<PlaneMeasure>(measure);
        for (const FigureRangeRecord& record : RangesFor(records, kind, asked)) {
          DrawPlaneSizes(problem, random, static_cast<double>(record.MinSize), static_cast<double>(record.MaxSize));
          const PlaneSizes sizes = SizesOf(problem);
          (void)FilledQuestion(record.QuestionTemplate, kind, sizes, "cm");
          (void)PlaneValue(kind, asked, sizes);
        }
      }
    }
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace DS = DataSource;
  const QString path = fuzz::ScratchFile(data, size);
  if (auto stories = DS::LoadOneStepTemplates(path)) {
    ForSomeProblems([&](Problem& problem, RandomSource& random) {
      // The order matters: the draw fills the problem, the range check guards the indexing below,
      // and the soundness check comes last. With an empty table, mode 0 fails 0 < 0, so no row is
      // touched.
      if (DrawOneStepProblem(problem, *stories, random) && problem.ProblemMode >= 0 &&
          problem.ProblemMode < std::ssize(*stories) && IsSoundOneStep(problem)) {
        const StoryRecord& story = (*stories)[problem.ProblemMode];
        (void)GroupOfMask(story.ObjectMask.trimmed(), 0, random);
        (void)TellOneStep(problem, story, "quả cam");
      }
    });
    // Counter stories need both tables, so this runs only when the same bytes load as items as
    // well as one-step templates.
    if (auto things = DS::LoadItems(path)) {
      const CounterTables tables{*things, *stories};
      ForSomeProblems([&](Problem& problem, RandomSource& random) {
        if (DrawCounterStory(problem, tables, random)) (void)TellCounterStory(problem, tables, 3, 2);
      });
    }
  }
  if (auto stories = DS::LoadTwoStepTemplates(path)) {
    ForSomeProblems([&](Problem& problem, RandomSource& random) {
      if (DrawTwoStepProblem(problem, *stories, random) && problem.ProblemMode >= 0 &&
          problem.ProblemMode < std::ssize(*stories) && IsSoundTwoStep(problem))
        (void)TellTwoStep(problem, (*stories)[problem.ProblemMode]);
    });
  }
  if (auto stories = DS::LoadUnitReductionTemplates(path)) {
    ForSomeProblems([&](Problem& problem, RandomSource& random) {
      // The row is taken from ProblemKind here, where the one-step, two-step and motion stories
      // take it from ProblemMode.
      if (DrawUnitReduction(problem, *stories, random) && problem.ProblemKind >= 0 &&
          problem.ProblemKind < std::ssize(*stories))
        (void)TellUnitReduction(problem, (*stories)[problem.ProblemKind]);
    });
  }
  if (auto stories = DS::LoadPercentTemplates(path)) {
    ForSomeProblems([&](Problem& problem, RandomSource& random) {
      if (DrawPercentage(problem, *stories, random) && IsSoundPercentage(problem)) {
        // Stays empty when QuestionType is no row of the table, which does not by itself stop the
        // telling.
        std::optional<PercentRecord> story;
        if (problem.QuestionType >= 0 && problem.QuestionType < std::ssize(*stories))
          story = (*stories)[problem.QuestionType];
        // Only mode 2 must have a row. With three rows and QuestionType 5, mode 1 is told without
        // a story and mode 2 is skipped.
        if (problem.ProblemMode != 2 || story) (void)TellPercentage(problem, story);
      }
    });
  }
  if (auto stories = DS::LoadMotionTemplates(path)) {
    ForSomeProblems([&](Problem& problem, RandomSource& random) {
      if (DrawMotion(problem, *stories, random) && problem.ProblemMode >= 0 &&
          problem.ProblemMode < std::ssize(*stories) && IsSoundMotion(problem))
        (void)TellMotion(problem, (*stories)[problem.ProblemMode]);
    });
  }
  if (auto places = LoadMapScaleRecords(path)) {
    // One source serves all the places in turn, so what a place draws depends on those before it.
    RandomSource random(7);
    for (const MapPlaceRecord& place : places->Records) {
      Problem problem;
      problem.ProblemMode = 1;
      const auto map = MapOfPlace(random, place);
      // A place may yield no map; it is passed over and the rest are still tried.
      if (!map) continue;
      // Must come before the check and the telling, which see the map only through the problem.
      map->StoreIn(problem);
      if (IsSoundMapScale(problem)) (void)TellMapScale(problem, place);
    }
  }
  if (auto ranges = DS::LoadFigureRanges(path)) TellFigures(*ranges);
  return 0;
}
