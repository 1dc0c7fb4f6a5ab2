#pragma once

#include "core/problem.h"
#include "core/random.h"

namespace quorvia {

// The values are those of the slot ProblemKind.
enum class RelationKind { TimesLarger = 1, TimesSmaller, HowManyTimes, WhatPart, GivenPart };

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
