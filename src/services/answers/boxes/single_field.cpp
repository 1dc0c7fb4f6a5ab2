/*
 * Builds one box as wide as MaxLength zeros plus half its height, after raising MaxLength to the
 * expected text's length where it is smaller.
 */
#include "services/answers/boxes/single_field.h"

namespace quorvia {

SingleField::SingleField(Item& parent, BoxRules rules, const BoxStyle& style) {
  rules.MaxLength = std::max(rules.MaxLength, static_cast<int>(rules.Expected.size()));
  const double height = style.Text.LineHeight() * 1.15;
  const double width = style.Text.Width(QString(rules.MaxLength, u'0')) + height / 2;
  AddBox(parent, {0, 0, width, height}, std::move(rules), style);
}

}  // namespace quorvia
