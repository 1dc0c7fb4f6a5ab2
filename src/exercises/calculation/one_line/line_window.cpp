/*
 * Lays a written line out as labels for the terms, then a box for each character of the result and
 * of any remainder, with the solutions below, and breaks a long row before its "=".
 */
#include "exercises/calculation/one_line/line_window.h"

#include "core/numbers/signs.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/character_boxes.h"
#include "services/blocks/columns/digit_row.h"

namespace quorvia {
namespace {

constexpr double kSpacing = 200;
constexpr double kSpacingOfThreeNumbers = 150;
constexpr double kLargestZoom = 2.2;
// A longer line goes on below, from its "=".
constexpr double kLongestLine = 5800;
constexpr double kLinePitch = 620;

}  // namespace

void LineWindow::LayOutLine(const WrittenLine& line, const BoxStyle& style) {
  Work().SetLargestZoom(kLargestZoom);
  auto& boxes = SetAnswer<CharacterBoxes>(Order::LeftToRight);
  std::vector<Item*> row;
  const auto add_text = [&](const QString& text) { row.push_back(&Work().Add<Label>(PrintedSign(text))); };
  const auto add_boxes = [&](const QString& number) {
    auto& place = Work().Add<Item>(CellsEndingAt({}, number.size()));
    boxes.AddRun(place, place.Rect(), number, number.contains(u',') ? kDigitsAndComma : kDigits, style);
    // The solution is written as the line writes its numbers, in groups of three, under the boxes' right end.
    auto& solution = AsSolution(place.Add<Label>(number, kSolutionText));
    solution.setPos(place.Rect().right() - solution.Rect().width(), kCell.height());
    row.push_back(&place);
  };
  for (const QString& term : line.Terms) add_text(term);
  add_text("=");
  add_boxes(line.Result);
  if (!line.Remainder.isEmpty()) {
    add_text("dư");
    add_boxes(line.Remainder);
  }
  // Terms counts the signs too: two numbers make three entries, three numbers make five and stand
  // closer.
  const double spacing = line.Terms.size() > 3 ? kSpacingOfThreeNumbers : kSpacing;
  // The row is placed once to learn its length. Each term has one item, so the item at
  // Terms.size() is the "="; the second call moves it and all that follows to the start of the
  // next line, while the terms stay.
  if (PlaceInRow(row, 0, 0, spacing) > kLongestLine) {
    PlaceInRow({row.begin() + line.Terms.size(), row.end()}, 0, kLinePitch, spacing);
  }
}

}  // namespace quorvia
