#include <QPainter>

#include <ranges>

#include "art/shapes/unit_pictures.h"
#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "platform/media/picture.h"
#include "platform/rectangles.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/fields.h"
#include "services/blocks/lines/unit_label.h"
#include "services/blocks/moving/draggable.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

using unit_art::kCubeFront;
using unit_art::kCubeSize;
using unit_art::kSquareSide;

constexpr int kColumns = 5;
constexpr int kGridRows = 4;
constexpr int kLayers = 3;
constexpr int kMostSquares = kColumns * kGridRows;
constexpr int kMostCubes = kColumns * kLayers;
// The cells of the area fill the rows in this order, each from the left: the third from the top, the second, the
// bottom and the top one, so that a small region lies in the middle.
constexpr int kRowOfBand[] = {2, 1, 3, 0};
constexpr double kUnitGap = 600;    // between the figure and the unit to drag
constexpr double kCaptionGap = 80;  // between that unit and its caption
constexpr double kAnswerGap = 300;
constexpr double kLabelGap = 90;
constexpr int kAnswerLength = 2;
// Of a unit's side: a unit that covers a cell by less does not land on it.
constexpr double kUncountedShare = 0.05;
// The words, units and box read as a measure written on a line does.
constexpr TextStyle kUnitText{.Points = measure_line::kLineText.Points, .Colour = palette::kHeading.OnBoard};
constexpr TextStyle kAnswerText = measure_line::kBoxStyle.Text;

enum class Counted { Squares, Cubes };

// The figure: cells 0 to count - 1 belong to it, and each holds a unit once one is dropped there.
class UnitFigure : public Item {
 public:
  UnitFigure(Item* parent, const QRectF& area, int count, int cells) : Item(parent, area), count_(count) {
    filled_.assign(cells, false);
  }

  virtual QRectF Cell(int index) const = 0;
  int Count() const { return count_; }
  int Filled() const { return static_cast<int>(std::ranges::count(filled_, true)); }
  bool IsFull() const { return Filled() == count_; }

  // A unit let go at `dropped`, in the figure's coordinates, lands on the nearest empty cell of the figure that it
  // covers a part of; one let go on filled cells only takes the nearest empty cell of the whole figure, as a piece
  // let go on a filled place of any board does. A unit let go squarely on a cell may reach over its neighbours by
  // the rounding of the pointer to a pixel, which is not a part that counts.
  bool Drop(const QRectF& dropped) {
    const QRectF covered = Inset(dropped, dropped.width() * kUncountedShare);
    const bool on_filled = std::ranges::any_of(std::views::iota(0, count_),
                                               [&](int i) { return filled_[i] && covered.intersects(Cell(i)); });
    std::vector<Draggable::Place> places;
    for (int i = 0; i < count_; ++i) {
      places.push_back({{Cell(i).topLeft(), dropped.size()}, !filled_[i], on_filled ? Rect() : QRectF()});
    }
    const std::optional<std::size_t> cell = Draggable::LandingPlace(covered, places);
    if (!cell) return false;
    filled_[*cell] = true;
    update();
    return true;
  }

  // The solution shows every unit of the figure in its place, beside the count it gives; the pupil's own drops come
  // back when it hides.
  void ShowWhole(bool shown) {
    whole_ = shown;
    update();
  }

  // For the robot pupil: an empty cell of the figure, the `choice`-th of them round.
  std::optional<QRectF> EmptyCell(int choice) const {
    std::vector<int> empty;
    for (int i = 0; i < count_; ++i) {
      if (!filled_[i]) empty.push_back(i);
    }
    if (empty.empty()) return std::nullopt;
    return Cell(empty[choice % empty.size()]);
  }

 protected:
  bool IsFilled(int index) const { return whole_ || filled_[index]; }

 private:
  int count_;
  std::vector<bool> filled_;
  bool whole_ = false;
};

// A region over a picture, on a grid of 5 by 4 unit squares; the cells outside it are covered.
class AreaGrid final : public UnitFigure {
 public:
  AreaGrid(Item* parent, int count, int picture)
      : UnitFigure(parent, {0, 0, kColumns * kSquareSide, kGridRows * kSquareSide}, count, kMostSquares),
        picture_(picture) {}

  QRectF Cell(int index) const override {
    return {(index % kColumns) * kSquareSide, kRowOfBand[index / kColumns] * kSquareSide, kSquareSide, kSquareSide};
  }

 private:
  void Paint(QPainter& painter) override {
    // The picture under the grid is painted at every move of a square that is dragged, and costs more than a copy of
    // its pixels.
    PaintKept(painter, QString("unit region %1").arg(picture_), Rect(),
              [this](QPainter& kept) { unit_art::PaintRegion(kept, Rect(), picture_); });
    for (int i = 0; i < kMostSquares; ++i) {
      if (i >= Count()) {
        unit_art::PaintCoverSquare(painter, Cell(i));
      } else if (IsFilled(i)) {
        unit_art::PaintUnitSquare(painter, Cell(i));
      }
    }
    // The region's squares are outlined, so that they can be counted before any is filled.
    painter.setPen(QPen(colour::kWhite, 24));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < Count(); ++i) painter.drawRect(Cell(i));
  }

  int picture_;
};

// A solid of unit cubes in one row, up to five side by side and three high: cell i + 5 stands on cell i, and cell
// i + 1 beside it on the right. The empty places of the solid show as outlines.
class CubeStack final : public UnitFigure {
 public:
  CubeStack(Item* parent, int count)
      : UnitFigure(parent,
                   {0, 0, (kColumns - 1) * kCubeFront.width() + kCubeSize.width(),
                    (kLayers - 1) * kCubeFront.height() + kCubeSize.height()},
                   count, kMostCubes) {}

  QRectF Cell(int index) const override {
    return {QPointF((index % kColumns) * kCubeFront.width(), (kLayers - 1 - index / kColumns) * kCubeFront.height()),
            kCubeSize};
  }

 private:
  // Drawn from the lowest index up, so that a cube covers the faces of its neighbours that it hides.
  void Paint(QPainter& painter) override {
    for (int i = 0; i < Count(); ++i) {
      const bool covered_above = i + kColumns < Count();
      const bool covered_right = i % kColumns < kColumns - 1 && i + 1 < Count();
      unit_art::PaintCube(painter, Cell(i).topLeft(), {.Top = !covered_above, .Right = !covered_right}, IsFilled(i));
    }
  }
};

// The unit to drag: a square or a cube.
class UnitPiece final : public Draggable {
 public:
  UnitPiece(Item* parent, QPointF home, Counted counted)
      : Draggable(parent, {home, counted == Counted::Squares ? QSizeF(kSquareSide, kSquareSide) : kCubeSize}),
        counted_(counted) {}

 private:
  void Paint(QPainter& painter) override {
    if (counted_ == Counted::Squares) return unit_art::PaintUnitSquare(painter, Rect());
    unit_art::PaintCube(painter, {}, {}, true);
  }

  Counted counted_;
};

// The number of units, in one box of two digits; the robot pupil first drags a few units onto the figure.
class UnitCount final : public Fields {
 public:
  explicit UnitCount(std::function<void(Hand&)> handle) : handle_(std::move(handle)) {}

  void Demonstrate(Hand& hand, Attempt attempt) override {
    handle_(hand);
    Fields::Demonstrate(hand, attempt);
  }

 private:
  std::function<void(Hand&)> handle_;
};

// An area counted in unit squares on a region, or a volume counted in unit cubes; the pupil may drag the units onto
// the figure to count them, and writes how many there are. A redo lays the figure out afresh, and may score again.
class UnitCounting : public ExerciseWindow {
 public:
  UnitCounting(Classroom& classroom, Counted counted)
      : ExerciseWindow(classroom, {.Background = 2,
                                   .Layout = counted == Counted::Squares ? kBoardWithKeyColumn : kBoardWithKeyRow,
                                   .Instruction = counted == Counted::Squares ? "Đo diện tích của khu vực sau:"
                                                                              : "Đo thể tích của hình khối sau:",
                                   .Keypad = counted == Counted::Squares ? keypad::kDigitColumn : keypad::kDigits,
                                   .Input = InputPanel(counted == Counted::Squares ? TeacherPanel::AreaInUnitSquares
                                                                                   : TeacherPanel::VolumeInUnitCubes),
                                   .MakesOwnProblems = counted == Counted::Cubes,
                                   .Lock = TypingLock::HiddenKeypad}),
        counted_(counted) {}

 protected:
  void RedoProblem() override { LayOutAgain(); }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (figure_) figure_->ShowWhole(shown);
  }

  std::optional<bool> CheckAnswer() override {
    const std::optional<bool> verdict = ExerciseWindow::CheckAnswer();
    if (verdict) ShowPiece(false);
    return verdict;
  }

  void LayOutProblem(const Problem& problem) override {
    const int count = static_cast<int>(
        std::clamp<Whole>(problem.QuestionType, 1, counted_ == Counted::Squares ? kMostSquares : kMostCubes));
    const int power = counted_ == Counted::Squares ? 2 : 3;
    figure_ = counted_ == Counted::Squares
                  ? static_cast<UnitFigure*>(&Work().Add<AreaGrid>(count, static_cast<int>(problem.NumberLimit % 2)))
                  : &Work().Add<CubeStack>(count);
    Named("imgVo", *figure_);

    const QRectF figure = figure_->Area();
    piece_ = &Named("imgDrag", Work().Add<UnitPiece>(QPointF(figure.right() + kUnitGap, figure.top()), counted_));
    piece_->OnPick = [this] { return !IsTypingLocked(); };
    piece_->OnDrop = [this](const Draggable::Drop& drop) {
      if (figure_->Drop(figure_->mapRectFromScene(drop.Area)) && figure_->IsFull()) ShowPiece(false);
    };
    caption_ = &Named("lblcauhoi(2)", Work().Add<UnitLabel>("1 " + problem.MeasureUnitSymbol, power, kUnitText));
    const QRectF piece = piece_->Area();
    caption_->setPos(piece.center().x() - caption_->Area().width() / 2, piece.bottom() + kCaptionGap);

    auto& lead = Work().Add<Label>("Trả lời:", measure_line::kLineText);
    auto& answer = SetAnswer<UnitCount>([this](Hand& hand) { Handle(hand); });
    const QString expected = QString::number(count);
    BoxRules rules{.Expected = expected, .MaxLength = kAnswerLength};
    // A volume may be written with a leading 0; an area may not.
    if (counted_ == Counted::Cubes) {
      rules.Matches = [count](const QString& text) {
        return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); }) &&
               text.toInt() == count;
      };
    }
    const double height = kAnswerText.LineHeight() * 1.15;
    AnswerBox& box = answer.AddBox(Work(), {0, 0, kAnswerText.Width("00") + height / 2, height}, std::move(rules),
                                   {.Text = kAnswerText});
    Named("txtDA", box);
    auto& unit = Named("lblcauhoi(5)", Work().Add<UnitLabel>(problem.MeasureUnitSymbol, power, kUnitText));
    const double middle = figure.bottom() + kAnswerGap + height / 2;
    PlaceInRowAround({&lead, &box, &unit}, figure.center().x(), middle, kLabelGap);
    // What belongs in the box shows after the unit, with its own unit, where it takes no room under the row.
    auto& number = AsSolution(box.Add<Label>(expected, kAnswerText.Coloured(palette::kSolution.OnBoard)));
    auto& number_unit = AsSolution(
        Work().Add<UnitLabel>(problem.MeasureUnitSymbol, power, kUnitText.Coloured(palette::kSolution.OnBoard)));
    PlaceInRow({&number, &number_unit}, unit.Area().right() + kAnswerGap, middle, kLabelGap);
    number.moveBy(-box.x(), -box.y());  // placed in the row, it belongs to its box
  }

 private:
  void ShowPiece(bool shown) {
    piece_->setVisible(shown);
    caption_->setVisible(shown);
  }

  // For the robot pupil: drags some of the units onto the figure, each a little off its cell.
  void Handle(Hand& hand) {
    for (int drags = hand.Choose(figure_->Count() + 1); drags > 0 && piece_->isVisible(); --drags) {
      const std::optional<QRectF> cell = figure_->EmptyCell(hand.Choose(kMostSquares));
      if (!cell) return;
      hand.Drag(*piece_, *figure_, Draggable::AimOver({cell->topLeft(), piece_->Rect().size()}, drags));
    }
  }

  Counted counted_;
  UnitFigure* figure_ = nullptr;
  UnitPiece* piece_ = nullptr;
  Item* caption_ = nullptr;
};

// The first area is in square metres and at least 5 squares; those that follow are in square centimetres, as the
// exercise's code gives them, and may be any size.
class AreaCounting final : public UnitCounting {
 public:
  explicit AreaCounting(Classroom& classroom) : UnitCounting(classroom, Counted::Squares) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    const bool first = std::exchange(first_, false);
    problem.QuestionType = Random().RandomBetween(first ? 5 : 1, kMostSquares);
    if (first) problem.MeasureUnitSymbol = "m";
    problem.NumberLimit = Random().RandomBetween(0, 1);
  }

  bool first_ = true;
};

// Volumes of 1 to 15 cubic centimetres.
class VolumeCounting final : public UnitCounting {
 public:
  explicit VolumeCounting(Classroom& classroom) : UnitCounting(classroom, Counted::Cubes) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.QuestionType = Random().RandomBetween(1, kMostCubes);
    problem.MeasureUnitSymbol = "cm";
  }
};

}  // namespace

void AddUnitCounting(ExerciseList& list) {
  list.Add<AreaCounting>("frmArea");
  list.Add<VolumeCounting>("frmVolume");
}

}  // namespace quorvia
