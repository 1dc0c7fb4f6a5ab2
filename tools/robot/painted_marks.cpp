/*
 * Paints a window's items onto a device that draws nothing and keeps a record of where texts,
 * straight strokes and opaque fills land on the stage. MarksOf walks the items from the bottom up
 * and tells the engine which item paints next and how far its parents let it show; the item's own
 * paint code then calls back into the engine. The engine maps each mark to the stage with the
 * state last reported by the painter, and numbers all marks from one counter. Those numbers decide
 * what lies over what, so covered texts can be dropped only after the last item has painted.
 */
#include "robot/painted_marks.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextItem>

#include "platform/look.h"
#include "platform/stage/stage_window.h"
#include "services/windows/tool_tip.h"

namespace quorvia::robot {
namespace {

// A blank or a control character needs no glyph of its own.
QString WithoutGlyph(const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font);
  QString missing;
  // Going by whole code points keeps a character outside the basic plane in one piece, where QChar
  // would see two surrogates.
  for (const char32_t character : text.toUcs4()) {
    if (QChar::isSpace(character) || QChar::category(character) == QChar::Other_Control) continue;
    // Each missing character is listed once, in the order of its first appearance.
    if (!metrics.inFontUcs4(character) && !missing.contains(QString::fromUcs4(&character, 1))) {
      missing += QString::fromUcs4(&character, 1);
    }
  }
  return missing;
}

// Draws nothing: notes where texts and straight strokes go. It claims every feature, so that a painter hands it
// texts as texts and lines as lines.
class MarkingEngine final : public QPaintEngine {
 public:
  explicit MarkingEngine(PaintedMarks& marks) : QPaintEngine(AllFeatures), marks_(marks) {}

  // The item that paints next, and the part of the stage that its clipping parents let it paint on.
  void SetPainter(const QGraphicsItem* item, const QRectF& clip) {
    item_ = item;
    clip_ = clip;
  }

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }
  void updateState(const QPaintEngineState& state) override {
    // The painter flags only what has changed, so the other fields must keep their values from one
    // call to the next.
    if (state.state() & DirtyTransform) transform_ = state.transform();
    if (state.state() & DirtyPen) pen_ = state.pen();
    if (state.state() & DirtyBrush) brush_ = state.brush();
    if (state.state() & DirtyOpacity) opacity_ = state.opacity();
  }
  void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF&) override {
    // A pixmap with an alpha channel may let what is beneath show through, so it is not counted as
    // cover.
    if (!pixmap.hasAlphaChannel()) Fill(target, true);
  }
  void drawImage(const QRectF& target, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override {
    if (!image.hasAlphaChannel()) Fill(target, true);
  }
  // Shapes without an override here, such as ellipses, arrive through the base class as paths or
  // polygons.
  void drawPath(const QPainterPath& path) override { Fill(path.boundingRect(), IsBrushOpaque()); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    // A polyline is open and fills nothing: its four points, say, give three strokes. The other
    // modes are noted as one fill.
    if (mode != PolylineMode)
      return Fill(QPolygonF(QList<QPointF>(points, points + count)).boundingRect(), IsBrushOpaque());
    for (int i = 1; i < count; ++i) Stroke(QLineF(points[i - 1], points[i]));
  }
  void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
    if (mode != PolylineMode)
      return Fill(QPolygon(QList<QPoint>(points, points + count)).boundingRect(), IsBrushOpaque());
    for (int i = 1; i < count; ++i) Stroke(QLineF(points[i - 1], points[i]));
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) Stroke(lines[i]);
  }
  void drawLines(const QLine* lines, int count) override {
    for (int i = 0; i < count; ++i) Stroke(QLineF(lines[i]));
  }
  void drawTextItem(const QPointF& baseline, const QTextItem& item) override {
    if (TextListening::Aside::Stands() || item.text().trimmed().isEmpty()) return;
    // The font's rectangle is measured from a baseline at the origin, with negative heights above
    // it, so it is moved to where the text is drawn.
    const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(baseline);
    // A font set in points reports a pixel size of -1, and its point size is taken instead.
    const double size = item.font().pixelSize() > 0 ? item.font().pixelSize() : item.font().pointSizeF();
    // Ink partly cut off by a clipping parent keeps only the part that shows; ink cut off whole
    // leaves no mark.
    const QRectF on_stage = transform_.mapRect(ink) & clip_;
    if (on_stage.isEmpty()) return;
    marks_.Texts.push_back(
        {item.text(), on_stage, transform_.map(baseline).y(), size * Zoom(), item_, static_cast<int>(order_++),
         WithoutGlyph(item.font(), item.text()),
         QFontInfo(item.font()).family() == item.font().family() ? QString() : QFontInfo(item.font()).family()});
  }

 private:
  // Any transparency in the painter or the brush rules the fill out as cover.
  bool IsBrushOpaque() const { return opacity_ == 1 && brush_.style() != Qt::NoBrush && brush_.isOpaque(); }

  void Fill(const QRectF& area, bool opaque) {
    if (!opaque || TextListening::Aside::Stands()) return;
    const QRectF on_stage = transform_.mapRect(area) & clip_;
    if (!on_stage.isEmpty()) marks_.Fills.push_back({on_stage, static_cast<int>(order_++)});
  }

  // The root of the area's growth gives one factor for lengths: a scale of 1.5 both ways has the
  // determinant 2.25 and gives 1.5, and a turn gives 1. A mirrored transform has a negative
  // determinant, hence the absolute value.
  double Zoom() const { return std::sqrt(std::abs(transform_.determinant())); }

  void Stroke(const QLineF& line) {
    if (TextListening::Aside::Stands() || pen_.style() == Qt::NoPen || line.length() == 0) return;
    // A cosmetic pen keeps its width under every zoom, so it has no width in stage units and is
    // noted as 0.
    const double width = pen_.isCosmetic() ? 0 : pen_.widthF() * Zoom();
    const QLineF on_stage = transform_.map(line);
    const QRectF reach = QRectF(on_stage.p1(), on_stage.p2()).normalized().adjusted(-width, -width, width, width);
    if (!reach.intersects(clip_)) return;
    // Unlike the ink of a text, the line is kept at its full length even where the clip cuts it.
    marks_.Strokes.push_back({on_stage, width, item_, static_cast<int>(order_++)});
  }

  PaintedMarks& marks_;
  const QGraphicsItem* item_ = nullptr;
  QRectF clip_;
  QTransform transform_;
  QPen pen_;
  QBrush brush_;
  double opacity_ = 1;
  // Shared by texts, strokes and fills, so that the Order of a mark in one list can be compared
  // with that of a mark in another.
  qsizetype order_ = 0;
};

// The stage one to one, at the size of a screen in twips.
class MarkingDevice final : public QPaintDevice {
 public:
  explicit MarkingDevice(PaintedMarks& marks) : engine_(marks) {}

  MarkingEngine& Engine() { return engine_; }
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
      case PdmWidthMM:
        return static_cast<int>(StageWindow::kStage.width());
      case PdmHeight:
      case PdmHeightMM:
        return static_cast<int>(StageWindow::kStage.height());
      case PdmNumColors:
        return std::numeric_limits<int>::max();
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        // Qt reads this ratio as a scaled whole number, so the plain scale stands for the ratio of
        // 1 given above.
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 96;
    }
  }

 private:
  // Mutable because paintEngine() is const in Qt and yet must hand out an engine that can be
  // changed.
  mutable MarkingEngine engine_;
};

// Where the parents that clip their children let an item paint.
QRectF ClipOf(const QGraphicsItem& item) {
  // Starts far wider than the stage, so that marks outside the stage are still recorded when no
  // parent clips them.
  QRectF clip = StageWindow::kStage.adjusted(-1e6, -1e6, 1e6, 1e6);
  for (const QGraphicsItem* parent = item.parentItem(); parent; parent = parent->parentItem()) {
    // Every ancestor counts, not just the nearest, and each that clips narrows the area further.
    // The item's own flag concerns its children and is not asked.
    if (parent->flags() & QGraphicsItem::ItemClipsChildrenToShape) clip &= parent->sceneBoundingRect();
  }
  return clip;
}

// Leaves out the texts that something painted later covers whole.
void DropCovered(PaintedMarks& marks) {
  std::erase_if(marks.Texts, [&marks](const PaintedMarks::Text& text) {
    // One fill must cover the ink alone; two that each hide half of it do not count together.
    return std::ranges::any_of(marks.Fills, [&text](const PaintedMarks::Fill& fill) {
      return fill.Order > text.Order && fill.Area.contains(text.Ink);
    });
  });
}

}  // namespace

bool PaintedMarks::IsCovered(const Stroke& stroke, const QRectF& area) const {
  // The caller chooses the area, which may be just the part of the stroke that matters to it. As
  // with texts, a single later fill has to contain it.
  return std::ranges::any_of(Fills,
                             [&](const Fill& fill) { return fill.Order > stroke.Order && fill.Area.contains(area); });
}

PaintedMarks MarksOf(StageWindow& window) {
  PaintedMarks marks;
  // While one listens, kept renderings are drawn anew, so that their texts and strokes reach the engine.
  const TextListening listening([](const QString&, double) {});
  MarkingDevice device(marks);
  QPainter painter(&device);
  // Ascending order is bottom first, as the scene stacks its items, so a higher Order means
  // painted on top.
  for (QGraphicsItem* item : window.scene()->items(Qt::AscendingOrder)) {
    if (!item->isVisible() || item->effectiveOpacity() == 0) continue;
    // The tooltip stands over whatever lies under the pointer only while the pointer rests on its control.
    if (dynamic_cast<const ToolTip*>(item)) continue;
    device.Engine().SetPainter(item, ClipOf(*item));
    // Saving and restoring keeps one item's pen, brush and font from reaching the next.
    painter.save();
    // The device measures in stage units, so the item's scene transform alone takes its
    // coordinates to the stage.
    painter.setTransform(item->sceneTransform());
    QStyleOptionGraphicsItem option;
    // The whole item is declared exposed, so that one which paints only its exposed part leaves
    // nothing out.
    option.exposedRect = item->boundingRect();
    item->paint(&painter, &option, nullptr);
    painter.restore();
  }
  painter.end();
  DropCovered(marks);
  return marks;
}

}  // namespace quorvia::robot
