#include "platform/stage/stage_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "platform/stage/screen.h"
#include "platform/stage/veil.h"

namespace quorvia {

StageWindow::StageWindow(Screen& screen, const QString& name)
    : QGraphicsView(&screen), screen_(screen), scene_(kStage, this), stage_(new Item(nullptr, kStage)) {
  setObjectName(name);
  hide();
  scene_.setItemIndexMethod(QGraphicsScene::NoIndex);
  scene_.addItem(stage_);
  setScene(&scene_);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  viewport()->setMouseTracking(true);
}

void StageWindow::Exec() {
  if (closed_ || screen_.IsExiting()) return;
  screen_.Push(*this);
  if (!closed_) loop_.exec();
  screen_.Pop();
}

void StageWindow::Close() {
  closed_ = true;
  loop_.quit();
}

Item* StageWindow::Find(const QString& name) const {
  for (QGraphicsItem* item : scene_.items(Qt::AscendingOrder)) {
    if (auto* found = static_cast<Item*>(item); found->objectName() == name) return found;
  }
  return nullptr;
}

void StageWindow::SetBackground(const Picture& picture) {
  background_ = picture;
  backdrop_ = {};
  screen_.PrepareBackdrop(picture);
  viewport()->update();
}

void StageWindow::DimCoveredWindow() {
  StageWindow* covered = screen_.TopWindow();
  if (!covered) return;
  backdrop_ = covered->grab();
  QPainter(&backdrop_).fillRect(backdrop_.rect(), Veil::kShade);
}

void StageWindow::mousePressEvent(QMouseEvent* event) {
  QGraphicsView::mousePressEvent(event);
  if (!event->isAccepted()) OnBackgroundPress();
  event->accept();
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pointer = QCursor::pos(screen());
  QGraphicsView::mouseReleaseEvent(event);
  // A click may open another window. By the time that has closed, the pointer has left the button and its tooltip.
  if (QCursor::pos(screen()) != pointer) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(viewport(), &leave);
  }
}

void StageWindow::wheelEvent(QWheelEvent* event) {
  // Items may scroll their own contents; the stage has nowhere to scroll to.
  QGraphicsView::wheelEvent(event);
  event->accept();
}

void StageWindow::resizeEvent(QResizeEvent* event) {
  // A hair less than the exact fit, which rounding would leave scrollable by a pixel.
  const double scale = std::min(width() / kStage.width(), height() / kStage.height()) * (1 - 1e-9);
  setTransform(QTransform::fromScale(scale, scale));
  if (!background_.IsNull()) backdrop_ = {};
  QGraphicsView::resizeEvent(event);
}

void StageWindow::drawBackground(QPainter* painter, const QRectF& exposed) {
  if (backdrop_.isNull()) backdrop_ = screen_.KeptBackdrop(background_);
  // A background seen for the first time is rendered once, for this paint and all later ones; drawn straight onto
  // the screen, it would have to be drawn again for them. Writing it to disk waits until this paint is shown.
  if (backdrop_.isNull()) backdrop_ = screen_.Backdrop(background_, Screen::Storing::Later);
  // In the device's pixels, as the region being repainted is: at a fractional scale a pixel of the viewport's own
  // coordinates covers parts of several, and a rectangle of them is not the one repainted.
  const QRect pixels(QPoint(), viewport()->size() * devicePixelRatioF());
  const QRect place = painter->deviceTransform().mapRect(exposed).toAlignedRect() & pixels;
  painter->save();
  painter->resetTransform();
  const QRectF target = painter->deviceTransform().inverted().mapRect(QRectF(place));
  const double scale = backdrop_.width() / double(std::max(1, pixels.width()));
  PaintInPieces(*painter, place, [&] {
    painter->drawPixmap(target, backdrop_, QRectF(QPointF(place.topLeft()) * scale, QSizeF(place.size()) * scale));
  });
  painter->restore();
}

}  // namespace quorvia
