/*
 * Shows an item on one pan of a balance and has the pupil type its weight, either read from a
 * level balance or found by dragging weights onto the other pan. LayOutProblem builds the scene
 * from a Weighing and fills the places on the weights' pan, which are the record of what has been
 * placed. Drop and Remove change those places and then call ShowBalance, which derives the pans'
 * heights and the needle from them. Once an answer gets a verdict, the weights still on the shelf
 * disappear.
 */
#include "art/measures/scales_pictures.h"
#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "exercises/measures/scales/scales.h"
#include "platform/media/picture.h"
#include "platform/rectangles.h"
#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/answers/boxes/fields.h"
#include "services/blocks/columns/digit_row.h"
#include "services/blocks/moving/draggable.h"
#include "services/frame/exercise_list.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

using scales::Weighing;

// Where the balance stands, in twips from the top left of the problem's room. The pans' surfaces lie on one line when
// level; the resting weights stand on a shelf at the same height.
constexpr double kLevel = 1700;
constexpr double kItemPanMiddle = 1200;
constexpr double kWeightsPanMiddle = 4000;
constexpr QRectF kStand{0, 2500, scales_art::kStandSize.width(), scales_art::kStandSize.height()};
constexpr QPointF kDialMiddle{2600, 3250};
// Between the middles of the places on the weights' pan, and of the weights that rest on the shelf: the largest weights
// stand side by side.
constexpr double kPlaceGap = 900;
// By kind, the smallest weight first; AddRestingWeight is called with the same index.
constexpr double kRestingMiddles[] = {5820, 6720, 7650};
constexpr QRectF kShelf{5350, kLevel, 2750, 110};
constexpr double kAnswerLeft = 5350;
constexpr double kAnswerMiddle = 3300;
constexpr double kGap = 100;
constexpr TypeScale kType = type::kOrdinary;
constexpr TextStyle kLeadText{.Points = kType.Heading(), .Colour = palette::kGiven.OnBoard};
constexpr TextStyle kUnitText{.Points = kType.Story(), .Colour = palette::kGiven.OnBoard};

// A rectangle of `size` standing on `foot`.
QRectF StandingOn(QPointF foot, QSizeF size) {
  // The foot is the middle of the bottom edge: a size of 200 by 300 on foot (1000, 500) gives left
  // 900 and top 200.
  return {foot.x() - size.width() / 2, foot.y() - size.height(), size.width(), size.height()};
}

// The weight that the pupil types, after weighing the item where the problem asks for it.
class WeighedAnswer final : public Fields {
 public:
  // An empty function means that there is nothing to weigh, and the demonstration goes straight to
  // typing.
  explicit WeighedAnswer(std::function<void(Hand&)> weigh) : weigh_(std::move(weigh)) {}

  void Demonstrate(Hand& hand, Attempt attempt) override {
    if (weigh_) weigh_(hand);
    Fields::Demonstrate(hand, attempt);
  }

 private:
  std::function<void(Hand&)> weigh_;
};

// An item on one pan of a balance and weights for the other: the pupil weighs it, or reads a level balance, and types
// its weight.
class ScalesWindow final : public ExerciseWindow {
 public:
  explicit ScalesWindow(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 2,
                                   .Layout = kWideBoardWithKeyColumn,
                                   .Keypad = keypad::kDigitColumn,
                                   .Input = InputPanel(TeacherPanel::Weighing),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  // Picture is a child of the weights' pan and moves with it. Value is in kilograms or grams, not
  // in weight units.
  struct Place {
    PictureItem* Picture;
    Whole Value = 0;  // 0 when free
  };

  void BeforeDrawing(RunContext& context) override { context.CurrentProblem.HectareLitreFlag = 0; }
  void MakeFormProblem(Problem& problem) override { scales::DrawItem(problem, Random()); }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    Problem& problem = Context().CurrentProblem;
    // The kind is settled before DrawItem, which reads it to choose the table; a variant other
    // than kilograms becomes grams.
    problem.ProblemKind = problem.ProblemVariant == kWeighsInKilograms ? kWeighsInKilograms : kWeighsInGrams;
    problem.HectareLitreFlag = 0;
    scales::DrawItem(problem, Random());
    Pose(problem);
  }

  // A weighing starts again from an empty pan.
  void RedoProblem() override {
    if (!weighing_.PupilWeighs) return ExerciseWindow::RedoProblem();
    LayOutAgain();
  }

  // An empty verdict leaves the shelf as it is, so the pupil can go on weighing. When the balance
  // is only read, there is no shelf and resting_ is empty, hence the null check.
  std::optional<bool> CheckAnswer() override {
    const std::optional<bool> verdict = ExerciseWindow::CheckAnswer();
    if (verdict) {
      for (Draggable* weight : resting_) weight->hide();
      if (shelf_) shelf_->hide();
    }
    return verdict;
  }

  void LayOutProblem(const Problem& problem) override {
    weighing_ = Weighing::Of(problem);
    // These pointers belong to the previous layout and must be dropped before the new pictures are
    // added; places_ and resting_ are filled by appending, and their indexes count from 0.
    places_.clear();
    resting_.clear();
    shelf_ = nullptr;
    const QPointF origin = Page().mapRectFromScene(kWideBoardWithKeyColumn.Work).topLeft();
    const auto at = [origin](const QRectF& area) { return area.translated(origin); };
    Frame().SetInstruction(QString("%1 nặng bao nhiêu %2?")
                               .arg(weighing_.Item().Name, weighing_.Kind == scales::Unit::Grams ? "gam" : "kg"));

    const auto pan_area = [&](double middle) {
      // The picture's top is raised by kPanSurface so that the surface, not the picture's edge,
      // lies at kLevel.
      return at({middle - scales_art::kPanSize.width() / 2, kLevel - scales_art::kPanSurface,
                 scales_art::kPanSize.width(), scales_art::kPanSize.height()});
    };
    item_pan_ = &Named("imgDiacan(0)", Page().Add<PictureItem>("Khac/Doluong/diacan.gif", pan_area(kItemPanMiddle)));
    weights_pan_ =
        &Named("imgDiacan(1)", Page().Add<PictureItem>("Khac/Doluong/diacan.gif", pan_area(kWeightsPanMiddle)));
    // In the pan's own coordinates: the item and the places are children of the pans and follow
    // them when ShowBalance moves these.
    const QPointF surface(scales_art::kPanSize.width() / 2, scales_art::kPanSurface);
    Named("imgDV", item_pan_->Add<PictureItem>(weighing_.Item().Picture, StandingOn(surface, scales_art::kItemSize)));
    for (int i = 0; i < 3; ++i) {
      // Place 0 is in the middle, 1 to its left and 2 to its right. FreePlace takes the lowest
      // index, so a level balance of 7 units shows the 5 in the middle and the 2 on the left.
      const double offset = i == 0 ? 0 : i == 1 ? -kPlaceGap : kPlaceGap;
      // An empty place has no size, only a foot on the surface; Put grows the picture upwards from
      // that foot.
      auto& place = Named(QString("imgVo(%1)").arg(i),
                          weights_pan_->Add<PictureItem>("", StandingOn(surface + QPointF(offset, 0), {})));
      place.OnClick([this, i] { Remove(i); });
      places_.push_back({&place});
    }
    auto& stand = Named("Image1", Page().Add<PictureItem>("Khac/Doluong/giacan.gif", at(kStand)));
    stand.setZValue(1);
    dial_ = &Named("imgMuiten", Page().Add<PictureItem>("Khac/Doluong/muiten3.gif",
                                                        at(RectAround(kDialMiddle, scales_art::kDialSize))));
    dial_->setZValue(2);

    if (weighing_.PupilWeighs) {
      shelf_ = &Page().Add<Plate>(at(kShelf), colour::kBoardLine, kShelf.height() / 2);
      for (int kind = 0; kind < 3; ++kind)
        AddRestingWeight(kind, at(StandingOn({kRestingMiddles[kind], kLevel}, scales_art::WeightSize(kind))));
    } else {
      // Weighing::Of keeps the units between 1 and 7, which take at most two weights, so the three
      // places suffice.
      for (const int kind : scales::LevellingWeights(weighing_.Units())) Put(kind, FreePlace());
    }
    ShowBalance();

    auto& answer = SetAnswer<WeighedAnswer>(
        weighing_.PupilWeighs ? std::function<void(Hand&)>([this](Hand& hand) { Weigh(hand); }) : nullptr);
    auto& lead = Named("lblcauhoi(1)", Page().Add<Label>("Trả lời:", kLeadText));
    const double box_left = PlaceInRow({&lead}, origin.x() + kAnswerLeft, origin.y() + kAnswerMiddle) + kGap;
    // One character more than the longest answer needs: weights reach 700 g or 7 kg. The box is at
    // least three cells wide all the same.
    const int length = weighing_.Kind == scales::Unit::Grams ? 4 : 2;
    const Whole expected = weighing_.Weight;
    const QSizeF box_size(kCell.width() * std::max(length, 3), kCell.height() + 95);
    AnswerBox& box =
        answer.AddBox(Page(), {QPointF(box_left, origin.y() + kAnswerMiddle - box_size.height() / 2), box_size},
                      {.Expected = QString::number(expected),
                       .MaxLength = length,
                       .Matches =
                           [expected](const QString& text) {
                             bool is_number = false;
                             // Compared as a number, so 0700 counts as 700, while text that does
                             // not parse is refused by is_number.
                             return text.toLongLong(&is_number) == expected && is_number;
                           }},
                      EntryBoxStyle());
    AsSolution(AddSolutionWithUnit(box, weighing_.Symbol()));
    auto& unit = Named("LblDonvi(0)", Page().Add<Label>(weighing_.Symbol(), kUnitText));
    PlaceInRow({&unit}, box.Area().right() + kGap, box.Area().center().y());
  }

  void AddRestingWeight(int kind, const QRectF& area) {
    auto& weight = Named(QString("imgDrag(%1)").arg(kind), Page().Add<Draggable>(area));
    weight.Add<PictureItem>(WeightPicture(kind), weight.Rect());
    weight.setZValue(3);
    // A weight can be picked up only while typing is open and a place is free.
    weight.OnPick = [this] { return !IsTypingLocked() && Placed() < 3; };
    weight.OnDrop = [this, kind](const Draggable::Drop& drop) { Drop(kind, drop.Area); };
    // Weigh looks weights up as resting_[kind], so they have to be added in the order of their
    // kinds.
    resting_.push_back(&weight);
  }

  QString WeightPicture(int kind) const {
    return QString("Khac/Doluong/quacan%1%2.gif").arg(kind).arg(weighing_.Kind == scales::Unit::Grams ? "g" : "");
  }

  // Where a weight of the kind would stand on place i, on the stage.
  QRectF PlaceArea(int i, int kind) const {
    // Put keeps the bottom middle of a place when it changes the picture's size, so the foot found
    // here holds for an empty and a filled place alike.
    const QRectF place = places_[i].Picture->Area();
    const QPointF foot(place.center().x(), place.bottom());
    return weights_pan_->mapRectToScene(StandingOn(foot, scales_art::WeightSize(kind)));
  }

  // A weight dropped over the pan, or over the room above it where weights stand, lands on the nearest free place.
  void Drop(int kind, const QRectF& dropped) {
    std::vector<Draggable::Place> places;
    QRectF pan = weights_pan_->mapRectToScene(weights_pan_->Rect());
    // The target grows by the room that this kind would take on each place, since a weight stands
    // above the pan's own rectangle.
    for (int i = 0; i < 3; ++i) pan |= PlaceArea(i, kind);
    for (int i = 0; i < 3; ++i) places.push_back({PlaceArea(i, kind), places_[i].Value == 0, pan});
    const std::optional<std::size_t> landed = Draggable::LandingPlace(dropped, places);
    if (!landed) return;
    // The place gets its own picture and the draggable stays in resting_, so the same kind can be
    // used twice, as 4 = 2 + 2 requires.
    Put(kind, static_cast<int>(*landed));
    ShowBalance();
  }

  // Leaves the balance as it was: the caller runs ShowBalance after its last Put. A negative
  // index, FreePlace's answer for a full pan, is ignored.
  void Put(int kind, int i) {
    if (i < 0) return;
    Place& place = places_[i];
    const QRectF area = place.Picture->Area();
    place.Picture->SetArea(StandingOn({area.center().x(), area.bottom()}, scales_art::WeightSize(kind)));
    place.Picture->Load(WeightPicture(kind));
    place.Value = weighing_.WeightValues()[kind];
    // With no place left the resting weights are hidden; Remove brings them back.
    if (Placed() == 3) {
      for (Draggable* weight : resting_) weight->hide();
    }
  }

  void Remove(int i) {
    Place& place = places_[i];
    // Weights on a balance that is only to be read stay put, as do all weights once typing is
    // locked.
    if (!weighing_.PupilWeighs || IsTypingLocked() || place.Value == 0) return;
    place.Value = 0;
    place.Picture->Load("");
    for (Draggable* weight : resting_) weight->show();
    ShowBalance();
  }

  int FreePlace() const {
    for (int i = 0; i < 3; ++i) {
      if (places_[i].Value == 0) return i;
    }
    return -1;
  }

  int Placed() const {
    return static_cast<int>(std::ranges::count_if(places_, [](const Place& place) { return place.Value != 0; }));
  }

  Whole PlacedUnits() const {
    Whole total = 0;
    for (const Place& place : places_) total += place.Value;
    // Places hold real weights, so 500 g and 200 g come to 700 and give 7 units.
    return total / weighing_.UnitSize();
  }

  // Sets both heights from the level position rather than from the present one, so repeated calls
  // do not add up.
  void ShowBalance() {
    const scales::Balance balance = scales::BalanceOf(PlacedUnits(), weighing_.Units());
    const double top = Page().mapRectFromScene(kWideBoardWithKeyColumn.Work).top() + kLevel - scales_art::kPanSurface;
    item_pan_->setY(top + balance.ItemPan);
    weights_pan_->setY(top + balance.WeightsPan);
    // Picture 1 is the level needle, 2 leans to the weights and 3 to the item.
    dial_->Load(QString("Khac/Doluong/muiten%1.gif").arg(balance.Lean == 0 ? 1 : balance.Lean > 0 ? 2 : 3));
  }

  // For the robot pupil: the weights that level the balance, dropped over the pan one after another, a little off its
  // middle.
  void Weigh(Hand& hand) {
    int turn = 0;
    // The list is worked out from the item's weight alone and so presumes that the pan starts
    // empty.
    for (const int kind : scales::LevellingWeights(weighing_.Units())) {
      if (FreePlace() < 0) return;
      hand.Drag(*resting_[kind], *weights_pan_, Draggable::AimOver(weights_pan_->Rect(), turn++));
    }
  }

  Weighing weighing_;
  PictureItem* item_pan_ = nullptr;
  PictureItem* weights_pan_ = nullptr;
  PictureItem* dial_ = nullptr;
  Plate* shelf_ = nullptr;
  std::vector<Place> places_;
  std::vector<Draggable*> resting_;
};

}  // namespace

void AddScalesWindow(ExerciseList& list) { list.Add<ScalesWindow>("frmCan"); }

}  // namespace quorvia
