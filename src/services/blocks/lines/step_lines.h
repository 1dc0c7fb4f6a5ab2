#pragma once

#include "platform/stage/label.h"

namespace quorvia {

// Rows of a calculation worked in steps: labels and boxes chained a small gap apart, with the "=" of every row in one
// column. Whatever a row holds is made on these lines, in their coordinates; the "=" column stands at x = 0.
class StepLines final : public Item {
 public:
  enum class Beside { Above, Right, Below };

  static constexpr double kGap = 50;

  StepLines(Item* parent, const TextStyle& style, double pitch, double gap = kGap)
      : Item(parent), style_(style), pitch_(pitch), gap_(gap) {}

  Label& AddText(const QString& text) { return AddText(text, style_); }
  Label& AddText(const QString& text, const TextStyle& style) { return Add<Label>(text, style); }

  // A row whose first items end before the "=" column and whose others follow the "=". Returns the "=".
  Label& AddRow(const std::vector<Item*>& before, const std::vector<Item*>& after);
  // A row that begins at the "=" column, with no "=" of its own, after what stands before the column.
  void AddRowFromColumn(const std::vector<Item*>& items, const std::vector<Item*>& before = {});
  // The next row is this much lower; rows are `pitch` apart otherwise.
  void Skip(double height) { next_middle_ += height; }

  // A label of a correction beside an item of the rows, in the solution's colour unless told otherwise.
  Label& AddCorrection(const Item& item, const QString& text, Beside side, std::optional<TextStyle> style = {});

 private:
  double NextMiddle();

  TextStyle style_;
  double pitch_;
  double gap_;
  double next_middle_ = 0;
};

}  // namespace quorvia
