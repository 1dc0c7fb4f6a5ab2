#pragma once

#include <QWidget>

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "platform/media/media_library.h"
#include "platform/media/sound.h"

namespace quorvia {

class StageWindow;

// The program's one desktop window. It covers the work area and shows the topmost of a stack of stage windows, so
// going from one to the next never flickers and those underneath draw nothing. Forms take it as their parent, and grow
// with it.
class Screen : public QWidget {
 public:
  // With a fixed size it leaves the work area alone.
  explicit Screen(const QString& app_dir, std::optional<QSize> fixed_size = {});

  MediaLibrary& Media() { return media_; }
  SoundPlayer& Sound() { return sound_; }
  StageWindow* TopWindow() const { return stack_.empty() ? nullptr : stack_.back(); }

  // When a new rendering goes to disk: at once, or once the events that wait, such as the paint that asked for it, are
  // handled.
  enum class Storing { Now, Later };
  // The picture rendered to cover the whole screen, centred and cropped. The rendering is kept for the next time.
  QPixmap Backdrop(const Picture& picture, Storing storing = Storing::Now) const;
  // The rendering that Backdrop kept, in this run or an earlier one, or a null pixmap if there is none yet.
  QPixmap KeptBackdrop(const Picture& picture) const;
  // Starts reading the rendering kept on disk on another thread, while the window that shows it is being made.
  void PrepareBackdrop(const Picture& picture);

  // Closes every stage window, and any that opens later, so that all calls unwind to main, unless `MayExit` says no.
  void ExitProgram();
  bool IsExiting() const { return exiting_; }
  // Asked before the program ends, as when changes that could not be written would be lost; false keeps it running.
  std::function<bool()> MayExit;

  // Hears of each stage window as it opens.
  std::function<void(StageWindow&)> OnWindowShown;

 private:
  QString BackdropKey(const Picture& picture) const;
  static void PaintBackdrop(QPainter& painter, const Picture& picture, const QRectF& area);
  static QPixmap Keep(const QString& key, const QPixmap& pixmap);

  friend class StageWindow;
  void Push(StageWindow& window);
  void Pop();
  void Uncover(StageWindow& window);
  void CoverWorkArea();

  void resizeEvent(QResizeEvent*) override;
  void closeEvent(QCloseEvent* event) override;

  MediaLibrary media_;
  SoundPlayer sound_;
  std::vector<StageWindow*> stack_;
  bool exiting_ = false;
  bool asking_to_exit_ = false;
  struct BackdropRead {
    QSize Pixels;
    std::shared_future<QImage> Image;
  };
  // By BackdropKey, until KeptBackdrop takes them.
  mutable std::map<QString, BackdropRead> backdrops_read_;
  // Last, so that it ends before the window's pixels go.
  std::jthread pixels_ready_;
};

}  // namespace quorvia
