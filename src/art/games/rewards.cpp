/*
 * Registers the scenes and tunes that serve as rewards. Each scene is a function that returns its
 * scenery, its puppets and perhaps an effect to paint over them; AddRewards numbers these
 * functions and makes two entries from each, a drawing of the scenery and a puppet show with that
 * drawing as its backdrop. The effects go through whole rounds while progress runs from 0 to 1, so
 * they end as they began. A tune is a movie with nothing to see that starts the sound player and
 * stops it again.
 */
#include "art/games/rewards.h"

#include <QPainterPath>

#include "art/kit/painting.h"
#include "art/kit/puppet_show.h"
#include "platform/media/movie.h"
#include "platform/stage/screen.h"
#include "platform/stage/stage_window.h"

namespace quorvia {
namespace {

using enum PuppetMotion;

constexpr int kTunes = 10;
constexpr QSizeF kSceneSize{6900, 5505};
constexpr double kSceneSeconds = 14;
constexpr QColor kFestive[] = {colour::kGold, colour::kRed, colour::kSky, {0x8C, 0xF0, 0x9B}, colour::kOrange};

// The colours repeat after five, so index 7 gives the one at 2. The index must not be negative.
QColor Festive(int index) { return kFestive[index % std::ssize(kFestive)]; }

// Numbers below zero wrap into the same range, as the floor goes down: -0.25 gives 0.75. The
// rising bubbles depend on that.
double Fraction(double value) { return value - std::floor(value); }

// Spreads the particles of an effect evenly, with no pattern to be seen: a place in the unit square for each.
QPointF Scattered(int index) { return {Fraction(index * 0.7549), Fraction(index * 0.5698)}; }

void PaintConfetti(QPainter& painter, QSizeF size, double progress) {
  for (int index = 0; index < 45; ++index) {
    const QPointF place = Scattered(index);
    // A piece falls 2, 3 or 4 whole heights in a show, by its index, so at progress 1 it is back
    // where it was at 0. With a start of 0.5, 2 heights and progress 0.3 the sum is 1.1, which
    // wraps to 0.1.
    const double fallen = Fraction(place.y() + progress * (2 + index % 3));
    const QPointF centre(place.x() * size.width() + 120 * std::sin(fallen * 12 + index), fallen * size.height());
    FillStar(painter, centre, 60 + index % 4 * 14, Festive(index), fallen * 500);
  }
}

void PaintBubbles(QPainter& painter, QSizeF size, double progress) {
  painter.setPen(QPen(QColor(255, 255, 255, 170), 16));
  painter.setBrush(QColor(255, 255, 255, 50));
  for (int index = 0; index < 18; ++index) {
    const QPointF place = Scattered(index);
    // Subtracting makes the bubbles rise, by 2 or 3 whole heights in a show.
    const double depth = Fraction(place.y() - progress * (2 + index % 2));
    const QPointF centre(place.x() * size.width() + 70 * std::sin(depth * 16), depth * size.height());
    painter.drawEllipse(SquareAround(centre, 110 + index % 4 * 50));
  }
}

void PaintFireworks(QPainter& painter, QSizeF, double progress) {
  // The bursts have fixed places on a sheet of kSceneSize, so the size handed in is not used.
  constexpr QPointF kBursts[] = {{1300, 1300}, {3300, 1000}, {4600, 2100}, {2400, 2300}};
  for (int index = 0; const QPointF centre : kBursts) {
    // Each burst goes off seven times in a show. The 0.17 between neighbours keeps them from going
    // off together, and the 0.2 has the first one partly open at the start.
    const double age = Fraction(0.2 + index * 0.17 + progress * 7);
    // A burst opens fast and then slows down: its radius is about 464 at age 0.2 and 831 at 0.5.
    // The sparks stay opaque until two thirds of their age and then fade to nothing.
    const double radius = 950 * (1 - std::pow(1 - age, 3));
    QColor spark = Festive(index++);
    spark.setAlphaF(static_cast<float>(std::min(1.0, 3 * (1 - age))));
    painter.setPen(QPen(spark, 50, Qt::SolidLine, Qt::RoundCap));
    for (int degrees = 0; degrees < 360; degrees += 20) {
      // Long and short rays take turns, and only the outer 35 percent of each is drawn, which
      // leaves the middle of the burst open.
      const QPointF ray = QLineF::fromPolar(degrees % 40 == 0 ? radius : radius * 0.7, degrees).p2();
      painter.drawLine(centre + ray * 0.65, centre + ray);
    }
  }
}

// Puppets are painted in the order of the list, so a later one stands in front of an earlier one.
struct Scene {
  QString Scenery;
  std::vector<Puppet> Puppets;
  PuppetShow::Effect Overlay = nullptr;
};

Scene Balloons() {
  return {"Anh/picBG1",
          {{"Cast/balloon-red", {1000, 1500}, 1300, Rise},
           {"Cast/balloon-blue", {2500, 900}, 1100, Rise},
           {"Cast/balloon-yellow", {3600, 2000}, 1400, Rise},
           {"Cast/balloon-purple", {4900, 1000}, 1200, Rise},
           {"Cast/balloon-red", {6000, 2200}, 1300, Rise},
           {"Anh/picAnimal5", {4100, 4400}, 1400, Hop},
           {"Anh/picAnimal4", {5700, 4450}, 1300, Hop}}};
}

Scene MoonFestival() {
  return {"Scenes/night",
          {{"Cast/lantern", {700, 3500}, 950, Sway},
           {"Cast/lantern", {6200, 3500}, 950, Sway},
           {"Anh/picAnimal3", {2100, 4450}, 1300, Hop},
           {"Cast/gift", {3450, 4600}, 950, Pulse},
           {"Anh/picAnimal8", {4800, 4450}, 1300, Hop}},
          PaintFireworks};
}

Scene Sea() {
  return {"Scenes/sea",
          {{"Cast/dolphin", {4700, 1250}, 1700, CrossLeft},
           {"Cast/fish", {1500, 1300}, 1000, CrossLeft},
           {"Cast/blue-fish", {2900, 2400}, 950, CrossLeft},
           {"Cast/fish", {5700, 2900}, 850, CrossLeft},
           {"Cast/octopus", {1900, 3900}, 1400, Hop},
           {"Cast/crab", {4500, 4700}, 1000, Sway}},
          PaintBubbles};
}

Scene Space() {
  return {"Scenes/space",
          {{"Cast/planet", {1300, 1200}, 1600, Sway},
           {"Cast/earth", {5700, 3300}, 1300, Spin},
           {"Cast/saucer", {5400, 1000}, 1100, CrossLeft},
           {"Anh/star", {3300, 700}, 500, Pulse},
           {"Anh/star", {900, 3400}, 600, Pulse},
           {"Cast/rocket", {3300, 2700}, 1900, Flutter}}};
}

Scene Train() {
  // Each animal has the x of its carriage and is listed before it. The same x gives both the same
  // travel and the same rhythm of bobbing, and the order lets the carriage cover the animal where
  // they overlap.
  return {"Anh/picBG3",
          {{"Cast/sun", {5600, 1100}, 1400, Spin},
           {"Anh/picAnimal2", {3050, 3650}, 1150, CrossLeft},
           {"Anh/picAnimal6", {4450, 3600}, 1050, CrossLeft},
           {"Anh/picAnimal1", {5850, 3650}, 1050, CrossLeft},
           {"Cast/engine", {1600, 4350}, 1500, CrossLeft},
           {"Cast/carriage", {3050, 4560}, 1450, CrossLeft},
           {"Cast/carriage", {4450, 4560}, 1450, CrossLeft},
           {"Cast/carriage", {5850, 4560}, 1450, CrossLeft}}};
}

Scene Garden() {
  return {"Anh/picBG0",
          {{"Cast/sun", {5700, 1050}, 1400, Pulse},
           {"Cast/tulip", {1200, 4700}, 1000, Sway},
           {"Cast/sunflower", {2500, 4500}, 1400, Sway},
           {"Cast/tulip", {3700, 4700}, 1000, Sway},
           {"Cast/sunflower", {4900, 4450}, 1500, Sway},
           {"Cast/tulip", {6100, 4700}, 1000, Sway},
           {"Cast/butterfly", {3700, 1900}, 1100, Flutter},
           {"Cast/bee", {5400, 2800}, 800, Flutter}}};
}

Scene Podium() {
  return {"Scenes/podium",
          {{"Cast/trophy", {3450, 2720}, 2000, Hop},
           {"Anh/picAnimal9", {5100, 3680}, 1300, Hop},
           {"Anh/picAnimal7", {1800, 3680}, 1300, Hop}},
          PaintConfetti};
}

// The place in this list, counted from 1, is the number in the path: Sea is Flash/Game/3. Moving
// an entry changes which scene a path shows.
constexpr Scene (*kScenes[])() = {Balloons, MoonFestival, Sea, Space, Train, Garden, Podium};

// As much of the scenery's left end as fits, with rounded corners.
void PaintScenery(QPainter& painter, QSizeF size, const Picture& scenery) {
  scenery.PaintUncached(painter, {{}, scenery.Size().scaled(size, Qt::KeepAspectRatioByExpanding)});
  QPainterPath corners;
  corners.addRect(Inset({{}, size}, -100));
  // A rounded rectangle within a larger plain one leaves only the corners and a rim outside the
  // room to fill, by the odd-even rule that a path starts with. DestinationOut erases what is
  // there, so only the opacity of the black counts, not its colour.
  corners.addRoundedRect({{}, size}, 200, 200);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  painter.fillPath(corners, Qt::black);
}

// Shows nothing, and sounds for as long as it exists.
class Tune final : public Movie {
 public:
  Tune(Item* parent, const QString& path) : Movie(parent), sound_(Window().Display().Sound()) {
    sound_.Play(Media().FindFile(path), SoundPlayer::Repeat::UntilStopped);
  }
  // The tune repeats until it is stopped, so without this it would sound on after its movie is
  // gone.
  ~Tune() override { sound_.Stop(); }

 private:
  SoundPlayer& sound_;
};

}  // namespace

void AddRewards(MediaLibrary& media) {
  for (int number = 1; const auto describe : kScenes) {
    const QString stem = QString("Flash/Game/%1").arg(number++);
    // The scenery is looked up only when the drawing is painted, through a reference to the
    // library, so the library must outlive the drawing.
    media.AddDrawing(stem, kSceneSize, [&media, describe](QPainter& painter, QSizeF size) {
      PaintScenery(painter, size, media.FindPicture(describe().Scenery));
    });
    AddPuppetShow(media, stem + ".swf", [stem, describe] {
      const Scene scene = describe();
      return PuppetShow{kSceneSize, kSceneSeconds, stem, scene.Puppets, scene.Overlay};
    });
  }
  for (int number = 1; number <= kTunes; ++number) {
    const QString stem = QString("Flash/Sound/sound%1").arg(number);
    media.AddMovie(stem + ".swf", [stem](Item* parent) { return new Tune(parent, stem + ".wav"); });
  }
}

}  // namespace quorvia
