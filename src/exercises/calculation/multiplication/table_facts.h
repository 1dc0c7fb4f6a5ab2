#pragma once

#include <vector>

#include "core/problem.h"
#include "core/random.h"

namespace quorvia {

// One row of a multiplication or division table.
struct TableFact {
  Whole First;
  Whole Second;
  Whole Result;
};

// Five rows of the table of `choice`, or of the tables that it mixes (kTables1To5 and its kin).
std::vector<TableFact> DrawTableFacts(RandomSource& random, Operation operation, Whole choice);

// A fact seen as equal groups: a x b is b groups of a objects; a : b shares a objects among b groups.
struct GroupFact {
  explicit GroupFact(const Problem& problem)
      : First(problem.Operand1), Groups(problem.Operand2), Multiplies(problem.MainOperation() == Operation::Multiply) {}

  Operation Does() const { return Multiplies ? Operation::Multiply : Operation::Divide; }
  Whole PerGroup() const { return Multiplies ? First : First / std::max<Whole>(Groups, 1); }
  Whole Result() const { return Multiplies ? First * Groups : PerGroup(); }

  Whole First;
  Whole Groups;
  bool Multiplies;
};

}  // namespace quorvia
