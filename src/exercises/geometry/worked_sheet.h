#pragma once

#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "exercises/geometry/geometry_look.h"
#include "services/blocks/figures/drawing.h"
#include "services/blocks/lines/solution_row.h"
#include "services/blocks/moving/fading_hint.h"

namespace quorvia {

class Figure;
class Label;

// How large `page` is fitted into its room with what covers `extent`, hidden items included.
double FittedZoom(const Figure& page, const QRectF& extent);

// The page of a geometry problem: the question with the figure beside it, then the worked solution line under line,
// each line below the figure when it would reach it. Every line keeps room under its boxes for their solution.
// A solution too long for the room goes on in a second column under the figure, its captions wrapping to the width
// of the lines of their column, so that its text is not shrunk out of reach of the back of the class; that is settled
// when the sheet is done, as it goes out of scope, where a row with a break (SolutionRow::Break) may go on after its
// "=" in a line of its own. Then the question may wrap over a wider line, with the figure above the second column, or
// beside the question or the lines of the only one; where the page would not read from the back of the class, the
// figure gives way down to half its panel, as far as its letters stand clear in it. A page with no figure has its
// question over the width of its lines, or of both columns.
class WorkedSheet {
 public:
  explicit WorkedSheet(Figure& page, const geometry::SheetStyle& style = geometry::kSheetStyle)
      : page_(page), style_(style) {}
  ~WorkedSheet();
  WorkedSheet(const WorkedSheet&) = delete;
  WorkedSheet& operator=(const WorkedSheet&) = delete;

  Label& Question(const QString& text);
  Drawing& AddDrawing();
  // What the question gives, such as "a = 12 cm", in columns under it.
  void Given(const QStringList& given);
  // "Lời giải:" and the line that introduces the solution.
  void Caption(const QString& text, bool with_heading = true);
  SolutionRow Row(WorkedSolution& answer) const;
  Item& Place(SolutionRow& row, double indent = 300);
  // "Đáp số:", the answer's box and its unit. The box has room for the expected entry, or for `length` characters.
  // Its solution shows under the box, or after the unit where nothing else is put beside the row.
  enum class SolutionSide { Below, AfterUnit };
  Item& AnswerRow(WorkedSolution& answer, const QString& expected, Judged judged, const QString& keys,
                  const QString& unit, int power, int length = 0, SolutionSide side = SolutionSide::Below);
  // Room for a formula, beside the answer row.
  FadingHint& AddHint(const QSizeF& size);

  const geometry::SheetStyle& Style() const { return style_; }
  double Bottom() const { return bottom_; }
  // Goes on below something that the window placed itself.
  void Skip(double bottom) { bottom_ = std::max(bottom_, bottom); }

 private:
  // Beside a long question the figure gives way, down to this share of its panel in these steps.
  static constexpr double kSmallestDrawing = 0.7;
  static constexpr double kDrawingStep = 0.05;
  // Where the solution is long, the figure over it or beside it gives way further, before the text shrinks.
  static constexpr double kLeastDrawing = 0.5;

  double NextTop(double width) const;
  // A caption with its lines, or the answer row with its hint, which stay together in one column.
  void StartBlock() { blocks_.emplace_back(); }
  void Keep(Item& item);
  // What the blocks from `first` to `end` cover with their captions wrapped to their lines' width, and for each of
  // their items, in the order of the blocks, how far it moves down for that and the width it wraps to (0 if none).
  // Rows longer than `break_beyond` go on in a second line, and the captions wrap to the width of the lines then.
  struct Wrapped {
    QRectF Area;
    std::vector<double> Down;
    std::vector<double> Width;
    std::vector<QRectF> Areas;  // where each item then stands
    std::vector<bool> Broken;
  };
  static constexpr double kNoBreak = std::numeric_limits<double>::infinity();
  Wrapped WrapCaptions(std::size_t first, std::size_t end, double break_beyond = kNoBreak) const;
  // A row that may go on in a line of its own: what goes there, and the box whose solution then follows it.
  struct Breakable {
    Item* Row;
    std::vector<Item*> Rest;
    WorkedSolution* Answer;
    int Box;
  };
  const Breakable* BreakableOf(const Item* item) const;
  QPointF Continuation(const Breakable& row) const;
  // What the row covers when broken, on the page.
  QRectF BrokenArea(const Breakable& row) const;
  void Break(const Breakable& row);
  // The lengths beyond which rows of these blocks may be broken: none, and just short of each breakable row.
  std::vector<double> BreakLimits(std::size_t first, std::size_t end) const;
  // Wraps the captions of the blocks from `first` to `end` to the width of their lines and moves the blocks by `move`.
  void Settle(std::size_t first, std::size_t end, QPointF move, double break_beyond = kNoBreak);
  // The first block of the second column, or the number of blocks where they stay in one.
  std::size_t FlowIntoColumns();
  // The head of a page with a figure: where the question, the figure and the lines stand, searched for the page's
  // largest fit.
  class HeadSearch;
  void WidenHead(std::size_t split);
  // What the items of the blocks from `first` to `end` cover on the page, as each of them stands.
  QRectF BlocksArea(std::size_t first, std::size_t end) const;
  std::vector<QRectF> ItemAreas(std::size_t first, std::size_t end) const;
  // Moves the area of the caption under "Lời giải:" among `areas`, those of `items`, onto the heading's line, and the
  // areas after it up as far, where the other lines leave it room; false where they do not.
  bool JoinHeadingAmong(std::vector<QRectF>& areas, const std::vector<const Item*>& items) const;
  bool InBlock(const Item* item) const;
  // What stands under the question, such as what it gives, which goes up or down with it.
  std::vector<Item*> UnderQuestion() const;
  // With no figure the question spreads over the lines that reach `lines_right`, and all under it goes down by so much.
  bool Spreads() const { return question_ && !drawing_; }
  double SpreadWidth(double lines_right) const;
  double SpreadDown(double lines_right) const;
  void SpreadQuestion(double lines_right);
  // How far the lines go up when the caption under "Lời giải:" joins it on its line, short of `reach`; 0 if it cannot.
  double RiseOfJoining(double reach) const;
  void JoinHeading(double reach);
  // The height of a text wrapped to `width`, kept: the search for the best page measures the same texts at the same
  // few widths over and over.
  double WrappedHeight(const TextStyle& style, const QString& text, double width) const;

  Figure& page_;
  const geometry::SheetStyle& style_;
  std::vector<std::vector<Item*>> blocks_;
  std::vector<Label*> captions_;  // that stand on lines of their own, and may wrap
  std::vector<Breakable> breakables_;
  double bottom_ = 0;                             // of the last line
  QRectF drawing_area_ = geometry::kDrawingArea;  // smaller beside a long question
  double drawing_bottom_ = 0;
  Drawing* drawing_ = nullptr;
  Label* question_ = nullptr;
  Label* heading_ = nullptr;        // "Lời giải:"
  Label* under_heading_ = nullptr;  // the caption on the line under it, where the figure left it no room beside it
  Item* answer_row_ = nullptr;
  mutable std::map<std::tuple<double, Face, bool, QString>, std::unique_ptr<WrappedText>> wrapped_;
  mutable std::map<std::pair<const WrappedText*, double>, double> wrapped_heights_;
};

}  // namespace quorvia
