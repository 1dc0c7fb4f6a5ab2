/*
 * Draws a month page that can be leafed and a fixed page for one week. The month page keeps a
 * child item for each grid entry and for each arrow, and its own Paint draws only the paper, band,
 * heads and rule. A click on an arrow goes to Page, which passes the step to the handler if one is
 * set, else finds the month beside and calls Show. Show alone changes the month, year and grid,
 * and it refills the existing cells, so these must be created in grid order before it first runs.
 * The week page has no children and works out its days once, in its constructor.
 */
#include "exercises/time/month_sheet.h"

#include <QPainter>
#include <QPainterPath>

#include "art/kit/painting.h"
#include "platform/stage/item.h"

namespace quorvia {
namespace {

constexpr QColor kPaper = colour::kCream;
constexpr QColor kPaperEdge{0xE2, 0xC9, 0x8F};
constexpr QColor kBand = colour::kRed;
constexpr QColor kBandShade{0xB8, 0x3E, 0x37};
constexpr QColor kLitDay{0xF3, 0xD6, 0xFF};
constexpr QColor kLitRing = colour::kPurple;
constexpr QColor kMarkedDay = colour::kBlue;
constexpr QColor kRule{0xEA, 0xDC, 0xB8};

constexpr double kRadius = 220;
// The cells are as narrow as keeps a gap between "CN" and "T2", so that two pages fit side by side.
constexpr double kSide = 40;
constexpr double kBandHeight = 720;
constexpr double kHeadsTop = kBandHeight + 60;
constexpr double kHeadsHeight = 480;
// 720 + 60 + 480 = 1260, the top of the first row of days.
constexpr double kCellsTop = kHeadsTop + kHeadsHeight;
constexpr QSizeF kCell{790, 540};
constexpr double kArrowSize = 520;

// 2 * 40 + 7 * 790 = 5610. The size is fixed in the header, so a change to the cells or margins
// here must be matched there.
static_assert(MonthSheet::kSize.width() == 2 * kSide + 7 * kCell.width());
// 1260 + 6 * 540 + 50 = 4550; the last 50 are the strip of darker edge that Paint leaves under the
// paper.
static_assert(MonthSheet::kSize.height() == kCellsTop + 6 * kCell.height() + 50);

const char* const kHeads[]{"CN", "T2", "T3", "T4", "T5", "T6", "T7"};

// Sunday red and Saturday green, as printed calendars have them.
QColor ColumnInk(int column) {
  // Columns count from Sunday as 0, so 6 is Saturday.
  if (column == 0) return colour::kRed.darker(115);
  if (column == 6) return colour::kGreen.darker(115);
  return colour::kInk;
}

// Cells run along the rows, seven to a row. Index 38 falls in column 3 of row 5, at left 40 + 3 *
// 790 = 2410 and top 1260 + 5 * 540 = 3960, and ends at 4500.
QRectF CellArea(int index) {
  return {kSide + (index % 7) * kCell.width(), kCellsTop + (index / 7) * kCell.height(), kCell.width(), kCell.height()};
}

// One day of the page; it takes the pointer where the page lights its days.
class DayCell final : public Item {
 public:
  DayCell(Item* parent, const QRectF& area, int column) : Item(parent, area), column_(column) {}

  // A day of 0 stands for a grid entry outside the month: the cell is hidden, and a hidden item
  // gets no pointer events either.
  void Show(Whole day, bool marked) {
    day_ = day;
    marked_ = marked;
    setVisible(day > 0);
    update();
  }
  void SetLit(bool lit) {
    lit_ = lit;
    update();
  }

 private:
  void Paint(QPainter& painter) override {
    const QString text = QString::number(day_);
    // A round mark, or a pill round a number of two digits.
    const double height = Rect().height() * 0.9;
    // In a cell of 790 by 540 the mark is 486 high. It is a circle while the number's width plus
    // 170.1 stays within 486, then widens into a pill, up to the cell's 790.
    const double width = std::min(Rect().width(), std::max(height, MonthSheet::kDayText.Width(text) + height * 0.35));
    const QRectF disc(Rect().center() - QPointF(width / 2, height / 2), QSizeF(width, height));
    QColor ink = ColumnInk(column_);
    // The mark comes before the light, so a marked day looks the same under the pointer.
    if (marked_) {
      FillPill(painter, disc, kMarkedDay);
      ink = colour::kWhite;
    } else if (lit_ || IsHovered()) {
      painter.setPen(QPen(kLitRing, 40));
      painter.setBrush(kLitDay);
      // The pen is 40 wide and straddles its path, so the path is drawn in by 20 to keep the
      // ring's outer edge on the disc.
      const QRectF ring = disc.adjusted(20, 20, -20, -20);
      painter.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
    }
    DrawLine(painter, Rect(), text, MonthSheet::kDayText.Coloured(ink));
  }

  int column_;
  Whole day_ = 0;
  bool marked_ = false;
  bool lit_ = false;
};

// A round button with a white chevron.
class PageArrow final : public Item {
 public:
  PageArrow(Item* parent, const QRectF& area, int step) : Item(parent, area), step_(step) {}

 private:
  void Paint(QPainter& painter) override {
    FillPill(painter, Rect(), IsHovered() ? kBandShade.darker(115) : kBandShade);
    const QPointF c = Rect().center();
    const double s = Rect().width() * 0.2;
    QPainterPath chevron;
    // The sign of step_ mirrors the shape: the point lies right of the centre for 1 and left for
    // -1. In an arrow of 520, s is 104 and the point is 62.4 from the centre.
    chevron.moveTo(c + QPointF(-s * 0.6 * step_, -s));
    chevron.lineTo(c + QPointF(s * 0.6 * step_, 0));
    chevron.lineTo(c + QPointF(-s * 0.6 * step_, s));
    painter.setPen(QPen(colour::kWhite, Rect().width() * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(chevron);
  }

  int step_;
};

}  // namespace

std::pair<Whole, Whole> MonthBeside(Whole month, Whole year, int step) {
  // Counting from the first of the month keeps the day valid in months of any length, and QDate
  // carries the year: month 12 with step 1 gives month 1 of the next year.
  const QDate first = QDate(year, month, 1).addMonths(step);
  return {first.month(), first.year()};
}

MonthSheet::MonthSheet(Item* parent, QPointF top_left, Whole month, Whole year, const Options& options)
    : Item(parent, {top_left, kSize}), options_(options) {
  // The grid is still empty here and only its size is used. Creating the cells by rising index is
  // what lets Show match them to the grid by order.
  for (int i = 0; i < std::ssize(grid_); ++i) {
    auto& cell = Add<DayCell>(CellArea(i), i % 7);
    if (options_.LightsDays) {
      // The day last pointed at or clicked stays lit until the pointer finds another.
      cell.OnHover([this, &cell](bool entered) {
        if (!entered) return;
        for (QGraphicsItem* child : childItems()) {
          // Each entry goes through all the cells, so lighting one puts out the others; the cast
          // passes over the arrows, which are children too.
          if (auto* other = dynamic_cast<DayCell*>(child)) other->SetLit(other == &cell);
        }
      });
    }
  }
  // (720 - 520) / 2 = 100, used as the side margin as well: the arrows start at 100 and at 5610 -
  // 100 - 520 = 4990.
  const double top = (kBandHeight - kArrowSize) / 2;
  for (const int step : {-1, 1}) {
    if (!(step < 0 ? options_.PagesBack : options_.PagesOn)) continue;
    const double left = step < 0 ? top : kSize.width() - top - kArrowSize;
    auto& arrow = Add<PageArrow>(QRectF(left, top, kArrowSize, kArrowSize), step);
    // The step is captured by value, as the loop variable is gone when a click comes.
    arrow.OnClick([this, step] { Page(step); });
    arrows_[step < 0 ? 0 : 1] = &Named(step < 0 ? "ImgNext(0)" : "ImgNext(1)", arrow);
  }
  // Comes last, because it fills the cells made above.
  Show(month, year);
}

void MonthSheet::Show(Whole month, Whole year) {
  month_ = month;
  year_ = year;
  grid_ = MakeMonthGrid(month, year);
  int index = 0;
  // Qt lists children in stacking order, which for equal z values is the order of insertion.
  // Giving a single cell another z value would shift the days against the grid.
  for (QGraphicsItem* child : childItems()) {
    if (auto* cell = dynamic_cast<DayCell*>(child)) {
      const Whole day = grid_[index++];
      // The mark goes by day number in whatever month is shown; a marked 31 appears in no month of
      // 30 days.
      cell->Show(day, options_.MarkedDay && day == *options_.MarkedDay);
      // Puts out the light, which would otherwise stay on the same cell under another month's day.
      cell->SetLit(false);
    }
  }
  update();
}

void MonthSheet::Page(int step) {
  // A handler takes over the whole step: month_ and year_ stay as they are until Show is called.
  if (page_) return page_(step);
  const auto [month, year] = MonthBeside(month_, year_, step);
  Show(month, year);
}

void MonthSheet::Paint(QPainter& painter) {
  FillRounded(painter, Rect(), kRadius, kPaperEdge);
  // The paper ends 50 above the edge colour, whose remaining strip looks like the thickness of the
  // page.
  FillRounded(painter, Rect().adjusted(0, 0, 0, -50), kRadius, kPaper);
  QPainterPath band;
  // The band needs round corners above and a straight edge below. The rounded shape is therefore
  // made 220 too high, down to 940, and the part below 720 is cut off.
  band.addRoundedRect(QRectF(0, 0, Rect().width(), kBandHeight + kRadius), kRadius, kRadius);
  QPainterPath below;
  below.addRect(QRectF(0, kBandHeight, Rect().width(), kRadius));
  painter.fillPath(band.subtracted(below), kBand);
  // Between the arrows, which may stand at either end of the band.
  const double inset = (kBandHeight + kArrowSize) / 2 + 40;
  // The inset is (720 + 520) / 2 + 40 = 660, which is 40 past the arrow's end at 620, and leaves
  // 5610 - 1320 = 4290 for the caption.
  DrawCaption(painter, QRectF(inset, 0, Rect().width() - 2 * inset, kBandHeight),
              QString("Tháng %1 năm %2").arg(month_).arg(year_), kHeadText.Points * kTwipsPerPoint, colour::kWhite);

  for (int column = 0; column < 7; ++column) {
    const QRectF head(kSide + column * kCell.width(), kHeadsTop, kCell.width(), kHeadsHeight);
    DrawLine(painter, head, kHeads[column], kHeadText.Coloured(ColumnInk(column)));
  }
  painter.setPen(QPen(kRule, 24));
  // The line is 24 wide and centred 12 above the cells, so its lower edge just meets their top.
  painter.drawLine(QPointF(kSide, kCellsTop - 12), QPointF(Rect().width() - kSide, kCellsTop - 12));
}

// The desk calendar.

namespace {

constexpr double kRings = 200;  // the rings above the page
constexpr double kWeekBandHeight = 760;
constexpr double kWeekSide = 200;
constexpr double kWeekTop = kRings + kWeekBandHeight + 150;
constexpr double kRowHeight = 580;
constexpr double kRowGap = 80;
constexpr double kNameWidth = 2750;
constexpr double kRowRadius = 120;

// 1110 + 7 * 580 + 6 * 80 + 150 = 5800, where 1110 is the top of the first row.
static_assert(WeekSheet::kSize.height() == kWeekTop + 7 * kRowHeight + 6 * kRowGap + 150);

// From Monday, unlike kHeads; the index is shared with days_.
const char* const kWeekdayNames[]{"Thứ hai", "Thứ ba", "Thứ tư", "Thứ năm", "Thứ sáu", "Thứ bảy", "Chủ nhật"};
// The days beside their names are numbers of the question's work; the date at the head is the page's heading.
const TextStyle kWeekDayText = WeekSheet::kNameText.Coloured(colour::kInk).Resized(MonthSheet::kType.Entry());
const TextStyle kDateText{.Points = MonthSheet::kType.Heading(), .Colour = colour::kWhite, .Typeface = Face::Friendly};

}  // namespace

WeekSheet::WeekSheet(Item* parent, QPointF top_left, QDate date)
    : Item(parent, {top_left, kSize}), date_(date), days_(FillWeekDays(date)) {}

void WeekSheet::Paint(QPainter& painter) {
  // The stand behind the page, and the rings that hold it.
  const QRectF page = Rect().adjusted(0, kRings, 0, 0);
  FillRounded(painter, page.translated(0, 60), kRadius, kPaperEdge.darker(112));
  FillRounded(painter, page, kRadius, kPaper);
  QPainterPath band;
  band.addRoundedRect(QRectF(page.left(), page.top(), page.width(), kWeekBandHeight + kRadius), kRadius, kRadius);
  QPainterPath below;
  below.addRect(QRectF(page.left(), page.top() + kWeekBandHeight, page.width(), kRadius));
  painter.fillPath(band.subtracted(below), kBand);
  // Drawn after the band, so that the rings lie over it. The round caps add 35 at each end, which
  // brings the top to 5, still inside the item.
  for (const double x : {page.width() * 0.25, page.width() * 0.75}) {
    painter.setPen(QPen(QColor(0x8A, 0x95, 0xA0), 70, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(x, 40), QPointF(x, kRings + 180));
  }
  DrawLine(painter, QRectF(page.left(), page.top() + 60, page.width(), kWeekBandHeight - 60), FormatDateDMY(date_),
           kDateText);

  // Monday to Sunday one under another, each name on a tab of its colour and its day beside it.
  for (int i = 0; i < 7; ++i) {
    // Rows follow each other by 660: the last begins at 1110 + 6 * 660 = 5070 and ends at 5650.
    const QRectF row(kWeekSide, kWeekTop + i * (kRowHeight + kRowGap), Rect().width() - 2 * kWeekSide, kRowHeight);
    const QColor tab = i == 6 ? colour::kRed : i == 5 ? colour::kGreen : colour::kBlue;
    FillRounded(painter, row, kRowRadius, colour::kWhite);
    QPainterPath name_part;
    // The tab is round on the left only: it is made 120 too wide and the surplus is cut off, which
    // leaves a straight edge at 2750 where the number's part begins.
    name_part.addRoundedRect(QRectF(row.left(), row.top(), kNameWidth + kRowRadius, row.height()), kRowRadius,
                             kRowRadius);
    QPainterPath right_part;
    right_part.addRect(QRectF(row.left() + kNameWidth, row.top(), kRowRadius, row.height()));
    painter.fillPath(name_part.subtracted(right_part), tab);
    DrawLine(painter, QRectF(row.left(), row.top(), kNameWidth, row.height()), kWeekdayNames[i], kNameText);
    DrawLine(painter, QRectF(row.left() + kNameWidth, row.top(), row.width() - kNameWidth, row.height()),
             QString::number(days_[i]), kWeekDayText.Coloured(tab.darker(120)));
  }
}

}  // namespace quorvia
