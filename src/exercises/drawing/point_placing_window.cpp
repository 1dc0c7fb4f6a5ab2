#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <limits>

#include "core/geometry/plane_figures.h"
#include "core/numbers/points.h"
#include "exercises/drawing/drawing_exercises.h"
#include "exercises/drawing/drawing_layout.h"
#include "exercises/drawing/plane_figure_item.h"
#include "platform/rectangles.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/windows/button.h"
#include "services/windows/tool_tip.h"

namespace quorvia {
namespace {

// The part of the board below its question, in the twips that the figures are given in.
constexpr QRectF kView{0, 1000, 8640, 5030};
// A press sets a dot whose box has its corner this far up and left of the pointer; that corner is what is tested.
constexpr QPointF kPointerToCorner{-20, -50};
// From the corner of a dot's box: the middle of the dot. Round the middle, the dot's own area, which the pen leaves
// alone and where the eraser takes the dot: wide enough that a dot set beside it stands apart from it.
constexpr QPointF kCornerToDot{37.5, 67.5};
constexpr QSizeF kDotArea{375, 345};
constexpr double kDotRadius = 66;
// Where a dot may stand: its middle clear of the outline by the gap that reads from the back of the class, and so far
// from every other dot's that each letter finds a place plainly nearest its own dot.
constexpr double kOutlineClearance = OutlineClearance(kDotRadius);
constexpr double kDotSpacing = kFigureDotSpacing;
// The places that the hint and the robot choose from: a lattice over the board, in from its edges by the room of a
// letter, and for the robot's presses a little farther from the outline and the dots than a press needs, since its
// pointer stands on whole pixels.
constexpr double kPlaceStep = 100;
constexpr double kEdgeRoom = 400;
constexpr double kPressSlack = 20;
constexpr QRectF kPenButton{10020, 3300, 705, 705};
constexpr QRectF kEraserButton{10020, 4350, 705, 705};
constexpr int kMostAsked = 5;
// How many of the clear places the hint and the robot try for one where every letter stands plainly nearest its dot.
constexpr int kMostRoomTries = 40;

// What the board says where it takes no dot or erases none, so that no press goes without a word.
const char* const kOnTheOutline = "Chỗ này sát đường viền của hình quá, em hãy vẽ điểm xa hơn một chút.";
const char* const kOnADot = "Chỗ này đã có điểm, em hãy vẽ điểm ở chỗ khác.";
const char* const kNoDotToErase = "Em hãy bấm vào điểm muốn xoá.";
const char* const kOnlyExtrasAfterHint = "Sau khi xem gợi ý, em chỉ xoá được những điểm thừa.";

enum class Class { Inside, Outside };

struct Dot {
  QPointF Corner;  // in the figure's twips
  QString Letter;
  int Order = 0;         // of placing
  bool IsExtra = false;  // one too many of its class
};

// The pupil's dots in two lists, inside and outside the figure, in the order of placing, and the hint's dots. The
// pen places a dot where the board is pressed, except in the outline's band or on a dot's own area, where the board
// says why; the eraser takes a dot away. Every dot on the board has a letter of its own.
class PointPlacing final : public Item, public LetteredDrawing {
 public:
  PointPlacing(Item* parent, PlaneFigureKind kind, Whole inside, Whole outside, RandomSource& random,
               std::function<bool()> is_locked)
      : Item(parent, QRectF({}, kView.size())),
        figure_(PlaneFigure::Of(kind, FigureScale::Placing)),
        outline_(OutlineOf(figure_, {})),
        asked_{inside, outside},
        random_(random),
        is_locked_(std::move(is_locked)) {
    setAcceptedMouseButtons(Qt::LeftButton);
    Add<PlaneFigureItem>(figure_, kView.topLeft()).setZValue(-1);
  }

  const LetterPlaces& Letters() const override { return letters_; }

  std::function<void()> OnToolChange;
  // Says why a press placed or erased nothing, or with an empty text that the last press did.
  std::function<void(const QString&)> OnRefusal;

  bool IsErasing() const { return erasing_; }
  bool IsHinted() const { return hinted_; }
  void ChooseEraser(bool erasing) {
    if (hinted_) return;
    erasing_ = erasing;
    Tell({});
    if (OnToolChange) OnToolChange();
  }
  // After a check the tools are put away until the problem is tried again.
  void PutAwayTools() {
    stopped_ = true;
    Tell({});
    if (OnToolChange) OnToolChange();
  }
  bool AreToolsAway() const { return stopped_; }

  bool IsEntered() const { return !dots_[0].empty() || !dots_[1].empty() || !hints_[0].empty() || !hints_[1].empty(); }
  // A check turns the pupil's dots green, but for those too many of their class, which turn red, as wrong boxes do.
  bool Mark() {
    stopped_ = true;
    Tell({});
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
    Tell({});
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
    for (const Class of : {Class::Inside, Class::Outside}) {
      for (Whole i = 0; i < counts[static_cast<int>(of)]; ++i) {
        const std::vector<QPointF> places = ClearPlaces(of, kPressSlack);
        if (places.empty()) break;
        const auto start = static_cast<std::size_t>(hand.Choose(static_cast<int>(places.size())));
        const QPointF corner =
            RoomyPlace(places, start, PointLetters()[FreeLetter(next_letter_)]).value_or(places[start]);
        hand.Click(*this, corner - kView.topLeft() - kPointerToCorner);
        hand.Note(QString("%1,%2").arg(corner.x()).arg(corner.y()));
      }
    }
  }

  // The places of the lattice where a press sets a dot of the class, `slack` farther from the outline and the dots
  // than a press needs, and `spacing` from every dot.
  std::vector<QPointF> ClearPlaces(Class of, double slack = 0, double spacing = kDotSpacing) const {
    std::vector<QPointF> places;
    for (const QPointF corner : PlacesOf(of)) {
      if (IsClearPlace(corner, slack, spacing)) places.push_back(corner);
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
    if (DotAt(at)) return Tell(kOnADot);
    if (!IsClearOfOutline(corner)) return Tell(kOnTheOutline);
    Tell({});
    const int letter = FreeLetter(next_letter_);
    next_letter_ = letter + 1;
    const Class of = figure_.Contains(corner) ? Class::Inside : Class::Outside;
    dots_[static_cast<int>(of)].push_back({corner, PointLetters()[letter], ++placed_});
    Changed();
  }

  void Tell(const QString& text) {
    if (OnRefusal) OnRefusal(text);
  }

  // The index of the first letter from `from` on, round to the first after the last, that no dot on the board has;
  // where every letter is taken, the one at `from`.
  int FreeLetter(int from) const {
    const QStringList letters = PointLetters();
    for (int k = 0; k < letters.size(); ++k) {
      const int index = static_cast<int>((from + k) % letters.size());
      if (!HasLetter(letters[index])) return index;
    }
    return static_cast<int>(from % letters.size());
  }

  bool HasLetter(const QString& letter) const {
    for (const std::vector<Dot>* dots : {&dots_[0], &dots_[1], &hints_[0], &hints_[1]}) {
      if (std::ranges::any_of(*dots, [&](const Dot& dot) { return dot.Letter == letter; })) return true;
    }
    return false;
  }

  // Whether a dot whose box has its corner there stands plainly inside or outside the figure, clear of the outline's
  // band by the gap that reads and `slack` more.
  bool IsClearOfOutline(QPointF corner, double slack = 0) const {
    for (const QPointF off :
         {QPointF(), QPointF(-slack, -slack), QPointF(slack, -slack), QPointF(-slack, slack), QPointF(slack, slack)}) {
      if (IsNearOutline(figure_, corner + off)) return false;
    }
    return outline_.Distance(corner + kCornerToDot) >= kOutlineClearance + slack;
  }

  // Whether a dot whose box has its corner there stands clear of the outline as a press needs, and `spacing` and
  // `slack` from every dot, the hint's as well as the pupil's: the places that the hint and the robot choose, apart
  // enough that each letter finds a place plainly nearest its own dot.
  bool IsClearPlace(QPointF corner, double slack = 0, double spacing = kDotSpacing) const {
    return IsClearOfOutline(corner, slack) && NearestDot(corner) >= spacing + slack;
  }

  // The places of the lattice on the class's side of the outline, clear of it but perhaps not of the dots.
  std::vector<QPointF> PlacesOf(Class of) const {
    std::vector<QPointF> places;
    const QRectF room = Inset(kView, kEdgeRoom).translated(-kCornerToDot);
    for (double y = room.top(); y <= room.bottom(); y += kPlaceStep) {
      for (double x = room.left(); x <= room.right(); x += kPlaceStep) {
        const QPointF corner(x, y);
        if (figure_.Contains(corner) == (of == Class::Inside) && !IsNearOutline(figure_, corner) &&
            outline_.Distance(corner + kCornerToDot) >= kOutlineClearance) {
          places.push_back(corner);
        }
      }
    }
    return places;
  }

  // The class and place of the pupil's dot whose own area holds the pointer, the last placed first.
  std::optional<std::pair<int, int>> DotAt(QPointF at) const {
    std::optional<std::pair<int, int>> found;
    for (int of = 0; of < 2; ++of) {
      for (int i = 0; i < std::ssize(dots_[of]); ++i) {
        if (RectAround(dots_[of][i].Corner + kCornerToDot, kDotArea).contains(at)) found = {of, i};
      }
    }
    return found;
  }

  // After a hint only the dots that it found too many may go.
  void Erase(QPointF at) {
    const std::optional<std::pair<int, int>> found = DotAt(at);
    if (!found) return Tell(kNoDotToErase);
    std::vector<Dot>& dots = dots_[found->first];
    if (hinted_ && !dots[found->second].IsExtra) return Tell(kOnlyExtrasAfterHint);
    Tell({});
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

  // Marks the dots that are too many and adds the missing ones, apart from the pupil's dots and from one another.
  void MarkCounts(bool inside, bool outside) {
    const bool wanted[] = {inside, outside};
    MarkExtras();
    for (const Class of : {Class::Inside, Class::Outside}) {
      if (wanted[static_cast<int>(of)]) PlaceHints(of);
    }
    Changed();
  }

  // Each missing dot of the class at a place drawn from those clear of the outline and of every dot, by half as much
  // again where there is room, so that its letter finds room too, and where every letter stands plainly nearest its
  // dot; or where every such place is taken, at the one farthest from the dots. Its letter is the next that no dot on
  // the board has, after the pupil's.
  void PlaceHints(Class of) {
    const int index = static_cast<int>(of);
    for (Whole i = Placed(of) + 1; i <= asked_[index]; ++i) {
      const QString letter = PointLetters()[FreeLetter(next_letter_)];
      // One draw for the dot, from the places apart by half as much again, or where there are none, by as much.
      std::optional<QPointF> place;
      std::optional<QPointF> drawn;
      std::optional<std::size_t> start;
      for (const double spacing : {kDotSpacing * 3 / 2, kDotSpacing}) {
        const std::vector<QPointF> places = ClearPlaces(of, 0, spacing);
        if (places.empty()) continue;
        if (!start) {
          start = static_cast<std::size_t>(random_.RandomBetween(0, static_cast<double>(places.size()) - 1));
          drawn = places[*start];
        }
        if ((place = RoomyPlace(places, *start % places.size(), letter))) break;
      }
      if (!place) place = drawn;
      if (!place) {
        const std::vector<QPointF> sides = PlacesOf(of);
        if (sides.empty()) continue;
        place = *std::ranges::max_element(sides, {}, [&](QPointF corner) { return NearestDot(corner); });
      }
      hints_[index].push_back({*place, letter});
      Changed();
    }
  }

  // How far the nearest dot, the pupil's or the hint's, stands from a dot at the corner.
  double NearestDot(QPointF corner) const {
    double nearest = std::numeric_limits<double>::max();
    for (const std::vector<Dot>* dots : {&dots_[0], &dots_[1], &hints_[0], &hints_[1]}) {
      for (const Dot& dot : *dots) nearest = std::min(nearest, QLineF(dot.Corner, corner).length());
    }
    return nearest;
  }

  static QPointF MiddleOf(const Dot& dot) { return dot.Corner - kView.topLeft() + kCornerToDot; }

  // The dots in the order in which their letters are placed: the pupil's in the order of placing, so that a new dot
  // moves none of those before it unless its letter would find no clear place there, then the hint's.
  std::vector<const Dot*> InLetterOrder() const {
    std::vector<const Dot*> all;
    for (const std::vector<Dot>& dots : dots_) {
      for (const Dot& dot : dots) all.push_back(&dot);
    }
    std::ranges::sort(all, {}, &Dot::Order);
    for (const std::vector<Dot>& dots : hints_) {
      for (const Dot& dot : dots) all.push_back(&dot);
    }
    return all;
  }

  void PlaceLetters(LetterPlaces& letters, const std::vector<const Dot*>& dots) const {
    letters.Clear(Rect());
    AddOutline(letters, figure_, kView.topLeft());
    std::vector<LetterPlaces::Wanted> wanted;
    for (const Dot* dot : dots) {
      letters.AddDot(MiddleOf(*dot), kDotRadius);
      wanted.push_back({.Point = MiddleOf(*dot), .Letter = dot->Letter});
    }
    letters.PlaceTogether(wanted);
  }

  // The first of `places`, from the one at `start` on and round to it, of the first few tried, where a dot lettered
  // so leaves every letter on the board plainly nearest its dot: where the hint and the robot set dots, so that they
  // crowd no letter.
  std::optional<QPointF> RoomyPlace(const std::vector<QPointF>& places, std::size_t start,
                                    const QString& letter) const {
    for (std::size_t k = 0; k < std::min<std::size_t>(places.size(), kMostRoomTries); ++k) {
      const QPointF corner = places[(start + k) % places.size()];
      if (letters_.HasRoomFor(MiddleOf({.Corner = corner}), letter, kDotRadius)) return corner;
    }
    return std::nullopt;
  }

  void Changed() {
    PlaceLetters(letters_, InLetterOrder());
    update();
  }

  void Paint(QPainter& painter) override {
    const std::vector<const Dot*> dots = InLetterOrder();
    for (int i = 0; i < std::ssize(dots); ++i) {
      const Dot& dot = *dots[i];
      const bool is_hint = i >= Placed(Class::Inside) + Placed(Class::Outside);
      const QColor ink = is_hint       ? palette::kSolution.OnBoard
                         : dot.IsExtra ? palette::kWrong.OnBoard
                         : judged_     ? palette::kRight.OnBoard
                                       : palette::kEntry.OnBoard;
      painter.setPen(Qt::NoPen);
      painter.setBrush(ink);
      painter.drawEllipse(MiddleOf(dot), kDotRadius, kDotRadius);
      letters_.Draw(painter, i, ink);
    }
  }

  PlaneFigure figure_;
  Boundary outline_;  // in the figure's twips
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
    points_->OnRefusal = [this](const QString& text) {
      if (refusal_shown_ || !text.isEmpty()) Frame().Tips().Show(*pen_, text, ToolTip::Side::Above);
      refusal_shown_ = !text.isEmpty();
    };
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
  bool refusal_shown_ = false;
  Button* pen_ = nullptr;
  Button* eraser_ = nullptr;
};

}  // namespace

void AddPointPlacingWindow(ExerciseList& list) { list.Add<PointPlacingWindow>("frmVeDiemTrongNgoai"); }

}  // namespace quorvia
