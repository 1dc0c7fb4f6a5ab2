#pragma once

#include "core/numbers/signs.h"
#include "services/answers/boxes/answer_box.h"
#include "services/type_scale.h"

namespace quorvia {

// The rules of a box for the sign between two values that compare so. Its keypad is keypad::kComparison.
inline BoxRules SignRules(std::strong_ordering order) { return {.Expected = ComparisonSign(order), .Accepts = "<>="}; }

// The look of every box for a comparison sign: a sign is a stroke or two, which reads in a sans face and as large as
// a number standing alone. Its correction is written at the same size.
inline constexpr BoxStyle kSignStyle{
    .Text{.Points = type::kRoomy.Display(), .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans}};
// The box that kSignStyle fills, between two numbers of about its size.
inline constexpr QSizeF kSignBox{900, 1000};

}  // namespace quorvia
