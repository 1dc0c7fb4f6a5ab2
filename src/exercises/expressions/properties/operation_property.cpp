/*
 * Draws the numbers for fifteen kinds of exercise on the laws of multiplication and division, and
 * turns them into lines of work with boxes to fill in. `Draw` settles the kind and repeats
 * `DrawNumbers` until it succeeds, leaving the result in fields of the `Problem`, which `Of` reads
 * back. `Work` then picks a function by kind, which fills `Groups` with the accepted entries and
 * `PropertyWork` with the text. Only the box numbers join the two: "[n]" in a line is the box
 * added to `Groups` at place n, counted from 0, so moving a group means renumbering the text.
 */
#include "exercises/expressions/properties/operation_property.h"

#include <array>

#include "core/arithmetic.h"
#include "generators/expressions/operation_properties.h"

namespace quorvia {
namespace {

using enum OperationProperty::Law;

constexpr auto kWay1 = "Cách 1:";
constexpr auto kWay2 = "Cách 2:";

// Plain digits without grouping, as entries are compared; `PrintedWork` groups long numbers only
// when the text is shown.
QString N(Whole number) { return QString::number(number); }

using Generator = DrawnProperty (*)(RandomSource&, const PropertyBounds&);

// How the numbers of one kind are drawn: its group of laws, its generator and the bound on
// products handed to that generator.
struct KindDraw {
  Whole Group;
  Generator Make;
  Whole LargestProduct = 999'999'999;
};

// The place in the table is the kind less one, so the rows must keep the order of `Law`. Groups
// need not be contiguous: kind 15 stands last but belongs to group 7 with kinds 10 and 11.
const KindDraw kKinds[] = {
    {1, MakeTwoFactors},
    {2, MakeThreeFactors},
    {2, MakeRoundProduct},
    {3, MakeTimesSum},
    {3, MakeTimesPowerOfTenPlusOne},
    {4, MakeTimesDifference, 999},
    {4, MakeTimesPowerOfTenMinusOne},
    {5, MakeSumOfMultiples},
    {6, MakeDifferenceOfMultiples},
    {7, MakeQuotientByProduct},
    {7, MakeQuotientByTwoDivisors},
    {8, MakeTwoMultiples},
    {8, MakeOneMultiple},
    {8, MakeSplitDivisor},
    {7, MakeQuotientByRoundProduct},
};

// Upper bounds by size class, the lower bound being 2. Class 0 is the widest here, not the
// narrowest. The lengths of both tables are repeated in the clamps of `DrawNumbers` and the ranges
// of `Draw`, and must change together with them.
constexpr Whole kLargeBounds[] = {999999, 99, 999, 9999, 99999};
constexpr Whole kSmallBounds[] = {9, 99, 999};

// True for one non-zero digit followed by at least one zero: 400 comes down to 4 and is round, 120
// stops at 12 and is not.
bool IsRound(Whole n) {
  // This also turns away 0, which the loop below would divide by 10 for ever.
  if (n < 10) return false;
  while (n % 10 == 0) n /= 10;
  return n < 10;
}

// The accepted forms of the groups of boxes, in the order of the boxes. A number counts by its value.
class Groups {
 public:
  // One group in one form.
  StepRow& InPlace(const std::vector<Whole>& values) { return Add({values}); }
  // Two boxes that may hold each other's entries.
  StepRow& EitherOrder(Whole first, Whole second) { return Add({{first, second}, {second, first}}); }
  // Adds one group of boxes. Each inner list is one complete accepted form, with one value for
  // each box, so all forms of a group need the same length.
  StepRow& Add(const std::vector<std::vector<Whole>>& forms) {
    std::vector<QStringList> texts;
    for (const std::vector<Whole>& form : forms) {
      QStringList& entries = texts.emplace_back();
      for (const Whole value : form) entries.append(N(value));
    }
    StepRow& row = rows_.AddRow(texts);
    row.TakesLeadingZeros = true;
    return row;
  }
  // An operation spread over a sum or a difference, in two ways: the bracket, which holds `inside`, and then the
  // `whole`; then the `terms` of the bracket, each with the operation as `parts`, and the whole again. The terms of a
  // sum and their parts may stand in either order.
  void SpreadInTwoWays(bool sum, Whole inside, Whole whole, std::array<Whole, 2> terms, std::array<Whole, 2> parts) {
    // The calls fix the box numbers: 0 the bracket, 1 the whole, 2 and 3 the terms, 4 and 5 the
    // parts, 6 the whole again. For 5 x (3 + 4) they take 7, 35, 3 and 4, 15 and 20, 35.
    InPlace({inside});
    InPlace({whole});
    if (sum) {
      // The two pairs are not tied together: a pupil may write 4 + 3 and then 15 + 20.
      EitherOrder(terms[0], terms[1]);
      EitherOrder(parts[0], parts[1]);
    } else {
      // A difference changes when its terms are swapped, so only the written order is accepted.
      InPlace({terms[0], terms[1]});
      InPlace({parts[0], parts[1]});
    }
    InPlace({whole});
  }
  // A group whose forms follow the forms of the group above one by one.
  void FollowingOrder(const std::vector<std::vector<Whole>>& forms) {
    // Form f here is tied to form f of the group added just before, so both need the same number
    // of forms in the same order, and no group may be added between them.
    StepRow& row = Add(forms);
    for (int f = 0; f < static_cast<int>(row.Forms.size()); ++f) row.Forms[f].Follows = {f};
  }
  // Moves the rows out, so it is called once, after the last group has been added.
  SteppedRows Rows() { return std::move(rows_); }

 private:
  SteppedRows rows_;
};

}  // namespace

// The fields read here are the ones `DrawNumbers` and `Draw` write; a change to one side has to be
// made on the other.
OperationProperty OperationProperty::Of(const Problem& problem) {
  return {.Kind = problem.ProblemOption,
          .P = problem.AnswerBig,
          .Q = problem.AnswerSmall,
          .R = problem.Quantity1Big,
          .Pair = problem.Quantity1Small};
}

// Gives the kinds in ascending order: group 7 gives 10, 11 and 15. Groups 1 to 8 each have at
// least one kind; a group outside 0 to 8 gives an empty list.
std::vector<Whole> OperationProperty::KindsOf(Whole group) {
  std::vector<Whole> kinds;
  for (Whole kind = kFactorsInEitherOrder; kind <= kByTwoDivisorsConveniently; ++kind) {
    if (group == 0 || kKinds[kind - 1].Group == group) kinds.push_back(kind);
  }
  return kinds;
}

// A kind outside 1 to 15 belongs to no group and gives 0, without reaching the table.
Whole OperationProperty::GroupOf(Whole kind) {
  return kind >= kFactorsInEitherOrder && kind <= kByTwoDivisorsConveniently ? kKinds[kind - 1].Group : 0;
}

// The first round pair wins, tried in the order p and q, q and r, p and r. For 7, 25 and 4, 7 x 25
// = 175 is not round but 25 x 4 = 100 is, so the result is 2.
Whole OperationProperty::RoundPairOf(Whole p, Whole q, Whole r) {
  const auto pair = [](RoundPair round) { return static_cast<Whole>(round); };
  if (IsRound(p * q)) return pair(RoundPair::FirstAndSecond);
  if (IsRound(q * r)) return pair(RoundPair::SecondAndThird);
  if (IsRound(p * r)) return pair(RoundPair::FirstAndThird);
  return pair(RoundPair::None);
}

bool OperationProperty::DrawNumbers(RandomSource& random, Whole kind, Whole large_class, Whole small_class,
                                    Problem& problem) {
  // A kind or size class out of range is taken as the nearest valid one, which keeps the table
  // lookups within bounds.
  const KindDraw& draw = kKinds[std::clamp<Whole>(kind, kFactorsInEitherOrder, kByTwoDivisorsConveniently) - 1];
  const PropertyBounds bounds{.Large{2, kLargeBounds[std::clamp<Whole>(large_class, 0, 4)]},
                              .Small{2, kSmallBounds[std::clamp<Whole>(small_class, 0, 2)]},
                              .LargestProduct = draw.LargestProduct};
  const DrawnProperty numbers = draw.Make(random, bounds);
  // On failure the numbers already in the problem stay as they were.
  if (!numbers) return false;
  problem.AnswerBig = numbers->P;
  problem.AnswerSmall = numbers->Q;
  problem.Quantity1Big = numbers->R;
  problem.Quantity1Small = static_cast<Whole>(numbers->Arrangement);
  return true;
}

void OperationProperty::Draw(RandomSource& random, Problem& problem) {
  // A valid kind given beforehand is kept; otherwise one is drawn from the group in
  // `ProblemVariant`. The clamp to 0 to 8 ensures that the list is never empty.
  if (problem.ProblemOption < kFactorsInEitherOrder || problem.ProblemOption > kByTwoDivisorsConveniently) {
    const std::vector<Whole> kinds = KindsOf(std::clamp<Whole>(problem.ProblemVariant, 0, 8));
    problem.ProblemOption = random.RandomItem(kinds);
  }
  // The group is set from the kind, even when the kind was given, so the two agree afterwards
  // whatever the variant held before.
  problem.ProblemVariant = GroupOf(problem.ProblemOption);
  // Some pairs of size classes allow no numbers for a kind, so both classes are drawn afresh on
  // each attempt. The problem keeps the pair that succeeded.
  do {
    problem.UnitIndex = random.RandomBetween(0, 4);
    problem.ProblemMode = random.RandomBetween(0, 2);
  } while (!DrawNumbers(random, problem.ProblemOption, problem.UnitIndex, problem.ProblemMode, problem));
}

namespace {

// The instruction and the lines of an operation spread over the bracket of `written` in two ways: through the bracket
// first, then across its terms, whose parts are joined by `sign`.
void SpreadInTwoWays(PropertyWork& work, const QString& written, const QString& through_bracket,
                     const QString& across_terms, const QString& sign) {
  work.Instruction = QString("Tính giá trị biểu thức: %1 bằng hai cách sau:").arg(written);
  // The box numbers follow `Groups::SpreadInTwoWays`. The caller's `through_bracket` has to hold
  // box 0, and `across_terms` boxes 2 and 3.
  work.Lines = {{kWay1, written, through_bracket},
                {{}, {}, "[1]"},
                {kWay2, written, across_terms},
                {{}, {}, "[4] " + sign + " [5]"},
                {{}, {}, "[6]"}};
}

// Whole division that drops any remainder. A zero divisor, as in a property whose numbers were
// never set, gives 0 instead of stopping the program.
Whole Quotient(Whole dividend, Whole divisor) { return divisor == 0 ? 0 : dividend / divisor; }

// The three numbers of a property, and each as it is written.
struct Terms {
  Whole P, Q, R;
  QString WrittenP, WrittenQ, WrittenR;
};
// The callers unpack the result by position, so the fields of `Terms` must keep their order: three
// numbers, then their three texts.
Terms TermsOf(const OperationProperty& property) {
  return {property.P, property.Q, property.R, N(property.P), N(property.Q), N(property.R)};
}

// Kinds 1 to 3: the order of the factors and their grouping, in a product.
void WorkProduct(const OperationProperty& property, int shape, Groups& groups, PropertyWork& work) {
  const auto [p, q, r, sp, sq, sr] = TermsOf(property);
  auto& lines = work.Lines;
  switch (property.Kind) {
    // With 25, 4 and 7 the boxes take 100 and 700 for (25 x 4) x 7, then 28 and 700 for 25 x (4 x
    // 7).
    case kThreeFactorsTwoWays: {
      work.Instruction = QString("Tính giá trị biểu thức: %1 x %2 x %3 bằng hai cách:").arg(sp, sq, sr);
      groups.InPlace({p * q});
      groups.InPlace({p * q * r});
      groups.InPlace({q * r});
      groups.InPlace({p * q * r});
      const QString product = sp + " x " + sq + " x " + sr;
      lines = {{kWay1, product, "[0] x " + sr}, {{}, {}, "[1]"}, {kWay2, product, sp + " x [2]"}, {{}, {}, "[3]"}};
      break;
    }
    case kRoundPairOfFactors: {
      work.Instruction = "Tính tích sau bằng cách nhanh nhất:";
      // A pair that was not recorded is found from the numbers. If none is round, p and q are
      // multiplied first, by the last branch of the choices below.
      const auto pair = static_cast<RoundPair>(NamesRoundPair(property.Pair) ? property.Pair
                                                                             : OperationProperty::RoundPairOf(p, q, r));
      const Whole round = pair == RoundPair::SecondAndThird ? q * r : pair == RoundPair::FirstAndThird ? p * r : p * q;
      const Whole third = pair == RoundPair::SecondAndThird ? p : pair == RoundPair::FirstAndThird ? q : r;
      // For 7 x 25 x 4 this accepts 100 x 7 as well as 7 x 100.
      groups.EitherOrder(round, third);
      groups.InPlace({p * q * r});
      lines = {{{}, sp + " x " + sq + " x " + sr, "[0] x [1]"}, {{}, {}, "[2]"}};
      break;
    }
    // Kind 1, and also any kind that `Work` does not recognise. Any shape but 1 is written as
    // shape 2. For 6 x 8, shape 1 reads 8 x [6] = [48] and shape 2 reads [8] x 6 = [48].
    default: {
      work.Instruction = "Điền số vào các ô trống:";
      groups.InPlace({shape == 1 ? p : q});
      groups.InPlace({p * q});
      lines = {{{}, sp + " x " + sq, shape == 1 ? sq + " x [0] = [1]" : "[0] x " + sp + " = [1]"}};
      break;
    }
  }
}

// Kinds 4 to 9: a product or a quotient spread over the terms of a sum or a difference.
void WorkSpread(const OperationProperty& property, Groups& groups, PropertyWork& work) {
  const auto [p, q, r, sp, sq, sr] = TermsOf(property);
  auto& lines = work.Lines;
  switch (property.Kind) {
    case kTimesSum:
    case kTimesDifference: {
      const bool sum = property.Kind == kTimesSum;
      const QString sign = sum ? "+" : "-";
      const Whole inside = sum ? q + r : q - r;
      const QString written = QString("%1 x (%2 %3 %4)").arg(sp, sq, sign, sr);
      // A product spreads to p x q and p x r, so no division is involved and the two ways agree
      // for any numbers.
      groups.SpreadInTwoWays(sum, inside, p * inside, {q, r}, {p * q, p * r});
      SpreadInTwoWays(work, written, sp + " x [0]", QString("%1 x [2] %2 %1 x [3]").arg(sp, sign), sign);
      break;
    }
    // Here q is one more than a round number, and r plays no part. 36 x 101 becomes 36 x (100 +
    // 1), 36 x 100 + 36 x 1, 3600 + 36 and 3636.
    case kTimesRoundPlusOne: {
      work.Instruction = "Thực hiện nhân một số với một tổng. Tính bằng cách thuận tiện nhất:";
      groups.InPlace({p, q - 1, 1});
      groups.InPlace({p, q - 1, p, 1});
      // Only the two finished products may be swapped; the lines above are accepted just as the
      // rule spreads them.
      groups.EitherOrder(p * (q - 1), p);
      groups.InPlace({p * q});
      lines = {{{}, sp + " x " + sq, "[0] x ([1] + [2])"},
               {{}, {}, "[3] x [4] + [5] x [6]"},
               {{}, {}, "[7] + [8]"},
               {{}, {}, "[9]"}};
      break;
    }
    // Here q is one less than a round number: 36 x 99 becomes 36 x (100 - 1), 3600 - 36 and 3564.
    // The factor p is printed in the first two lines, so it has no box there.
    case kTimesRoundMinusOne: {
      work.Instruction = "Thực hiện nhân một số với một hiệu. Tính bằng cách thuận tiện nhất:";
      groups.InPlace({q + 1, 1});
      groups.InPlace({q + 1, 1});
      groups.InPlace({p * (q + 1), p});
      groups.InPlace({p * q});
      lines = {{{}, sp + " x " + sq, sp + " x ([0] - [1])"},
               {{}, {}, QString("%1 x [2] - %1 x [3]").arg(sp)},
               {{}, {}, "[4] - [5]"},
               {{}, {}, "[6]"}};
      break;
    }
    default: {
      const bool sum = property.Kind == kSumDivided;
      const QString sign = sum ? "+" : "-";
      const Whole inside = sum ? p + q : p - q;
      const QString written = QString("(%1 %2 %3) : %4").arg(sp, sign, sq, sr);
      // The two ways meet in the same value when r divides both p and q: (12 + 18) : 6 is 30 : 6 =
      // 5, and 2 + 3 = 5. With remainders the dropped parts could make them differ.
      groups.SpreadInTwoWays(sum, inside, Quotient(inside, r), {p, q}, {Quotient(p, r), Quotient(q, r)});
      SpreadInTwoWays(work, written, "[0] : " + sr, QString("[2] : %1 %2 [3] : %1").arg(sr, sign), sign);
      break;
    }
  }
}

// Kinds 10, 11 and 15: a number divided by a product, or by its factors one after the other.
void WorkDivisionByProduct(const OperationProperty& property, Groups& groups, PropertyWork& work) {
  const auto [p, q, r, sp, sq, sr] = TermsOf(property);
  auto& lines = work.Lines;
  switch (property.Kind) {
    default: {
      // Kind 15 starts from two divisions in a row and gathers the divisors into a product; kinds
      // 10 and 11 start from the product and take it apart.
      const QString written = property.Kind == kByTwoDivisorsConveniently ? QString("%1 : %2 : %3").arg(sp, sq, sr)
                                                                          : QString("%1 : (%2 x %3)").arg(sp, sq, sr);
      const Whole value = Quotient(p, q * r);
      if (property.Kind == kByProductByTheRule) {
        work.Instruction = QString("Tính giá trị biểu thức: %1 theo quy tắc đã học:").arg(written);
        groups.Add({{p, q, r}, {p, r, q}});
        // The quotient has to match the divisor chosen first. For 60 : (3 x 5), writing 60 : 3 : 5
        // calls for 20 : 5, and 60 : 5 : 3 calls for 12 : 3; mixing the two is not accepted.
        groups.FollowingOrder({{Quotient(p, q), r}, {Quotient(p, r), q}});
        groups.InPlace({value});
        lines = {{{}, written, "[0] : [1] : [2]"}, {{}, {}, "[3] : [4]"}, {{}, {}, "[5]"}};
      } else if (property.Kind == kByProductTwoWays) {
        work.Instruction = QString("Tính giá trị biểu thức: %1 theo hai cách sau:").arg(written);
        groups.InPlace({q * r});
        groups.InPlace({value});
        // The dividend is printed in this kind, so the group holds the two divisors alone, and the
        // next group follows their order.
        groups.EitherOrder(q, r);
        groups.FollowingOrder({{Quotient(p, q), r}, {Quotient(p, r), q}});
        groups.InPlace({value});
        lines = {{kWay1, written, sp + " : [0]"},
                 {{}, {}, "[1]"},
                 {kWay2, written, sp + " : [2] : [3]"},
                 {{}, {}, "[4] : [5]"},
                 {{}, {}, "[6]"}};
      } else {
        work.Instruction = "Chia một số cho một tích. Tính bằng cách thuận tiện nhất:";
        // The order of the divisors does not matter to the next line, since their product is the
        // same: 700 : 25 : 4 becomes 700 : (25 x 4), then 700 : 100 and 7. So no group has to
        // follow this one.
        groups.Add({{p, q, r}, {p, r, q}});
        groups.InPlace({p, q * r});
        groups.InPlace({value});
        lines = {{{}, written, "[0] : ([1] x [2])"}, {{}, {}, "[3] : [4]"}, {{}, {}, "[5]"}};
      }
      break;
    }
  }
}

// Kinds 12 to 14: a product divided by a number.
void WorkDividedProduct(const OperationProperty& property, Groups& groups, PropertyWork& work) {
  const auto [p, q, r, sp, sq, sr] = TermsOf(property);
  auto& lines = work.Lines;
  switch (property.Kind) {
    case kProductDividedTwoWays: {
      const QString written = QString("(%1 x %2) : %3").arg(sp, sq, sr);
      work.Instruction = QString("Tính giá trị biểu thức: %1 bằng hai cách sau:").arg(written);
      const Whole value = Quotient(p * q, r);
      // Way one divides p by r and way two divides q, with the other factor printed. For (12 x 18)
      // : 6 they run 2 x 18 = 36 and 3 x 12 = 36, which agree because 6 divides both factors.
      groups.InPlace({p, r});
      groups.InPlace({Quotient(p, r)});
      groups.InPlace({value});
      groups.InPlace({q, r});
      groups.InPlace({Quotient(q, r)});
      groups.InPlace({value});
      lines = {{kWay1, written, "([0] : [1]) x " + sq}, {{}, {}, "[2] x " + sq}, {{}, {}, "[3]"},
               {kWay2, written, "([4] : [5]) x " + sp}, {{}, {}, "[6] x " + sp}, {{}, {}, "[7]"}};
      break;
    }
    case kProductDividedConveniently: {
      const QString written = QString("(%1 x %2) : %3").arg(sp, sq, sr);
      work.Instruction = QString("Tính giá trị biểu thức: %1 bằng cách thuận tiện nhất:").arg(written);
      // The factor that r divides is divided first, and p is preferred when both would do. For (7
      // x 12) : 4 that is 12, giving (12 : 4) x 7, 3 x 7 and 21.
      const bool divides_p = Divides(r, p);
      const Whole multiple = divides_p ? p : q, other = divides_p ? q : p;
      groups.InPlace({multiple, other});
      groups.EitherOrder(Quotient(multiple, r), other);
      groups.InPlace({Quotient(p * q, r)});
      lines = {{{}, written, "([0] : " + sr + ") x [1]"}, {{}, {}, "[2] x [3]"}, {{}, {}, "[4]"}};
      break;
    }
    default: {
      const QString written = QString("(%1 x %2) : %3").arg(sp, sq, sr);
      work.Instruction = "Tính giá trị biểu thức sau:";
      // The product is worked out first, so r need only divide p x q and not either factor: (6 x
      // 4) : 8 is 24 : 8 = 3.
      groups.InPlace({p * q, r});
      groups.InPlace({Quotient(p * q, r)});
      lines = {{{}, written, "[0] : [1]"}, {{}, {}, "[2]"}};
      break;
    }
  }
}

}  // namespace

PropertyWork OperationProperty::Work(int shape) const {
  Groups groups;
  PropertyWork work;
  // The range tests rely on kinds 4 to 9 and 12 to 14 being numbered without gaps; kind 15 is
  // named singly because it lies apart from 10 and 11. Only `WorkProduct` needs the shape.
  if (Kind >= kTimesSum && Kind <= kDifferenceDivided) {
    WorkSpread(*this, groups, work);
  } else if (Kind == kByProductByTheRule || Kind == kByProductTwoWays || Kind == kByTwoDivisorsConveniently) {
    WorkDivisionByProduct(*this, groups, work);
  } else if (Kind >= kProductDividedTwoWays && Kind <= kProductDividedByTheRule) {
    WorkDividedProduct(*this, groups, work);
  } else {
    WorkProduct(*this, shape, groups, work);
  }
  // Taken last, because the functions above are still adding groups until they return.
  work.Steps = groups.Rows();
  return work;
}

}  // namespace quorvia
