#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>

#include <functional>
#include <vector>

class QPainter;

// The program's colours and type. Lengths on the stage are twips; a point is 20 of them and a picture's pixel 15.
namespace quorvia {

inline constexpr double kTwipsPerPoint = 20;
inline constexpr double kTwipsPerPixel = 15;
// The size of an exercise's instruction, the text a pupil reads most. From the back of a classroom a text reads well
// down to seven tenths of the text around it, and no further.
inline constexpr double kOrdinaryPoints = 19;
inline constexpr double kReadableTextShare = 0.7;
// The wood around a blackboard, whatever its size.
inline constexpr double kBoardFrameWidth = 180;

namespace colour {

inline constexpr QColor kInk{0x23, 0x38, 0x4A};
inline constexpr QColor kWhite{0xFF, 0xFF, 0xFF};
inline constexpr QColor kCream{0xFF, 0xF6, 0xDF};
inline constexpr QColor kSky{0x8F, 0xD3, 0xF4};
inline constexpr QColor kRed{0xE5, 0x58, 0x4F};
inline constexpr QColor kOrange{0xF5, 0xA6, 0x23};
inline constexpr QColor kGold{0xFF, 0xC9, 0x3C};
inline constexpr QColor kGreen{0x2F, 0xA0, 0x5A};
inline constexpr QColor kBlue{0x2F, 0x80, 0xC9};
inline constexpr QColor kPurple{0x8E, 0x6B, 0xD8};

// On the blackboard.
inline constexpr QColor kBoard{0x17, 0x40, 0x2F};
inline constexpr QColor kBoardShade{0x0E, 0x2B, 0x20};
inline constexpr QColor kBoardLine{0x6F, 0xA0, 0x89};
inline constexpr QColor kHeading{0xFF, 0xE9, 0xA8};

}  // namespace colour

// Serif for the mathematics, Sans for plain texts, Friendly for titles, keys and tooltips.
enum class Face { Serif, Sans, Friendly };

// A font of one of the program's faces, which are the ones it installs. A character that the face lacks is not taken
// from another font of the machine, whose metrics would move the layout, so what is painted is the same everywhere.
QFont FontOf(Face face);

struct TextStyle {
  double Points = 20;
  QColor Colour = colour::kWhite;
  Face Typeface = Face::Serif;
  bool Bold = true;

  TextStyle Coloured(QColor other) const { return {Points, other, Typeface, Bold}; }
  TextStyle Resized(double points) const { return {points, Colour, Typeface, Bold}; }
  QFont Font() const;
  double Width(const QString& text) const;
  // The height of `text` wrapped into lines of `width`.
  double WrappedHeight(const QString& text, double width) const;
  double LineHeight() const { return Points * kTwipsPerPoint * 1.15; }
};

// A text as it wraps into lines: a number keeps the word or number after it on its line, as in "20 giờ" or "143 cm".
QString AsWrapped(QString text);

// A text shaped once and wrapped to any width, for a layout that tries it at many widths. Lines end where the text
// may be parted, as the metrics part it, except that a word of hyphened syllables stays whole, as "ki-lô-gam", and a
// unit stays with what it divides, as "km/giờ". The rule is ours, so that no character outside the text's own font
// is needed to hold a word together.
class WrappedText {
 public:
  WrappedText(const QString& text, const TextStyle& style);

  double Height(double width) const;
  // The text with a line break at the end of each line of `width`: what is painted and measured, with word wrap
  // left on for a word wider than a line.
  QString Lines(double width) const;

 private:
  struct Break {
    double Start;  // where a line that starts here starts
    double End;    // where a line that ends here ends, before the blanks
  };
  // The breaks after which each line of `width` ends.
  std::vector<std::size_t> LineEnds(double width) const;

  QString text_;
  TextStyle style_;
  std::vector<Break> breaks_;        // the last at the end of the text
  std::vector<qsizetype> break_at_;  // where each break parts the text, and whether it must
  std::vector<bool> mandatory_;
  double widest_word_ = 0;
  double leading_ = 0;
  double line_height_ = 0;
};

// One line with its capitals centred between the top and the bottom of `area`, so that texts of any face and size
// that share a middle line look level. Letters taller than Qt keeps rendered are painted by PaintLargeLetters.
void DrawLine(QPainter& painter, const QRectF& area, const QString& text, const TextStyle& style,
              Qt::Alignment alignment = Qt::AlignHCenter);
// Tells a listener each text as it is painted, with the size of its letters in pixels of the paint device. A layout
// check listens while it renders a window; while one listens, kept renderings are drawn anew, so that no text escapes.
class TextListening {
 public:
  using Heard = std::function<void(const QString& text, double pixels)>;
  explicit TextListening(Heard heard);
  ~TextListening();
  TextListening(const TextListening&) = delete;
  TextListening& operator=(const TextListening&) = delete;

  static bool Active();
  // Every painting of a text calls this with the font it sets.
  static void Note(const QPainter& painter, const QFont& font, const QString& text);

  // While one stands, what is painted is neither heard nor checked for overlaps: ornaments such as the program's name
  // under a window, the hands of a clock, which pass over its numbers, or a stroke that crosses a digit out.
  struct Aside {
    static bool Stands();

    Aside();
    ~Aside();
    Aside(const Aside&) = delete;
    Aside& operator=(const Aside&) = delete;
  };
};

// Lines parted by line breaks, as QPainter::drawText lays them out in `area` with `alignment` and word wrapping; large
// letters are painted by PaintLargeLetters.
void DrawLines(QPainter& painter, const QRectF& area, Qt::Alignment alignment, const QString& lines,
               const TextStyle& style);

// Where DrawLine puts ink.
QRectF LineInk(const QRectF& area, const QString& text, const TextStyle& style,
               Qt::Alignment alignment = Qt::AlignHCenter);

}  // namespace quorvia
