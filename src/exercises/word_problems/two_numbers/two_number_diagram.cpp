/*
 * Draws two quantities as horizontal segments on one shared scale, with their captions to the left
 * and the sum's brace to the right. The constructor measures the captions, fixes the scale and
 * sets the item's area, and Paint lays everything out from those same values, so a change to a
 * width or gap has to be made in both. Paint doesn't know the kind of problem: it goes by InParts,
 * DifferenceAdded and whether the Sum and Difference texts are empty.
 */
#include "exercises/word_problems/two_numbers/two_number_diagram.h"

#include <QPainter>
#include <QPainterPath>

#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr double kLongest = 5200;  // the longer segment, in twips
constexpr double kCaptionGap = 200;
constexpr double kTopRow = 500;
constexpr double kBottomRow = 1220;
constexpr double kHeight = 1720;
constexpr double kTick = 90;  // up and down from a segment; a tick between parts is shorter
constexpr double kBraceGap = 90;
constexpr double kBraceWidth = 180;
constexpr double kLabelGap = 60;
constexpr double kStroke = 30;

// At the step of the story over the diagram and the lines of the working under it. Its names and numbers are read
// as the story's are, a part of the problem, and are as large: at a label's size, on a dense board that is shrunk
// to fit, they read at half an instruction's.
constexpr TypeScale kType = type::kDense;
const TextStyle kCaption{.Points = kType.Story(), .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};
const TextStyle kMark{.Points = kType.Story(), .Colour = palette::kHeading.OnBoard, .Typeface = Face::Sans};

}  // namespace

TwoNumberDiagram::TwoNumberDiagram(Item* parent, const TwoSegments& segments) : Item(parent), segments_(segments) {
  // Measured with the colon that Paint appends. The wider caption sets the left edge of both
  // segments, so that their lengths can be compared.
  caption_width_ = std::max(kCaption.Width(segments.FirstName + ":"), kCaption.Width(segments.SecondName + ":"));
  // The longer segment fills kLongest and the other is in proportion: 30 and 20 give 5200 and
  // about 3467 twips, as do 3 and 2 parts. The 1 keeps the divisor above zero when both are 0.
  scale_ = kLongest / static_cast<double>(std::max<Whole>({segments.First, segments.Second, 1}));
  const double right = std::max(Length(segments.First), Length(segments.Second));
  // The same sequence of gap, brace, gap and number that Paint draws; without a sum no room is
  // kept for it.
  const double sum_width = segments.Sum.isEmpty() ? 0 : kBraceGap + kBraceWidth + kLabelGap + kMark.Width(segments.Sum);
  SetArea({0, 0, caption_width_ + kCaptionGap + right + sum_width + kStroke, kHeight});
}

void TwoNumberDiagram::Paint(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  const double left = caption_width_ + kCaptionGap;
  const QPen solid(palette::kGiven.OnBoard, kStroke, Qt::SolidLine, Qt::FlatCap);
  QPen dotted = solid;
  dotted.setStyle(Qt::DotLine);
  const auto line = [&](double x1, double y1, double x2, double y2, const QPen& pen) {
    painter.setPen(pen);
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  };
  const double label_height = kMark.LineHeight();
  const auto text = [&](double centre_x, double centre_y, const QString& shown, const TextStyle& style) {
    const double width = style.Width(shown) + kLabelGap;
    DrawLine(painter, {centre_x - width / 2, centre_y - label_height / 2, width, label_height}, shown, style);
  };

  // Draws one row and returns the x of its right end, from which the difference and the brace are
  // placed.
  const auto row = [&](double y, Whole value, const QString& caption, double question_y) {
    DrawLine(painter, {0, y - label_height / 2, caption_width_, label_height}, caption + ":", kCaption, Qt::AlignLeft);
    const double end = left + Length(value);
    line(left, y, end, y, solid);
    line(left, y - kTick, left, y + kTick, solid);
    line(end, y - kTick, end, y + kTick, solid);
    if (segments_.InParts) {
      // Starts at 1 and stops before the value because the ends have their full ticks already: 3
      // parts get two inner ticks, 1 part none.
      for (Whole part = 1; part < value; ++part) {
        const double x = left + Length(part);
        line(x, y - kTick * 0.6, x, y + kTick * 0.6, solid);
      }
    }
    text((left + end) / 2, question_y, "?", kMark);
    return end;
  };
  // The "?" stands above the top segment and below the bottom one, which leaves the space between
  // them to the difference.
  const double top_end = row(kTopRow, segments_.First, segments_.FirstName, kTopRow - label_height * 0.75);
  const double bottom_end = row(kBottomRow, segments_.Second, segments_.SecondName, kBottomRow + label_height * 0.75);

  // Equal segments have no piece to mark.
  if (!segments_.Difference.isEmpty() && top_end > bottom_end) {
    const double middle = (kTopRow + kBottomRow) / 2;
    // Dots lengthen the bottom segment to the top one's end, so that the two rows together show
    // twice the larger number.
    if (segments_.DifferenceAdded) {
      line(bottom_end, kBottomRow, top_end, kBottomRow, dotted);
      line(top_end, kBottomRow - kTick, top_end, kBottomRow + kTick, solid);
      line(top_end, kTopRow, top_end, kBottomRow, dotted);
    } else {
      // At 644, below the ticks of the top segment, which reach down to 590.
      const double mark = kTopRow + kTick * 1.6;
      line(bottom_end, kTopRow, bottom_end, kBottomRow, dotted);
      line(bottom_end, mark, top_end, mark, dotted);
    }
    // A difference too short for its number has the number just before it, clear of the ticks and dotted lines.
    const double label_width = kMark.Width(segments_.Difference) + kLabelGap;
    // With a piece 200 wide and a label 500 wide, the centre falls 250 left of bottom_end, so the
    // label ends where the piece begins.
    const double centre =
        top_end - bottom_end >= label_width ? (bottom_end + top_end) / 2 : bottom_end - label_width / 2;
    text(centre, middle + label_height * 0.35, segments_.Difference, kMark);
  }

  if (!segments_.Sum.isEmpty()) {
    // Measured from the longer row, as the top one may be the shorter in a story of a sum and a
    // ratio.
    const double x = std::max(top_end, bottom_end) + kBraceGap;
    const double top = kTopRow - kTick;
    const double bottom = kBottomRow + kTick;
    const double middle = (top + bottom) / 2;
    // Two halves mirrored about the middle, 860, where they meet in a point at the right. The
    // straight stems run from 590 to 770 and from 950 to 1130, with the curves between.
    QPainterPath brace(QPointF(x, top));
    brace.quadTo(QPointF(x + kBraceWidth / 2, top), QPointF(x + kBraceWidth / 2, top + kBraceWidth));
    brace.lineTo(QPointF(x + kBraceWidth / 2, middle - kBraceWidth / 2));
    brace.quadTo(QPointF(x + kBraceWidth / 2, middle), QPointF(x + kBraceWidth, middle));
    brace.quadTo(QPointF(x + kBraceWidth / 2, middle), QPointF(x + kBraceWidth / 2, middle + kBraceWidth / 2));
    brace.lineTo(QPointF(x + kBraceWidth / 2, bottom - kBraceWidth));
    brace.quadTo(QPointF(x + kBraceWidth / 2, bottom), QPointF(x, bottom));
    painter.setPen(solid);
    // Qt fills even an open path with the current brush, so the brush is cleared to leave an
    // outline.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(brace);
    const double width = kMark.Width(segments_.Sum) + kLabelGap;
    DrawLine(painter, {x + kBraceWidth + kLabelGap, middle - label_height / 2, width, label_height}, segments_.Sum,
             kMark, Qt::AlignLeft);
  }
}

}  // namespace quorvia
