#pragma once

#include "platform/look.h"
#include "platform/stage/stage_window.h"

namespace quorvia {

// A small window: a cream card in the middle of the dimmed window underneath. Esc closes it.
class CardWindow : public StageWindow {
 public:
  CardWindow(Screen& screen, const QString& name, QSizeF size);

  // The parent of everything on the card.
  Item& Card() const { return *card_; }
  // A round sign and a heading, along the top of the card.
  void AddHeading(const QString& sign, QColor sign_colour, const QString& heading);

  // What the Enter key does.
  std::function<void()> OnEnter;

 private:
  void OnKey(const QKeyEvent& event) override;

  Item* card_;
};

}  // namespace quorvia
