#include "services/palette.h"

#include <array>
#include <cmath>

#include "services/answers/boxes/box_answer.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using State = AnswerBox::State;

struct Meaning {
  const char* Name;
  palette::Tone Tone;
};

constexpr Meaning kMeanings[] = {{"given", palette::kGiven},
                                 {"entry", palette::kEntry},
                                 {"right", palette::kRight},
                                 {"wrong", palette::kWrong},
                                 {"solution", palette::kSolution}};

// The grounds that numbers stand on: the board, a box on it, and the paper, cream and yellow of tables and tiles.
constexpr QColor kGrounds[] = {colour::kBoard, colour::kBoardShade, colour::kWhite, colour::kCream, colour::kHeading};

double Luminance(QColor colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(QColor a, QColor b) {
  const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)});
  return (light + 0.05) / (dark + 0.05);
}

// How far apart two colours look (CIE 1976).
double Difference(QColor a, QColor b) {
  const auto lab = [](QColor colour) {
    const double r = Luminance(QColor(colour.red(), 0, 0)) / 0.2126;
    const double g = Luminance(QColor(0, colour.green(), 0)) / 0.7152;
    const double b = Luminance(QColor(0, 0, colour.blue())) / 0.0722;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return std::array{116 * y - 16, 500 * (x - y), 200 * (y - z)};
  };
  const auto p = lab(a);
  const auto q = lab(b);
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Large text on a projector wants at least 3:1; no two meanings may be mistaken for each other, a wrong entry least of
// all for a right one or an unjudged one.
TEST(Palette, EveryMeaningReadsOnEveryGroundAndLooksLikeNoOther) {
  for (const QColor ground : kGrounds) {
    for (const Meaning& meaning : kMeanings) {
      EXPECT_GE(Contrast(meaning.Tone.On(ground), ground), 4.5) << meaning.Name << " on " << ground.name();
      for (const Meaning& other : kMeanings) {
        if (&other <= &meaning) continue;
        const bool is_wrong = std::string_view(meaning.Name) == "wrong" || std::string_view(other.Name) == "wrong";
        EXPECT_GE(Difference(meaning.Tone.On(ground), other.Tone.On(ground)), is_wrong ? 35 : 25)
            << meaning.Name << " and " << other.Name << " on " << ground.name();
      }
    }
    const QColor wrong_fill = palette::kWrongFill.On(ground);
    EXPECT_GE(Contrast(palette::kWrong.On(wrong_fill), wrong_fill), 4.5) << "wrong on its fill on " << ground.name();
  }
}

// An empty box is found by its edge: on a projector that washes the board out, the edge stands 3:1 from the ground
// around the box and from its own fill, for the dark boxes on the board and the light ones of tables and tiles. The
// current box's gold stands out from the ordinary edge.
TEST(Palette, TheEdgeOfAnEmptyBoxStandsOutFromItsFillAndItsGround) {
  const struct {
    QColor Fill;
    std::vector<QColor> Grounds;
  } cases[] = {{colour::kBoardShade, {colour::kBoard, colour::kBoardShade}},
               {colour::kWhite, {colour::kWhite, colour::kCream, colour::kHeading}},
               {colour::kCream, {colour::kWhite, colour::kCream, colour::kHeading}},
               {colour::kHeading, {colour::kWhite, colour::kCream, colour::kHeading}}};
  for (const auto& [fill, grounds] : cases) {
    const QColor edge = palette::kBoxEdge.On(fill);
    for (const QColor ground : grounds) EXPECT_GE(Contrast(edge, ground), 3) << fill.name() << " on " << ground.name();
    EXPECT_GE(Difference(edge, palette::kCurrent.On(fill)), 25) << fill.name();
  }
}

class BoxColours : public ExerciseFixture {};

// A check marks each box right or wrong and a hint's entry keeps the solution's colour, in the tone for the box's
// ground: a light tile, and the dark board. Small sums have a counting panel for a hint.
TEST_F(BoxColours, FollowWhatTheEntryMeans) {
  const std::pair<Problem, bool> cases[] = {{{.Operand1 = 30, .Operand2 = 12}, false},
                                            {{.Operand1 = 30000, .Operand2 = 12000}, true}};
  for (const auto& [problem, hints] : cases) {
    Visit("frmNgang", "2109", [&](ExerciseWindow& window, robot::Pupil& pupil) {
      const auto boxes = [&] { return &dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer()); };
      const auto expect = [&](int index, State state, const palette::Tone& tone) {
        const AnswerBox& box = boxes()->Box(index);
        EXPECT_EQ(box.CurrentState(), state) << index << " in " << Boxes(window);
        EXPECT_EQ(box.TextColour(box.CurrentState()), tone.On(box.Ground())) << index << " in " << Boxes(window);
      };
      // 42 or 42000, of which the second digit is typed wrong.
      window.Pose(problem);
      const int count = boxes()->Count();
      pupil.Type(QString(count, u'0').replace(0, 1, "4"));
      expect(0, State::Typed, palette::kEntry);
      pupil.Click(Command::Check);
      expect(0, State::Right, palette::kRight);
      expect(1, State::Wrong, palette::kWrong);

      // The text of a box gone back to stands on the band of the text that the next key replaces, until a check
      // shows its verdict.
      const auto on_band = [&](int index) {
        const AnswerBox& box = boxes()->Box(index);
        const QImage image = window.grab(window.mapFromScene(box.sceneBoundingRect()).boundingRect()).toImage();
        const QRgb band = palette::kCurrent.On(box.Style().Fill).rgb();
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
        return 5 * std::count(pixels, pixels + image.width() * image.height(), band) > image.width() * image.height();
      };
      window.Pose(problem);
      pupil.Type(QString(count, u'0').replace(0, 1, "4").replace(1, 1, "2"));
      pupil.Click(boxes()->Box(0));
      EXPECT_TRUE(on_band(0));
      pupil.Click(Command::Check);
      expect(0, State::Right, palette::kRight);
      EXPECT_FALSE(on_band(0));
      if (!hints) return;

      window.Pose(problem);
      pupil.Click(Command::Hint);
      expect(0, State::Hinted, palette::kSolution);
      pupil.Type(QString(count - 1, u'0'));
      pupil.Click(Command::Check);
      expect(0, State::Hinted, palette::kSolution);
      expect(1, State::Wrong, palette::kWrong);
    });
  }
}

}  // namespace
}  // namespace quorvia
