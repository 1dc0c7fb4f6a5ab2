#include "platform/media/picture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QScopeGuard>
#include <QThreadPool>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtSvg/QSvgRenderer>

#include <cmath>
#include <future>
#include <memory>
#include <optional>

#include "platform/look.h"
#include "platform/media/media_library.h"
#include "platform/media/start_renderings.h"
#include "platform/rectangles.h"

namespace quorvia {
namespace {

// Far beyond the program's own pictures, which take less than 100 KB and 300 pixels a side: a file past these would
// take long to draw, or much memory, and is taken for one that is missing.
constexpr qint64 kLargestPictureFile = 1 << 20;
constexpr int kLargestPictureSide = 2048;

// The size in whole pixels that the root element states, which is all that the renderer makes of it; none for any
// other unit or form, which only reading the whole drawing tells.
std::optional<QSize> StatedSize(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd() && !xml.isStartElement()) xml.readNext();
  if (!xml.isStartElement() || xml.name() != u"svg") return std::nullopt;
  bool has_width = false;
  bool has_height = false;
  const QSize size(xml.attributes().value(QLatin1StringView("width")).toInt(&has_width),
                   xml.attributes().value(QLatin1StringView("height")).toInt(&has_height));
  if (!has_width || !has_height || size.isEmpty()) return std::nullopt;
  return size;
}

// An SVG whose root states its size is read only when it is first drawn: most of those that a start shows come from
// kept renderings and are never read at all.
Picture FromSvg(const QString& path) {
  if (const std::optional<QSize> size = StatedSize(path)) {
    auto renderer = std::make_shared<std::unique_ptr<QSvgRenderer>>();
    return {path, QSizeF(*size) * kTwipsPerPixel, [path, renderer](QPainter& painter, QSizeF size) {
              if (!*renderer) *renderer = std::make_unique<QSvgRenderer>(path);
              (*renderer)->render(&painter, QRectF({}, size));
            }};
  }
  const auto renderer = std::make_shared<QSvgRenderer>(path);
  if (!renderer->isValid()) return {};
  return {path, QSizeF(renderer->defaultSize()) * kTwipsPerPixel,
          [renderer](QPainter& painter, QSizeF size) { renderer->render(&painter, QRectF({}, size)); }};
}

// A PNG file is read as such: asking every image plugin whether it knows the content loads them all, which costs more
// at start than the picture itself. Other names, such as pictures kept under a sound's name, are read by content.
void OpenImage(QImageReader& reader, const QString& path) {
  if (path.endsWith(".png", Qt::CaseInsensitive)) {
    reader.setFileName(path);
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
    if (reader.canRead()) return;
  }
  reader.setFileName(path);
  reader.setFormat({});
  reader.setAutoDetectImageFormat(true);
  reader.setDecideFormatFromContent(true);
}

QImage ReadImage(const QString& path) {
  QImageReader reader;
  OpenImage(reader, path);
  return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The header gives the size, so the pixels are decoded on another thread while the window that wants them is made;
// the first paint waits for them only if they are not yet there.
std::shared_future<QImage> StartReading(const QString& path) {
  auto promise = std::make_shared<std::promise<QImage>>();
  std::shared_future<QImage> image = promise->get_future().share();
  QThreadPool::globalInstance()->start([promise, path] { promise->set_value(ReadImage(path)); });
  return image;
}

struct RasterHeader {
  QSize Pixels;
  QString Scale;
};

// What a PNG file's chunks before its pixels say of its size and scale. Reading them here spares the image reader,
// whose first use looks through every image plugin. None for what this does not follow, such as compressed texts.
std::optional<RasterHeader> PngHeader(const QString& path) {
  constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
  constexpr int kMostChunks = 64;
  QFile file(path);
  if (!path.endsWith(".png", Qt::CaseInsensitive) || !file.open(QIODevice::ReadOnly) ||
      file.read(8) != QByteArray(kSignature, 8)) {
    return std::nullopt;
  }
  const auto number = [](const QByteArray& bytes, int at) { return qFromBigEndian<quint32>(bytes.constData() + at); };
  RasterHeader header;
  for (int chunk = 0; chunk < kMostChunks; ++chunk) {
    const QByteArray head = file.read(8);
    if (head.size() != 8) return std::nullopt;
    const quint32 length = number(head, 0);
    const QByteArray type = head.mid(4);
    if (type == "IDAT") return header.Pixels.isEmpty() ? std::nullopt : std::optional(header);
    if (type == "zTXt" || type == "iTXt" || length > file.size() - file.pos()) return std::nullopt;
    const QByteArray data = file.read(length);
    if (data.size() != qsizetype(length) || file.read(4).size() != 4) return std::nullopt;
    if (type == "IHDR" && length >= 8) header.Pixels = QSize(int(number(data, 0)), int(number(data, 4)));
    if (type == "tEXt" && data.startsWith(QByteArray("Scale", 6))) header.Scale = QString::fromLatin1(data.mid(6));
  }
  return std::nullopt;
}

// A picture whose renderings this start keeps is decoded only if it is drawn at another size.
Picture FromRaster(const QString& path, const QString& identity) {
  std::optional<RasterHeader> header = PngHeader(path);
  QImageReader reader;
  if (!header) {
    OpenImage(reader, path);
    header = RasterHeader{reader.size(), reader.text("Scale")};
  }
  QSize pixels = header->Pixels;
  if (pixels.width() > kLargestPictureSide || pixels.height() > kLargestPictureSide) return {};
  std::shared_future<QImage> image;
  if (pixels.isValid() && StartRenderings::Keeps(identity)) {
    image = std::async(std::launch::deferred, [path] { return ReadImage(path); }).share();
  } else if (pixels.isValid()) {
    image = StartReading(path);
  } else {
    // A format that tells no size before it is read.
    std::promise<QImage> read;
    read.set_value(ReadImage(path));
    image = read.get_future().share();
    pixels = image.get().size();
  }
  if (pixels.isEmpty() || pixels.width() > kLargestPictureSide || pixels.height() > kLargestPictureSide) return {};
  const double scale = std::max(1.0, header->Scale.toDouble());
  return {path, QSizeF(pixels) * kTwipsPerPixel / scale, [image](QPainter& painter, QSizeF size) {
            const QImage& pixels = image.get();
            if (pixels.isNull()) return;
            // The painter's own filter leaves jagged edges when it reduces by more than half.
            const QRectF target({}, size);
            const QSize wanted = painter.deviceTransform().mapRect(target).size().toSize();
            const bool is_much_smaller = !wanted.isEmpty() && wanted.width() * 1.5 < pixels.width();
            painter.drawImage(target, is_much_smaller
                                          ? pixels.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                          : pixels);
          }};
}

}  // namespace

Picture::Picture(QString name, QSizeF size, Drawing drawing)
    : name_(std::move(name)),
      identity_(name_),
      size_(size),
      drawing_(std::make_shared<const Drawing>(std::move(drawing))) {}

Picture Picture::FromFile(const QString& path) {
  const QFileInfo file(path);
  if (file.size() > kLargestPictureFile) return {};
  const QString identity = QString("%1|%2|%3").arg(path).arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
  Picture picture = path.endsWith(".svg", Qt::CaseInsensitive) ? FromSvg(path) : FromRaster(path, identity);
  picture.identity_ = identity;
  return picture;
}

void Picture::Paint(QPainter& painter, const QRectF& target) const {
  const QTransform to_device = painter.deviceTransform();
  if (to_device.isRotating() || to_device.m11() < 0 || TextListening::Active()) return PaintUncached(painter, target);
  const QRect pixels = to_device.mapRect(target).toRect();
  if (IsNull() || pixels.isEmpty()) return;
  const QTransform stretch = QTransform::fromScale(pixels.width() / target.width(), pixels.height() / target.height());
  PaintRendering(
      painter,
      Rendering(QString(" %1x%2").arg(pixels.width()).arg(pixels.height()), target.size(), pixels.size(), stretch),
      pixels.topLeft());
}

void Picture::PaintAsDrawn(QPainter& painter, const QRectF& target) const {
  const QTransform to_device = painter.deviceTransform();
  if (to_device.isRotating() || to_device.m11() < 0 || TextListening::Active()) return PaintUncached(painter, target);
  const QRectF place = to_device.mapRect(target);
  const QRect pixels = place.toAlignedRect();
  if (IsNull() || pixels.isEmpty()) return;
  const QPointF within = place.topLeft() - pixels.topLeft();
  const QTransform scale(to_device.m11(), 0, 0, to_device.m22(), within.x(), within.y());
  const QString detail = QString(" %1x%2 at %3,%4 by %5,%6")
                             .arg(pixels.width())
                             .arg(pixels.height())
                             .arg(within.x(), 0, 'f', 3)
                             .arg(within.y(), 0, 'f', 3)
                             .arg(scale.m11(), 0, 'g', 6)
                             .arg(scale.m22(), 0, 'g', 6);
  PaintRendering(painter, Rendering(detail, target.size(), pixels.size(), scale), pixels.topLeft());
}

QPixmap Picture::Rendering(const QString& detail, QSizeF size, QSize pixels, const QTransform& scale) const {
  QPixmap pixmap;
  if (QPixmapCache::find(name_ + detail, &pixmap)) return pixmap;
  const QString kept_key = identity_ + detail;
  if (const QImage kept = StartRenderings::Find(kept_key); !kept.isNull()) {
    pixmap = QPixmap::fromImage(kept, Qt::NoOpaqueDetection);
  } else {
    pixmap = QPixmap(pixels);
    pixmap.fill(Qt::transparent);
    QPainter renderer(&pixmap);
    renderer.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    renderer.setTransform(scale);
    (*drawing_)(renderer, size);
    renderer.end();
  }
  StartRenderings::Note(kept_key, pixmap.toImage());
  QPixmapCache::insert(name_ + detail, pixmap);
  return pixmap;
}

void Picture::PaintRendering(QPainter& painter, QPixmap rendering, QPoint device_place) {
  painter.save();
  painter.resetTransform();
  rendering.setDevicePixelRatio(painter.device()->devicePixelRatioF());
  const QPointF place = painter.deviceTransform().inverted().map(QPointF(device_place));
  PaintInPieces(painter, QRect(device_place, rendering.size()), [&] { painter.drawPixmap(place, rendering); });
  painter.restore();
}

void PaintInPieces(QPainter& painter, const QRect& device_area, const std::function<void()>& drawing) {
  const QPaintEngine* engine = painter.paintEngine();
  const QRegion repainted = engine ? engine->systemClip() : QRegion();
  // Pixels copied one to one look the same either way, and only an unfiltered copy is not handed to other threads.
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QScopeGuard restore([&painter] { painter.restore(); });
  if (repainted.rectCount() <= 1) return drawing();
  const QTransform from_device = painter.deviceTransform().inverted();
  for (const QRect& piece : repainted) {
    const QRect part = piece & device_area;
    if (part.isEmpty()) continue;
    painter.save();
    painter.setClipRect(from_device.mapRect(QRectF(part)), Qt::IntersectClip);
    drawing();
    painter.restore();
  }
}

void Picture::PaintUncached(QPainter& painter, const QRectF& target) const {
  if (IsNull()) return;
  painter.save();
  painter.translate(target.topLeft());
  (*drawing_)(painter, target.size());
  painter.restore();
}

void PaintKept(QPainter& painter, const QString& key, const QRectF& area, const std::function<void(QPainter&)>& drawing,
               Placing placing) {
  const QTransform to_device = painter.deviceTransform();
  if (to_device.type() > QTransform::TxScale || to_device.m11() <= 0 || to_device.m22() <= 0 ||
      TextListening::Active()) {
    return drawing(painter);
  }
  QRectF mapped = to_device.mapRect(area);
  // A rendering for whole pixels serves wherever the area starts.
  const QPointF shift =
      placing == Placing::OnWholePixels ? QPointF(mapped.topLeft().toPoint()) - mapped.topLeft() : QPointF();
  mapped.translate(shift);
  const QRect pixels = mapped.toAlignedRect();
  if (pixels.isEmpty()) return;
  // The fraction is kept to a sixty-fourth of a pixel, finer than antialiasing shows.
  const QPoint fraction = ((mapped.topLeft() - pixels.topLeft()) * 64).toPoint();
  const QString kept_key = QString("%1 %2x%3 %4,%5 %6,%7")
                               .arg(key)
                               .arg(pixels.width())
                               .arg(pixels.height())
                               .arg(fraction.x())
                               .arg(fraction.y())
                               .arg(to_device.m11(), 0, 'g', 9)
                               .arg(to_device.m22(), 0, 'g', 9);
  QPixmap pixmap;
  if (!QPixmapCache::find(kept_key, &pixmap)) {
    if (const QImage kept = StartRenderings::Find(kept_key); !kept.isNull()) {
      pixmap = QPixmap::fromImage(kept, Qt::NoOpaqueDetection);
    } else {
      pixmap = QPixmap(pixels.size());
      pixmap.fill(Qt::transparent);
      QPainter renderer(&pixmap);
      renderer.setRenderHints(painter.renderHints());
      renderer.setTransform(to_device * QTransform::fromTranslate(shift.x() - pixels.left(), shift.y() - pixels.top()));
      drawing(renderer);
      renderer.end();
    }
    StartRenderings::Note(kept_key, pixmap.toImage());
    QPixmapCache::insert(kept_key, pixmap);
  }
  painter.save();
  painter.resetTransform();
  pixmap.setDevicePixelRatio(painter.device()->devicePixelRatioF());
  const QPointF place = painter.deviceTransform().inverted().map(QPointF(pixels.topLeft()));
  PaintInPieces(painter, pixels, [&] { painter.drawPixmap(place, pixmap); });
  painter.restore();
}

void PaintReduced(QPainter& painter, const QString& key, const QRectF& area,
                  const std::function<void(QPainter&)>& drawing) {
  const QTransform to_device = painter.deviceTransform();
  if (to_device.type() > QTransform::TxScale || to_device.m11() <= 0 || to_device.m22() <= 0 ||
      TextListening::Active()) {
    return drawing(painter);
  }
  const QRect pixels = to_device.mapRect(area).toRect();
  if (pixels.isEmpty()) return;
  constexpr double kStepsAnOctave = 4;
  const double scale =
      std::exp2(std::ceil(std::log2(std::max(to_device.m11(), to_device.m22())) * kStepsAnOctave) / kStepsAnOctave);
  const QString kept_key = QString("%1 at %2").arg(key).arg(scale, 0, 'g', 6);
  QPixmap kept;
  if (!QPixmapCache::find(kept_key, &kept)) {
    QImage rendering(QSizeF(area.size() * scale).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    rendering.fill(Qt::transparent);
    QPainter renderer(&rendering);
    renderer.setRenderHints(painter.renderHints());
    renderer.setTransform(QTransform::fromScale(scale, scale).translate(-area.left(), -area.top()));
    drawing(renderer);
    renderer.end();
    kept = QPixmap::fromImage(std::move(rendering), Qt::NoOpaqueDetection);
    QPixmapCache::insert(kept_key, kept);
  }
  QImage reduced = kept.toImage().scaled(pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  painter.save();
  painter.resetTransform();
  reduced.setDevicePixelRatio(painter.device()->devicePixelRatioF());
  painter.drawImage(painter.deviceTransform().inverted().map(QPointF(pixels.topLeft())), reduced);
  painter.restore();
}

QRectF Picture::FittedInto(const QRectF& room) const {
  return RectAround(room.center(), size_.scaled(room.size(), Qt::KeepAspectRatio));
}

PictureItem::PictureItem(Item* parent, const QString& path, QPointF top_left) : Item(parent) {
  Load(path);
  SetArea({top_left, picture_.Size().expandedTo({0, 0})});
}

PictureItem::PictureItem(Item* parent, const QString& path, const QRectF& area, Fit fit)
    : Item(parent, area), fit_(fit) {
  Load(path);
}

void PictureItem::Load(const QString& path) {
  path_ = path;
  picture_ = path.isEmpty() ? Picture() : Media().FindPicture(path);
  update();
}

void PictureItem::Paint(QPainter& painter) {
  picture_.Paint(painter, fit_ == Fit::Stretch ? Rect() : picture_.FittedInto(Rect()));
}

}  // namespace quorvia
