#pragma once

#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <vector>

class QWidget;

namespace quorvia {
class StageWindow;
struct Boundary;
struct PointDot;
}  // namespace quorvia

namespace quorvia::robot {

// What is wrong with the window as it stands: text cut off, anything outside its board or the stage, boxes, texts or
// controls that overlap, painted texts that run together or that a line runs through, a box's correction that touches
// a box, a character that its font has no glyph for (or a font other than the one asked for), pictures or movies
// that were not found, and the letter of a point that is not plainly nearer its own point than any other, or stands
// across a figure's outline from it, or a dot on that outline.
QStringList LayoutFaults(StageWindow& window);

// The letter of a point as a drawing writes it.
struct PointLetter {
  QString Letter;
  QPointF Point;
  QRectF Ink;
};
// What is wrong with the letters of one drawing's points. A letter names the point that it stands plainly nearest, by
// half its height, both by the gap between them and by its middle: beside two dots alike near, no child can tell which
// it names. Where a question asks which points lie inside a figure, a letter across the outline from its dot gives the
// dot the other side, and a dot nearer the outline than its radius stands on it, seen from the back of the class.
QStringList LetterFaults(const std::vector<PointLetter>& letters, const std::vector<PointDot>& dots,
                         const std::vector<Boundary>& boundaries);

// The characters of a form's texts (its title, labels, buttons, boxes and lists) that the form's font has no glyph for.
QStringList FormGlyphFaults(const QWidget& form);

// The smallest share of its designed size at which a visible text or box is drawn, the zoom of its figure included.
double SmallestTextScale(StageWindow& window);

// A text as the window paints it, with the size of its letters in points of the stage, every zoom included.
struct PaintedText {
  QString Text;
  double Points = 0;
};
// Every text that drawing the window whole paints: labels, boxes, controls, and the texts inside pictures and figures.
std::vector<PaintedText> PaintedTexts(StageWindow& window);
// The same but for the raised powers of units, such as the 2 of "m²", which read with their units.
std::vector<PaintedText> TextsToRead(StageWindow& window);
// The size at which most letters of the texts are painted: the window's ordinary text.
double OrdinaryPoints(const std::vector<PaintedText>& texts);
// The texts that the window paints smaller than seven tenths of its ordinary text, or of an instruction where its
// ordinary text is larger than that, each text once at its smallest: from the back of the class they no longer read.
// Nor does any text below six tenths of an instruction, the screen's ordinary text, though the board's own ordinary
// text be small: a dense board shrunk to fit writes its stories at half the size that reads.
inline constexpr double kLeastScreenShare = 0.6;
std::vector<PaintedText> SmallTexts(StageWindow& window);
std::vector<PaintedText> SmallTexts(const std::vector<PaintedText>& texts);
// The texts that hold two blanks together, which no textbook prints.
QStringList DoubleBlanks(const std::vector<PaintedText>& texts);
// The texts that spell a word otherwise than the textbooks do: "tỷ" where they write "tỉ".
QStringList UntaughtSpellings(const std::vector<PaintedText>& texts);

}  // namespace quorvia::robot
