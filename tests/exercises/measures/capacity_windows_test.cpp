/*
 * Checks the litre, weighing and pouring exercises on two levels. Plain tests call the scene,
 * balance and pouring functions directly, with fixed seeds where scenes are drawn. Fixture tests
 * build a Problem by hand, pose it to a window and act on it through a simulated pupil, or hand a
 * table of typed answers to ExpectVerdicts. The window tests share the fixture's context, whose
 * settings are changed before a window is visited and whose score and check count are read
 * afterwards. Within a visit the order of gestures matters, because a graded answer is frozen
 * until redo.
 */
#include <set>

#include "exercises/measures/capacity/litres.h"
#include "exercises/measures/capacity/pouring.h"
#include "exercises/measures/scales/scales.h"
#include "platform/media/picture.h"
#include "services/answers/boxes/box_answer.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using litres::LitreKind;
using litres::LitreScene;

// The two lists run in parallel, and the first group's entries come before the second's; `first`
// and `second` are the group sizes. Rows {5, 0, 10, 2} with amounts {7, 1, 4, 1} and sizes 2 and 2
// set 7 + 1 = 8 litres against 4 + 1 = 5.
Problem LitreProblem(LitreKind kind, std::vector<Whole> rows, std::vector<Whole> amounts, Whole first,
                     Whole second = 0) {
  Problem problem;
  problem.ProblemVariant = static_cast<Whole>(kind);
  problem.NumberList = std::move(rows);
  problem.ItemList = std::move(amounts);
  problem.Operand1 = first;
  problem.Operand2 = second;
  return problem;
}

// The right answer is `start` less every listed amount and less `poured`: 12 - 5 - 3 - 4 = 0.
// Empty lists are allowed and leave only the pour, as in 9 - 2 = 7.
Problem Subtraction(std::vector<Whole> rows, std::vector<Whole> amounts, Whole poured, Whole start) {
  // The size is read before the rows are moved away; taken inside the call below it could see an
  // already emptied vector, since arguments have no fixed order of evaluation.
  const auto count = static_cast<Whole>(rows.size());
  Problem problem = LitreProblem(LitreKind::Subtracting, std::move(rows), std::move(amounts), count);
  problem.Operand3 = poured;
  problem.ProblemOption = 2;
  problem.ResultValue = start;
  return problem;
}

// The pouring game, from a container that holds `litres`.
Problem Pouring(Whole litres) {
  Problem problem;
  problem.QuestionType = 2;
  problem.SmallValues[2] = litres;
  return problem;
}

// One seeded generator feeds every draw, so a failure repeats exactly, but an extra call on it can
// change all the scenes that follow.
TEST(LitreScenes, DrawDistinctContainersWithinTheirCapacity) {
  RandomSource random(7);
  for (int draw = 0; draw < 300; ++draw) {
    for (const LitreKind kind : {LitreKind::Reading, LitreKind::Comparing, LitreKind::Adding, LitreKind::Subtracting}) {
      Problem problem;
      problem.ProblemVariant = static_cast<Whole>(kind);
      // The second argument cycles through 1, 2 and 3 while the flag alternates, so six successive
      // draws meet every pairing of the two.
      const litres::LitreCounts counts = litres::CountsOf(kind, 1 + draw % 3, draw % 2 == 0, random);
      litres::DrawScene(problem, counts, random);
      const LitreScene scene = LitreScene::Of(problem);
      ASSERT_EQ(scene.First.size(), static_cast<std::size_t>(counts.First));
      ASSERT_EQ(scene.Second.size(), static_cast<std::size_t>(counts.Second));
      std::set<Whole> rows;
      // Both groups go into one set, so a row that appears once in each group is caught as well as
      // one repeated inside a group.
      for (const auto* group : {&scene.First, &scene.Second}) {
        for (const litres::Shown& shown : *group) {
          rows.insert(shown.Row);
          EXPECT_GE(shown.Litres, 1);
          EXPECT_LE(shown.Litres, litres::ContainerTable()[shown.Row].Capacity);
        }
      }
      // Subtractions are not held to distinct rows here. Their rows must instead come from
      // kSubtractionRows, and a count of exactly one also shows that the list does not repeat that
      // row.
      if (kind == LitreKind::Subtracting) {
        for (const litres::Shown& shown : scene.First) {
          EXPECT_TRUE(std::ranges::count(litres::kSubtractionRows, shown.Row) == 1) << shown.Row;
        }
        EXPECT_GE(scene.Poured, 2);
        EXPECT_LE(scene.Poured, 6);
        // With a remainder of at least 0 and a start of at most twice what is taken, no more is
        // left than was removed. Containers of 5 and 3 with a pour of 4 take 12, so the start lies
        // between 12 and 24. With no containers the pour alone is taken.
        const Whole taken = LitreScene::Sum(scene.First) + scene.Poured;
        EXPECT_GE(scene.Remainder(), 0);
        EXPECT_LE(scene.Start, 2 * taken);
      } else {
        EXPECT_EQ(rows.size(), scene.First.size() + scene.Second.size()) << "a row shown twice";
      }
    }
  }
  // A later comparison is always four against four; the first one 2 to 6 against 2 to 6.
  EXPECT_EQ(litres::CountsOf(LitreKind::Comparing, 0, false, random).First, 4);
  EXPECT_EQ(litres::CountsOf(LitreKind::Comparing, 0, false, random).Second, 4);
  EXPECT_EQ(litres::CountsOf(LitreKind::Subtracting, 1, false, random).First, 0) << "one amount is only the pour";
}

// Amounts keep the order they are given in and are not sorted, and the text ends without an equals
// sign, unlike the subtraction of the pouring game.
TEST(LitreScenes, WriteTheirCalculations) {
  EXPECT_EQ(litres::Calculation({17, 5, 3}, u"-"), "17 lít - 5 lít - 3 lít");
  EXPECT_EQ(litres::Calculation({3, 5}, u"+"), "3 lít + 5 lít");
}

using CapacityWindows = ExerciseFixture;

// A number of litres counts by its value; a sign is compared as it stands; an empty box is never right.
TEST_F(CapacityWindows, LitresAreJudgedByValue) {
  context_.Settings.ShowReward = false;
  // Row 0 holds 1 litre at most, row 5 twenty and row 10 ten.
  const Problem reading = LitreProblem(LitreKind::Reading, {5, 10}, {7, 10}, 2);
  const Problem comparison = LitreProblem(LitreKind::Comparing, {5, 0, 10, 2}, {7, 1, 4, 1}, 2, 2);
  const Problem equal = LitreProblem(LitreKind::Comparing, {5, 10}, {6, 6}, 1, 1);
  // The groups add up to 7 + 3 = 10 and 1 + 12 = 13. There is one box for each group, in group
  // order, so the same two sums swapped are wrong.
  const Problem sum = LitreProblem(LitreKind::Adding, {5, 10, 0, 15}, {7, 3, 1, 12}, 2, 2);
  // A bar separates the boxes of an answer, and a row without a third value expects the verdict to
  // be right. Leading zeros do not matter, while "|10" leaves the first box empty and fails
  // although the second is correct.
  ExpectVerdicts("frmdoluongLit", {
                                      {reading, "7|10"},
                                      {reading, "007|010"},
                                      {reading, "7|1", false},
                                      {reading, "|10", false},
                                      {comparison, ">"},
                                      {comparison, "<", false},
                                      {equal, "="},
                                      {sum, "10|13"},
                                      {sum, "13|10", false},
                                      {Subtraction({6, 18}, {5, 3}, 4, 12), "0"},
                                      {Subtraction({}, {}, 2, 9), "7"},
                                      {Subtraction({}, {}, 2, 9), "07"},
                                      {Subtraction({}, {}, 2, 9), "6", false},
                                  });
}

TEST(Weighings, LevelWithTheLargestWeightsFirst) {
  // Kinds 0, 1 and 2 weigh 1, 2 and 5 units, as the cases for 1, 2 and 5 show. A kind may be used
  // twice: 4 is 2 + 2, and 7 is 5 + 2.
  const std::pair<Whole, std::vector<int>> cases[] = {
      {1, {0}}, {2, {1}}, {3, {1, 0}}, {4, {1, 1}}, {5, {2}}, {6, {2, 0}}, {7, {2, 1}},
  };
  for (const auto& [units, kinds] : cases) EXPECT_EQ(scales::LevellingWeights(units), kinds) << units;
}

// Against 3 kg a pan moves 180 twips a kilogram: 1 kg lifts the item's pan a step, 3 kg level it, 5 kg sink the
// weights two steps.
TEST(Weighings, MoveThePansByTheDifference) {
  // Only the heavier side's pan has an offset, and Lean is -1 when that is the item, 1 when it is
  // the weights. The offset stops at 540: 7 against 3 differs by 4, which would be 720 at 180 a
  // step.
  const struct {
    Whole Placed;
    double ItemPan;
    double WeightsPan;
    int Lean;
  } cases[] = {{0, 540, 0, -1}, {1, 360, 0, -1}, {3, 0, 0, 0}, {5, 0, 360, 1}, {7, 0, 540, 1}};
  for (const auto& [placed, item, weights, lean] : cases) {
    const scales::Balance balance = scales::BalanceOf(placed, 3);
    EXPECT_EQ(balance.ItemPan, item) << placed;
    EXPECT_EQ(balance.WeightsPan, weights) << placed;
    EXPECT_EQ(balance.Lean, lean) << placed;
  }
  // The step depends on the item's weight. Here 540 / 7 = 77.14 becomes 77, so six weights leave
  // 540 - 462 = 78 instead of the 77.14 an unrounded step would give.
  EXPECT_EQ(scales::BalanceOf(6, 7).ItemPan, 540 - 6 * 77) << "a step of 540 / 7 is rounded";
}

TEST(Weighings, DrawWeightsWithinTheirItems) {
  RandomSource random(3);
  for (int draw = 0; draw < 400; ++draw) {
    Problem problem;
    problem.ProblemKind = draw % 2;
    scales::DrawItem(problem, random);
    const scales::Weighing weighing = scales::Weighing::Of(problem);
    EXPECT_EQ(weighing.Weight, problem.ResultValue);
    EXPECT_GE(weighing.Units(), weighing.Item().Least);
    EXPECT_LE(weighing.Units(), weighing.Item().Most);
    // The window tests read three places on the pan, so an item needing a fourth weight could not
    // be levelled there.
    EXPECT_LE(scales::LevellingWeights(weighing.Units()).size(), 3U);
  }
}

// `weight` is the number the pupil must type, not the count of units: with unit 1, seven units are
// passed as 700. In mode 0 the window levels the balance itself; in mode 1 the pan starts empty
// and the pupil places the weights.
Problem WeighingProblem(Whole unit, Whole mode, Whole row, Whole weight) {
  Problem problem;
  problem.ProblemKind = unit;
  problem.QuestionType = mode;
  problem.Operand1 = row;
  problem.ResultValue = weight;
  return problem;
}

TEST_F(CapacityWindows, WeightsAreTypedByValue) {
  context_.Settings.ShowReward = false;
  ExpectVerdicts("frmCan", {
                               {WeighingProblem(0, 0, 3, 2), "2"},
                               {WeighingProblem(0, 0, 3, 2), "02"},
                               {WeighingProblem(0, 0, 3, 2), "3", false},
                               {WeighingProblem(1, 0, 1, 500), "500"},
                               {WeighingProblem(1, 0, 1, 500), "0500"},
                               {WeighingProblem(1, 0, 1, 500), "50", false},
                               // An unweighed item's weight is right all the same.
                               {WeighingProblem(1, 1, 7, 700), "700"},
                           });
}

// A balance that the window levels shows the fewest weights, the largest first; a weighing starts afresh at redo
// and may score again.
TEST_F(CapacityWindows, ScalesShowTheirWeights) {
  context_.Settings.ShowReward = false;
  Visit("frmCan", "M2140", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    // Joins the file names of the three places with spaces. An empty place still adds its empty
    // name, so two weights end in a trailing space and an empty pan reads as two spaces. A
    // question mark stands for a place that is missing or is not a picture.
    const auto placed = [&] {
      QStringList pictures;
      for (int i = 0; i < 3; ++i) {
        const auto* place = dynamic_cast<const PictureItem*>(window.Find(QString("imgVo(%1)").arg(i)));
        pictures << (place ? place->Path().section(u'/', -1) : "?");
      }
      return pictures.join(u' ');
    };
    window.Pose(WeighingProblem(0, 0, 0, 4));
    EXPECT_EQ(placed(), "quacan1.gif quacan1.gif ");
    window.Pose(WeighingProblem(1, 0, 0, 700));
    EXPECT_EQ(placed(), "quacan2g.gif quacan1g.gif ");

    // The weights stand side by side on the shelf and, three of the largest, on their pan, clear of the other pan and
    // of the keys.
    const auto expect_apart = [&](const QStringList& names) {
      for (int i = 0; i < names.size(); ++i) {
        for (int j = i + 1; j < names.size(); ++j) {
          const Item* a = window.Find(names[i]);
          const Item* b = window.Find(names[j]);
          // A failed assertion here leaves only this lambda; the test that called it carries on
          // with its next step.
          ASSERT_TRUE(a && b) << names[i].toStdString() << " " << names[j].toStdString();
          // Rectangles are compared in scene coordinates because the items may have different
          // parents. An overlap is accepted as long as it stays under 40 in width or in height, so
          // touching edges pass.
          const QRectF common = a->mapRectToScene(a->Rect()) & b->mapRectToScene(b->Rect());
          EXPECT_TRUE(common.width() < 40 || common.height() < 40)
              << names[i].toStdString() << " " << names[j].toStdString();
        }
      }
    };
    window.Pose(WeighingProblem(0, 1, 0, 7));
    expect_apart({"imgDrag(0)", "imgDrag(1)", "imgDrag(2)", "imgDiacan(1)", "swfdayso"});
    const Item& pan = *window.Find("imgDiacan(1)");
    // The same shelf weight is dragged three times and each drag leaves another 5 on the pan, so
    // the shelf does not run out. That makes 15 against 7, which also puts the pans at their full
    // tilt for the overlap check below.
    for (int i = 0; i < 3; ++i) {
      const QPointF foot = window.Find(QString("imgVo(%1)").arg(i))->Area().bottomLeft();
      pupil.Drag(*window.Find("imgDrag(2)"), pan, foot - QPointF(0, 500));
    }
    EXPECT_EQ(placed(), "quacan2.gif quacan2.gif quacan2.gif");
    expect_apart({"imgVo(0)", "imgVo(1)", "imgVo(2)", "imgDiacan(0)"});

    window.Pose(WeighingProblem(0, 1, 0, 3));
    EXPECT_EQ(placed(), "  ");
    const Whole score = context_.Score;
    EXPECT_FALSE(Check(pupil, "4"));
    pupil.Click(Command::Redo);
    EXPECT_EQ(placed(), "  ");
    window.CurrentAnswer()->Demonstrate(pupil, Attempt::Right);
    // Three units need a 2 and a 1, which leaves one place empty. The order is left open because
    // the demonstration may place either weight first.
    EXPECT_THAT(placed().split(u' '), testing::UnorderedElementsAre("quacan1.gif", "quacan0.gif", ""));
    EXPECT_TRUE(Check(pupil));
    EXPECT_EQ(context_.Score, score) << "a redone weighing scores no more";
  });
}

// The sign box between two groups of containers, with the correction under it, reads on the board about as large as
// the one between two measures, though the groups are shown at a smaller zoom.
TEST_F(CapacityWindows, TheSignBetweenGroupsIsAsLargeAsBetweenMeasures) {
  // Measures the box in scene coordinates, so that the zoom of its window is included and heights
  // from two windows can be compared. The reference cast throws if the answer is not made of
  // boxes.
  const auto sign_height = [&](const QString& window_id, const Problem& problem) {
    double height = 0;
    Visit(window_id, "", [&](ExerciseWindow& window, robot::Pupil&) {
      window.Pose(problem);
      const AnswerBox& box = dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer()).Box(0);
      height = box.mapRectToScene(box.Rect()).height();
    });
    return height;
  };
  const Problem measures{
      .ProblemMode = 1, .ProblemOption = 1, .ProblemVariant = 1, .UnitIndex = 1, .Quantity1Big = 7, .Quantity2Big = 8};
  const double between_measures = sign_height("frmSoSanhDL", measures);
  const double between_groups =
      sign_height("frmdoluongLit", LitreProblem(LitreKind::Comparing, {5, 0, 10, 2, 3, 4}, {7, 1, 4, 1, 2, 3}, 3, 3));
  EXPECT_GE(between_groups, 0.8 * between_measures);
}

// Whatever feedback the settings show, a checked answer stays as it was until redo: no key, weight or pour
// changes it.
TEST_F(CapacityWindows, ACheckedAnswerStaysUntilRedo) {
  context_.Settings.ShowReward = false;
  context_.Settings.FeedbackStyle = Feedback::None;
  Visit("frmdoluongLit", "M2108", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(LitreProblem(LitreKind::Reading, {5, 10}, {7, 10}, 2));
    // The wrong answer is one digit short of the right one: if the 0 typed next got through, the
    // boxes would read "7|10".
    EXPECT_FALSE(Check(pupil, "7|1"));
    pupil.Type("0");
    pupil.ClickKeypad("9");
    EXPECT_EQ(Boxes(window), "7|1");
    pupil.Click(Command::Redo);
    pupil.Type("7");
    EXPECT_EQ(Boxes(window), "7|");
  });
  Visit("frmCan", "M2140", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const auto on_pan = [&] {
      const auto* place = dynamic_cast<const PictureItem*>(window.Find("imgVo(0)"));
      return place ? place->Path() : "?";
    };
    window.Pose(WeighingProblem(0, 1, 0, 3));
    EXPECT_FALSE(Check(pupil, "4"));
    // There is no redo before this demonstration, so neither its weights nor its typed answer may
    // arrive: the pan stays empty and the box keeps the 4.
    window.CurrentAnswer()->Demonstrate(pupil, Attempt::Right);
    EXPECT_EQ(on_pan(), "") << "no weight goes onto the pan";
    EXPECT_EQ(Boxes(window), "4");
  });
  Visit("frmtruLit", "M2141", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Pouring(20));
    const auto item = [&](const char* name) -> const Item& { return *window.Find(name); };
    // A pour takes a fixed sequence: the pitcher is dragged over a bucket, then double-clicked
    // there, and the bucket is clicked. Once the check has been graded, the same double click and
    // click must leave the subtraction at 1 litre.
    pupil.Drag(item("Imgdrag"), item("Imgvo(1)"));
    pupil.DoubleClick(item("Imgvo(1)"));
    pupil.Click(item("ImgMinhHoa(1)"));
    EXPECT_FALSE(Check(pupil, "5"));
    pupil.Type("1");
    pupil.DoubleClick(item("Imgvo(1)"));
    pupil.Click(item("ImgMinhHoa(1)"));
    EXPECT_TRUE(Texts(window).contains("20 lít - 1 lít =")) << Texts(window).join(u'|');
    EXPECT_FALSE(Texts(window).contains("20 lít - 2 lít ="));
    EXPECT_EQ(Boxes(window), "5");
  });
}

// A child lets a piece go over the middle of what it aims at, or a little or well off it: the pitcher over a bucket,
// a weight over the pan, also over a weight already there. Offsets are parts of the target's size from its middle.
TEST_F(CapacityWindows, APieceLetGoOverItsTargetLands) {
  const QPointF offsets[] = {{0, 0}, {0.1, 0}, {-0.1, 0}, {0.2, -0.2}, {-0.3, 0.2}, {0.4, 0.4}, {-0.45, -0.45}};
  // An offset of 0.5 would be the target's edge, so the offsets used all stay inside. On a target
  // 1000 wide and 600 high with its corner at zero, {0.4, 0.4} gives the point (900, 540).
  const auto over = [](const Item& target, QPointF offset) {
    const QRectF area = target.Rect();
    return area.center() + QPointF(offset.x() * area.width(), offset.y() * area.height());
  };
  Visit("frmtruLit", "M2141", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (int bucket = 0; bucket < 2; ++bucket) {
      for (const QPointF offset : offsets) {
        // Posing afresh for each offset brings the pitcher back, so that its disappearance below
        // proves this drop and not an earlier one.
        window.Pose({});
        const Item& target = *window.Find(QString("ImgMinhHoa(%1)").arg(bucket));
        pupil.Drag(*window.Find("Imgdrag"), target, over(target, offset));
        EXPECT_FALSE(window.Find("Imgdrag")->isVisible()) << bucket << " " << offset.x() << "," << offset.y();
        pupil.DoubleClick(*window.Find(QString("Imgvo(%1)").arg(bucket)));
        EXPECT_TRUE(Texts(window).contains("1 l")) << bucket << " " << offset.x() << "," << offset.y();
      }
    }
  });
  Visit("frmCan", "M2107", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const auto placed = [&] {
      int count = 0;
      for (int i = 0; i < 3; ++i) {
        const auto* place = dynamic_cast<const PictureItem*>(window.Find(QString("imgVo(%1)").arg(i)));
        count += place && !place->Path().isEmpty() ? 1 : 0;
      }
      return count;
    };
    for (const QPointF offset : offsets) {
      window.Pose(WeighingProblem(0, 1, 0, 7));
      for (int weight = 1; weight <= 3; ++weight) {
        const Item& pan = *window.Find("imgDiacan(1)");
        // The remainder picks weights 1, 2 and 0 in turn, all let go at the same offset, so the
        // second and third come down where a weight may already lie. The count must rise by one
        // each time.
        pupil.Drag(*window.Find(QString("imgDrag(%1)").arg(weight % 3)), pan, over(pan, offset));
        EXPECT_EQ(placed(), weight) << offset.x() << "," << offset.y();
      }
    }
  });
}

TEST(Pourings, KeepEachBucketAndTheContainerWithinTheirLitres) {
  pouring::Pouring ten{.Big = 10};
  int poured = 0;
  // Every third attempt goes to bucket 1. The first ten attempts put 4 litres there and 6 in
  // bucket 0, which empties the container before either bucket is full; the other twenty are
  // refused and do not count.
  for (int i = 0; i < 30; ++i) poured += ten.Pour(i % 3 == 0 ? 1 : 0) ? 1 : 0;
  EXPECT_EQ(poured, 10);
  EXPECT_EQ(ten.Left(), 0);
  pouring::Pouring fifty{.Big = 50};
  // Here the bucket is the limit, not the container: the last two of twelve pours are refused
  // although 40 litres are left.
  for (int i = 0; i < 12; ++i) fifty.Pour(0);
  EXPECT_EQ(fifty.Buckets[0], 10) << "a bucket holds 10 litres";
  EXPECT_EQ(fifty.Subtraction(), "50 lít - 10 lít =");
  fifty.Pour(1);
  EXPECT_EQ(fifty.Subtraction(), "50 lít - 1 lít - 10 lít =") << "the left bucket is read first";
  EXPECT_EQ(pouring::Pouring{.Big = 20}.Subtraction(), "");
}

// Pages start at multiples of five from 10 to 50, and paging stops at both ends. The last page is
// filled up with empty texts so that it still has five entries.
TEST(Pourings, PageThroughTenToFifty) {
  EXPECT_EQ(pouring::NumberPage(10), QStringList({"10", "11", "12", "13", "14"}));
  EXPECT_EQ(pouring::NumberPage(50), QStringList({"50", "", "", "", ""}));
  EXPECT_EQ(pouring::PageAfter(45), 50);
  EXPECT_EQ(pouring::PageAfter(50), 50);
  EXPECT_EQ(pouring::PageBefore(10), 10);
  EXPECT_EQ(pouring::PageBefore(50), 45);
}

// A check counts only when a subtraction shows; the pitcher pours only over its own bucket; a number card that shows
// nothing chooses nothing.
TEST_F(CapacityWindows, PouringIsCheckedOnceASubtractionShows) {
  context_.Settings.ShowReward = false;
  Visit("frmtruLit", "M2141", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Pouring(20));
    const auto item = [&](const char* name) -> const Item& { return *window.Find(name); };
    // From 10 to 50 there are eight steps, so nine clicks reach the last page from any start, and
    // a surplus click stays on it.
    for (int page = 0; page < 9; ++page) pupil.Click(item("Image4(0)"));
    pupil.Click(item("lblNum(3)"));  // empty on the last page, which shows only 50
    EXPECT_TRUE(Texts(window).contains("20 lít"));
    pupil.Click(item("lblNum(1)"));
    EXPECT_TRUE(Texts(window).contains("50 lít"));

    pupil.Enter("4");
    pupil.Click(Command::Check);
    EXPECT_EQ(context_.CheckCount, 0) << "nothing to check before a pour";
    pupil.Drag(item("Imgdrag"), item("Imgvo(1)"));
    pupil.DoubleClick(item("Imgvo(0)"));
    EXPECT_FALSE(Texts(window).contains("50 lít - 1 lít =")) << "no pitcher over bucket 0";
    for (int pour = 0; pour < 3; ++pour) {
      pupil.DoubleClick(item("Imgvo(1)"));
      pupil.Click(item("ImgMinhHoa(1)"));
    }
    EXPECT_TRUE(Texts(window).contains("50 lít - 3 lít =")) << Texts(window).join(u'|');
    const Whole score = context_.Score;
    // After three pours 47 would be right. Redo keeps what was poured, unlike on the scales, so
    // one more litre into the other bucket makes the same 46 correct.
    EXPECT_FALSE(Check(pupil, "46"));
    EXPECT_EQ(context_.CheckCount, 1);
    pupil.Click(Command::Redo);
    pupil.Drag(item("Imgvo(1)"), item("Imgvo(0)"));
    pupil.DoubleClick(item("Imgvo(0)"));
    pupil.Click(item("ImgMinhHoa(0)"));
    EXPECT_TRUE(Texts(window).contains("50 lít - 3 lít - 1 lít ="));
    EXPECT_TRUE(Check(pupil, "46"));
    EXPECT_EQ(context_.Score, score) << "only the first graded check scores";
  });
}

}  // namespace
}  // namespace quorvia
