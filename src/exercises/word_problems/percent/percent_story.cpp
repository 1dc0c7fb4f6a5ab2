/*
 * Draws the numbers of a percentage problem, tests them and puts the problem into words.
 * DrawPercentage chooses the story before the numbers, because the numbers depend on the story's
 * bounds. IsSoundPercentage compares both sides of the equation as whole numbers, without
 * rounding. TellPercentage writes the question, the units and the terms of the working, whose
 * positions must agree with EqualsBefore and HundredAt of PercentStory.
 */
#include "exercises/word_problems/percent/percent_story.h"

#include <cmath>

#include "exercises/word_problems/story_text.h"
#include "generators/word_problems/percentages.h"

namespace quorvia {
namespace {

constexpr Whole kMostPlaces = 4;

QString Text(const ScaledDecimal& number) { return FormatTrimmed(number.Trimmed()); }

}  // namespace

ScaledDecimal PercentOf(const Problem& problem) { return problem.ResultDecimal(); }
ScaledDecimal WholeOf(const Problem& problem) { return problem.FirstDecimal(); }
ScaledDecimal PartOf(const Problem& problem) { return problem.SecondDecimal(); }

bool DrawPercentage(Problem& problem, const std::vector<PercentRecord>& stories, RandomSource& random) {
  if (problem.ProblemMode != PercentStory::kInAStory) {
    DrawPercentNumbers(problem, nullptr, random);
    return true;
  }
  // Holds places in the full table, because QuestionType later serves as an index into it: for
  // stories of types 1, 2, 1 and variant 1 it is {0, 2}. If it stays empty, the function returns
  // before it changes any slot.
  std::vector<Whole> suitable;
  for (std::size_t i = 0; i < stories.size(); ++i) {
    if (stories[i].QuestionType == problem.ProblemVariant) suitable.push_back(static_cast<Whole>(i));
  }
  if (suitable.empty()) return false;
  problem.QuestionType = random.RandomItem(suitable);
  DrawPercentNumbers(problem, &stories[problem.QuestionType], random);
  return true;
}

bool IsSoundPercentage(const Problem& problem) {
  const ScaledDecimal whole = WholeOf(problem);
  const ScaledDecimal part = PartOf(problem);
  const ScaledDecimal percent = PercentOf(problem);
  for (const ScaledDecimal& number : {whole, part, percent}) {
    if (number.Mantissa <= 0 || number.Places < 0 || number.Places > kMostPlaces) return false;
    if (number.Mantissa > 999'999'999'999) return false;
  }
  // B x 100 = A x P, each side at the places of both.
  const Whole places = std::max(part.Places, whole.Places + percent.Places);
  // For A = 80, P = 12,5 and B = 10 there is one place: B becomes 100 and the left side 10000, the
  // right side 80 x 125 = 10000. As places is at least the sum of the places of A and P, the
  // exponent of Pow10 is not negative.
  const Whole left = part.MantissaAt(places) * 100;
  const __int128 right =
      static_cast<__int128>(whole.Mantissa) * percent.Mantissa * Pow10(places - whole.Places - percent.Places);
  return left == right;
}

PercentStory TellPercentage(const Problem& problem, const std::optional<PercentRecord>& story) {
  PercentStory told;
  // Any variant other than 2 and 3 is told as a percentage, so the default branches below are
  // reached only by kWholeOfPart.
  told.Kind =
      problem.ProblemVariant == PercentStory::kPartOfWhole || problem.ProblemVariant == PercentStory::kWholeOfPart
          ? problem.ProblemVariant
          : PercentStory::kPercentage;
  told.WithWorking = problem.ProblemOption == PercentStory::kAsksWorking;
  const QString whole = Text(WholeOf(problem));
  const QString part = Text(PartOf(problem));
  const ScaledDecimal percent_value = PercentOf(problem).Trimmed();
  const QString percent = Text(percent_value);
  // Divides by 100 exactly by adding two places: 12,5 is 125 with one place, and 125 with three
  // places is 0,125.
  const QString hundredth = Text({percent_value.Mantissa, percent_value.Places + 2});

  if (story) {
    told.Question = FillStory(story->Content.trimmed(), {{"<A>", whole}, {"<B>", part}, {"<P>", percent}});
    told.AnswerLine = FillStory(story->Solution.trimmed(), {});
    const QString unit = story->Unit.trimmed();
    // A unit such as kg stands in brackets after the working and bare after the answer. A
    // percentage keeps its unit bare in both, and an empty unit gets no empty brackets.
    told.WorkingUnit = told.Kind == PercentStory::kPercentage || unit.isEmpty() ? unit : "(" + unit + ")";
    told.AnswerUnit = unit;
  } else {
    switch (told.Kind) {
      case PercentStory::kPercentage:
        told.Question = QString("Tìm tỉ số phần trăm của %1 và %2.").arg(part, whole);
        told.AnswerLine = QString("Tỉ số phần trăm của %1 và %2 là:").arg(part, whole);
        break;
      case PercentStory::kPartOfWhole:
        told.Question = QString("Tìm %1% của %2.").arg(percent, whole);
        told.AnswerLine = QString("%1% của %2 là:").arg(percent, whole);
        break;
      default:
        told.Question = QString("Tìm một số, biết %1% của số đó là %2.").arg(percent, part);
        told.AnswerLine = "Số đó là:";
    }
    told.WorkingUnit = told.AnswerUnit = told.Kind == PercentStory::kPercentage ? "%" : "";
  }
  // With A = 80, B = 10 and P = 12,5 the terms read 10 : 80 = 0,125 = 12,5, then 12,5 x 80 : 100 =
  // 10, then 10 x 100 : 12,5 = 80. Adding or moving a term shifts the indices that the header
  // gives for equals signs and the 100.
  switch (told.Kind) {
    case PercentStory::kPercentage:
      told.Working = {part, ":", whole, hundredth, percent};
      told.Answer = percent;
      break;
    case PercentStory::kPartOfWhole:
      told.Working = {percent, "x", whole, ":", "100", part};
      told.Answer = part;
      break;
    default:
      told.Working = {part, "x", "100", ":", percent, whole};
      told.Answer = whole;
  }
  return told;
}

}  // namespace quorvia
