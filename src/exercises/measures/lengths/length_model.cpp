#include <QPainter>

#include "core/numbers/points.h"
#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/fields.h"
#include "services/frame/exercise_list.h"
#include "services/frame/wrong_box_solutions.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr int kSegments = 6;
constexpr double kUnit = 840;  // twips a unit of the six segments
// Where each segment starts, and the longest each may be.
constexpr QPointF kStarts[kSegments] = {{3840, 1600}, {3840, 2400}, {490, 3240},
                                        {1350, 4000}, {2160, 4800}, {2160, 5520}};
constexpr Whole kLongest[kSegments] = {5, 5, 8, 7, 6, 4};
// The models, drawn a little shorter than their lengths would be on the segments' scale.
struct Model {
  QPointF Start;
  double Length;
  const char* Number;
};
constexpr Model kModels[] = {{{490, 1600}, 800, "1"}, {{490, 2400}, 2460, "3"}};
constexpr double kBoxSide = 420;
constexpr double kBoxLift = 80;  // between a box and its segment
constexpr double kDot = 80;
constexpr double kLetterGap = 90;  // between an end dot and its letter
constexpr QColor kSegmentColour{0x9F, 0xDC, 0xFF};
constexpr QColor kModelColour{0xFF, 0x8F, 0xE0};
constexpr QColor kDotColour{0xFF, 0x6B, 0x5E};
constexpr TypeScale kType = type::kOrdinary;
constexpr TextStyle kLetterText{.Points = kType.Label(), .Colour = palette::kGiven.OnBoard};
// A model's length is written over its segment as the pupil writes the others'.
constexpr TextStyle kModelText{.Points = kType.Entry(), .Colour = kModelColour};
constexpr TextStyle kModelCaption{.Points = kType.Heading(), .Colour = palette::kHeading.OnBoard};
constexpr BoxStyle kBoxStyle{.Text{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard}};

// The six boxes, in which a hint moves the highlight on to the next box, and on the last one leaves it there.
class LengthBoxes final : public Fields {
 public:
  void Hint() override {
    const int hinted = CurrentBox();
    Fields::Hint();
    if (CurrentBox() < hinted) SetCurrentBox(hinted);
  }
};

// Straight segments with a dot at each end.
class Segments final : public Item {
 public:
  struct Line {
    QPointF Start;
    double Length;
    QColor Colour;
  };

  // The item covers the lines and their dots, in its parent's coordinates.
  Segments(Item* parent, std::vector<Line> lines) : Item(parent, ExtentOf(lines)), lines_(std::move(lines)) {}

 private:
  static QRectF ExtentOf(const std::vector<Line>& lines) {
    QRectF extent;
    for (const Line& line : lines) {
      extent |= QRectF(line.Start, QSizeF(line.Length, 0)).adjusted(-kDot, -kDot, kDot, kDot);
    }
    return extent;
  }

  void Paint(QPainter& painter) override {
    painter.translate(-pos());
    for (const Line& line : lines_) {
      painter.setPen(QPen(line.Colour, 40, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(line.Start, line.Start + QPointF(line.Length, 0));
      painter.setPen(Qt::NoPen);
      painter.setBrush(kDotColour);
      for (const double x : {0.0, line.Length}) painter.drawEllipse(line.Start + QPointF(x, 0), kDot, kDot);
    }
  }

  std::vector<Line> lines_;
};

// Six segments of whole lengths, judged against a model of 1 and of 3 units; the pupil writes each length over its
// segment.
class LengthModel final : public WrongBoxSolutionsWindow {
 public:
  explicit LengthModel(Classroom& classroom)
      : WrongBoxSolutionsWindow(classroom, {.Background = 0,
                                            .Layout = kWideBoardWithKeyColumn,
                                            .Instruction = "Ghi số thích hợp vào mỗi đoạn thẳng theo mẫu:",
                                            .Keypad = keypad::kDigitColumn,
                                            .Input = InputPanel(TeacherPanel::LengthsByModel),
                                            .MakesOwnProblems = true,
                                            .Lock = TypingLock::HiddenKeypad}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    for (int i = 0; i < kSegments; ++i) problem.SmallValues[i] = Random().RandomBetween(1, kLongest[i]);
  }

  void LayOutProblem(const Problem& problem) override {
    std::vector<Segments::Line> lines;
    for (const Model& model : kModels) lines.push_back({model.Start, model.Length, kModelColour});
    std::vector<double> lengths;
    for (int i = 0; i < kSegments; ++i) {
      lengths.push_back(static_cast<double>(std::clamp<Whole>(problem.SmallValues[i], 1, 9)) * kUnit);
      lines.push_back({kStarts[i], lengths.back(), kSegmentColour});
    }
    Work().Add<Segments>(std::move(lines));
    auto& caption = Work().Add<Label>("Mẫu:", kModelCaption);
    caption.setPos(kModels[0].Start.x() - kDot, kModels[0].Start.y() - 2 * kBoxSide - caption.Area().height());
    for (const Model& model : kModels) {
      auto& number = Work().Add<Label>(model.Number, kModelText);
      PlaceInRowAround({&number}, model.Start.x() + model.Length / 2, model.Start.y() - kBoxLift - kBoxSide / 2);
    }

    const QStringList letters = PointLetters();
    auto& boxes = SetAnswer<LengthBoxes>();
    ForgetSolutions();
    for (int i = 0; i < kSegments; ++i) {
      const QPointF start = kStarts[i];
      // A letter stands beyond each end, on the segment's line.
      PlaceInRowEndingAt({&Work().Add<Label>(letters[2 * i], kLetterText)}, start.x() - kDot - kLetterGap, start.y());
      PlaceInRow({&Work().Add<Label>(letters[2 * i + 1], kLetterText)}, start.x() + lengths[i] + kDot + kLetterGap,
                 start.y());
      const QRectF area(start.x() + lengths[i] / 2 - kBoxSide / 2, start.y() - kBoxLift - kBoxSide, kBoxSide, kBoxSide);
      AnswerBox& box =
          boxes.AddBox(Work(), area, {.Expected = QString::number(problem.SmallValues[i]), .MaxLength = 1}, kBoxStyle);
      Named(QString("TxtDo(%1)").arg(i), box).ShowQuestionMark();
      KeepSolution(box, AnswerBox::Side::Right);
    }
  }
};

}  // namespace

void AddLengthModel(ExerciseList& list) { list.Add<LengthModel>("frmDoDoDai"); }

}  // namespace quorvia
