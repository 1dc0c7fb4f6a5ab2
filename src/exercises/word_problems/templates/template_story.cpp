/*
 * Draws, checks and tells word problems of one and two steps. Drawing picks an operation, then a
 * story that fits it, then numbers that fit the story, and stores them in the fields of Problem;
 * the check and the telling read the same fields back. One-step problems store the operation's
 * code as it is, two-step problems store it plus 1, so functions of the two kinds must not be
 * mixed. Telling casts the code without a test and so relies on the check having passed.
 */
#include "exercises/word_problems/templates/template_story.h"

#include <QRegularExpression>

#include "core/tables/object_groups.h"
#include "exercises/word_problems/story_text.h"
#include "generators/word_problems/one_step.h"

namespace quorvia {
namespace {

using enum Operation;
using Fillers = std::vector<std::pair<QString, QString>>;

QString N(Whole value) { return QString::number(value); }

// A text of the table other than the story, trimmed, with its placeholders filled; its "+" stays as it is.
QString Filled(const QString& text, const Fillers& fillers) {
  QString filled = text.trimmed();
  for (const auto& [placeholder, filler] : fillers) filled.replace(placeholder, filler, Qt::CaseSensitive);
  return filled;
}

Whole ResultOf(Operation operation, Whole first, Whole second) {
  switch (operation) {
    case Add:
      return first + second;
    case Subtract:
      return first - second;
    case Multiply:
      return first * second;
    case Divide:
      // Whole division drops a remainder, so the checks below test divisibility themselves.
      return second == 0 ? 0 : first / second;
  }
  return 0;
}

// The stories of an operation whose numbers are no larger than a data type allows, by their places in the table.
std::vector<Whole> StoriesOf(const std::vector<StoryRecord>& stories, Whole type, Whole largest_data_type) {
  // Places in the whole table are kept, not in the filtered list, because the chosen one becomes
  // ProblemMode, by which the story is found again.
  std::vector<Whole> places;
  for (std::size_t i = 0; i < stories.size(); ++i) {
    if (stories[i].StoryKind == type && stories[i].DataType <= largest_data_type)
      places.push_back(static_cast<Whole>(i));
  }
  return places;
}

}  // namespace

WrittenPart WrittenPartOf(const Problem& problem) {
  const auto part = static_cast<WrittenPart>(problem.ProblemOption);
  // An option that is neither Full nor Solution counts as Answer, so an unknown value still gives
  // a valid layout.
  return part == WrittenPart::Full || part == WrittenPart::Solution ? part : WrittenPart::Answer;
}

Whole GroupOfMask(const QString& mask, Whole previous, RandomSource& random) {
  static const QRegularExpression kMask("^[01]{4}$");
  // A mask that is not four binary digits leaves the choice of the previous story in force.
  if (!kMask.match(mask).hasMatch()) return previous;
  // The last digit stands for group 1, the first for group 4.
  std::vector<Whole> groups;
  for (Whole group = 1; group <= kObjectGroupCount; ++group) {
    // For "0011" group 1 reads index 3 and group 2 index 2, so the groups are 1 and 2.
    if (mask[static_cast<int>(kObjectGroupCount - group)] == u'1') groups.push_back(group);
  }
  // "0000" gives 0, which the window takes as a story told without things.
  if (groups.empty()) return 0;
  // "0110" gives groups 2 and 3, and 3 - 2 + 1 equals their count, so a draw from the range is
  // right. "1001" gives 1 and 4, where a range could yield 2 or 3, so the draw is from the list.
  const bool in_a_run = groups.back() - groups.front() + 1 == std::ssize(groups);
  return in_a_run ? random.RandomBetween(groups.front(), groups.back()) : random.RandomItem(groups);
}

bool DrawOneStepProblem(Problem& problem, const std::vector<StoryRecord>& stories, RandomSource& random) {
  const OneStepFamily family = OneStepFamilyOf(problem.ProblemKind);
  problem.OperationCode = static_cast<Whole>(family.DrawOperation(random));
  const std::vector<Whole> places = StoriesOf(stories, problem.OperationCode, family.LargestDataType);
  // On failure the problem is already partly overwritten, so the caller must not lay it out as a
  // new one.
  if (places.empty()) return false;
  problem.ProblemMode = random.RandomItem(places);
  const StoryRecord& story = stories[problem.ProblemMode];
  problem.ProblemVariant = story.DataType;
  const auto operation = static_cast<Operation>(problem.OperationCode);
  const StoryCalculation numbers = family.Numbers(random, operation, story.DataType);
  if (!numbers) return false;
  // The second number goes to AnswerSmall for a sum or a difference and to the step number
  // otherwise. IsSoundOneStep and TellOneStep choose by the same rule, so a change here must be
  // made there too.
  problem.AnswerBig = numbers->Operand1;
  (operation == Add || operation == Subtract ? problem.AnswerSmall : StepNumberOf(problem)) = numbers->Operand2;
  return true;
}

bool IsSoundOneStep(const Problem& problem) {
  const std::optional<Operation> operation = OperationCoded(problem.OperationCode);
  if (!operation || problem.AnswerBig < 0) return false;
  switch (*operation) {
    case Add:
      return problem.AnswerSmall >= 0;
    case Subtract:
      // Keeps the result from going below zero: 9 - 4 passes, 4 - 9 does not.
      return problem.AnswerSmall >= 0 && problem.AnswerSmall <= problem.AnswerBig;
    case Multiply:
      return StepNumberOf(problem) >= 0;
    case Divide:
      // The test for zero has to come first, as a remainder by zero is undefined. 12 : 4 passes;
      // 12 : 5 leaves 2 and fails.
      return StepNumberOf(problem) > 0 && problem.AnswerBig % StepNumberOf(problem) == 0;
  }
  return false;
}

OneStepStory TellOneStep(const Problem& problem, const StoryRecord& story, const QString& thing) {
  OneStepStory told;
  told.Op = static_cast<Operation>(problem.OperationCode);
  const bool additive = told.Op == Add || told.Op == Subtract;
  told.First = problem.AnswerBig;
  told.Second = additive ? problem.AnswerSmall : StepNumberOf(problem);
  told.Result = ResultOf(told.Op, told.First, told.Second);

  const bool has_thing = !thing.isEmpty();
  const Fillers with_thing = has_thing ? Fillers{{"<Ob>", thing}} : Fillers{};
  // The thing goes in first and the numbers after it, so FillStory also turns a "+" in the thing's
  // name into a comma. Without a thing, "<Ob>" would stay in the text.
  told.Question =
      FillStory(Filled(story.Content, with_thing),
                {{"<X>", N(problem.AnswerBig)}, {"<Y>", N(problem.AnswerSmall)}, {"<p>", N(StepNumberOf(problem))}});
  told.FirstCaption = Filled(story.SLine1, {});
  told.SecondCaption = Filled(story.SLine2, {});
  told.Asked = Filled(story.Sline, with_thing);
  Fillers in_sentence = with_thing;
  in_sentence.emplace_back("<p>", N(StepNumberOf(problem)));
  told.Sentence = Filled(story.Solution, in_sentence);
  if (has_thing) {
    told.FirstUnit = thing;
    // In a product the second number gets no word after it.
    if (told.Op != Multiply) told.SecondUnit = thing;
    told.Unit = thing;
  } else {
    told.FirstUnit = story.Unit1.trimmed();
    if (!story.Unit2.trimmed().isEmpty()) told.SecondUnit = told.FirstUnit;
    told.Unit = told.FirstUnit;
  }
  return told;
}

bool DrawTwoStepProblem(Problem& problem, const std::vector<StoryRecord>& stories, RandomSource& random) {
  const TwoStepFamily family = TwoStepFamilyOf(problem.ProblemVariant);
  // The raised code is also what the stories are matched by; the plain operation is recovered
  // further down by taking 1 off.
  problem.OperationCode = static_cast<Whole>(family.DrawOperation(random)) + 1;
  const std::vector<Whole> places = StoriesOf(stories, problem.OperationCode, family.LargestDataType);
  if (places.empty()) return false;
  problem.ProblemMode = random.RandomItem(places);
  const StoryRecord& story = stories[problem.ProblemMode];
  problem.FirstOperationCode = story.FirstStepKind;
  const auto operation = static_cast<Operation>(problem.OperationCode - 1);
  const StoryCalculation numbers = family.Numbers(random, operation, story.DataType);
  if (!numbers) return false;
  problem.AnswerBig = numbers->Operand1;
  StepNumberOf(problem) = numbers->Operand2;
  // Holds the result of the first step, not of the problem: 12 : 4 is stored as 12, 4 and 3.
  problem.AnswerSmall = numbers->ResultValue;
  return true;
}

bool IsSoundTwoStep(const Problem& problem) {
  const Whole number = StepNumberOf(problem);
  const std::optional<Operation> coded = OperationCoded(problem.OperationCode - 1);
  if (!coded || problem.AnswerBig < 0 || number < 0 || problem.AnswerSmall < 0) return false;
  const Operation operation = *coded;
  // Must precede the comparison below, since 13 : 4 is cut to 3 and would agree with a stored 3.
  if (operation == Divide && (number == 0 || problem.AnswerBig % number != 0)) return false;
  if (ResultOf(operation, problem.AnswerBig, number) != problem.AnswerSmall) return false;
  // A second step other than Add counts as a subtraction, as in TellTwoStep. With 12 x 4 = 48 it
  // would be 12 - 48, so that is refused; with 12 : 4 = 3 it is 12 - 3 and passes.
  return OperationCoded(problem.FirstOperationCode - 1) == Add || problem.AnswerSmall <= problem.AnswerBig;
}

TwoStepStory TellTwoStep(const Problem& problem, const StoryRecord& story) {
  TwoStepStory told;
  told.FirstOp = static_cast<Operation>(problem.OperationCode - 1);
  told.SecondOp = OperationCoded(problem.FirstOperationCode - 1) == Add ? Add : Subtract;
  told.First = problem.AnswerBig;
  told.Number = StepNumberOf(problem);
  told.Found = problem.AnswerSmall;
  // The second step uses the first number again: 12 : 4 = 3, then 12 + 3 = 15.
  told.Result = ResultOf(told.SecondOp, told.First, told.Found);
  told.Question =
      FillStory(story.Content.trimmed(), {{"<X>", N(told.First)}, {"<Y>", N(told.Found)}, {"<D>", N(told.Number)}});
  told.FirstCaption = Filled(story.SLine1, {});
  told.SecondCaption = Filled(story.SLine2, {});
  told.Asked = Filled(story.Sline, {});
  told.FirstSentence = Filled(story.Solution, {{"<D>", N(told.Number)}});
  told.SecondSentence = Filled(story.Solution2, {});
  told.Unit = story.Unit1.trimmed();
  return told;
}

}  // namespace quorvia
