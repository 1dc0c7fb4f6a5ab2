/*
 * Shades the parent window while a modal form blocks it, by watching that window's events.
 */
#include "platform/stage/veil.h"

#include <QEvent>

namespace quorvia {

Veil::Veil(QWidget* window) : QWidget(window) {
  setPalette(QPalette(kShade, kShade));
  setAutoFillBackground(true);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
  window->installEventFilter(this);
}

bool Veil::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  if (event->type() == QEvent::WindowUnblocked) hide();
  if (event->type() == QEvent::WindowBlocked) {
    // Stage windows made after the veil would otherwise lie above it.
    raise();
    show();
  }
  return false;
}

}  // namespace quorvia
