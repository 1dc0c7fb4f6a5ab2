#pragma once

#include "core/time/time_units.h"
#include "services/answers/boxes/answer_box.h"
#include "services/blocks/two_unit_columns_board.h"
#include "services/palette.h"

// What the windows on amounts of time share.
namespace quorvia {

// The board of the columns of time, and the slate on which time is divided.
inline constexpr int kTimeBoard = 3;
inline constexpr int kSlate = 4;

inline UnitNames TimeUnitNames(Whole big_unit) { return {TimeUnitName(big_unit), TimeUnitName(big_unit - 1)}; }
inline Whole SmallUnitsIn(Whole big_unit) { return TimeUnitRatio(big_unit - 1); }

inline constexpr TextStyle kGivenText{.Colour = palette::kGiven.OnBoard};
inline constexpr TextStyle kSolutionLine{.Points = 17, .Colour = palette::kSolution.OnBoard};

// Where an item's children reach, in its parent's coordinates.
inline QRectF Extent(const Item& item) { return item.mapRectToParent(item.childrenBoundingRect()); }

inline BoxStyle EntryBoxStyle() { return {.Text = TextStyle{.Colour = palette::kEntry.OnBoard}}; }

}  // namespace quorvia
