#pragma once

#include <QEventLoop>
#include <QGraphicsScene>
#include <QGraphicsView>

#include "platform/media/picture.h"
#include "platform/stage/item.h"

namespace quorvia {

class Screen;

// A modal window drawn on a stage of 12000 by 9000 twips, which one transform fits to the screen. Its items never
// take the keyboard focus: keys come to the window.
class StageWindow : public QGraphicsView {
 public:
  static constexpr QRectF kStage{0, 0, 12000, 9000};

  StageWindow(Screen& screen, const QString& name);

  // Shows the window and returns when it has been closed.
  void Exec();
  void Close();
  bool IsClosed() const { return closed_; }

  Screen& Display() const { return screen_; }
  Item& Stage() const { return *stage_; }
  // The first item of that name, or null.
  Item* Find(const QString& name) const;

 protected:
  // The picture covers the whole screen, centred and cropped. One as high as the stage keeps the stage's scale and
  // fills the sides of a wide screen with what lies beyond the stage.
  void SetBackground(const Picture& picture);
  // For a small window: the window underneath stays in view, dimmed.
  void DimCoveredWindow();

  virtual void OnKey(const QKeyEvent&) {}
  // A mouse button was pressed where no item takes it.
  virtual void OnBackgroundPress() {}

  void mousePressEvent(QMouseEvent* event) override;

 private:
  void keyPressEvent(QKeyEvent* event) override { OnKey(*event); }
  bool focusNextPrevChild(bool) override { return false; }  // leaves Tab to OnKey
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent*) override;
  void drawBackground(QPainter* painter, const QRectF& exposed) override;

  Screen& screen_;
  QGraphicsScene scene_;
  Item* stage_;
  Picture background_;
  QPixmap backdrop_;  // what drawBackground shows
  QEventLoop loop_;
  bool closed_ = false;
};

}  // namespace quorvia
