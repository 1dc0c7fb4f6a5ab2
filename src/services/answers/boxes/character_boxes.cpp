/*
 * Lays boxes over an area and moves between them by key. Box numbers follow the order of writing,
 * so under RightToLeft a run starts at its right end. BoxToward turns a screen direction into a
 * step in that numbering.
 */
#include "services/answers/boxes/character_boxes.h"

namespace quorvia {

void CharacterBoxes::AddRun(Item& parent, const QRectF& area, const QString& text, const QString& accepts,
                            const BoxStyle& style) {
  const double width = area.width() / text.size();
  BoxStyle shown = style;
  shown.FromTheUnits = order_ == Order::RightToLeft && text.size() > 1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Right to left, "123" gives its first box the 3 in column 2.
    const qsizetype column = order_ == Order::LeftToRight ? i : text.size() - 1 - i;
    AddBox(parent, {area.left() + column * width, area.top(), width, area.height()},
           {.Expected = text[column], .Accepts = accepts}, shown);
  }
}

void CharacterBoxes::KeypadKey(const QString& command) {
  if (command == "," && !Current().Accepted(u',')) return Current().SetText({});
  BoxAnswer::KeypadKey(command);
}

int CharacterBoxes::BoxToward(int index, Qt::Key key) const {
  // Right to left, End from box 1 of 3 is 1 - 3, clamped to box 0.
  const int rightward = order_ == Order::LeftToRight ? 1 : -1;
  const int steps = key == Qt::Key_Right  ? 1
                    : key == Qt::Key_Left ? -1
                    : key == Qt::Key_End  ? Count()
                    : key == Qt::Key_Home ? -Count()
                                          : 0;
  return std::clamp(index + steps * rightward, 0, Count() - 1);
}

}  // namespace quorvia
