#pragma once

#include <QStringList>

#include "services/blocks/columns/digit_row.h"

namespace quorvia {

// Numbers one above the other, aligned on the decimal comma (whole numbers on their last digit), with a sign to
// their left and a rule under them. The comma's column starts at x = 0.
class DecimalColumns : public Item {
 public:
  // `result` only decides how far the rule reaches. Every column is `cell_width` wide.
  DecimalColumns(Item* parent, const QStringList& rows, const QString& sign, const QString& result,
                 double cell_width = kCell.width());

  // The cells of a number on a line under the rule, the first being 0.
  QRectF CellsUnderRule(const QString& number, int line = 0) const;

 private:
  QRectF Cells(const QString& number, double top) const;

  double cell_width_;
  double rule_top_;
};

}  // namespace quorvia
