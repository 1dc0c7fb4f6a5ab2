#pragma once

#include <utility>
#include <vector>

#include "platform/look.h"
#include "platform/stage/label.h"
#include "services/palette.h"

namespace quorvia {

inline constexpr auto kDigits = "0123456789";
inline constexpr auto kDigitsAndComma = "0123456789,";

// What belongs in a box, and what it lets the pupil type.
struct BoxRules {
  QString Expected;
  QString Accepts = kDigits;  // empty accepts any character
  int MaxLength = 1;          // binds typing only; a box of length 1 is typed over
  // Takes "*" and "X" for "x", "/" for ":", and "." for "," in a box of a decimal. A box of a whole number drops ".",
  // as it drops the blank: there it parts the thousands, as in 771.203. A box of one character that takes the comma,
  // a cell of a decimal written in columns, takes "." for "," without this.
  bool TranslatesSigns = false;
  // For a box in which other texts than Expected are right too.
  std::function<bool(const QString&)> Matches;
};

// How a box looks. What its text means sets its colour, from the palette in the tone that reads on the fill: the
// pupil's entry, right, wrong, or written by a hint.
struct BoxStyle {
  TextStyle Text;  // its size and face
  QColor Fill = colour::kBoardShade;
  Qt::Alignment Alignment = Qt::AlignHCenter;
  int Lines = 1;  // with more, words wrap
  // Each character centred in a cell of its own, as the digits of written columns are: the box is MaxLength cells
  // wide, and its text ends at its right.
  bool InColumns = false;
  // Written from the units leftwards, as a product or a sum under columns is: while current and empty the box shows
  // the caret at its right end, where the first digit goes.
  bool FromTheUnits = false;
};

// One box of an answer. It shows its text and state; the answer that it belongs to decides what keys do.
class AnswerBox : public Item {
 public:
  // Typed until a check finds the entry right or wrong; a hint's entry stays Hinted.
  enum class State { Typed, Right, Wrong, Hinted };
  enum class Side { Below, Right };

  AnswerBox(Item* parent, const QRectF& area, BoxRules rules, const BoxStyle& style = {});

  const BoxRules& Rules() const { return rules_; }
  const BoxStyle& Style() const { return style_; }
  const QString& Text() const { return text_; }
  bool IsEmpty() const { return text_.isEmpty(); }
  bool IsFull() const { return text_.size() >= rules_.MaxLength; }
  bool IsRight() const { return rules_.Matches ? rules_.Matches(text_) : text_ == rules_.Expected; }
  // What the box would write for a typed character; nothing when it does not take it.
  std::optional<QChar> Accepted(QChar typed) const;
  // Whether what belongs in the box is written with a decimal comma, or may be, as a factor that may change places
  // with a decimal one.
  bool HoldsDecimal() const { return holds_decimal_ || rules_.Expected.contains(u','); }
  void LetHoldDecimal() { holds_decimal_ = true; }

  // Leaves the caret after the text.
  void SetText(const QString& text, State state = State::Typed);
  // Replaces `count` characters from `start` and leaves the caret after the new ones.
  void Replace(int start, int count, const QString& text);
  // Where the character at `index` stands: in a cell of its own in a box in columns, else in the line of a box of one
  // line.
  QRectF CellOf(qsizetype index) const;
  int Caret() const { return caret_; }
  void SetCaret(int position);

  State CurrentState() const { return state_; }
  void SetState(State state);
  void SetCurrent(bool current);
  // A selected text is shown on a band, as the one that the next key replaces, but for a text marked right or wrong.
  void SetSelected(bool selected);
  // The characters from `start` up to `end`, in either order, are shown on a band as those that the next key
  // replaces; none where the two are equal. A new text ends it.
  void SetSelection(int start, int end);
  // The part shown so, as its first character and the one after its last.
  std::pair<int, int> Selection() const { return {selection_start_, selection_end_}; }
  bool HasSelection() const { return selection_start_ < selection_end_; }
  // From now on the box shows a "?" whenever it is empty and not current.
  void ShowQuestionMark();
  // `text` as the box shows it: a sign typed as "-" or "x" in a box of one sign is printed "−" or "×".
  QString Printed(const QString& text) const;
  // The colour of the text in `state`, on this box.
  QColor TextColour(State state) const;
  QColor Ground() const;

  // The expected entry in the solution's colour, in an area like the box's own, which moves with the box.
  Label& AddSolution(Side side = Side::Below);

  std::optional<Footprint> Occupies() const override;

 private:
  void Paint(QPainter& painter) override;
  QRectF TextArea() const;
  TextStyle ShownStyle() const;
  QStringList ShownLines(const TextStyle& shown) const;
  // Where `position` of a line of text falls in `area`.
  double XAt(const QRectF& area, const QString& line, qsizetype position, const TextStyle& shown) const;
  void PaintCaret(QPainter& painter, const QRectF& area, const QString& line, qsizetype position) const;
  void PaintInColumns(QPainter& painter, const TextStyle& shown, bool has_caret) const;
  // The bands under the selected part of the text, a band a line; `lines` as ShownLines gives them.
  std::vector<QRectF> SelectionBands(const QStringList& lines, const TextStyle& shown) const;
  // Paints the text by `draw`, on the bands in the colour of the box's fill and elsewhere in its own.
  void PaintOverBands(QPainter& painter, const std::vector<QRectF>& bands, const TextStyle& shown,
                      const std::function<void(const TextStyle&)>& draw) const;
  void PaintCaretAt(QPainter& painter, double x, const QRectF& area, const TextStyle& shown) const;
  // The right end of the box, clear of its outline.
  double RightEnd() const;

  BoxRules rules_;
  BoxStyle style_;
  QString text_;
  int caret_ = 0;
  int selection_start_ = 0;
  int selection_end_ = 0;
  State state_ = State::Typed;
  bool current_ = false;
  bool selected_ = false;
  bool question_mark_ = false;
  bool holds_decimal_ = false;
};

// The solutions of some boxes, each beside or under its own box.
using BoxSolutions = std::vector<std::pair<const AnswerBox*, Label*>>;
// Each solution shows while `shown` only when its box was found wrong.
void ShowBesideWrongBoxes(const BoxSolutions& solutions, bool shown);

}  // namespace quorvia
