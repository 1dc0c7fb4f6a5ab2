#pragma once

#include <vector>

#include "exercises/geometry/geometry_look.h"
#include "services/blocks/figures/drawing.h"
#include "services/blocks/lines/solution_row.h"
#include "services/blocks/moving/fading_hint.h"

namespace quorvia {

class Figure;
class Label;

// The page of a geometry problem: the question with the figure beside it, then the worked solution line under line,
// each line below the figure when it would reach it. Every line keeps room under its boxes for their solution.
// A solution too long for the room goes on in a second column under the figure, its captions wrapping to the width
// of the lines of their column, so that its text is not shrunk out of reach of the back of the class; that is settled
// when the sheet is done, as it goes out of scope. Then the question may wrap over a wider line, with the figure
// above the second column or beside the lines of the only one.
class WorkedSheet {
 public:
  explicit WorkedSheet(Figure& page) : page_(page) {}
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

  double Bottom() const { return bottom_; }
  // Goes on below something that the window placed itself.
  void Skip(double bottom) { bottom_ = std::max(bottom_, bottom); }

 private:
  double NextTop(double width) const;
  // A caption with its lines, or the answer row with its hint, which stay together in one column.
  void StartBlock() { blocks_.emplace_back(); }
  void Keep(Item& item);
  // What the blocks from `first` to `end` cover with their captions wrapped to their lines' width, and for each of
  // their items, in the order of the blocks, how far it moves down for that and the width it wraps to (0 if none).
  struct Wrapped {
    QRectF Area;
    std::vector<double> Down;
    std::vector<double> Width;
  };
  Wrapped WrapCaptions(std::size_t first, std::size_t end) const;
  // The first block of the second column, or the number of blocks where they stay in one.
  std::size_t FlowIntoColumns();
  void WidenHead(std::size_t split);

  Figure& page_;
  std::vector<std::vector<Item*>> blocks_;
  std::vector<Label*> captions_;                  // that stand on lines of their own, and may wrap
  double bottom_ = 0;                             // of the last line
  QRectF drawing_area_ = geometry::kDrawingArea;  // smaller beside a long question
  double drawing_bottom_ = 0;
  Drawing* drawing_ = nullptr;
  Label* question_ = nullptr;
  Item* answer_row_ = nullptr;
};

}  // namespace quorvia
