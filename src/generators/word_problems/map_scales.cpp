#include "generators/word_problems/map_scales.h"

#include <algorithm>
#include <vector>

namespace quorvia {
namespace {

constexpr Whole kLargestFreeScale = 20'000'000;  // of a map not of given places
// A real length told in metres is a street's or a field's, on a plan of up to 1 : 100 000.
constexpr Whole kLargestScaleInMetres = 100'000;
constexpr Whole kLargestScaleHead = 100;  // what stands before the zeros of a scale
constexpr Whole kLongestDistance = 32767;

Whole PlacesOf(MapUnit unit) { return unit == MapUnit::Decimetre ? 1 : 0; }

// The bounds of a distance on a map in its unit, the last digit of decimetres being a centimetre: 1 to 20 cm, since a
// shorter one cannot be measured with a school ruler and a longer one leaves a book's page. A length under a decimetre
// is told in centimetres, not as "0,4 dm".
Whole ShortestOnMap(MapUnit unit) { return unit == MapUnit::Centimetre ? 1 : 10; }
Whole LongestOnMap(MapUnit unit) { return unit == MapUnit::Millimetre ? 200 : 20; }

// The zeros of the scale at which the last digit on the map stands for one unit on the ground.
Whole ZerosBetween(MapUnit on_map, GroundUnit on_ground) {
  return static_cast<Whole>(on_ground) - static_cast<Whole>(on_map) + PlacesOf(on_map);
}

std::optional<MapScale> MakeMapScaleFromDistance(RandomSource& random, MapUnit unit, Whole kilometres,
                                                 Whole largest_scale) {
  // The handy divisors that bring the distance down to the size of a map in a book, or else the smallest that does.
  const Whole zeros = ZerosBetween(unit, GroundUnit::Kilometre);
  std::vector<Whole> heads;
  for (Whole on_map = LongestOnMap(unit); on_map >= ShortestOnMap(unit); --on_map) {
    const Whole head = kilometres / on_map;
    if (kilometres % on_map == 0 && head * Pow10(zeros) <= largest_scale &&
        (heads.empty() || head <= kLargestScaleHead)) {
      heads.push_back(head);
    }
  }
  if (heads.empty()) return std::nullopt;
  const Whole head = random.RandomItem(heads);
  return MapScale{unit, GroundUnit::Kilometre, head * Pow10(zeros), {kilometres / head, PlacesOf(unit)}, kilometres};
}

MapUnit DrawMapUnit(RandomSource& random) { return static_cast<MapUnit>(random.RandomBetween(0, 2)); }

}  // namespace

void MapScale::StoreIn(Problem& problem) const {
  problem.QuestionType = static_cast<Whole>(UnitOnMap);
  problem.ProblemKind = static_cast<Whole>(UnitOnGround);
  problem.MapDistance = Scale;
  problem.RealDistance = OnGround;
  problem.SetResultDecimal(OnMap);
}

MapScale MakeMapScale(RandomSource& random) {
  const MapUnit unit_on_map = DrawMapUnit(random);
  return MakeMapScaleInUnits(random, unit_on_map, random.RandomItem({GroundUnit::Metre, GroundUnit::Kilometre}));
}

MapScale MakeMapScaleInUnits(RandomSource& random, MapUnit unit_on_map, GroundUnit unit_on_ground) {
  const Whole places = PlacesOf(unit_on_map);
  // At most 20 cm on a map of a scale up to 1 : 20 000 000, which is 4000 km.
  const Whole on_map = random.RandomBetween(ShortestOnMap(unit_on_map), LongestOnMap(unit_on_map));
  const Whole fewest_zeros = ZerosBetween(unit_on_map, unit_on_ground);
  const Whole largest_scale = unit_on_ground == GroundUnit::Metre ? kLargestScaleInMetres : kLargestFreeScale;
  const Whole head = random.RandomBetween(1, std::min(kLargestScaleHead, largest_scale / Pow10(fewest_zeros)));
  const Whole zeros_for_distance = places + TruncateNumber(Log10(RoundToEven(1e9 / (on_map * head))));
  const Whole most_zeros = std::min<Whole>(zeros_for_distance, DigitCount(largest_scale / head) - 1);
  const Whole zeros = random.RandomBetween(fewest_zeros, std::max(fewest_zeros, most_zeros));
  return {
      unit_on_map, unit_on_ground, head * Pow10(zeros), {on_map, places}, on_map * head * Pow10(zeros - fewest_zeros)};
}

std::optional<MapScale> MakeMapForDistance(RandomSource& random, Whole kilometres, Whole largest_scale) {
  if (kilometres < 1 || kilometres > kLongestDistance) return std::nullopt;
  if (const auto map = MakeMapScaleFromDistance(random, DrawMapUnit(random), kilometres, largest_scale)) return map;
  // A large prime is one unit on the map, and then centimetres take a tenth of the scale of millimetres.
  return MakeMapScaleFromDistance(random, MapUnit::Centimetre, kilometres, largest_scale);
}

}  // namespace quorvia
