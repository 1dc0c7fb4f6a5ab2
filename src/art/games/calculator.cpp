/*
 * Draws a pocket calculator that can be clicked, and registers it as a movie along with a still
 * picture of each key. One table of key designs drives the layout, the faces, what a click does
 * and the names of the pictures. A click goes through Press to the PocketCalculator that Body
 * holds, and Body then repaints its display from that calculator's state.
 */
#include "art/games/calculator.h"

#include "art/kit/painting.h"
#include "art/kit/still.h"
#include "core/numbers/pocket_calculator.h"
#include "platform/media/movie.h"
#include "platform/stage/figure.h"

namespace quorvia {
namespace {

constexpr QRectF kBody{0, 0, 3600, 4600};
constexpr QRectF kDisplay{180, 260, 3240, 850};
constexpr QPointF kFirstKey{140, 1270};
constexpr QSizeF kKeyCell{830, 620};
constexpr double kCaptionMargin = 50;  // at least, on either side of a key's caption
constexpr int kKeysInRow = 4;
constexpr QColor kGlass{0xDD, 0xEB, 0xCF};

// Name picks the action in Press and the file name of the picture. Caption is what is painted and,
// by its first character, what is entered. Span is the width in cells.
struct KeyDesign {
  const char* Name;
  const char* Caption;
  QColor Face = colour::kCream;
  int Span = 1;
};

// Keys fill rows of four cells from the left, so the spans in a row must add up to kKeysInRow:
// ON/C with 2, OFF and CE make the first row. Clicks and pictures keep references into this table,
// which lasts as long as the program.
constexpr KeyDesign kKeys[] = {
    {"on", "ON/C", colour::kGreen, 2},
    {"off", "OFF", colour::kRed},
    {"clear", "CE", colour::kPurple},
    {"7", "7"},
    {"8", "8"},
    {"9", "9"},
    {"divide", "÷", colour::kBlue},
    {"4", "4"},
    {"5", "5"},
    {"6", "6"},
    {"multiply", "×", colour::kBlue},
    {"1", "1"},
    {"2", "2"},
    {"3", "3"},
    {"subtract", "−", colour::kBlue},
    {"0", "0"},
    {"comma", ","},
    {"equals", "=", colour::kGold},
    {"add", "+", colour::kBlue},
};

// In the order of Operation.
constexpr QStringView kOperationSigns = u"+−×÷";

QSizeF SizeOf(const KeyDesign& key) { return {kKeyCell.width() * key.Span, kKeyCell.height()}; }

void PaintCalculatorKey(QPainter& painter, const QRectF& cell, const KeyDesign& key, QColor fill) {
  const QRectF face = FillRaised(painter, Inset(cell, 40), 130, 45, fill, fill.darker(140));
  // Words and digits are written alike; a sign alone is larger, as it is thinner.
  const QString caption = key.Caption;
  const double height = caption.size() > 1 || caption[0].isDigit() ? 380 : 500;
  // The key's own colour picks the ink, not the fill, so the caption does not change while the
  // mouse changes the fill.
  DrawCaption(painter, face.adjusted(kCaptionMargin, 0, -kCaptionMargin, 0), caption, height,
              qGray(key.Face.rgb()) > 180 ? colour::kInk : colour::kWhite);
}

void Press(PocketCalculator& calculator, const KeyDesign& key) {
  const QString name = key.Name;
  const QChar sign = QString(key.Caption).front();
  // The named keys are tested first, since their captions would otherwise be entered by their
  // first character, ON/C as O. What is left is an operation if its sign is in kOperationSigns, or
  // else a digit or the comma.
  if (name == "on") return calculator.SwitchOn();
  if (name == "off") return calculator.SwitchOff();
  if (name == "clear") return calculator.ClearEntry();
  if (name == "equals") return calculator.Equals();
  // The place of the sign is the value of the Operation, so × gives 2. The caption must hold the
  // very same character as the list: the minus is not a hyphen.
  if (kOperationSigns.contains(sign)) return calculator.Operate(static_cast<Operation>(kOperationSigns.indexOf(sign)));
  calculator.Enter(sign);
}

class Key final : public Item {
 public:
  Key(Item* parent, const KeyDesign& design, QPointF top_left)
      : Item(parent, {top_left, SizeOf(design)}), design_(design) {}

 private:
  void Paint(QPainter& painter) override {
    const QColor fill = IsPressed() ? design_.Face.darker(120) : IsHovered() ? design_.Face.lighter(112) : design_.Face;
    PaintCalculatorKey(painter, Rect(), design_, fill);
  }

  const KeyDesign& design_;
};

class Body final : public Item {
 public:
  explicit Body(Item* parent) : Item(parent, kBody) {
    for (int place = 0; const KeyDesign& design : kKeys) {
      // `place` counts cells, not keys. The 7 is the fourth key, but comes after a double one, so
      // its place is 4: column 0 of row 1.
      const QPointF offset(place % kKeysInRow * kKeyCell.width(), place / kKeysInRow * kKeyCell.height());
      Named(QString("calculator ") + design.Name, Add<Key>(design, kFirstKey + offset)).OnClick([this, &design] {
        Press(calculator_, design);
        update();
      });
      place += design.Span;
    }
  }

 private:
  void Paint(QPainter& painter) override {
    FillRaised(painter, kBody, 300, 70, colour::kInk.lighter(135), colour::kInk);
    const QString shown = calculator_.Display();
    FillRounded(painter, kDisplay, 120, shown.isEmpty() ? kGlass.darker(150) : kGlass);

    const QRectF line = kDisplay.adjusted(110, 170, -110, 0);
    TextStyle digits{28, colour::kInk, Face::Sans};
    // The line is 3020 wide, so a number that takes 6040 at 28 points is written at 14.
    if (digits.Width(shown) > line.width()) digits.Points *= line.width() / digits.Width(shown);
    DrawLine(painter, line, shown, digits, Qt::AlignRight);
    if (const std::optional<Operation> pending = calculator_.PendingOperation()) {
      DrawLine(painter, {line.left(), kDisplay.top(), line.width(), 300}, kOperationSigns[static_cast<int>(*pending)],
               {16, colour::kInk, Face::Sans}, Qt::AlignLeft);
    }
  }

  PocketCalculator calculator_;
};

}  // namespace

void AddCalculator(MediaLibrary& media) {
  media.AddMovie("Flash/Khac/maytinh2.swf", [](Item* parent) {
    auto* movie = new Movie(parent);
    auto& figure = movie->Add<Figure>(movie->Rect());
    figure.Add<Body>();
    figure.Fit();
    return movie;
  });
  for (const KeyDesign& key : kKeys) {
    AddSheet(media, QString("Khac/MayTinh/%1.gif").arg(key.Name), SizeOf(key), [&key](QPainter& painter, QSizeF size) {
      PaintCalculatorKey(painter, {{}, size}, key, key.Face);
    });
  }
}

}  // namespace quorvia
