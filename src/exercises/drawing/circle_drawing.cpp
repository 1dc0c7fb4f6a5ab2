#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "core/geometry/compass.h"
#include "core/number_text.h"
#include "exercises/drawing/drawing_exercises.h"
#include "exercises/drawing/drawing_layout.h"
#include "platform/media/picture.h"
#include "platform/rectangles.h"
#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/blocks/drawing/drawing_tools.h"
#include "services/blocks/moving/blinker.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"
#include "services/windows/button.h"

namespace quorvia {
namespace {

constexpr TypeScale kType = type::kRoomy;

// The drawing area's part below its question, in the design's twips moved up by its top.
constexpr QRectF kView{0, 500, 9495, 5545};
constexpr QPointF kCentre = QPointF(4715, 3215) - kView.topLeft();
// Pressing within these of O, or of the radius's end, takes the compass's point or pencil.
constexpr QSizeF kTarget{200, 200};
constexpr QPointF kRuler{480, 4080};
// Leaving this band while the radius follows the pointer drops it.
constexpr QRectF kBand{30, 30 - kView.top(), 9260, 5750};
// Right of the board, under the ruler's buttons, where no circle reaches: a card with the message of a wrong check.
constexpr QRectF kShowRuler{9550, 3200, 2250, 800};
constexpr QRectF kHideRuler{9550, 4100, 2250, 800};
constexpr QRectF kMessageCard{9500, 5100, 2350, 1850};
constexpr double kCardMargin = 120;
constexpr QColor kPaper{0xF2, 0xF7, 0xFF};
constexpr QColor kGrid{0xD5, 0xE2, 0xF2};
constexpr double kGridStep = compass::kTwipsPerCentimetre / 2;
constexpr QColor kRubberBand{0xD0, 0x3C, 0xD0};
constexpr QColor kModelBlue{0x1E, 0x5A, 0xD6};
constexpr QColor kModelGreen{0x1E, 0xA0, 0x3C};
constexpr QColor kOptionFill{0xE5, 0x58, 0x4F};
constexpr TextStyle kLetterText{.Points = kType.Label(), .Colour = colour::kBlue, .Typeface = Face::Sans};
constexpr TextStyle kMessageText{.Colour = QColor(0xB8, 0x3A, 0x33), .Typeface = Face::Sans};
// The board of the drawings, with the message where its animal would stand.
constexpr BoardLayout kCircleLayout{.Board = drawing::kLayout.Board,
                                    .FeedbackAnimation = drawing::kLayout.FeedbackAnimation};
constexpr double kLineWidth = 30;
constexpr double kTraceWidth = 26;
constexpr double kCentreRadius = 55;
constexpr double kLetterAway = 260;
constexpr QPointF kCentreLetter{-230, -250};
constexpr Blinker::Schedule kBlinking{.TickMilliseconds = 500, .Changes = 4};

// A pair of compasses standing on the paper from its needle to its pencil, seen from the front and above, so that its
// hinge stands straight up from the middle of the radius.
constexpr QColor kSteel{0x9A, 0xA5, 0xB1};
constexpr QColor kSteelShade{0x5E, 0x6B, 0x78};
constexpr QColor kPencilWood{0xF2, 0xC9, 0x8E};
constexpr double kHingeHeight = 1800;
constexpr double kLegWidth = 110;

void PaintLeg(QPainter& painter, QPointF hinge, QPointF tip, double share_of_steel) {
  const QPointF along = tip - hinge;
  const QPointF unit = along / std::hypot(along.x(), along.y());
  const QPointF side(-unit.y(), unit.x());
  const QPointF steel_end = hinge + along * share_of_steel;
  QPolygonF leg;
  leg << hinge + side * kLegWidth / 2 << steel_end + side * kLegWidth / 3 << steel_end - side * kLegWidth / 3
      << hinge - side * kLegWidth / 2;
  painter.setPen(QPen(kSteelShade, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(kSteel);
  painter.drawPolygon(leg);
}

void PaintCompasses(QPainter& painter, QPointF needle, QPointF pencil) {
  const QPointF up(0, -1);
  const QPointF hinge = (needle + pencil) / 2 + up * kHingeHeight;
  const double leg = QLineF(hinge, pencil).length();
  painter.save();
  // The needle's leg ends in a fine dark point on O.
  PaintLeg(painter, hinge, needle, 0.9);
  painter.setPen(QPen(kSteelShade, 24, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QLineF(hinge + (needle - hinge) * 0.9, needle));
  // The pencil's leg holds a short yellow pencil, sharpened to the radius's end.
  PaintLeg(painter, hinge, pencil, 0.6);
  const QPointF grip = hinge + (pencil - hinge) * 0.6;
  const QPointF cone = hinge + (pencil - hinge) * 0.9;
  painter.setPen(QPen(colour::kOrange.darker(130), 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(colour::kGold);
  const QPointF pencil_side = QPointF(-(pencil - hinge).y(), (pencil - hinge).x()) / leg;
  painter.drawPolygon(
      QPolygonF{grip + pencil_side * 70, cone + pencil_side * 70, cone - pencil_side * 70, grip - pencil_side * 70});
  painter.setBrush(kPencilWood);
  painter.drawPolygon(QPolygonF{cone + pencil_side * 70, pencil, cone - pencil_side * 70});
  painter.setPen(QPen(colour::kInk, 28, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QLineF(cone + (pencil - cone) * 0.6, pencil));
  // The hinge, and the handle by which it is turned.
  painter.setPen(QPen(kSteelShade, 14));
  painter.setBrush(colour::kRed);
  painter.drawRoundedRect(RectAround(hinge + up * 230, {150, 330}), 60, 60);
  painter.setBrush(kSteel);
  painter.drawEllipse(hinge, 125, 125);
  painter.setBrush(kSteelShade);
  painter.drawEllipse(hinge, 40, 40);
  painter.restore();
}

// A ruler that is only dragged: a double-click is one more press.
class FixedRuler final : public DrawingTool {
 public:
  using DrawingTool::DrawingTool;

 private:
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override { QGraphicsItem::mouseDoubleClickEvent(event); }
};

// The drawing: O, the radius that the pupil draws from it and fixes, and the trace that its end leaves as the pupil
// turns it round O. Each step takes a click and a move, or a drag.
class CompassDrawing final : public Item {
 public:
  CompassDrawing(Item* parent, std::function<bool()> may_draw)
      : Item(parent, QRectF({}, kView.size())), may_draw_(std::move(may_draw)) {
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::CrossCursor);
  }

  std::function<void(bool turning)> OnTurning;

  // A radius that is drawn, fixed or not; one refused or dropped is gone.
  bool HasRadius() const { return stage_ != Stage::Ready; }
  const compass::Trace* Traced() const { return trace_ ? &*trace_ : nullptr; }
  QRectF CentreTarget() const { return RectAround(kCentre, kTarget); }
  QRectF EndTarget() const { return RectAround(end_, kTarget); }

  void Clear() {
    stage_ = Stage::Ready;
    trace_.reset();
    SetTurning(false);
    update();
  }

 private:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
    const QPointF at = event->pos();
    moved_ = false;
    if (!may_draw_()) return;
    switch (stage_) {
      case Stage::Ready:
        if (!CentreTarget().contains(at)) return;
        stage_ = Stage::Stretching;
        pointer_ = at;
        break;
      case Stage::Stretching:
        Fix(at);
        break;
      case Stage::Fixed:
        if (!EndTarget().contains(at)) return;
        if (trace_->Runs().empty() || trace_->Runs().back().size() > 1) trace_->Begin(end_);
        SetTurning(true);
        break;
      case Stage::Turning:
        StopTurning();
        stopped_by_press_ = true;
        break;
    }
    update();
  }

  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override { Track(event->pos(), true); }
  void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override { Track(event->pos(), false); }

  // A drag ends its step where it is let go; a click leaves the step to a move and another click.
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override {
    if (std::exchange(stopped_by_press_, false) || !moved_) return;
    if (stage_ == Stage::Stretching && !CentreTarget().contains(event->pos())) Fix(event->pos());
    if (stage_ == Stage::Turning) StopTurning();
    update();
  }

  void Track(QPointF at, bool held) {
    if (held) moved_ = true;
    if (stage_ == Stage::Stretching) {
      pointer_ = at;
      if (!kBand.contains(at)) {
        stage_ = Stage::Ready;  // the radius is dropped; it is drawn again from O
      }
      update();
    } else if (stage_ == Stage::Turning) {
      if (trace_->IsBeyond(at)) return StopTurning();
      if (trace_->Follow(at)) end_ = trace_->Runs().back().back();
      update();
    }
  }

  // The end of the radius, fixed across from O when the pointer is level with it; otherwise the radius is refused
  // and drawn again from O.
  void Fix(QPointF at) {
    if (!compass::IsLevel(kCentre.y(), at.y())) {
      stage_ = Stage::Ready;
      return;
    }
    end_ = QPointF(at.x(), kCentre.y());
    trace_.emplace(kCentre, compass::DrawnRadius(kCentre.x(), at.x()));
    stage_ = Stage::Fixed;
  }

  void StopTurning() {
    stage_ = Stage::Fixed;
    SetTurning(false);
    update();
  }

  void SetTurning(bool turning) {
    if (turning) stage_ = Stage::Turning;
    if (OnTurning) OnTurning(turning);
  }

  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    // The squared paper is painted at every move of the compasses, and its lines cost more than a copy of its pixels.
    PaintKept(painter, "compass paper", Rect(), [this](QPainter& kept) {
      kept.setRenderHint(QPainter::Antialiasing);
      kept.setPen(Qt::NoPen);
      kept.setBrush(kPaper);
      kept.drawRoundedRect(Rect(), 120, 120);
      kept.setPen(QPen(kGrid, 8));
      for (double x = std::fmod(kCentre.x(), kGridStep); x < Rect().width(); x += kGridStep) {
        kept.drawLine(QLineF(x, 0, x, Rect().height()));
      }
      for (double y = std::fmod(kCentre.y(), kGridStep); y < Rect().height(); y += kGridStep) {
        kept.drawLine(QLineF(0, y, Rect().width(), y));
      }
    });
    if (trace_) {
      painter.setPen(QPen(palette::kEntry.OnLight, kTraceWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.setBrush(Qt::NoBrush);
      const double r = trace_->Radius();
      const QRectF circle = RectAround(kCentre, {2 * r, 2 * r});
      for (const std::vector<QPointF>& run : trace_->Runs()) {
        for (std::size_t i = 1; i < run.size(); ++i) {
          const double from = trace_->AngleOf(run[i - 1]);
          const double sweep = std::remainder(trace_->AngleOf(run[i]) - from, 360.0);
          QPainterPath arc;
          arc.arcMoveTo(circle, from);
          arc.arcTo(circle, from, sweep);
          painter.drawPath(arc);
        }
      }
    }
    const bool stretching = stage_ == Stage::Stretching;
    if (stretching || trace_) {
      painter.setPen(QPen(stretching ? kRubberBand : colour::kBlue, kLineWidth, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QLineF(kCentre, stretching ? pointer_ : end_));
    }
    if (trace_) PaintCompasses(painter, kCentre, end_);  // under the points and their letters
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::kRed);
    painter.drawEllipse(kCentre, kCentreRadius, kCentreRadius);
    // Once there is a radius, both letters stand on its line, "A" outside the circle and "O" behind the centre, so
    // that neither the radius, nor the compasses between them, nor the trace crosses them.
    const QPointF out = (stretching ? pointer_ : end_) - kCentre;
    const double length = std::hypot(out.x(), out.y());
    const bool has_radius = (stretching || trace_) && length > 0;
    const QPointF away = has_radius ? out / length : QPointF(1, 0);
    const QPointF centre_letter = has_radius ? -away * std::hypot(kCentreLetter.x(), kCentreLetter.y()) : kCentreLetter;
    DrawLine(painter, RectAround(kCentre + centre_letter, {400, 400}), "O", kLetterText);
    if (trace_) {
      painter.setBrush(colour::kRed);
      painter.drawEllipse(end_, kCentreRadius * 0.8, kCentreRadius * 0.8);
      DrawLine(painter, RectAround(end_ + away * kLetterAway, {400, 400}), "A", kLetterText);
    }
  }

 private:
  enum class Stage { Ready, Stretching, Fixed, Turning };

  std::function<bool()> may_draw_;
  Stage stage_ = Stage::Ready;
  std::optional<compass::Trace> trace_;
  QPointF pointer_;
  QPointF end_;
  bool moved_ = false;
  bool stopped_by_press_ = false;
};

// The hint's circle of the asked radius round O, with its radius, above the ruler and the pupil's drawing.
class ModelCircle final : public Item {
 public:
  ModelCircle(Item* parent, double radius) : Item(parent, parent->Rect()), radius_(radius) {
    setAcceptedMouseButtons(Qt::NoButton);
    hide();
  }

  void Show(QColor colour) {
    colour_ = colour;
    show();
    update();
  }

 private:
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour_, kLineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(kCentre, radius_, radius_);
    painter.drawLine(QLineF(kCentre, kCentre + QPointF(radius_, 0)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::kRed);
    painter.drawEllipse(kCentre, kCentreRadius, kCentreRadius);
  }

  double radius_;
  QColor colour_ = kModelBlue;
};

// A circle of the asked radius whose trace has passed its four extremes.
class CircleAnswer final : public Answer {
 public:
  CircleAnswer(CompassDrawing& drawing, double centimetres, std::function<void()> hint)
      : drawing_(drawing), centimetres_(centimetres), hint_(std::move(hint)) {}

  bool IsEntered() const override { return drawing_.HasRadius(); }
  bool Mark() override {
    const compass::Trace* trace = drawing_.Traced();
    return trace && compass::IsRadiusRight(trace->Radius(), centimetres_) && trace->IsWhole();
  }
  void Hint() override { hint_(); }
  void Clear() override { drawing_.Clear(); }

  // Stretches the radius from O by a click and a move or by a drag, and turns it round once, in few moves or many;
  // a spoiled circle has its radius 2 mm off, or is turned only half round.
  void Demonstrate(Hand& hand, Attempt attempt) override {
    const double wanted = compass::kTwipsPerCentimetre * centimetres_;
    const bool spoil_radius = attempt == Attempt::Spoiled && hand.Choose(2) == 0;
    const bool half_turn = attempt == Attempt::Spoiled && !spoil_radius;
    const double radius = wanted + (spoil_radius ? (hand.Choose(2) == 0 ? -168 : 168) : 0);
    const double side = hand.Choose(2) == 0 ? 1 : -1;
    const QPointF end = kCentre + QPointF(side * radius, 0);
    std::vector<QPointF> stretch;
    for (int step = 0; step <= 6; ++step) stretch.push_back(kCentre + (end - kCentre) * step / 6.0);
    const bool by_drag = hand.Choose(2) == 0;
    if (by_drag) {
      hand.DragAlong(drawing_, stretch);
    } else {
      hand.Click(drawing_, kCentre);
      hand.MoveAlong(drawing_, stretch);
      hand.Click(drawing_, end);
    }
    const int moves = hand.Choose(2) == 0 ? 8 + hand.Choose(5) : 48 + hand.Choose(60);
    const double turn = half_turn ? 170 : 372;
    std::vector<QPointF> circle;
    const double start = side > 0 ? 0 : 180;
    const bool clockwise = hand.Choose(2) == 0;
    for (int step = 0; step <= moves; ++step) {
      const double degrees = (start + (clockwise ? -1 : 1) * turn * step / moves) * std::numbers::pi / 180;
      circle.push_back(kCentre + QPointF(std::cos(degrees), -std::sin(degrees)) * radius);
    }
    if (by_drag) {
      hand.DragAlong(drawing_, circle);
    } else {
      hand.Click(drawing_, end);
      hand.MoveAlong(drawing_, circle);
      hand.Click(drawing_, circle.back());
    }
    hand.Note(QString("%1 %2").arg(radius).arg(turn));
  }

 private:
  CompassDrawing& drawing_;
  double centimetres_;
  std::function<void()> hint_;
};

// A circle with centre O and a given radius, drawn as with a compass, with a ruler at hand.
class CircleDrawing final : public ExerciseWindow {
 public:
  explicit CircleDrawing(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = kCircleLayout,
                                   .Keypad = keypad::kNone,
                                   .Pictures = FeedbackPictures::Exact,
                                   .Input = InputPanel(TeacherPanel::CircleDrawing),
                                   .MakesOwnProblems = true,
                                   .Lock = TypingLock::FeedbackAnimation}) {
    show_ruler_ = &Named("OptEna_Ruler0",
                         Stage().Add<TextButton>("Hiện thước", kShowRuler, kOptionFill, [this] { ChooseRuler(true); }));
    hide_ruler_ = &Named("OptEna_Ruler1",
                         Stage().Add<TextButton>("Ẩn thước", kHideRuler, kOptionFill, [this] { ChooseRuler(false); }));
    message_card_ = &Stage().Add<Plate>(kMessageCard, colour::kCream, kCardMargin * 2);
    message_ = &Named("lblThongBao", message_card_->Add<Label>(
                                         "", kMessageText, Inset(message_card_->Rect(), kCardMargin), Qt::AlignCenter));
    message_card_->hide();
    blinker_ = new Blinker(
        this, kBlinking,
        [this](bool green) {
          if (model_) model_->Show(green ? kModelGreen : kModelBlue);
        },
        [this] {
          if (model_) model_->hide();
        });
  }

 private:
  // The teacher's panel chooses among the same radii.
  void MakeFormProblem(Problem& problem) override { problem.Operand1Real = Random().RandomItem(compass::kRadii); }

  void LayOutProblem(const Problem& problem) override {
    blinker_->Stop();
    centimetres_ = problem.Operand1Real;
    Frame().SetInstruction(
        QString("Hãy vẽ một đường tròn có tâm O, có bán kính bằng %1 cm.").arg(compass::RadiusText(centimetres_)));
    auto& area = Named("Pic", Page().Add<Item>(QRectF({}, kView.size())));
    drawing_ = &area.Add<CompassDrawing>([this] { return !IsTypingLocked(); });
    drawing_->OnTurning = [this](bool turning) {
      turning_ = turning;
      if (turning) ChooseRuler(false);
    };
    message_card_->hide();
    ruler_position_ = 1;
    ruler_ =
        &Named("ImgRulers", area.Add<FixedRuler>(DrawingTool::Kind::Ruler, kRuler, kView.topLeft(), ruler_position_));
    model_ = &area.Add<ModelCircle>(compass::kTwipsPerCentimetre * centimetres_);
    SetAnswer<CircleAnswer>(*drawing_, centimetres_, [this] {
      if (!blinker_->IsRunning()) blinker_->Start();
    });
    drawing::FitIntoRoom(area, BelowInstruction(drawing::kRoom));
    turning_ = false;
    ChooseRuler(true);
  }

  void ChooseRuler(bool shown) {
    if (!ruler_ || (turning_ && shown)) return;
    ruler_->setVisible(shown);
    show_ruler_->setOpacity(shown ? 1 : 0.5);
    hide_ruler_->setOpacity(shown ? 0.5 : 1);
  }

  std::optional<bool> CheckAnswer() override {
    const std::optional<bool> verdict = ExerciseWindow::CheckAnswer();
    if (verdict != false) return verdict;
    const compass::Trace* trace = drawing_->Traced();
    const int radius = trace ? trace->Radius() : 0;
    const bool radius_right = compass::IsRadiusRight(radius, centimetres_);
    const bool any_side = trace && (trace->ReachedLeft() || trace->ReachedRight());
    message_->SetText(!radius_right && !any_side ? "Bạn chưa vẽ được đường tròn"
                      : !radius_right            ? "Bạn vẽ sai bán kính rồi"
                                                 : "Bạn chưa vẽ được đường tròn hoàn chỉnh");
    message_card_->show();
    return verdict;
  }

  void RedoProblem() override {
    ExerciseWindow::RedoProblem();
    message_card_->hide();
    model_->hide();
    blinker_->Stop();
    turning_ = false;
    ChooseRuler(true);
    Frame().SetButtonsDisabled(false);
  }

  void StopActivity() override {
    if (blinker_) blinker_->Stop();
  }

  // The window shows no solution; the hint blinks a model circle.
  void ShowCorrectAnswer(bool) override {}

  double centimetres_ = 1;
  CompassDrawing* drawing_ = nullptr;
  ModelCircle* model_ = nullptr;
  Plate* message_card_ = nullptr;
  Label* message_ = nullptr;
  DrawingTool* ruler_ = nullptr;
  int ruler_position_ = 1;
  bool turning_ = false;
  TextButton* show_ruler_ = nullptr;
  TextButton* hide_ruler_ = nullptr;
  Blinker* blinker_ = nullptr;
};

}  // namespace

void AddCircleDrawing(ExerciseList& list) { list.Add<CircleDrawing>("frmDrawCircle"); }

}  // namespace quorvia
