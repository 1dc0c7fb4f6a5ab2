/*
 * Draws a problem from the right and distracting pictures of one figure kind, then lays it out as
 * four toggles in a row. NumberList and ItemList carry the problem from MakeFormProblem to
 * LayOutProblem, which passes the wanted flags to a ToggledObjects answer. The hint and the
 * correction go back to that answer, so pictures_ and the answer must keep the same order of
 * places.
 */
#include "core/geometry/figure_kinds.h"
#include "core/numbers/random_lists.h"
#include "exercises/shapes/picture_choice.h"
#include "exercises/shapes/shape_exercises.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"

namespace quorvia {
namespace {

constexpr int kPlaces = 4;
constexpr double kPicture = 1890;  // 126 pixels
constexpr double kMargin = 60;
// Each item is 1890 + 2 * 60 = 2010 wide, so 240 stays free between neighbours.
constexpr double kStep = 2250;
constexpr QSizeF kStar{900, 900};
constexpr Blinker::Schedule kBlinking{.TickMilliseconds = 1000, .Changes = 3};
constexpr QColor kStarGreen{0x3C, 0xD0, 0x50};
// Without keys the pictures have the board's whole height below the instruction, and stand in its middle.
constexpr BoardLayout kLayout = kWideBoardWithKeyRow.WithWork({1060, 2200, 9880, 4600});

// Rows count from 1, and one out of range takes the nearest end: 0 gives the first kind, 15 the
// twelfth.
const FigureKind& KindOf(Whole row) { return FigureKinds()[std::clamp<Whole>(row, 1, 12) - 1]; }

// Drops the leading character, so "h12" gives 12; a rest that is no number gives 0.
int PictureNumber(const QString& name) { return name.mid(1).toInt(); }

// Four pictures of plane figures or solids; the pupil chooses those that are of the kind asked, one to three of them.
// Only a check judges; it shows the right pictures whatever the settings say.
class FigureRecognition final : public ExerciseWindow {
 public:
  explicit FigureRecognition(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 3,
                                   .Layout = kLayout,
                                   .Keypad = keypad::kNone,
                                   .Input = InputPanel(TeacherPanel::FigureRecognition),
                                   .ChecksEmptyAnswer = true,
                                   .GradesUncheckedAtNext = false,
                                   .AlwaysShowsSolution = true}),
        stars_(this, kBlinking, colour::kWhite, kStarGreen) {}

 private:
  // The pictures by place in NumberList, and in ItemList 1 for a right picture and 0 for another.
  void MakeFormProblem(Problem& problem) override {
    const FigureKind& kind = KindOf(problem.ProblemMode);
    const Whole right_count = Random().RandomBetween(1, 3);
    const std::vector<Whole> rights = RandomPicks(Random(), std::ssize(kind.Right) - 1, 0, right_count);
    // These places must differ from each other: a repeat would leave more places to fill below
    // than others has entries.
    const std::vector<Whole> places = RandomPicks(Random(), kPlaces - 1, 0, right_count);
    const std::vector<Whole> others = RandomPicks(Random(), std::ssize(kind.Distractors) - 1, 0, kPlaces - right_count);
    problem.NumberList.assign(kPlaces, 0);
    problem.ItemList.assign(kPlaces, 0);
    for (Whole i = 0; i < right_count; ++i) {
      problem.NumberList[places[i]] = PictureNumber(kind.Right[rights[i]]);
      problem.ItemList[places[i]] = 1;
    }
    Whole next = 0;
    for (int place = 0; place < kPlaces; ++place) {
      // With two right pictures at places 3 and 0, ItemList is 1, 0, 0, 1, and the two distractors
      // go to places 1 and 2 in the order they were picked.
      if (problem.ItemList[place] == 0) problem.NumberList[place] = PictureNumber(kind.Distractors[others[next++]]);
    }
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    // The kind is read from ProblemMode of the current problem, so the pictures are drawn only
    // after the teacher's input is accepted, and before the problem is posed.
    MakeFormProblem(Context().CurrentProblem);
    Pose(Context().CurrentProblem);
  }

  void LayOutProblem(const Problem& problem) override {
    // ShowHint hands stars_ pointers to the pictures of the layout it was called for, so they are
    // dropped before new pictures replace those.
    stars_.Forget();
    Frame().SetInstruction("Hình nào dưới đây là " + KindOf(problem.ProblemMode).Name + "?");
    pictures_.clear();
    std::vector<Toggle*> toggles;
    std::vector<bool> wanted;
    const QSizeF size(kPicture + 2 * kMargin, kPicture + 2 * kMargin);
    for (int place = 0; place < kPlaces; ++place) {
      // A problem with too short a list still gets four pictures: a missing number counts as 0,
      // and a missing mark as not wanted.
      const Whole number = place < std::ssize(problem.NumberList) ? problem.NumberList[place] : 0;
      const QRectF area(QPointF(place * kStep, 0), size);
      // In the picture's own coordinates, so the place plays no part: (2010 - 900) / 2 = 555 from
      // the left and from the top.
      const QRectF star(QPointF(size.width() - kStar.width(), size.height() - kStar.height()) / 2, kStar);
      auto& picture = Named(QString("imgHinh(%1)").arg(place),
                            Work().Add<ChoosablePicture>(area, QString("Hinhhoc/Geomertry/h%1.gif").arg(number),
                                                         palette::kEntry.OnBoard, star));
      pictures_.push_back(&picture);
      toggles.push_back(&picture);
      wanted.push_back(place < std::ssize(problem.ItemList) && problem.ItemList[place] == 1);
    }
    SetAnswer<ToggledObjects>(toggles, wanted);
  }

  void ShowHint() override {
    ChargeHint();
    std::vector<ChoosablePicture*> rights;
    // The cast relies on LayOutProblem, which sets an answer of this type for every problem it
    // lays out.
    const auto& answer = static_cast<const ToggledObjects&>(*CurrentAnswer());
    for (int place = 0; place < kPlaces; ++place) {
      if (answer.IsWanted(place)) rights.push_back(pictures_[place]);
    }
    stars_.Show(rights);
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (shown) static_cast<ToggledObjects&>(*CurrentAnswer()).PointOutMistakes();
  }

  void StopActivity() override { stars_.Hide(); }

  std::vector<ChoosablePicture*> pictures_;
  HintStars stars_;
};

}  // namespace

void AddFigureRecognition(ExerciseList& list) { list.Add<FigureRecognition>("frmNhanbietHinh"); }

}  // namespace quorvia
