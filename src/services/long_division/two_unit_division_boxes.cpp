#include "services/long_division/two_unit_division_boxes.h"

#include <algorithm>
#include <cstdint>

#include "platform/media/movie.h"

namespace quorvia {
namespace {

using Part = TwoUnitDivisionBoxes::Part;
using Place = TwoUnitDivisionBoxes::Place;

// Which boxes of a part a way of the arrows starts from.
enum class From {
  Any,
  First,
  Last,
  LastRow,
  LastRowUnits,      // the units place of the working's last line
  LastTwoRowsUnits,  // the units place of either of its last two lines
};

// Where an arrow leads. A way that finds no box gives way to the next in the table.
enum class To {
  Stay,
  Next,      // in the same part
  Previous,  // in the same part
  First,     // of the part named beside it
  Last,      // of the part named beside it
  // In the working: Left reads each line from its units leftwards and goes on at the units end of the line above;
  // Right reads the other way, on to the line below. Both stop at the ends of the working.
  Left,
  Right,
  Up,    // the same place on the line above, when it has a box
  Down,  // the same place on the line below, when it has a box
  // As Up and Down, going round from the last line to the first and back.
  UpAround,
  DownAround,
  // The box after the first quotient digit's: the digit brought down in the first line, or the remainder of a
  // division in one step.
  QuotientStop,
  // The box after the one that Left finds from the units of the working's last line but one.
  AfterLeftOfLastLineButOne,
  // The last box of the changed remainder, its units: the changed remainder is the first line of the working
  // written, left to right.
  ChangedRemainderEnd,
};

enum Layout : std::uint8_t { kEven = 1, kCarried = 2, kEitherLayout = kEven | kCarried };
enum Setting : std::uint8_t { kAlone = 1, kWord = 2, kEitherSetting = kAlone | kWord };

struct Arrow {
  Part In;
  From At;
  Qt::Key Key;
  To Goes;
  Part Toward = Part::Result;  // for the ways that name a part
  std::uint8_t Layouts = kEitherLayout;
  std::uint8_t Settings = kEitherSetting;
};

constexpr Part kBigQuotient = Part::BigQuotient;
constexpr Part kBigWorking = Part::BigWorking;
constexpr Part kSmallQuotient = Part::SmallQuotient;
constexpr Part kSmallWorking = Part::SmallWorking;
constexpr Part kResult = Part::Result;
constexpr Qt::Key kLeft = Qt::Key_Left;
constexpr Qt::Key kRight = Qt::Key_Right;
constexpr Qt::Key kUp = Qt::Key_Up;
constexpr Qt::Key kDown = Qt::Key_Down;

// Every way of the arrows, in the order in which they are tried; a key that none of them takes leaves the box current.
// The even layout divides the small part on its own; the carried one first changes the big units' remainder and adds
// it to the small part.
constexpr Arrow kArrows[] = {
    // The quotients: along the line, and on from their ends.
    {kBigQuotient, From::Any, kRight, To::Next},
    {kBigQuotient, From::Last, kRight, To::First, kSmallQuotient},
    {kBigQuotient, From::Any, kLeft, To::Previous},
    {kBigQuotient, From::First, kLeft, To::QuotientStop, kSmallWorking, kEven},
    {kBigQuotient, From::First, kLeft, To::ChangedRemainderEnd, kSmallWorking, kCarried, kAlone},
    {kBigQuotient, From::First, kLeft, To::AfterLeftOfLastLineButOne, kSmallWorking, kCarried, kWord},
    {kBigQuotient, From::First, kLeft, To::Stay, kResult, kCarried, kWord},
    {kBigQuotient, From::First, kLeft, To::QuotientStop, kBigWorking},
    {kSmallQuotient, From::Any, kRight, To::Next},
    {kSmallQuotient, From::Any, kLeft, To::Previous},
    {kSmallQuotient, From::First, kLeft, To::Last, kBigQuotient},

    // The big units' working.
    {kBigWorking, From::LastRowUnits, kRight, To::First, kSmallWorking},
    {kBigWorking, From::LastRowUnits, kRight, To::First, kBigQuotient},
    {kBigWorking, From::Any, kLeft, To::Left},
    {kBigWorking, From::Any, kRight, To::Right},
    {kBigWorking, From::Any, kUp, To::Up},
    {kBigWorking, From::Any, kDown, To::Down},

    // The small units' working, divided on its own.
    {kSmallWorking, From::LastRowUnits, kRight, To::First, kBigQuotient, kEven},
    {kSmallWorking, From::Any, kLeft, To::Left, kResult, kEven},
    {kSmallWorking, From::First, kLeft, To::Last, kBigWorking, kEven},
    {kSmallWorking, From::Any, kRight, To::Right, kResult, kEven},
    {kSmallWorking, From::Any, kUp, To::Up, kResult, kEven},
    {kSmallWorking, From::LastRow, kDown, To::First, kResult, kEven},
    {kSmallWorking, From::Any, kDown, To::Down, kResult, kEven},

    // The small units' working after the changed remainder and the sum, whose lines come last.
    {kSmallWorking, From::LastTwoRowsUnits, kRight, To::First, kBigQuotient, kCarried},
    {kSmallWorking, From::First, kLeft, To::Last, kBigWorking, kCarried},
    {kSmallWorking, From::Any, kLeft, To::Left, kResult, kCarried},
    {kSmallWorking, From::Any, kRight, To::Right, kResult, kCarried},
    {kSmallWorking, From::Last, kDown, To::First, kResult, kCarried},
    {kSmallWorking, From::Any, kDown, To::DownAround, kResult, kCarried},
    {kSmallWorking, From::Any, kDown, To::First, kResult, kCarried},
    {kSmallWorking, From::Any, kUp, To::UpAround, kResult, kCarried},

    // The result; within a number Left and Right first move the caret, which Home and End take to its ends.
    {kResult, From::First, kRight, To::Next},
    {kResult, From::Any, kLeft, To::Previous},
    {kResult, From::Any, kUp, To::Last, kSmallWorking, kEitherLayout, kAlone},
    {kResult, From::Any, kUp, To::Last, kBigWorking, kEitherLayout, kAlone},
};

int StepLeft(const auto& grid, int row, int column) {
  if (column < grid.LastColumn) {
    ++column;
  } else if (row > 0) {
    --row;
    column = 0;
  }
  for (bool turned = false; grid.At(row, column) < 0;) {
    if (turned) {
      if (--column < 0) return -1;
    } else if (column < grid.LastColumn) {
      ++column;
    } else if (row == 0) {
      turned = true;
    } else {
      --row;
      column = 0;
    }
  }
  return grid.At(row, column);
}

int StepRight(const auto& grid, int row, int column) {
  if (column > 0) {
    --column;
  } else if (row < grid.LastRow) {
    ++row;
    column = grid.LastColumn;
  }
  for (bool turned = false; grid.At(row, column) < 0;) {
    if (turned) {
      if (++column > grid.LastColumn) return -1;
    } else if (column > 0) {
      --column;
    } else if (row == grid.LastRow) {
      turned = true;
    } else {
      ++row;
      column = grid.LastColumn;
    }
  }
  return grid.At(row, column);
}

}  // namespace

int TwoUnitDivisionBoxes::Grid::At(int row, int column) const {
  const auto found = Boxes.find({row, column});
  return found == Boxes.end() ? -1 : found->second;
}

TwoUnitDivisionBoxes::TwoUnitDivisionBoxes(Item& board_parent, const TwoUnitDivisionBoard& board, Setting setting,
                                           const BoxStyle& style)
    : setting_(setting), carries_(board.CarriesRemainder()) {
  big_grid_.LastColumn = board.LastColumn(false);
  small_grid_.LastColumn = board.LastColumn(true);
  const std::vector<WrittenCell>& cells = board.Cells();
  // Whether `b` is written next after `a`, on its left in the same line of the working.
  const auto leftward = [](const WrittenCell& a, const WrittenCell& b) {
    return a.In == WrittenCell::Part::Working && b.In == a.In && b.IsSmallUnits == a.IsSmallUnits && b.Row == a.Row &&
           b.Column == a.Column + 1;
  };
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const WrittenCell& cell = cells[i];
    const bool in_quotient = cell.In == WrittenCell::Part::Quotient;
    const Part part = cell.IsSmallUnits ? (in_quotient ? Part::SmallQuotient : Part::SmallWorking)
                                        : (in_quotient ? Part::BigQuotient : Part::BigWorking);
    if (!in_quotient) {
      Grid& grid = cell.IsSmallUnits ? small_grid_ : big_grid_;
      grid.Boxes[{cell.Row, cell.Column}] = Count();
      grid.LastRow = std::max(grid.LastRow, cell.Row);
      grid.LastColumn = std::max(grid.LastColumn, cell.Column);
    }
    places_.push_back({part, CountOf(part), cell.Row, cell.Column});
    BoxStyle shown = style;
    shown.FromTheUnits =
        (i + 1 < cells.size() && leftward(cell, cells[i + 1])) || (i > 0 && leftward(cells[i - 1], cell));
    AddBox(board_parent, board.mapRectToItem(&board_parent, cell.Area), {.Expected = cell.Digit}, shown);
  }
}

AnswerBox& TwoUnitDivisionBoxes::AddResult(Item& parent, const QRectF& area, Whole expected, const BoxStyle& style) {
  const QString text = QString::number(expected);
  places_.push_back({Part::Result, CountOf(Part::Result)});
  return AddBox(parent, area, {.Expected = text, .MaxLength = static_cast<int>(text.size())}, style);
}

int TwoUnitDivisionBoxes::CountOf(Part part) const {
  return static_cast<int>(std::ranges::count(places_, part, &Place::In));
}

int TwoUnitDivisionBoxes::BoxAt(Part part, int index) const {
  const auto found = std::ranges::find_if(places_, [&](const Place& p) { return p.In == part && p.Index == index; });
  return found == places_.end() ? -1 : static_cast<int>(found - places_.begin());
}

void TwoUnitDivisionBoxes::SetCurrentBox(int index) {
  BoxAnswer::SetCurrentBox(index);
  Current().SetCaret(static_cast<int>(Current().Text().size()));
  if (places_[index].In == Part::BigQuotient) big_quotient_ = places_[index].Index;
}

void TwoUnitDivisionBoxes::PressKey(Qt::Key key) {
  AnswerBox& box = Current();
  if (places_[CurrentBox()].In == Part::Result) {
    if (key == Qt::Key_Left && box.Caret() > 0) return box.SetCaret(box.Caret() - 1);
    if (key == Qt::Key_Right && box.Caret() < box.Text().size()) return box.SetCaret(box.Caret() + 1);
    if (key == Qt::Key_Home) return box.SetCaret(0);
    if (key == Qt::Key_End) return box.SetCaret(static_cast<int>(box.Text().size()));
  }
  const int from = CurrentBox();
  BoxAnswer::PressKey(key);
  // Right leads into a number at its start; every other key leads to its end, where Backspace takes back.
  if (CurrentBox() != from && key == Qt::Key_Right) Current().SetCaret(0);
}

int TwoUnitDivisionBoxes::BoxToward(int index, Qt::Key key) const {
  const Place& from = places_[index];
  const Grid& grid = GridOf(from.In);
  const std::uint8_t layout = carries_ ? kCarried : kEven;
  const std::uint8_t setting = setting_ == Setting::WordProblem ? kWord : kAlone;
  const auto starts = [&](From at) {
    switch (at) {
      case From::Any:
        return true;
      case From::First:
        return from.Index == 0;
      case From::Last:
        return from.Index == CountOf(from.In) - 1;
      case From::LastRow:
        return from.Row == grid.LastRow;
      case From::LastRowUnits:
        return from.Row == grid.LastRow && from.Column == 0;
      case From::LastTwoRowsUnits:
        return from.Row >= grid.LastRow - 1 && from.Column == 0;
    }
    return false;
  };
  const auto other = [&](int box) { return box == index ? -1 : box; };
  const auto leads_to = [&](const Arrow& arrow) {
    const Grid& toward = GridOf(arrow.Toward);
    const int rows = grid.LastRow + 1;
    switch (arrow.Goes) {
      case To::Stay:
        return index;
      case To::Next:
        return BoxAt(from.In, from.Index + 1);
      case To::Previous:
        return BoxAt(from.In, from.Index - 1);
      case To::First:
        return BoxAt(arrow.Toward, 0);
      case To::Last:
        return BoxAt(arrow.Toward, CountOf(arrow.Toward) - 1);
      case To::Left:
        return other(StepLeft(grid, from.Row, from.Column));
      case To::Right:
        return other(StepRight(grid, from.Row, from.Column));
      case To::Up:
        return grid.At(from.Row - 1, from.Column);
      case To::Down:
        return grid.At(from.Row + 1, from.Column);
      case To::UpAround:
        return other(grid.At((from.Row + rows - 1) % rows, from.Column));
      case To::DownAround:
        return other(grid.At((from.Row + 1) % rows, from.Column));
      case To::QuotientStop: {
        const auto first_line = toward.Boxes.lower_bound({0, 0});
        return first_line != toward.Boxes.end() && first_line->first.first == 0 ? first_line->second : -1;
      }
      case To::ChangedRemainderEnd: {
        const int first = BoxAt(arrow.Toward, 0);
        return first < 0 ? -1 : toward.At(places_[first].Row, 0);
      }
      case To::AfterLeftOfLastLineButOne: {
        if (toward.Boxes.empty()) return -1;
        const int found = StepLeft(toward, toward.LastRow - 1, 0);
        return found < 0 ? -1 : BoxAt(arrow.Toward, places_[found].Index + 1);
      }
    }
    return -1;
  };
  for (const Arrow& arrow : kArrows) {
    if (arrow.In != from.In || arrow.Key != key || !(arrow.Layouts & layout) || !(arrow.Settings & setting)) continue;
    if (!starts(arrow.At)) continue;
    if (const int to = leads_to(arrow); to >= 0) return to;
  }
  return index;
}

}  // namespace quorvia
