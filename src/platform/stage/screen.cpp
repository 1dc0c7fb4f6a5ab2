#include "platform/stage/screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QTimer>

#include "platform/desktop/window_pixels.h"
#include "platform/forms.h"
#include "platform/look.h"
#include "platform/stage/backdrop_store.h"
#include "platform/stage/stage_window.h"
#include "platform/stage/veil.h"

namespace quorvia {
namespace {

// The cache of rendered pictures has room for all backgrounds and boards, whatever the size of the screen.
constexpr int kCachedScreens = 10;

}  // namespace

Screen::Screen(const QString& app_dir, std::optional<QSize> fixed_size) : media_(app_dir) {
  setWindowFlag(Qt::FramelessWindowHint);
  setWindowTitle("Quorvia");
  new Veil(this);
  if (fixed_size) {
    setFixedSize(*fixed_size);
    FitFormsTo(size());
    return;
  }
  const auto follow = [this](QScreen* display) {
    connect(display, &QScreen::availableGeometryChanged, this, &Screen::CoverWorkArea);
  };
  for (QScreen* display : QGuiApplication::screens()) follow(display);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, follow);
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, &Screen::CoverWorkArea, Qt::QueuedConnection);
  CoverWorkArea();
}

void Screen::CoverWorkArea() {
  setGeometry(screen()->availableGeometry());
  FitFormsTo(size());
}

QString Screen::BackdropKey(const Picture& picture) const {
  const QSize pixels = size() * devicePixelRatioF();
  return QString("backdrop %1 %2x%3").arg(picture.Name()).arg(pixels.width()).arg(pixels.height());
}

QPixmap Screen::Backdrop(const Picture& picture, Storing storing) const {
  if (QPixmap kept = KeptBackdrop(picture); !kept.isNull()) return kept;
  const QSize pixels = size() * devicePixelRatioF();
  QImage rendering(pixels, QImage::Format_RGB32);
  {
    QPainter painter(&rendering);
    PaintBackdrop(painter, picture, rendering.rect());
  }
  const BackdropStore store(BackdropStore::UsualFolder(), picture, pixels);
  if (storing == Storing::Now) store.Write(rendering);
  const QPixmap pixmap = Keep(BackdropKey(picture), QPixmap::fromImage(std::move(rendering)));
  if (storing == Storing::Later) QTimer::singleShot(0, this, [store, pixmap] { store.Write(pixmap.toImage()); });
  return pixmap;
}

void Screen::PrepareBackdrop(const Picture& picture) {
  const QString key = BackdropKey(picture);
  if (QPixmap kept; picture.IsNull() || backdrops_read_.contains(key) || QPixmapCache::find(key, &kept)) return;
  const QSize pixels = size() * devicePixelRatioF();
  const BackdropStore store(BackdropStore::UsualFolder(), picture, pixels);
  backdrops_read_[key] = {pixels, std::async(std::launch::async, [store] { return store.Read(); }).share()};
}

QPixmap Screen::KeptBackdrop(const Picture& picture) const {
  const QString key = BackdropKey(picture);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  // One kept on disk from an earlier run costs less than drawing it straight onto the screen.
  QImage stored;
  if (const auto read = backdrops_read_.extract(key)) {
    stored = read.mapped().Image.get();
  } else {
    stored = BackdropStore(BackdropStore::UsualFolder(), picture, size() * devicePixelRatioF()).Read();
  }
  return stored.isNull() ? QPixmap() : Keep(key, QPixmap::fromImage(std::move(stored)));
}

QPixmap Screen::Keep(const QString& key, const QPixmap& pixmap) {
  const int kilobytes = pixmap.width() * pixmap.height() / 1024 * 4;
  QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), kCachedScreens * kilobytes));
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

void Screen::PaintBackdrop(QPainter& painter, const Picture& picture, const QRectF& area) {
  painter.fillRect(area, colour::kSky);
  QRectF cover({}, picture.Size().scaled(area.size(), Qt::KeepAspectRatioByExpanding));
  cover.moveCenter(area.center());
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  picture.PaintUncached(painter, cover);
  painter.restore();
}

void Screen::ExitProgram() {
  if (exiting_ || asking_to_exit_) return;
  if (MayExit) {
    asking_to_exit_ = true;
    const bool may_exit = MayExit();
    asking_to_exit_ = false;
    if (!may_exit) return;
  }
  exiting_ = true;
  for (StageWindow* window : stack_) window->Close();
}

void Screen::closeEvent(QCloseEvent* event) {
  ExitProgram();
  if (!exiting_) event->ignore();
}

void Screen::Push(StageWindow& window) {
  StageWindow* covered = TopWindow();
  stack_.push_back(&window);
  Uncover(window);
  if (covered) covered->hide();
  if (!isVisible()) {
    show();
    activateWindow();
    pixels_ready_ = PrepareWindowPixels(*this);
  }
  if (OnWindowShown) OnWindowShown(window);
}

void Screen::Pop() {
  stack_.back()->hide();
  stack_.pop_back();
  if (StageWindow* uncovered = TopWindow()) {
    Uncover(*uncovered);
  } else {
    // Not at once: the next window of an action may be about to open.
    QTimer::singleShot(0, this, [this] { setVisible(!stack_.empty()); });
  }
}

void Screen::Uncover(StageWindow& window) {
  window.setGeometry(rect());
  window.show();
  window.setFocus();
  // A widget that is shown asks to be painted by a posted event, which the first paint, hurried on by the scene, does
  // not wait for; handled later, it would paint the whole window a second time.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

void Screen::resizeEvent(QResizeEvent*) {
  // The first show sends a resize too, which leaves the readings of this size to be taken.
  const QSize pixels = size() * devicePixelRatioF();
  std::erase_if(backdrops_read_, [pixels](const auto& read) { return read.second.Pixels != pixels; });
  FitFormsTo(size());
  if (StageWindow* window = TopWindow()) window->setGeometry(rect());
}

}  // namespace quorvia
