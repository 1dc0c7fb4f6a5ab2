/*
 * Works out the rows of a written multiplication as text, without the shift of each partial
 * product, which is left to the layout.
 */
#include "services/blocks/columns/column_product.h"

namespace quorvia {

ColumnProduct::ColumnProduct(Whole multiplicand, Whole multiplier)
    : Multiplicand(QString::number(multiplicand)), Multiplier(QString::number(multiplier)) {
  for (int position = 0; position < Multiplier.size(); ++position) {
    const Whole digit = DigitAt(multiplier, position);
    // For 23 x 104 the rows are 92, 00 and 23, and Sum is 2392.
    PartialProducts.append(digit == 0 ? QString(Multiplicand.size(), u'0') : QString::number(multiplicand * digit));
  }
  if (PartialProducts.size() > 1) Sum = QString::number(multiplicand * multiplier);
}

ColumnProduct ColumnProduct::OfDecimals(const ScaledDecimal& multiplicand, const ScaledDecimal& multiplier) {
  // The rows and Sum come from the bare mantissas; only DecimalProduct takes the places into
  // account.
  ColumnProduct written(multiplicand.Mantissa, multiplier.Mantissa);
  const ScaledDecimal product = multiplicand * multiplier;
  if (product.Places > 0) written.DecimalProduct = FormatTrimmed(product);
  return written;
}

}  // namespace quorvia
