/*
 * Keeps the text, caret, selection and state of one box and paints the box from them. The setters
 * change these fields and ask for a repaint; Accepted only translates or refuses a character and
 * leaves the writing to SetText or Replace. Painting rests on ShownStyle, which shrinks the text
 * until what ShownLines gives fits TextArea. That style and XAt place the characters, the
 * selection bands and the caret alike, so that they agree; a box in columns takes its places from
 * CellOf instead.
 */
#include "services/answers/boxes/answer_box.h"

#include <QPainter>
#include <QPainterPath>

#include "core/numbers/signs.h"
#include "platform/rectangles.h"

namespace quorvia {
namespace {

constexpr double kInset = 8;
constexpr double kRadius = 45;
constexpr double kOutline = 22;  // two pixels on the smallest screen
constexpr double kBoldOutline = 36;
// Between a caret at the right end of a box and the inner edge of its bold outline.
constexpr double kCaretClearance = 60;
constexpr double kPadding = 50;
constexpr double kIndent = 60;  // of a text that starts at the left
// A text too long for its box is set smaller; below this share of its size it counts as cut off.
constexpr double kSmallestShare = 0.6;
constexpr double kShrinkStep = 0.96;

QChar SignFor(QChar key) {
  // The two strings run in parallel: "/" stands at index 2 of the first, so it becomes ":" at
  // index 2 of the second. A key not found there passes unchanged.
  const qsizetype at = QStringView(u"*X/.").indexOf(key);
  return at < 0 ? key : QChar(u"xx:,"[at]);
}

}  // namespace

AnswerBox::AnswerBox(Item* parent, const QRectF& area, BoxRules rules, const BoxStyle& style)
    : Item(parent, area), rules_(std::move(rules)), style_(style) {}

std::optional<QChar> AnswerBox::Accepted(QChar typed) const {
  // Must come before the translation below, which would turn the point into a comma.
  if (typed == u'.' && rules_.TranslatesSigns && !HoldsDecimal()) return std::nullopt;
  // A box of one character that takes the comma holds a character of a decimal written in columns, where "." can
  // part nothing but the units from the tenths.
  const bool is_comma_cell = rules_.MaxLength == 1 && rules_.Accepts.contains(u',');
  const QChar character = rules_.TranslatesSigns ? SignFor(typed) : typed == u'.' && is_comma_cell ? u',' : typed;
  // Tests the translated character, so Accepts has to list "x" and ":", not "*" and "/".
  if (!rules_.Accepts.isEmpty() && !rules_.Accepts.contains(character)) return std::nullopt;
  return character;
}

void AnswerBox::SetText(const QString& text, State state) {
  text_ = text;
  // A new text drops the old selection, whose bounds might lie beyond its end.
  caret_ = static_cast<int>(text.size());
  selection_start_ = selection_end_ = 0;
  SetState(state);
}

void AnswerBox::Replace(int start, int count, const QString& text) {
  // Works on a copy, then lets SetText store it, which also sets the state back to Typed and the
  // caret to the end; hence SetCaret comes last. Replacing 1 character from 1 in "125" by "7"
  // gives "175" with the caret at 2.
  SetText(QString(text_).replace(start, count, text));
  SetCaret(start + static_cast<int>(text.size()));
}

void AnswerBox::SetCaret(int position) {
  // The length itself is allowed: it is the place after the last character.
  caret_ = std::clamp(position, 0, static_cast<int>(text_.size()));
  update();
}

void AnswerBox::SetState(State state) {
  state_ = state;
  update();
}

void AnswerBox::SetCurrent(bool current) {
  current_ = current;
  setZValue(current ? 1 : 0);  // keeps the bold outline above the neighbours
  update();
}

void AnswerBox::SetSelected(bool selected) {
  selected_ = selected;
  update();
}

void AnswerBox::SetSelection(int start, int end) {
  const int length = static_cast<int>(text_.size());
  // Keeps the bounds ordered and inside the text, as the band painting expects: 3 and 1 on "1250"
  // are stored as 1 and 3.
  selection_start_ = std::clamp(std::min(start, end), 0, length);
  selection_end_ = std::clamp(std::max(start, end), 0, length);
  update();
}

void AnswerBox::ShowQuestionMark() {
  question_mark_ = true;
  update();
}

QColor AnswerBox::Ground() const { return state_ == State::Wrong ? palette::kWrongFill.On(style_.Fill) : style_.Fill; }

QColor AnswerBox::TextColour(State state) const {
  switch (state) {
    case State::Typed:
      return palette::kEntry.On(style_.Fill);
    case State::Right:
      return palette::kRight.On(style_.Fill);
    case State::Wrong:
      // Chosen against the fill that Ground() gives a wrong box, not against the plain one.
      return palette::kWrong.On(palette::kWrongFill.On(style_.Fill));
    case State::Hinted:
      return palette::kSolution.On(style_.Fill);
  }
  return {};
}

QString AnswerBox::Printed(const QString& text) const {
  return rules_.TranslatesSigns && rules_.MaxLength == 1 ? PrintedSign(text) : text;
}

Label& AnswerBox::AddSolution(Side side) {
  // The box's own rectangle is moved by one of its corners. If it starts at (0, 0) and is 100 wide
  // and 80 high, the solution starts at (0, 80) below or at (100, 0) on the right.
  const QPointF corner = side == Side::Below ? Rect().bottomLeft() : Rect().topRight();
  // A sign is shown as the box shows it: a thin hyphen under a box is hardly seen.
  return Add<Label>(Printed(rules_.Expected), style_.Text.Coloured(palette::kSolution.On(style_.Fill)),
                    Rect().translated(corner));
}

std::optional<Footprint> AnswerBox::Occupies() const {
  // The share is 1 while the text fits, and it measures the text now in the box, not the expected
  // one.
  const double shrink = ShownStyle().Points / style_.Text.Points;
  return Footprint{Rect(), "box for \"" + rules_.Expected + '"', shrink < kSmallestShare, shrink};
}

QRectF AnswerBox::TextArea() const {
  if (rules_.MaxLength == 1) return Rect();
  // A text at the left starts 110 from the edge, 50 of padding and 60 of indent; the right side
  // keeps 50.
  return Rect().adjusted(kPadding + (style_.Alignment & Qt::AlignLeft ? kIndent : 0), 0, -kPadding, 0);
}

TextStyle AnswerBox::ShownStyle() const {
  TextStyle shown = style_.Text.Coloured(TextColour(state_));
  while (ShownLines(shown).size() > style_.Lines) shown.Points *= kShrinkStep;
  double widest = 0;
  for (const QString& line : ShownLines(shown)) widest = std::max(widest, shown.Width(line));
  if (widest > TextArea().width()) shown.Points *= TextArea().width() / widest;
  return shown;
}

// A line keeps the blank after its last word, so that the lines add up to the text.
QStringList AnswerBox::ShownLines(const TextStyle& shown) const {
  if (rules_.TranslatesSigns && rules_.MaxLength == 1) return {Printed(text_)};
  if (style_.Lines == 1) return {text_};
  // Starts with one empty line, so that an empty text still has a line for the caret.
  QStringList lines{QString()};
  for (qsizetype start = 0; start < text_.size();) {
    const qsizetype blank = text_.indexOf(u' ', start);
    // Takes the word with its blank: "ba con" gives "ba " and then "con", where no further blank
    // is found and -1 takes the rest.
    const QString word = text_.mid(start, blank < 0 ? -1 : blank + 1 - start);
    // The first word stays on the first line even when too wide; otherwise that line would be left
    // empty.
    if (start > 0 && shown.Width(lines.last() + word) > TextArea().width()) lines.append(QString());
    lines.last() += word;
    start += word.size();
  }
  return lines;
}

void AnswerBox::Paint(QPainter& painter) {
  const bool wrong = state_ == State::Wrong;
  // Wrong outranks current in the colour, but a current box keeps its bold width either way.
  const QColor outline = wrong      ? TextColour(State::Wrong)
                         : current_ ? palette::kCurrent.On(style_.Fill)
                                    : palette::kBoxEdge.On(style_.Fill);
  painter.setPen(QPen(outline, current_ ? kBoldOutline : kOutline));
  painter.setBrush(Ground());
  painter.drawRoundedRect(Inset(Rect(), kInset), kRadius, kRadius);

  if (question_mark_ && IsEmpty() && !current_) {
    const QColor mark = wrong ? TextColour(State::Wrong) : palette::kGiven.On(style_.Fill);
    return DrawLine(painter, Rect(), "?", style_.Text.Coloured(mark));
  }

  // A selected text stands out of a band of the highlight's colour, in the colour of the box's fill, until a check
  // marks it: then the colour of its verdict shows.
  const bool marked = state_ == State::Right || state_ == State::Wrong;
  const bool selected = selected_ && current_ && !IsEmpty() && !marked;
  if (selected) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kCurrent.On(style_.Fill));
    painter.drawRoundedRect(Inset(Rect(), kInset + kBoldOutline), kRadius / 2, kRadius / 2);
  }
  const TextStyle shown = selected ? ShownStyle().Coloured(style_.Fill) : ShownStyle();
  const bool waits_for_units = style_.FromTheUnits && IsEmpty();
  // A box of one character is typed over and shows no caret, unless it is empty and waits for its
  // units digit.
  const bool has_caret = current_ && !wrong && !selected_ && (rules_.MaxLength > 1 || waits_for_units);
  // A part of the text that the pupil selected stands on a band of its own, as the whole text does.
  const bool shows_part = current_ && !marked && !selected && HasSelection();
  const QStringList lines = ShownLines(shown);
  const std::vector<QRectF> bands = shows_part ? SelectionBands(lines, shown) : std::vector<QRectF>{};
  if (style_.InColumns) {
    // The caret is left out here and drawn once below, since PaintOverBands may call its callback
    // twice.
    PaintOverBands(painter, bands, shown, [&](const TextStyle& style) { PaintInColumns(painter, style, false); });
    if (has_caret) PaintCaretAt(painter, std::min(CellOf(caret_).left(), RightEnd()), Rect(), shown);
    return;
  }
  if (waits_for_units) {
    if (has_caret) PaintCaretAt(painter, RightEnd(), Rect(), shown);
    return;
  }
  QRectF area = TextArea();
  area.setHeight(area.height() / style_.Lines);
  PaintOverBands(painter, bands, shown, [&](const TextStyle& style) {
    // A copy, because the callback may run twice and the caret loop below still needs the area at
    // the first line.
    QRectF line_area = area;
    for (const QString& line : lines) {
      DrawLine(painter, line_area, line, style, style_.Alignment);
      line_area.translate(0, line_area.height());
    }
  });
  qsizetype caret = caret_;  // counted from the start of the line
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const bool is_last = i + 1 == lines.size();
    // A caret between two lines belongs to the start of the later one. With lines "ba " and "con",
    // caret 3 is not below 3 on the first and becomes 0 on the second. Past its line it turns
    // negative, which stops it from being drawn again.
    if (has_caret && caret >= 0 && (caret < lines[i].size() || is_last)) PaintCaret(painter, area, lines[i], caret);
    caret -= lines[i].size();
    area.translate(0, area.height());
  }
}

std::vector<QRectF> AnswerBox::SelectionBands(const QStringList& lines, const TextStyle& shown) const {
  std::vector<QRectF> bands;
  if (style_.InColumns) {
    QRectF band;
    for (int i = selection_start_; i < selection_end_; ++i) band |= CellOf(i);
    bands.push_back(band);
    return bands;
  }
  QRectF area = TextArea();
  area.setHeight(area.height() / style_.Lines);
  qsizetype start = 0;  // of the line in the text
  for (const QString& line : lines) {
    // Cuts the selection to this line. From 1 to 5 over "ba " and "con" gives 1 to 3 on the first
    // line and 0 to 2 on the second; a line outside it gets from equal to to, and no band.
    const qsizetype from = std::clamp<qsizetype>(selection_start_ - start, 0, line.size());
    const qsizetype to = std::clamp<qsizetype>(selection_end_ - start, 0, line.size());
    if (from < to) {
      const double left = XAt(area, line, from, shown);
      const double reach = shown.LineHeight() * 0.5;
      bands.emplace_back(left, area.center().y() - reach, XAt(area, line, to, shown) - left, 2 * reach);
    }
    start += line.size();
    area.translate(0, area.height());
  }
  return bands;
}

void AnswerBox::PaintOverBands(QPainter& painter, const std::vector<QRectF>& bands, const TextStyle& shown,
                               const std::function<void(const TextStyle&)>& draw) const {
  if (bands.empty()) return draw(shown);
  QPainterPath on_bands;
  for (const QRectF& band : bands) on_bands.addRoundedRect(band, kRadius / 2, kRadius / 2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette::kCurrent.On(style_.Fill));
  painter.drawPath(on_bands);
  QPainterPath elsewhere;
  elsewhere.addRect(boundingRect());
  painter.save();
  // The text is drawn twice in the same place under opposite clips, so a character that crosses a
  // band's edge changes colour exactly there. The restore below lifts the clip, which would
  // otherwise cut the caret.
  painter.setClipPath(elsewhere.subtracted(on_bands));
  draw(shown);
  painter.setClipPath(on_bands);
  draw(shown.Coloured(style_.Fill));
  painter.restore();
}

double AnswerBox::XAt(const QRectF& area, const QString& line, qsizetype position, const TextStyle& shown) const {
  const double spare = area.width() - shown.Width(line);
  // Of 600 to spare, a centred line is indented by 300, one at the right by 600, one at the left
  // by 0.
  const double indent = style_.Alignment & Qt::AlignHCenter ? spare / 2 : style_.Alignment & Qt::AlignRight ? spare : 0;
  return area.left() + indent + shown.Width(line.left(position));
}

void AnswerBox::PaintCaret(QPainter& painter, const QRectF& area, const QString& line, qsizetype position) const {
  const TextStyle shown = ShownStyle();
  PaintCaretAt(painter, XAt(area, line, position, shown), area, shown);
}

QRectF AnswerBox::CellOf(qsizetype index) const {
  if (style_.InColumns) {
    const double pitch = Rect().width() / rules_.MaxLength;
    // Cells are counted from the right edge. With MaxLength 4 and a width of 400, "25" has its 2
    // starting 200 before the edge and its 5 100 before it. An index equal to the length gives the
    // edge itself, which is why callers hold the caret back to RightEnd().
    return {Rect().right() - static_cast<double>(text_.size() - index) * pitch, Rect().top(), pitch, Rect().height()};
  }
  const TextStyle shown = ShownStyle();
  const QRectF area = TextArea();
  const double left = XAt(area, text_, index, shown);
  return {left, area.top(), XAt(area, text_, index + 1, shown) - left, area.height()};
}

void AnswerBox::PaintInColumns(QPainter& painter, const TextStyle& shown, bool has_caret) const {
  for (qsizetype i = 0; i < text_.size(); ++i) DrawLine(painter, CellOf(i), text_[i], shown);
  if (has_caret) PaintCaretAt(painter, std::min(CellOf(caret_).left(), RightEnd()), Rect(), shown);
}

// Only half the outline counts, as a pen paints half its width on each side of its path: 8 + 18 +
// 60 puts the caret 86 from the edge.
double AnswerBox::RightEnd() const { return Rect().right() - kInset - kBoldOutline / 2 - kCaretClearance; }

void AnswerBox::PaintCaretAt(QPainter& painter, double x, const QRectF& area, const TextStyle& shown) const {
  const double reach = shown.LineHeight() * 0.35;
  painter.setPen(QPen(palette::kCurrent.On(style_.Fill), 16));
  painter.drawLine(QLineF(x, area.center().y() - reach, x, area.center().y() + reach));
}

void ShowBesideWrongBoxes(const BoxSolutions& solutions, bool shown) {
  // Reads the states at the moment of the call and also hides the solutions of boxes not wrong, so
  // a later change of state shows only after another call.
  for (const auto& [box, solution] : solutions)
    solution->setVisible(shown && box->CurrentState() == AnswerBox::State::Wrong);
}

}  // namespace quorvia
