#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/numbers/points.h"
#include "core/numbers/random_lists.h"
#include "exercises/measures/lengths/ruler_segments.h"
#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "generators/selectors/selector_codes.h"
#include "platform/rectangles.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/fields.h"
#include "services/blocks/drawing/drawing_tools.h"
#include "services/blocks/drawing/line_sketch.h"
#include "services/blocks/drawing/ruler_board.h"
#include "services/frame/exercise_list.h"
#include "services/frame/keypads.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

enum class Task { Measure = kRulerMeasures, Draw = kRulerDraws };

constexpr QPointF kStraightRulerStart{480, 4950};
// The turning ruler rests at the foot of the board, wholly on it, below every place a segment starts or ends: its flat
// body, 2805 down its picture, ends just above the board's edge at 6045.
constexpr QPointF kMeasuringRulerRest{420, 3210};
constexpr double kLineWidth = 36;
constexpr double kDotRadius = 45;
// A point's letter stands back from the segment's end and above it.
constexpr QSizeF kLetterBox{320, 320};
// Up to four segments with their letters, boxes and lengths, and the ruler over them, make a dense board.
constexpr TypeScale kType = type::kDense;
constexpr TextStyle kLetterText{.Points = kType.Label(), .Colour = colour::kHeading, .Typeface = Face::Sans};
// A box clears its segment by this much, and its expected length stands this far beside it.
constexpr double kBoxClearance = 170;
// How far `point` lies from the nearest point of `segment`.
double DistanceTo(const QLineF& segment, QPointF point) {
  const QPointF along = segment.p2() - segment.p1();
  const double squared = QPointF::dotProduct(along, along);
  const double t = squared > 0 ? std::clamp(QPointF::dotProduct(point - segment.p1(), along) / squared, 0.0, 1.0) : 0;
  return QLineF(point, segment.pointAt(t)).length();
}
// Where a box is tried along its segment: at the middle, then a little and farther towards either end.
constexpr double kAlongSegment[] = {0.5, 0.65, 0.35, 0.8, 0.2};
constexpr double kSolutionGap = 90;
constexpr QSizeF kOneDigitBox{420, 480};
constexpr QSizeF kTwoDigitBox{640, 480};
constexpr BoxStyle kBoxStyle{.Text{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard}};
constexpr TextStyle kExpectedText{.Points = kType.Correction(), .Colour = palette::kSolution.OnBoard};
constexpr TextStyle kNoteText{.Points = kType.Note(), .Colour = colour::kGold, .Typeface = Face::Sans};
// The note on turning the ruler, under the question at the right, where no segment reaches.
constexpr QRectF kNote{6250, 600, 3050, 760};
// The drawing exercise: the right segment's row, and how near the pupil's must be for a hint to leave it.
constexpr double kAboveRuler = 650;
constexpr double kRowShift = 600;  // clear of the letters over the other line
constexpr double kTopRows = 1000;
constexpr double kBelowRuler = 350;
constexpr double kHintCloseness = 200;

Task TaskOf(const Problem& problem) { return problem.ProblemKind == kRulerDraws ? Task::Draw : Task::Measure; }
RulerUnit UnitOf(const Problem& problem) {
  return RulerUnitOf(problem.MeasureUnitSymbol).value_or(RulerUnit::Centimetre);
}
// Of ProblemVariant: the first figure of the task, or the second.
constexpr int kFirstFigure = 1, kSecondFigure = 2;
int FigureOf(const Problem& problem) { return problem.ProblemVariant == kSecondFigure ? kSecondFigure : kFirstFigure; }

// The unit vector that points away from the segment on its upper side.
QPointF Upward(const QLineF& segment) {
  const QPointF along = (segment.p2() - segment.p1()) / segment.length();
  return along.x() > 0 ? QPointF(along.y(), -along.x()) : QPointF(-along.y(), along.x());
}

void PaintLetter(QPainter& painter, QPointF middle, const QString& letter) {
  DrawLine(painter, RectAround(middle, kLetterBox), letter, kLetterText);
}

// The segments of a measuring figure, in chalk, with their lettered ends.
class SegmentFigure final : public Item {
 public:
  struct Segment {
    int Slot;
    QLineF Line;
  };

  SegmentFigure(Item* parent, const QRectF& area, std::vector<Segment> segments, std::vector<QPointF> letters)
      : Item(parent, area), segments_(std::move(segments)), letters_(std::move(letters)) {}

 private:
  void Paint(QPainter& painter) override {
    for (int i = 0; i < std::ssize(segments_); ++i) {
      const auto& [slot, line] = segments_[i];
      painter.setPen(QPen(palette::kGiven.OnBoard, kLineWidth, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(line);
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour::kRed);
      painter.drawEllipse(line.p1(), kDotRadius, kDotRadius);
      painter.drawEllipse(line.p2(), kDotRadius, kDotRadius);
      PaintLetter(painter, letters_[2 * i], PointLetters()[slot]);
      PaintLetter(painter, letters_[2 * i + 1], PointLetters()[slot + 1]);
    }
  }

  std::vector<Segment> segments_;
  std::vector<QPointF> letters_;
};

// The right segment of the drawing exercise, drawn under or over the pupil's.
class RightSegment final : public Item {
 public:
  RightSegment(Item* parent, const QRectF& area, QLineF line, QStringList letters)
      : Item(parent, area), line_(line), letters_(std::move(letters)) {}

 private:
  void Paint(QPainter& painter) override {
    painter.setPen(QPen(palette::kSolution.OnBoard, kLineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line_);
    PaintLetteredPoint(painter, line_.p1(), letters_[0], colour::kRed, palette::kSolution.OnBoard);
    PaintLetteredPoint(painter, line_.p2(), letters_[1], colour::kRed, palette::kSolution.OnBoard, LetterSide::Right);
  }

  QLineF line_;
  QStringList letters_;
};

// The segment that the pupil draws. It is right when its length is, or after a hint; with no line it is wrong.
class DrawnSegment final : public Answer {
 public:
  struct Setting {
    RulerUnit Unit;
    Whole Asked;
    Item* Board;
    LineSketch* Sketch;
    const DrawingTool* Ruler;
    PenAndEraser* Tools;
  };

  explicit DrawnSegment(const Setting& setting) : s_(setting) {}

  bool IsEntered() const override {
    const SketchedLine::Stage now = s_.Sketch->Line().Now();
    return now == SketchedLine::Stage::Following || now == SketchedLine::Stage::Finished || right_ != nullptr;
  }

  bool Mark() override {
    s_.Tools->PutAway(true);
    if (hinted_) return true;
    const SketchedLine& line = s_.Sketch->Line();
    if (line.Now() != SketchedLine::Stage::Finished) return false;
    return IsDrawnLengthRight(s_.Unit, s_.Asked, DrawnDistance(*line.First(), *line.Second()));
  }

  // The right segment, unless the pupil's is already near enough; then no more drawing.
  void Hint() override {
    if (hinted_) return;
    const SketchedLine& line = s_.Sketch->Line();
    if (line.Now() != SketchedLine::Stage::Finished) {
      s_.Sketch->CancelLine();
      ShowRight();
    } else if (std::abs(static_cast<double>(Scale() - DrawnDistance(*line.First(), *line.Second()))) > kHintCloseness) {
      s_.Sketch->MarkWrong(true);
      ShowRight();
    }
    hinted_ = true;
    s_.Tools->PutAway(true);
  }

  void Clear() override {
    s_.Sketch->Clear();
    delete std::exchange(right_, nullptr);
    hinted_ = false;
    s_.Tools->PutAway(false);
  }

  // After a wrong check: the pupil's line greyed under a cross, and the right one.
  void ShowSolution() {
    if (hinted_) return;
    if (s_.Sketch->Line().Now() == SketchedLine::Stage::Finished) s_.Sketch->MarkWrong(true);
    ShowRight();
  }

  // Pressed with the pencil along the ruler's top edge from its 0, as long as the judging scale asks for or a unit
  // too long or too short; never longer than the ruler's scale.
  void Demonstrate(Hand& hand, Attempt attempt) override {
    Whole length = s_.Asked;
    if (attempt == Attempt::Spoiled) {
      const Whole step = s_.Unit == RulerUnit::Millimetre ? 5 : 1;
      const bool shorter =
          length > ShortestDrawn(s_.Unit) && (length + step > LongestDrawn(s_.Unit) || hand.Choose(2) == 0);
      length += shorter ? -step : step;
    }
    const double judged = s_.Unit == RulerUnit::Decimetre    ? 1640.0 * length
                          : s_.Unit == RulerUnit::Millimetre ? 83.0 * length
                                                             : 830.0 * length;
    const QPointF zero = s_.Ruler->mapToParent(s_.Ruler->Ruler().OnEdge(0)) - QPointF(0, 160);
    s_.Sketch->Draw(hand, zero, zero + QPointF(judged + 40, 0));
    hand.Note(QString::number(length));
  }

 private:
  Whole Scale() const { return s_.Asked * TwipsPerUnit(s_.Unit); }

  // Above the ruler, or a row away from the pupil's line, clear of the ruler.
  void ShowRight() {
    if (right_) return;
    const SketchedLine& line = s_.Sketch->Line();
    const QRectF ruler = s_.Ruler->mapRectToParent(s_.Ruler->Rect());
    double y = ruler.top() - kAboveRuler;
    int letters_before = 0;
    if (const std::optional<QPointF> first = line.First()) {
      letters_before = line.Now() == SketchedLine::Stage::Finished ? 2 : 1;
      const double t = first->y();
      if (t < kTopRows) {
        y = t + kRowShift;
        if (y > ruler.top() - kRowShift && y < ruler.bottom() + kRowShift) y = ruler.bottom() + kBelowRuler;
      } else {
        y = t - kRowShift;
      }
    }
    const QPointF start(kStraightRulerStart.x() + StraightRuler().OnEdge(0).x(), std::round(y));  // over the 0 at rest
    right_ =
        &s_.Board->Add<RightSegment>(s_.Board->Rect(), QLineF(start, start + QPointF(Scale(), 0)),
                                     QStringList{PointLetters()[letters_before], PointLetters()[letters_before + 1]});
  }

  Setting s_;
  RightSegment* right_ = nullptr;
  bool hinted_ = false;
};

// The pupil measures one to four segments with a ruler that turns, and writes their lengths; or draws one segment of
// a given length beside a straight ruler, with a pencil and an eraser.
class SegmentRulers final : public ExerciseWindow {
 public:
  explicit SegmentRulers(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kRulerBoard,
                                   .Keypad = keypad::kDigitColumn,
                                   .Row{.Span = 8100, .DesignWidth = 705},
                                   .Pictures = FeedbackPictures::Exact,
                                   .Lock = TypingLock::HiddenKeypad}),
        tools_(Stage(), Frame().Tips(), kPenButton, kEraserButton, [this] {
          if (sketch_) sketch_->CancelLine();
        }) {
    tools_.PutAway(true);
  }

 private:
  void MakeFormProblem(Problem& problem) override {
    const Task task = TaskOf(problem);
    const RulerUnit unit = UnitOf(problem);
    if (task == Task::Draw) {
      problem.ProblemVariant = Random().RandomBetween(ShortestDrawn(unit), LongestDrawn(unit));
      return;
    }
    problem.UnitIndex = Random().RandomBetween(1, 4);
    problem.ProblemVariant = Random().RandomBetween(1, 2);
    for (int element = 0; element < 4; ++element) {
      problem.SmallValues[element] = Random().RandomItem(LengthCodeChoices(unit, FigureOf(problem), element));
    }
    DrawSlots(problem);
  }

  // The slots shown, in increasing order.
  void DrawSlots(Problem& problem) {
    const std::vector<int> slots = FigureSlots(FigureOf(problem));
    problem.ItemList.clear();
    for (const Whole pick : RandomPicks(Random(), 3, 0, std::clamp<Whole>(problem.UnitIndex, 1, 4))) {
      problem.ItemList.push_back(slots[pick]);
    }
    std::ranges::sort(problem.ItemList);
  }

  // The teacher's segments go, first to last, to the chosen slots in increasing order.
  void OpenTeacherInput() override {
    const Task task = TaskOf(ShownProblem());
    if (!AskTeacher(InputPanel(task == Task::Measure ? TeacherPanel::SegmentMeasuring : TeacherPanel::SegmentDrawing)))
      return;
    Problem problem = Context().CurrentProblem;
    problem.ProblemKind = static_cast<Whole>(task);
    if (task == Task::Measure) {
      const std::array<Whole, 7> typed = problem.SmallValues;
      DrawSlots(problem);
      for (int i = 0; i < std::ssize(problem.ItemList); ++i) problem.SmallValues[problem.ItemList[i] / 2] = typed[i];
    }
    Context().CurrentProblem = problem;
    Pose(problem);
  }

  void LayOutProblem(const Problem& problem) override {
    sketch_ = nullptr;
    wrong_marks_.clear();
    Frame().SetKeypad(TaskOf(problem) == Task::Measure ? keypad::kDigitColumn : keypad::kNone);
    pic_ = &Named("Pic", Page().Add<Item>(Page().Rect()));
    pic_->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    TaskOf(problem) == Task::Measure ? LayOutMeasuring(problem) : LayOutDrawing(problem);
  }

  void LayOutMeasuring(const Problem& problem) {
    const RulerUnit unit = UnitOf(problem);
    tools_.PutAway(true);
    Frame().SetInstruction("Bạn hãy điền số thích hợp lên trên mỗi đoạn thẳng!");
    std::vector<SegmentFigure::Segment> segments;
    for (const Whole slot : problem.ItemList) {
      if (slot < 0 || slot >= kSegmentSlots || slot % 2 != FigureOf(problem) - 1) continue;
      segments.push_back({static_cast<int>(slot), SlotSegment(static_cast<int>(slot), problem.SmallValues[slot / 2])});
    }
    Named("lblNote", pic_->Add<Label>("(Kích đúp trỏ chuột vào thước để xoay thước!)", kNoteText, kNote,
                                      Qt::AlignRight | Qt::AlignVCenter));

    auto& boxes = SetAnswer<Fields>();
    const QSizeF size = unit == RulerUnit::Millimetre ? kTwoDigitBox : kOneDigitBox;
    const std::array<QPointF, 4> body = MeasuringRuler(1).Body();
    const QRectF ruler_rest =
        QPolygonF({body[0], body[1], body[2], body[3]}).boundingRect().translated(kMeasuringRulerRest);
    for (const auto& [slot, line] : segments) {
      const std::optional<Whole> expected = ExpectedLength(unit, problem.SmallValues[slot / 2]);
      const QPointF up = Upward(line);
      const double reach = size.width() / 2 * std::abs(up.x()) + size.height() / 2 * std::abs(up.y());
      // Above its segment's middle, or where another segment, a box or the ruler at rest is there, farther up or
      // else below it, and then beside the middle, towards either end, and at last beyond an end, where a short
      // segment lies between a long one and the ruler: always nearer its own segment than any other.
      const auto clear = [&](const QRectF& place) {
        const QRectF with_solution = place.adjusted(-size.width(), -kBoxClearance, size.width(), kBoxClearance);
        return !with_solution.intersects(ruler_rest) && std::ranges::none_of(wrong_marks_, [&](const auto& marks) {
          return with_solution.intersects(marks.first->Area() | marks.second->Area());
        }) && std::ranges::none_of(segments, [&](const SegmentFigure::Segment& other) {
          return other.Slot != slot && SegmentMeets(other.Line, with_solution);
        });
      };
      const auto own = [&](const QRectF& place) {
        return std::ranges::none_of(segments, [&](const SegmentFigure::Segment& other) {
          return other.Slot != slot && DistanceTo(other.Line, place.center()) <= DistanceTo(line, place.center());
        });
      };
      const QRectF nearest = RectAround(line.center() + up * (reach + kBoxClearance), size);
      QRectF area = nearest;
      for (const double along : kAlongSegment) {
        for (const double side : {1.0, -1.0}) {
          for (int step = 0; step < 3 && !(clear(area) && own(area)); ++step) {
            area = RectAround(line.pointAt(along) + up * side * (reach + kBoxClearance * (1 + step)), size);
          }
          if (clear(area) && own(area)) break;
        }
        if (clear(area) && own(area)) break;
      }
      const QPointF ahead = (line.p2() - line.p1()) / line.length();
      const double beyond = size.width() / 2 * std::abs(ahead.x()) + size.height() / 2 * std::abs(ahead.y());
      for (const QPointF place :
           {line.p2() + ahead * (beyond + kBoxClearance), line.p1() - ahead * (beyond + kBoxClearance)}) {
        if (clear(area) && own(area)) break;
        area = RectAround(place, size);
      }
      if (!(clear(area) && own(area))) area = nearest;
      AnswerBox& box = Named(QString("TxtDo(%1)").arg(slot),
                             boxes.AddBox(*pic_, area,
                                          {.Expected = expected ? QString::number(*expected) : QString(),
                                           .MaxLength = unit == RulerUnit::Millimetre ? 2 : 1},
                                          kBoxStyle));
      // The expected length beside the box, on the side from which the segment falls away, or on the other where
      // another segment passes there.
      auto& shown = Named(QString("lblda(%1)").arg(slot), pic_->Add<Label>(box.Rules().Expected, kExpectedText));
      const auto put_beside = [&](bool on_left) {
        on_left ? PlaceInRowEndingAt({&shown}, area.left() - kSolutionGap, area.center().y())
                : static_cast<void>(PlaceInRow({&shown}, area.right() + kSolutionGap, area.center().y()));
      };
      const bool rises = line.p2().y() < line.p1().y();
      put_beside(rises);
      if (std::ranges::any_of(segments, [&](const SegmentFigure::Segment& other) {
            return other.Slot != slot && SegmentMeets(other.Line, shown.Area());
          })) {
        put_beside(!rises);
      }
      shown.hide();
      wrong_marks_.push_back({&box, &shown});
    }
    std::vector<QLineF> lines;
    std::vector<QRectF> taken;
    for (const auto& [slot, line] : segments) lines.push_back(line);
    for (const auto& [box, expected] : wrong_marks_) taken.push_back(box->Area() | expected->Area());
    pic_->Add<SegmentFigure>(pic_->Rect(), segments, LetterPlaces(lines, taken)).setZValue(-1);
    ruler_turns_ = 1;
    ruler_ = &Named("ImgRulers", pic_->Add<DrawingTool>(DrawingTool::Kind::MeasuringRuler, unit, kMeasuringRulerRest,
                                                        QPointF(), ruler_turns_));
  }

  void LayOutDrawing(const Problem& problem) {
    const RulerUnit unit = UnitOf(problem);
    const Whole asked = std::clamp(problem.ProblemVariant, ShortestDrawn(unit), LongestDrawn(unit));
    Frame().SetInstruction(QString("Hãy vẽ 1 đoạn thẳng có độ dài bằng %1 %2.").arg(asked).arg(SymbolOf(unit)));
    tools_.PutAway(false);
    sketch_ = &pic_->Add<LineSketch>(pic_->Rect(), kRulerDrawingBand,
                                     LineSketch::Rules{.MayDraw = [this] { return !IsTypingLocked(); },
                                                       .IsErasing = [this] { return tools_.IsErasing(); }});
    ruler_turns_ = 1;
    ruler_ = &Named("ImgRulers2", pic_->Add<DrawingTool>(DrawingTool::Kind::StraightRuler, unit, kStraightRulerStart,
                                                         QPointF(), ruler_turns_));
    ruler_->OnGrab([this] { sketch_->CancelLine(); });
    drawn_ = &SetAnswer<DrawnSegment>(DrawnSegment::Setting{
        .Unit = unit, .Asked = asked, .Board = pic_, .Sketch = sketch_, .Ruler = ruler_, .Tools = &tools_});
  }

  std::optional<bool> CheckAnswer() override {
    const std::optional<bool> verdict = ExerciseWindow::CheckAnswer();
    if (sketch_) tools_.PutAway(true);
    return verdict;
  }

  // Beside each wrong box its expected length; the right segment beside a wrong one.
  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    for (const auto& [box, expected] : wrong_marks_) {
      expected->setVisible(shown && box->CurrentState() == AnswerBox::State::Wrong);
    }
    if (sketch_ && shown) drawn_->ShowSolution();
  }

  void RedoProblem() override {
    ExerciseWindow::RedoProblem();
    if (!sketch_ && ruler_) ruler_->SetTopLeft(kMeasuringRulerRest);
  }

  PenAndEraser tools_;
  Item* pic_ = nullptr;
  DrawingTool* ruler_ = nullptr;
  int ruler_turns_ = 1;
  LineSketch* sketch_ = nullptr;
  DrawnSegment* drawn_ = nullptr;
  std::vector<std::pair<AnswerBox*, Label*>> wrong_marks_;
};

}  // namespace

void AddSegmentRulers(ExerciseList& list) { list.Add<SegmentRulers>("frmDo_VeBangthuoc"); }

}  // namespace quorvia
