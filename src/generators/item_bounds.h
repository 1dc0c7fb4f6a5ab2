#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/run_context.h"

// What the numbers of an item's problems keep, read from the item's own generator, so that a problem that the teacher
// types for the item keeps it too.
namespace quorvia {

struct NumberBounds {
  // The range of the item, as lessons name it ("trong phạm vi 20"): every number is at most this; 0 for an item whose
  // numbers go beyond the ranges that lessons name, that has decimals, or that has none in its number slots.
  Whole Largest = 0;
  bool Decimals = true;
  // Every number that is not 0 is a round multiple of this (round tens, hundreds or thousands), or 1.
  Whole Multiple = 1;
  // The most places that a decimal has, where the item has decimals; none for no bound.
  std::optional<Whole> Places;

  friend bool operator==(const NumberBounds&, const NumberBounds&) = default;
};

// A calculation written in columns, as the slots of a problem hold it: two whole numbers (Operand1 and Operand2, under
// OperationCode), three (Operand1 to Operand3, under FirstOperationCode and SecondOperationCode), or two amounts of one
// unit (Quantity1Big and Quantity2Big). Each step takes two numbers, the second step the result of the first.
enum class WrittenForm { None, TwoNumbers, ThreeNumbers, Amounts };
struct WrittenStep {
  Operation Sign = Operation::Add;
  Whole First = 0;
  Whole Second = 0;
};
// The steps of the problem in that form; none where its slots hold no such calculation: a sign out of its range (three
// numbers and amounts are only added and subtracted), a decimal, a divisor of 0, or an amount with a part in the
// smaller unit.
std::optional<std::vector<WrittenStep>> StepsOf(const Problem& problem, WrittenForm form);
// Whether a column of the written step carries or borrows (from the units, column 0); in a product, whether the
// product of the first number by a digit of the second does.
bool Regroups(const WrittenStep& step, Whole column);

// What every problem of an item is beyond its numbers, such as a sum without carrying or a division that leaves a
// remainder: each is none where the item's problems differ in it, or have nothing of which it could be said.
struct KindRules {
  // How many columns of the item's calculations carry (or borrow), for the signs of their steps, as lessons name them:
  // none ("không nhớ"), a count ("có nhớ một lần") where Least is Most, or at least one ("có nhớ"), Most being then the
  // largest Whole.
  struct Regrouping {
    Whole Least = 0;
    Whole Most = 0;

    friend bool operator==(const Regrouping&, const Regrouping&) = default;
  };
  WrittenForm Form = WrittenForm::None;
  // The signs of the steps of every calculation of the item, such as + alone for a lesson of sums.
  std::set<std::vector<Operation>> Signs;
  std::map<std::vector<Operation>, Regrouping> Regroupings;
  // Whether a division of two whole numbers leaves a remainder.
  std::optional<bool> Remainder;
  // Whether two fractions have the same denominator.
  std::optional<bool> SameDenominators;
  // Whether the one fraction of the problem can be reduced.
  std::optional<bool> Reducible;

  // What is said of a calculation of two numbers, whole or decimal, or of two fractions, in whichever form it is
  // written (TermsOf), where every problem of the item has one.
  // The operations between the two, such as : alone for a lesson of quotients.
  std::set<Operation> Operations;
  // A number that is one of the two in every calculation: 10 in products by 10, 1 in a lesson of the number 1 in
  // products.
  std::optional<ScaledDecimal> Shared;
  // The result of every sum, difference or product, as in a lesson of the sums that make 10.
  std::optional<ScaledDecimal> Result;
  // The count of digits of the second number of a product or quotient, where it is whole ("nhân với số có một chữ
  // số").
  std::optional<Whole> SecondDigits;
  // Whether some number of every calculation is a decimal: a lesson of decimals takes no calculation of wholes.
  bool WithDecimal = false;
  // How the decimal places of the first number compare with those of the second: -1 fewer, 0 as many, 1 more.
  std::optional<int> PlacesOrder;
  // How the dividend compares with the divisor, -1 smaller (a quotient below 1), 0 equal, 1 larger.
  std::optional<int> QuotientOrder;
  // Whether the quotient of every division of whole numbers that comes out exact ends in 0.
  bool QuotientEndsInZero = false;
  // Whether both fractions of every pair are below 1.
  bool FractionsBelowOne = false;
  // Whether the one fraction of every problem is above 1, so that it can be written as a mixed number.
  bool FractionAboveOne = false;

  friend bool operator==(const KindRules&, const KindRules&) = default;
};

// A calculation of two numbers or two fractions and its operation, as a problem holds it: the operands of
// OperationCode, or the two fractions of it.
struct Terms {
  Operation Sign = Operation::Add;
  bool Fractions = false;
  ScaledDecimal First;  // of numbers; for fractions, their numerators and denominators are in the problem
  ScaledDecimal Second;
};
// Those of the problem; none where it holds no such calculation or its code is no operation.
std::optional<Terms> TermsOf(const Problem& problem);
// The result of a sum, difference or product of numbers; none for a quotient and for fractions.
std::optional<ScaledDecimal> ResultOf(const Terms& terms);

// The steps whose carrying the rules count: those of the rules' form, or where the item has none, the sum or
// difference of two whole numbers (TermsOf) written in columns.
std::optional<std::vector<WrittenStep>> StepsCounted(const KindRules& rules, const Problem& problem);

// The columns in which some step carries, from the units.
std::vector<Whole> CarryingColumns(const std::vector<WrittenStep>& steps);

// The ranges that lessons name, from the smallest.
inline constexpr Whole kNamedRanges[] = {10, 20, 100, 1000, 10'000, 100'000};

// The numbers of a problem in the slots that hold numbers: its operands and result, amounts of one or two units,
// sums of money, the small values (such as the sides of a figure) and a list of numbers. A slot that holds 0 counts as
// no number.
std::vector<ScaledDecimal> NumbersOf(const Problem& problem);
// The numbers of `after` in the slots where `before` held another number or none: those that a panel wrote.
std::vector<ScaledDecimal> NumbersWritten(const Problem& before, const Problem& after);

// The least named range, whole or decimal, the roundness and the places that hold every number of the problems, and
// the result of every step of their calculations in the form.
NumberBounds BoundsHolding(const std::vector<Problem>& problems, WrittenForm form = WrittenForm::None);
// What all the problems are alike in.
KindRules KindHolding(const std::vector<Problem>& problems);

// The problems that the generators of the item that `context` plays draw with a fixed seed, from each of its codes
// (ItemCodes, and ProblemCode), so that its bounds and kind are the same whichever of them opened the panel; none for
// an item without a generator. They stay until the draws of another item are asked for.
const std::vector<Problem>& DrawsOfItem(const RunContext& context);
// The bounds of the item, from its draws; no named range from the fourth grade on.
NumberBounds BoundsOfItem(const RunContext& context, const std::vector<Problem>& draws);
NumberBounds BoundsOfItem(const RunContext& context);
KindRules KindOfItem(const RunContext& context);

// The bounds of the whole numbers that a grade of the first three is taught (to 100, 1000 and 100 000), for the items
// whose generator leaves their numbers to the window; none from the fourth grade on.
NumberBounds BoundsOfGrade(Whole grade);

// The rules of KindRules that are said of the two terms of a calculation (TermsOf), in the order in which they are
// held.
enum class TermsRule {
  Operation,
  Shared,
  Result,
  WithDecimal,
  Places,
  SecondDigits,
  QuotientOrder,
  QuotientEndsInZero,
  FractionsBelowOne,
  FractionAboveOne,
};
// The first of those rules that the problem breaks; none where it keeps them all.
std::optional<TermsRule> TermsRuleBroken(const KindRules& rules, const Problem& problem);

// Whether the number keeps the bounds.
bool Keeps(const NumberBounds& bounds, const ScaledDecimal& number);
// Whether the problem keeps each rule that can be said of it.
bool Keeps(const KindRules& rules, const Problem& problem);

}  // namespace quorvia
