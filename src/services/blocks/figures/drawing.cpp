/*
 * Lays out a figure given in units and paints it with its letters, which keep their size while
 * lines and circles scale. Adding a shape drops the cached placing, and Placed() works it out
 * afresh when next asked, through Scale(), Covered(), LetterCentres() and Crosses(). The last
 * three take the scale as an argument and must not call Placed(), since that would start the same
 * work again without end. They reckon with the origin of the units at (0, 0); queries and painting
 * then add the cached origin.
 */
#include "services/blocks/figures/drawing.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <optional>

#include "platform/rectangles.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr double kFrame = 30;
constexpr double kRadius = 90;
constexpr double kLineWidth = 45;
constexpr double kThinLineWidth = 34;
constexpr double kPointRadius = 55;
constexpr TextStyle kLetterStyle{.Points = type::kLarge.Label(), .Colour = colour::kWhite, .Typeface = Face::Serif};
const QColor kFigureColour = colour::kGold;
const QColor kPanelColour = colour::kBoardShade;
const QColor kFrameColour = colour::kBoardLine;

// Letters and figures, whose ink is about three quarters of the type's size high.
QSizeF InkSize(const QString& text) { return {kLetterStyle.Width(text), kLetterStyle.Points * 20 * 0.75}; }

// Qt measures a dash pattern in pen widths. A dotted line is made of dashes of almost no length
// whose round caps swell them to dots 34 twips across, with 3 * 34 = 102 twips from the end of one
// dash to the start of the next.
QPen PenFor(Drawing::Stroke stroke) {
  QPen pen(kFigureColour, stroke == Drawing::Stroke::Solid ? kLineWidth : kThinLineWidth);
  pen.setCapStyle(stroke == Drawing::Stroke::Dotted ? Qt::RoundCap : Qt::FlatCap);
  if (stroke == Drawing::Stroke::Dotted) pen.setDashPattern({0.01, 3});
  if (stroke == Drawing::Stroke::DashDot) pen.setDashPattern({6, 3, 0.01, 3});
  return pen;
}

}  // namespace

Drawing::Drawing(Item* parent, const QRectF& area) : Item(parent, area) {}

void Drawing::AddLine(QPointF from, QPointF to, Stroke stroke) {
  lines_.push_back({from, to, stroke});
  Changed();
}

void Drawing::AddPoint(QPointF at) {
  points_.push_back(at);
  Changed();
}

void Drawing::AddLetter(QPointF at, const QString& text, QPointF offset) {
  letters_.push_back({at, text, offset, InkSize(text), LetterWidth(text)});
  Changed();
}

double Drawing::LetterWidth(const QString& text) { return kLetterStyle.Width(text) + 40; }

void Drawing::Changed() {
  placed_.reset();
  update();
}

// The panel's rectangle is the key of the cache, so a resize is noticed here without a call to
// Changed(). The reference points into `placed_`, so don't hold it across an added shape or a
// resize.
const Drawing::Placing& Drawing::Placed() const {
  if (!placed_ || placed_->Panel != Rect()) {
    placed_.reset();
    const double scale = Scale();
    placed_ = Placing{.Panel = Rect(), .Scale = scale, .Origin = Origin(scale)};
  }
  return *placed_;
}

void Drawing::AddCircle(QPointF centre, double radius, Stroke stroke) {
  circles_.push_back({centre, radius, stroke});
  Changed();
}

QRectF Drawing::Extent() const { return extent_.value_or(Drawn()); }

QRectF Drawing::Drawn() const {
  std::optional<QRectF> drawn;
  const auto take = [&](const QRectF& rect) { drawn = drawn ? drawn->united(rect) : rect; };
  // A line running left or downwards gives a rectangle of negative width or height, so it is
  // normalized before it is joined to the rest.
  for (const Line& line : lines_) take(QRectF(line.From, line.To).normalized());
  for (const QPointF& point : points_) take(QRectF(point, point));
  for (const Circle& circle : circles_) {
    take(QRectF(circle.Centre - QPointF(circle.Radius, circle.Radius), QSizeF(2 * circle.Radius, 2 * circle.Radius)));
  }
  return drawn.value_or(QRectF());
}

// Letters are placed in the order they were added: an earlier one stays put and a later one gives
// way. The result has one centre for each entry of `letters_`, in the same order, and callers pair
// the two by index.
std::vector<QPointF> Drawing::LetterCentres(double scale) const {
  constexpr double kStep = 40;
  const double letter_gap = kLetterStyle.Points * kTwipsPerPoint / 4;
  constexpr int kMostSteps = 15;
  // The ways a letter may move, in turns of its offset: straight on first, then ever more aside.
  constexpr double kTurns[] = {0, 45, -45, 90, -90, 135, -135, 180};
  std::vector<QPointF> centres;
  std::vector<QRectF> taken;
  for (const Letter& letter : letters_) {
    const QPointF start = QPointF(letter.At.x(), -letter.At.y()) * scale + letter.Offset;
    const auto ink = [&](QPointF centre) { return RectAround(centre, letter.Ink); };
    // A place clear of the lines, and of the other letters by `gap`.
    const auto clear_place = [&](double gap) -> std::optional<QPointF> {
      const auto is_clear = [&](QPointF centre) {
        const QRectF area = ink(centre).adjusted(-gap, -gap, gap, gap);
        // `gap` widens the distance to other letters alone; strokes are tested against the bare
        // ink.
        return !Crosses(ink(centre), scale, {}) &&
               std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(area); });
      };
      if (is_clear(start)) return start;
      const double length = std::hypot(letter.Offset.x(), letter.Offset.y());
      // Without an offset there is no way to move along, and the division by `length` below would
      // fail.
      if (length == 0) return std::nullopt;
      for (const double turn : kTurns) {
        const QPointF step = QTransform().rotate(turn).map(letter.Offset * (kStep / length));
        QPointF moved = start;
        // One turn reaches at most 15 * 40 = 600 twips from the start. Turns are tried in order,
        // so a far place straight on wins over a near one aside.
        for (int i = 0; i < kMostSteps && !is_clear(moved); ++i) moved += step;
        if (is_clear(moved)) return moved;
      }
      return std::nullopt;
    };
    // Ink is judged from the type's size, not from each glyph: a letter keeps about a space from the others where it
    // can, or two read as one word. A size written out, "38,5 cm", reads as itself.
    constexpr int kLongestLetter = 3;
    const double gap = letter.Text.size() <= kLongestLetter ? letter_gap : 0;
    // The wish for a gap is given up first, then standing clear at all: a letter with no clear
    // place stays at its start, which LettersStandClear() then reports.
    const QPointF centre = clear_place(gap).value_or(clear_place(0).value_or(start));
    centres.push_back(centre);
    taken.push_back(ink(centre));
  }
  return centres;
}

QRectF Drawing::Covered(double scale) const {
  const QRectF extent = Extent();
  // An extent that fills the panel may reach under the frame: its edges are only room.
  const QRectF stretch(QPointF(extent.left(), -extent.bottom()) * scale, extent.size() * scale);
  // Taking off the frame's width lets a figure with a fill of 1 pass the test in Scale(): in a
  // panel 3000 wide it counts as 2940, just the room inside the frame. Half the size is the limit,
  // so that a small or flat figure is not turned inside out.
  const double under_frame = std::min({kFrame, stretch.width() / 2, stretch.height() / 2});
  QRectF covered = Inset(stretch, under_frame);
  for (std::size_t i = 0; const QPointF& centre : LetterCentres(scale)) {
    // The whole line of type counts here, not just its ink, so what is kept inside the frame is
    // the box the letter is drawn in.
    covered |= RectAround(centre, {letters_[i++].Width, kLetterStyle.LineHeight()});
  }
  return covered;
}

// Called before Placed(), this searches afresh and stores nothing. The first guess ignores the
// letters: a panel of 3000 by 2000 with a fill of 0.8 and an extent of 10 by 4 units allows 240
// across and 400 up, so 240 is taken.
double Drawing::Scale() const {
  if (placed_ && placed_->Panel == Rect()) return placed_->Scale;
  const QRectF extent = Extent();
  if (extent.width() <= 0 && extent.height() <= 0) return 0;
  // A flat extent, such as that of one level line, sets no limit in its flat direction; the huge
  // number leaves the choice to the other.
  const double across = extent.width() > 0 ? Rect().width() * fill_ / extent.width() : 1e9;
  const double up = extent.height() > 0 ? Rect().height() * fill_ / extent.height() : 1e9;
  const double scale = std::min(across, up);
  // A letter keeps its offset from the figure whatever the scale, so the figure is drawn smaller where the letters
  // would otherwise cross the frame: at the largest scale at which the figure and its letters fit inside it together.
  const QSizeF room = Inset(Rect(), kFrame).size();
  const auto fits = [&](double s) {
    const QSizeF size = Covered(s).size();
    return size.width() <= room.width() && size.height() <= room.height();
  };
  if (fits(scale)) return scale;
  double low = 0;
  double high = scale;
  // Halves the range 40 times. `low` moves only to a scale that has passed `fits`, so the result
  // fits too, or is 0 if none tried did. From 80 it tries 40, then 60 if that fits or 20 if not.
  for (int step = 0; step < 40; ++step) {
    const double middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

QPointF Drawing::Origin(double scale) const { return Rect().center() - Covered(scale).center(); }

QPointF Drawing::OnPanel(QPointF at) const {
  const Placing& placed = Placed();
  return placed.Origin + QPointF(at.x(), -at.y()) * placed.Scale;
}

// Takes the offset as given, without the search for a clear place, so the area can differ from the
// one LetterAreas() gives for the same letter.
QRectF Drawing::LetterArea(QPointF at, const QString& text, QPointF offset) const {
  return RectAround(OnPanel(at) + offset, InkSize(text));
}

std::vector<QRectF> Drawing::LetterAreas() const {
  const Placing& placed = Placed();
  std::vector<QRectF> areas;
  for (std::size_t i = 0; const QPointF& centre : LetterCentres(placed.Scale)) {
    areas.push_back(RectAround(placed.Origin + centre, letters_[i++].Ink));
  }
  return areas;
}

bool Drawing::CrossesStroke(const QRectF& area) const {
  const Placing& placed = Placed();
  return Crosses(area, placed.Scale, placed.Origin);
}

bool Drawing::LettersStandClear() const {
  const std::vector<QRectF> letters = LetterAreas();
  const QRectF inside = Inset(Rect(), kFrame);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (!inside.contains(letters[i]) || CrossesStroke(letters[i])) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (letters[i].intersects(letters[j])) return false;
    }
  }
  return true;
}

bool Drawing::Readable() const {
  // Measures what is drawn, not an extent set by hand, which may be mostly empty. The height of
  // the ink is the same for any text, so the longer side must reach 3 * 0.75 = 2.25 times the
  // type's size.
  const QSizeF drawn = Drawn().size() * Placed().Scale;
  return LettersStandClear() && std::max(drawn.width(), drawn.height()) >= kLeastLetterHeights * InkSize({}).height();
}

bool Drawing::Crosses(const QRectF& area, double scale, QPointF origin) const {
  const auto on_panel = [&](QPointF at) { return origin + QPointF(at.x(), -at.y()) * scale; };
  // Growing the area by half a stroke lets the tests below treat strokes as lines without width.
  // Thin strokes are given the full line's width as well.
  const QRectF wide = area.adjusted(-kLineWidth / 2, -kLineWidth / 2, kLineWidth / 2, kLineWidth / 2);
  for (const Line& line : lines_) {
    if (SegmentMeets(QLineF(on_panel(line.From), on_panel(line.To)), wide)) return true;
  }
  for (const Circle& circle : circles_) {
    const QPointF centre = on_panel(circle.Centre);
    const double radius = circle.Radius * scale;
    const QPointF nearest(std::clamp(centre.x(), wide.left(), wide.right()),
                          std::clamp(centre.y(), wide.top(), wide.bottom()));
    double farthest = 0;
    for (const QPointF corner : {wide.topLeft(), wide.topRight(), wide.bottomLeft(), wide.bottomRight()}) {
      farthest = std::max(farthest, QLineF(centre, corner).length());
    }
    // The outline meets the area when the radius lies between the distances to its nearest and
    // farthest points. With a radius of 500, an area from 100 to 300 away lies inside the circle
    // and is clear, while one from 400 to 600 is crossed.
    if (QLineF(centre, nearest).length() <= radius && radius <= farthest) return true;
  }
  return false;
}

void Drawing::Paint(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kFrameColour, kFrame));
  painter.setBrush(kPanelColour);
  // The pen straddles its path, so insetting by half its width keeps the whole frame within the
  // panel.
  painter.drawRoundedRect(Inset(Rect(), kFrame / 2), kRadius, kRadius);
  painter.setBrush(Qt::NoBrush);
  const auto [panel, scale, origin] = Placed();
  const auto on_panel = [&](QPointF at) { return origin + QPointF(at.x(), -at.y()) * scale; };
  for (const Circle& circle : circles_) {
    painter.setPen(PenFor(circle.Style));
    painter.drawEllipse(on_panel(circle.Centre), circle.Radius * scale, circle.Radius * scale);
  }
  for (const Line& line : lines_) {
    painter.setPen(PenFor(line.Style));
    painter.drawLine(on_panel(line.From), on_panel(line.To));
  }
  // Points come after the strokes so that their marks cover the line ends, and letters come last,
  // over everything.
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour::kOrange);
  for (const QPointF& point : points_) painter.drawEllipse(on_panel(point), kPointRadius, kPointRadius);
  // Runs the search again at the cached scale, so the letters land where they stood when the
  // origin was worked out.
  for (std::size_t i = 0; const QPointF& placed : LetterCentres(scale)) {
    const Letter& letter = letters_[i++];
    const QPointF centre = origin + placed;
    const double width = letter.Width;
    const double height = kLetterStyle.LineHeight();
    DrawLine(painter, QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height), letter.Text,
             kLetterStyle);
  }
}

}  // namespace quorvia
