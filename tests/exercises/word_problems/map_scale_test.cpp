/*
 * Checks the map scale exercise both as a story, where each place of the table is drawn as a map
 * and told, and as a window, where keys typed into the boxes are judged. The problems of both come
 * from Map, in which kind 1 asks for the real distance and kind 2 for the distance on the map. The
 * story tests read the place table from the program's folder and stop early when it does not load;
 * the window tests pose fixed numbers instead.
 */
#include "core/tables/data_source.h"
#include "exercises/word_problems/map_scales/map_scale_story.h"
#include "generators/word_problems/map_scales.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

// A table that fails to load gives an empty list and no failure of its own, so a caller has to
// assert the size before it indexes a place or takes the first.
std::vector<MapPlaceRecord> Places() {
  auto table = LoadMapScaleRecords(ProgramDir() + "/Common/" + kMapPlaceFile);
  return table ? std::move(table->Records) : std::vector<MapPlaceRecord>{};
}

// Units as powers of ten of the millimetre: 0 mm, 1 cm, 2 dm; 3 m, 6 km.
Problem Map(Whole kind, Whole option, Whole map_unit, Whole real_unit, Whole scale, Whole real, ScaledDecimal on_map) {
  // The arguments land in fields of other names: kind in ProblemVariant, real_unit in ProblemKind,
  // map_unit in QuestionType. The distance on the map is a mantissa with its count of decimal
  // places, so {25, 1} is 2,5 and {3} is 3. Nothing is computed here; whether the numbers agree is
  // up to the caller.
  return {.ResultValue = on_map.Mantissa,
          .ResultPlaces = on_map.Places,
          .QuestionType = map_unit,
          .ProblemKind = real_unit,
          .ProblemOption = option,
          .ProblemVariant = kind,
          .MapDistance = scale,
          .RealDistance = real};
}

TEST(MapScaleStory, EveryPlaceOfTheTableMakesAMapOfBothWorlds) {
  const std::vector<MapPlaceRecord> places = Places();
  ASSERT_EQ(places.size(), 12u);
  // Both kinds of map must occur, or one side of the choices by MapKind below would pass untried.
  EXPECT_TRUE(std::ranges::any_of(places, [](const MapPlaceRecord& place) { return place.MapKind == 0; }));
  EXPECT_TRUE(std::ranges::any_of(places, [](const MapPlaceRecord& place) { return place.MapKind != 0; }));
  RandomSource random(5);
  for (std::size_t i = 0; i < places.size(); ++i) {
    for (int draw = 0; draw < 20; ++draw) {
      const auto map = MapOfPlace(random, places[i]);
      ASSERT_TRUE(map) << i;
      EXPECT_LE(map->Scale, places[i].MapKind != 0 ? 20'000'000 : 1'000'000'000) << "a map of Vietnam shows it all";
      // The kind alternates between 1 and 2 over the draws. Scale, real distance and result start
      // at zero, so StoreIn has to come before the problem is judged sound or told.
      Problem problem = Map(1 + draw % 2, 0, 0, 6, 0, 0, {});
      problem.ProblemMode = 1;
      map->StoreIn(problem);
      ASSERT_TRUE(IsSoundMapScale(problem)) << i;
      const MapScaleStory story = TellMapScale(problem, places[i]);
      EXPECT_TRUE(story.Question.contains(places[i].Place1) && story.Question.contains(places[i].Place2)) << i;
      EXPECT_TRUE(story.Question.contains(places[i].MapKind == 0 ? "thế giới" : "Việt Nam")) << i;
      // Whatever scale is drawn, the real distance stays the table's own, written in plain digits
      // without grouping.
      EXPECT_EQ(story.Real, QString::number(places[i].Distance));
    }
  }
}

// The question names the unit it asks for in words, as the books do, with or without a place of the table.
TEST(MapScaleStory, TheQuestionNamesItsUnitInWords) {
  const std::vector<MapPlaceRecord> places = Places();
  // Taking front() of an empty list is undefined, so the test ends here if no place was read.
  ASSERT_FALSE(places.empty());
  const struct {
    Whole Kind;
    Whole MapUnit;
    Whole RealUnit;
    const char* Asked;
  } cases[] = {
      {1, 1, 6, "bao nhiêu ki-lô-mét?"},   {1, 0, 3, "bao nhiêu mét?"},       {2, 0, 6, "bao nhiêu mi-li-mét?"},
      {2, 1, 6, "bao nhiêu xăng-ti-mét?"}, {2, 2, 6, "bao nhiêu đề-xi-mét?"},
  };
  for (const auto& c : cases) {
    // Only the wording is tested, so one set of numbers serves each row: 3 cm at 1 : 200000 is 6
    // km, which agrees for centimetres and kilometres alone.
    const Problem problem = Map(c.Kind, 0, c.MapUnit, c.RealUnit, 200000, 6, {3});
    for (const auto& place : {std::optional<MapPlaceRecord>(), std::optional<MapPlaceRecord>(places.front())}) {
      EXPECT_TRUE(TellMapScale(problem, place).Question.endsWith(c.Asked)) << TellMapScale(problem, place).Question;
    }
  }
}

class MapScaleWindow : public ExerciseFixture {
 protected:
  MapScaleWindow() { context_.Settings.ShowReward = false; }
};

// A number in the working must be written as expected, save that a point may stand for the comma:
// 2,50 is refused there, while the answer line takes it for 2,5. Units pass in either case of
// letters, and * counts as x. With option 1 the answer and its unit are the only boxes.
TEST_F(MapScaleWindow, TheWorkingIsTextTheAnswerAValueAndTheFactorsMaySwap) {
  // 3 cm at 1 : 200000 is 600000 cm, 6 km; 5 km at 1 : 200000 is 500000 cm, 2,5 cm.
  const Problem real = Map(1, 0, 1, 6, 200000, 6, {3});
  const Problem on_map = Map(2, 0, 1, 6, 200000, 5, {25, 1});
  ExpectVerdicts("frmTQMapScale", {
                                      {real, "3|x200000|600000|cm600000|cm6|km6|km"},
                                      {real, "200000|x3|600000|cm600000|cm6|km6|km"},
                                      {real, "200000|*3|600000|CM600000|Cm6|KM6|km"},
                                      {real, "3|x3|600000|cm600000|cm6|km6|km", false},
                                      {real, "3|:200000|600000|cm600000|cm6|km6|km", false},
                                      {real, "3|x200000|600000|cm600000|cm6|km6|m", false},
                                      {real, "3|x200000|600000|cm600000|cm6|km60|km", false},
                                      {on_map, "5|km500000|cm500000|:200000|2,5|cm2,5|cm"},
                                      {on_map, "5|km500000|cm500000|:200000|2.5|cm2,50|cm"},
                                      {on_map, "5|km500000|cm500000|:200000|2,50cm2,5|cm", false},
                                      {on_map, "5|km500000|cm500000|x200000|2,5|cm2,5|cm", false},
                                      {on_map, "5|km50000|cm500000|:200000|2,5|cm2,5|cm", false},
                                      {Map(2, 1, 1, 6, 200000, 5, {25, 1}), "2,50cm"},
                                      {Map(2, 1, 1, 6, 200000, 5, {25, 1}), "2,5|cm"},
                                      {Map(2, 1, 1, 6, 200000, 5, {25, 1}), "2,7|cm", false},
                                      {Map(2, 1, 1, 6, 200000, 5, {25, 1}), "25|cm", false},
                                  });
}

TEST_F(MapScaleWindow, FactorBoxesTakeTheLongerFactorAndTheLargestProblemLaysOutSoundly) {
  Visit("frmTQMapScale", "C4201", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Map(1, 0, 1, 6, 200000, 6, {3}));
    // The short factor's box takes the long one.
    pupil.Type("200000");
    pupil.Press(Qt::Key_Tab);
    pupil.Type("x3");
    // The bar after the 3 closes its box, so the prefix would not match a longer entry such as 30.
    EXPECT_TRUE(Boxes(window).startsWith("200000|x|3|")) << Boxes(window);
    pupil.ClickKeypad(kEraseKey);
    // The 3 left its box current, so the erase key empties that box and the two before it keep
    // their entries.
    EXPECT_TRUE(Boxes(window).startsWith("200000|x||")) << Boxes(window);
    // 12,5 dm at 1 : 2500 is 3125 m: with 12,5 written second, the hint writes 2500 first.
    window.Pose(Map(1, 0, 2, 3, 2500, 3125, {125, 1}));
    pupil.Press(Qt::Key_Tab);
    pupil.Press(Qt::Key_Tab);
    pupil.Type("12,5");
    // Two steps back over the empty sign lead to the first factor. The hint fills the box it is
    // asked in and leaves the sign empty, hence the two bars after 2500.
    pupil.Press(Qt::Key_Backtab);
    pupil.Press(Qt::Key_Backtab);
    pupil.Click(Command::Hint);
    EXPECT_TRUE(Boxes(window).startsWith("2500||12,5|")) << Boxes(window);
    // 500 mm at 1 : 1 000 000 000 is a product of twelve digits.
    for (const Whole kind : {1, 2}) {
      for (const Whole option : {0, 1}) {
        // In metres the real distance is 500 000 000, the 500 000 000 000 mm of the product
        // divided by 1000. Kind 2 works from the same numbers back to 500 mm.
        window.Pose(Map(kind, option, 0, 3, 1'000'000'000, 500'000'000, {500}));
        EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << kind << " " << option;
      }
    }
  });
}

}  // namespace
}  // namespace quorvia
