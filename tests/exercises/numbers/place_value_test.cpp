/*
 * Poses numbers to two place-value windows, types keys and compares the boxes and the verdict with
 * what the number's parts should give. The typed text is a small script for PressKeys, with names
 * in braces for special keys, while Boxes returns the contents of the boxes joined by bars.
 * Further tests follow the current box, compare the text sizes on screen and add up the pictures.
 */
#include <map>

#include "platform/stage/label.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using robot::Pupil;

class PlaceValue : public ExerciseFixture {};

TEST_F(PlaceValue, RowsTakeThePartsOfTheNumberWithTheirZeros) {
  const struct {
    const char* window;
    Problem problem;
    // In "145{Home}0678" the 1 fills its box and 45 lands in the next. Home puts the caret before
    // it, the 0 makes 045, and the full box passes 678 on.
    const char* typed;  // "|" is the Tab key
    const char* rows;
    bool right;
  } cases[] = {
      {"frmPhanTichSo", {.ResultReal = 0}, "0", "0", true},
      {"frmPhanTichSo", {.ResultReal = 1'045'678}, "1045678", "1|045|6|7|8", true},
      {"frmPhanTichSo", {.ResultReal = 99}, "998", "9|9", true},
      {"frmPhanTichSo", {.ResultReal = 123'456'789'012}, "123456789013", "123|456|789|0|1|3", false},
      {"frmPhanTichSo", {.ResultReal = 38'461}, "8{Left}3|4|6|1", "38|4|6|1", true},  // a digit goes at the caret
      {"frmPhanTichCT", {.ResultReal = 1'045, .ProblemKind = 1}, "1045", "1|0|4|5", true},
      {"frmPhanTichCT", {.ResultReal = 1'045'678, .ProblemKind = 2}, "145|678", "1|45|678", false},
      {"frmPhanTichCT", {.ResultReal = 1'045'678, .ProblemKind = 2}, "145{Home}0678", "1|045|678", true},
      {"frmPhanTichCT", {.ResultReal = 20'005, .ProblemKind = 3}, "2000520005", "2|0|0|0|5|20|005", true},
      {"frmPhanTichCT", {.ResultReal = 123'456'789'012, .ProblemKind = 3}, "1234", "1|2|3|4||||||||||||", false},
  };
  for (const auto& c : cases) {
    Visit(c.window, "N419", [&](ExerciseWindow& window, Pupil& pupil) {
      window.Pose(c.problem);
      PressKeys(pupil, c.typed);
      EXPECT_EQ(Boxes(window), c.rows);
      EXPECT_EQ(Check(pupil), c.right) << c.rows;
      EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << c.rows;
      EXPECT_THAT(robot::UntaughtSpellings(robot::PaintedTexts(window)), testing::IsEmpty()) << c.rows;
      // Long numbers may shrink the text to fit, but not below 70 percent.
      EXPECT_GE(robot::SmallestTextScale(window), 0.7) << c.rows;
    });
  }
}

TEST_F(PlaceValue, HintAndKeypadFollowTheCurrentBoxAcrossTheTables) {
  Visit("frmPhanTichCT", "N4114", [&](ExerciseWindow& window, Pupil& pupil) {
    window.Pose({.ResultReal = 1'045, .ProblemKind = 3});
    // The anchors keep only texts that are exactly one of the names, so headings that contain more
    // are left out.
    EXPECT_EQ(Texts(window).filter(QRegularExpression("^(nghìn|trăm|chục|đơn vị)$")).join(u'|'),
              "nghìn|trăm|chục|đơn vị|nghìn|đơn vị");
    // Boxes are numbered from 0 across both tables: 0 to 3 take 1, 0, 4, 5, and boxes 4 and 5 take
    // 1 and 045. Stepping back from the first box wraps to the last, where the hint writes 045.
    pupil.Press(Qt::Key_Backtab);
    pupil.Click(Command::Hint);
    pupil.Press(Qt::Key_Up);
    pupil.Press(Qt::Key_Up);
    pupil.ClickKeypad("7");
    EXPECT_EQ(Boxes(window), "||||7|045");
    EXPECT_EQ(CurrentBox(window), 5);  // the full box moves on, as it does for a typed digit
    // Two steps back from box 5 reach box 3, where the hint writes 5 and moves on. The wrong 7 in
    // box 4 stays.
    pupil.Press(Qt::Key_Backtab);
    pupil.Press(Qt::Key_Backtab);
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "|||5|7|045");
    EXPECT_EQ(CurrentBox(window), 4);
  });
}

TEST_F(PlaceValue, TheTablesHeadingsAreAsLargeAsTheirRows) {
  Visit("frmPhanTichCT", "N4114", [&](ExerciseWindow& window, Pupil&) {
    window.Pose({.ResultReal = 20'005, .ProblemKind = 3});
    std::map<QString, double> points;
    for (const QGraphicsItem* item : window.scene()->items()) {
      if (const auto* label = dynamic_cast<const Label*>(item)) {
        // The size on screen is the style's size times the shrink. Labels with the same text share
        // one entry, and the last one visited wins.
        points[label->Text()] = label->Style().Points * label->Occupies()->Shrink;
      }
    }
    EXPECT_GE(points["Theo hàng:"], points["chục nghìn"]);
    EXPECT_GE(points["Theo lớp:"], points["chục nghìn"]);
    // A map gives 0 for a text it lacks, so without this line the comparisons above would pass
    // even with no labels found.
    EXPECT_GT(points["chục nghìn"], 0);
  });
}

TEST_F(PlaceValue, ThePicturesAddUpToTheNumber) {
  Visit("frmPhanTichSo", "1212", [&](ExerciseWindow& window, Pupil&) {
    for (const auto& [number, pictured] : {std::pair{9, 0}, {10, 10}, {47, 47}, {99, 99}, {100, 0}}) {
      // The cast is needed because braces refuse to narrow an int variable to a double.
      window.Pose({.ResultReal = static_cast<double>(number)});
      int sum = 0;
      for (const QGraphicsItem* item : window.scene()->items()) {
        const auto* picture = dynamic_cast<const PictureItem*>(item);
        // For 47, four bundles and seven singles give 40 + 7. Other pictures add nothing, but
        // hidden ones are counted.
        if (picture) sum += picture->Path().endsWith("chuc.gif") ? 10 : picture->Path().endsWith("donvi.gif") ? 1 : 0;
      }
      EXPECT_EQ(sum, pictured);
    }
  });
}

}  // namespace
}  // namespace quorvia
