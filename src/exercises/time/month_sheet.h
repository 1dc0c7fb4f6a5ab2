#pragma once

#include <functional>
#include <optional>

#include "core/time/calendar.h"
#include "platform/look.h"
#include "platform/stage/item.h"
#include "services/type_scale.h"

namespace quorvia {

// A calendar page: the month and the year in a band at its head, the weekday heads from Sunday, and the days in the
// 39 cells of MakeMonthGrid. It can light the day under the pointer, mark a day number in every month it shows, and
// page a month back or on with the arrows in its band.
class MonthSheet final : public Item {
 public:
  struct Options {
    bool LightsDays = false;
    bool PagesBack = false;
    bool PagesOn = false;
    std::optional<Whole> MarkedDay;
  };

  static constexpr QSizeF kSize{5610, 4550};
  // The step of the boards that show a calendar, which have room to spare.
  static constexpr TypeScale kType = type::kRoomy;
  // The days, as large as the text of a question on the board, and the weekday heads, the columns' titles, whose
  // capitals stand at least as high as a question's.
  static constexpr TextStyle kDayText{.Points = kType.Story(), .Colour = colour::kInk, .Typeface = Face::Sans};
  static constexpr TextStyle kHeadText{.Points = kType.Heading(), .Colour = colour::kInk, .Typeface = Face::Friendly};

  MonthSheet(Item* parent, QPointF top_left, Whole month, Whole year, const Options& options);

  Whole Month() const { return month_; }
  Whole Year() const { return year_; }
  const MonthGrid& Grid() const { return grid_; }
  void Show(Whole month, Whole year);

  std::optional<Footprint> Occupies() const override { return Footprint{Rect(), "calendar"}; }

  // A step of -1 or 1 from an arrow; the sheet shows the month that the handler asks for.
  void OnPage(std::function<void(int step)> page) { page_ = std::move(page); }
  // The arrow that pages back (0) or on (1); null where there is none.
  Item* Arrow(int index) const { return arrows_[index]; }

 private:
  void Paint(QPainter& painter) override;
  void Page(int step);

  Options options_;
  Whole month_ = 1;
  Whole year_ = 1;
  MonthGrid grid_{};
  Item* arrows_[2]{};
  std::function<void(int)> page_;
};

// The month after (step 1) or before (step -1) a month, with its year.
std::pair<Whole, Whole> MonthBeside(Whole month, Whole year, int step);

// The week around a date on a desk calendar: the date at its head and the days from Monday to Sunday one under
// another, each beside its weekday's name.
class WeekSheet final : public Item {
 public:
  static constexpr QSizeF kSize{4200, 5800};
  // The weekday names, as large as the text of a question on the board.
  static constexpr TextStyle kNameText{
      .Points = MonthSheet::kType.Story(), .Colour = colour::kWhite, .Typeface = Face::Friendly};

  WeekSheet(Item* parent, QPointF top_left, QDate date);

  std::optional<Footprint> Occupies() const override { return Footprint{Rect(), "calendar"}; }

 private:
  void Paint(QPainter& painter) override;

  QDate date_;
  std::array<Whole, 7> days_;
};

}  // namespace quorvia
