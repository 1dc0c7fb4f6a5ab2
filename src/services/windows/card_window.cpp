/*
 * Builds a card from two plates on the stage, a darker one as its shadow and a cream one on top,
 * and answers Esc and Enter. The constructor sets the plate that Card() returns, so controls can
 * be added as soon as it has run. Enter does nothing until OnEnter is set.
 */
#include "services/windows/card_window.h"

#include <QKeyEvent>

#include "platform/rectangles.h"
#include "platform/stage/label.h"
#include "platform/stage/shapes.h"

namespace quorvia {
namespace {

constexpr double kRadius = 330;
constexpr double kShadowDepth = 80;
constexpr QRectF kSign{400, 330, 700, 700};

}  // namespace

CardWindow::CardWindow(Screen& screen, const QString& name, QSizeF size) : StageWindow(screen, name) {
  DimCoveredWindow();
  const QRectF area = RectAround(kStage.center(), size);
  // Added before the card so that it lies beneath it, showing 80 lower.
  Stage().Add<Plate>(area.translated(0, kShadowDepth), colour::kCream.darker(130), kRadius);
  card_ = &Stage().Add<Plate>(area, colour::kCream, kRadius);
}

void CardWindow::AddHeading(const QString& sign, QColor sign_colour, const QString& heading) {
  Card().Add<Plate>(kSign, sign_colour, kSign.width() / 2);
  Card().Add<Label>(sign, TextStyle{24, colour::kWhite, Face::Friendly}, kSign);
  // The sign ends at 400 + 700 = 1100, so the heading starts at 1320.
  const QRectF area(QPointF(kSign.right() + 220, kSign.top()), QPointF(Card().Rect().right() - 400, kSign.bottom()));
  Card().Add<Label>(heading, TextStyle{22, colour::kInk, Face::Friendly}, area, Qt::AlignLeft | Qt::AlignVCenter);
}

void CardWindow::OnKey(const QKeyEvent& event) {
  // A key still held from the window underneath must not answer for the pupil.
  if (event.isAutoRepeat()) return;
  if (event.key() == Qt::Key_Escape) Close();
  if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && OnEnter) OnEnter();
}

}  // namespace quorvia
