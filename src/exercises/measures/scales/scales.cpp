/*
 * Turns a drawn problem into an item and its weight on a two-pan balance, and works out how the
 * pans stand. DrawItem picks a row of the unit's table and stores row and weight in the problem;
 * Weighing::Of reads both back and forces them into range. LevellingWeights and BalanceOf count in
 * weight units, so grams are divided by UnitSize before they get here. The item tables are built
 * once and shared by later calls.
 */
#include "exercises/measures/scales/scales.h"

#include <algorithm>
#include <cmath>

namespace quorvia::scales {

// Operand1 holds a position in these tables, so a row inserted or moved changes the item that a
// stored problem means.
const std::vector<WeighItem>& ItemsOf(Unit unit) {
  static const auto table = [](std::initializer_list<std::tuple<const char*, const char*, Whole, Whole>> rows) {
    std::vector<WeighItem> items;
    for (const auto& [name, file, least, most] : rows) {
      items.push_back({name, QString("Khac/Doluong/%1.gif").arg(file), least, most});
    }
    return items;
  };
  static const std::vector<WeighItem> grams = table({
      {"Thịt lợn", "can16", 2, 6},
      {"Bắp ngô", "can21", 1, 5},
      {"Đĩa ổi", "can22", 1, 4},
      {"Đĩa dâu tây", "can27", 1, 6},
      {"Đĩa rau cải", "can28", 1, 5},
      {"Đĩa cà chua", "can29", 1, 5},
      {"Quả dứa", "can30", 1, 3},
      {"Đĩa thịt lợn", "can31", 2, 7},
      {"Đĩa măng cụt", "can32", 1, 5},
      {"Đĩa khoai lang", "can33", 2, 5},
      {"Đĩa đào", "can34", 1, 5},
      {"Rau muống", "can35", 1, 5},
      {"Đĩa chanh", "can36", 2, 4},
      {"Cá chép", "can37", 1, 6},
      {"Chùm nho", "can5", 1, 5},
      {"Quả thanh long", "do10", 1, 5},
      {"Đĩa cam", "can24", 1, 5},
  });
  static const std::vector<WeighItem> kilograms = table({
      {"Chồng gạch", "do1", 1, 3},
      {"Đĩa khoai tây", "do2", 1, 1},
      {"Cây bắp cải", "do3", 1, 2},
      {"Con gà", "do4", 1, 2},
      {"Quả bí ngô", "do5", 1, 1},
      {"Giỏ quả", "do6", 1, 2},
      {"Túi quả", "do7", 1, 3},
      {"Túi gạo", "do8", 1, 5},
      {"Con vịt", "do12", 1, 2},
      {"Túi đồ", "do13", 1, 7},
      {"Túi ngô", "do14", 1, 4},
  });
  return unit == Unit::Grams ? grams : kilograms;
}

// A kind other than kWeighsInKilograms counts as grams. The integer division drops part of a unit:
// 250 g is read as 200 g, and 900 g is held at 700 g.
Weighing Weighing::Of(const Problem& problem) {
  Weighing weighing;
  weighing.Kind = problem.ProblemKind == kWeighsInKilograms ? Unit::Kilograms : Unit::Grams;
  weighing.PupilWeighs = problem.QuestionType == kWeighs;
  weighing.Row = std::clamp<Whole>(problem.Operand1, 0, std::ssize(ItemsOf(weighing.Kind)) - 1);
  // A weight that no three weights make is read as the largest that they do.
  weighing.Weight = std::clamp<Whole>(problem.ResultValue / weighing.UnitSize(), 1, 7) * weighing.UnitSize();
  return weighing;
}

std::array<Whole, 3> Weighing::WeightValues() const {
  const Whole unit = UnitSize();
  return {unit, 2 * unit, 5 * unit};
}

// ProblemKind has to be set beforehand, as it selects the table and the factor 100 for grams.
void DrawItem(Problem& problem, RandomSource& random) {
  const Unit unit = problem.ProblemKind == kWeighsInKilograms ? Unit::Kilograms : Unit::Grams;
  const auto& items = ItemsOf(unit);
  problem.Operand1 = random.RandomBetween(0, static_cast<double>(items.size()) - 1);
  const WeighItem& item = items[problem.Operand1];
  problem.ResultValue = random.RandomBetween(static_cast<double>(item.Least), static_cast<double>(item.Most)) *
                        (unit == Unit::Grams ? 100 : 1);
}

std::vector<int> LevellingWeights(Whole units) {
  static constexpr Whole kValues[] = {1, 2, 5};
  std::vector<int> kinds;
  // The kind drops only when its weight is too heavy for the rest, so one kind can repeat: 4 takes
  // 2, leaves 2 and takes 2 again. Zero or less gives an empty list.
  for (int kind = 2; kind >= 0 && units > 0;) {
    if (kValues[kind] <= units) {
      kinds.push_back(kind);
      units -= kValues[kind];
    } else {
      --kind;
    }
  }
  return kinds;
}

Balance BalanceOf(Whole placed, Whole target) {
  // One unit moves a pan by a step, so that the item's whole weight lifts its pan to the level.
  const double step = std::nearbyint(Balance::kTravel / static_cast<double>(std::max<Whole>(target, 1)));
  // With a target of 4 a step is 135 twips: 1 unit placed leaves the item's pan 405 down, and 6
  // units put the weights' pan 270 down.
  const Whole difference = placed - target;
  if (difference > 0) {
    return {.WeightsPan = std::min(step * static_cast<double>(difference), Balance::kTravel), .Lean = 1};
  }
  if (difference < 0) {
    return {.ItemPan = std::max(Balance::kTravel - step * static_cast<double>(placed), 0.0), .Lean = -1};
  }
  return {};
}

}  // namespace quorvia::scales
