/*
 * Plays a counting game in which popped balloons are numbered, with ten as the goal. Time is a
 * frame number with fractions, worked out by Now(); at each Tick the movie passes it to the
 * balloons, which derive their place, fading and burst from it. A click goes to
 * BalloonGameMovie::Pop, which adds the balloon's colour to popped_. That vector is the score: the
 * ribbon, the tally and the closing card read it. The tenth pop jumps ahead to the closing
 * stretch, and at the last frame the card replaces the game.
 */
#include "art/games/balloon_game.h"

#include <numbers>

#include "art/kit/painting.h"
#include "platform/media/media_library.h"
#include "platform/media/movie.h"
#include "platform/media/picture.h"

namespace quorvia {
namespace {

constexpr int kBalloons = 20;
constexpr int kGoal = 10;
constexpr auto kPraise = "Giỏi quá! Bạn đã đếm được đến 10!";

// The timeline. At this pace a balloon comes every two seconds and stays for nine, which a small hand can manage.
constexpr double kFramesPerSecond = 4;
// Four paints to a frame: positions come from fractions of a frame, so the balloons glide between
// whole ones.
constexpr int kPaintsPerSecond = 16;
constexpr int kResetFrame = 1;
// The first balloons have flown a while when the game opens, so that there is something to pop at once.
constexpr double kFirstEntry = -17;
// With the value above, balloon 0 enters at -17, 1 at -9.3, 2 at -1.6 and 3 at 6.1, so three are
// in the air at frame 0.
constexpr double kFramesBetweenEntries = 7.7;
constexpr double kFlightFrames = 35;
constexpr double kFadeFrames = 2;
constexpr double kBurstFrames = 4;
// When the tenth pop jumps here, (185 - 126) / 4 = 14.75 seconds are left until the closing card.
constexpr int kClosingFrame = 126;
constexpr int kLastFrame = 185;

constexpr QSizeF kBalloonSize{1150, 1380};
constexpr double kStringLength = 620;
constexpr double kSway = 130;
constexpr double kTallyHeight = 900;
// Across the sky, from 0 to 1. Balloons that follow each other keep well apart.
constexpr double kLanes[] = {0.45, 0.1, 0.8, 0.28, 0.98, 0.6, 0.02, 0.38, 0.88, 0.18, 0.7};
constexpr QColor kColours[] = {colour::kRed,       colour::kOrange, colour::kBlue,
                               {0xF0, 0x6C, 0x9B}, colour::kGreen,  colour::kPurple};

QColor ColourOf(int balloon) { return kColours[balloon % std::ssize(kColours)]; }

void PaintBalloon(QPainter& painter, const QRectF& area, QColor fill) {
  const Sheet sheet(painter, area, {100, 120});
  QPainterPath skin({50, 112});
  skin.cubicTo({25, 108}, {0, 80}, {0, 50});
  // Sweeps clockwise over the top from (0, 50), where the curve before it ends, to (100, 50), so
  // no extra line joins them.
  skin.arcTo({0, 0, 100, 100}, 180, -180);
  skin.cubicTo({100, 80}, {75, 108}, {50, 112});
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill.darker(115));
  painter.drawPolygon(QPolygonF({{50, 106}, {58, 120}, {42, 120}}));
  painter.fillPath(skin, fill);
  painter.setPen(QPen(QColor(255, 255, 255, 130), 7, Qt::SolidLine, Qt::RoundCap));
  painter.drawArc(QRectF(13, 13, 74, 74), 115 * 16, 42 * 16);
}

void PaintSmile(QPainter& painter, const QRectF& area) {
  const Sheet sheet(painter, area, {100, 120});
  for (const double side : {-1, 1}) {
    FillPill(painter, SquareAround({50 + side * 16, 52}, 19), colour::kWhite);
    FillPill(painter, SquareAround({50 + side * 15, 53}, 10), colour::kInk);
    FillPill(painter, RectAround({50 + side * 29, 70}, {14, 9}), QColor(255, 255, 255, 80));
  }
  painter.setPen(QPen(colour::kInk, 4, Qt::SolidLine, Qt::RoundCap));
  painter.drawArc(QRectF(37, 58, 26, 24), 205 * 16, 130 * 16);
}

// A popped balloon with the number that it was counted as.
void PaintMark(QPainter& painter, const QRectF& area, int number, QColor fill) {
  PaintBalloon(painter, area, fill);
  DrawCaption(painter, area.adjusted(0, 0, 0, -area.height() * 0.12), QString::number(number), area.height() * 0.52,
              colour::kWhite);
}

// One balloon's flight, as a function of the frame.
class Balloon final : public Item {
 public:
  Balloon(Item* parent, int index, const QRectF& sky) : Item(parent, {{}, kBalloonSize}), index_(index), sky_(sky) {}

  QColor Colour() const { return ColourOf(index_); }

  void Reset() {
    entry_ = kFirstEntry + index_ * kFramesBetweenEntries;
    // Qt has to hear of a new bounding box before it changes, and boundingRect depends on
    // popped_at_.
    prepareGeometryChange();
    popped_at_.reset();
    update();
  }

  void Pop(double frame, int number) {
    prepareGeometryChange();
    popped_at_ = frame;
    number_ = number;
  }

  // The timeline jumps: a balloon in the air flies on from where it is, and one whose turn is skipped never comes.
  void Skip(double from, double to) {
    // Shifting by the same amount keeps a balloon's age. In a jump from 50 to 126, one that
    // entered at 44.6 now counts from 120.6 and is still 5.4 frames old. One due at 52.3 is put
    // off to the last frame, when no balloon is shown; one due at 129.3 comes as planned.
    if (popped_at_) *popped_at_ += to - from;
    if (entry_ <= from) {
      entry_ += to - from;
    } else if (entry_ < to) {
      entry_ = kLastFrame;
    }
  }

  void ShowAt(double frame) {
    // A popped balloon stops ageing at the pop, so it bursts where it was hit while burst_ goes
    // from 0 to 1 over four frames, one second.
    const double flown = popped_at_.value_or(frame) - entry_;
    burst_ = popped_at_ ? (frame - *popped_at_) / kBurstFrames : 0;
    setVisible(flown > 0 && flown < kFlightFrames && burst_ < 1 && frame < kLastFrame);
    if (!isVisible()) return;
    const double lane = kLanes[index_ % std::ssize(kLanes)];
    setPos(sky_.left() + lane * (sky_.width() - kBalloonSize.width()) + kSway * std::sin(flown / 3 + index_),
           sky_.bottom() - kBalloonSize.height() - flown / kFlightFrames * (sky_.height() - kBalloonSize.height()));
    // A burst stays opaque for two thirds of its time and then fades. In flight, the nearer end
    // counts: at 0.5 or 34.5 frames the opacity is 0.25.
    setOpacity(std::min(1.0, popped_at_ ? 3 * (1 - burst_) : std::min(flown, kFlightFrames - flown) / kFadeFrames));
    if (popped_at_) update();
  }

  // A burst throws its stars wide; a balloon in flight has only its string below it.
  QRectF boundingRect() const override {
    // The star centres move up to 1000 from the middle; half the width, 575, plus 650 gives them
    // 1225 sideways.
    return popped_at_ ? Inset(Rect(), -kStringLength - 30) : Rect().adjusted(-30, -30, 30, kStringLength + 30);
  }
  // A burst lets clicks through to the balloons behind it.
  QPainterPath shape() const override { return popped_at_ ? QPainterPath() : Item::shape(); }

 private:
  // A balloon in flight only moves and fades, so it is painted once and then copied on whole pixels.
  void Paint(QPainter& painter) override {
    if (popped_at_) return PaintBurst(painter);
    // The name under which the picture is kept holds just the colour, so balloons of one colour
    // share it, and PaintInFlight must not draw anything that differs between them.
    PaintKept(
        painter, "balloon " + Colour().name(), boundingRect(), [this](QPainter& kept) { PaintInFlight(kept); },
        Placing::OnWholePixels);
  }

  void PaintInFlight(QPainter& painter) const {
    const QPointF knot(Rect().center().x(), Rect().bottom());
    QPainterPath string(knot);
    string.cubicTo(knot + QPointF(-130, 220), knot + QPointF(130, 380), knot + QPointF(0, kStringLength));
    painter.strokePath(string, QPen(QColor(0x6B, 0x7F, 0x90), 22, Qt::SolidLine, Qt::RoundCap));
    PaintBalloon(painter, Rect(), Colour());
    PaintSmile(painter, Rect());
  }

  void PaintBurst(QPainter& painter) const {
    constexpr int kStars = 10;
    // The square root makes the stars start fast: a quarter into the burst they are already
    // halfway, at 760 between 520 and 1000.
    const double reach = 520 + 480 * std::sqrt(burst_);
    for (int star = 0; star < kStars; ++star) {
      const double angle = 2 * std::numbers::pi * star / kStars;
      FillStar(painter, Rect().center() + QPointF(std::sin(angle), std::cos(angle)) * reach, 130,
               star % 2 == 0 ? Colour() : colour::kGold, 120 * burst_);
    }
    FillPill(painter, SquareAround(Rect().center(), 900), colour::kWhite);
    DrawCaption(painter, Rect(), QString::number(number_), 640, Colour().darker(115));
  }

  int index_;
  QRectF sky_;
  double entry_ = 0;
  std::optional<double> popped_at_;
  int number_ = 0;
  double burst_ = 0;  // 0 to 1
};

// Ten places along the foot, which fill as balloons are popped.
class Tally final : public Item {
 public:
  // Balloons fly over it all the time, so it is painted only when it changes.
  Tally(Item* parent, const QRectF& area, const std::vector<QColor>& popped) : Item(parent, area), popped_(popped) {
    setCacheMode(DeviceCoordinateCache);
  }

 private:
  void Paint(QPainter& painter) override {
    FillPill(painter, Rect(), colour::kCream);
    const double step = (Rect().width() - 500) / kGoal;
    for (int place = 0; place < kGoal; ++place) {
      const QRectF area = RectAround({250 + (place + 0.5) * step, Rect().center().y()}, {600, 720});
      PaintMark(painter, area, place + 1, place < std::ssize(popped_) ? popped_[place] : QColor(0xCF, 0xC0, 0x9C));
    }
  }

  // Belongs to the movie, which has to call update() on the tally after changing it.
  const std::vector<QColor>& popped_;
};

class BalloonGameMovie final : public Movie {
 public:
  explicit BalloonGameMovie(Item* parent) : Movie(parent) {
    const QRectF sky = Rect().adjusted(300, 650, -300, -kTallyHeight / 2);
    for (int index = 0; index < kBalloons; ++index) {
      Balloon& balloon = Named(QString("balloon(%1)").arg(index), Add<Balloon>(index, sky));
      balloon.OnClick([this, &balloon] { Pop(balloon); });
      balloons_.push_back(&balloon);
    }
    tally_ = &Add<Tally>(QRectF(1300, Rect().height() - kTallyHeight, Rect().width() - 2600, kTallyHeight), popped_);
    Add<PictureItem>("Anh/picAnimal4", QRectF(-100, Rect().height() - 1300, 1300, 1300));
    Add<PictureItem>("Anh/picAnimal5", QRectF(Rect().width() - 1200, Rect().height() - 1300, 1300, 1300));
    // Comes last because it resets the balloons and uses tally_, which has no value until
    // Add<Tally> has run.
    GotoFrame(0);
  }

  void GotoFrame(int frame) override {
    // Going back to frame 0 or 1 starts a new game; a jump further on keeps the score.
    if (frame <= kResetFrame) {
      popped_.clear();
      for (Balloon* balloon : balloons_) balloon->Reset();
    }
    start_frame_ = std::min(frame, kLastFrame);
    Animate(kPaintsPerSecond, (kLastFrame - start_frame_) / kFramesPerSecond);
    update();
    tally_->update();
    Tick();
  }

 private:
  double Now() const { return start_frame_ + Seconds() * kFramesPerSecond; }
  int Count() const { return static_cast<int>(popped_.size()); }

  void Tick() override {
    // Until the last frame, one looks like the next: only the balloons move, and they repaint what they pass over.
    if (const int frame = static_cast<int>(Now()); frame == kLastFrame && frame != Frame()) {
      // The base class is named because this class's GotoFrame calls Tick, which would come back
      // here without end.
      Movie::GotoFrame(frame);
    } else {
      PassFrame(frame);
    }
    for (Balloon* balloon : balloons_) balloon->ShowAt(Now());
    tally_->setVisible(Frame() < kLastFrame);
  }

  void Pop(Balloon& balloon) {
    // Comes first, so that Count() already includes this balloon and the first one popped shows 1.
    popped_.push_back(balloon.Colour());
    balloon.Pop(Now(), Count());
    tally_->update();
    if (Count() == kGoal && Now() < kClosingFrame) {
      // Must come before GotoFrame, which moves Now() to the closing frame and would leave nothing
      // to shift by. The balloon just popped is among them, so its burst goes on after the jump.
      for (Balloon* other : balloons_) other->Skip(Now(), kClosingFrame);
      GotoFrame(kClosingFrame);
    }
    update();
    Send(QString::number(Count()));
  }

  void Paint(QPainter& painter) override {
    if (Frame() == kLastFrame) return PaintResult(painter);
    const bool has_won = Count() >= kGoal;
    const QRectF ribbon = RectAround({Rect().center().x(), 330}, {9500, 700});
    FillPill(painter, ribbon, has_won ? colour::kGold : colour::kCream);
    DrawCaption(painter, ribbon, has_won ? kPraise : "Bạn hãy bấm vào bóng bay và đếm đến 10 nhé!", 380);
  }

  void PaintResult(QPainter& painter) const {
    const QRectF card = FillRaised(painter, RectAround(Rect().center(), {7800, 5400}), 400, 70, colour::kCream,
                                   colour::kCream.darker(120));
    const QRectF heading(card.left() + 300, card.top() + 250, card.width() - 600, 800);
    if (popped_.empty()) {
      DrawCaption(painter, heading, "Chưa có quả bóng nào nổ. Bạn chơi lại nhé!", 420);
      Media().FindPicture("Cast/thinking").Paint(painter, SquareAround(card.center() + QPointF(0, 400), 2200));
      return;
    }
    DrawCaption(painter, heading, Count() >= kGoal ? kPraise : QString("Bạn đã làm nổ %1 quả bóng!").arg(Count()), 520);
    constexpr int kPerRow = 5;
    constexpr QSizeF kStep{1400, 1800};
    const int marks = std::min(Count(), kGoal);
    // Centres the first row and lets the second start below its left end. Seven marks make rows of
    // five and two: the first mark lies 2800 left of the middle and 500 above it.
    const QPointF first(card.center().x() - (std::min(marks, kPerRow) - 1) * kStep.width() / 2,
                        card.center().y() + 400 - (marks > kPerRow ? kStep.height() / 2 : 0));
    for (int mark = 0; mark < marks; ++mark) {
      const int row = mark / kPerRow;
      const QPointF centre = first + QPointF(mark % kPerRow * kStep.width(), row * kStep.height());
      PaintMark(painter, RectAround(centre, kBalloonSize), mark + 1, popped_[mark]);
    }
  }

  std::vector<Balloon*> balloons_;
  std::vector<QColor> popped_;
  Tally* tally_;
  int start_frame_ = 0;
};

}  // namespace

void AddBalloonGame(MediaLibrary& media) {
  media.AddMovie("Flash/Number/BalloonGameMovie.swf", [](Item* parent) { return new BalloonGameMovie(parent); });
}

}  // namespace quorvia
