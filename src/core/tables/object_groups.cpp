#include "core/tables/object_groups.h"

#include <array>

namespace quorvia {
namespace {

constexpr std::array<Whole, 8> kAnimals = {60, 41, 42, 44, 68, 315, 219, 223};
constexpr std::array<Whole, 4> kFarmAnimals = {60, 41, 42, 223};  // chickens, ducks, rabbits, pigs
constexpr std::array<Whole, 12> kToys = {43, 57, 49, 410, 141, 142, 143, 144, 145, 146, 147, 148};
constexpr std::array<Whole, 17> kSchoolThings = {412, 413, 414, 420, 321, 224, 125, 126, 127,
                                                 128, 129, 130, 131, 132, 133, 134, 135};
constexpr std::array<Whole, 11> kFood = {46, 411, 217, 218, 222, 136, 137, 138, 139, 140, 255};

}  // namespace

std::span<const Whole> ObjectCodesOfGroup(Whole group) {
  switch (group) {
    case 1:
      return kAnimals;
    case 2:
      return kToys;
    case 3:
      return kSchoolThings;
    case 4:
      return kFood;
    default:
      return {};
  }
}

std::span<const Whole> ObjectCodesForStory(Whole group, const QString& story) {
  if (group == 1 && story.contains("trại")) return kFarmAnimals;
  return ObjectCodesOfGroup(group);
}

QString MaskOfGroup(Whole group) {
  QString mask(4, u'0');
  if (group >= 1 && group <= kObjectGroupCount) mask[static_cast<int>(kObjectGroupCount - group)] = u'1';
  return mask;
}

}  // namespace quorvia
