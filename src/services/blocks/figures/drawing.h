#pragma once

#include <vector>

#include "platform/look.h"
#include "platform/stage/item.h"

namespace quorvia {

// A figure drawn to scale on a panel of its own: lines, point marks, letters and circles, given in units of length
// with y growing upwards. The figure is fitted into the panel whatever its size in units, and centred.
class Drawing : public Item {
 public:
  enum class Stroke { Solid, Dotted, DashDot };

  Drawing(Item* parent, const QRectF& area);

  void AddLine(QPointF from, QPointF to, Stroke stroke = Stroke::Solid);
  void AddPoint(QPointF at);
  // A letter beside a point, moved from it by `offset` twips (y down), centred there; where it would cross a line or
  // an earlier letter there, it moves on that way, or as near that way as it can, until it stands clear.
  void AddLetter(QPointF at, const QString& text, QPointF offset = {});
  // How wide a letter is drawn, in twips, so that a longer one can be moved further from a line.
  static double LetterWidth(const QString& text);

  void AddCircle(QPointF centre, double radius, Stroke stroke = Stroke::Solid);
  // The figure may take no more than this share of the panel's width and height.
  void SetFill(double share) {
    fill_ = share;
    Changed();
  }
  // Fits this stretch of units to the panel in place of what is drawn, for a figure whose size means something.
  void SetExtent(const QRectF& units) {
    extent_ = units;
    Changed();
  }

  // Twips per unit as the figure is drawn; 0 while it has nothing in it.
  double Scale() const;
  // Where a point in units lies on the panel.
  QPointF OnPanel(QPointF at) const;
  // What the ink of a letter put at `at` would cover on the panel, and of each letter, in the order they were added.
  QRectF LetterArea(QPointF at, const QString& text, QPointF offset = {}) const;
  std::vector<QRectF> LetterAreas() const;
  // Whether a rectangle on the panel crosses a line or the outline of a circle.
  bool CrossesStroke(const QRectF& area) const;
  // Whether every letter stands inside the frame, clear of the lines and of the other letters.
  bool LettersStandClear() const;
  // Whether, besides, the figure between its letters spans at least `kLeastLetterHeights` of their height: letters keep
  // their size, so on a panel too small for them, or for a figure drawn small to scale, the figure would shrink to a
  // speck between its sizes.
  bool Readable() const;
  static constexpr double kLeastLetterHeights = 3;

 private:
  struct Line {
    QPointF From;
    QPointF To;
    Stroke Style;
  };
  struct Letter {
    QPointF At;
    QString Text;
    QPointF Offset;
    QSizeF Ink;    // measured once: a search for the figure's scale places every letter many times
    double Width;  // of its line
  };
  struct Circle {
    QPointF Centre;
    double Radius;
    Stroke Style;
  };

  void Paint(QPainter& painter) override;
  QRectF Extent() const;
  // What the lines, points and circles cover, in units.
  QRectF Drawn() const;
  // Where the letters stand at this scale, with the origin of the units at (0, 0): the centre of each.
  std::vector<QPointF> LetterCentres(double scale) const;
  // What the figure and its letters cover at this scale, with the origin of the units at (0, 0).
  QRectF Covered(double scale) const;
  // Whether an area crosses a line or an outline drawn at this scale, with the origin of the units at `origin`.
  bool Crosses(const QRectF& area, double scale, QPointF origin) const;
  // Where the origin of the units lies on the panel at this scale.
  QPointF Origin(double scale) const;
  // The scale and origin for the panel as it is, worked out again only when the panel or the figure has changed.
  struct Placing {
    QRectF Panel;
    double Scale = 0;
    QPointF Origin;
  };
  const Placing& Placed() const;
  void Changed();

  std::vector<Line> lines_;
  std::vector<QPointF> points_;
  std::vector<Letter> letters_;
  std::vector<Circle> circles_;
  double fill_ = 0.8;
  std::optional<QRectF> extent_;
  mutable std::optional<Placing> placed_;
};

}  // namespace quorvia
