#pragma once

#include <QString>

#include <array>
#include <vector>

#include "core/problem.h"
#include "core/random.h"
#include "generators/measures/units.h"

// Weighing an item on a two-pan balance with weights of 1, 2 and 5 kg or 100, 200 and 500 g.
namespace quorvia::scales {

enum class Unit { Kilograms = 0, Grams = 1 };

struct WeighItem {
  QString Name;
  QString Picture;  // under Common/
  Whole Least;      // in weight units: kilograms, or hundreds of grams
  Whole Most;
};

// The items of a unit, in the order of their rows.
const std::vector<WeighItem>& ItemsOf(Unit unit);

// A problem as drawn: the unit in ProblemKind (`kWeighsInKilograms` or `kWeighsInGrams`), whether the pupil weighs in
// QuestionType (1) or reads a balance that the window has levelled (0), the item's row in Operand1 and its weight, in
// kilograms or grams, in ResultValue.
struct Weighing {
  static constexpr Whole kReadsTheBalance = 0, kWeighs = 1;  // QuestionType

  Unit Kind = Unit::Kilograms;
  bool PupilWeighs = false;
  Whole Row = 0;
  Whole Weight = 0;

  static Weighing Of(const Problem& problem);
  const WeighItem& Item() const { return ItemsOf(Kind)[Row]; }
  // A weight unit is a kilogram or a hundred grams.
  Whole UnitSize() const { return Kind == Unit::Grams ? 100 : 1; }
  Whole Units() const { return Weight / UnitSize(); }
  // The values of the three weights, the smallest first.
  std::array<Whole, 3> WeightValues() const;
  QString Symbol() const { return Kind == Unit::Grams ? "g" : "kg"; }
};

// Draws an item of the problem's unit and its weight.
void DrawItem(Problem& problem, RandomSource& random);

// The weights, by kind 0 to 2, that make `units` with the largest first, as the window puts them on a level balance:
// 7 = 5 + 2, 6 = 5 + 1, 4 = 2 + 2.
std::vector<int> LevellingWeights(Whole units);

// How far each pan stands below its level place, in twips, and to which side the needle leans (1 to the weights,
// -1 to the item), with `placed` units on the weights' pan against an item of `target` units.
struct Balance {
  static constexpr double kTravel = 540;
  double ItemPan = 0;
  double WeightsPan = 0;
  int Lean = 0;
};
Balance BalanceOf(Whole placed, Whole target);

}  // namespace quorvia::scales
