/*
 * Picks a story and a thing for a counter word problem and later turns them into finished text.
 * The problem holds only numbers: ProblemMode is an index into the stories filtered by operation
 * and group, and ProblemKind is a code looked up among the things. Drawing and telling repeat the
 * same filtering, so a stored index keeps its meaning only while the operation, the group and the
 * tables stay the same.
 */
#include "exercises/word_problems/counters/counter_story.h"

#include "core/tables/data_source.h"
#include "core/tables/object_groups.h"
#include "exercises/word_problems/story_text.h"

namespace quorvia {
namespace {

std::vector<ThingRecord> ThingsOf(const Problem& problem, const CounterTables& tables) {
  return DataSource::Search(tables.Objects, problem.ProblemKind, problem.QuestionSubType);
}

std::vector<StoryRecord> SuitingStories(const Problem& problem, const CounterTables& tables) {
  return PictureStories(tables.Stories, OperationCoded(problem.OperationCode) == Operation::Add ? 0 : 1,
                        problem.QuestionSubType);
}

}  // namespace

// On false the problem may already be partly changed: ProblemMode is set before the codes are
// looked up.
bool DrawCounterStory(Problem& problem, const CounterTables& tables, RandomSource& random) {
  const std::vector<StoryRecord> stories = SuitingStories(problem, tables);
  if (stories.empty()) return false;
  // With three suiting stories the bounds are 0 and 2; an empty list, returned above, would give
  // an upper bound of -1.
  problem.ProblemMode = random.RandomBetween(0, static_cast<double>(stories.size()) - 1);
  const std::span<const Whole> codes = ObjectCodesForStory(problem.QuestionSubType, stories[problem.ProblemMode]);
  if (codes.empty()) return false;
  // The code must come from the drawn story, and be set before ThingsOf, which searches by it.
  problem.ProblemKind = random.RandomItem(std::vector<Whole>(codes.begin(), codes.end()));
  return !ThingsOf(problem, tables).empty();
}

std::optional<CounterStory> TellCounterStory(const Problem& problem, const CounterTables& tables, Whole x, Whole y) {
  const std::vector<StoryRecord> stories = SuitingStories(problem, tables);
  const std::vector<ThingRecord> things = ThingsOf(problem, tables);
  // The index is checked against the list as filtered now, so one kept from another operation or
  // group cannot read past its end.
  if (things.empty() || problem.ProblemMode < 0 || problem.ProblemMode >= std::ssize(stories)) return std::nullopt;
  const StoryRecord& story = stories[problem.ProblemMode];
  CounterStory told{.Adds = OperationCoded(problem.OperationCode) == Operation::Add, .X = x, .Y = y};
  told.Thing = things.front().Name.trimmed();
  told.Picture = "AnhDem/50x50/" + things.front().PictureFile.trimmed();
  // Thing must be set by now, as it replaces <Ob>.
  const std::vector<std::pair<QString, QString>> fillers = {
      {"<X>", QString::number(x)}, {"<Y>", QString::number(y)}, {"<Ob>", told.Thing}};
  told.Text = FillStory(story.Content, fillers).simplified();
  told.FirstLine = FillStory(story.SLine1, fillers).simplified();
  told.SecondLine = FillStory(story.SLine2, fillers).simplified();
  told.Question = FillStory(story.Sline, fillers).simplified();
  told.Solution = FillStory(story.Solution, fillers).simplified();
  return told;
}

// Meant for after TellCounterStory has returned nothing: when the story is found it names the
// things' file without searching them.
const char* MissingCounterTable(const Problem& problem, const CounterTables& tables) {
  // Without a story for the problem, the things it would name cannot be looked for either.
  const bool has_story = problem.ProblemMode >= 0 && problem.ProblemMode < std::ssize(SuitingStories(problem, tables));
  return has_story ? kObjectNameListFile : kOneStepTemplateFile;
}

}  // namespace quorvia
