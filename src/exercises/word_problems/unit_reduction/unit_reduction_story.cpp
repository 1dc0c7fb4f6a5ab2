/*
 * Chooses a story and numbers for a problem, stores them in its slots, and later turns those slots
 * back into the texts and values that a window lays out. DrawUnitReduction fills the slots,
 * IsWholeUnitReduction tests that they divide evenly, and TellUnitReduction derives the share and
 * the result from them. The slots keep only the story's index, so the caller has to pass
 * TellUnitReduction the record at that index of the same table.
 */
#include "exercises/word_problems/unit_reduction/unit_reduction_story.h"

#include <cmath>

#include "exercises/word_problems/story_text.h"
#include "generators/word_problems/unit_reduction.h"

namespace quorvia {
namespace {

// Rounds to the nearest whole, so a slot holding 11.9999 gives 12 where a plain cast would cut it
// to 11.
Whole AsWhole(double value) { return static_cast<Whole>(std::llround(value)); }

// The words after a summary box, without the placeholder of the box's number.
QString SummaryWords(const QString& text, const QString& placeholder) {
  // The placeholder goes first, as its number stands in the box; simplified() then closes the gap
  // it leaves.
  return FillStory(QString(text).remove(placeholder, Qt::CaseSensitive), {}).simplified();
}

}  // namespace

bool DrawUnitReduction(Problem& problem, const std::vector<StoryRecord>& stories, RandomSource& random) {
  using namespace unit_reduction;
  // Taken before the branches below overwrite ProblemVariant. Any value but the two kinds lets the
  // drawn story decide.
  const bool either = problem.ProblemVariant != kAsksTotal && problem.ProblemVariant != kAsksCount;
  const std::vector<Whole> suitable = UnitReductionStories(stories, problem.ProblemVariant);
  if (suitable.empty()) return false;
  problem.ProblemKind = random.RandomItem(suitable);
  const StoryRecord& story = stories[problem.ProblemKind];
  UnitReduction numbers;
  if (either && TellsOfPurchase(story)) {
    numbers = MakePurchase(random);
    problem.ProblemVariant = story.StoryKind == kAsksTotal ? kAsksTotal : kAsksCount;
  } else if (either) {
    const auto drawn = MakeUnitReductionOfLargeCounts(random, story.DataType);
    // ProblemKind is already set here, but the variant and the number slots still hold their
    // earlier values.
    if (!drawn) return false;
    numbers = *drawn;
    problem.ProblemVariant = story.StoryKind == kAsksTotal ? kAsksTotal : kAsksCount;
  } else {
    numbers = MakeUnitReductionFor(random, story);
  }
  problem.Operand1Real = static_cast<double>(numbers.FirstTotal());
  problem.QuestionType = numbers.FirstCount;
  problem.NumberLimit = numbers.SecondCount;
  problem.Operand2Real = static_cast<double>(numbers.SecondTotal());
  return true;
}

bool IsWholeUnitReduction(const Problem& problem) {
  const Whole total = AsWhole(problem.Operand1Real);
  const Whole groups = problem.QuestionType;
  // The test for groups comes first, so the remainder never divides by zero.
  if (groups <= 0 || total <= 0 || total % groups != 0) return false;
  if (problem.ProblemVariant == unit_reduction::kAsksTotal) return problem.NumberLimit > 0;
  const Whole asked = AsWhole(problem.Operand2Real);
  // With X = 20 and p = 4 the share is 5: Y = 35 passes and gives 7 items, while 36 leaves a
  // remainder and fails.
  return asked > 0 && asked % (total / groups) == 0;
}

UnitReductionStory TellUnitReduction(const Problem& problem, const StoryRecord& story) {
  UnitReductionStory told;
  told.AsksCount = problem.ProblemVariant != unit_reduction::kAsksTotal;
  told.Total = AsWhole(problem.Operand1Real);
  told.Groups = problem.QuestionType;
  told.Asked = told.AsksCount ? AsWhole(problem.Operand2Real) : problem.NumberLimit;
  // The zero tests let unchecked slots through without a division by zero; the share or result is
  // then 0.
  told.Share = told.Groups != 0 ? told.Total / told.Groups : 0;
  told.Result = told.AsksCount ? (told.Share != 0 ? told.Asked / told.Share : 0) : told.Share * told.Asked;

  const QString total = QString::number(told.Total);
  const QString groups = QString::number(told.Groups);
  const QString asked = QString::number(told.Asked);
  const QString asked_placeholder = told.AsksCount ? "<Y>" : "<q>";
  told.Question = FillStory(story.Content, {{"<X>", total}, {"<p>", groups}, {asked_placeholder, asked}}).simplified();
  // Kind 2 sums up X before p, kind 1 p before X. SummaryValues below keeps the same order, so
  // each box meets its own words.
  const QString first = told.AsksCount ? "<X>" : "<p>";
  const QString second = told.AsksCount ? "<p>" : "<X>";
  told.Summary = {SummaryWords(story.Sline, first), SummaryWords(story.SLine1, second),
                  SummaryWords(story.SLine2, asked_placeholder)};
  told.SummaryValues = told.AsksCount ? std::array{told.Total, told.Groups, told.Asked}
                                      : std::array{told.Groups, told.Total, told.Asked};
  told.FirstLine = FillStory(story.Solution, {}).simplified();
  told.SecondLine = FillStory(story.Solution2, {{asked_placeholder, asked}}).simplified();
  told.FirstUnit = story.Unit1.trimmed();
  told.SecondUnit = story.Unit2.trimmed();
  return told;
}

}  // namespace quorvia
