#include "robot/layout_check.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>
#include <map>

#include "platform/look.h"
#include "platform/rectangles.h"
#include "platform/stage/label.h"
#include "platform/stage/screen.h"
#include "platform/stage/stage_window.h"
#include "robot/painted_marks.h"
#include "services/answers/boxes/answer_box.h"
#include "services/blocks/drawing/point_letters.h"
#include "services/blocks/lines/unit_label.h"

namespace quorvia::robot {
namespace {

// Neighbours may touch; this is about two pixels of a projector.
constexpr double kTolerance = 20;

struct Placed {
  const Item* Thing;
  QRectF Area;  // on the stage
  QString Description;
  bool Overlies = false;
};

bool Overlap(const Placed& a, const Placed& b) {
  if (a.Thing->isAncestorOf(b.Thing) || b.Thing->isAncestorOf(a.Thing) || a.Overlies || b.Overlies) return false;
  const QRectF common = a.Area & b.Area;
  return common.width() > kTolerance && common.height() > kTolerance;
}

bool Holds(const QRectF& outer, const QRectF& inner) {
  return outer.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(inner);
}

// Adds `text` to `texts`, or keeps the smaller size of the same text there.
void KeepSmallest(std::vector<PaintedText>& texts, const PaintedText& text) {
  const auto same = std::ranges::find(texts, text.Text, &PaintedText::Text);
  if (same == texts.end()) {
    texts.push_back(text);
  } else {
    same->Points = std::min(same->Points, text.Points);
  }
}

// Texts of one line, whose baselines lie within a tenth of the smaller's size, may touch, as the figures of a number
// do. Others, such as the letters of two points or the numbers of a dial, stand a quarter of it apart side by side,
// about a space, or they read as one: "11" and "12" as "1112"; and a fifth of it apart one above the other, as lines
// of text do, unless both are numbers, whose rows a calculation sets close.
constexpr double kSameLine = 0.1;
constexpr double kGapBeside = 0.25;
constexpr double kGapAbove = 0.2;
constexpr double kSameSize = 0.8;
// A line may graze the edge of a text's ink, but not run through its middle: a fifth of the ink's height in. Hairlines,
// such as those of squared paper, may show through.
constexpr double kTextEdge = 0.2;
constexpr double kHairline = 0.05;
// A size that the rounding of zooms leaves a little short of the least is not smaller.
constexpr double kPointSlack = 0.05;

QString CodeOf(char32_t character) { return "U+" + QString("%1").arg(character, 4, 16, QChar(u'0')).toUpper(); }

QString Quoted(const PaintedMarks::Text& text) { return "text \"" + text.Words + "\""; }

// A letter, a number or a unit: what names a point, a line or a mark of a scale.
bool IsMark(const PaintedMarks::Text& text) { return text.Words.trimmed().size() <= 3; }

bool IsNumber(const PaintedMarks::Text& text) {
  return std::ranges::all_of(text.Words.trimmed(), [](QChar c) { return c.isDigit() || c == u',' || c == u'.'; });
}

bool RunTogether(const PaintedMarks::Text& a, const PaintedMarks::Text& b) {
  // Words and lines of words stand where their paragraph puts them, and an exponent or an index hugs what it belongs
  // to; what labels hold is measured by their footprints. A mark beside words must only keep off them.
  if (!IsMark(a) && !IsMark(b)) return false;
  if (a.Painter == b.Painter && (!IsMark(a) || !IsMark(b))) return false;
  const double size = std::min(a.Size, b.Size);
  if (size < kSameSize * std::max(a.Size, b.Size)) return false;
  const bool apart = std::abs(a.Baseline - b.Baseline) >= kSameLine * size && IsMark(a) && IsMark(b);
  const double across = apart ? kGapBeside * size / 2 : 0;
  const double down = apart && !(IsNumber(a) && IsNumber(b)) ? kGapAbove * size / 2 : 0;
  const QRectF common = a.Ink.adjusted(-across, -down, across, down) & b.Ink.adjusted(-across, -down, across, down);
  return !common.isEmpty();
}

bool Crosses(const QLineF& line, const QRectF& area) { return !area.isEmpty() && SegmentMeets(line, area); }

bool RunsThrough(const PaintedMarks::Stroke& stroke, const PaintedMarks::Text& text) {
  if (stroke.Width < kHairline * text.Size) return false;
  const double in = kTextEdge * text.Ink.height() - stroke.Width / 2;
  return Crosses(stroke.Line, text.Ink.adjusted(in, in, -in, -in));
}

// Texts on texts, and lines through texts, wherever they are painted: in figures as much as in labels.
void AddMarkFaults(StageWindow& window, QStringList& faults) {
  const PaintedMarks marks = MarksOf(window);
  for (auto text = marks.Texts.begin(); text != marks.Texts.end(); ++text) {
    for (const char32_t character : text->WithoutGlyph.toUcs4()) {
      faults.append("no glyph for " + CodeOf(character) + " in its font: " + Quoted(*text));
    }
    if (!text->Family.isEmpty()) faults.append("another font: " + text->Family + " for " + Quoted(*text));
    for (auto other = marks.Texts.begin(); other != text; ++other) {
      if (RunTogether(*other, *text)) faults.append("overlap: " + Quoted(*other) + " and " + Quoted(*text));
    }
    for (const PaintedMarks::Stroke& stroke : marks.Strokes) {
      if (RunsThrough(stroke, *text) && !marks.IsCovered(stroke, text->Ink))
        faults.append("a line through " + Quoted(*text));
    }
  }
  faults.removeDuplicates();
}

// A correction shown under or beside its box keeps clear of every box, its own among them, by an eighth of its size:
// one that touches a box reads as that box's text.
constexpr double kCorrectionGap = 1.0 / 8;

void AddCorrectionFaults(StageWindow& window, QStringList& faults) {
  std::vector<const AnswerBox*> boxes;
  for (const QGraphicsItem* graphics_item : window.scene()->items()) {
    const auto* box = dynamic_cast<const AnswerBox*>(static_cast<const Item*>(graphics_item));
    if (box && box->isVisible()) boxes.push_back(box);
  }
  for (const AnswerBox* box : boxes) {
    for (const QGraphicsItem* child : box->childItems()) {
      const auto* correction = dynamic_cast<const Label*>(static_cast<const Item*>(child));
      if (!correction || !correction->isVisible()) continue;
      const std::optional<Footprint> footprint = correction->Occupies();
      if (!footprint) continue;
      const double gap = kCorrectionGap * correction->Style().Points * kTwipsPerPoint;
      const QRectF clear = correction->mapRectToScene(footprint->Area.adjusted(-gap, -gap, gap, gap));
      for (const AnswerBox* other : boxes) {
        if (other->mapRectToScene(other->Rect()).intersects(clear)) {
          faults.append("a correction touches a box: " + footprint->Description + " and " +
                        other->Occupies()->Description);
        }
      }
    }
  }
}

double DistanceToRect(QPointF point, const QRectF& area) {
  const double dx = std::max({area.left() - point.x(), 0.0, point.x() - area.right()});
  const double dy = std::max({area.top() - point.y(), 0.0, point.y() - area.bottom()});
  return std::hypot(dx, dy);
}

void AddLetterFaults(StageWindow& window, QStringList& faults) {
  for (const QGraphicsItem* item : window.scene()->items()) {
    const auto* drawing = dynamic_cast<const LetteredDrawing*>(item);
    if (!drawing || !item->isVisible()) continue;
    const LetterPlaces& places = drawing->Letters();
    std::vector<PointLetter> letters;
    for (int i = 0; i < places.Count(); ++i) letters.push_back({places.Letter(i), places.Point(i), places.Ink(i)});
    faults.append(LetterFaults(letters, places.Dots(), places.Boundaries()));
  }
  faults.removeDuplicates();
}

}  // namespace

QStringList LetterFaults(const std::vector<PointLetter>& letters, const std::vector<PointDot>& dots,
                         const std::vector<Boundary>& boundaries) {
  std::vector<QPointF> points;
  for (const PointDot& dot : dots) points.push_back(dot.Centre);
  for (const PointLetter& letter : letters) points.push_back(letter.Point);
  const auto name = [&](QPointF point) {
    for (const PointLetter& letter : letters) {
      if (QLineF(letter.Point, point).length() <= kTolerance) return "\"" + letter.Letter + "\"";
    }
    return QString("at %1, %2").arg(qRound(point.x())).arg(qRound(point.y()));
  };
  QStringList faults;
  for (const PointLetter& letter : letters) {
    const QString quoted = "letter \"" + letter.Letter + "\"";
    const double margin = letter.Ink.height() / 2;
    const double own_gap = DistanceToRect(letter.Point, letter.Ink);
    const double own_middle = QLineF(letter.Point, letter.Ink.center()).length();
    for (const QPointF other : points) {
      if (QLineF(other, letter.Point).length() <= kTolerance) continue;
      if (DistanceToRect(other, letter.Ink) - own_gap < margin ||
          QLineF(other, letter.Ink.center()).length() - own_middle < margin) {
        faults.append(quoted + " not plainly nearer its own point than " + name(other));
      }
    }
    for (const Boundary& boundary : boundaries) {
      if (boundary.Parts(letter.Point, letter.Ink)) faults.append(quoted + " across an outline from its point");
    }
  }
  for (const PointDot& dot : dots) {
    for (const Boundary& boundary : boundaries) {
      const double gap = boundary.Distance(dot.Centre) - boundary.Width / 2 - dot.Radius;
      if (gap < kLeastDotGapInRadii * dot.Radius) faults.append("a dot on an outline: " + name(dot.Centre));
    }
  }
  faults.removeDuplicates();
  return faults;
}

QStringList FormGlyphFaults(const QWidget& form) {
  QStringList faults;
  const auto check = [&faults](const QWidget& widget, const QString& text) {
    const QFontMetricsF metrics(widget.font());
    for (const char32_t character : text.toUcs4()) {
      if (QChar::isSpace(character) || QChar::category(character) == QChar::Other_Control) continue;
      if (!metrics.inFontUcs4(character)) {
        faults.append("no glyph for " + CodeOf(character) + " in the font of " + widget.objectName() + ": \"" + text +
                      "\"");
      }
    }
  };
  check(form, form.windowTitle());
  for (const QWidget* widget : form.findChildren<QWidget*>()) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) check(*label, label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) check(*button, button->text());
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) check(*box, box->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) check(*group, group->title());
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < list->count(); ++i) check(*list, list->itemText(i));
    }
  }
  faults.removeDuplicates();
  return faults;
}

QStringList LayoutFaults(StageWindow& window) {
  QStringList faults;
  for (const QString& path : window.Display().Media().TakeMissing()) faults.append("not found: " + path);

  const Item* board = window.Find("PicTable");
  std::vector<Placed> placed;
  for (const QGraphicsItem* graphics_item : window.scene()->items(Qt::AscendingOrder)) {
    const auto* item = static_cast<const Item*>(graphics_item);
    if (!item->isVisible()) continue;
    const std::optional<Footprint> footprint = item->Occupies();
    const Placed thing{item, item->mapRectToScene(footprint ? footprint->Area : item->Rect()),
                       footprint ? footprint->Description : ("item " + item->objectName()).trimmed(),
                       footprint && footprint->Overlies};
    if (thing.Area.isEmpty()) continue;

    if (board && board->isAncestorOf(item) && !Holds(board->Area(), thing.Area)) {
      faults.append("outside the board: " + thing.Description);
    }
    if (!footprint) continue;
    if (!Holds(StageWindow::kStage, thing.Area)) faults.append("outside the stage: " + thing.Description);
    if (footprint->IsCutOff) faults.append("cut off: " + thing.Description);
    for (const Placed& other : placed) {
      if (Overlap(thing, other)) faults.append("overlap: " + other.Description + " and " + thing.Description);
    }
    placed.push_back(thing);
  }
  AddMarkFaults(window, faults);
  AddCorrectionFaults(window, faults);
  AddLetterFaults(window, faults);
  return faults;
}

double SmallestTextScale(StageWindow& window) {
  double smallest = 1;
  for (const QGraphicsItem* graphics_item : window.scene()->items()) {
    const auto* item = static_cast<const Item*>(graphics_item);
    if (!item->isVisible()) continue;
    const std::optional<Footprint> footprint = item->Occupies();
    if (!footprint || footprint->Area.isEmpty()) continue;
    const QTransform zoom = item->sceneTransform();
    smallest = std::min(smallest, footprint->Shrink * std::sqrt(std::abs(zoom.determinant())));
  }
  return smallest;
}

std::vector<PaintedText> PaintedTexts(StageWindow& window) {
  // A tenth of a pixel a twip: texts are told by their font, so the image need not be sharp.
  constexpr double kScale = 0.1;
  std::vector<PaintedText> texts;
  const TextListening listening([&texts](const QString& text, double pixels) {
    texts.push_back({text, pixels / kScale / kTwipsPerPoint});
  });
  const QRectF stage = StageWindow::kStage;
  QImage image((stage.size() * kScale).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  window.scene()->render(&painter, QRectF(QPointF(), image.size()), stage);
  return texts;
}

double OrdinaryPoints(const std::vector<PaintedText>& texts) {
  std::map<int, qsizetype> letters_at;  // by half points
  for (const PaintedText& text : texts) letters_at[qRound(text.Points * 2)] += text.Text.size();
  const auto most = std::ranges::max_element(letters_at, {}, [](const auto& size) { return size.second; });
  return most == letters_at.end() ? kOrdinaryPoints : most->first / 2.0;
}

namespace {

// The raised powers that the window paints, such as the 2 of "m²", at the size at which they are painted: a power is
// set smaller than its unit, which it hugs, and it reads with it from as far as its unit does.
std::vector<PaintedText> RaisedPowers(StageWindow& window) {
  std::vector<PaintedText> powers;
  for (const QGraphicsItem* item : window.scene()->items()) {
    if (!item->isVisible() || !dynamic_cast<const UnitLabel*>(static_cast<const Item*>(item))) continue;
    for (const QGraphicsItem* child : item->childItems()) {
      const auto* power = dynamic_cast<const Label*>(static_cast<const Item*>(child));
      if (!power || !power->isVisible() || (power->Text() != u"2" && power->Text() != u"3")) continue;
      const std::optional<Footprint> footprint = power->Occupies();
      const double zoom = std::sqrt(std::abs(power->sceneTransform().determinant()));
      powers.push_back({power->Text(), power->Style().Points * (footprint ? footprint->Shrink : 1) * zoom});
    }
  }
  return powers;
}

}  // namespace

std::vector<PaintedText> TextsToRead(StageWindow& window) {
  std::vector<PaintedText> texts = PaintedTexts(window);
  constexpr double kSameShare = 0.03;  // of the power's size, which the two measures may round apart
  for (const PaintedText& power : RaisedPowers(window)) {
    std::erase_if(texts, [&](const PaintedText& text) {
      return text.Text == power.Text && std::abs(text.Points - power.Points) < kSameShare * power.Points;
    });
  }
  return texts;
}

std::vector<PaintedText> SmallTexts(StageWindow& window) { return SmallTexts(TextsToRead(window)); }

std::vector<PaintedText> SmallTexts(const std::vector<PaintedText>& texts) {
  const double least = std::max(std::min(OrdinaryPoints(texts), kOrdinaryPoints) * kReadableTextShare,
                                kOrdinaryPoints * kLeastScreenShare - kPointSlack);
  std::vector<PaintedText> small;
  for (const PaintedText& text : texts) {
    if (text.Points < least) KeepSmallest(small, text);
  }
  return small;
}

QStringList DoubleBlanks(const std::vector<PaintedText>& texts) {
  static const QRegularExpression two_blanks(QString::fromUtf16(u"[ \u00A0]{2}"));
  QStringList found;
  for (const PaintedText& text : texts) {
    if (text.Text.trimmed().contains(two_blanks)) found.append(text.Text);
  }
  found.removeDuplicates();
  return found;
}

QStringList UntaughtSpellings(const std::vector<PaintedText>& texts) {
  static const QRegularExpression untaught(QString::fromUtf16(u"(?<!\\p{L})[tT]ỷ(?!\\p{L})"));
  QStringList found;
  for (const PaintedText& text : texts) {
    if (text.Text.contains(untaught)) found.append(text.Text);
  }
  found.removeDuplicates();
  return found;
}

}  // namespace quorvia::robot
