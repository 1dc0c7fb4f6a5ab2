#include <algorithm>
#include <cmath>

#include "exercises/geometry/geometry_exercises.h"
#include "exercises/geometry/geometry_look.h"
#include "exercises/geometry/worked_sheet.h"
#include "exercises/geometry/worked_window.h"
#include "generators/geometry/figure_sizes.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

using namespace geometry;

// The values of the problem's slots: a line drawn in steps or as a zigzag (ProblemVariant), worked out or answered
// alone (ProblemOption).
constexpr Whole kZigzag = 0, kInSteps = 1;
constexpr Whole kWorked = 0, kAnswerAlone = 1;

constexpr int kMostSegments = 5;
const QString kSegmentNames[] = {"a", "b", "c", "d", "e"};

// 1 "m", 2 "dm", 3 "cm".
QString UnitText(Whole unit) { return unit == 1 ? "m" : unit == 2 ? "dm" : unit == 3 ? "cm" : QString(); }

// A broken line of 45° segments that rise and fall in turn, or of steps to the right, up, right, down and right; each
// segment with its letter on the outer side and a mark at every point. Drawn in units and fitted to the panel, as a
// sketch: a segment much shorter than the longest is drawn longer, so that its letter keeps clear of its neighbours'.
void DrawBrokenLine(Drawing& drawing, bool steps, const std::vector<Whole>& lengths) {
  constexpr double kOut = 230;            // twips between a segment and its letter
  constexpr double kShortestShare = 0.6;  // of the longest segment, the least that a segment is drawn
  const double longest = static_cast<double>(*std::ranges::max_element(lengths));
  QPointF at(0, 0);
  drawing.AddPoint(at);
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    const double length = std::max(static_cast<double>(lengths[i]), longest * kShortestShare);
    const bool odd = i % 2 == 0;  // the first segment is the first odd one
    QPointF to;
    QPointF out;
    // Each letter stands in a bend of its own: a rising segment's above it on the left, a falling one's below it on
    // the left; of the steps, the lower ones' below, the upper one's above, and the risers' outside.
    if (!steps) {
      const double side = length / std::sqrt(2.0);
      to = at + QPointF(side, odd ? side : -side);
      out = QPointF(-kOut, odd ? -kOut : kOut) * 0.8;
    } else if (odd) {
      to = at + QPointF(length, 0);
      out = {0, i == 2 ? -kOut : kOut};
    } else {
      const bool up = i == 1;
      to = at + QPointF(0, up ? length : -length);
      out = {up ? -kOut : kOut, 0};
    }
    drawing.AddLine(at, to);
    drawing.AddLetter((at + to) / 2, kSegmentNames[i], out);
    drawing.AddPoint(to);
    at = to;
  }
}

// The length of a broken line of two to five segments, as a sum of the given lengths in any order, or the answer alone.
class BrokenLineLength final : public WorkedWindow {
 public:
  explicit BrokenLineLength(Classroom& classroom)
      : WorkedWindow(classroom, {.Layout = kGeometryBoard,
                                 .Keypad = keypad::kDigitColumn,
                                 .Pictures = FeedbackPictures::Exact,
                                 .Input = InputPanel(TeacherPanel::BrokenLineLength),
                                 .Lock = TypingLock::HiddenKeypad}) {}

 private:
  static int CountOf(const Problem& problem) {
    return static_cast<int>(std::clamp<Whole>(problem.QuestionType, 2, kMostSegments));
  }

  void MakeFormProblem(Problem& problem) override {
    problem.ProblemVariant = Random().RandomBetween(kZigzag, kInSteps);
    problem.ProblemOption = Random().RandomBetween(kWorked, kAnswerAlone);
    problem.UnitIndex = Random().RandomBetween(1, 3);
    const int count = CountOf(problem);
    const std::vector<Whole> lengths = MakeBrokenLineSegments(Random(), count);
    for (int i = 1; i < static_cast<int>(problem.SmallValues.size()); ++i) {
      problem.SmallValues[i] = i <= count ? lengths[i - 1] : 0;
    }
  }

  void LayOutProblem(const Problem& problem) override {
    const int count = CountOf(problem);
    const QString unit = UnitText(problem.UnitIndex);
    const std::vector<Whole> lengths(problem.SmallValues.begin() + 1, problem.SmallValues.begin() + 1 + count);
    Whole total = 0;
    QStringList given;
    QStringList listed;
    int longest = 1;
    for (int i = 0; i < count; ++i) {
      total += lengths[i];
      const QString length = QString::number(lengths[i]);
      given << kSegmentNames[i] + ": " + length + " " + unit;
      listed << length + " " + unit;
      longest = std::max(longest, static_cast<int>(length.size()));
    }
    const QString sum = QString::number(total);
    Frame().SetInstruction("Bài toán:");

    WorkedSheet sheet(Work());
    sheet.Question("Tính độ dài đường gấp khúc với các đoạn có độ dài là: " + listed.join(", ") + ".");
    DrawBrokenLine(sheet.AddDrawing(), problem.ProblemVariant == kInSteps, lengths);
    sheet.Given(given);

    answer_ = &SetAnswer<WorkedSolution>();
    if (problem.ProblemOption == kWorked) {
      sheet.Caption("Độ dài đường gấp khúc là:");
      SolutionRow row = sheet.Row(*answer_);
      std::vector<int> addends;
      for (int i = 0; i < count; ++i) {
        row.Entry(QString::number(lengths[i]), Judged::AsNaturalNumber, longest, kDigits);
        row.Text(i + 1 < count ? "+" : "=");
        addends.push_back(i);
      }
      row.Entry(sum, Judged::AsNaturalNumber, static_cast<int>(sum.size()), kDigits);
      row.Unit(unit, 1, UnitLabel::Brackets::Round);
      // The hint gives the first length that no other box holds, so that a repeated one is given twice.
      answer_->AllowAnyOrder(addends, WorkedSolution::Hinted::InOrder);
      sheet.Place(row);
    }
    sheet.AnswerRow(*answer_, sum, Judged::AsNaturalNumber, kDigits, unit, 1);
    // Down leads from the line of the sum to the answer below it.
    for (int box = 0; box + 1 < answer_->Count(); ++box) answer_->Link(box, Qt::Key_Down, answer_->Count() - 1);
  }
};

}  // namespace

void AddBrokenLineLength(ExerciseList& list) { list.Add<BrokenLineLength>("frmGeomLines"); }

}  // namespace quorvia
