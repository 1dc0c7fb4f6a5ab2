#include "exercises/shapes/count_fields.h"

#include "platform/media/movie.h"

namespace quorvia {

bool IsCount(const QString& text, Whole count) { return text.toLongLong() == count; }

AnswerBox& CountFields::AddCount(Item& parent, const QRectF& area, Whole count, int length, const BoxStyle& style) {
  return AddBox(parent, area,
                {.Expected = QString::number(count),
                 .MaxLength = length,
                 .Matches = [count](const QString& text) { return IsCount(text, count); }},
                style);
}

void CountFields::KeypadKey(const QString& command) {
  if (command == kEraseKey) return Backspace();
  Fields::KeypadKey(command);
}

void CountFields::Backspace() {
  if (Current().IsEmpty() && CurrentBox() > 0) SetCurrentBox(CurrentBox() - 1);
  Current().SetText({});
}

}  // namespace quorvia
