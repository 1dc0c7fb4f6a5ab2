#pragma once

#include "core/arithmetic.h"
#include "platform/look.h"
#include "platform/stage/item.h"

namespace quorvia {

// The segment diagram of two numbers, drawn before their calculation: a segment a number, the larger one on top,
// either to scale or in equal parts, a "?" on each, a brace that gives their sum, and the difference marked where the
// top segment passes the other.
struct TwoSegments {
  QString FirstName;  // captions of the rows, with a capital and without a colon
  QString SecondName;
  Whole First = 0;  // lengths, in any unit, or the numbers of parts
  Whole Second = 0;
  bool InParts = false;
  QString Sum;         // by the brace; none when empty
  QString Difference;  // beside the marked piece; none when empty
  // The difference is added to the bottom segment in dots, as twice the larger number is found; else the top
  // segment's piece is marked beneath it.
  bool DifferenceAdded = false;
};

class TwoNumberDiagram final : public Item {
 public:
  TwoNumberDiagram(Item* parent, const TwoSegments& segments);

 private:
  void Paint(QPainter& painter) override;
  double Length(Whole value) const { return value * scale_; }

  TwoSegments segments_;
  double caption_width_ = 0;
  double scale_ = 0;  // twips a unit or a part
};

}  // namespace quorvia
