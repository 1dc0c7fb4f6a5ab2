#pragma once

#include <QStringList>

#include "core/number_text.h"

namespace quorvia {

// A multiplication as it is written in columns.
struct ColumnProduct {
  ColumnProduct(Whole multiplicand, Whole multiplier);
  // Decimals are multiplied without their commas.
  static ColumnProduct OfDecimals(const ScaledDecimal& multiplicand, const ScaledDecimal& multiplier);

  QString Multiplicand;
  QString Multiplier;
  // One for each digit of the multiplier, from its units. A zero digit gives a zero under every digit multiplied.
  QStringList PartialProducts;
  QString Sum;             // empty when the only partial product is the product
  QString DecimalProduct;  // the product once more, with its comma; empty when the factors are whole
};

}  // namespace quorvia
