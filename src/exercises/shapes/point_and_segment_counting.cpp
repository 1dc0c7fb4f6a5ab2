/*
 * Asks for two counts, the points and the segments of one picture, in a single sentence with two
 * boxes. MakeFormProblem stores the number of points in NumberLimit and the picture's version in
 * QuestionType, and LayOutProblem reads both back to draw the picture and work out the expected
 * answers. The answer's boxes and the solution labels share one order, points first, on which
 * showing the corrections depends.
 */
#include "core/geometry/counting_pictures.h"
#include "exercises/shapes/count_fields.h"
#include "exercises/shapes/figure_picture.h"
#include "exercises/shapes/shape_exercises.h"
#include "platform/stage/label.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr TypeScale kType = type::kOrdinary;

constexpr TextStyle kSentenceText{.Points = kType.Story(), .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};
const BoxStyle kBoxStyle{.Text{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans}};
constexpr QRectF kPicture{0, 0, 6000, 3900};
constexpr QSizeF kBox{800, 560};
constexpr double kGap = 120;
// The middle line of the sentence row: boxes 560 high begin at 4070, which leaves 170 below the
// picture's bottom edge at 3900.
constexpr double kSentenceMiddle = 4350;
constexpr int kBoxLength = 3;

// The pupil counts the points and the segments of a picture and completes a sentence with both.
class PointAndSegmentCounting final : public ExerciseWindow {
 public:
  explicit PointAndSegmentCounting(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = kWideBoardWithKeyColumn,
                                   .Instruction = "Hình dưới có bao nhiêu điểm, bao nhiêu đoạn thẳng?",
                                   .Keypad = keypad::kDigitColumn,
                                   .Input = InputPanel(TeacherPanel::PointsAndSegments),
                                   .MakesOwnProblems = true,
                                   .Lock = TypingLock::FeedbackAnimation}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    const int points = static_cast<int>(Random().RandomBetween(3, 8));
    Whole version = 1;
    // The range of versions depends on the number of points; three and eight points keep version
    // 1.
    if (points == 4 || points == 6) version = Random().RandomBetween(1, 4);
    if (points == 7) version = Random().RandomBetween(1, 3);
    if (points == 5) {
      version = is_first_ ? Random().RandomItem(std::vector<Whole>{1, 2, 4, 5, 6}) : Random().RandomBetween(1, 5);
    }
    is_first_ = false;
    problem.NumberLimit = points;
    problem.QuestionType = version;
  }

  void LayOutProblem(const Problem& problem) override {
    const int points = static_cast<int>(problem.NumberLimit);
    const int version = static_cast<int>(problem.QuestionType);
    Named("Imganh", Work().Add<FigurePicture>(kPicture, PointPicture(points, version), kSentenceText.Points));
    auto& counts = SetAnswer<CountFields>();
    auto& before = Named("Label3(2)", Work().Add<Label>("Có", kSentenceText));
    // The box starts at the origin, since PlaceInRow gives it its position once the whole sentence
    // exists.
    auto& point_box = Named("Txtdiem(0)", counts.AddCount(Work(), {{}, kBox}, points, kBoxLength, kBoxStyle));
    auto& middle = Named("Label3(0)", Work().Add<Label>("điểm và", kSentenceText));
    auto& segment_box = Named(
        "Txtdiem(1)",
        counts.AddCount(Work(), {{}, kBox}, SegmentsInPicture(points, version).value_or(0), kBoxLength, kBoxStyle));
    auto& after = Named("Label3(1)", Work().Add<Label>("đoạn thẳng.", kSentenceText));
    const std::vector<Item*> sentence{&before, &point_box, &middle, &segment_box, &after};
    // Five items have four gaps between them. A row 4000 wide in all starts at 3000 - 2000 = 1000,
    // centred under the picture.
    double width = kGap * 4;
    for (const Item* item : sentence) width += item->Area().width();
    PlaceInRow(sentence, kPicture.center().x() - width / 2, kSentenceMiddle, kGap);
    // Replaces the labels of the previous problem, in the order of the AddCount calls, so that
    // solutions_[i] belongs to Box(i).
    solutions_ = {&Named("lblDAdiem", point_box.AddSolution()), &Named("lblDAdoanthang", segment_box.AddSolution())};
    for (Label* solution : solutions_) solution->hide();
  }

  // Only a wrong box shows what belongs in it.
  void ShowCorrectAnswer(bool shown) override {
    // The cast relies on LayOutProblem having set a CountFields as the answer.
    const auto& counts = *static_cast<CountFields*>(CurrentAnswer());
    for (int i = 0; i < counts.Count(); ++i) solutions_[i]->setVisible(shown && !counts.Box(i).IsRight());
  }

  bool is_first_ = true;
  std::vector<Label*> solutions_;
};

}  // namespace

void AddPointAndSegmentCounting(ExerciseList& list) { list.Add<PointAndSegmentCounting>("frmDemDiemDT"); }

}  // namespace quorvia
