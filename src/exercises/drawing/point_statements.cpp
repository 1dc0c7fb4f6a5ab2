#include <QPainter>

#include <algorithm>

#include "core/geometry/plane_figures.h"
#include "core/numbers/points.h"
#include "core/numbers/random_lists.h"
#include "exercises/drawing/chosen_words.h"
#include "exercises/drawing/drawing_exercises.h"
#include "exercises/drawing/plane_figure_item.h"
#include "platform/rectangles.h"
#include "platform/telex.h"
#include "services/answers/boxes/word_fields.h"
#include "services/frame/exercise_list.h"
#include "services/frame/wrong_box_solutions.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr TypeScale kType = type::kDense;

// The places that points may stand on, in the small figure's twips: the corner of each dot's box, and the top left
// of its letter.
struct FixedPoint {
  QPointF Corner;
  QPointF Letter;
};
constexpr FixedPoint kFixedPoints[] = {
    {{1665, 2085}, {1455, 1965}}, {{1560, 1200}, {1320, 1080}}, {{2040, 2640}, {1800, 2520}},
    {{2400, 2160}, {2400, 1920}}, {{2760, 2280}, {2640, 2040}}, {{3720, 2640}, {3480, 2520}},
    {{960, 2640}, {720, 2520}},   {{2040, 2880}, {1800, 2760}}, {{1560, 2760}, {1440, 2520}},
    {{600, 3000}, {480, 2760}},   {{465, 1605}, {240, 1440}},   {{2400, 2640}, {2160, 2520}},
    {{600, 1200}, {480, 960}},    {{3360, 2040}, {3120, 1920}}, {{2025, 2250}, {1800, 2040}},
    {{3240, 3000}, {3000, 2880}}, {{3240, 1320}, {3000, 1200}}, {{3600, 1920}, {3360, 1680}},
    {{960, 2040}, {720, 1920}},   {{2160, 1920}, {1920, 1800}}, {{465, 2325}, {240, 2160}},
    {{2520, 1320}, {2280, 1200}}, {{1920, 2400}, {1680, 2280}}, {{1080, 1320}, {840, 1200}},
};
constexpr int kPointCount = 5;
constexpr Whole kInside = 1;
constexpr Whole kOutside = 2;

// What the points, their letters and the figure cover of the small figure's twips, and the zoom at which they are
// drawn, which uses the height of the board beside the statements: the figure is drawn to be read from the back of
// the class.
constexpr QRectF kFigureArea{200, 900, 3700, 2400};
constexpr double kFigureZoom = 1.3;
constexpr QPointF kCornerToDot{37.5, 67.5};
constexpr QSizeF kLetterBox{150, 225};
constexpr double kDotRadius = 55;
// Where each statement, box and shown answer stands beside the figure.
constexpr double kFigureGap = 300;
constexpr double kRowStep = 600;
constexpr double kRowHeight = 450;
constexpr double kBoxGap = 150;
constexpr QSizeF kBox{1150, kRowHeight};
constexpr int kBoxLength = 4;

constexpr TextStyle kStatementText{.Points = kType.Story()};
constexpr BoxStyle kBoxStyle{.Text{.Points = kType.Entry()}};

constexpr auto kTrue = "Đúng";
constexpr auto kFalse = "Sai";
constexpr auto kTrueKey = "1";
constexpr auto kFalseKey = "0";
constexpr auto kTrueFalseKeys = "DSNgang.swf";

const char* const kFigureNames[] = {"tam giác?", "hình vuông?", "hình tròn?"};

PlaneFigureKind KindOf(const Problem& problem) {
  return static_cast<PlaneFigureKind>(IsPlaneFigureKind(problem.ProblemVariant) ? problem.ProblemVariant : 1);
}

QPointF MiddleOf(int point) { return kFixedPoints[point].Corner + kCornerToDot - kFigureArea.topLeft(); }

// Of the draws of five points, a seventh or more stand clear of each figure's outline and of one another; so many draws
// miss them all less often than once in all the lessons ever to be given.
constexpr int kMostDraws = 1000;

bool AreClear(const std::vector<Whole>& points, const Boundary& outline) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (outline.Distance(MiddleOf(static_cast<int>(points[i]))) < OutlineClearance(kDotRadius)) return false;
    for (std::size_t j = 0; j < i; ++j) {
      const QLineF apart(MiddleOf(static_cast<int>(points[i])), MiddleOf(static_cast<int>(points[j])));
      if (apart.length() < kFigureDotSpacing) return false;
    }
  }
  return true;
}

// The letters of the fixed points beside the figure, in the figure's own twips. A letter stands where its point's
// place puts it, unless it would touch the outline or another point's letter there; some fives of the points crowd
// into a corner of a figure, so the letters are placed together.
void PlaceLetters(LetterPlaces& letters, const PlaneFigure& figure, const std::vector<int>& points) {
  letters.Clear(QRectF(QPointF(), kFigureArea.size()));
  AddOutline(letters, figure, kFigureArea.topLeft());
  std::vector<LetterPlaces::Wanted> wanted;
  for (int i = 0; i < std::ssize(points); ++i) {
    letters.AddDot(MiddleOf(points[i]), kDotRadius);
    const QPointF letter =
        kFixedPoints[points[i]].Letter + QPointF(kLetterBox.width(), kLetterBox.height()) / 2 - kFigureArea.topLeft();
    wanted.push_back(
        {.Point = MiddleOf(points[i]), .Letter = PointLetters()[i], .Towards = letter - MiddleOf(points[i])});
  }
  letters.PlaceTogether(wanted);
}

// The fixed points, their letters and the figure.
class PointsAndFigure final : public Item, public LetteredDrawing {
 public:
  PointsAndFigure(Item* parent, const PlaneFigure& figure, std::vector<int> points)
      : Item(parent, kFigureArea), points_(std::move(points)) {
    Add<PlaneFigureItem>(figure, kFigureArea.topLeft()).setZValue(-1);
    PlaceLetters(letters_, figure, points_);
  }

  const LetterPlaces& Letters() const override { return letters_; }

 private:
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::kRed);
    for (const int point : points_) painter.drawEllipse(MiddleOf(point), kDotRadius, kDotRadius);
    letters_.DrawAll(painter, kPointLetterText.Colour);
  }

  std::vector<int> points_;
  LetterPlaces letters_;
};

// "Đúng" or "Sai", typed in Telex or written whole by a key; a box holds four letters.
class TrueOrFalse final : public ChosenWords {
 public:
  using ChosenWords::ChosenWords;

  void KeypadKey(const QString& command) override {
    if (command == kTrueKey || command == kFalseKey) Write(command == kTrueKey ? kTrue : kFalse);
  }

 private:
  QString SpoiledEntry(int index) const override { return RightEntry(index) == kTrue ? kFalse : kTrue; }

  // By mouse with the keys; by keyboard typed, with Enter to go on to the next box.
  void Enter(Hand& hand, const QString& entry) const override {
    if (hand.PrefersMouse()) return hand.ClickKeypad(entry == kTrue ? kTrueKey : kFalseKey);
    TypeEntry(hand, entry);
  }
};

// Five lettered points around a figure, and a statement about each, which the pupil calls true or false.
class PointStatements final : public WrongBoxSolutionsWindow {
 public:
  explicit PointStatements(Classroom& classroom)
      : WrongBoxSolutionsWindow(classroom, {.Layout = kWideBoardWithKeyRow,
                                            .Instruction = "Điền đúng hoặc sai bên cạnh các câu hỏi:",
                                            .Keypad = kTrueFalseKeys,
                                            .Input = InputPanel(TeacherPanel::PointStatements),
                                            .MakesOwnProblems = true,
                                            .Lock = TypingLock::HiddenKeypad}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.ProblemVariant = Random().RandomBetween(1, 3);
    DrawPoints(problem);
  }

  // Five of the fixed points, each clear of the figure's outline and of the others, and the side that each statement
  // names.
  void DrawPoints(Problem& problem) {
    const Boundary outline = OutlineOf(PlaneFigure::Of(KindOf(problem), FigureScale::Judging), kFigureArea.topLeft());
    for (int round = 0; round < kMostDraws; ++round) {
      problem.ItemList = RandomPicks(Random(), std::ssize(kFixedPoints) - 1, 0, kPointCount);
      if (AreClear(problem.ItemList, outline)) break;
    }
    problem.NumberList.clear();
    for (int i = 0; i < kPointCount; ++i) problem.NumberList.push_back(Random().RandomItem({kInside, kOutside}));
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    DrawPoints(Context().CurrentProblem);
    Pose(Context().CurrentProblem);
  }

  void LayOutProblem(const Problem& problem) override {
    Problem shown = problem;
    if (std::ssize(shown.ItemList) != kPointCount || std::ssize(shown.NumberList) != kPointCount) DrawPoints(shown);
    const PlaneFigure figure = PlaneFigure::Of(KindOf(shown), FigureScale::Judging);
    std::vector<int> points;
    for (const Whole point : shown.ItemList) points.push_back(static_cast<int>(std::clamp<Whole>(point, 0, 23)));
    auto& picture = Named("Pic", Work().Add<PointsAndFigure>(figure, points));
    picture.setScale(kFigureZoom);
    const double rows_height = (kPointCount - 1) * kRowStep + kRowHeight;
    picture.setPos(0, (rows_height - kFigureArea.height() * kFigureZoom) / 2);

    QStringList statements;
    for (int i = 0; i < kPointCount; ++i) {
      statements << QString("Điểm %1 ở %2 %3")
                        .arg(PointLetters()[i], shown.NumberList[i] == kInside ? "trong" : "ngoài",
                             kFigureNames[static_cast<int>(figure.Kind) - 1]);
    }
    double statement_width = 0;
    for (const QString& statement : statements) {
      statement_width = std::max(statement_width, kStatementText.Width(statement));
    }
    const double statement_left = kFigureArea.width() * kFigureZoom + kFigureGap;
    const double box_left = statement_left + statement_width + kBoxGap;

    auto& answer = SetAnswer<TrueOrFalse>([this] { return IsTypingLocked(); });
    ForgetSolutions();
    for (int i = 0; i < kPointCount; ++i) {
      const bool names_inside = shown.NumberList[i] == kInside;
      const double top = i * kRowStep;
      Named(QString("LblYc%1").arg(i),
            Work().Add<Label>(statements[i], kStatementText, QRectF(statement_left, top, statement_width, kRowHeight),
                              Qt::AlignLeft | Qt::AlignVCenter));
      const bool is_inside = figure.Contains(kFixedPoints[points[i]].Corner);
      AnswerBox& box = answer.AddBox(Work(), QRectF(QPointF(box_left, top), kBox),
                                     WordRules(names_inside == is_inside ? kTrue : kFalse, kBoxLength), kBoxStyle);
      Named(QString("txtda%1").arg(i), box);
      KeepSolution(box, AnswerBox::Side::Right);
    }
  }
};

}  // namespace

void AddPointStatements(ExerciseList& list) { list.Add<PointStatements>("frmDiemTrongNgoaiDS"); }

}  // namespace quorvia
