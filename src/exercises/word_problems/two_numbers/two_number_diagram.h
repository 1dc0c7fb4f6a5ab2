#pragma once

#include "core/arithmetic.h"
#include "exercises/word_problems/two_numbers/two_number_work.h"
#include "platform/look.h"
#include "platform/stage/item.h"

namespace quorvia {

// The segment diagram of two numbers, drawn before their calculation (see `TwoSegments`).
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
