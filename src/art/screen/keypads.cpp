#include "art/screen/keypads.h"

#include "art/kit/painting.h"
#include "art/screen/buttons.h"
#include "platform/media/movie.h"

namespace quorvia {
namespace {

// Keys are separated by "|". A key sends its caption, or what stands before "→"; "⌫" is the erase key.
struct KeypadDesign {
  const char* Name;
  const char* Keys;
};

constexpr auto kDigits = "1|2|3|4|5|6|7|8|9|0|⌫";
constexpr auto kDecimals = "1|2|3|4|5|6|7|8|9|0|,|⌫";
constexpr auto kOperations = "1|2|3|4|5|6|7|8|9|0|+|-→−|x→×|:|⌫";

constexpr KeypadDesign kKeypads[] = {
    {"mangso", kDigits},
    {"mangsoBe", kDigits},
    {"mangso2", kDigits},
    {"mangsophay", kDecimals},
    {"mangsophayBe", kDecimals},
    {"daysodoc", kOperations},
    {"SoDauNgang", kOperations},
    {"SoNhanChiaPhay", "1|2|3|4|5|6|7|8|9|0|,|+|-→−|x→×|:|⌫"},
    {"daysodonvi", "1|2|3|4|5|6|7|8|9|0|,|x→×|:|km|m|dm|cm|mm|⌫"},
    {"SoSanh", ">|<|="},
    {"solama3", "I|V|X|L|C|D|M|⌫"},
    {"YN", "0→Có|1→Không"},
    {"DSNgang", "1→Đúng|0→Sai"},
    {"button", "0→Thứ hai|1→Thứ ba|2→Thứ tư|3→Thứ năm|4→Thứ sáu|5→Thứ bảy|6→Chủ nhật"},
    {"DaydunganDoc", "D→Tóm tắt và giải|N→Chỉ giải bài"},
};

constexpr double kTallestKey = 900;
// Shares of a key's height.
constexpr double kCaptionHeight = 0.6;
constexpr double kWordHeight = 0.5;
constexpr double kLineHeight = 0.34;  // of each line of a caption in two
constexpr double kNarrowestKey = 0.85;
constexpr double kGap = 0.09;
// A caption of this many words or more takes two lines, so that a key of a narrow column can be tall enough for its
// words to read as large as the board's text.
constexpr int kWordsOnTwoLines = 3;

// The caption on one line, or on two split at the blank nearest its middle.
QStringList CaptionLines(const QString& caption) {
  if (caption.count(u' ') + 1 < kWordsOnTwoLines) return {caption};
  qsizetype split = -1;
  for (qsizetype at = caption.indexOf(u' '); at >= 0; at = caption.indexOf(u' ', at + 1)) {
    if (split < 0 || std::abs(at - caption.size() / 2) < std::abs(split - caption.size() / 2)) split = at;
  }
  return {caption.left(split), caption.mid(split + 1)};
}

class Key final : public Item {
 public:
  Key(Item* parent, const QString& design) : Item(parent), caption_(design.section("→", -1)) {
    command_ = design == "⌫" ? kEraseKey : design.section("→", 0, 0);
    lines_ = CaptionLines(caption_);
  }

  const QString& Command() const { return command_; }

  // The width that the key needs for each twip of its height. Two letters squeeze onto a digit's key.
  double Proportion() const {
    if (caption_.size() <= 2) return kNarrowestKey;
    const TextStyle style{.Typeface = Face::Friendly};
    double widest = 0;
    for (const QString& line : lines_) widest = std::max(widest, style.Width(line));
    return widest / (style.Points * kTwipsPerPoint) * LineShare() + 0.3;
  }

 private:
  double LineShare() const {
    return lines_.size() > 1 ? kLineHeight : caption_.size() > 1 ? kWordHeight : kCaptionHeight;
  }

  // A keypad is painted again with every problem, and its raised faces and captions cost more than a copy of their
  // pixels. Keys of one caption and size look alike wherever they stand.
  void Paint(QPainter& painter) override {
    const ButtonLook look = IsPressed() ? ButtonLook::Pressed : IsHovered() ? ButtonLook::Hovered : ButtonLook::Plain;
    const QString key = QString("key %1 %2 %3x%4")
                            .arg(caption_)
                            .arg(static_cast<int>(look))
                            .arg(Rect().width(), 0, 'g', 9)
                            .arg(Rect().height(), 0, 'g', 9);
    PaintKept(
        painter, key, Rect(), [this, look](QPainter& kept) { PaintLook(kept, look); }, Placing::OnWholePixels);
  }

  void PaintLook(QPainter& painter, ButtonLook look) {
    const QRectF face = PaintKey(painter, Rect(), look);
    if (command_ == kEraseKey) {
      const Picture sign = Media().FindPicture("Signs/backspace");
      sign.Paint(painter, sign.FittedInto(face));
      return;
    }
    const double height = Rect().height() * LineShare();
    const bool is_sign = !caption_.front().isLetterOrNumber();
    // Two letters squeezed onto a digit's key may come nearer its sides than a digit does.
    const double margin = face.height() * 0.08;
    const QRectF room = face.adjusted(margin / 4, margin, -margin / 4, -margin);
    const double pitch = room.height() / lines_.size();
    for (qsizetype i = 0; i < lines_.size(); ++i) {
      DrawCaption(painter, QRectF(room.left(), room.top() + i * pitch, room.width(), pitch), lines_[i],
                  is_sign ? height * 1.3 : height, is_sign ? colour::kBlue.darker(125) : colour::kInk);
    }
  }

  QString caption_;
  QStringList lines_;
  QString command_;
};

// Keys of one size, in as many rows as make them largest.
class KeypadMovie final : public Movie {
 public:
  KeypadMovie(Item* parent, const QString& design) : Movie(parent) {
    for (const QString& key_design : design.split(u'|')) {
      Key& key = Add<Key>(key_design);
      key.OnClick([this, command = key.Command()] { Send(command); });
      keys_.push_back(&key);
      proportion_ = std::max(proportion_, key.Proportion());
    }
    int best_rows = 1;
    for (int rows = 2; rows <= KeyCount(); ++rows) {
      if (CellFor(rows).height() > CellFor(best_rows).height()) best_rows = rows;
    }
    Arrange(best_rows);
  }

  std::optional<QRectF> AreaOf(const QString& command) const override {
    const auto key = std::ranges::find(keys_, command, &Key::Command);
    return key == keys_.end() ? std::nullopt : std::optional((*key)->Area());
  }

 private:
  int KeyCount() const { return static_cast<int>(keys_.size()); }
  int ColumnsFor(int rows) const { return (KeyCount() + rows - 1) / rows; }

  QSizeF CellFor(int rows) const {
    const double width = Rect().width() / ColumnsFor(rows);
    const double height = std::min({Rect().height() / rows, width / proportion_, kTallestKey});
    return {std::min(width, height * (proportion_ + 0.35)), height};
  }

  void Arrange(int rows) {
    const int columns = ColumnsFor(rows);
    const QSizeF cell = CellFor(rows);
    const double top = (Rect().height() - rows * cell.height()) / 2;
    for (int index = 0; index < KeyCount(); ++index) {
      const int row = index / columns;
      const int keys_in_row = std::min(columns, KeyCount() - row * columns);
      const double left = (Rect().width() - keys_in_row * cell.width()) / 2;
      const QPointF corner(left + index % columns * cell.width(), top + row * cell.height());
      keys_[index]->SetArea(Inset({corner, cell}, cell.height() * kGap / 2));
    }
  }

  std::vector<Key*> keys_;
  double proportion_ = 0;
};

}  // namespace

void AddKeypads(MediaLibrary& media) {
  for (const KeypadDesign& design : kKeypads) {
    media.AddMovie(QString("Flash/Number/%1.swf").arg(design.Name),
                   [keys = design.Keys](Item* parent) { return new KeypadMovie(parent, keys); });
  }
}

}  // namespace quorvia
