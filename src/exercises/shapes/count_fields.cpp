/*
 * Builds answer boxes for whole numbers that match typed text by value rather than by spelling.
 */
#include "exercises/shapes/count_fields.h"

namespace quorvia {

// toLongLong gives 0 for text it cannot parse, so "3a" matches only a count of 0.
bool IsCount(const QString& text, Whole count) { return text.toLongLong() == count; }

AnswerBox& CountFields::AddCount(Item& parent, const QRectF& area, Whole count, int length, const BoxStyle& style) {
  return AddBox(parent, area,
                {.Expected = QString::number(count),
                 .MaxLength = length,
                 .Matches = [count](const QString& text) { return IsCount(text, count); }},
                style);
}

}  // namespace quorvia
