#include "platform/media/picture.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QThreadPool>
#include <QtSvg/QSvgRenderer>

#include <future>
#include <memory>

#include "platform/look.h"
#include "platform/media/media_library.h"
#include "platform/rectangles.h"

namespace quorvia {
namespace {

Picture FromSvg(const QString& path) {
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

Picture FromRaster(const QString& path) {
  QImageReader reader;
  OpenImage(reader, path);
  QSize pixels = reader.size();
  std::shared_future<QImage> image;
  if (pixels.isValid()) {
    image = StartReading(path);
  } else {
    // A format that tells no size before it is read.
    std::promise<QImage> read;
    read.set_value(ReadImage(path));
    image = read.get_future().share();
    pixels = image.get().size();
  }
  if (pixels.isEmpty()) return {};
  const double scale = std::max(1.0, reader.text("Scale").toDouble());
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
    : name_(std::move(name)), size_(size), drawing_(std::make_shared<const Drawing>(std::move(drawing))) {}

Picture Picture::FromFile(const QString& path) {
  return path.endsWith(".svg", Qt::CaseInsensitive) ? FromSvg(path) : FromRaster(path);
}

void Picture::Paint(QPainter& painter, const QRectF& target) const {
  const QTransform to_device = painter.deviceTransform();
  if (to_device.isRotating() || to_device.m11() < 0) return PaintUncached(painter, target);
  const QRect pixels = to_device.mapRect(target).toRect();
  if (IsNull() || pixels.isEmpty()) return;

  const QString key = QString("%1 %2x%3").arg(name_).arg(pixels.width()).arg(pixels.height());
  QPixmap pixmap;
  if (!QPixmapCache::find(key, &pixmap)) {
    pixmap = QPixmap(pixels.size());
    pixmap.fill(Qt::transparent);
    QPainter renderer(&pixmap);
    renderer.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    renderer.scale(pixels.width() / target.width(), pixels.height() / target.height());
    (*drawing_)(renderer, target.size());
    renderer.end();
    QPixmapCache::insert(key, pixmap);
  }
  painter.save();
  painter.resetTransform();
  pixmap.setDevicePixelRatio(painter.device()->devicePixelRatioF());
  painter.drawPixmap(painter.deviceTransform().inverted().map(QPointF(pixels.topLeft())), pixmap);
  painter.restore();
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
  if (to_device.type() > QTransform::TxScale || to_device.m11() <= 0 || to_device.m22() <= 0) return drawing(painter);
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
    pixmap = QPixmap(pixels.size());
    pixmap.fill(Qt::transparent);
    QPainter renderer(&pixmap);
    renderer.setRenderHints(painter.renderHints());
    renderer.setTransform(to_device * QTransform::fromTranslate(shift.x() - pixels.left(), shift.y() - pixels.top()));
    drawing(renderer);
    renderer.end();
    QPixmapCache::insert(kept_key, pixmap);
  }
  painter.save();
  painter.resetTransform();
  pixmap.setDevicePixelRatio(painter.device()->devicePixelRatioF());
  painter.drawPixmap(painter.deviceTransform().inverted().map(QPointF(pixels.topLeft())), pixmap);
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
