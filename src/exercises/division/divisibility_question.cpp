#include "exercises/division/divisibility_question.h"

#include <algorithm>

#include "core/numbers/random_lists.h"
#include "generators/calculation/divisibility.h"

namespace quorvia {
namespace {

using enum DivisibilityType;

constexpr Whole kDivisors[] = {2, 5, 9, 3};  // ProblemVariant 1 to 4
constexpr Whole kListLength = 5;

// Of ProblemKind: the questions on one divisor, which ProblemVariant may name, or those of every type.
constexpr Whole kEveryQuestion = 0, kOneDivisor = 1;
// Of ProblemOption: the basic questions, or the advanced; any other level asks both.
constexpr Whole kBasic = 0, kAdvanced = 1;

constexpr Whole Numbered(DivisibilityType type) { return static_cast<Whole>(type); }

// {a} and {b} are the divisors, {n} the number asked about or the count of digits.
struct Wording {
  const char* Question;
  const char* AnswerLead = "";
};

constexpr Wording kWordings[] = {
    {"Số {n} có chia hết cho {a} không?"},
    {"Trong các số sau:\nsố nào chia hết cho {a}?", "Số chia hết cho {a} là:"},
    {"Trong các số sau:\nsố nào không chia hết cho {a}?", "Số không chia hết cho {a} là:"},
    {"Hãy viết ra 2 số sao cho\ncả 2 số này đều chia hết cho {a}."},
    {"Trong các số sau:\nsố nào vừa chia hết cho {a}\nvừa chia hết cho {b}?", "Số đó là:"},
    {"Hãy viết ra 1 số bất kỳ sao cho\nchia hết đồng thời cho {a} và {b}.", "Số chia hết đồng thời cho {a} và {b} là:"},
    {"Trong các số sau:\nsố nào chia hết cho {a}\nnhưng không chia hết cho {b}?", "Số đó là:"},
    {"Hãy viết ra 2 số sao cho\nchúng đều chia hết cho {a}\nnhưng không chia hết cho {b}."},
    {"Hãy viết ra 2 số có {n} chữ số sao cho\ntổng của chúng là một số\nchia hết cho {a}."},
    {"Trong các số sau,\nchọn ra tất cả các số chia hết cho {a}."},
    {"Trong các số sau:\nSố nào đồng thời\nkhông chia hết cho {a} và {b}?", "Đó là số:"},
};

QString Worded(const DivisibilityQuestion& question, const char* Wording::*text) {
  return QString(kWordings[static_cast<int>(question.Type) - 1].*text)
      .replace("{a}", QString::number(question.Divisor))
      .replace("{b}", QString::number(question.SecondDivisor))
      .replace("{n}", QString::number(question.Type == IsItDivisible ? question.Numbers.front() : question.Digits));
}

// Whether the pupil may write this number where any fitting one will do.
bool Fits(const DivisibilityQuestion& question, Whole number) {
  if (!question.Divides(number)) return false;
  if (question.Type == WriteCommonMultiple) return number % question.SecondDivisor == 0;
  return question.Type != WriteTwoMultiplesOfFirstOnly || number % question.SecondDivisor != 0;
}

// The fitting numbers of a range, and beyond its end as many as are missing from `least_count`.
std::vector<Whole> Candidates(const DivisibilityQuestion& question, Whole low, Whole high, Whole least_count) {
  std::vector<Whole> candidates;
  for (Whole number = low; number <= high || std::ssize(candidates) < least_count; ++number) {
    if (Fits(question, number)) candidates.push_back(number);
  }
  return candidates;
}

std::vector<Whole> DrawExamples(RandomSource& random, const DivisibilityQuestion& question, Whole low, Whole high) {
  const Whole count = question.Type == WriteCommonMultiple ? 1 : 2;
  const std::vector<Whole> candidates = Candidates(question, low, high, count);
  std::vector<Whole> examples = RandomPicks(random, std::ssize(candidates) - 1, 0, count);
  for (Whole& example : examples) example = candidates[example];
  return examples;
}

std::vector<Whole> MakeSumPair(RandomSource& random, Whole divisor, Whole digits) {
  const Whole least = Pow10(digits - 1);
  Whole first = random.RandomBetween(least, LargestNDigitNumber(digits));
  const Whole second = random.RandomBetween(least, LargestNDigitNumber(digits));
  first -= (first + second) % divisor;
  return {first < least ? first + divisor : first, second};
}

// Five different numbers, at least one of them a multiple.
std::vector<Whole> MakeTickList(RandomSource& random, const DivisibilityQuestion& question, Whole low, Whole high) {
  const Whole first_multiple = Candidates(question, low, low, 1).front();
  high = std::max({high, low + kListLength - 1, first_multiple});
  for (;;) {
    const std::vector<Whole> list = RandomPicks(random, high, low, kListLength);
    if (std::ranges::any_of(list, [&](Whole number) { return question.Divides(number); })) return list;
  }
}

DivisibilityQuestion FromList(DivisibilityType type, const DivisibilityList& list) {
  return {.Type = type,
          .Divisor = list.Divisor,
          .SecondDivisor = list.SecondDivisor,
          .Numbers{list.Numbers.begin(), list.Numbers.end()},
          .Examples{list.Answer}};
}

// A type of the level among the questions on one divisor, or among every type: at a single level, those on two.
Whole DrawQuestionType(RandomSource& random, bool one_divisor, Whole level) {
  const auto between = [&](DivisibilityType first, DivisibilityType last) {
    return random.RandomBetween(Numbered(first), Numbered(last));
  };
  const auto one_of = [&](std::initializer_list<DivisibilityType> types) { return Numbered(random.RandomItem(types)); };
  if (one_divisor) {
    if (level == kBasic) return between(IsItDivisible, WriteTwoMultiples);
    if (level == kAdvanced) return between(WriteTwoWithDivisibleSum, TickMultiples);
    return one_of(
        {IsItDivisible, FindMultiple, FindNonMultiple, WriteTwoMultiples, WriteTwoWithDivisibleSum, TickMultiples});
  }
  if (level == kBasic) return between(FindCommonMultiple, WriteCommonMultiple);
  if (level == kAdvanced) return one_of({FindMultipleOfFirstOnly, WriteTwoMultiplesOfFirstOnly, FindMultipleOfNeither});
  return between(IsItDivisible, FindMultipleOfNeither);
}

}  // namespace

void ChooseQuestionType(RandomSource& random, Problem& problem) {
  const Whole kind = problem.ProblemKind;
  // Any other kind keeps the type that the problem holds.
  if (kind == kOneDivisor || kind == kEveryQuestion) {
    problem.QuestionType = DrawQuestionType(random, kind == kOneDivisor, problem.ProblemOption);
  }
}

DivisibilityQuestion MakeDivisibilityQuestion(RandomSource& random, const Problem& problem) {
  const auto [low, high] = std::minmax(problem.Quantity1Big, problem.Quantity2Big);
  const Whole variant = problem.ProblemVariant;
  const auto type = static_cast<DivisibilityType>(
      std::clamp(problem.QuestionType, Numbered(IsItDivisible), Numbered(FindMultipleOfNeither)));
  DivisibilityQuestion question{
      type, variant >= 1 && variant <= std::ssize(kDivisors) ? kDivisors[variant - 1] : random.RandomItem(kDivisors)};
  switch (type) {
    case FindMultiple:
      return FromList(type, MakeOneDivisible(random, question.Divisor, low, high));
    case FindNonMultiple:
      return FromList(type, MakeOneNotDivisible(random, question.Divisor, low, high));
    case FindCommonMultiple:
      return FromList(type, MakeDivisibleByBoth(random, low, high));
    case FindMultipleOfFirstOnly:
      return FromList(type, MakeDivisibleByFirstOnly(random, low, high));
    case FindMultipleOfNeither:
      return FromList(type, MakeDivisibleByNeither(random, low, high));
    case IsItDivisible:
      question.Numbers = {random.RandomBetween(low, high)};
      break;
    case WriteCommonMultiple:
    case WriteTwoMultiplesOfFirstOnly:
      std::tie(question.Divisor, question.SecondDivisor) = random.RandomItem(kDivisorPairs);
      if (type != WriteCommonMultiple && random.Heads()) std::swap(question.Divisor, question.SecondDivisor);
      [[fallthrough]];
    case WriteTwoMultiples:
      question.Examples = DrawExamples(random, question, low, high);
      break;
    case WriteTwoWithDivisibleSum:
      question.Digits = random.RandomBetween(1, 4);
      question.Examples = MakeSumPair(random, question.Divisor, question.Digits);
      break;
    case TickMultiples:
      question.Numbers = MakeTickList(random, question, low, high);
      break;
  }
  return question;
}

QStringList DivisibilityQuestion::Lines() const { return Worded(*this, &Wording::Question).split(u'\n'); }

QString DivisibilityQuestion::AnswerLead() const { return Worded(*this, &Wording::AnswerLead); }

std::vector<bool> DivisibilityQuestion::Judge(const QStringList& entries) const {
  std::vector<Whole> values;
  for (const QString& entry : entries) values.push_back(entry.toLongLong());

  // A number is wrong only where no right answer that keeps the others has it: each number that fits is right by
  // itself, and of two numbers of the right length whose sum does not divide, the second, which some other number
  // of its length would mend.
  std::vector<bool> right;
  for (const QString& entry : entries) right.push_back(IsNaturalNumber(entry));
  if (!Numbers.empty()) {
    right.front() = right.front() && values == Examples;
  } else if (Type != WriteTwoWithDivisibleSum) {
    for (std::size_t i = 0; i < values.size(); ++i) right[i] = right[i] && Fits(*this, values[i]);
  } else {
    for (std::size_t i = 0; i < values.size(); ++i) right[i] = right[i] && DigitCount(values[i]) == Digits;
    if (right[0] && right[1]) right[1] = Divides(values[0] + values[1]);
  }
  return right;
}

}  // namespace quorvia
