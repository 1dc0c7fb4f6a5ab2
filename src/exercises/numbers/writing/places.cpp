#include "exercises/numbers/writing/places.h"

#include <algorithm>

namespace quorvia {
namespace {

constexpr const char* kPlaceNames[] = {"đơn vị", "chục",       "trăm",       "nghìn", "chục nghìn", "trăm nghìn",
                                       "triệu",  "chục triệu", "trăm triệu", "tỉ",    "chục tỉ",    "trăm tỉ"};
constexpr int kPlaces = std::size(kPlaceNames);
constexpr int kPlacesInClass = 3;

// The lowest `single_places` digits one by one, and the rest by classes. A part is named after its lowest place.
std::vector<NumberPart> Split(QString digits, int single_places) {
  std::vector<NumberPart> parts;
  for (int place = 0; place < kPlaces && !digits.isEmpty();) {
    const int width = place < single_places ? 1 : kPlacesInClass;
    parts.push_back({kPlaceNames[place], digits.right(width), place});
    digits.chop(width);
    place += width;
  }
  std::ranges::reverse(parts);
  return parts;
}

}  // namespace

std::vector<NumberPart> SplitPlaceDigits(const QString& digits) { return Split(digits, kPlaces); }
std::vector<NumberPart> SplitClasses(const QString& digits) { return Split(digits, 0); }
std::vector<NumberPart> SplitPlaceGroups(const QString& digits) { return Split(digits, kPlacesInClass); }

}  // namespace quorvia
