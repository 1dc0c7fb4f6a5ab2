/*
 * Runs a game in which the pupil picks an amount, drops the pitcher over a bucket, double-clicks
 * to pour litre by litre and writes what is left. Dropping the pitcher ends the choice of the
 * amount; from then on Pour and EndPour alternate, with pouring_bucket_ naming the bucket in
 * between. Pour counts the litre at once and starts a timer, and EndPour only restores the
 * pictures. The right answer is read from pouring_ whenever it is needed, so it follows every
 * further pour.
 */
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTimer>

#include "art/kit/painting.h"
#include "art/measures/capacity_pictures.h"
#include "exercises/measures/capacity/pouring.h"
#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "platform/media/picture.h"
#include "platform/rectangles.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/fields.h"
#include "services/blocks/columns/digit_row.h"
#include "services/blocks/moving/draggable.h"
#include "services/frame/exercise_list.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

using pouring::Pouring;

// Where things stand, in twips from the top left of the problem's room.
constexpr QRectF kUpArrow{0, 0, 700, 350};
constexpr double kFirstNumberTop = 450;
constexpr double kNumberPitch = 500;
constexpr QSizeF kNumberSize{700, 420};
constexpr QRectF kDownArrow{0, 3000, 700, 350};
constexpr QPointF kBuckets[] = {{4100, 1000}, {1300, 1000}};  // bucket 0 on the right, bucket 1 on the left
constexpr QSizeF kBucketSize{capacity_art::kContainerSide, capacity_art::kContainerSide};
// Added to a bucket's corner: the place over bucket 1 at (1300, 1000) starts at (2380, 670).
constexpr QPointF kPlaceOffset{1080, -330};  // of the pitcher's place from its bucket
constexpr QPointF kPitcherRest{6650, 0};
constexpr QRectF kContainerFrame{6150, 1350, 1850, 2150};
constexpr double kLitresMiddle = 1130;  // of the big container's litres, above its frame
// The most a bucket holds, said under the two buckets.
constexpr QPointF kMostMiddle{(kBuckets[0].x() + kBuckets[1].x() + capacity_art::kContainerSide) / 2, 2950};
constexpr QRectF kChangeButton{5480, 1950, 580, 580};
constexpr double kLineMiddle = 3800;
constexpr double kLineLeft = 800;
constexpr double kGap = 100;
constexpr int kPourMs = 1200;
constexpr TypeScale kType = type::kOrdinary;
// The cards of the column hold what the pupil may write.
constexpr TextStyle kNumberText{.Points = kType.Entry(), .Colour = palette::kGiven.OnLight, .Typeface = Face::Friendly};
// The litres written on a bucket.
constexpr TextStyle kLitresText{.Points = kType.Label(), .Colour = colour::kBlue, .Typeface = Face::Friendly};
constexpr TextStyle kMaxText{.Points = kType.Story(), .Colour = palette::kGiven.OnBoard, .Typeface = Face::Friendly};
// The litres in the big container, which the pupil chooses on the column of numbers.
constexpr TextStyle kBigText{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard, .Typeface = Face::Friendly};
constexpr TextStyle kLineText{.Points = kType.Entry(), .Colour = palette::kGiven.OnBoard};

// A number of the column, on a card that lights up under the pointer.
class NumberCard final : public Item {
 public:
  NumberCard(Item* parent, const QRectF& area) : Item(parent, area) {
    label_ = &Add<Label>("", kNumberText, Rect());
    // Paint chooses its colour by the hover state, so a change of that state has to cause a
    // repaint.
    OnHover([this](bool) { update(); });
  }

  // An empty number hides the card, which is how a page close to 50 shows fewer than five.
  void SetNumber(const QString& number) {
    label_->SetText(number);
    setVisible(!number.isEmpty());
  }
  const QString& Number() const { return label_->Text(); }

 private:
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    FillRounded(painter, Rect(), 140, IsHovered() ? colour::kGold : colour::kCream);
  }

  Label* label_;
};

// A place over a bucket, which holds the pitcher: it can be dragged to the other place, and a double-click pours.
class PitcherPlace final : public Draggable {
 public:
  PitcherPlace(Item* parent, const QRectF& area) : Draggable(parent, area) { picture_ = &Add<PictureItem>("", Rect()); }

  bool HoldsPitcher() const { return holds_; }
  // The flag decides whether this place can be dragged, poured from or dropped on; the picture
  // merely follows it.
  void SetPitcher(bool holds) {
    holds_ = holds;
    picture_->Load(holds ? "Khac/Doluong/rot1.gif" : "");
  }

  std::function<void()> OnDoubleClick;

 private:
  // The event is not passed on, because Qt's default double-click handler treats it as another
  // mouse press.
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && OnDoubleClick) OnDoubleClick();
  }

  PictureItem* picture_;
  bool holds_ = false;
};

// The subtraction that the pupil answers, after pouring where nothing was poured yet. Before the first pour there is
// nothing to answer, and keys write nothing.
class PouredAnswer final : public Fields {
 public:
  // `pour` gets litres into the buckets for the robot pupil; `left` gives the remainder, or
  // nothing while both buckets are empty.
  PouredAnswer(std::function<void(Hand&)> pour, std::function<std::optional<Whole>()> left)
      : pour_(std::move(pour)), left_(std::move(left)) {}

  // Pouring comes first, because before it there is no subtraction and the box is hidden.
  void Demonstrate(Hand& hand, Attempt attempt) override {
    pour_(hand);
    Fields::Demonstrate(hand, attempt);
  }
  bool TypeEntries(Hand& hand, const QStringList& entries) override {
    pour_(hand);
    return Fields::TypeEntries(hand, entries);
  }
  void TypeCharacter(QChar character) override {
    if (left_()) Fields::TypeCharacter(character);
  }
  void KeypadKey(const QString& command) override {
    if (left_()) Fields::KeypadKey(command);
  }

 protected:
  // The index is ignored, as there is one box. The entry is worked out at the moment of asking,
  // after any pours; the 0 stands in only while nothing has been poured.
  QString RightEntry(int) const override { return QString::number(left_().value_or(0)); }

 private:
  std::function<void(Hand&)> pour_;
  std::function<std::optional<Whole>()> left_;
};

// Litres poured by the pitcher from a big container into two buckets: the pupil writes how many are left.
class PouringGame final : public ExerciseWindow {
 public:
  explicit PouringGame(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kWideBoardWithKeyColumn,
                                   .Instruction = "Rót nước vào xô rồi tính số lít nước còn lại:",
                                   .Keypad = keypad::kDigitColumn,
                                   .Input = InputPanel(TeacherPanel::Pouring),
                                   .MakesOwnProblems = true,
                                   .Lock = TypingLock::HiddenKeypad}) {
    // Each start of the timer ends one pour; a repeating timer would go on calling EndPour.
    timer_.setSingleShot(true);
    timer_.setInterval(kPourMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { EndPour(); });
  }

 private:
  void BeforeDrawing(RunContext& context) override { context.CurrentProblem.HectareLitreFlag = 0; }
  // QuestionType picks one of three sets of pictures and SmallValues[2] the litres in the big
  // container. The pupil may still change both on the board, the litres only until the pitcher is
  // placed.
  void MakeFormProblem(Problem& problem) override {
    problem.QuestionType = Random().RandomBetween(1, 3);
    problem.SmallValues[2] = Random().RandomBetween(10, 30);
  }
  // A pour that is under way ends at once, so that the pitcher is back over its bucket.
  void StopActivity() override { EndPour(); }

  void LayOutProblem(const Problem& problem) override {
    // Kept within 1 to 3 because the number goes into picture file names.
    kind_ = static_cast<int>(std::clamp<Whole>(problem.QuestionType, 1, 3));
    // A fresh Pouring has both buckets at 0, so HasPoured is false and the answer stays closed.
    pouring_ = {.Big = std::clamp<Whole>(problem.SmallValues[2], pouring::kFewestLitres, pouring::kMostLitres)};
    choosing_ = true;
    pouring_bucket_.reset();
    // At adds this offset to the constants above, so it must be known before the first item is
    // placed.
    origin_ = Page().mapRectFromScene(kWideBoardWithKeyColumn.Work).topLeft();
    Frame().SetButtonsDisabled(true);  // until a pour shows

    up_ = &Named("Image4(1)", Page().Add<PictureItem>("Khac/Doluong/muitenlen.gif", At(kUpArrow)));
    down_ = &Named("Image4(0)", Page().Add<PictureItem>("Khac/Doluong/muitenxuong.gif", At(kDownArrow)));
    // The page is looked up when the arrow is clicked, not now, so one handler serves every page.
    up_->OnClick([this] { TurnPage(pouring::PageBefore(first_number_)); });
    down_->OnClick([this] { TurnPage(pouring::PageAfter(first_number_)); });
    cards_.clear();
    for (int i = 0; i < pouring::kNumbersShown; ++i) {
      auto& card = Named(QString("lblNum(%1)").arg(i + 1),
                         Page().Add<NumberCard>(At({{0, kFirstNumberTop + i * kNumberPitch}, kNumberSize})));
      // Reads the number at the click, since the same card shows another number after a page turn.
      card.OnClick([this, &card] { ChooseAmount(card.Number()); });
      cards_.push_back(&card);
    }
    // Needs all five cards and both arrows to exist.
    TurnPage(first_number_);

    for (int i = 0; i < 2; ++i) {
      buckets_[i] = &Named(QString("ImgMinhHoa(%1)").arg(i),
                           Page().Add<PictureItem>(BucketPicture(), At({kBuckets[i], kBucketSize})));
      // A click on the bucket being filled cuts its pour short; the litre has already been
      // counted.
      buckets_[i]->OnClick([this, i] {
        if (pouring_bucket_ == i) EndPour();
      });
      litres_[i] = &Named(QString("lblnhan(%1)").arg(i), Page().Add<Label>("", kLitresText));
      litres_[i]->setZValue(1);
      places_[i] = &Named(QString("Imgvo(%1)").arg(i),
                          Page().Add<PitcherPlace>(At({kBuckets[i] + kPlaceOffset, capacity_art::kPitcherSize})));
      // Places lie above the buckets and their litres, and the loose pitcher at 3 above the
      // places.
      places_[i]->setZValue(2);
      places_[i]->OnPick = [this, i] { return places_[i]->HoldsPitcher() && !IsTypingLocked(); };
      places_[i]->OnDrop = [this, i](const Draggable::Drop& drop) { MovePitcher(i, drop.Area); };
      places_[i]->OnDoubleClick = [this, i] { Pour(i); };
    }
    pitcher_ = &Named("Imgdrag", Page().Add<Draggable>(At({kPitcherRest, capacity_art::kPitcherSize})));
    pitcher_->Add<PictureItem>("Khac/Doluong/rot1.gif", pitcher_->Rect());
    pitcher_->setZValue(3);
    // The loose pitcher can be picked up only until it has been placed; after that it is dragged
    // as a PitcherPlace.
    pitcher_->OnPick = [this] { return choosing_ && !IsTypingLocked(); };
    pitcher_->OnDrop = [this](const Draggable::Drop& drop) { PutPitcher(drop.Area); };

    frame_ = &Named("Shape1", Page().Add<ContainerFrame>(At(kContainerFrame)));
    container_ = &Named("Imgmau", Page().Add<PictureItem>(QString("Khac/Doluong/lorot%1.gif").arg(kind_),
                                                          Inset(At(kContainerFrame), 100)));
    big_ = &Named("lblnhan(2)", Page().Add<Label>("", kBigText));
    max_ = &Named("lblMax", Page().Add<Label>(QString("Mỗi xô chứa được %1 l").arg(pouring::kBucketHolds), kMaxText));
    PlaceInRowAround({max_}, origin_.x() + kMostMiddle.x(), origin_.y() + kMostMiddle.y());
    change_ = &Named("Image2", Page().Add<PictureItem>("Khac/Doluong/doibinh.gif", At(kChangeButton)));
    change_->OnClick([this] { ChangeKind(); });
    ShowBig();

    line_ = &Named("lblda(2)", Page().Add<Label>("", kLineText));
    line_->hide();
    auto& answer = SetAnswer<PouredAnswer>(
        [this](Hand& hand) { PourForRobot(hand); },
        [this] { return pouring_.HasPoured() ? std::optional(pouring_.Left()) : std::nullopt; });
    box_ = &answer.AddBox(Page(), {{}, QSizeF(kCell.width() * 3, kCell.height() + 95)},
                          {.Expected = QString::number(pouring_.Left()),
                           .MaxLength = 2,
                           .Matches =
                               [this](const QString& text) {
                                 // Compares with the litres left at the time of the check: 20 with
                                 // 3 and 2 poured wants 15. The flag rejects text that is no
                                 // number, which parses to 0 and would match when 10 litres are
                                 // all poured out.
                                 bool is_number = false;
                                 return text.toLongLong(&is_number) == pouring_.Left() && is_number;
                               }},
                          EntryBoxStyle());
    // Has no position yet; ShowSubtraction places and shows it on the first pour.
    box_->hide();
    solution_ = &AsSolution(AddSolutionWithUnit(*box_, "lít"));
    unit_ = &Named("lblDvDA(2)", Page().Add<Label>("lít", kLineText));
    unit_->hide();
  }

  // Turns a rectangle measured from the corner of the problem's room into page coordinates.
  QRectF At(const QRectF& area) const { return area.translated(origin_); }
  QString BucketPicture() const { return QString("Khac/Doluong/xotru%1.gif").arg(kind_); }

  void ShowBig() {
    big_->SetText(QString("%1 lít").arg(pouring_.Big));
    // Centred again after each change, because the width of the text varies with the number.
    PlaceInRowAround({big_}, At(kContainerFrame).center().x(), origin_.y() + kLitresMiddle);
  }

  void TurnPage(Whole first) {
    first_number_ = first;
    const QStringList numbers = pouring::NumberPage(first);
    for (int i = 0; i < pouring::kNumbersShown; ++i) cards_[i]->SetNumber(numbers[i]);
    // A dimmed arrow still takes clicks, but PageBefore and PageAfter then return the same page:
    // from 10, max(10 - 5, 10) is 10.
    up_->setOpacity(first > pouring::kFewestLitres ? 1 : 0.3);
    down_->setOpacity(pouring::PageAfter(first) != first ? 1 : 0.3);
  }

  // A card that shows no number chooses nothing.
  void ChooseAmount(const QString& number) {
    // Once the pitcher stands over a bucket the amount is fixed, since the subtraction starts from
    // it.
    if (!choosing_ || IsTypingLocked() || number.isEmpty()) return;
    pouring_.Big = number.toLongLong();
    ShowBig();
  }

  void ChangeKind() {
    if (IsTypingLocked()) return;
    // Goes round 1, 2, 3 and back to 1.
    kind_ = kind_ % 3 + 1;
    container_->Load(QString("Khac/Doluong/lorot%1.gif").arg(kind_));
    // Both buckets are reloaded in the new kind, and one that is being filled keeps its pouring
    // picture.
    for (int i = 0; i < 2; ++i) ShowBucket(i, pouring_bucket_ == i);
  }

  void ShowBucket(int i, bool pours) {
    const QRectF still = At({kBuckets[i], kBucketSize});
    if (pours) {
      // The pouring picture has a size of its own, so it is shifted by the bucket's offset to keep
      // the bucket where it stood.
      buckets_[i]->SetArea({still.topLeft() - capacity_art::kPouringBucketOffset, capacity_art::kPouringSize});
      buckets_[i]->Load(QString("Khac/Doluong/rotnuoc%1.gif").arg(kind_));
    } else {
      buckets_[i]->SetArea(still);
      buckets_[i]->Load(BucketPicture());
    }
  }

  // The pitcher's place over each bucket, reached by dropping the pitcher over the bucket or the place.
  std::vector<Draggable::Place> PlacesFor(std::optional<int> moving) const {
    // Entry i stands for bucket i, so the index that LandingPlace returns can be used directly as
    // a bucket number. Occupied places and the one being dragged are marked as not free. With no
    // `moving`, comparing i with the empty optional gives unequal, so that test excludes nothing.
    std::vector<Draggable::Place> places;
    for (int i = 0; i < 2; ++i) {
      const QRectF place = places_[i]->mapRectToScene(places_[i]->Rect());
      places.push_back({place, i != moving && !places_[i]->HoldsPitcher(), BucketOnStage(i)});
    }
    return places;
  }

  QRectF BucketOnStage(int i) const { return Page().mapRectToScene(At({kBuckets[i], kBucketSize})); }

  void PutPitcher(const QRectF& dropped) {
    const std::optional<std::size_t> landed = Draggable::LandingPlace(dropped, PlacesFor(std::nullopt));
    // Dropped away from any free place, the pitcher changes nothing here and the amount can still
    // be chosen.
    if (!landed) return;
    places_[*landed]->SetPitcher(true);
    pitcher_->hide();
    choosing_ = false;  // the amount is fixed from now on
  }

  void MovePitcher(int from, const QRectF& dropped) {
    const std::optional<std::size_t> landed = Draggable::LandingPlace(dropped, PlacesFor(from));
    if (!landed) return;
    // Ends a running pour while the pitcher still belongs to this place. Otherwise pouring_bucket_
    // would stay set and Pour would refuse the new bucket until the timer ran out.
    if (pouring_bucket_ == from) EndPour();
    places_[from]->SetPitcher(false);
    places_[*landed]->SetPitcher(true);
  }

  void Pour(int i) {
    // One pour at a time, and only from the place that has the pitcher.
    if (IsTypingLocked() || !places_[i]->HoldsPitcher() || pouring_bucket_) return;
    // Refused when the bucket holds 10 or nothing is left; no picture or text has changed by then.
    if (!pouring_.Pour(i)) return;
    pouring_bucket_ = i;
    ShowBucket(i, true);
    // Hidden while the pour shows; EndPour brings it back.
    places_[i]->hide();
    litres_[i]->SetText(QString("%1 l").arg(pouring_.Buckets[i]));
    const QRectF bucket = At({kBuckets[i], kBucketSize});
    PlaceInRowAround({litres_[i]}, bucket.left() + bucket.width() * capacity_art::kBucketPatch.x(),
                     bucket.top() + bucket.height() * capacity_art::kBucketPatch.y());
    // The litre is already in pouring_, so the subtraction shows the new amount while the picture
    // is still pouring.
    ShowSubtraction();
    timer_.start();
  }

  // Reached from the timer, a click on the bucket, a move of the pitcher, a check and
  // StopActivity. With no pour under way it does no more than stop the timer.
  void EndPour() {
    timer_.stop();
    if (!pouring_bucket_) return;
    // Cleared before ShowBucket and show run, so the pour counts as over from here on.
    const int i = *std::exchange(pouring_bucket_, std::nullopt);
    ShowBucket(i, false);
    places_[i]->show();
    Frame().SetButtonsDisabled(false);
  }

  void ShowSubtraction() {
    line_->SetText(pouring_.Subtraction());
    WriteUnderBox(*solution_, *box_, QString::number(pouring_.Left()), "lít");
    line_->show();
    const double middle = origin_.y() + kLineMiddle;
    // The line grows when the second bucket gets its first litre, from "20 lít - 3 lít =" to "20
    // lít - 3 lít - 2 lít =", so box and unit are placed anew after every pour.
    const double left = PlaceInRow({line_}, origin_.x() + kLineLeft, middle) + kGap;
    box_->SetArea({{left, middle - box_->Area().height() / 2}, box_->Area().size()});
    box_->show();
    PlaceInRow({unit_}, box_->Area().right() + kGap, middle);
    unit_->show();
  }

  // The check and the hint need a subtraction to answer; a check before it is not counted.
  std::optional<bool> CheckAnswer() override {
    if (!pouring_.HasPoured()) return std::nullopt;
    const std::optional<bool> verdict = ExerciseWindow::CheckAnswer();
    // Without a verdict the board stays as it is and a running pour goes on.
    if (!verdict) return verdict;
    EndPour();
    for (Item* item : std::initializer_list<Item*>{container_, frame_, change_, big_}) item->hide();
    // The reminder of what a bucket holds stays only after a wrong answer, and only while the
    // solution is not showing.
    max_->setVisible(!*verdict && !solution_->isVisible());
    return verdict;
  }

  void ShowHint() override {
    if (pouring_.HasPoured()) ExerciseWindow::ShowHint();
  }

  // The buckets keep their water, and the pupil may pour on.
  void RedoProblem() override {
    ExerciseWindow::RedoProblem();
    // Brings back what CheckAnswer hid; pouring_ is not reset, so the subtraction still holds.
    for (Item* item : std::initializer_list<Item*>{container_, frame_, change_, big_, max_}) item->show();
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    Pose(Context().CurrentProblem);
  }

  // For the robot pupil: the pitcher dropped over a bucket, a few litres poured into each bucket.
  void PourForRobot(Hand& hand) {
    // Demonstrate and TypeEntries both come through here, so a later call must not pour again and
    // change the answer.
    if (pouring_.HasPoured()) return;
    // Clicks a number card in about half the runs, and never a hidden one.
    if (NumberCard* card = cards_[hand.Choose(pouring::kNumbersShown)]; card->isVisible() && hand.Choose(2) == 0) {
      hand.Click(*card);
    }
    const int first = hand.Choose(2);
    hand.Drag(*pitcher_, *buckets_[first], Draggable::AimOver(buckets_[first]->Rect(), first));
    for (const int i : {first, 1 - first}) {
      // One to three litres per bucket, six at most, so neither the 10 a bucket holds nor the 10
      // or more in the big container is exceeded.
      for (int pours = 1 + hand.Choose(3); pours > 0; --pours) {
        hand.DoubleClick(*places_[i]);
        // The first pour runs its course; the others are cut short by a click on the bucket.
        const bool first_pour = pouring_.Buckets[0] + pouring_.Buckets[1] == 1;
        if (first_pour && !hand.PrefersMouse()) {
          hand.WaitUntil([this] { return !pouring_bucket_; });
        } else {
          hand.Click(*buckets_[i]);
        }
      }
      // Moves the pitcher to the other bucket once the first is done, since Pour works only where
      // the pitcher is.
      if (i == first)
        hand.Drag(*places_[first], *buckets_[1 - first], Draggable::AimOver(buckets_[1 - first]->Rect(), i + 2));
    }
  }

  QTimer timer_;
  int kind_ = 1;
  // The one record of the litres; texts, expected answer and checks are all derived from it.
  Pouring pouring_;
  // True until the pitcher is first dropped on a place.
  bool choosing_ = true;
  // The bucket whose pour is showing, empty between pours.
  std::optional<int> pouring_bucket_;
  Whole first_number_ = pouring::kFewestLitres;  // the column keeps its page from problem to problem
  QPointF origin_;
  // The item pointers from here on are set anew by each LayOutProblem.
  PictureItem* up_ = nullptr;
  PictureItem* down_ = nullptr;
  std::vector<NumberCard*> cards_;
  std::array<PictureItem*, 2> buckets_{};
  std::array<Label*, 2> litres_{};
  std::array<PitcherPlace*, 2> places_{};
  Draggable* pitcher_ = nullptr;
  Item* frame_ = nullptr;
  PictureItem* container_ = nullptr;
  Label* big_ = nullptr;
  Label* max_ = nullptr;
  PictureItem* change_ = nullptr;
  Label* line_ = nullptr;
  AnswerBox* box_ = nullptr;
  Label* solution_ = nullptr;
  Label* unit_ = nullptr;
};

}  // namespace

void AddPouringGame(ExerciseList& list) { list.Add<PouringGame>("frmtruLit"); }

}  // namespace quorvia
