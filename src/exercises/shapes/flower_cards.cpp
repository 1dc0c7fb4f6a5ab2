#include <QPainter>

#include "core/numbers/random_lists.h"
#include "exercises/shapes/shape_exercises.h"
#include "platform/media/picture.h"
#include "services/answers/toggled_objects.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr int kCards = 12;
constexpr int kColumns = 4;
constexpr QSizeF kCard{1500, 1500};  // 100 pixels
constexpr double kColumnPitch = 1850;
constexpr double kRowPitch = 1700;
constexpr double kCardInset = 90;
constexpr BoardLayout kLayout{
    .Board = kWideBoardWithKeyRow.Board, .Work{1060, 2150, 8000, 4700}, .FeedbackAnimation{9250, 3200, 1700, 1400}};
const char* const kShapeNames[] = {"hình tròn", "hình vuông", "hình chữ nhật", "hình tam giác"};
constexpr int kObjectsOfAShape = 9;
constexpr double kQuestionGap = 150;  // between the question of two lines and the cards
const QColor kBacks[] = {{0x2E, 0x7D, 0x32}, {0xC2, 0x18, 0x5B}, {0xF5, 0x7F, 0x17}, {0x6A, 0x1B, 0x9A}};

// The object that a face number stands for: shape group and picture, as 23 for the third square object.
QString FacePicture(Whole face) { return QString("HinhHoc/%1.gif").arg(face); }
QString BackPicture(Whole back) { return QString("HinhHoc/H%1.gif").arg(back); }

// The card under its picture: coloured on its back, white on its face.
class CardGround final : public Item {
 public:
  CardGround(Item* parent, const QRectF& area, QColor back) : Item(parent, area), back_(back) {}

  void SetFaceUp(bool up) {
    up_ = up;
    update();
  }

 private:
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(up_ ? QColor(0xB0, 0xBE, 0xC5) : back_.lighter(150), 40));
    painter.setBrush(up_ ? QColor(0xFF, 0xFD, 0xF5) : back_);
    painter.drawRoundedRect(Rect().adjusted(20, 20, -20, -20), 160, 160);
  }

  QColor back_;
  bool up_ = false;
};

// A card that shows a flower on its back, or the object on its face once it is turned.
class FlowerCard final : public Toggle {
 public:
  FlowerCard(Item* parent, const QRectF& area, Whole back, Whole face)
      : Toggle(parent, area),
        back_(back),
        face_(face),
        ground_(Add<CardGround>(Rect(), kBacks[(back - 1) & 3])),
        picture_(
            Add<PictureItem>(BackPicture(back), Rect().adjusted(kCardInset, kCardInset, -kCardInset, -kCardInset))) {
    // The marks of a correction lie over the card.
    for (Item* item : std::initializer_list<Item*>{&ground_, &picture_}) {
      item->setFlag(QGraphicsItem::ItemStacksBehindParent);
      item->setAcceptedMouseButtons(Qt::NoButton);
    }
    setCursor(Qt::PointingHandCursor);
    OnClick([this] { OnToggle(); });
  }

 private:
  void ShowChosen(bool up) override { ShowFace(up || Corrected() == Correction::Missing); }
  // A card that the pupil missed is turned, to show what it hides.
  void ShowCorrected(Correction correction) override { ShowFace(IsChosen() || correction == Correction::Missing); }

  void ShowFace(bool up) {
    picture_.Load(up ? FacePicture(face_) : BackPicture(back_));
    ground_.SetFaceUp(up);
  }

  Whole back_;
  Whole face_;
  CardGround& ground_;
  PictureItem& picture_;
};

// Twelve cards face down; the pupil turns those that hide an object of the shape asked, and no more than there are.
class FlowerCards final : public ExerciseWindow {
 public:
  explicit FlowerCards(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = kLayout,
                                   .Keypad = keypad::kNone,
                                   .Input = InputPanel(TeacherPanel::HiddenShapes),
                                   .MakesOwnProblems = true}) {}

 private:
  // How many to find in NumberLimit and their shape in QuestionType; the flowers by card in ItemList, the objects in
  // NumberList.
  void MakeFormProblem(Problem& problem) override {
    problem.NumberLimit = Random().RandomBetween(3, 5);
    problem.QuestionType = Random().RandomItem(std::vector<Whole>{1, 2, 4});  // only the teacher asks for oblongs
    DealCards(problem);
  }

  void DealCards(Problem& problem) {
    const Whole target = std::clamp<Whole>(problem.QuestionType, 1, 4);
    const Whole count = std::clamp<Whole>(problem.NumberLimit, 3, 5);
    problem.ItemList.clear();
    for (int card = 0; card < kCards; ++card) problem.ItemList.push_back(Random().RandomBetween(1, 4));
    const std::vector<Whole> places = RandomPicks(Random(), kCards - 1, 0, count);
    std::vector<Whole> others;
    for (Whole shape = 1; shape <= 4; ++shape) {
      if (shape != target) others.push_back(shape);
    }
    problem.NumberList.clear();
    for (int card = 0; card < kCards; ++card) {
      const bool is_target = std::ranges::find(places, card) != places.end();
      const Whole shape = is_target ? target : others[Random().RandomBetween(0, 2)];
      problem.NumberList.push_back(shape * 10 + Random().RandomBetween(1, kObjectsOfAShape));
    }
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    DealCards(Context().CurrentProblem);
    Pose(Context().CurrentProblem);
  }

  void LayOutProblem(const Problem& problem) override {
    const Whole target = std::clamp<Whole>(problem.QuestionType, 1, 4);
    const Whole count = std::clamp<Whole>(problem.NumberLimit, 3, 5);
    Frame().SetInstruction(
        QString("Bạn hãy lật các bông hoa lên để tìm %1 vật có dạng %2.").arg(count).arg(kShapeNames[target - 1]));
    // The question takes two lines, which leave the cards as much room under them as one line does.
    QRectF room = Work().Room();
    room.setTop(room.top() + kQuestionGap);
    Work().SetRoom(room);
    std::vector<Toggle*> cards;
    std::vector<bool> wanted;
    for (int card = 0; card < kCards; ++card) {
      const Whole face = card < std::ssize(problem.NumberList) ? problem.NumberList[card] : 11;
      const Whole back = card < std::ssize(problem.ItemList) ? problem.ItemList[card] : 1;
      const QPointF at((card % kColumns) * kColumnPitch, (card / kColumns) * kRowPitch);
      cards.push_back(&Named(QString("PicIMG(%1)").arg(card), Work().Add<FlowerCard>(QRectF(at, kCard), back, face)));
      wanted.push_back(face / 10 == target);
    }
    SetAnswer<ToggledObjects>(cards, wanted, count);
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (shown) static_cast<ToggledObjects&>(*CurrentAnswer()).PointOutMistakes();
  }
};

}  // namespace

void AddFlowerCards(ExerciseList& list) { list.Add<FlowerCards>("frmClickIMG"); }

}  // namespace quorvia
