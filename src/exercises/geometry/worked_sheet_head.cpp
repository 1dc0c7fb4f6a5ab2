#include <QFontMetricsF>

#include <algorithm>
#include <limits>

#include "core/number_text.h"
#include "exercises/geometry/geometry_look.h"
#include "exercises/geometry/worked_sheet.h"
#include "platform/stage/figure.h"
#include "platform/stage/label.h"

namespace quorvia {

using namespace geometry;

// Over two columns the question takes the width of the first column's lines and the figure the width above the
// second, where the page is fitted no smaller for it. Over one column the question may take the whole width and the
// figure stand beside the lines, where the page is fitted clearly larger. Either way the figure gives way down to half
// its panel where the page is fitted larger for that; its letters keep their size and stand clear of its lines.
namespace {

// A figure of `size` whose top is at `top`, `gap` right of the lines that stand beside it.
QRectF RightOfLines(const std::vector<QRectF>& lines, double top, QSizeF size, double gap) {
  double left = 0;
  for (const QRectF& line : lines) {
    if (line.bottom() > top && line.top() < top + size.height()) left = std::max(left, line.right() + gap);
  }
  return QRectF(QPointF(left, top), size);
}

}  // namespace

QRectF WorkedSheet::BlocksArea(std::size_t first, std::size_t end) const {
  QRectF area;
  for (const QRectF& item : ItemAreas(first, end)) area |= item;
  return area;
}

std::vector<QRectF> WorkedSheet::ItemAreas(std::size_t first, std::size_t end) const {
  std::vector<QRectF> areas;
  for (std::size_t j = first; j < end; ++j) {
    for (const Item* item : blocks_[j]) areas.push_back(item->mapRectToParent(item->Rect() | Extent(*item)));
  }
  return areas;
}

bool WorkedSheet::JoinHeadingAmong(std::vector<QRectF>& areas, const std::vector<const Item*>& items) const {
  const auto at = std::ranges::find(items, under_heading_);
  if (!under_heading_ || at == items.end()) return false;
  const std::size_t p = at - items.begin();
  double others = 0;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (items[i] != heading_ && i != p) others = std::max(others, areas[i].right());
  }
  if (RiseOfJoining(others) <= 0) return false;
  const QRectF heading = heading_->Area();
  const double rise = areas[p].bottom() - heading.bottom();
  const QSizeF line(kCaptionText.Width(under_heading_->Shown()), kCaptionText.LineHeight());
  areas[p] = QRectF(QPointF(heading.right() + kLineGap, heading.center().y() - line.height() / 2), line);
  for (std::size_t i = p + 1; i < areas.size(); ++i) areas[i].translate(0, -rise);
  return true;
}

namespace {

constexpr double kColumnGap = 2 * kLineGap;
// A figure beside the lines of one column, or a row broken for it, must fit the page larger by this much.
constexpr double kWorthIt = 1.05;
// A flatter panel may fit above a wide line beside which the full one has no room.
constexpr double kFlatter = 8.0 / 9;
constexpr double kNarrowestQuestion = 4000;

}  // namespace

// The ways in which the question, the figure and the lines of a page may share its head, tried one after another for
// the one at which the page is fitted largest. The figure is tried at its panel's shares from the whole down to the
// least, and at each where its letters stand clear in it.
class WorkedSheet::HeadSearch {
 public:
  struct Head {
    double QuestionWidth = 0;
    QRectF Figure;
    double Down = 0;
    double LinesDown = 0;  // of the lines of the only column
    double SecondDown = 0;
    double Zoom = 0;
    bool WrapsCaptions = false;
    double BreakBeyond = kNoBreak;
    bool Joins = false;
  };

  HeadSearch(WorkedSheet& sheet, std::size_t split)
      : sheet_(sheet),
        split_(split),
        one_column_(split == sheet.blocks_.size()),
        first_(sheet.BlocksArea(0, split)),
        second_(sheet.BlocksArea(split, sheet.blocks_.size())),
        question_(sheet.question_->Area()),
        under_(sheet.UnderQuestion()),
        drawn_(sheet.drawing_->Area()) {}

  // What stands under the question, such as what it gives, which goes up or down with it.
  const std::vector<Item*>& Under() const { return under_; }

  // The largest figure at which the page is fitted largest: a smaller one only where the page is fitted larger. A
  // figure too small for its letters gives way to any other place. The figure keeps the size it was drawn at, and
  // gives way further only where the page would be fitted smaller than reads from the back of the class. A head
  // with no question width is none better than the page as it stands.
  Head Best() {
    const double now = FittedZoom(sheet_.page_, Extent(sheet_.page_));
    const bool clear = sheet_.drawing_->Readable();
    best_.Zoom = !clear ? 0 : one_column_ ? now * kWorthIt : now;
    least_ = one_column_ ? sheet_.drawing_area_.width() / kDrawingArea.width() : 1;
    Search();
    if (std::max(best_.Zoom, now) < Figure::kReadableZoom) {
      least_ = kLeastDrawing;
      Search();
    }
    return best_;
  }

 private:
  void Search() {
    if (!one_column_) {
      // The question takes the width of the first column, and the figure the width above the second.
      const double across = std::max(second_.right(), kDrawingArea.right()) - second_.left();
      for (const double share : Shares()) {
        Consider(LayOut(first_.right(),
                        QRectF(second_.left(), kDrawingArea.top(), across, kDrawingArea.height() * share), first_));
      }
      sheet_.drawing_->SetArea(drawn_);
      // Or the question over both columns, and the figure right of them all, where the board has room across for a
      // figure that still shows its solid between its letters.
      for (const double share : Shares()) {
        if (share < kSmallestDrawing - kDrawingStep / 2) continue;
        const QPointF corner(std::max(first_.right(), second_.right()) + kColumnGap, question_.top());
        Consider(LayOut(second_.right() - question_.left(), QRectF(corner, kDrawingArea.size() * share), first_, false,
                        true));
      }
      sheet_.drawing_->SetArea(drawn_);
      return;
    }
    // The captions may wrap to the width of the lines of boxes, which leaves the figure more room beside them, and
    // rows too long may go on in a second line.
    std::vector<std::pair<bool, double>> variants{{false, kNoBreak}};
    for (const double limit : sheet_.BreakLimits(0, split_)) variants.emplace_back(true, limit);
    for (const auto& [wraps, break_beyond] : variants) {
      for (const double flat : {1.0, kFlatter}) {
        for (const double share : Shares()) {
          Consider(BesideLines(QSizeF(kDrawingArea.width() * share, kDrawingArea.height() * share * flat), wraps,
                               break_beyond));
        }
        sheet_.drawing_->SetArea(drawn_);
      }
    }
  }

  // The shares of its panel that the figure is tried at, from the whole down to the least.
  std::vector<double> Shares() const {
    std::vector<double> shares;
    for (double share = 1; share > least_ - kDrawingStep / 2; share -= kDrawingStep) shares.push_back(share);
    return shares;
  }

  // The figure takes its place at `head` where the page is fitted larger so, and its letters stand clear there.
  void Consider(const Head& head) {
    if (head.Zoom <= best_.Zoom * (head.BreakBeyond == kNoBreak ? 1.001 : kWorthIt)) return;
    sheet_.drawing_->SetArea(head.Figure);
    if (sheet_.drawing_->Readable()) best_ = head;
  }

  // The question over `question_width`, the figure at `figure` and `lines` (all as they stand before the question
  // grows or shrinks), and the second column under them.
  // With `beside_question` the figure stands where it is given and the lines go on under it; else it goes up or down
  // with them.
  // With `aside` the figure stands right of the question and of both columns, which keep their places under the
  // question.
  Head LayOut(double question_width, const QRectF& figure, const QRectF& lines, bool beside_question = false,
              bool aside = false) const {
    Head head{question_width};
    head.Down = question_.top() + sheet_.WrappedHeight(kQuestionText, sheet_.question_->Shown(), question_width) -
                question_.bottom();
    QRectF under_area;
    for (const Item* item : under_) {
      under_area |= item->mapRectToParent(item->Rect() | Extent(*item)).translated(0, head.Down);
    }
    const QRectF new_question(question_.topLeft(), QSizeF(question_width, question_.height() + head.Down));
    head.LinesDown = beside_question ? std::max(head.Down, figure.bottom() + kLineGap - lines.top()) : head.Down;
    head.Figure = one_column_ && !beside_question ? figure.translated(0, head.Down) : figure;
    if (beside_question && under_area.intersects(figure)) return head;
    head.SecondDown =
        std::max({aside ? new_question.bottom() : head.Figure.bottom(), new_question.bottom(), under_area.bottom()}) +
        kLineGap - second_.top();
    QRectF widened = new_question | head.Figure | under_area | lines.translated(0, head.LinesDown);
    if (!one_column_) widened |= second_.translated(0, head.SecondDown);
    head.Zoom = FittedZoom(sheet_.page_, widened);
    return head;
  }

  // Over one column: the lines, with their captions wrapped to the width of the lines of boxes or not, and the
  // caption under "Lời giải:" on its line where that makes the lines no wider; the figure right of the lines at the
  // height where they leave it most room, and the question over the whole width.
  Head BesideLines(QSizeF size, bool wraps, double break_beyond) const {
    std::vector<QRectF> areas =
        wraps ? sheet_.WrapCaptions(0, split_, break_beyond).Areas : sheet_.ItemAreas(0, split_);
    std::vector<const Item*> items;
    for (std::size_t j = 0; j < split_; ++j) {
      items.insert(items.end(), sheet_.blocks_[j].begin(), sheet_.blocks_[j].end());
    }
    const bool joins = sheet_.JoinHeadingAmong(areas, items);
    QRectF lines;
    for (const QRectF& area : areas) lines |= area;
    Head chosen;
    for (const QRectF& start : areas) {
      const QRectF figure = RightOfLines(areas, std::max(start.top(), lines.top()), size, kColumnGap);
      Head head = LayOut(std::max(lines.right(), figure.right()), figure, lines);
      if (head.Zoom > chosen.Zoom * 1.001) chosen = head;
    }
    // Or beside the question, at the right end of the lines.
    if (const double width = lines.right() - size.width() - kColumnGap; width >= kNarrowestQuestion) {
      const Head head =
          LayOut(width, QRectF(QPointF(lines.right() - size.width(), question_.top()), size), lines, true);
      if (head.Zoom > chosen.Zoom * 1.001) chosen = head;
    }
    chosen.WrapsCaptions = wraps;
    chosen.BreakBeyond = break_beyond;
    chosen.Joins = joins;
    return chosen;
  }

  WorkedSheet& sheet_;
  const std::size_t split_;
  const bool one_column_;
  const QRectF first_;
  const QRectF second_;
  const QRectF question_;
  const std::vector<Item*> under_;
  const QRectF drawn_;  // where the figure was drawn, to which it goes back after each try
  double least_ = 1;
  Head best_;
};

void WorkedSheet::WidenHead(std::size_t split) {
  if (!question_ || !drawing_ || blocks_.empty()) return;
  HeadSearch search(*this, split);
  const HeadSearch::Head best = search.Best();
  if (best.QuestionWidth == 0) return;
  if (best.WrapsCaptions) Settle(0, split, {}, best.BreakBeyond);
  if (best.Joins) JoinHeading(std::numeric_limits<double>::infinity());
  question_->SetWidth(best.QuestionWidth);
  drawing_->SetArea(best.Figure);
  for (Item* item : search.Under()) item->moveBy(0, best.Down);
  for (std::size_t j = 0; j < blocks_.size(); ++j) {
    for (Item* item : blocks_[j]) item->moveBy(0, j < split ? best.LinesDown : best.SecondDown);
  }
}

// A caption that went under "Lời giải:" for the figure beside it goes up on the heading's line where it has room there
// now, short of `reach`, and the lines under it go up with it.
double WorkedSheet::RiseOfJoining(double reach) const {
  if (!heading_ || !under_heading_) return 0;
  const double right = heading_->Area().right() + kLineGap + kCaptionText.Width(under_heading_->Shown());
  return right > reach ? 0 : under_heading_->Area().bottom() - heading_->Area().bottom();
}

void WorkedSheet::JoinHeading(double reach) {
  const double raised = RiseOfJoining(reach);
  if (raised <= 0) return;
  const double left = heading_->Area().right() + kLineGap;
  under_heading_->SetWidth(std::ceil(kCaptionText.Width(under_heading_->Shown())) + 1);
  under_heading_->setPos(left, heading_->Area().center().y() - under_heading_->Rect().height() / 2);
  bool after = false;
  for (const auto& block : blocks_) {
    for (Item* item : block) {
      if (after) item->moveBy(0, -raised);
      after = after || item == under_heading_;
    }
  }
}

}  // namespace quorvia
