#pragma once

#include "platform/look.h"
#include "platform/stage/item.h"

namespace quorvia {

// A filled rectangle with rounded corners.
class Plate : public Item {
 public:
  Plate(Item* parent, const QRectF& area, QColor fill, double radius)
      : Item(parent, area), fill_(fill), radius_(radius) {}

 private:
  void Paint(QPainter& painter) override;

  QColor fill_;
  double radius_;
};

// An item painted in one colour, which it can change.
class Tinted : public Item {
 public:
  Tinted(Item* parent, const QRectF& area, QColor colour) : Item(parent, area), colour_(colour) {}

  void SetColour(QColor colour) {
    colour_ = colour;
    update();
  }

 protected:
  QColor colour_;
};

// A chalk line, across or down as its area lies.
class Rule : public Plate {
 public:
  static constexpr double kThickness = 30;

  Rule(Item* parent, const QRectF& area, QColor colour = colour::kWhite)
      : Plate(parent, area, colour, kThickness / 2) {}
};

}  // namespace quorvia
