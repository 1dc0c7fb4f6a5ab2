/*
 * Registers the rules that generated money problems must keep, each a predicate over a Problem
 * tied to space-separated problem codes. The level sets the scale: LimitOf gives the ceiling,
 * RoundOf the steps for prices and for money carried. The level is read from UnitIndex in the
 * comparison and change rows and from MoneyLevel in the others, so a predicate must use the slot
 * its problems fill. Several slots change meaning with the kind of question.
 */
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <span>

#include "generators/invariants.h"
#include "generators/money/money_comparisons.h"

namespace quorvia {
namespace {

using Prices = std::span<const Whole>;

Whole LimitOf(Whole level) { return level == 1 ? 1000 : level == 2 ? 10'000 : 100'000; }
Whole Total(Prices prices) { return std::accumulate(prices.begin(), prices.end(), Whole{0}); }

// What a shop asks and what a parent carries, by level: prices in whole hundreds of đồng, whole thousands at
// level 3, and money taken along in the level's largest notes.
struct Round {
  Whole Price = 0;
  Whole Money = 0;
};
constexpr std::array<Round, 3> kRound{{{100, 100}, {100, 1000}, {1000, 10'000}}};
const Round& RoundOf(Whole level) { return kRound.at(level - 1); }
bool IsMultiple(Whole n, Whole step) { return n % step == 0; }

Whole DigitSum(Whole n) { return n == 0 ? 0 : n % 10 + DigitSum(n / 10); }

// Every carry takes 9 from the sum of the digits.
bool AddsWithoutCarry(Prices terms) {
  Whole digits = 0;
  for (const Whole term : terms) digits += DigitSum(term);
  // 300 + 400 = 700 keeps 3 + 4 = 7, but 500 + 700 = 1200 turns 12 into 3, which shows one carry.
  return digits == DigitSum(Total(terms));
}

// The list has one slot more than the count, and its first slot is left out of the checks. The
// count must be at least 1, since min needs a non-empty range; IsComparison makes sure of that
// before it calls.
bool IsPriceList(const std::vector<Whole>& list, Whole count, Whole level) {
  if (std::ssize(list) != count + 1) return false;
  const Prices prices = Prices(list).subspan(1);
  // Goods below 10 000 đồng cost whole halves of a thousand.
  const Whole step = level == 2 ? 500 : RoundOf(level).Price;
  if (std::ranges::min(prices) < LimitOf(level) / 10) return false;
  return std::ranges::all_of(prices, [&](Whole price) { return IsMultiple(price, step); }) &&
         Total(prices) < LimitOf(level) && (level > 1 || AddsWithoutCarry(prices));
}

// Kind 4 holds the two sums themselves in AnswerBig and AnswerSmall. In the other kinds these
// slots are counts from 1 to 5, and kind 3 also ties each count to the length of a price list.
bool IsComparison(const Problem& p) {
  const Whole limit = LimitOf(p.UnitIndex);
  if (p.ClockFace == 4) {
    // Two sums a shop names, close enough that the pupil compares them digit by digit.
    const Whole step = RoundOf(p.UnitIndex).Price;
    return std::ranges::all_of(
               std::array{p.AnswerBig, p.AnswerSmall},
               [&](Whole sum) { return Within(sum, limit / 10, limit - 1) && IsMultiple(sum, step); }) &&
           std::abs(p.AnswerBig - p.AnswerSmall) <= 2 * step;
  }
  if (!Within(p.AnswerBig, 1, 5) || !Within(p.AnswerSmall, 1, 5)) return false;
  return p.ClockFace != 3 || (Within(p.ProblemMode, 1, 3) && IsPriceList(p.NumberList, p.AnswerBig, p.UnitIndex) &&
                              IsPriceList(p.ItemList, p.AnswerSmall, p.UnitIndex));
}

// The list has six slots whatever the number of goods: the first NumberLimit are the prices and
// the last is the money paid.
bool IsShoppingList(const Problem& p) {
  if (p.QuestionType != 0 || p.ItemList.size() != 6 || !Within(p.NumberLimit, 2, 5)) return false;
  const Prices prices = Prices(p.ItemList).first(p.NumberLimit);
  const Whole paid = p.ItemList.back();
  const Whole change = paid - Total(prices);
  const Round& round = RoundOf(p.MoneyLevel);
  // Money is always left.
  if (paid >= LimitOf(p.MoneyLevel) || change <= 0 || !IsMultiple(paid, round.Money)) return false;
  if (!std::ranges::all_of(prices, [&](Whole price) { return IsMultiple(price, round.Price); })) return false;
  if (p.MoneyLevel > 1) return std::ranges::min(prices) >= LimitOf(p.MoneyLevel) / 10 && change >= 100;
  // Change is tested as an addition, since a subtraction borrows nothing when total and change add
  // without a carry: 900 paid for 300 + 400 leaves 200, and 7 + 2 = 9.
  return std::ranges::min(prices) >= 100 && AddsWithoutCarry(prices) &&
         AddsWithoutCarry(std::array{Total(prices), change});
}

bool AreBanknotes(const Problem& p) {
  // The item list must repeat the amounts in this order, 2, 1, 4, 3. Only the first NumberLimit of
  // them have to be printed notes within the level's range.
  const std::array notes{p.MoneyAmount2, p.MoneyAmount1, p.MoneyAmount4, p.MoneyAmount3};
  const std::array<Whole, 10> printed{100, 200, 500, 1000, 2000, 5000, 10'000, 20'000, 50'000, 100'000};
  const Whole limit = LimitOf(p.MoneyLevel);
  return p.QuestionType > 0 && Within(p.NumberLimit, 2, std::ssize(p.ItemList)) &&
         std::ranges::equal(p.ItemList, Prices(notes).first(p.ItemList.size())) &&
         std::ranges::all_of(Prices(notes).first(p.NumberLimit), [&](Whole note) {
           return std::ranges::count(printed, note) == 1 && Within(note, limit / 10, limit);
         });
}

bool IsMoneyOperation(const Problem& p) {
  const Whole step = RoundOf(p.MoneyLevel).Price;
  const auto is_sum = [&](Whole sum) { return Within(sum, 100, LimitOf(p.MoneyLevel)) && IsMultiple(sum, step); };
  if (p.OperationCode == 0) {
    return p.MoneyLevel == 2 && is_sum(p.Operand1) && is_sum(p.Operand2) && (p.EntryIndex == 1 || is_sum(p.Operand3));
  }
  if (p.OperationCode == 1) {
    // Operand3 is subtracted in either case, so it must be 0 when EntryIndex is 1. At level 2,
    // 9000 - 2000 - 3000 leaves 4000, which passes.
    return is_sum(p.Operand2) && (p.EntryIndex == 1 ? p.Operand3 == 0 : is_sum(p.Operand3)) &&
           is_sum(p.Operand1 - p.Operand2 - p.Operand3);
  }
  // Codes other than 0 and 1 work on Operand1 and QuestionType, and all but 2 need an exact
  // quotient that is itself a valid sum. At level 3, 18 000 by 4 is 4500, exact but no multiple of
  // 1000, so it fails.
  return is_sum(p.Operand1) && Within(p.QuestionType, 2, 9) &&
         (p.OperationCode == 2 || (p.Operand1 % p.QuestionType == 0 && is_sum(p.Operand1 / p.QuestionType)));
}

const InvariantFamily kMoney([](InvariantTable& table) {
  table.Add("TVN2204 TVN3204 TVN3205 TVN3213 TVN3214 TVNS5206", "notes can make up the amount, which is none of them",
            [](const Problem& p) {
              const Whole limit = LimitOf(p.UnitIndex);
              const std::vector<Whole> notes = ChangeNotes(p.UnitIndex, p.ProblemOption);
              return Within(p.ResultValue, limit / 10, limit) &&
                     p.ResultValue % (p.ProblemOption == 1 ? limit / 10 : 100) == 0 && !notes.empty() &&
                     std::ranges::find(notes, p.ResultValue) == notes.end();
            });

  table.Add("TVN2203", "the two children's money fits the level", IsComparison);
  const std::pair<const char*, Whole> kinds[] = {{"TVN2203a TVN3203a TVN3212a TVNS5205a", 1},
                                                 {"TVN2203b TVN3203b TVN3212b TVNS5205b", 2},
                                                 {"TVN2203c TVN3203c TVN3212c TVNS5205c", 3},
                                                 {"TVN2203d TVN3203d TVN3212d TVNS5205d", 4}};
  for (const auto& [codes, kind] : kinds) {
    table.Add(codes, "the two children's money fits the kind and the level",
              [kind](const Problem& p) { return p.ClockFace == kind && IsComparison(p); });
  }

  table.Add("TVN2202 TVN3202 TVN3211 TVNS5204", "prices a shop asks, and money carried that covers them",
            IsShoppingList);
  table.Add("TVN2202a TVN3202a TVN3211a TVNS5204a", "the notes exist and fit the level", AreBanknotes);
  table.Add("TVN3206 TVN3215 TVNS5207", "the sums are ones a shop asks, and so is the result", IsMoneyOperation);
});

}  // namespace
}  // namespace quorvia
