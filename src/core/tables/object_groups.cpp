#include "core/tables/object_groups.h"

#include <algorithm>
#include <array>

#include "core/tables/data_source.h"

namespace quorvia {
namespace {

constexpr std::array<Whole, 8> kAnimals = {60, 41, 42, 44, 68, 315, 219, 223};
constexpr std::array<Whole, 4> kFarmAnimals = {60, 41, 42, 223};            // chickens, ducks, rabbits, pigs
constexpr std::array<Whole, 6> kHomeAnimals = {60, 41, 42, 223, 315, 219};  // and fish and birds
constexpr std::array<Whole, 12> kToys = {43, 57, 49, 410, 141, 142, 143, 144, 145, 146, 147, 148};
constexpr std::array<Whole, 17> kSchoolThings = {412, 413, 414, 420, 321, 224, 125, 126, 127,
                                                 128, 129, 130, 131, 132, 133, 134, 135};
constexpr std::array<Whole, 11> kFood = {46, 411, 217, 218, 222, 136, 137, 138, 139, 140, 255};
// What a school's kitchen buys for meals: all the food but sweets.
constexpr std::array<Whole, 10> kKitchenFood = {46, 411, 217, 218, 136, 137, 138, 139, 140, 255};

// Balls, balloons and toy cars: a child has two dice, not twelve.
constexpr std::array<Whole, 3> kSmallToys = {43, 49, 141};
// Balls, balloons, kites and teddy bears, which a stall at the market sells; dice, drums and robots are sold in shops.
constexpr std::array<Whole, 4> kMarketToys = {43, 49, 410, 57};
// Notebooks, books, pencils, pens, ballpoints, rulers, crayons, paper clips, sheets of paper and labels.
constexpr std::array<Whole, 10> kSmallSchoolThings = {412, 413, 414, 420, 321, 224, 127, 131, 134, 135};
// Apples, oranges, bananas, biscuits, sweets, eggs, pears and mangoes.
constexpr std::array<Whole, 8> kSmallFood = {46, 411, 217, 218, 222, 136, 137, 138};

// A story of a trade that counts its things by the ten, where large things are counted too.
bool TellsOfTrade(const StoryRecord& story) {
  const bool trades =
      story.Content.contains("cửa hàng") || story.Content.contains("chợ") || story.Content.contains("Bếp ăn");
  return trades && story.DataType <= 2;
}

}  // namespace

std::span<const Whole> ObjectCodesOfGroup(Whole group) {
  switch (group) {
    case object_group::kAnimals:
      return kAnimals;
    case object_group::kToys:
      return kToys;
    case object_group::kSchoolThings:
      return kSchoolThings;
    case object_group::kFood:
      return kFood;
    default:
      return {};
  }
}

std::span<const Whole> ObjectCodesForStory(Whole group, const StoryRecord& story) {
  if (group == object_group::kAnimals) {
    return story.Content.contains("trại") ? std::span<const Whole>(kFarmAnimals) : kHomeAnimals;
  }
  if (story.Content.contains("chợ") && group == object_group::kToys) return kMarketToys;
  if (story.Content.contains("chợ") && group == object_group::kSchoolThings) return kSmallSchoolThings;
  if (group == object_group::kFood && story.Content.contains("Bếp ăn")) return kKitchenFood;
  if (TellsOfTrade(story)) return ObjectCodesOfGroup(group);
  switch (group) {
    case object_group::kToys:
      return kSmallToys;
    case object_group::kSchoolThings:
      return kSmallSchoolThings;
    case object_group::kFood:
      return kSmallFood;
    default:
      return {};
  }
}

std::vector<StoryRecord> PictureStories(const std::vector<StoryRecord>& stories, Whole type, Whole group) {
  std::vector<StoryRecord> told = DataSource::SearchTQhs(stories, type, MaskOfGroup(group));
  std::erase_if(told, [](const StoryRecord& story) { return story.DataType != 1; });
  return told;
}

QString MaskOfGroup(Whole group) {
  QString mask(4, u'0');
  if (group >= 1 && group <= kObjectGroupCount) mask[static_cast<int>(kObjectGroupCount - group)] = u'1';
  return mask;
}

}  // namespace quorvia
