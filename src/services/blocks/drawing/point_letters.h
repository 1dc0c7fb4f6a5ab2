#pragma once

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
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

// An outline that parts an inside from an outside, where a question asks which points lie inside a figure: a closed
// polygon, or a circle where it has no corners.
struct Boundary {
  QPolygonF Corners;
  QPointF Centre;
  double Radius = 0;
  double Width = 0;

  bool operator==(const Boundary&) const = default;
  // Strictly inside.
  bool Holds(QPointF point) const;
  // From the middle of the outline's stroke.
  double Distance(QPointF point) const;
  // Whether the middle of the outline's stroke runs through the area.
  bool Meets(const QRectF& area) const;
  // Whether some of the area lies across the outline from the point.
  bool Parts(QPointF point, const QRectF& area) const { return Meets(area) || Holds(point) != Holds(area.center()); }
};

// A dot of a drawing, filled.
struct PointDot {
  QPointF Centre;
  double Radius;
};

// The gap that a dot keeps from a figure's outline, where the question is which dots lie inside it: the width of the
// dot, which reads from the back of the class. Closer than its radius, the dot stands on the outline.
inline constexpr double kDotGapInRadii = 2;
inline constexpr double kLeastDotGapInRadii = 1;

// Where the letters of a drawing's points stand. A letter goes beside its point, toward the side it asks for where
// its ink keeps clear there, else round the point, and then farther out: clear of every stroke and dot of the drawing,
// of the letters put before it by about a space, inside the drawing's bounds, on its point's side of every boundary,
// and nearer its own point than any other dot or lettered point, so that it names no other: by half its height where
// it can, so that it plainly does. Where no place is clear it takes the one that touches least.
class LetterPlaces {
 public:
  struct Wanted {
    QPointF Point;
    QString Letter;
    QPointF Towards{-1, -1};
  };

  explicit LetterPlaces(const TextStyle& style = kPointLetterText) : style_(style) {}

  // Starts again with nothing drawn; the letters are to stay inside `bounds` unless it is empty. The places found
  // last are remembered, so that letters placed together again keep them where the drawing still leaves them clear.
  void Clear(const QRectF& bounds = {});
  // Writes the letters placed from now on at another size or face.
  void SetStyle(const TextStyle& style);
  void AddLine(const QLineF& line, double width);
  void AddCircle(QPointF centre, double radius, double width);
  void AddDot(QPointF centre, double radius);
  // An outline that parts the points inside it from those outside, which the letters do not cross; its stroke counts
  // as a line's, or a circle's.
  void AddBoundary(const Boundary& boundary);
  // Something else that no letter may cover, such as a tool at rest.
  void AddArea(const QRectF& area);
  // Finds the place of `letter` for the point, `towards` being the side it would rather stand on, and returns its
  // index.
  int Place(QPointF point, const QString& letter, QPointF towards = {-1, -1});
  // Places the letters of several points, after any placed before, at the indices that follow in the order given:
  // each at the first clear place, plainly nearest its point if every letter can be, that leaves one for the letters
  // after it, so that in a crowded corner none takes the only clear place of another. Where that finds none, they are
  // placed one by one, and again with the crowded ones first. A letter of the same point that the last placing set
  // plainly nearest it keeps its place where that is still so and the others find theirs round it, so that what a
  // click adds moves no letter that it leaves clear, and a drawing placed again as it was is placed at once.
  void PlaceTogether(const std::vector<Wanted>& wanted);
  void Draw(QPainter& painter, int index, QColor colour) const;
  // Draws every letter in the one colour.
  void DrawAll(QPainter& painter, QColor colour) const;

  const TextStyle& Style() const { return style_; }
  int Count() const { return static_cast<int>(placed_.size()); }
  const QString& Letter(int index) const { return placed_[index].Letter; }
  QRectF Ink(int index) const { return placed_[index].Ink; }
  QPointF Point(int index) const { return placed_[index].Point; }
  std::vector<PointDot> Dots() const;
  const std::vector<Boundary>& Boundaries() const { return boundaries_; }
  // Whether the ink of the letter at `index` keeps clear of every stroke, dot and other letter, inside the bounds and
  // on its point's side of every boundary, and stands nearer its own point than any other.
  bool IsClear(int index) const;
  // Whether a dot at the point, of that radius, leaves its letter a clear place plainly nearest it beside the letters
  // as they stand, and each of those that stands so now still so.
  bool HasRoomFor(QPointF point, const QString& letter, double dot_radius) const;
  // Whether it is clear and plainly nearest its own point too, as every letter stands where the drawing leaves room.
  bool IsPlainlyClear(int index) const {
    return IsClear(index) && IsPlainlyNearest(placed_[index].Ink, Lead(placed_[index].Ink, placed_[index].Point));
  }
  // Whether the letter at `index` stands, by its middle or by the nearest edge of its ink, no farther from another dot
  // or lettered point than from its own.
  bool NearerAnotherPoint(int index) const { return Lead(placed_[index].Ink, placed_[index].Point) <= 0; }

 private:
  struct Placed {
    QString Letter;
    QPointF Point;
    QRectF Area;  // for DrawLine
    QRectF Ink;
    bool operator==(const Placed&) const = default;
  };
  struct Stroke {
    QLineF Line;
    double Width;
    bool operator==(const Stroke&) const = default;
  };
  struct Ring {
    QPointF Centre;
    double Radius;
    double Width;  // none for a dot, which is filled
    bool IsFilled;
    bool operator==(const Ring&) const = default;
  };
  // All that the places of letters placed together follow from.
  struct Drawing {
    QRectF Bounds;
    double Points = 0;
    Face Typeface = Face::Sans;
    bool Bold = false;
    std::vector<Stroke> Strokes;
    std::vector<Ring> Rings;
    std::vector<QRectF> Areas;
    std::vector<Boundary> Boundaries;
    std::vector<Placed> Before;
    std::vector<Wanted> Letters;
    bool operator==(const Drawing&) const;
  };
  // How much the ink touches the strokes, dots, areas and letters (other than `skip`); leaving the bounds counts most.
  int Touches(const QRectF& ink, int skip) const;
  // Whether it touches any of them at all, or leaves the bounds.
  bool TouchesAny(const QRectF& ink) const;
  // How much nearer its own point than any other dot or lettered point the ink stands, by its middle or by its
  // nearest edge, whichever is less; also counting the points `also`, of letters still to be placed. A lead of half
  // the letter's height or more is all that is asked of it, so it is exact only below that, and points too far off
  // to bring it so low are passed over.
  double Lead(const QRectF& ink, QPointF point, const std::vector<QPointF>& also = {}) const;
  // Whether the ink lies on the way from its point to another dot or lettered point nearby, also of the points
  // `also`, so that it seems to stand between them.
  bool StandsBetween(const QRectF& ink, QPointF point, const std::vector<QPointF>& also) const;
  // Whether the ink keeps clear of everything drawn and placed, on its point's side of every boundary, nearer its
  // point than any other, and `plainly` so.
  bool IsClearPlace(const QRectF& ink, QPointF point, const std::vector<QPointF>& also, bool plainly) const;
  // Nearer by half the letter's height, so that it plainly names its own point.
  static bool IsPlainlyNearest(const QRectF& ink, double lead);
  bool CrossesBoundary(const QRectF& ink, QPointF point) const;
  // The ink of the letter written in an area centred on the origin.
  QRectF SampleInk(const QString& letter) const;
  // The places of the ink round a point, in the order in which they are tried; `finely`, those between them.
  static std::vector<QRectF> PlacesRound(QPointF point, const QRectF& sample, QPointF towards, bool finely);
  void Keep(QPointF point, const QString& letter, const QRectF& sample, const QRectF& ink);
  // Places every letter clear, and `plainly` nearest its own point, if it finds how, and says whether it did; the
  // points `later`, of letters to be placed after them, count as lettered points.
  bool PlaceAllClear(const std::vector<Wanted>& wanted, bool plainly, const std::vector<QPointF>& later = {});
  // Where some letters find no clear place at all, places the others together clear of each other and then those
  // where they touch least, and says whether it did.
  bool PlaceRoomyFirst(const std::vector<Wanted>& wanted);
  // Puts the letters placed from `before` on, which were placed in the order `order` of their indices among those
  // asked for, in the order asked.
  void Reorder(std::size_t before, const std::vector<std::size_t>& order);
  // Keeps the places of `remembered` for the letters of the same points that still stand clear there and plainly
  // nearest, and places the others round them, every one so, or `crowded` as they can; says whether it did, else
  // places none.
  bool KeepPlaces(const std::vector<Wanted>& wanted, const std::vector<Placed>& remembered, bool crowded);
  // Where the letters cannot all stand plainly nearest: clear and nearest if they can, else as near as they can.
  void PlaceCrowded(const std::vector<Wanted>& wanted);
  Drawing Now(const std::vector<Wanted>& wanted) const;

  TextStyle style_;
  QRectF bounds_;
  std::vector<Stroke> strokes_;
  std::vector<Ring> rings_;
  std::vector<QRectF> areas_;
  std::vector<Boundary> boundaries_;
  std::vector<Placed> placed_;
  // The drawing that the letters were last placed together on, and where they stood.
  Drawing last_drawing_;
  std::vector<Placed> last_placed_;
  bool has_last_ = false;
  // The ink of each letter written round the origin, as it was measured.
  mutable std::vector<std::pair<QString, QRectF>> samples_;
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
