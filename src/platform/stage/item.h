#pragma once

#include <QGraphicsObject>

#include <functional>
#include <optional>

namespace quorvia {

class MediaLibrary;
class StageWindow;

// The room that a text, a box or a control needs for itself. Layout checks read it.
struct Footprint {
  QRectF Area;  // in the item's own coordinates
  QString Description;
  bool IsCutOff = false;
  double Shrink = 1;      // the share of its designed size at which a text is drawn, before any zoom of its figure
  bool Overlies = false;  // lies over what is around it by design, as a ruler does, and must only stay on its board
};

// Anything on a stage: a rectangle in twips that may paint, hold other items and take clicks. Its parent owns it.
// A plain Item paints nothing and serves as a group.
class Item : public QGraphicsObject {
 public:
  explicit Item(Item* parent, const QRectF& area = {});

  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    return *new T(this, std::forward<Args>(args)...);
  }
  void RemoveChildren();

  // In the parent's coordinates.
  QRectF Area() const { return {pos(), size_}; }
  void SetArea(const QRectF& area);
  // In its own.
  QRectF Rect() const { return {{}, size_}; }

  // Makes the item take the pointer. `hover` hears true when it enters and false when it leaves.
  void OnClick(std::function<void()> click);
  void OnHover(std::function<void(bool)> hover);

  virtual std::optional<Footprint> Occupies() const { return std::nullopt; }

  StageWindow& Window() const;
  MediaLibrary& Media() const;

  QRectF boundingRect() const override;
  QPainterPath shape() const override;

 protected:
  virtual void Paint(QPainter&) {}
  bool IsHovered() const { return hovered_; }
  bool IsPressed() const { return pressed_; }

  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  void hoverEnterEvent(QGraphicsSceneHoverEvent*) override { SetHovered(true); }
  void hoverLeaveEvent(QGraphicsSceneHoverEvent*) override { SetHovered(false); }

 private:
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) final { Paint(*painter); }
  void SetHovered(bool hovered);

  QSizeF size_;
  std::function<void()> click_;
  std::function<void(bool)> hover_;
  bool hovered_ = false;
  bool pressed_ = false;
};

// Gives a control its name, by which tests and the robot pupil find it.
template <typename T>
T& Named(const QString& name, T& item) {
  item.setObjectName(name);
  return item;
}

// Sets items side by side from `left`, `gap` apart and centred on the line `middle`. Returns the right end.
double PlaceInRow(const std::vector<Item*>& items, double left, double middle, double gap = 0);
// The same row, placed by its right end or by its centre.
void PlaceInRowEndingAt(const std::vector<Item*>& items, double right, double middle, double gap = 0);
void PlaceInRowAround(const std::vector<Item*>& items, double centre, double middle, double gap = 0);

}  // namespace quorvia
