#pragma once

#include <vector>

#include "services/blocks/columns/column_product.h"
#include "services/blocks/columns/digit_row.h"

namespace quorvia {

// The factors, sign and rules of a written multiplication, with room for the rows that are worked out. The units
// column ends at x = 0.
class MultiplicationColumns : public Item {
 public:
  struct Row {
    QString Text;
    QRectF Cells;
  };

  // Every column is `cell_width` wide.
  MultiplicationColumns(Item* parent, const ColumnProduct& product, double cell_width = kCell.width());

  double CellWidth() const { return cell_width_; }

  // The partial products, each a column further left, then their sum if there are several.
  const std::vector<Row>& WholeRows() const { return whole_rows_; }
  const std::optional<Row>& DecimalRow() const { return decimal_row_; }

  // Writes every row in.
  void FillIn(const TextStyle& style);

 private:
  double cell_width_;
  std::vector<Row> whole_rows_;
  std::optional<Row> decimal_row_;
};

}  // namespace quorvia
