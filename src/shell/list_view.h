#pragma once

#include <QStringList>

#include "platform/look.h"
#include "platform/stage/item.h"

class QKeyEvent;

namespace quorvia {

// A scrolling table of a lesson's items, for mouse, wheel and keys. One row carries the mark. The user chooses a row
// by a click or an arrow key, and can then activate it, once.
class ListView : public Item {
 public:
  struct Column {
    QString Heading;
    double Width = 0;  // 0 takes what the others leave
    Qt::Alignment Alignment = Qt::AlignLeft;
  };
  struct Row {
    QStringList Cells;
    QColor Colour = colour::kWhite;
  };
  enum class Gesture { DoubleClick, Enter };

  ListView(Item* parent, const QRectF& area, std::vector<Column> columns, QColor ground, double points = 12.5);

  const std::vector<Row>& Rows() const { return rows_; }
  void SetRows(std::vector<Row> rows, int marked = 0);
  // -1 while there are no rows.
  int Marked() const { return marked_; }
  // Where a row lies as the list is scrolled now, in the list's coordinates.
  QRectF RowRect(int row) const;

  // Items get no keys, so the window hands them on.
  void HandleKey(const QKeyEvent& event);

  std::function<void(int row)> OnChoose;
  std::function<void(int row, Gesture)> OnActivate;

 private:
  int RowCount() const { return static_cast<int>(rows_.size()); }
  bool Scrolls() const { return RowCount() > page_rows_; }
  QRectF Body() const;
  QRectF Track() const;
  QRectF Thumb() const;
  std::optional<int> RowAt(QPointF point) const;

  void Mark(int row);
  void Choose(int row);
  void Activate(Gesture gesture);
  void ScrollTo(int first_row);
  void DragThumbTo(double y);
  void AddCells(const QStringList& texts, const QRectF& line, const TextStyle& style);

  void Paint(QPainter& painter) override;
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  void wheelEvent(QGraphicsSceneWheelEvent* event) override;

  std::vector<Column> columns_;
  std::vector<Row> rows_;
  QColor ground_;
  double points_;
  int page_rows_;
  int first_row_ = 0;
  int marked_ = -1;
  bool chosen_ = false;
  bool double_clicked_ = false;
  std::optional<double> thumb_grip_;  // how far below its top the thumb is held
  int wheel_turn_ = 0;                // what a touchpad has turned short of a notch
};

}  // namespace quorvia
