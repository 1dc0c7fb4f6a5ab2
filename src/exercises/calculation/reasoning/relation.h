#pragma once

#include "core/problem.h"
#include "core/random.h"
#include "generators/calculation/multiplication.h"

namespace quorvia {

// A word problem in which one number is so many times another, with its one step.
struct Relation {
  // Draws the people and things that the question speaks of.
  Relation(const Problem& problem, RandomSource& random);

  RelationKind Kind;
  QString Question;
  Whole First;
  Operation Does = Operation::Divide;
  Whole Second;
  Whole Result;
  QString BeforeAnswer;  // "1/" where the answer is a part
  QString Unit;
};

}  // namespace quorvia
