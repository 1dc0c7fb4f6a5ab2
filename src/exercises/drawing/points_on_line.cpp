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
// point lies near a line. Places are in twips of the drawing, and a point is the corner of its dot's box.
struct LineDesign {
  QLineF Line;
  QLineF Segment;
  QLineF Marks[2];
  QPointF Points[6];
};
constexpr int kLineCount = 10;
constexpr LineDesign kLines[kLineCount] = {
    {{1320, 2040, 5640, 4200},
     {2040, 2400, 4680, 3720},
     {{2045, 2360, 2015, 2430}, {4725, 3690, 4680, 3780}},
     {{2146, 2404}, {2405, 2534}, {2664, 2663}, {2794, 2728}, {2535, 2599}, {2275, 2469}}},
    {{4680, 1560, 2160, 4680},
     {4680, 1560, 2160, 4680},
     {{2130, 4650, 2190, 4710}, {4725, 1575, 4650, 1530}},
     {{2280, 4418}, {2707, 3889}, {2798, 3776}, {4429, 1757}, {2519, 4122}, {4520, 1644}}},
    {{960, 3000, 5880, 3000},
     {5880, 3000, 1680, 3000},
     {{1665, 2960, 1665, 3030}, {5880, 2960, 5880, 3030}},
     {{2042, 2932}, {2522, 2932}, {2748, 2932}, {1802, 2932}, {5098, 2932}, {5242, 2932}}},
    {{4200, 840, 4200, 5040},
     {4200, 1560, 4200, 4680},
     {{4220, 1560, 4150, 1560}, {4220, 4680, 4150, 4680}},
     {{4162, 2412}, {4162, 3802}, {4162, 3948}, {4162, 4092}, {4162, 4438}, {4162, 4238}}},
    {{2520, 1320, 5160, 4800},
     {2520, 1320, 5160, 4800},
     {{5190, 4770, 5130, 4830}, {2565, 1305, 2485, 1365}},
     {{4806, 4316}, {2839, 1723}, {4374, 3746}, {3495, 2587}, {2745, 1599}, {4550, 3977}}},
    {{2880, 660, 3720, 5340},
     {3000, 1320, 3600, 4680},
     {{3640, 4680, 3550, 4710}, {3040, 1320, 2950, 1350}},
     {{3533, 4447}, {3188, 2517}, {3478, 4137}, {3503, 4280}, {3214, 2660}, {3007, 1504}}},
    {{2520, 1080, 6840, 3240},
     {3240, 1440, 5880, 2760},
     {{5895, 2710, 5850, 2800}, {3270, 1410, 3220, 1485}},
     {{4486, 2014}, {4915, 2229}, {5515, 2529}, {4683, 2113}, {3721, 1632}, {3484, 1513}}},
    {{6720, 1800, 1080, 4440},
     {6720, 1800, 1080, 4440},
     {{1050, 4395, 1080, 4480}, {6760, 1830, 6705, 1755}},
     {{5632, 2224}, {1321, 4242}, {4799, 2614}, {2272, 3797}, {1801, 4018}, {5999, 2053}}},
    {{2040, 1680, 6360, 3840},
     {2520, 1920, 5640, 3480},
     {{5670, 3450, 5610, 3540}, {2550, 1890, 2510, 1970}},
     {{5403, 3313}, {5179, 3201}, {5050, 3136}, {3627, 2425}, {2804, 2013}, {2635, 1929}}},
    {{4560, 840, 3120, 4680},
     {4560, 840, 3120, 4680},
     {{4610, 835, 4525, 800}, {3150, 4710, 3060, 4680}},
     {{4417, 1053}, {4366, 1189}, {3269, 4115}, {3218, 4251}, {3167, 4387}, {4468, 918}}},
};
constexpr int kPointsPerLine = 6;
constexpr int kPointTotal = kLineCount * kPointsPerLine;
constexpr int kMostShown = 30;

constexpr QPointF PointAt(int point) { return kLines[point / kPointsPerLine].Points[point % kPointsPerLine]; }

constexpr QRectF kDrawing{800, 560, 6200, 4900};
constexpr QPointF kCornerToDot{37.5, 67.5};
constexpr double kDotRadius = 60;
constexpr double kLineWidth = 34;

// Every dot is seen apart from the lines it is not on, and from every other dot, when up to 30 are shown: from the back
// of the class a dot reads as on a line unless as much as its own width shows between them.
constexpr double kLineClearance = kDotRadius + kLineWidth / 2 + 2 * kDotRadius;
constexpr double kDotClearance = 2 * kDotRadius + 20;
// A dot on its segment has its middle on it, off its ends.
constexpr double kOnSegment = 5;
constexpr double kOffEnds = 150;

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
    const QPointF dot = PointAt(point) + kCornerToDot;
    const QLineF segment = kLines[point / kPointsPerLine].Segment;
    const double squared_length = QPointF::dotProduct(segment.p2() - segment.p1(), segment.p2() - segment.p1());
    const double along = Along(dot, segment);
    if (SquaredDistance(dot, segment) > kOnSegment * kOnSegment || along < 0 || along > 1 ||
        std::min(along, 1 - along) * std::min(along, 1 - along) * squared_length < kOffEnds * kOffEnds) {
      return false;
    }
    for (int line = 0; line < kLineCount; ++line) {
      const bool own = line == point / kPointsPerLine;
      if (!own && SquaredDistance(dot, kLines[line].Line) < kLineClearance * kLineClearance) return false;
    }
    for (int other = point + 1; other < kPointTotal; ++other) {
      const QPointF apart = PointAt(other) + kCornerToDot - dot;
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
    for (const int point : points_) painter.drawEllipse(PointAt(point) + kCornerToDot, kDotRadius, kDotRadius);
  }

  const LineDesign& design_;
  LineKind kind_;
  std::vector<int> points_;
};

// A line or a segment among points, and how many of them lie on it or not.
class frmDiemTrenDuongDoan final : public ExerciseWindow {
 public:
  explicit frmDiemTrenDuongDoan(Classroom& classroom)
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
    const auto kind = problem.ProblemVariant == 2 ? LineKind::Segment : LineKind::Line;
    const auto asked = problem.ProblemKind == 2 ? Asked::NotOn : Asked::On;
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

void AddPointsOnLine(ExerciseList& list) { list.Add<frmDiemTrenDuongDoan>("frmDiemTrenDuongDoan"); }

}  // namespace quorvia
