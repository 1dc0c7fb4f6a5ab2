#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "core/geometry/plane_figures.h"
#include "core/numbers/points.h"
#include "core/numbers/random_lists.h"
#include "exercises/drawing/drawing_exercises.h"
#include "exercises/drawing/drawing_layout.h"
#include "exercises/drawing/plane_figure_item.h"
#include "platform/rectangles.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/windows/button.h"

namespace quorvia {
namespace {

// The part of the board below its question, in the twips that the figures are given in.
constexpr QRectF kView{0, 1000, 8640, 5030};
// A press sets a dot whose box has its corner this far up and left of the pointer; that corner is what is tested.
constexpr QPointF kPointerToCorner{-20, -50};
// From the corner of a dot's box: the middle of the dot, of its letter, and the area that an eraser's click takes.
constexpr QPointF kCornerToDot{37.5, 67.5};
constexpr QRectF kEraserArea{-100, -100, 375, 345};
constexpr double kDotRadius = 66;
// A hint's places that lie near a pupil's dot of the same class are drawn again, up to so many times.
constexpr int kMostRedraws = 1000;
constexpr double kApart = 200;
constexpr QRectF kPenButton{10020, 3300, 705, 705};
constexpr QRectF kEraserButton{10020, 4350, 705, 705};
constexpr int kMostAsked = 5;

enum class Class { Inside, Outside };

struct Dot {
  QPointF Corner;  // in the figure's twips
  QString Letter;
  int Order = 0;         // of placing
  bool IsExtra = false;  // one too many of its class
  int LetterIndex = 0;   // among the board's letters
};

// Where the hint puts its i-th dot (from 1) of a class, at draws x and y.
QPointF HintPlace(PlaneFigureKind kind, Class of, Whole x, Whole y, Whole i) {
  const bool inside = of == Class::Inside;
  switch (kind) {
    case PlaneFigureKind::Triangle:
      return inside ? QPointF(200 * x + 2100, 300 * y + 2200) : QPointF(600 * x + 3700, 300 * y + 1400);
    case PlaneFigureKind::Square:
      return inside ? QPointF(500 * x + 2300, 500 * y + 2000) : QPointF(500 * x + 5300, 500 * y + 2000);
    case PlaneFigureKind::Circle:
      return inside ? QPointF(400 * x + 2600, 500 * y + 1600) : QPointF(500 * x + 5300, y + 70 * i);
  }
  return {};
}

// The pupil's dots in two lists, inside and outside the figure, in the order of placing, and the hint's dots. The
// pen places a dot where the board is pressed, except near an outline; the eraser takes a dot away.
class PointPlacing final : public Item, public LetteredDrawing {
 public:
  PointPlacing(Item* parent, PlaneFigureKind kind, Whole inside, Whole outside, RandomSource& random,
               std::function<bool()> is_locked)
      : Item(parent, QRectF({}, kView.size())),
        figure_(PlaneFigure::Of(kind, FigureScale::Placing)),
        asked_{inside, outside},
        random_(random),
        is_locked_(std::move(is_locked)) {
    setAcceptedMouseButtons(Qt::LeftButton);
    Add<PlaneFigureItem>(figure_, kView.topLeft()).setZValue(-1);
  }

  const LetterPlaces& Letters() const override { return letters_; }

  std::function<void()> OnToolChange;

  bool IsErasing() const { return erasing_; }
  bool IsHinted() const { return hinted_; }
  void ChooseEraser(bool erasing) {
    if (hinted_) return;
    erasing_ = erasing;
    if (OnToolChange) OnToolChange();
  }
  // After a check the tools are put away until the problem is tried again.
  void PutAwayTools() {
    stopped_ = true;
    if (OnToolChange) OnToolChange();
  }
  bool AreToolsAway() const { return stopped_; }

  bool IsEntered() const { return !dots_[0].empty() || !dots_[1].empty() || !hints_[0].empty() || !hints_[1].empty(); }
  // A check turns the pupil's dots green, but for those too many of their class, which turn red, as wrong boxes do.
  bool Mark() {
    stopped_ = true;
    judged_ = true;
    if (!hinted_) MarkExtras();
    if (OnToolChange) OnToolChange();
    Changed();
    return Total(Class::Inside) == asked_[0] && Total(Class::Outside) == asked_[1];
  }

  void Hint() {
    if (hinted_) return;
    ClearHints();
    erasing_ = true;
    hinted_ = true;
    MarkCounts(true, true);
    if (OnToolChange) OnToolChange();
  }

  // Shows what is missing and what is too many, for the classes whose counts are wrong.
  void ShowSolution() {
    if (hinted_) return;
    ClearHints();
    MarkCounts(Placed(Class::Inside) != asked_[0], Placed(Class::Outside) != asked_[1]);
  }

  void Clear() {
    dots_[0].clear();
    dots_[1].clear();
    ClearHints();
    next_letter_ = 0;
    placed_ = 0;
    erasing_ = false;
    hinted_ = false;
    stopped_ = false;
    judged_ = false;
    if (OnToolChange) OnToolChange();
  }

  // Presses with the pen where a dot of each class plainly belongs, apart from one another, one too few or too many
  // in one class when spoiled.
  void Demonstrate(Hand& hand, Attempt attempt) {
    Whole counts[] = {asked_[0], asked_[1]};
    if (attempt == Attempt::Spoiled) {
      Whole& spoiled = counts[hand.Choose(2)];
      spoiled += spoiled == kMostAsked || (spoiled > 1 && hand.Choose(2) == 0) ? -1 : 1;
    }
    std::vector<QPointF> pressed;
    for (const Class of : {Class::Inside, Class::Outside}) {
      std::vector<QPointF> places = ClearPlaces(of);
      for (Whole i = 0; i < counts[static_cast<int>(of)] && !places.empty(); ++i) {
        const QPointF corner = places[hand.Choose(static_cast<int>(places.size()))];
        hand.Click(*this, corner - kView.topLeft() - kPointerToCorner);
        hand.Note(QString("%1,%2").arg(corner.x()).arg(corner.y()));
        std::erase_if(places, [&](QPointF place) {
          return kEraserArea.translated(corner).contains(place - kPointerToCorner) ||
                 kEraserArea.translated(place).contains(corner - kPointerToCorner);
        });
      }
    }
  }

  // The places of the hint's table for a class on which a press sets a dot of that class.
  std::vector<QPointF> ClearPlaces(Class of) const {
    std::vector<QPointF> places;
    for (Whole x = 1; x <= kMostAsked; ++x) {
      for (Whole y = 1; y <= kMostAsked; ++y) {
        const bool circle_outside = of == Class::Outside && figure_.Kind == PlaneFigureKind::Circle;
        const QPointF corner = HintPlace(figure_.Kind, of, x, circle_outside ? 1500 + 500 * y : y, y);
        if (!IsNearOutline(figure_, corner) && figure_.Contains(corner) == (of == Class::Inside))
          places.push_back(corner);
      }
    }
    return places;
  }

  int Placed(Class of) const { return static_cast<int>(dots_[static_cast<int>(of)].size()); }
  int Total(Class of) const {
    const int index = static_cast<int>(of);
    return Placed(of) + (hinted_ ? static_cast<int>(hints_[index].size()) : 0);
  }
  const std::vector<Dot>& DotsOf(Class of) const { return dots_[static_cast<int>(of)]; }
  const std::vector<Dot>& HintsOf(Class of) const { return hints_[static_cast<int>(of)]; }

 private:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
    if (is_locked_() || stopped_) return;
    const QPointF at = event->pos() + kView.topLeft();
    if (erasing_) {
      Erase(at);
      return;
    }
    const QPointF corner = at + kPointerToCorner;
    if (DotAt(at) || IsNearOutline(figure_, corner)) return;
    if (next_letter_ == PointLetters().size()) next_letter_ = 0;
    const Class of = figure_.Contains(corner) ? Class::Inside : Class::Outside;
    dots_[static_cast<int>(of)].push_back({corner, PointLetters()[next_letter_++], ++placed_});
    Changed();
  }

  // The class and place of the pupil's dot whose eraser area holds the point, the last placed first.
  std::optional<std::pair<int, int>> DotAt(QPointF at) const {
    std::optional<std::pair<int, int>> found;
    for (int of = 0; of < 2; ++of) {
      for (int i = 0; i < std::ssize(dots_[of]); ++i) {
        if (kEraserArea.translated(dots_[of][i].Corner).contains(at)) found = {of, i};
      }
    }
    return found;
  }

  // After a hint only the dots that it found too many may go.
  void Erase(QPointF at) {
    const std::optional<std::pair<int, int>> found = DotAt(at);
    if (!found) return;
    std::vector<Dot>& dots = dots_[found->first];
    if (hinted_ && !dots[found->second].IsExtra) return;
    dots.erase(dots.begin() + found->second);
    Changed();
  }

  void ClearHints() {
    hints_[0].clear();
    hints_[1].clear();
    for (std::vector<Dot>& dots : dots_) {
      for (Dot& dot : dots) dot.IsExtra = false;
    }
    Changed();
  }

  // The oldest dots of a class beyond its count are too many.
  void MarkExtras() {
    for (const Class of : {Class::Inside, Class::Outside}) {
      std::vector<Dot>& dots = dots_[static_cast<int>(of)];
      for (Whole i = 0; i < std::ssize(dots) - asked_[static_cast<int>(of)]; ++i) dots[i].IsExtra = true;
    }
  }

  // Marks the dots that are too many and adds the missing ones, apart from the pupil's dots.
  void MarkCounts(bool inside, bool outside) {
    const bool wanted[] = {inside, outside};
    MarkExtras();
    for (const Class of : {Class::Inside, Class::Outside}) {
      const int index = static_cast<int>(of);
      const Whole asked = asked_[index];
      if (!wanted[index] || std::ssize(dots_[index]) >= asked) continue;
      for (int round = 0; round < kMostRedraws; ++round) {
        PlaceHints(of);
        if (!IsNearPupil(of)) break;
      }
    }
    Changed();
  }

  void PlaceHints(Class of) {
    const int index = static_cast<int>(of);
    const Whole asked = asked_[index];
    const Whole placed = Placed(of);
    hints_[index].clear();
    const std::vector<Whole> x = RandomPicks(random_, 5, 1, asked);
    const std::vector<Whole> y = of == Class::Outside && figure_.Kind == PlaneFigureKind::Circle
                                     ? RandomPicks(random_, 4570, 2000, asked)
                                     : RandomPicks(random_, 5, 1, asked);
    const Whole letters_before = of == Class::Inside ? Placed(Class::Outside) : asked_[0];
    for (Whole i = placed + 1; i <= asked; ++i) {
      const QString letter = PointLetters()[(i - 1 + letters_before) % PointLetters().size()];
      hints_[index].push_back({HintPlace(figure_.Kind, of, x[i - 1], y[i - 1], i), letter});
    }
  }

  bool IsNearPupil(Class of) const {
    const int index = static_cast<int>(of);
    for (const Dot& hint : hints_[index]) {
      for (const Dot& dot : dots_[index]) {
        const QPointF apart = hint.Corner - dot.Corner;
        if (std::abs(apart.x()) < kApart && std::abs(apart.y()) < kApart) return true;
      }
    }
    return false;
  }

  static QPointF MiddleOf(const Dot& dot) { return dot.Corner - kView.topLeft() + kCornerToDot; }

  // The letters go in the order of placing, the pupil's first, so that a new dot moves none of those before it.
  void Changed() {
    letters_.Clear(Rect());
    AddOutline(letters_, figure_, kView.topLeft());
    std::vector<Dot*> all;
    for (std::vector<Dot>& dots : dots_) {
      for (Dot& dot : dots) all.push_back(&dot);
    }
    std::ranges::sort(all, {}, &Dot::Order);
    for (std::vector<Dot>& dots : hints_) {
      for (Dot& dot : dots) all.push_back(&dot);
    }
    for (const Dot* dot : all) letters_.AddDot(MiddleOf(*dot), kDotRadius);
    for (Dot* dot : all) dot->LetterIndex = letters_.Place(MiddleOf(*dot), dot->Letter);
    update();
  }

  void Paint(QPainter& painter) override {
    const auto draw = [&](const Dot& dot, QColor ink) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(ink);
      painter.drawEllipse(MiddleOf(dot), kDotRadius, kDotRadius);
      letters_.Draw(painter, dot.LetterIndex, ink);
    };
    for (const std::vector<Dot>& dots : dots_) {
      for (const Dot& dot : dots) {
        draw(dot, dot.IsExtra ? palette::kWrong.OnBoard : judged_ ? palette::kRight.OnBoard : palette::kEntry.OnBoard);
      }
    }
    for (const std::vector<Dot>& dots : hints_) {
      for (const Dot& dot : dots) draw(dot, palette::kSolution.OnBoard);
    }
  }

  PlaneFigure figure_;
  Whole asked_[2];
  RandomSource& random_;
  std::function<bool()> is_locked_;
  std::vector<Dot> dots_[2];
  std::vector<Dot> hints_[2];
  LetterPlaces letters_;
  int next_letter_ = 0;
  int placed_ = 0;
  bool erasing_ = false;
  bool hinted_ = false;
  bool stopped_ = false;
  bool judged_ = false;
};

const char* const kFigureWords[] = {"tam giác", "hình vuông", "hình tròn"};

// A figure, and so many points to be placed inside and outside it.
class PointPlacingWindow final : public ExerciseWindow {
 public:
  explicit PointPlacingWindow(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = drawing::kLayout,
                                   .Keypad = keypad::kNone,
                                   .Input = InputPanel(TeacherPanel::PointsInAndOutOfFigure),
                                   .MakesOwnProblems = true,
                                   .Lock = TypingLock::FeedbackAnimation}) {
    pen_ = &Named("OptChon0", Stage().Add<Button>("btnWriteN.swf", kPenButton, Frame().Tips(), "Vẽ điểm", [this] {
      if (points_) points_->ChooseEraser(false);
    }));
    eraser_ = &Named("OptChon1", Stage().Add<Button>("btnTay.swf", kEraserButton, Frame().Tips(), "Xoá điểm", [this] {
      if (points_) points_->ChooseEraser(true);
    }));
  }

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.ProblemVariant = Random().RandomBetween(1, 3);
    problem.FirstOperationCode = Random().RandomBetween(1, kMostAsked);
    problem.SecondOperationCode = Random().RandomBetween(1, kMostAsked);
  }

  void LayOutProblem(const Problem& problem) override {
    const Whole variant = IsPlaneFigureKind(problem.ProblemVariant) ? problem.ProblemVariant : 1;
    const auto kind = static_cast<PlaneFigureKind>(variant);
    const Whole inside = std::clamp<Whole>(problem.FirstOperationCode, 1, kMostAsked);
    const Whole outside = std::clamp<Whole>(problem.SecondOperationCode, 1, kMostAsked);
    const QString figure = kFigureWords[variant - 1];
    Frame().SetInstruction(
        QString("Hãy vẽ %1 điểm ở trong %2 và %3 điểm ở ngoài %2.").arg(inside).arg(figure).arg(outside));
    points_ =
        &Named("Pic", Page().Add<PointPlacing>(kind, inside, outside, Random(), [this] { return IsTypingLocked(); }));
    points_->OnToolChange = [this] { ShowTools(); };
    SetAnswer<AnswerOf>(*points_);
    drawing::FitIntoRoom(*points_, BelowInstruction(drawing::kRoom));
    ShowTools();
  }

  void ShowTools() {
    const bool away = points_->AreToolsAway();
    pen_->setVisible(!away);
    eraser_->setVisible(!away);
    pen_->setOpacity(points_->IsErasing() ? 0.45 : 1);
    eraser_->setOpacity(points_->IsErasing() ? 1 : 0.45);
  }

  void ShowCorrectAnswer(bool shown) override {
    if (shown) points_->ShowSolution();
  }

  // The board is the answer; the frame owns answers, so it holds this stand-in that passes everything on.
  class AnswerOf final : public Answer {
   public:
    explicit AnswerOf(PointPlacing& points) : points_(points) {}
    bool IsEntered() const override { return points_.IsEntered(); }
    bool Mark() override { return points_.Mark(); }
    void Hint() override { points_.Hint(); }
    bool HasHint() const override { return true; }
    void Clear() override { points_.Clear(); }
    void Demonstrate(Hand& hand, Attempt attempt) override { points_.Demonstrate(hand, attempt); }

   private:
    PointPlacing& points_;
  };

  PointPlacing* points_ = nullptr;
  Button* pen_ = nullptr;
  Button* eraser_ = nullptr;
};

}  // namespace

void AddPointPlacingWindow(ExerciseList& list) { list.Add<PointPlacingWindow>("frmVeDiemTrongNgoai"); }

}  // namespace quorvia
