#include "platform/media/picture.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QtSvg/QSvgRenderer>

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
QImage ReadImage(const QString& path) {
  if (path.endsWith(".png", Qt::CaseInsensitive)) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    if (QImage image = reader.read(); !image.isNull()) return image;
  }
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

Picture FromRaster(const QString& path) {
  const QImage image = ReadImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  const double scale = std::max(1.0, image.text("Scale").toDouble());
  return {path, QSizeF(image.size()) * kTwipsPerPixel / scale, [image](QPainter& painter, QSizeF size) {
            // The painter's own filter leaves jagged edges when it reduces by more than half.
            const QRectF target({}, size);
            const QSize pixels = painter.deviceTransform().mapRect(target).size().toSize();
            const bool is_much_smaller = !pixels.isEmpty() && pixels.width() * 1.5 < image.width();
            painter.drawImage(target, is_much_smaller
                                          ? image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                          : image);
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
