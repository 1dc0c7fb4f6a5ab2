/*
 * Checks measuring and drawing segments with a ruler on the board, first as plain geometry and
 * then in the exercise windows. The plain tests pin how a slot and a length code become a segment,
 * what each unit reads there, and how far a drawn line may miss. The window tests pose a Problem
 * made by hand or drawn by the robot, act as the pupil, and compare the verdict or the layout.
 * ItemList names a problem's slots, and SmallValues[slot / 2] holds a slot's code. Distances are
 * in twips, 840 to the ruler's centimetre.
 */
#include <QPainterPath>

#include "exercises/measures/lengths/ruler_segments.h"
#include "platform/rectangles.h"
#include "services/blocks/drawing/drawing_tools.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

constexpr auto kCm = RulerUnit::Centimetre;
constexpr auto kDm = RulerUnit::Decimetre;
constexpr auto kMm = RulerUnit::Millimetre;

// The nearest that two segments come to each other.
double Apart(const QLineF& a, const QLineF& b) {
  // Crossing segments need their own answer, because their ends may all lie far from the crossing.
  // Other pairs are nearest at an end of one of them, so the four measurements below are enough.
  if (a.intersects(b) == QLineF::BoundedIntersection) return 0;
  const auto to_segment = [](QPointF p, const QLineF& s) {
    const QPointF d = s.p2() - s.p1();
    // t is how far along s the foot of the perpendicular from p falls, and the clamp keeps it on
    // the segment. For s from (0, 0) to (100, 0) and p at (130, 40), t is 1.3, held to 1, and the
    // distance is 50 rather than 40.
    const double t = std::clamp(QPointF::dotProduct(p - s.p1(), d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    return QLineF(p, s.p1() + d * t).length();
  };
  return std::min({to_segment(a.p1(), b), to_segment(a.p2(), b), to_segment(b.p1(), a), to_segment(b.p2(), a)});
}

TEST(RulerSegments, AreAWholeNumberOfCentimetresLongAndKeepApartAtTheirLongest) {
  for (int slot = 0; slot < kSegmentSlots; ++slot) {
    for (Whole code = 1; code <= 5; ++code) {
      // Code v is v + 1 cm long: code 1 gives 1680 twips or 112 pixels, code 5 gives 5040 twips or
      // 336 pixels.
      const QLineF segment = SlotSegment(slot, code);
      // On a screenshot of 15 twips to the pixel, (v + 1) x 56 pixels.
      EXPECT_NEAR(segment.length() / 15, (code + 1) * 56, 1e-9) << "slot " << slot << " code " << code;
      EXPECT_EQ(segment.p1(), SlotSegment(slot, 1).p1()) << "a slot starts in one place";
    }
  }
  for (const RulerUnit unit : {kCm, kDm, kMm}) {
    for (const int figure : {1, 2}) {
      std::vector<QLineF> longest;
      for (const int slot : FigureSlots(figure)) {
        // A figure uses either the even or the odd slots, so slot / 2 is the place within it:
        // slots 1, 3, 5 and 7 are places 0 to 3. The choices rise, as {1, 3, 5} does, so the last
        // one gives the longest segment.
        const std::vector<Whole> codes = LengthCodeChoices(unit, figure, slot / 2);
        longest.push_back(SlotSegment(slot, codes.back()));
        // The far end is the one that moves with the code; it has to stay within x 200 to 9300 and
        // y 800 to 5900.
        EXPECT_TRUE(QRectF(200, 800, 9100, 5100).contains(longest.back().p2())) << "slot " << slot;
      }
      for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
          // More than an end's dot and half a line: no dot touches another segment.
          EXPECT_GT(Apart(longest[i], longest[j]), 100) << SymbolOf(unit).toStdString() << " figure " << figure;
        }
      }
      // Each end's letter keeps clear of every segment and of the other letters.
      const std::vector<QPointF> letters = LetterPlaces(longest, {});
      // 170 is a little more than the 160 that the test of the resting ruler allows on each side
      // of a letter's centre.
      for (int i = 0; i < std::ssize(letters); ++i) {
        for (const QLineF& segment : longest) EXPECT_GT(Apart(QLineF(letters[i], letters[i]), segment), 170) << i;
        for (int j = i + 1; j < std::ssize(letters); ++j) EXPECT_GT(QLineF(letters[i], letters[j]).length(), 300);
      }
    }
  }
}

// In centimetres a code reads as code + 1 and in millimetres as ten times that, so code 3 is 4 cm
// or 40 mm.
TEST(RulerSegments, ReadAsTheRulerOfTheirUnitShowsThem) {
  EXPECT_EQ(ExpectedLength(kCm, 1), 2);
  EXPECT_EQ(ExpectedLength(kCm, 5), 6);
  EXPECT_EQ(ExpectedLength(kMm, 3), 40);
  EXPECT_EQ(ExpectedLength(kDm, 1), 1);
  EXPECT_EQ(ExpectedLength(kDm, 5), 3);
  // A decimetre on its ruler is only two of the centimetres long, so a code reads as (code + 1) /
  // 2 there. Code 5 gives 3, but code 2 would give one and a half and has no reading. That is why
  // the decimetre choices below hold odd codes only.
  EXPECT_EQ(ExpectedLength(kDm, 2), std::nullopt);
  EXPECT_EQ(LengthCodeChoices(kDm, 1, 1), (std::vector<Whole>{1, 3}));
  EXPECT_EQ(LengthCodeChoices(kDm, 2, 1), (std::vector<Whole>{1, 3, 5}));
  // Place 0 of figure 2 lacks the code 5 that place 1 has, so the choices depend on the figure and
  // the place as well as on the unit.
  EXPECT_EQ(LengthCodeChoices(kDm, 2, 0), (std::vector<Whole>{1, 3}));
  EXPECT_EQ(LengthCodeChoices(kCm, 2, 1).back(), 5);
}

// The bounds are distances as DrawnDistance returns them, 40 less than the distance between the
// presses. For 4 cm, 3204 to 3436 means presses 3244 to 3476 apart.
struct Drawn {
  RulerUnit Unit;
  Whole Asked;
  Whole Shortest, Longest;  // the distances judged right
};

TEST(RulerSegments, DrawnLengthsAreRightWithinTheirTolerance) {
  // The tolerance belongs to the unit and not just to the length: 2 cm and 20 mm are equally long
  // on their rulers, yet 1619 is right for 20 mm and wrong for 2 cm.
  const Drawn cases[] = {
      {kCm, 4, 3204, 3436}, {kCm, 2, 1627, 1693},  {kDm, 3, 4592, 5248},
      {kDm, 1, 1476, 1804}, {kMm, 50, 4043, 4257}, {kMm, 20, 1619, 1701},
  };
  for (const Drawn& drawn : cases) {
    const std::string what = std::to_string(drawn.Asked) + " " + SymbolOf(drawn.Unit).toStdString();
    // Both bounds count as right, so the test steps one twip outside each of them to find the
    // exact edge.
    EXPECT_FALSE(IsDrawnLengthRight(drawn.Unit, drawn.Asked, drawn.Shortest - 1)) << what;
    EXPECT_TRUE(IsDrawnLengthRight(drawn.Unit, drawn.Asked, drawn.Shortest)) << what;
    EXPECT_TRUE(IsDrawnLengthRight(drawn.Unit, drawn.Asked, drawn.Longest)) << what;
    EXPECT_FALSE(IsDrawnLengthRight(drawn.Unit, drawn.Asked, drawn.Longest + 1)) << what;
  }
  // Both ways the judged distance is the distance between the presses less 40: 4 cm pressed at the ruler's marks.
  EXPECT_EQ(DrawnDistance({500, 3000}, {3860, 3000}), 3320);
  EXPECT_EQ(DrawnDistance({3860, 3000}, {500, 3000}), 3320);
  // Every length pressed at the marks of the ruler of its unit is right.
  for (const RulerUnit unit : {kCm, kDm, kMm}) {
    // The shortest length is also the step, so the loop visits its multiples up to the longest
    // one.
    for (Whole asked = ShortestDrawn(unit); asked <= LongestDrawn(unit); asked += ShortestDrawn(unit)) {
      const double pressed = static_cast<double>(asked * TwipsPerUnit(unit));
      EXPECT_TRUE(IsDrawnLengthRight(unit, asked, DrawnDistance({0, 0}, {pressed, 0}))) << asked;
    }
  }
}

struct Release {
  QPointF LetGo;
  QPointF Ends;
};

// The two coordinates are not limited independently. Let go at (2000, -2000) the ruler comes down
// to y -1400, but at (9000, -2000) only x changes, to 7900, and y stays. At the bottom right x may
// be 8200. The last two rows are already within reach and must come back unchanged.
TEST(RulerSegments, TheMeasuringRulerComesBackWithinReach) {
  const Release releases[] = {
      {{2000, -2000}, {2000, -1400}}, {{9000, -2000}, {7900, -2000}},   {{-5000, -2000}, {-3000, -1400}},
      {{-5000, 4000}, {-5000, 3255}}, {{9000, 4000}, {8200, 3255}},     {{9000, 1000}, {7900, 1000}},
      {{-5000, 1000}, {-3000, 1000}}, {{-4000, -2000}, {-4000, -2000}}, {{8200, 3255}, {8200, 3255}},
  };
  for (const Release& release : releases) {
    EXPECT_EQ(MeasuringRulerRelease(release.LetGo), release.Ends) << release.LetGo.x() << ", " << release.LetGo.y();
  }
}

// Codes go by place and not by position in the list: slot 3 listed alone takes the second code, so
// {1, 5, 1, 1} makes it 6 cm long.
Problem Measured(const QString& unit, int figure, std::vector<Whole> slots, std::array<Whole, 4> codes) {
  Problem problem{.ProblemKind = 1, .ProblemVariant = figure, .MeasureUnitSymbol = unit};
  // The slots are counted before the next line moves them away.
  problem.UnitIndex = std::ssize(slots);
  problem.ItemList = std::move(slots);
  std::copy(codes.begin(), codes.end(), problem.SmallValues.begin());
  return problem;
}

Problem ToDraw(const QString& unit, Whole asked) {
  return {.ProblemKind = 2, .ProblemVariant = asked, .MeasureUnitSymbol = unit};
}

// The radius is in centimetres whatever the unit, and asked is 1 for the radius or 2 for the
// diameter: radius 3 with asked 2 in mm expects 60.
Problem Circle(const QString& unit, Whole radius, Whole asked) {
  return {.QuestionType = radius, .ProblemVariant = asked, .MeasureUnitSymbol = unit};
}

using RulerWindows = ExerciseFixture;

TEST_F(RulerWindows, MeasuredLengthsAreTypedSegmentBySegment) {
  // The answers are typed as one run of digits that spreads over the boxes. Codes {5, 3, 4, 1} are
  // 6, 4, 5 and 2 cm, hence "6452". In the decimetre rows slots 2 and 6 take the second and fourth
  // codes, 3 and 1, hence "21"; a lone "2" leaves a box empty and is wrong.
  ExpectVerdicts("frmDo_VeBangthuoc", {
                                          {Measured("cm", 1, {0, 2, 4, 6}, {5, 3, 4, 1}), "6452"},
                                          {Measured("cm", 1, {0, 2, 4, 6}, {5, 3, 4, 1}), "6453", false},
                                          {Measured("cm", 2, {3}, {1, 5, 1, 1}), "6"},
                                          {Measured("mm", 2, {1, 3, 5, 7}, {4, 5, 4, 4}), "50605050"},
                                          {Measured("mm", 1, {2}, {1, 1, 1, 1}), "2|", false},
                                          {Measured("dm", 2, {1, 3, 5, 7}, {5, 5, 5, 5}), "3333"},
                                          {Measured("dm", 1, {2, 6}, {1, 3, 1, 1}), "21"},
                                          {Measured("dm", 1, {2, 6}, {1, 3, 1, 1}), "2", false},
                                      });
}

TEST_F(RulerWindows, ACircleIsMeasuredByItsRadiusOrItsDiameter) {
  ExpectVerdicts("frmDoBanKinh", {
                                     {Circle("cm", 2, 1), "2"},
                                     {Circle("cm", 2, 2), "2", false},
                                     {Circle("cm", 3, 2), "06"},
                                     {Circle("mm", 3, 2), "60"},
                                     {Circle("mm", 2, 1), "2", false},
                                     {Circle("dm", 3, 2), "2"},
                                 });
}

TEST_F(RulerWindows, TheTeachersSegmentsGoFirstToLastOntoTheLowestChosenPlaces) {
  context_.ActionRole = Role::Teacher;
  robot::PlayOptions options;
  for (int i = 0; i < 6; ++i) options.Inputs.append("CboDonVi=1;Combo1='3';CboDaiDT(0)=2;CboDaiDT(1)=0;CboDaiDT(2)=1");
  int played = 0;
  robot::Robot(program_, options, [&](const robot::Outcome& outcome) {
    // Counted before the first assertion, which on failure leaves only this callback. The total
    // checked after Play shows that the callback ran for each of the six inputs.
    ++played;
    const Problem& shown = outcome.Data;
    ASSERT_EQ(shown.ItemList.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(shown.ItemList));
    // The lists count from 0 and the codes from 1, so choices 2, 0 and 1 become codes 3, 1 and 2,
    // which read as 4, 2 and 3 cm.
    const Whole typed[] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shown.SmallValues[shown.ItemList[i] / 2], typed[i]);
    EXPECT_EQ(outcome.Entries, (QStringList{"4", "2", "3"}));
    EXPECT_TRUE(outcome.AcceptsRight);
  }).Play("1240a");
  EXPECT_EQ(played, 6);
}

TEST_F(RulerWindows, TheRulerTurnsFlatFallingRisingAndDragsByItsBodyOnly) {
  Visit("frmDoBanKinh", "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    auto& ruler = dynamic_cast<DrawingTool&>(*window.Find("ImgRulers"));
    for (const int pose : {2, 3, 1, 2}) {
      // The point is worked out afresh for each double click, because turning the ruler moves its
      // edge. It lies 300 in from the edge so that the press lands on the body.
      pupil.DoubleClick(ruler, ruler.Ruler().OnEdge(1000) + ruler.Ruler().Across() * 300);
      EXPECT_EQ(ruler.Position(), pose);
    }
    pupil.DoubleClick(ruler, ruler.Ruler().OnEdge(1000) + ruler.Ruler().Across() * 300);
    pupil.DoubleClick(ruler, ruler.Ruler().OnEdge(1000) + ruler.Ruler().Across() * 300);
    // The offsets used below to hit or miss the body fit this pose only, so nothing after this
    // line makes sense in another one.
    ASSERT_EQ(ruler.Position(), 1);
    // Dragged by points of the board, since the ruler moves under the pointer.
    Item& pic = *window.Find("Pic");
    const QPointF start = ruler.TopLeft();
    const QPointF body = start + QPointF(3000, 2500);
    pupil.DragAlong(pic, {body, body + QPointF(600, -300), body + QPointF(1200, -600)});
    EXPECT_NEAR(ruler.TopLeft().x(), start.x() + 1200, 15);
    EXPECT_NEAR(ruler.TopLeft().y(), start.y() - 600, 15);
    // This point is 400 higher than the one that took hold of the ruler, and the drag ends at that
    // very offset on the body. The ruler must still stay, since the place of the press decides.
    const QPointF above = ruler.TopLeft() + QPointF(3000, 2100);
    pupil.DragAlong(pic, {above, above + QPointF(0, 400)});
    EXPECT_NEAR(ruler.TopLeft().y(), start.y() - 600, 15) << "the clear part of its picture is the board's";
    const QPointF moved = ruler.TopLeft() + QPointF(3000, 2500);
    // The height is compared exactly here, as it comes from the limit of -1400 and not from the
    // pointer's path.
    pupil.DragAlong(pic, {moved, moved + QPointF(0, -3600)});
    EXPECT_EQ(ruler.TopLeft().y(), -1400) << "let go far above, it comes back to the top";
  });
}

TEST_F(RulerWindows, ADrawnSegmentIsMeasuredBetweenItsPressesBothWays) {
  Visit("frmDo_VeBangthuoc", "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const auto draw = [&](Problem problem, QPointF from, double across) {
      window.Pose(problem);
      Item& pic = *window.Find("Pic");
      pupil.Click(pic, from);
      // The first click sets a point and the second, on the same place, starts the line; the click
      // after the move ends it.
      pupil.Click(pic, from);
      pupil.MoveAlong(pic, {from + QPointF(across / 2, 20)});
      pupil.Click(pic, from + QPointF(across, 30));
      return Verdict(pupil);
    };
    EXPECT_EQ(draw(ToDraw("cm", 4), {1000, 3000}, 3360), true);
    EXPECT_EQ(draw(ToDraw("cm", 4), {6000, 3000}, -3360), true) << "right to left";
    EXPECT_EQ(draw(ToDraw("cm", 1), {6000, 3000}, -840), true);
    // The presses are about 3100 apart, so 3060 is judged, short of the 3204 that 4 cm needs.
    EXPECT_EQ(draw(ToDraw("cm", 4), {1000, 3000}, 3100), false);
    EXPECT_EQ(draw(ToDraw("dm", 5), {500, 2000}, 8400), true);
    EXPECT_EQ(draw(ToDraw("mm", 100), {9000, 2000}, -8400), true);
    EXPECT_EQ(draw(ToDraw("mm", 30), {1000, 2000}, 2400), false);

    window.Pose(ToDraw("cm", 3));
    // Looked up at each use, so that no reference is kept across a new Pose.
    const auto pic = [&]() -> Item& { return *window.Find("Pic"); };
    pupil.Click(pic(), QPointF(1000, 3000));
    EXPECT_EQ(Verdict(pupil), std::nullopt) << "a lone point is no answer";
    pupil.Click(pic(), QPointF(1000, 3000));
    pupil.MoveAlong(pic(), {QPointF(2000, 3000)});
    EXPECT_EQ(Verdict(pupil), false) << "a line that was never ended";

    window.Pose(ToDraw("cm", 3));
    pupil.Click(pic(), QPointF(1000, 3000));
    pupil.Click(pic(), QPointF(1000, 3000));
    pupil.Click(pic(), QPointF(4000, 3000));
    pupil.Click(*window.Find("btnClick(1)"));
    // The eraser is pressed 80 below the line, which runs level at y 3000, so it has to catch a
    // line that it does not touch exactly.
    pupil.Click(pic(), QPointF(2500, 3080));
    EXPECT_EQ(Verdict(pupil), std::nullopt) << "the eraser took the line and its points";
    pupil.Click(Command::Hint);
    EXPECT_EQ(Verdict(pupil), true) << "after the hint";
  });
}

// The turning ruler at rest, laid out or redone, lies wholly on the board and hides nothing that the pupil must read:
// no end of a segment, no letter, no box and no expected length; nor does the note on turning it cover a box.
TEST_F(RulerWindows, TheRulerAtRestHidesNothingThatIsRead) {
  const std::vector<robot::Outcome> outcomes = Play({"1240a", "M2101", "M2204"}, 40);
  Visit("frmDo_VeBangthuoc", "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const robot::Outcome& outcome : outcomes) {
      const Problem& problem = outcome.Data;
      for (const bool redone : {false, true}) {
        window.Pose(problem);
        if (redone) pupil.Click(Command::Redo);
        const auto& ruler = dynamic_cast<const DrawingTool&>(*window.Find("ImgRulers"));
        const std::array<QPointF, 4> corners = ruler.Ruler().Body();
        QPainterPath body;
        // The outline is mapped to the board, where the other areas are measured too. A path is
        // used because the bounding rectangle of a slanting ruler would also claim its empty
        // corners.
        body.addPolygon(ruler.mapToParent(QPolygonF(corners.begin(), corners.end())));
        const QRectF board = static_cast<const Item*>(ruler.parentItem())->Rect();
        EXPECT_TRUE(board.contains(body.boundingRect())) << "on the board" << (redone ? " redone" : "");
        const Item& note_label = *window.Find("lblNote");
        const QRectF note = note_label.mapRectToParent(note_label.Occupies()->Area);
        std::vector<QLineF> lines;
        std::vector<QRectF> read;
        for (const Whole slot : problem.ItemList) {
          lines.push_back(SlotSegment(static_cast<int>(slot), problem.SmallValues[slot / 2]));
          const QRectF box = window.Find(QString("TxtDo(%1)").arg(slot))->Area();
          const QRectF expected = window.Find(QString("lblda(%1)").arg(slot))->Area();
          // The union also covers any gap between the box and the expected length, so the ruler
          // may not lie there either.
          read.push_back(box | expected);
          EXPECT_FALSE(box.intersects(note) || expected.intersects(note)) << outcome.Code.toStdString();
        }
        // At this point the list holds only the boxes with their expected lengths, which the
        // letters have to avoid. The ends and the letters themselves must be added afterwards, or
        // they would influence the places.
        const std::vector<QPointF> letters = LetterPlaces(lines, read);
        for (const QLineF& line : lines) {
          for (const QPointF end : {line.p1(), line.p2()})
            read.push_back(QRectF(end - QPointF(45, 45), QSizeF(90, 90)));
        }
        for (const QPointF letter : letters) read.push_back(QRectF(letter - QPointF(160, 160), QSizeF(320, 320)));
        for (const QRectF& area : read) {
          EXPECT_FALSE(body.intersects(area)) << outcome.Code.toStdString() << " figure " << problem.ProblemVariant
                                              << (redone ? " redone" : "") << " at " << area.x() << ", " << area.y();
        }
      }
    }
  });
}

// Each box stands by its own segment, nearer to it than to any other, and clear of them all: H I's box keeps off G,
// and where H I is short, between a long F G and the ruler, it stands beyond I rather than on F G.
TEST_F(RulerWindows, EachBoxStandsByItsOwnSegment) {
  // These cases are set by hand so that they are tested whatever the robot draws. In the third,
  // slot 5 has code 5 and slot 7 code 1: a segment of 5040 twips beside one of 1680.
  std::vector<Problem> problems{Measured("dm", 2, {1, 3, 5, 7}, {1, 3, 5, 3}),
                                Measured("cm", 1, {0, 2, 4, 6}, {5, 3, 4, 1}), Measured("dm", 2, {5, 7}, {1, 1, 5, 1}),
                                Measured("mm", 2, {1, 3, 5, 7}, {1, 1, 4, 1})};
  for (const robot::Outcome& outcome : Play({"M2101", "M2204"}, 30)) problems.push_back(outcome.Data);
  const auto distance = [](const QLineF& segment, QPointF point) {
    const QPointF along = segment.p2() - segment.p1();
    const double t =
        std::clamp(QPointF::dotProduct(point - segment.p1(), along) / QPointF::dotProduct(along, along), 0.0, 1.0);
    return QLineF(point, segment.pointAt(t)).length();
  };
  Visit("frmDo_VeBangthuoc", "", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const Problem& problem : problems) {
      window.Pose(problem);
      for (const Whole slot : problem.ItemList) {
        const QLineF own = SlotSegment(static_cast<int>(slot), problem.SmallValues[slot / 2]);
        const QRectF box = window.Find(QString("TxtDo(%1)").arg(slot))->Area();
        for (const Whole other_slot : problem.ItemList) {
          // A segment is as near as itself, so comparing it with its own box would fail the strict
          // test below.
          if (other_slot == slot) continue;
          const QLineF other = SlotSegment(static_cast<int>(other_slot), problem.SmallValues[other_slot / 2]);
          EXPECT_LT(distance(own, box.center()), distance(other, box.center()))
              << "slot " << slot << " by " << other_slot << " in " << problem.ItemList.size();
          EXPECT_FALSE(SegmentMeets(other, box)) << "slot " << slot << " on " << other_slot;
        }
      }
    }
  });
}

}  // namespace
}  // namespace quorvia
