#include "exercises/shapes/shape_exercises.h"
#include "services/answers/drag_board.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr int kPerClass = 6;
constexpr int kObjectsOfAShape = 9;
constexpr double kCell = 1500;  // a picture of 100 pixels and its margins
constexpr double kBoxGap = 300;
constexpr double kPoolGap = 250;
constexpr QRectF kFirstBox{0, 0, 3 * kCell, 2 * kCell};
constexpr QRectF kSecondBox = kFirstBox.translated(3 * kCell + kBoxGap, 0);
constexpr QRectF kPool{(6 * kCell + kBoxGap - 6 * kCell) / 2, 2 * kCell + kPoolGap, 6 * kCell, 2 * kCell};
// No question: the board takes its head too. The feedback stands over the pool, which a check finds empty.
constexpr BoardLayout kLayout{
    .Board = kWideBoardWithKeyRow.Board, .Work{1060, 1550, 9880, 5300}, .FeedbackAnimation{4650, 4900, 2200, 1800}};
enum Box { kPoolBox = 0, kFirst = 1, kSecond = 2 };

QString ObjectPicture(Whole shape, Whole picture) { return QString("HinhHoc/%1%2.gif").arg(shape).arg(picture); }
// The shape group of an object's picture.
int ShapeOf(const QString& picture) { return picture.section('/', -1).left(1).toInt(); }

// Twelve pictures, six of each class, sorted from the pool into two boxes. Right when each box holds one class,
// whichever it is.
class Sorting final : public Answer {
 public:
  Sorting(DragBoard& board, std::vector<QString> classes, std::function<std::vector<Whole>()> pool_order)
      : board_(board), classes_(std::move(classes)), pool_order_(std::move(pool_order)) {
    Deal();
  }

  bool IsLocked() const { return locked_; }

  bool IsEntered() const override { return board_.Count(kPoolBox) == 0; }
  bool Mark() override {
    locked_ = true;
    for (const int box : {kFirst, kSecond}) {
      const QStringList pictures = board_.PicturesIn(box);
      if (std::ranges::any_of(pictures,
                              [&](const QString& p) { return p.isEmpty() || ShapeOf(p) != ShapeOf(pictures[0]); })) {
        return false;
      }
    }
    return true;
  }
  void Hint() override {
    board_.Empty();
    for (int i = 0; i < std::ssize(classes_); ++i)
      board_.Put(classes_[i], i < kPerClass ? kFirst : kSecond, i % kPerClass);
  }
  void Clear() override {
    locked_ = false;
    Deal();
  }

  // Each picture from the pool into the box of its class; a spoiled answer swaps two pictures of the two classes.
  void Demonstrate(Hand& hand, Attempt attempt) override {
    const int spoiled = attempt == Attempt::Spoiled ? hand.Choose(kPerClass) : -1;
    const int first_shape = ShapeOf(classes_.front());
    const QStringList pool = board_.PicturesIn(kPoolBox);
    std::vector<int> of_class[2];
    for (int cell = 0; cell < std::ssize(pool); ++cell) {
      if (!pool[cell].isEmpty()) of_class[ShapeOf(pool[cell]) == first_shape ? 0 : 1].push_back(cell);
    }
    int filled[] = {0, 0, 0};
    for (const int which : {0, 1}) {
      for (int k = 0; k < std::ssize(of_class[which]); ++k) {
        const int box = (which == 0) != (k == spoiled) ? kFirst : kSecond;
        const Item* piece = board_.PieceAt(kPoolBox, of_class[which][k]);
        if (piece && filled[box] < kPerClass)
          hand.Drag(*piece, board_.BoxItem(box), board_.CellMiddle(box, filled[box]++));
      }
    }
    for (const int box : {kFirst, kSecond}) {
      QStringList shapes;
      for (const QString& picture : board_.PicturesIn(box)) shapes << QString::number(ShapeOf(picture));
      hand.Note(shapes.join(""));
    }
  }

 private:
  // All twelve into the pool, in a new order.
  void Deal() {
    board_.Empty();
    const std::vector<Whole> order = pool_order_();
    for (int i = 0; i < std::ssize(classes_); ++i) board_.Put(classes_[i], kPoolBox, static_cast<int>(order[i]) - 1);
  }

  DragBoard& board_;
  std::vector<QString> classes_;
  std::function<std::vector<Whole>()> pool_order_;
  bool locked_ = false;
};

// The pupil drags twelve pictures of objects into two boxes, so that each box holds the objects of one shape. It asks
// no question in words and shows no solution.
class ShapeSorting final : public ExerciseWindow {
 public:
  explicit ShapeSorting(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = kLayout,
                                   .Keypad = keypad::kNone,
                                   .Input = InputPanel(TeacherPanel::ShapeSorting),
                                   .MakesOwnProblems = true}) {}

 private:
  // The two shapes in SmallValues, the six objects of each in NumberList.
  void MakeFormProblem(Problem& problem) override {
    const std::vector<Whole> shapes = RandomNumbersInOrder(2, 4);
    problem.SmallValues[0] = shapes[0];
    problem.SmallValues[1] = shapes[1];
    DrawObjects(problem);
  }

  void DrawObjects(Problem& problem) {
    problem.NumberList = RandomNumbersInOrder(kPerClass, kObjectsOfAShape);
    const std::vector<Whole> second = RandomNumbersInOrder(kPerClass, kObjectsOfAShape);
    problem.NumberList.insert(problem.NumberList.end(), second.begin(), second.end());
  }

  // `count` different numbers from 1 to `high`, in the order drawn.
  std::vector<Whole> RandomNumbersInOrder(Whole count, Whole high) {
    std::vector<Whole> numbers;
    while (std::ssize(numbers) < count) {
      const Whole number = Random().RandomBetween(1, high);
      if (std::ranges::find(numbers, number) == numbers.end()) numbers.push_back(number);
    }
    return numbers;
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    DrawObjects(Context().CurrentProblem);
    Pose(Context().CurrentProblem);
  }

  void LayOutProblem(const Problem& problem) override {
    std::vector<QString> classes;
    for (int i = 0; i < 2 * kPerClass; ++i) {
      const Whole shape = std::clamp<Whole>(problem.SmallValues[i < kPerClass ? 0 : 1], 1, 4);
      const Whole picture = i < std::ssize(problem.NumberList) ? problem.NumberList[i] : i % kPerClass + 1;
      classes.push_back(ObjectPicture(shape, picture));
    }
    auto& board =
        Named("PicAnh", Work().Add<DragBoard>(DragBoard::Rules{.IsLocked = [this] { return IsTypingLocked(); },
                                                               .MayMove =
                                                                   [this](int from, int to) {
                                                                     return !sorting_->IsLocked() &&
                                                                            !(from == kPoolBox && to == kPoolBox);
                                                                   }}));
    board.AddBox(kPool, 6, 2);
    board.AddBox(kFirstBox, 3, 2);
    board.AddBox(kSecondBox, 3, 2);
    sorting_ =
        &SetAnswer<Sorting>(board, classes, [this] { return RandomNumbersInOrder(2 * kPerClass, 2 * kPerClass); });
  }

  Sorting* sorting_ = nullptr;
};

}  // namespace

void AddShapeSorting(ExerciseList& list) { list.Add<ShapeSorting>("frmPhanLoai"); }

}  // namespace quorvia
