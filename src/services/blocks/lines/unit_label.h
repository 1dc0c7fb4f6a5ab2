#pragma once

#include "core/arithmetic.h"
#include "platform/look.h"
#include "platform/stage/item.h"

namespace quorvia {

class Label;

// A unit of measure as it follows a number, with the small raised 2 of an area or 3 of a volume: "cm²", "(m³)".
class UnitLabel : public Item {
 public:
  enum class Brackets { None, Round };

  // A power of 1 writes the unit alone, and so does "ha", which names an area by itself.
  UnitLabel(Item* parent, const QString& unit, int power, const TextStyle& style, Brackets brackets = Brackets::None);

  // How wide the label of `unit` is, without brackets.
  static double Width(const QString& unit, int power, const TextStyle& style);

  // The symbol of a unit of length by its index: 0 "mm", 1 "cm", 2 "dm", 3 "m"; empty for any other.
  static QString LengthSymbol(Whole index);
};

}  // namespace quorvia
