#include "exercises/word_problems/percent/percent_story.h"

#include <cmath>

#include "exercises/word_problems/story_text.h"
#include "generators/calculation/decimal/percentage.h"

namespace quorvia {
namespace {

// Numbers as a textbook sets them: up to a thousand, and in a story a whole per cent where its bounds allow one.
constexpr Whole kLeastWhole = 10;
constexpr Whole kMostWhole = 1000;
constexpr Whole kLeastPercent = 1;
constexpr Whole kMostPercent = 99;
constexpr Whole kMostPlaces = 4;

Whole AsWhole(double value) { return static_cast<Whole>(std::llround(value)); }

QString Text(const ScaledDecimal& number) { return FormatTrimmed(number.Trimmed()); }

}  // namespace

ScaledDecimal PercentOf(const Problem& problem) { return problem.ResultDecimal(); }
ScaledDecimal WholeOf(const Problem& problem) { return problem.FirstDecimal(); }
ScaledDecimal PartOf(const Problem& problem) { return problem.SecondDecimal(); }

bool DrawPercentage(Problem& problem, const std::vector<PercentRatio>& stories, RandomSource& random) {
  WholeRange wholes{kLeastWhole, kMostWhole};
  WholeRange percents{kLeastPercent, kMostPercent};
  Whole places = 2;
  if (problem.ProblemMode == 2) {
    std::vector<Whole> suitable;
    for (std::size_t i = 0; i < stories.size(); ++i) {
      if (stories[i].TypeQ == problem.ProblemVariant) suitable.push_back(static_cast<Whole>(i));
    }
    if (suitable.empty()) return false;
    problem.QuestionType = random.RandomItem(suitable);
    const PercentRatio& story = stories[problem.QuestionType];
    wholes = {AsWhole(story.minA), AsWhole(story.MaxA)};
    percents = {AsWhole(story.MinP), AsWhole(story.MaxP)};
    places = 0;
    // A bank takes a sum of money in round sums, a whole number of tenths of the least the story names, at a rate
    // of whole tenths of a per cent, such as 0,6 % a month; a step of a thousand đồng leaves the interest whole.
    if (story.Unit.trimmed() == u"đồng") {
      const Whole step = std::max<Whole>(1000, wholes.Low / 10);
      const Whole sum = step * random.RandomBetween(DivideRoundingUp(wholes.Low, step), wholes.High / step);
      const Whole tenths = random.RandomBetween(std::llround(std::ceil(story.MinP * 10 - 1e-9)),
                                                std::llround(std::floor(story.MaxP * 10 + 1e-9)));
      problem.SetOperands({sum}, {sum * tenths / 1000});
      problem.SetResultDecimal(ScaledDecimal{tenths, 1}.Trimmed());
      return true;
    }
  }
  const PercentageData drawn =
      MakeCalculatorData2(random, wholes.Low, wholes.High, percents.Low, percents.High, places);
  problem.SetOperands({drawn.Base}, {drawn.Part});
  problem.SetResultDecimal(drawn.Percent.Trimmed());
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
  const Whole left = part.MantissaAt(places) * 100;
  const __int128 right =
      static_cast<__int128>(whole.Mantissa) * percent.Mantissa * Pow10(places - whole.Places - percent.Places);
  return left == right;
}

PercentStory TellPercentage(const Problem& problem, const std::optional<PercentRatio>& story) {
  PercentStory told;
  told.Kind = problem.ProblemVariant == 2 || problem.ProblemVariant == 3 ? problem.ProblemVariant : 1;
  told.WithWorking = problem.ProblemOption == 0;
  const QString whole = Text(WholeOf(problem));
  const QString part = Text(PartOf(problem));
  const ScaledDecimal percent_value = PercentOf(problem).Trimmed();
  const QString percent = Text(percent_value);
  const QString hundredth = Text({percent_value.Mantissa, percent_value.Places + 2});

  if (story) {
    told.Question = FillStory(story->Content.trimmed(), {{"<A>", whole}, {"<B>", part}, {"<P>", percent}});
    told.AnswerLine = FillStory(story->Solution.trimmed(), {});
    const QString unit = story->Unit.trimmed();
    told.WorkingUnit = told.Kind == 1 || unit.isEmpty() ? unit : "(" + unit + ")";
    told.AnswerUnit = unit;
  } else {
    switch (told.Kind) {
      case 1:
        told.Question = QString("Tìm tỉ số phần trăm của %1 và %2.").arg(part, whole);
        told.AnswerLine = QString("Tỉ số phần trăm của %1 và %2 là:").arg(part, whole);
        break;
      case 2:
        told.Question = QString("Tìm %1% của %2.").arg(percent, whole);
        told.AnswerLine = QString("%1% của %2 là:").arg(percent, whole);
        break;
      default:
        told.Question = QString("Tìm một số, biết %1% của số đó là %2.").arg(percent, part);
        told.AnswerLine = "Số đó là:";
    }
    told.WorkingUnit = told.AnswerUnit = told.Kind == 1 ? "%" : "";
  }
  switch (told.Kind) {
    case 1:
      told.Working = {part, ":", whole, hundredth, percent};
      told.Answer = percent;
      break;
    case 2:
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
