#include "services/blocks/figures/chart.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/number_text.h"
#include "platform/stage/label.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// Both charts stand on one light panel, whose size is that of the charts' room on the board.
constexpr QSizeF kPanel{9000, 3000};
// The pie's legend, and the bars' beside their wider plot, whose names stand under the bars at the story's size.
constexpr double kPieLegendLeft = 5550;
constexpr double kBarLegendLeft = 6500;
constexpr double kLegendTop = 300;
constexpr double kLegendRow = 430;
constexpr double kSwatch = 300;

// The bars' plot.
constexpr double kAxisLeft = 900;
constexpr double kAxisRight = 6350;
constexpr double kPlotTop = 400;
constexpr double kPlotBottom = 2150;
constexpr Whole kMostScaleLines = 6;

// The pie: its top point and radius.
constexpr QPointF kPieTop{3000, 450};
constexpr double kRadius = 1000;
constexpr double kLabelGap = 80;
constexpr double kLabelSpacing = 20;

// What a pupil reads to answer, at the step of the story around the chart and as large as the story: a chart's board
// is reduced to fit, and at a caption's size its names and numbers would read at half an instruction's.
constexpr TypeScale kType = type::kDense;
const TextStyle kChartHeading{.Points = kType.Heading(), .Colour = colour::kInk, .Typeface = Face::Sans, .Bold = true};
const TextStyle kLegendText{.Points = kType.Story(), .Colour = colour::kInk, .Typeface = Face::Sans};
// A name under a narrow bar takes two lines of this size.
const TextStyle kBarName{.Points = kType.Story(), .Colour = colour::kInk, .Typeface = Face::Sans};
// The numbers of the scale, which are read off as the story's numbers are, are as large as those.
const TextStyle kScaleText{.Points = kType.Story(), .Colour = colour::kInk, .Typeface = Face::Sans, .Bold = false};

constexpr QColor kPanelFill = colour::kCream;
constexpr QColor kGrid{0xD9, 0xCF, 0xB8};

void PaintPanel(QPainter& painter, const QRectF& rect) {
  painter.setPen(QPen(colour::kInk, 20));
  painter.setBrush(kPanelFill);
  painter.drawRoundedRect(rect.adjusted(10, 10, -10, -10), 80, 80);
}

// A square of an item's colour in the legend.
class Swatch final : public Item {
 public:
  Swatch(Item* parent, const QRectF& area, QColor fill) : Item(parent, area), fill_(fill) {}

 private:
  void Paint(QPainter& painter) override {
    painter.setPen(QPen(colour::kInk, 15));
    painter.setBrush(fill_);
    painter.drawRect(Rect());
  }

  QColor fill_;
};

// The legend: a swatch and a name a row, under its heading.
void AddLegend(Item& chart, double left, const QString& heading, const std::vector<QString>& names,
               const std::function<QColor(int)>& colour_of) {
  chart.Add<Label>(heading, kLegendText, QRectF(left, kLegendTop - 100, kPanel.width() - left - 150, 400),
                   Qt::AlignLeft | Qt::AlignVCenter);
  for (int i = 0; i < std::ssize(names); ++i) {
    const double top = kLegendTop + (i + 1) * kLegendRow;
    chart.Add<Swatch>(QRectF(left, top + 20, kSwatch, kSwatch), colour_of(i));
    chart.Add<Label>(names[i], kLegendText,
                     QRectF(left + kSwatch + 100, top - 30, kPanel.width() - left - kSwatch - 200, 400),
                     Qt::AlignLeft | Qt::AlignVCenter);
  }
}

double HeightOf(double value, double top) { return (kPlotBottom - kPlotTop) * value / top; }

std::vector<QString> NamesOf(const std::vector<ChartItem>& items) {
  std::vector<QString> names;
  for (const ChartItem& item : items) names.push_back(item.Name);
  return names;
}

}  // namespace

ValueAxis ValueAxisFor(Whole largest) {
  largest = std::max<Whole>(largest, 1);
  for (Whole power = 1;; power *= 10) {
    for (const Whole factor : {1, 2, 5}) {
      const Whole step = factor * power;
      const Whole lines = (largest + step - 1) / step;
      if (lines <= kMostScaleLines) return {step, lines * step};
    }
  }
}

LabelOffset PieLabelOffset(double a, double b, QSizeF box) {
  // The quarters are cut at 1.57, 3.14 and 4.71, so that a label just past a quarter sits on the next one's side.
  if (b < 1.57) return {a * std::sin(b), a - a * std::cos(b) - box.height()};
  if (b < 3.14) return {a * std::sin(3.14 - b), a + a * std::cos(3.14 - b)};
  if (b < 4.71) return {-a * std::sin(b - 3.14) - box.width(), a + a * std::cos(b - 3.14)};
  return {-a * std::sin(6.28 - b) - box.width(), a - a * std::cos(6.28 - b) - box.height()};
}

QString PercentText(Whole value, Whole total) {
  const Whole hundredths = total > 0 ? (value * 10000 + total / 2) / total : 0;
  return FormatTrimmed(ScaledDecimal{hundredths, 2}) + "%";
}

QColor BarColour(int index) {
  static const QColor kColours[] = {colour::kRed, colour::kGreen, colour::kBlue, colour::kGold, colour::kPurple};
  return kColours[index % 5];
}

QColor SliceColour(int index, int count) {
  static const QColor kFour[] = {colour::kRed, colour::kGreen, colour::kBlue, colour::kGold};
  static const QColor kFive[] = {colour::kRed, colour::kGreen, colour::kPurple, colour::kGold, colour::kBlue};
  return count >= 5 ? kFive[index % 5] : kFour[index % 4];
}

BarChartPanel::BarChartPanel(Item* parent, const std::vector<ChartItem>& items)
    : Item(parent, QRectF({}, kPanel)), items_(items) {
  Whole largest = 0;
  for (const ChartItem& item : items_) largest = std::max(largest, item.Value);
  axis_ = ValueAxisFor(largest);
  for (Whole mark = 0; mark <= axis_.Top; mark += axis_.Step) {
    const double y = kPlotBottom - HeightOf(static_cast<double>(mark), AxisTop());
    Add<Label>(QString::number(mark), kScaleText, QRectF(80, y - 150, kAxisLeft - 160, 300),
               Qt::AlignRight | Qt::AlignVCenter);
  }
  const double slot = (kAxisRight - kAxisLeft) / static_cast<double>(items_.size());
  for (int i = 0; i < std::ssize(items_); ++i) {
    const double left = kAxisLeft + slot * i;
    const double top = kPlotBottom - HeightOf(static_cast<double>(items_[i].Value), AxisTop());
    Add<Label>(QString::number(items_[i].Value), kChartHeading.Coloured(colour::kInk),
               QRectF(left + 40, top - 330, slot - 80, 300));
    Add<Label>(items_[i].Name, kBarName,
               QRectF(left + 10, kPlotBottom + 20, slot - 20, kPanel.height() - kPlotBottom - 40));
  }
  AddLegend(*this, kBarLegendLeft, "Chú giải:", NamesOf(items_), BarColour);
}

void BarChartPanel::Paint(QPainter& painter) {
  PaintPanel(painter, Rect());
  painter.setPen(QPen(kGrid, 12));
  for (Whole mark = axis_.Step; mark <= axis_.Top; mark += axis_.Step) {
    const double y = kPlotBottom - HeightOf(static_cast<double>(mark), AxisTop());
    painter.drawLine(QPointF(kAxisLeft, y), QPointF(kAxisRight, y));
  }
  const double slot = (kAxisRight - kAxisLeft) / static_cast<double>(items_.size());
  const double width = std::min(slot * 0.55, 700.0);
  for (int i = 0; i < std::ssize(items_); ++i) {
    const double top = kPlotBottom - HeightOf(static_cast<double>(items_[i].Value), AxisTop());
    painter.setPen(QPen(colour::kInk, 15));
    painter.setBrush(BarColour(i));
    painter.drawRect(QRectF(kAxisLeft + slot * i + (slot - width) / 2, top, width, kPlotBottom - top));
  }
  painter.setPen(QPen(colour::kInk, 30));
  painter.drawLine(QPointF(kAxisLeft, kPlotTop - 150), QPointF(kAxisLeft, kPlotBottom));
  painter.drawLine(QPointF(kAxisLeft, kPlotBottom), QPointF(kAxisRight + 100, kPlotBottom));
}

PieChartPanel::PieChartPanel(Item* parent, const std::vector<ChartItem>& items, Whole total)
    : Item(parent, QRectF({}, kPanel)), items_(items), total_(total) {
  struct PercentLabel {
    QString Text;
    double Middle;  // of its slice, clockwise from the top
    QRectF Area;
  };
  std::vector<PercentLabel> labels;
  std::vector<QString> legend;
  double before = 0;
  for (const ChartItem& item : items_) {
    const QString percent = PercentText(item.Value, total_);
    const double share = total_ > 0 ? 100.0 * static_cast<double>(item.Value) / static_cast<double>(total_) : 0;
    const QSizeF box(kChartHeading.Width(percent) + 60, kChartHeading.LineHeight());
    const double middle = 3.14 * (2 * before + share) / 100;
    const LabelOffset offset = PieLabelOffset(kRadius + kLabelGap, middle, box);
    labels.push_back({percent, middle, QRectF(kPieTop + QPointF(offset.Right, offset.Down - kLabelGap), box)});
    before += share;
    legend.push_back(item.Name + " (" + percent + ")");
  }
  // The labels of narrow slices side by side would cover each other: on either half of the circle they go down one
  // under another, each at the circle's edge.
  const QPointF centre = kPieTop + QPointF(0, kRadius);
  const auto edge = [&](double y) {
    const double reach = kRadius + kLabelGap;
    return std::sqrt(std::max(0.0, reach * reach - (y - centre.y()) * (y - centre.y())));
  };
  for (const bool right_half : {true, false}) {
    std::vector<PercentLabel*> half;
    for (PercentLabel& label : labels) {
      if ((label.Middle < 3.14) == right_half) half.push_back(&label);
    }
    std::ranges::sort(half, [&](const PercentLabel* a, const PercentLabel* b) {
      return right_half ? a->Middle < b->Middle : a->Middle > b->Middle;
    });
    const auto move_to = [&](QRectF& area, double top) {
      area.moveTop(top);
      const double x = edge(area.center().y());
      area.moveLeft(right_half ? centre.x() + x : centre.x() - x - area.width());
    };
    for (std::size_t k = 1; k < half.size(); ++k) {
      const double lowest = half[k - 1]->Area.bottom() + kLabelSpacing;
      if (half[k]->Area.top() < lowest) move_to(half[k]->Area, lowest);
    }
    // A column that runs off the panel's foot rises again.
    double highest = kPanel.height() - kLabelSpacing;
    for (auto k = half.rbegin(); k != half.rend(); ++k) {
      if ((*k)->Area.bottom() > highest) move_to((*k)->Area, highest - (*k)->Area.height());
      highest = (*k)->Area.top() - kLabelSpacing;
    }
  }
  // The two columns meet at the top and the foot of the circle, where a label of each half may stand level with one
  // of the other, side by side at the middle: the two move apart.
  for (PercentLabel& right : labels) {
    for (PercentLabel& left : labels) {
      if (right.Middle >= 3.14 || left.Middle < 3.14) continue;
      const bool level = right.Area.top() < left.Area.bottom() + kLabelSpacing &&
                         left.Area.top() < right.Area.bottom() + kLabelSpacing;
      const double overlap = left.Area.right() + kLabelGap - right.Area.left();
      if (!level || overlap <= 0) continue;
      right.Area.translate(overlap / 2, 0);
      left.Area.translate(-overlap / 2, 0);
    }
  }
  for (const PercentLabel& label : labels) {
    Add<Label>(label.Text, kChartHeading, label.Area);
    // A label that had to move away from its slice points back to it.
    const QPointF slice = centre + QPointF(std::sin(label.Middle), -std::cos(label.Middle)) * kRadius;
    const QPointF near(std::clamp(slice.x(), label.Area.left(), label.Area.right()),
                       std::clamp(slice.y(), label.Area.top(), label.Area.bottom()));
    if (QLineF(slice, near).length() > 2 * kLabelGap) leaders_.emplace_back(slice, near);
  }
  AddLegend(*this, kPieLegendLeft, "Chú thích:", legend,
            [count = static_cast<int>(items_.size())](int index) { return SliceColour(index, count); });
}

void PieChartPanel::Paint(QPainter& painter) {
  PaintPanel(painter, Rect());
  const QRectF circle(kPieTop.x() - kRadius, kPieTop.y(), 2 * kRadius, 2 * kRadius);
  // Qt counts sixteenths of a degree anticlockwise from three o'clock.
  double start = 90 * 16;
  const int count = static_cast<int>(items_.size());
  for (int i = 0; i < count; ++i) {
    const double span = total_ > 0 ? -360.0 * 16 * static_cast<double>(items_[i].Value) / total_ : 0;
    painter.setPen(QPen(colour::kInk, 15));
    painter.setBrush(SliceColour(i, count));
    painter.drawPie(circle, static_cast<int>(std::lround(start)), static_cast<int>(std::lround(span)));
    start += span;
  }
  painter.setPen(QPen(colour::kInk, 12));
  for (const QLineF& leader : leaders_) painter.drawLine(leader);
}

}  // namespace quorvia
