#include <QPainter>

#include <algorithm>

#include "core/numbers/random_lists.h"
#include "exercises/drawing/drawing_exercises.h"
#include "services/answers/boxes/fields.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr TypeScale kType = type::kOrdinary;

// Ten lines, each with a segment on it and the marks at the segment's ends, and six points on each segment; no other
// point lies near a line. Places are in twips of the drawing, and a point is the middle of its dot.
struct LineDesign {
  QLineF Line;
  QLineF Segment;
  QLineF Marks[2];
  QPointF Points[6];
};
constexpr int kLineCount = 10;
constexpr LineDesign kLines[kLineCount] = {
    {{1540, 1730, 6050, 4430},
     {2292, 2180, 5048, 3830},
     {{2269, 2219, 2315, 2141}, {5025, 3869, 5071, 3791}},
     {{2464, 2283}, {2755, 2457}, {3047, 2632}, {4077, 3248}, {4557, 3536}, {4857, 3716}}},
    {{4990, 910, 1567, 5360},
     {4990, 910, 1567, 5360},
     {{4954, 883, 5026, 937}, {1531, 5333, 1603, 5387}},
     {{4856, 1084}, {4155, 1996}, {2600, 4017}, {2283, 4429}, {1978, 4826}, {1728, 5151}}},
    {{1410, 2990, 6860, 2930},
     {6860, 2930, 2208, 2981},
     {{6860, 2885, 6860, 2975}, {2208, 2936, 2208, 3026}},
     {{6510, 2934}, {5990, 2940}, {5330, 2947}, {4910, 2951}, {3100, 2971}, {2600, 2977}}},
    {{4720, 1400, 3899, 5360},
     {4562, 2161, 3899, 5360},
     {{4518, 2152, 4606, 2170}, {3855, 5351, 3943, 5369}},
     {{4515, 2386}, {4262, 3610}, {4134, 4227}, {4079, 4491}, {4018, 4785}, {3947, 5128}}},
    {{2360, 920, 4610, 4550},
     {2360, 920, 4610, 4550},
     {{2322, 944, 2398, 896}, {4572, 4574, 4648, 4526}},
     {{2476, 1107}, {2623, 1345}, {2787, 1608}, {2950, 1872}, {4009, 3580}, {4499, 4371}}},
    {{3133, 660, 3520, 5250},
     {3151, 870, 3459, 4530},
     {{3106, 874, 3196, 866}, {3414, 4534, 3504, 4526}},
     {{3171, 1109}, {3203, 1488}, {3241, 1936}, {3382, 3610}, {3407, 3909}, {3437, 4268}}},
    {{2859, 660, 6900, 2912},
     {3388, 955, 6316, 2587},
     {{3366, 994, 3410, 916}, {6294, 2626, 6338, 2548}},
     {{3903, 1242}, {4209, 1413}, {4847, 1768}, {5161, 1943}, {5860, 2333}, {6122, 2479}}},
    {{6770, 1640, 900, 4653},
     {6770, 1640, 900, 4653},
     {{6749, 1600, 6791, 1680}, {879, 4613, 921, 4693}},
     {{6512, 1772}, {5427, 2330}, {5044, 2526}, {1993, 4092}, {1557, 4316}, {1130, 4535}}},
    {{1380, 1290, 6160, 4210},
     {1911, 1614, 5363, 3723},
     {{1888, 1652, 1934, 1576}, {5340, 3761, 5386, 3685}},
     {{2116, 1739}, {2432, 1932}, {2952, 2250}, {4565, 3235}, {4881, 3428}, {5179, 3611}}},
    {{3660, 1230, 3670, 4720},
     {3660, 1230, 3670, 4720},
     {{3615, 1230, 3705, 1230}, {3625, 4720, 3715, 4720}},
     {{3661, 1490}, {3662, 1840}, {3663, 2280}, {3666, 3490}, {3668, 4030}, {3669, 4410}}},
};
constexpr int kPointsPerLine = 6;
constexpr int kPointTotal = kLineCount * kPointsPerLine;
constexpr int kMostShown = 30;

constexpr QPointF PointAt(int point) { return kLines[point / kPointsPerLine].Points[point % kPointsPerLine]; }

constexpr QRectF kDrawing{800, 560, 6200, 4900};
constexpr double kDotRadius = 60;
constexpr double kLineWidth = 34;

// Every dot is seen apart from the lines it is not on, from the marks at the ends of its segment and from every other
// dot, on its line or off it, when up to 30 are shown: from the back of the class two dots read as one, and a dot as on
// a line, unless as much as a dot's width shows between them.
constexpr double kLineClearance = kDotRadius + kLineWidth / 2 + 2 * kDotRadius;
constexpr double kDotClearance = 4 * kDotRadius;
// A dot on its segment has its middle on it, off its ends.
constexpr double kOnSegment = 5;
constexpr double kOffEnds = kLineClearance;

// How far along the line, from 0 at its start to 1 at its end, the point nearest lies.
constexpr double Along(QPointF point, QLineF line) {
  const QPointF along = line.p2() - line.p1();
  return QPointF::dotProduct(point - line.p1(), along) / QPointF::dotProduct(along, along);
}

constexpr double SquaredDistance(QPointF point, QLineF line) {
  const QPointF off = point - line.p1() - (line.p2() - line.p1()) * std::clamp(Along(point, line), 0.0, 1.0);
  return QPointF::dotProduct(off, off);
}

constexpr bool DotsStandApart() {
  for (int point = 0; point < kPointTotal; ++point) {
    const QPointF dot = PointAt(point);
    const QLineF segment = kLines[point / kPointsPerLine].Segment;
    const double squared_length = QPointF::dotProduct(segment.p2() - segment.p1(), segment.p2() - segment.p1());
    const double along = Along(dot, segment);
    if (SquaredDistance(dot, segment) > kOnSegment * kOnSegment || along < 0 || along > 1 ||
        std::min(along, 1 - along) * std::min(along, 1 - along) * squared_length < kOffEnds * kOffEnds) {
      return false;
    }
    for (int line = 0; line < kLineCount; ++line) {
      if (line == point / kPointsPerLine) continue;
      for (const QLineF& drawn : {kLines[line].Line, kLines[line].Marks[0], kLines[line].Marks[1]}) {
        if (SquaredDistance(dot, drawn) < kLineClearance * kLineClearance) return false;
      }
    }
    for (int other = point + 1; other < kPointTotal; ++other) {
      const QPointF apart = PointAt(other) - dot;
      if (QPointF::dotProduct(apart, apart) < kDotClearance * kDotClearance) return false;
    }
  }
  return true;
}
static_assert(DotsStandApart());
// The words before and after the box.
constexpr TextStyle kAnswerText{.Points = kType.Story(), .Colour = colour::kOrange};
constexpr BoxStyle kBoxStyle{.Text{.Points = kType.Entry()}};
constexpr QRectF kCo{7150, 4350, 600, 650};  // as far from its box as "điểm" is on the other side
constexpr QRectF kBox{7850, 4350, 800, 650};
constexpr QRectF kDiem{8750, 4350, 1100, 650};
constexpr QRectF kSolutionWord{8750, 5050, 1100, 650};

enum class LineKind { Line = 1, Segment = 2 };
enum class Asked { On = 1, NotOn = 2 };

// One line or segment and the points shown around it.
class LineAndPoints final : public Item {
 public:
  LineAndPoints(Item* parent, const LineDesign& design, LineKind kind, std::vector<int> points)
      : Item(parent, kDrawing), design_(design), kind_(kind), points_(std::move(points)) {}

 private:
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-kDrawing.topLeft());
    painter.setPen(QPen(palette::kGiven.OnBoard, kLineWidth, Qt::SolidLine, Qt::RoundCap));
    if (kind_ == LineKind::Line) {
      painter.drawLine(design_.Line);
    } else {
      painter.drawLine(design_.Segment);
      for (const QLineF& mark : design_.Marks) painter.drawLine(mark);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::kRed);
    for (const int point : points_) painter.drawEllipse(PointAt(point), kDotRadius, kDotRadius);
  }

  const LineDesign& design_;
  LineKind kind_;
  std::vector<int> points_;
};

// A line or a segment among points, and how many of them lie on it or not.
class PointsOnLine final : public ExerciseWindow {
 public:
  explicit PointsOnLine(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = kWideBoardWithKeyColumn,
                                   .Keypad = keypad::kDigitColumn,
                                   .Input = InputPanel(TeacherPanel::PointsOnLine),
                                   .MakesOwnProblems = true,
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.ProblemVariant = Random().RandomBetween(1, 2);
    problem.ProblemKind = Random().RandomBetween(1, 2);
    DrawPoints(problem);
  }

  // The line, and the points shown, as many as QuestionType.
  void DrawPoints(Problem& problem) {
    problem.Operand1 = Random().RandomBetween(0, kLineCount - 1);
    problem.QuestionType = Random().RandomBetween(1, kMostShown);
    problem.ItemList = RandomPicks(Random(), kPointTotal - 1, 0, problem.QuestionType);
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    DrawPoints(Context().CurrentProblem);
    Pose(Context().CurrentProblem);
  }

  void LayOutProblem(const Problem& problem) override {
    const auto kind =
        problem.ProblemVariant == static_cast<Whole>(LineKind::Segment) ? LineKind::Segment : LineKind::Line;
    const auto asked = problem.ProblemKind == static_cast<Whole>(Asked::NotOn) ? Asked::NotOn : Asked::On;
    const int line = static_cast<int>(std::clamp<Whole>(problem.Operand1, 0, kLineCount - 1));
    std::vector<int> points;
    for (const Whole point : problem.ItemList) {
      if (point >= 0 && point < kPointTotal) points.push_back(static_cast<int>(point));
    }
    const auto on_line = std::ranges::count_if(points, [&](int point) { return point / kPointsPerLine == line; });
    const Whole expected = asked == Asked::On ? on_line : std::ssize(points) - on_line;

    Frame().SetInstruction(
        QString("Có bao nhiêu điểm %1nằm trên %2?")
            .arg(asked == Asked::NotOn ? "không " : "", kind == LineKind::Line ? "đường thẳng" : "đoạn thẳng"));
    Named("Pic", Work().Add<LineAndPoints>(kLines[line], kind, points));
    Named("lblCo", Work().Add<Label>("Có", kAnswerText, kCo, Qt::AlignRight | Qt::AlignVCenter));
    Named("lblDiem", Work().Add<Label>("điểm", kAnswerText, kDiem, Qt::AlignLeft | Qt::AlignVCenter));
    auto& answer = SetAnswer<Fields>();
    AnswerBox& box =
        answer.AddBox(Work(), kBox,
                      {.Expected = QString::number(expected),
                       .MaxLength = 2,
                       .Matches = [expected](const QString& text) { return text.toLongLong() == expected; }},
                      kBoxStyle);
    Named("txtDa", box);
    AsSolution(box.AddSolution());
    AsSolution(Work().Add<Label>("điểm", kSolutionText.Resized(kAnswerText.Points), kSolutionWord,
                                 Qt::AlignLeft | Qt::AlignVCenter));
  }
};

}  // namespace

void AddPointsOnLine(ExerciseList& list) { list.Add<PointsOnLine>("frmDiemTrenDuongDoan"); }

}  // namespace quorvia
