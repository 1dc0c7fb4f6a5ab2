#include "generators/calculation/three_numbers.h"

#include <algorithm>

#include "generators/calculation/add_sub_grades_1_2.h"
#include "generators/calculation/columns.h"

namespace quorvia {
namespace {

using namespace column_rules;
using enum Operation;

struct Signs {
  Operation First;
  Operation Second;
  bool operator==(const Signs&) const = default;
};
constexpr Signs kPlusPlus{Add, Add};
constexpr Signs kPlusMinus{Add, Subtract};
constexpr Signs kMinusPlus{Subtract, Add};
constexpr Signs kMinusMinus{Subtract, Subtract};

Signs DrawMixedSigns(RandomSource& random) { return random.RandomItem({kPlusMinus, kMinusPlus, kMinusMinus}); }
Signs DrawSigns(RandomSource& random) { return random.RandomItem({kPlusPlus, kPlusMinus, kMinusPlus, kMinusMinus}); }

struct Chain {
  Signs Operations;
  Whole First = 0;
  Whole Second = 0;
  Whole Third = 0;

  Whole Result() const { return Apply(Operations.Second, Apply(Operations.First, First, Second), Third); }
};
using ChainMaker = std::function<Chain(RandomSource&)>;

// The first step is given; the third number is `third`, or whatever leads on to `result`.
Chain Continue(Signs signs, const Calculation& step, Whole third) {
  return {signs, step.Operand1, step.Operand2, third};
}
Chain Reach(Signs signs, const Calculation& step, Whole result) {
  return Continue(signs, step, std::abs(result - step.ResultValue));
}

// A first step worth `value`. Its numbers lie in `numbers`.
Calculation StepGiving(RandomSource& random, Operation operation, Whole value, WholeRange numbers) {
  if (operation == Add) {
    const Whole first = random.RandomBetween(numbers.Low, value - numbers.Low);
    return Sum(first, value - first);
  }
  const Whole minuend = random.RandomBetween(value + numbers.Low, numbers.High);
  return Difference(minuend, minuend - value);
}

// The first step is worth one of `values`.
Chain Through(RandomSource& random, Signs signs, WholeRange values, WholeRange numbers, Whole result) {
  return Reach(signs, StepGiving(random, signs.First, values.Draw(random), numbers), result);
}

// Works back from the result. The three numbers lie in `numbers`, and no step goes above it.
Chain ChainGiving(RandomSource& random, Signs signs, WholeRange numbers, Whole result) {
  const auto [least, limit] = numbers;
  if (signs == kPlusPlus) {
    const Whole first = random.RandomBetween(least, result - 2 * least);
    return Reach(signs, Sum(first, random.RandomBetween(least, result - first - least)), result);
  }
  if (signs == kPlusMinus) return Through(random, signs, {std::max(result, least) + least, limit}, numbers, result);
  if (signs == kMinusPlus) return Through(random, signs, {0, result - least}, numbers, result);
  return Through(random, signs, {result + least, limit - least}, numbers, result);
}

Chain ChainWithin(RandomSource& random, Signs signs, WholeRange numbers) {
  const auto [least, limit] = numbers;
  const WholeRange results = signs == kPlusPlus    ? WholeRange{3 * least, limit}
                             : signs == kPlusMinus ? WholeRange{0, limit - least}
                             : signs == kMinusPlus ? WholeRange{least, limit}
                                                   : WholeRange{0, limit - 2 * least};
  return ChainGiving(random, signs, numbers, results.Draw(random));
}

// Goes on from a first step with a third number in `numbers`, to a result from 0 to its top.
Chain ContinueWithin(RandomSource& random, Signs signs, const Calculation& step, WholeRange numbers) {
  const Whole room = signs.Second == Add ? numbers.High - step.ResultValue : step.ResultValue;
  return Continue(signs, step, random.RandomBetween(numbers.Low, room));
}

// Works forward from a first number in `firsts`.
Chain ChainFrom(RandomSource& random, Signs signs, WholeRange firsts, WholeRange numbers) {
  const Whole first = firsts.Draw(random);
  const Whole kept_for_third = signs.First == signs.Second ? numbers.Low : 0;
  const Whole room = (signs.First == Add ? numbers.High - first : first) - kept_for_third;
  const Whole second = random.RandomBetween(numbers.Low, room);
  return ContinueWithin(random, signs, (signs.First == Add ? Sum : Difference)(first, second), numbers);
}

// The sum of the first two numbers is drawn before all else.
Chain TakeFromSum(RandomSource& random, WholeRange numbers) {
  const Whole sum = random.RandomBetween(2 * numbers.Low, numbers.High);
  return ContinueWithin(random, kPlusMinus, StepGiving(random, Add, sum, numbers), numbers);
}

// Writes one more column of digits to the right of the numbers.
Chain AppendColumn(const Chain& chain, const Chain& digits) {
  return {chain.Operations, 10 * chain.First + digits.First, 10 * chain.Second + digits.Second,
          10 * chain.Third + digits.Third};
}

// Any of the terms may be 0.
Chain SmallSumGiving(RandomSource& random, Whole sum) { return Through(random, kPlusPlus, {0, sum}, {0, sum}, sum); }

Chain MakeAddSub1107(RandomSource& random) { return SmallSumGiving(random, random.RandomBetween(0, 10)); }
Chain MakeAddSub1108(RandomSource& random) { return ChainWithin(random, DrawMixedSigns(random), {0, 10}); }

// A sum above 10 has a term of at least 10, so that nothing carries.
Chain MakeAddSub1205(RandomSource& random) {
  const Whole sum = random.RandomBetween(1, 19);
  if (sum < 10) return SmallSumGiving(random, sum);
  const Whole teen = random.RandomBetween(10, sum);
  const Whole small = random.RandomBetween(0, sum - teen);
  std::vector terms{small, sum - teen - small};
  terms.insert(terms.begin() + random.RandomBetween(0, 2), teen);
  return {kPlusPlus, terms[0], terms[1], terms[2]};
}

// Within 20; the tens and the units are chains of their own, so that no step carries or borrows.
Chain MakeAddSub1206(RandomSource& random) {
  const Signs signs = DrawMixedSigns(random);
  return AppendColumn(ChainWithin(random, signs, {0, 1}), ChainWithin(random, signs, {0, 9}));
}

Chain MakeAddSub1209(RandomSource& random) {
  const Chain tens = SmallSumGiving(random, random.RandomBetween(0, 9));
  return AppendColumn(tens, SmallSumGiving(random, random.RandomBetween(0, 9)));
}

Chain Within100WithoutCarry(RandomSource& random, Signs signs) {
  const auto step_giving = [&](Operation operation, Whole value) {
    return (operation == Add ? MakeSumWithin100WithoutCarry : MakeDifferenceWithin100WithoutBorrowing)(random, value);
  };
  const Calculation last = step_giving(signs.Second, random.RandomBetween(0, 99));
  return Continue(signs, step_giving(signs.First, last.Operand1), last.Operand2);
}

Chain MakeAddSub1210(RandomSource& random) { return Within100WithoutCarry(random, DrawMixedSigns(random)); }
Chain MakeAddSub1210a(RandomSource& random) { return Within100WithoutCarry(random, kMinusMinus); }

// Within 100; the first subtraction borrows, or the last where the first step adds.
Chain MakeAddSub2108(RandomSource& random) {
  const Signs signs = DrawMixedSigns(random);
  if (signs == kPlusMinus) {
    const Calculation last = SplitWithBorrow(random, random.RandomNotEndingIn0(1, 99));
    const Whole first = random.RandomBetween(1, last.Operand1);
    return {signs, first, last.Operand1 - first, last.Operand2};
  }
  const Whole tens = random.RandomBetween(0, 9);
  const Calculation step = SplitWithBorrow(random, 10 * tens + random.RandomBetween(1, 9));
  return ContinueWithin(random, signs, step, {signs == kMinusMinus ? 1 : 0, 100});
}

ChainMaker SumsWithin(WholeRange numbers) {
  return [=](RandomSource& random) { return ChainWithin(random, kPlusPlus, numbers); };
}

// Drawn forward a sum is mostly large, drawn backward it is spread evenly.
ChainMaker SumsWithin999(Whole least) {
  return [=](RandomSource& random) {
    return random.Heads() ? ChainFrom(random, kPlusPlus, {least, 999 - 2 * least}, {least, 999})
                          : ChainWithin(random, kPlusPlus, {least, 999});
  };
}

// The range of the first number, and the least of the other two.
struct Start {
  WholeRange Firsts;
  Whole Least;
};

ChainMaker MixedWithin999(Start minus_plus, Start plus_minus, Start minus_minus) {
  return [=](RandomSource& random) {
    const Signs signs = DrawMixedSigns(random);
    const Start start = signs == kMinusPlus ? minus_plus : signs == kPlusMinus ? plus_minus : minus_minus;
    return ChainFrom(random, signs, start.Firsts, {start.Least, 999});
  };
}

Chain MakeAddSub3208a(RandomSource& random) {
  constexpr WholeRange kFourDigits{1000, 9999};
  const Signs signs = DrawMixedSigns(random);
  if (signs == kMinusPlus) return ChainWithin(random, signs, kFourDigits);
  if (signs == kMinusMinus) {
    const Whole result = random.RandomBetween(0, 7999);
    return Through(random, signs, {result, 8999}, kFourDigits, result);
  }
  // All three numbers have four digits, though the sum of the first two may have five.
  const Whole result = random.RandomBetween(0, 9999);
  const Whole first = random.RandomBetween(1000, std::min<Whole>(9999, result + 8999));
  const Whole gap = result - first;
  const Whole second = random.RandomBetween(1000 + std::max<Whole>(0, gap), 9999 + std::min<Whole>(0, gap));
  return Reach(signs, Sum(first, second), result);
}

Chain MakeAddSub3208b(RandomSource& random) {
  const Signs signs = DrawMixedSigns(random);
  if (signs != kMinusPlus) return ChainWithin(random, signs, {0, 9999});
  const Whole result = random.RandomBetween(2, 9999);
  return Through(random, signs, {1, result - 1}, {1, 9999}, result);
}

// Five digits; every column is a chain of its own, so none carries or borrows.
Chain MakeAddSub3219a(RandomSource& random) {
  const Signs signs = DrawSigns(random);
  Chain chain = ChainWithin(random, signs, {1, 9});
  for (int column = 1; column < 5; ++column) chain = AppendColumn(chain, ChainWithin(random, signs, {0, 9}));
  return chain;
}

// Rules for the leading column of a first step, which leave room for a third number of as many digits.
WholeRange LeavesRoomToAdd(Whole upper) { return {1, 6 - upper}; }
WholeRange LeavesRoomToSubtract(Whole upper) { return {1, upper - 2}; }

// Five digits; the first step carries three times, or borrows in the units.
Chain MakeAddSub3219b(RandomSource& random) {
  const auto sum = [&](DigitColumn lead) { return SumsLike({lead, kCarry, kCarry, kCarry, kFree})(random); };
  const auto difference = [&](DigitColumn lead) {
    return DifferencesLike({lead, kFree, kFree, kFree, kBorrow})(random);
  };
  const Signs signs = DrawSigns(random);
  if (signs == kPlusPlus) {
    const Calculation step = sum({{1, 5}, LeavesRoomToAdd});
    const Whole tail = random.RandomBetween(0, 9999);
    const Whole lead = random.RandomBetween(1, (99'999 - step.ResultValue - tail) / 10'000);
    return Continue(signs, step, 10'000 * lead + tail);
  }
  const Calculation step = signs == kPlusMinus   ? sum(kLeadOfSum)
                           : signs == kMinusPlus ? difference(kLeadOfDifference)
                                                 : difference({{3, 9}, LeavesRoomToSubtract});
  return ContinueWithin(random, signs, step, WholeRange::WithDigits(5));
}

Chain MakeAddSub3219c(RandomSource& random) {
  constexpr WholeRange kNumbers{10, 99'999};
  const Signs signs = DrawSigns(random);
  if (signs == kPlusPlus) return ChainGiving(random, signs, kNumbers, WholeRange::WithDigits(5).Draw(random));
  if (signs == kPlusMinus) return TakeFromSum(random, kNumbers);
  if (signs == kMinusMinus) return ChainWithin(random, signs, kNumbers);
  const Whole result = kNumbers.Draw(random);
  return Through(random, signs, {0, std::min(result, kNumbers.High - 1)}, {1, kNumbers.High}, result);
}

Chain MakeAddSub4108(RandomSource& random) {
  const WholeRange numbers{100'000, DrawLargeLimit(random)};
  const Signs signs = DrawMixedSigns(random);
  return signs == kPlusMinus ? TakeFromSum(random, numbers) : ChainWithin(random, signs, numbers);
}

}  // namespace

void AddThreeNumberCodes(CodeTable& table) {
  const auto add = [&](const QString& code, ChainMaker make, SourcePlace where = SourcePlace::current()) {
    table.Add(
        code,
        [make](Problem& problem, RandomSource& random) {
          const Chain chain = make(random);
          problem.Operand1 = chain.First;
          problem.Operand2 = chain.Second;
          problem.Operand3 = chain.Third;
          problem.ResultValue = chain.Result();
          problem.FirstOperationCode = static_cast<Whole>(chain.Operations.First);
          problem.SecondOperationCode = static_cast<Whole>(chain.Operations.Second);
        },
        where);
  };
  const auto add_variants = [&](const QString& stem, const std::vector<ChainMaker>& variants,
                                SourcePlace where = SourcePlace::current()) {
    char letter = 'a';
    for (const ChainMaker& variant : variants) add(stem + letter++, variant, where);
    add(
        stem, [variants](RandomSource& random) { return random.RandomItem(variants)(random); }, where);
  };
  add("1107", MakeAddSub1107);
  add("1108", MakeAddSub1108);
  add("1205", MakeAddSub1205);
  add("1206", MakeAddSub1206);
  add("1209", MakeAddSub1209);
  add("1210", MakeAddSub1210);
  add("1210a", MakeAddSub1210a);
  add("2108", MakeAddSub2108);
  add_variants("3107", {SumsWithin999(100), SumsWithin999(10), SumsWithin999(1)});
  add_variants("3108", {MixedWithin999({{100, 999}, 100}, {{10, 989}, 10}, {{100, 999}, 10}),
                        MixedWithin999({{11, 999}, 10}, {{100, 899}, 100}, {{200, 899}, 100}),
                        MixedWithin999({{2, 999}, 1}, {{1, 998}, 1}, {{3, 999}, 1})});
  add("3208a", MakeAddSub3208a);
  add("3208b", MakeAddSub3208b);
  add_variants("3219", {MakeAddSub3219a, MakeAddSub3219b, MakeAddSub3219c});
  add_variants("3230", {SumsWithin({1000, 9999}), SumsWithin({1, 9999})});
  add("4108", MakeAddSub4108);
}

}  // namespace quorvia
