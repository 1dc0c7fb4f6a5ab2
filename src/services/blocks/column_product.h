#pragma once

#include <QStringList>

#include "core/arithmetic.h"

namespace quorvia {

// A multiplication of whole numbers as it is written in columns.
struct ColumnProduct {
  ColumnProduct(Whole multiplicand, Whole multiplier);

  QString Multiplicand;
  QString Multiplier;
  // One for each digit of the multiplier, from its units. A zero digit gives a zero under every digit multiplied.
  QStringList PartialProducts;
  QString Sum;  // empty when the only partial product is the product
};

}  // namespace quorvia
