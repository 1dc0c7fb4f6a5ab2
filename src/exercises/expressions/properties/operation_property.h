#pragma once

#include "core/problem.h"
#include "core/random.h"
#include "generators/expressions/operation_properties.h"
#include "services/steps/stepped_rows.h"

namespace quorvia {

// Whether a law's Pair names one of the round pairs of its three numbers; 0 leaves it to be found.
inline bool NamesRoundPair(Whole pair) {
  return pair >= static_cast<Whole>(RoundPair::FirstAndSecond) && pair <= static_cast<Whole>(RoundPair::FirstAndThird);
}

// One line of written work. Its text after the "=" names box n as "[n]"; the signs are written "x", ":" and "-".
struct PropertyLine {
  QString Heading;  // "Cách 1:" or "Cách 2:" on the first line of a way
  QString Before;   // the expression, on the first line of a way
  QString After;
  // A line without one compares: it begins at the "=" column, and its sign boxes take "<", ">" and "=".
  bool HasEquals = true;
};

// A law applied to numbers, worked in lines of boxes: what the pupil is told, the accepted forms of every group of
// boxes, and the lines in which the boxes stand, in the order of the boxes.
struct PropertyWork {
  QString Instruction;
  SteppedRows Steps;
  std::vector<PropertyLine> Lines;
};

// A law of multiplication and division applied to p, q and r, in one of fifteen kinds: 1 p x q = q x p; 2 p x q x r
// in two ways; 3 p x q x r by its round pair; 4 p x (q + r) and 6 p x (q - r) in two ways; 5 p x 101 and 7 p x 99 the
// convenient way; 8 (p + q) : r and 9 (p - q) : r in two ways; 10 p : (q x r) by the rule and 11 in two ways; 12
// (p x q) : r in two ways, 13 the convenient way and 14 by the general rule; 15 p : q : r the convenient way.
struct OperationProperty {
  // The kinds, as the problem's `ProblemOption` holds them.
  enum Law : Whole {
    kFactorsInEitherOrder = 1,
    kThreeFactorsTwoWays = 2,
    kRoundPairOfFactors = 3,
    kTimesSum = 4,
    kTimesRoundPlusOne = 5,
    kTimesDifference = 6,
    kTimesRoundMinusOne = 7,
    kSumDivided = 8,
    kDifferenceDivided = 9,
    kByProductByTheRule = 10,
    kByProductTwoWays = 11,
    kProductDividedTwoWays = 12,
    kProductDividedConveniently = 13,
    kProductDividedByTheRule = 14,
    kByTwoDivisorsConveniently = 15,
  };

  Whole Kind = kFactorsInEitherOrder;
  Whole P = 0;
  Whole Q = 0;
  Whole R = 0;
  Whole Pair = 0;  // kind 3: 1 for p and q, 2 for q and r, 3 for p and r

  static OperationProperty Of(const Problem& problem);
  // The kinds of a group of laws, as the teacher and the reviews name them; group 0 holds all fifteen.
  static std::vector<Whole> KindsOf(Whole group);
  static Whole GroupOf(Whole kind);
  // Draws the size classes and, within them, the numbers of the problem's kind, which is drawn from its group when
  // it has none.
  static void Draw(RandomSource& random, Problem& problem);
  // Draws numbers of `kind` within the size classes of the problem; false when the classes allow none.
  static bool DrawNumbers(RandomSource& random, Whole kind, Whole large_class, Whole small_class, Problem& problem);

  // Which two of the three factors make a round product, as the value of a RoundPair.
  static Whole RoundPairOf(Whole p, Whole q, Whole r);

  // Kind 1 is written in one of two shapes: 1 q x [p], 2 [q] x p.
  PropertyWork Work(int shape = 1) const;
};

}  // namespace quorvia
