#include "exercises/geometry/worked_sheet.h"

#include <QFontMetricsF>

#include <algorithm>
#include <limits>

#include "core/number_text.h"
#include "exercises/geometry/geometry_look.h"
#include "platform/stage/figure.h"
#include "platform/stage/label.h"

namespace quorvia {

using namespace geometry;

namespace {

// A long question takes no more lines than this where the figure beside it can give way, down to the smallest share
// of its panel; the figure's letters keep their size.
constexpr double kQuestionLines = 2;
constexpr double kSmallestDrawing = 0.7;
constexpr double kDrawingStep = 0.05;
// Where the solution is long, the figure over it or beside it gives way further, before the text shrinks.
constexpr double kLeastDrawing = 0.5;
// A row broken after its "=" goes on in a line of its own, indented under the row, with the solution of its last box
// after it, so that the new line needs no room under it.
constexpr double kContinuationIndent = 600;

}  // namespace

double FittedZoom(const Figure& page, const QRectF& extent) {
  const QRectF& room = page.Room();
  return std::min({page.LargestZoom(), room.width() / extent.width(), room.height() / extent.height()});
}

double WorkedSheet::WrappedHeight(const TextStyle& style, const QString& text, double width) const {
  std::unique_ptr<WrappedText>& wrapped = wrapped_[std::tuple(style.Points, style.Typeface, style.Bold, text)];
  if (!wrapped) wrapped = std::make_unique<WrappedText>(text, style);
  const auto key = std::pair(wrapped.get(), width);
  const auto kept = wrapped_heights_.find(key);
  if (kept != wrapped_heights_.end()) return kept->second;
  return wrapped_heights_[key] = wrapped->Height(width);
}

Label& WorkedSheet::Question(const QString& text) {
  const double gap = kDrawingArea.left() - kQuestionWidth;
  const auto width_beside = [&](const QRectF& drawing) { return drawing.left() - gap; };
  const double most = kQuestionLines * QFontMetricsF(kQuestionText.Font()).lineSpacing() + 1;
  // The drawing gives way as though the question could break between any two words (the shaped text is not joined
  // as a label joins it): a number that keeps its unit on its line may take the question a line lower, but brings the
  // drawing's letters no closer together.
  for (double share = 1; share > kSmallestDrawing - kDrawingStep / 2; share -= kDrawingStep) {
    const QSizeF size = kDrawingArea.size() * share;
    drawing_area_ = QRectF(QPointF(kDrawingArea.right() - size.width(), kDrawingArea.top()), size);
    if (WrappedHeight(kQuestionText, GroupedNumbers(text), width_beside(drawing_area_)) <= most) break;
  }
  auto& question =
      Named("lblCauHoi(1)", page_.Add<Label>(text, kQuestionText, QRectF(0, 0, width_beside(drawing_area_), 0),
                                             Qt::AlignLeft | Qt::AlignTop));
  question.SetWidth(width_beside(drawing_area_));
  question_ = &question;
  bottom_ = question.Area().bottom();
  if (drawing_) {
    drawing_->SetArea(drawing_area_);
    drawing_bottom_ = drawing_area_.bottom();
  }
  return question;
}

Drawing& WorkedSheet::AddDrawing() {
  drawing_bottom_ = drawing_area_.bottom();
  drawing_ = &Named("Picnen", page_.Add<Drawing>(drawing_area_));
  return *drawing_;
}

void WorkedSheet::Given(const QStringList& given) {
  constexpr double kLeft = 900;
  constexpr double kColumn = 2400;
  const int rows = given.size() > 4 ? 3 : 2;
  const double top = bottom_ + kLineGap;
  for (int i = 0; i < given.size(); ++i) {
    auto& label = Named(QString("lbNot(%1)").arg(i + 1), page_.Add<Label>(given[i], kCaptionText));
    label.setPos(kLeft + (i / rows) * kColumn, top + (i % rows) * kCaptionText.LineHeight());
  }
  Skip(top + std::min<double>(rows, given.size()) * kCaptionText.LineHeight());
}

void WorkedSheet::Caption(const QString& text, bool with_heading) {
  StartBlock();
  constexpr double kIndent = 150;
  const double width = kCaptionText.Width(text);
  if (with_heading) {
    auto& heading = page_.Add<Label>("Lời giải:", kHeadingText);
    heading.setPos(0, bottom_ + kLineGap);
    Keep(heading);
    // The caption goes on the heading's line where it has room there, short of the figure. A page with no figure
    // may go into columns, where it wraps on a line of its own; it joins the heading later where it has room.
    const double left = heading.Area().right() + kLineGap;
    const double reach = heading.y() < drawing_bottom_ ? drawing_area_.left() - kLineGap : drawing_area_.right();
    if (drawing_ && !text.isEmpty() && left + width <= reach) {
      auto& caption = Named("lblCTraLoi", page_.Add<Label>(text, kCaptionText));
      caption.setPos(left, heading.Area().center().y() - caption.Rect().height() / 2);
      bottom_ = std::max(heading.Area().bottom(), caption.Area().bottom());
      Keep(caption);
      return;
    }
    bottom_ = heading.Area().bottom();
    heading_ = &heading;
  }
  if (text.isEmpty()) return;
  // Beside the figure a long caption goes on in a second line short of it.
  const double top = bottom_ + kLineGap / 2;
  const double room = drawing_area_.left() - kLineGap - kIndent;
  auto& caption = Named("lblCTraLoi",
                        page_.Add<Label>(text, kCaptionText, QRectF(kIndent, top, 0, 0), Qt::AlignLeft | Qt::AlignTop));
  caption.SetWidth(top < drawing_bottom_ && width > room ? room : std::ceil(width) + 1);
  captions_.push_back(&caption);
  if (with_heading) under_heading_ = &caption;
  bottom_ = caption.Area().bottom();
  Keep(caption);
}

SolutionRow WorkedSheet::Row(WorkedSolution& answer) const { return SolutionRow(page_, answer, style_.Row); }

double WorkedSheet::NextTop(double width) const {
  const bool passes_drawing = width > drawing_area_.left() - kLineGap;
  return (passes_drawing ? std::max(bottom_, drawing_bottom_) : bottom_) + kLineGap;
}

Item& WorkedSheet::Place(SolutionRow& row, double indent) {
  Item& placed = row.Place(indent, 0);
  const double height = placed.Rect().height();
  const double room_above = row.HasFraction() ? style_.RowPitch - style_.Row.BoxHeight : 0;
  const double top = NextTop(indent + placed.Rect().width()) + room_above;
  placed.setPos(indent, top);
  // The solution of the lowest boxes hangs under the line.
  bottom_ = top + height + (style_.RowPitch - style_.Row.BoxHeight);
  Keep(placed);
  if (std::vector<Item*> rest = row.ContinuedItems(); !rest.empty()) {
    breakables_.push_back({&placed, std::move(rest), &row.Answer(), row.LastBox()});
  }
  return placed;
}

const WorkedSheet::Breakable* WorkedSheet::BreakableOf(const Item* item) const {
  const auto found = std::ranges::find(breakables_, item, &Breakable::Row);
  return found == breakables_.end() ? nullptr : &*found;
}

QPointF WorkedSheet::Continuation(const Breakable& row) const {
  return {kContinuationIndent - row.Rest.front()->x(), style_.RowPitch + kLineGap};
}

QRectF WorkedSheet::BrokenArea(const Breakable& row) const {
  QRectF kept;
  QRectF rest;
  for (const QGraphicsItem* child : row.Row->childItems()) {
    const auto* item = static_cast<const Item*>(child);
    if (std::ranges::find(row.Rest, item) == row.Rest.end()) {
      kept |= item->mapRectToParent(item->Rect() | Extent(*item));
    } else {
      rest |= item->mapRectToParent(item->Rect()).translated(Continuation(row));
    }
  }
  rest.setRight(rest.right() + 2 * style_.Row.Gap + row.Answer->Box(row.Box).Rect().width());
  return row.Row->mapRectToParent(kept | rest);
}

void WorkedSheet::Break(const Breakable& row) {
  const QPointF move = Continuation(row);
  double right = 0;
  for (Item* item : row.Rest) {
    item->moveBy(move.x(), move.y());
    right = std::max(right, item->mapRectToParent(item->Rect()).right());
  }
  const AnswerBox& box = row.Answer->Box(row.Box);
  row.Answer->PutSolutionBeside(row.Box, right - box.x() + 2 * style_.Row.Gap);
  QRectF area;
  for (const QGraphicsItem* child : row.Row->childItems()) {
    const auto* item = static_cast<const Item*>(child);
    area |= item->mapRectToParent(item->Rect());
  }
  row.Row->SetArea({row.Row->pos(), QSizeF(area.right(), area.bottom())});
}

Item& WorkedSheet::AnswerRow(WorkedSolution& answer, const QString& expected, Judged judged, const QString& keys,
                             const QString& unit, int power, int length, SolutionSide side) {
  auto& group = page_.Add<Item>();
  auto& heading = group.Add<Label>("Đáp số:", kHeadingText);
  SolutionRow row(group, answer, style_.Row);
  row.Entry(expected, judged, std::max(length, static_cast<int>(expected.size())), keys).Unit(unit, power);
  Item& boxes = row.Place(0, 0);
  const bool below = side == SolutionSide::Below;
  if (!below) {
    const int box = row.LastBox();
    answer.PutSolutionBeside(box, boxes.Rect().width() - answer.Box(box).x() + 2 * style_.Row.Gap);
  }
  PlaceInRow({&heading, &boxes}, 0, 0, 2 * style_.Row.Gap);
  const QRectF area = heading.Area() | boxes.Area();
  heading.moveBy(-area.left(), -area.top());
  boxes.moveBy(-area.left(), -area.top());
  group.SetArea({0, 0, area.width(), area.height()});
  const double top = NextTop(group.Rect().width() + 300);
  group.setPos(300, top);
  bottom_ = top + area.height() + (below ? style_.RowPitch - style_.Row.BoxHeight : 0);
  answer_row_ = &group;
  StartBlock();
  Keep(group);
  return group;
}

FadingHint& WorkedSheet::AddHint(const QSizeF& size) {
  const QRectF row = answer_row_ ? answer_row_->Area() : QRectF(0, bottom_, 0, 0);
  auto& hint = page_.Add<FadingHint>(QRectF(QPointF(row.right() + 900, row.center().y() - size.height() / 2), size));
  if (answer_row_) Keep(hint);
  return Named("lblHelp", hint);
}

WorkedSheet::~WorkedSheet() {
  const std::size_t split = FlowIntoColumns();
  if (drawing_) {
    WidenHead(split);
  } else if (question_ && split == blocks_.size()) {
    JoinHeading(question_->Area().right());
  }
}

void WorkedSheet::Keep(Item& item) {
  if (blocks_.empty()) StartBlock();
  blocks_.back().push_back(&item);
}

WorkedSheet::Wrapped WorkedSheet::WrapCaptions(std::size_t first, std::size_t end, double break_beyond) const {
  constexpr double kLeastWidth = 4000;
  const auto is_caption = [&](const Item* item) { return std::ranges::find(captions_, item) != captions_.end(); };
  const auto breaks = [&](const Item* item) {
    return BreakableOf(item) && item->mapRectToParent(item->Rect()).right() > break_beyond;
  };
  double lines_width = kLeastWidth;
  for (std::size_t j = first; j < end; ++j) {
    for (const Item* item : blocks_[j]) {
      if (is_caption(item)) continue;
      const QRectF area = breaks(item) ? BrokenArea(*BreakableOf(item)) : item->mapRectToParent(item->Rect());
      lines_width = std::max(lines_width, area.right());
    }
  }
  Wrapped wrapped;
  double down = 0;
  for (std::size_t j = first; j < end; ++j) {
    for (const Item* item : blocks_[j]) {
      QRectF area = item->mapRectToParent(item->Rect() | Extent(*item)).translated(0, down);
      wrapped.Down.push_back(down);
      wrapped.Width.push_back(0);
      wrapped.Broken.push_back(breaks(item));
      if (wrapped.Broken.back()) {
        const QRectF broken = BrokenArea(*BreakableOf(item)).translated(0, down);
        down += broken.height() - area.height();
        area = broken;
      } else if (is_caption(item) && area.right() > lines_width) {
        const auto* caption = static_cast<const Label*>(item);
        const double width = lines_width - area.left();
        const double height = WrappedHeight(kCaptionText, caption->Shown(), width);
        down += height - area.height();
        area = QRectF(area.topLeft(), QSizeF(width, height));
        wrapped.Width.back() = width;
      }
      wrapped.Area |= area;
      wrapped.Areas.push_back(area);
    }
  }
  return wrapped;
}

bool WorkedSheet::InBlock(const Item* item) const {
  return std::ranges::any_of(blocks_, [&](const auto& block) { return std::ranges::find(block, item) != block.end(); });
}

std::vector<Item*> WorkedSheet::UnderQuestion() const {
  std::vector<Item*> under;
  for (QGraphicsItem* child : page_.childItems()) {
    auto* item = static_cast<Item*>(child);
    if (!InBlock(item) && item != question_ && item != drawing_ && item->y() >= question_->Area().bottom()) {
      under.push_back(item);
    }
  }
  return under;
}

double WorkedSheet::SpreadWidth(double lines_right) const {
  return std::max(lines_right, kDrawingArea.right()) - question_->Area().left();
}

double WorkedSheet::SpreadDown(double lines_right) const {
  if (!Spreads()) return 0;
  const QRectF question = question_->Area();
  return WrappedHeight(kQuestionText, question_->Shown(), SpreadWidth(lines_right)) - question.height();
}

void WorkedSheet::SpreadQuestion(double lines_right) {
  if (!Spreads()) return;
  const double down = SpreadDown(lines_right);
  question_->SetWidth(SpreadWidth(lines_right));
  for (Item* item : UnderQuestion()) item->moveBy(0, down);
}

// Tries each block as the head of a second column, which starts under the figure and right of the first column, and
// keeps the split at which the page is fitted largest, when that is clearly larger than in one column; of the splits
// that fit it about as large, the one whose columns are most nearly as tall. The captions of both columns wrap to the
// width of their lines. The answer row never goes over alone, far from the lines that lead to it. On a page with no
// figure the question spreads over the width of the lines, and the second column starts under it.
std::size_t WorkedSheet::FlowIntoColumns() {
  constexpr double kColumnGap = 2 * kLineGap;
  constexpr double kWorthIt = 1.05;
  constexpr double kAsLarge = 0.99;
  const auto zoom = [&](const QRectF& extent) { return FittedZoom(page_, extent); };
  QRectF placed_head;  // what stays where it is: the question, the figure and what was put beside them
  QRectF text_head;    // the same without the figure, which may give way over the second column
  for (const QGraphicsItem* child : page_.childItems()) {
    const auto* item = static_cast<const Item*>(child);
    if (InBlock(item)) continue;
    const QRectF area = item->mapRectToParent(item->Rect() | Extent(*item));
    placed_head |= area;
    if (item != drawing_) text_head |= area;
  }
  // The head and the lines under it, as they stand once the question has spread over the lines reaching `right`.
  const auto spread = [&](const QRectF& head, double right) {
    const double down = SpreadDown(right);
    return QRectF(head.topLeft(),
                  QSizeF(Spreads() ? std::max(head.width(), SpreadWidth(right)) : head.width(), head.height() + down));
  };
  const QRectF whole = Extent(page_);
  const double whole_down = SpreadDown(whole.right());
  const auto stay_in_one_column = [&] {
    for (auto& block : blocks_) {
      for (Item* item : block) item->moveBy(0, whole_down);
    }
    SpreadQuestion(whole.right());
    return blocks_.size();
  };
  if (blocks_.size() < 3) return stay_in_one_column();
  const double least_figure_bottom = drawing_ ? kDrawingArea.top() + kDrawingArea.height() * kLeastDrawing : 0;
  struct Split {
    std::size_t At;
    QPointF Shift;
    double Down;  // of the first column, under a question that spreads over the page
    double Right;
    double Fitted;
    double Uneven;  // how much taller one column is than the other
    double FirstBreak;
    double SecondBreak;
    int Broken;  // rows that go on in a second line
  };
  std::vector<Split> splits;
  for (std::size_t k = 1; k + 1 < blocks_.size(); ++k) {
    for (const double first_break : BreakLimits(0, k)) {
      for (const double second_break : BreakLimits(k, blocks_.size())) {
        // The second column stands right of the lines of the first, under the question and the figure.
        const Wrapped first_wrapped = WrapCaptions(0, k, first_break);
        const Wrapped second_wrapped = WrapCaptions(k, blocks_.size(), second_break);
        const QRectF& second = second_wrapped.Area;
        const double across = first_wrapped.Area.right() + kColumnGap - second.left();
        const double right = second.right() + across;
        const QRectF head = spread(text_head, right);
        const QRectF first_lines = first_wrapped.Area.translated(0, head.bottom() - text_head.bottom());
        const QPointF move(across,
                           std::max(drawing_bottom_, spread(placed_head, right).bottom()) + kLineGap - second.top());
        // As it will stand once the figure above it has given way.
        const QRectF raised =
            second.translated(move.x(), std::max(least_figure_bottom, head.bottom()) + kLineGap - second.top());
        const auto broken =
            std::ranges::count(first_wrapped.Broken, true) + std::ranges::count(second_wrapped.Broken, true);
        splits.push_back({k, move, head.bottom() - text_head.bottom(), right, zoom(head | first_lines | raised),
                          std::abs(first_lines.bottom() - raised.bottom()), first_break, second_break,
                          static_cast<int>(broken)});
      }
    }
  }
  const double largest = std::ranges::max(splits, {}, &Split::Fitted).Fitted;
  const QRectF one_column = spread(text_head, whole.right()) | placed_head | whole.translated(0, whole_down);
  if (largest <= zoom(one_column) * kWorthIt) return stay_in_one_column();
  // Of those fitted about as large, the one with the fewest broken rows, then the most even; rows stay whole where
  // that fits the page not much smaller, and still large enough to read from the back of the class.
  const double whole_rows = std::min(largest * kAsLarge, std::max(largest / kWorthIt, Figure::kReadableZoom));
  const Split* chosen = nullptr;
  for (const Split& candidate : splits) {
    if (candidate.Fitted < (candidate.Broken == 0 ? whole_rows : largest * kAsLarge)) continue;
    if (!chosen || candidate.Broken < chosen->Broken ||
        (candidate.Broken == chosen->Broken && candidate.Uneven < chosen->Uneven)) {
      chosen = &candidate;
    }
  }
  const std::size_t split = chosen->At;
  Settle(0, split, {0, chosen->Down}, chosen->FirstBreak);
  Settle(split, blocks_.size(), chosen->Shift, chosen->SecondBreak);
  SpreadQuestion(chosen->Right);
  return split;
}

std::vector<double> WorkedSheet::BreakLimits(std::size_t first, std::size_t end) const {
  std::vector<double> limits{kNoBreak};
  for (std::size_t j = first; j < end; ++j) {
    for (const Item* item : blocks_[j]) {
      if (BreakableOf(item)) limits.push_back(item->mapRectToParent(item->Rect()).right() - 1);
    }
  }
  return limits;
}

void WorkedSheet::Settle(std::size_t first, std::size_t end, QPointF move, double break_beyond) {
  const Wrapped wrapped = WrapCaptions(first, end, break_beyond);
  std::size_t n = 0;
  for (std::size_t j = first; j < end; ++j) {
    for (Item* item : blocks_[j]) {
      if (wrapped.Width[n] > 0) static_cast<Label*>(item)->SetWidth(wrapped.Width[n]);
      if (wrapped.Broken[n]) Break(*BreakableOf(item));
      item->moveBy(move.x(), move.y() + wrapped.Down[n]);
      ++n;
    }
  }
}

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
