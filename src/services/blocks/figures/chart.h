#pragma once

#include <QColor>
#include <QLineF>
#include <QString>

#include <vector>

#include "core/arithmetic.h"
#include "platform/stage/item.h"

namespace quorvia {

// One bar or slice: its name as the legend shows it, and its value.
struct ChartItem {
  QString Name;
  Whole Value = 0;
};

// A bar chart's value axis: its lines a step of 1, 2 or 5 times a power of ten apart, as few steps as that allows but
// no more than six, and its top the first line at or above the largest value, so that the tallest bar fills most of
// the chart and none rises over the top number.
struct ValueAxis {
  Whole Step = 1;
  Whole Top = 1;
};
ValueAxis ValueAxisFor(Whole largest);

// Where a label of `box` size stands beside the circle of `radius` whose top point is the origin, for the angle in
// radians measured clockwise from the top: just outside the circle, on the side of the angle.
struct LabelOffset {
  double Right = 0;
  double Down = 0;
};
LabelOffset PieLabelOffset(double radius, double angle, QSizeF box);

// The share of `value` in `total` as a percentage with at most two decimals, as "12,5%".
QString PercentText(Whole value, Whole total);

// The flat colour of item `index` among `count`, the same in the chart and its legend.
QColor BarColour(int index);
QColor SliceColour(int index, int count);

// Bars on the value axis of their largest value, each with its value over it and its name under it, and a legend beside
// them.
class BarChartPanel : public Item {
 public:
  BarChartPanel(Item* parent, const std::vector<ChartItem>& items);

  double AxisTop() const { return static_cast<double>(axis_.Top); }

 private:
  void Paint(QPainter& painter) override;

  std::vector<ChartItem> items_;
  ValueAxis axis_;
};

// Slices of a circle clockwise from the top in item order, each with its percentage beside it, and a legend that
// repeats the percentages.
class PieChartPanel : public Item {
 public:
  PieChartPanel(Item* parent, const std::vector<ChartItem>& items, Whole total);

 private:
  void Paint(QPainter& painter) override;

  std::vector<ChartItem> items_;
  Whole total_;
  std::vector<QLineF> leaders_;  // from the edge of a slice to its label, where that was moved off the slice
};

}  // namespace quorvia
