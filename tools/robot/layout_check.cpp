#include "robot/layout_check.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>
#include <map>

#include "platform/look.h"
#include "platform/stage/screen.h"
#include "platform/stage/stage_window.h"

namespace quorvia::robot {
namespace {

// Neighbours may touch; this is about two pixels of a projector.
constexpr double kTolerance = 20;

struct Placed {
  const Item* Thing;
  QRectF Area;  // on the stage
  QString Description;
};

bool Overlap(const Placed& a, const Placed& b) {
  if (a.Thing->isAncestorOf(b.Thing) || b.Thing->isAncestorOf(a.Thing)) return false;
  const QRectF common = a.Area & b.Area;
  return common.width() > kTolerance && common.height() > kTolerance;
}

bool Holds(const QRectF& outer, const QRectF& inner) {
  return outer.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(inner);
}

// Adds `text` to `texts`, or keeps the smaller size of the same text there.
void KeepSmallest(std::vector<PaintedText>& texts, const PaintedText& text) {
  const auto same = std::ranges::find(texts, text.Text, &PaintedText::Text);
  if (same == texts.end()) {
    texts.push_back(text);
  } else {
    same->Points = std::min(same->Points, text.Points);
  }
}

}  // namespace

QStringList LayoutFaults(StageWindow& window) {
  QStringList faults;
  for (const QString& path : window.Display().Media().TakeMissing()) faults.append("not found: " + path);

  const Item* board = window.Find("PicTable");
  std::vector<Placed> placed;
  for (const QGraphicsItem* graphics_item : window.scene()->items(Qt::AscendingOrder)) {
    const auto* item = static_cast<const Item*>(graphics_item);
    if (!item->isVisible()) continue;
    const std::optional<Footprint> footprint = item->Occupies();
    const Placed thing{item, item->mapRectToScene(footprint ? footprint->Area : item->Rect()),
                       footprint ? footprint->Description : ("item " + item->objectName()).trimmed()};
    if (thing.Area.isEmpty()) continue;

    if (board && board->isAncestorOf(item) && !Holds(board->Area(), thing.Area)) {
      faults.append("outside the board: " + thing.Description);
    }
    if (!footprint) continue;
    if (!Holds(StageWindow::kStage, thing.Area)) faults.append("outside the stage: " + thing.Description);
    if (footprint->IsCutOff) faults.append("cut off: " + thing.Description);
    for (const Placed& other : placed) {
      if (Overlap(thing, other)) faults.append("overlap: " + other.Description + " and " + thing.Description);
    }
    placed.push_back(thing);
  }
  return faults;
}

double SmallestTextScale(StageWindow& window) {
  double smallest = 1;
  for (const QGraphicsItem* graphics_item : window.scene()->items()) {
    const auto* item = static_cast<const Item*>(graphics_item);
    if (!item->isVisible()) continue;
    const std::optional<Footprint> footprint = item->Occupies();
    if (!footprint || footprint->Area.isEmpty()) continue;
    const QTransform zoom = item->sceneTransform();
    smallest = std::min(smallest, footprint->Shrink * std::sqrt(std::abs(zoom.determinant())));
  }
  return smallest;
}

std::vector<PaintedText> PaintedTexts(StageWindow& window) {
  // A tenth of a pixel a twip: texts are told by their font, so the image need not be sharp.
  constexpr double kScale = 0.1;
  std::vector<PaintedText> texts;
  const TextListening listening([&texts](const QString& text, double pixels) {
    texts.push_back({text, pixels / kScale / kTwipsPerPoint});
  });
  const QRectF stage = StageWindow::kStage;
  QImage image((stage.size() * kScale).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  window.scene()->render(&painter, QRectF(QPointF(), image.size()), stage);
  return texts;
}

double OrdinaryPoints(const std::vector<PaintedText>& texts) {
  std::map<int, qsizetype> letters_at;  // by half points
  for (const PaintedText& text : texts) letters_at[qRound(text.Points * 2)] += text.Text.size();
  const auto most = std::ranges::max_element(letters_at, {}, [](const auto& size) { return size.second; });
  return most == letters_at.end() ? kOrdinaryPoints : most->first / 2.0;
}

std::vector<PaintedText> SmallTexts(StageWindow& window) { return SmallTexts(PaintedTexts(window)); }

std::vector<PaintedText> SmallTexts(const std::vector<PaintedText>& texts) {
  const double least = std::min(OrdinaryPoints(texts), kOrdinaryPoints) * kReadableTextShare;
  std::vector<PaintedText> small;
  for (const PaintedText& text : texts) {
    if (text.Points < least) KeepSmallest(small, text);
  }
  return small;
}

QStringList DoubleBlanks(const std::vector<PaintedText>& texts) {
  static const QRegularExpression two_blanks(QString::fromUtf16(u"[ \u00A0]{2}"));
  QStringList found;
  for (const PaintedText& text : texts) {
    if (text.Text.trimmed().contains(two_blanks)) found.append(text.Text);
  }
  found.removeDuplicates();
  return found;
}

}  // namespace quorvia::robot
