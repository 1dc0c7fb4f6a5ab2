#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>

class QGraphicsItem;

#include <vector>

#include "platform/look.h"
#include "services/type_scale.h"

namespace quorvia {

// The letter of a point on a board reads as a caption does, at the step above the board's ordinary text: no smaller
// than that text where its drawing is set a twentieth smaller.
inline constexpr TextStyle kPointLetterText{
    .Points = type::kRoomy.Caption(), .Colour = colour::kHeading, .Typeface = Face::Sans};

// Where the letters of a drawing's points stand. A letter goes beside its point, toward the side it asks for where
// its ink keeps clear there, else round the point, and then farther out: clear of every stroke and dot of the drawing,
// of the letters put before it by about a space, inside the drawing's bounds, and nearer its own point than any
// other dot or lettered point, so that it names no other. Where no place is clear it takes the one that touches least.
class LetterPlaces {
 public:
  explicit LetterPlaces(const TextStyle& style = kPointLetterText) : style_(style) {}

  // Starts again with nothing drawn; the letters are to stay inside `bounds` unless it is empty.
  void Clear(const QRectF& bounds = {});
  void AddLine(const QLineF& line, double width);
  void AddCircle(QPointF centre, double radius, double width);
  void AddDot(QPointF centre, double radius);
  // Something else that no letter may cover, such as a tool at rest.
  void AddArea(const QRectF& area);
  // Finds the place of `letter` for the point, `towards` being the side it would rather stand on, and returns its
  // index.
  int Place(QPointF point, const QString& letter, QPointF towards = {-1, -1});
  void Draw(QPainter& painter, int index, QColor colour) const;
  // Draws every letter in the one colour.
  void DrawAll(QPainter& painter, QColor colour) const;

  const TextStyle& Style() const { return style_; }
  int Count() const { return static_cast<int>(placed_.size()); }
  const QString& Letter(int index) const { return placed_[index].Letter; }
  QRectF Ink(int index) const { return placed_[index].Ink; }
  // Whether the ink of the letter at `index` keeps clear of every stroke, dot and other letter, inside the bounds, and
  // stands nearer its own point than any other.
  bool IsClear(int index) const;
  // Whether the letter at `index` stands, by its middle or by the nearest edge of its ink, no farther from another dot
  // or lettered point than from its own.
  bool NearerAnotherPoint(int index) const { return NearerAnotherPoint(placed_[index].Ink, placed_[index].Point); }

 private:
  struct Placed {
    QString Letter;
    QPointF Point;
    QRectF Area;  // for DrawLine
    QRectF Ink;
  };
  struct Stroke {
    QLineF Line;
    double Width;
  };
  struct Ring {
    QPointF Centre;
    double Radius;
    double Width;  // none for a dot, which is filled
    bool IsFilled;
  };
  // How much the ink touches the strokes, dots, areas and letters (other than `skip`); leaving the bounds counts most.
  int Touches(const QRectF& ink, int skip) const;
  bool NearerAnotherPoint(const QRectF& ink, QPointF point) const;

  TextStyle style_;
  QRectF bounds_;
  std::vector<Stroke> strokes_;
  std::vector<Ring> rings_;
  std::vector<QRectF> areas_;
  std::vector<Placed> placed_;
};

// The letter of a point written in an item so that it reads on the stage at the size of kPointLetterText, however
// much the item is shrunk to fit.
TextStyle PointLetterTextIn(const QGraphicsItem& item);

// A board that writes the letters of its points through LetterPlaces.
class LetteredDrawing {
 public:
  virtual const LetterPlaces& Letters() const = 0;

 protected:
  ~LetteredDrawing() = default;
};

}  // namespace quorvia
