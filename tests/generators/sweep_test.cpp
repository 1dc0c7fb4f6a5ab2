/*
 * Draws problems for each code from a seeded context and tests them against the rows of the
 * invariant table. The first two tests compare that table with the list of codes in both
 * directions, so that neither holds a code the other lacks. The third replays one seed in two
 * contexts and expects equal problems.
 */
#include <QRegularExpression>

#include "generators/invariants.h"
#include "generators/problem_data.h"
#include "support/testing.h"

namespace quorvia {
namespace {

constexpr int kGrades = 5;

RunContext SeededContext(std::uint64_t seed) { return {.Random = RandomSource(seed), .Today = QDate(2024, 2, 29)}; }

// Successive draws go through the grades.
void Draw(RunContext& context, const QString& code) {
  // The count is read before MakeProblemData raises it, so a fresh context starts at grade 1 and
  // its sixth draw returns there.
  context.ActionGrade = 1 + context.ProblemCount % kGrades;
  MakeProblemData(context, code);
}

// Reports the first problem that breaks each invariant.
void Sweep(const QString& code, std::vector<Invariant> invariants) {
  RunContext context = SeededContext(1);
  for (int draws_left = SweepDraws(); draws_left > 0; --draws_left) {
    Draw(context, code);
    // A broken invariant is dropped after one report, while the rest go on being tested in later
    // draws.
    std::erase_if(invariants, [&](const Invariant& invariant) {
      if (invariant.Holds(context)) return false;
      ADD_FAILURE() << code << " breaks \"" << invariant.Name << "\" in draw " << context.ProblemCount << ", grade "
                    << context.ActionGrade << ": " << Describe(context.CurrentProblem);
      return true;
    });
  }
}

// QUORVIA_SWEEP_CODES, a regular expression, narrows the sweep to the codes that match it.
TEST(Sweep, EveryProblemKeepsItsInvariants) {
  // An unset variable gives an empty pattern, which matches every code. Matching is unanchored, so
  // 2102 selects C2102 and M2102 alike.
  const QRegularExpression wanted(qEnvironmentVariable("QUORVIA_SWEEP_CODES"));
  const QStringList known = ProblemCodes();
  const InvariantTable table = AllInvariants();
  for (const auto& [code, invariants] : table.ByCode()) {
    EXPECT_TRUE(known.contains(code)) << code << " is no problem code";
    if (wanted.match(code).hasMatch()) Sweep(code, invariants);
  }
}

TEST(Sweep, LeavesNoCodeOut) {
  const InvariantTable table = AllInvariants();
  for (const QString& code : ProblemCodes())
    EXPECT_TRUE(table.ByCode().contains(code))
        << "problem code " << code
        << " has no invariants row: add one to its family's tests/generators/*_invariants.cpp";
}

TEST(Sweep, TheSameSeedGivesTheSameProblems) {
  for (const QString& code : ProblemCodes()) {
    RunContext first = SeededContext(7);
    RunContext second = SeededContext(7);
    // As many draws as grades, so each code is compared once in each grade.
    for (int draw = 0; draw < kGrades; ++draw) {
      Draw(first, code);
      Draw(second, code);
      ASSERT_EQ(Describe(first.CurrentProblem), Describe(second.CurrentProblem)) << code;
    }
  }
}

}  // namespace
}  // namespace quorvia
