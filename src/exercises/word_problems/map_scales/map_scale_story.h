#pragma once

#include <QString>

#include <optional>

#include "core/problem.h"
#include "core/tables/records.h"
#include "generators/word_problems/map_scales.h"

namespace quorvia {

// The problem slots of a map-scale problem on a map of scale 1 : N. ProblemVariant 1 asks the real distance from a
// distance on the map, 2 the distance on the map from the real one. ProblemMode 1 names two places of the place
// table, row EntryIndex; 0 names none. ProblemOption 0 asks for the working and the answer, 1 for the answer alone.
// QuestionType is the unit on the map and ProblemKind the real unit, each the power of ten of the unit in millimetres
// (0 mm, 1 cm, 2 dm; 3 m, 6 km). MapDistance is N, RealDistance the real distance, and ResultValue with ResultPlaces
// the distance on the map.
struct MapScaleStory {
  // The values of the slots.
  static constexpr Whole kAsksRealDistance = 1, kAsksDistanceOnMap = 2;  // ProblemVariant
  static constexpr Whole kNamesNoPlaces = 0, kNamesPlaces = 1;           // ProblemMode
  static constexpr Whole kAsksWorking = 0, kAsksAnswerAlone = 1;         // ProblemOption

  bool AsksRealDistance = true;  // kind 1
  bool WithWorking = true;
  QString Question;
  QString AnswerLine;
  QString MapUnit;
  QString RealUnit;
  QString OnMap;        // d
  QString Scale;        // N
  QString OnMapTimesN;  // d x N, in the map unit; in kind 2 the real distance in the map unit, R'
  QString Real;         // in the real unit
  QString Quotient;     // R' : N, the distance on the map

  // The scale line: first factor or dividend, sign, N, result.
  QString ScaleFirst() const { return AsksRealDistance ? OnMap : OnMapTimesN; }
  QString ScaleSign() const { return AsksRealDistance ? "x" : ":"; }
  QString ScaleResult() const { return AsksRealDistance ? OnMapTimesN : Quotient; }
  // The conversion line: an amount and its unit equal to another.
  QString ConvertedFrom() const { return AsksRealDistance ? OnMapTimesN : Real; }
  QString ConvertedFromUnit() const { return AsksRealDistance ? MapUnit : RealUnit; }
  QString ConvertedTo() const { return AsksRealDistance ? Real : OnMapTimesN; }
  QString ConvertedToUnit() const { return AsksRealDistance ? RealUnit : MapUnit; }
  QString Answer() const { return AsksRealDistance ? Real : OnMap; }
  QString AnswerUnit() const { return AsksRealDistance ? RealUnit : MapUnit; }
};

// A map for the real distance between two places of the place table; a map of Vietnam shows the whole country.
std::optional<MapScale> MapOfPlace(RandomSource& random, const MapPlaceRecord& place);

// The unit of a power of ten of the millimetre; empty for any other power.
QString MapUnitText(Whole power);

// Whether the slots make a problem whose numbers agree: a positive scale, and a distance on the map that is the
// real one divided by the scale.
bool IsSoundMapScale(const Problem& problem);

// The story of the problem; `place` is the row of the place table for a problem that names places.
MapScaleStory TellMapScale(const Problem& problem, const std::optional<MapPlaceRecord>& place);

}  // namespace quorvia
