/*
 * Shows a card with a row of growing dots while the program loads. The first paint lays out the
 * card and starts the timer, so dots_ is set before a tick can use it, and its being null marks
 * the card as not yet made.
 */
#include "shell/start_window.h"

#include "platform/stage/label.h"
#include "platform/stage/shapes.h"

namespace quorvia {
namespace {

constexpr QRectF kCard{2900, 3500, 6200, 2000};
constexpr auto kFewestDots = "...";
constexpr int kMostDots = 20;
constexpr int kDotMilliseconds = 500;

}  // namespace

StartWindow::StartWindow(Screen& screen) : StageWindow(screen, "frmStart") { setWindowTitle("Tavirel"); }

void StartWindow::paintEvent(QPaintEvent* event) {
  if (!dots_) AddCard();
  StageWindow::paintEvent(event);
}

void StartWindow::AddCard() {
  const TextStyle style{24, colour::kInk, Face::Friendly};
  Item& card = Named("picMessage", Stage().Add<Plate>(kCard, colour::kCream, 330));
  const Item& word = card.Add<Label>("Loading", style, QPointF(600, 400));
  dots_ = &Named("lblLoading", card.Add<Label>(kFewestDots, style, word.Area().topRight()));
  card.Add<Label>("Xin vui lòng chờ trong giây lát", TextStyle{18, colour::kInk, Face::Friendly, false},
                  QPointF(600, 1150));
  startTimer(kDotMilliseconds);
}

void StartWindow::timerEvent(QTimerEvent*) {
  // Grows from 3 dots to 20 and starts again, a round of 18 ticks or 9 seconds.
  dots_->SetText(dots_->Text().size() >= kMostDots ? kFewestDots : dots_->Text() + '.');
}

}  // namespace quorvia
