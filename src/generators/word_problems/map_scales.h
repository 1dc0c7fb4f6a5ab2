#pragma once

#include <optional>

#include "core/problem.h"
#include "core/random.h"

// A distance on a map, the real distance, and the scale between them.
namespace quorvia {

// The values are powers of ten of the millimetre.
enum class MapUnit { Millimetre = 0, Centimetre = 1, Decimetre = 2 };
enum class GroundUnit { Metre = 3, Kilometre = 6 };

struct MapScale {
  MapUnit UnitOnMap = MapUnit::Millimetre;
  GroundUnit UnitOnGround = GroundUnit::Kilometre;
  Whole Scale = 0;      // 1 : Scale
  ScaledDecimal OnMap;  // decimetres have one decimal
  Whole OnGround = 0;

  void StoreIn(Problem& problem) const;
};

// Drawn distances in drawn units: 1 to 20 cm on a map of a scale up to 1 : 20 000 000.
MapScale MakeMapScale(RandomSource& random);
// Drawn distances in the given units, within the same bounds.
MapScale MakeMapScaleInUnits(RandomSource& random, MapUnit unit_on_map, GroundUnit unit_on_ground);
constexpr Whole kLargestMapScale = 1'000'000'000;
// The largest scale of a map of Vietnam, on which the country is some 8 cm long.
constexpr Whole kLargestScaleOfVietnam = 20'000'000;

// A map for the given real distance, on which it is 1 to 20 cm long, of a scale up to the largest given; none when the
// distance is not positive or too large.
std::optional<MapScale> MakeMapForDistance(RandomSource& random, Whole kilometres,
                                           Whole largest_scale = kLargestMapScale);

}  // namespace quorvia
