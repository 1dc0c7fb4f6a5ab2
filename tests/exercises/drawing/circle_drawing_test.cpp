/*
 * Draws circles in the drawing window as a pupil would, by clicks or by drags, and checks the
 * verdict and the message that follow. A drawing has two stages: the radius from O to its end,
 * then a turn that starts at that end. Turn computes the points of the second stage, and the two
 * Draw methods play both stages in this order. The last test goes through the teacher's choice of
 * radius instead and compares the radii asked for with the list.
 */
#include <cmath>
#include <numbers>

#include "core/geometry/compass.h"
#include "services/frame/exercise_window.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

// O on the drawing area, which shows the design's twips from this height down.
constexpr QPointF kCentre{4715, 3215 - 500};

Problem Radius(double centimetres) {
  Problem problem;
  problem.Operand1Real = centimetres;
  return problem;
}

// Gives moves + 1 points, both ends included, so moves must be at least 1. The sine is negated
// because y grows downwards: positive degrees turn anticlockwise on the screen. From 0 by 365
// degrees, the last point lies 5 degrees past the first.
std::vector<QPointF> Turn(double radius, double start, double degrees, int moves) {
  std::vector<QPointF> path;
  for (int step = 0; step <= moves; ++step) {
    const double angle = (start + degrees * step / moves) * std::numbers::pi / 180;
    path.push_back(kCentre + QPointF(std::cos(angle), -std::sin(angle)) * radius);
  }
  return path;
}

class CircleDrawingWindow : public ExerciseFixture {
 protected:
  // Presses O, moves to the end and presses there, then presses the end, turns and presses again.
  void DrawByClicks(robot::Pupil& pupil, const Item& area, QPointF end, const std::vector<QPointF>& turn) {
    pupil.Click(area, kCentre);
    pupil.MoveAlong(area, {kCentre, (kCentre + end) / 2, end});
    pupil.Click(area, end);
    // The turn is taken up where the radius was fixed, so its first point must lie at or near the
    // end.
    pupil.Click(area, turn.front());
    pupil.MoveAlong(area, turn);
    pupil.Click(area, turn.back());
  }
  void DrawByDrags(robot::Pupil& pupil, const Item& area, QPointF end, const std::vector<QPointF>& turn) {
    pupil.DragAlong(area, {kCentre, (kCentre + end) / 2, end});
    pupil.DragAlong(area, turn);
  }
  // A hidden label counts as no message. Otherwise the text is searched among those of the whole
  // window, and value(0) gives an empty string if none matches.
  QString Message(const ExerciseWindow& window) const {
    const Item* message = window.Find("lblThongBao");
    return message->isVisible() ? Texts(window).filter("Bạn").value(0) : QString();
  }
};

TEST_F(CircleDrawingWindow, AWholeTurnOfTheRightRadiusIsRightFastOrSlowAndEitherWay) {
  Visit("frmDrawCircle", "G3203", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    struct Drawing {
      double Centimetres;
      double Radius;  // drawn, in twips, to the right or (less than 0) to the left
      double Degrees;
      int Moves;
      bool ByDrag;
      bool IsRight;
      const char* Message;
    };
    // At 840 twips to the centimetre, 1,5 cm is 1260: a radius of 1300 still passes and 1340 does
    // not. A turn of 353 degrees counts as whole, while 280 is incomplete.
    const Drawing drawings[] = {
        {3, 2520, 365, 48, false, true, ""},
        {3, 2520, -365, 9, true, true, ""},
        {1.5, -1300, 370, 12, false, true, ""},
        {1.5, -1340, 370, 60, true, false, "Bạn vẽ sai bán kính rồi"},
        {1, 840, 180, 30, false, false, "Bạn chưa vẽ được đường tròn hoàn chỉnh"},
        {2.5, 2100, -200, 20, true, false, "Bạn chưa vẽ được đường tròn hoàn chỉnh"},
        {3, 2520, 277, 30, false, false, "Bạn chưa vẽ được đường tròn hoàn chỉnh"},
        {2, -1680, -280, 30, true, false, "Bạn chưa vẽ được đường tròn hoàn chỉnh"},
        {2, 1680, 353, 40, true, true, ""},
    };
    for (const Drawing& d : drawings) {
      window.Pose(Radius(d.Centimetres));
      const Item& area = *window.Find("Pic");
      const QPointF end = kCentre + QPointF(d.Radius, 0);
      // A negative radius puts the end left of O, so the turn starts at 180 degrees to begin on
      // that end.
      const std::vector<QPointF> turn = Turn(std::abs(d.Radius), d.Radius > 0 ? 0 : 180, d.Degrees, d.Moves);
      d.ByDrag ? DrawByDrags(pupil, area, end, turn) : DrawByClicks(pupil, area, end, turn);
      // Verdict can also be empty, which equals neither true nor false, so a drawing that gets no
      // judgement fails here too.
      EXPECT_EQ(Verdict(pupil), d.IsRight) << d.Centimetres << " " << d.Radius << " " << d.Degrees;
      EXPECT_EQ(Message(window), d.Message) << d.Centimetres << " " << d.Radius;
    }
  });
}

TEST_F(CircleDrawingWindow, AnEndOffTheCentresHeightIsRefusedAndARadiusNotFixedIsNoCircle) {
  Visit("frmDrawCircle", "G3203", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Radius(2));
    const Item& area = *window.Find("Pic");
    const QPointF high = kCentre + QPointF(1680, -90);
    pupil.DragAlong(area, {kCentre, high});
    // 40 twips off the centre's height is accepted, where the 90 above was refused.
    const QPointF end = kCentre + QPointF(1680, 40);
    // The refused end leaves nothing to turn: the radius is drawn again from O.
    DrawByDrags(pupil, area, end, Turn(1680, 0, 370, 24));
    EXPECT_EQ(Verdict(pupil), true);

    window.Pose(Radius(2));
    const Item& fresh = *window.Find("Pic");
    pupil.Click(fresh, kCentre);
    // The pointer moves without a second press, so the radius is never fixed. That gets a message
    // of its own, different from that of an unfinished turn.
    pupil.MoveAlong(fresh, {kCentre + QPointF(900, 0)});
    EXPECT_EQ(Verdict(pupil), false);
    EXPECT_EQ(Message(window), "Bạn chưa vẽ được đường tròn");
    pupil.Click(Command::Redo);
    EXPECT_EQ(Message(window), "");
    EXPECT_EQ(Verdict(pupil), std::nullopt) << "nothing drawn";
  });
}

// Each radius that the teacher can choose, by its place in the list or by its text, is the circle asked for, and a
// circle drawn to it is right.
TEST_F(CircleDrawingWindow, AsksForTheRadiusThatTheTeacherChose) {
  context_.ActionRole = Role::Teacher;
  robot::PlayOptions options;
  // Places in the list come first and quoted texts second, so each radius is asked for twice.
  for (int i = 0; i < std::ssize(compass::kRadii); ++i) options.Inputs << QString::number(i);
  for (const double centimetres : compass::kRadii) options.Inputs << "'" + compass::RadiusText(centimetres) + "'";
  std::vector<double> asked;
  robot::Robot(program_, options, [&](const robot::Outcome& outcome) {
    EXPECT_TRUE(outcome.Accepted == true && !outcome.IsFaulty()) << outcome.Error << outcome.Layout.join("; ");
    asked.push_back(outcome.Data.Operand1Real);
  }).Play("G3203");
  // The list twice over, in the order of the inputs. Comparing whole vectors also catches a play
  // that is missing or comes twice.
  std::vector<double> chosen(std::begin(compass::kRadii), std::end(compass::kRadii));
  chosen.insert(chosen.end(), std::begin(compass::kRadii), std::end(compass::kRadii));
  EXPECT_EQ(asked, chosen);
}

}  // namespace
}  // namespace quorvia
