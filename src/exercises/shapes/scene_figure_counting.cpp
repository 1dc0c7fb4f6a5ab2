#include "core/geometry/counting_pictures.h"
#include "exercises/shapes/count_fields.h"
#include "exercises/shapes/shape_exercises.h"
#include "platform/media/movie.h"
#include "platform/stage/label.h"
#include "services/blocks/figures/scene_painting.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr TypeScale kType = type::kOrdinary;

constexpr TextStyle kQuestionText{.Points = kType.Story(), .Colour = palette::kHeading.OnBoard, .Typeface = Face::Sans};
const BoxStyle kBoxStyle{.Text{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans}};
constexpr QRectF kScene{0, 0, 7605, 4395};  // about 507 by 293 pixels
constexpr QSizeF kBox{900, 600};
constexpr double kQuestionGap = 310;  // between the scene and the question
constexpr double kGap = 120;
const char* const kKindNames[] = {"hình vuông", "hình tròn", "hình chữ nhật", "hình tam giác"};

// A scene, whose figures of one kind the hint numbers.
class ScenePicture final : public Item {
 public:
  ScenePicture(Item* parent, const QRectF& area, int scene) : Item(parent, area), scene_(scene) {}

  void Number(std::optional<int> kind) {
    numbered_ = kind;
    update();
  }

 private:
  void Paint(QPainter& painter) override { PaintScene(painter, Rect(), scene_, numbered_); }

  int scene_;
  std::optional<int> numbered_;
};

// The count in its box; the hint numbers the figures to count. No scene holds ten figures of a kind, so a key of
// the keypad stands for the whole count and takes the place of the one before.
class FigureCountAnswer final : public CountFields {
 public:
  explicit FigureCountAnswer(std::function<void()> number) : number_(std::move(number)) {}
  void Hint() override { number_(); }
  void KeypadKey(const QString& command) override {
    if (command == kEraseKey) return CountFields::KeypadKey(command);
    Current().SetText(command);
  }

 private:
  std::function<void()> number_;
};

// The pupil counts the squares, circles, rectangles or triangles of a picture built of them.
class SceneFigureCounting final : public ExerciseWindow {
 public:
  explicit SceneFigureCounting(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = kWideBoardWithKeyColumn,
                                   .Keypad = keypad::kDigitColumn,
                                   .Input = InputPanel(TeacherPanel::FiguresInScene),
                                   .MakesOwnProblems = true,
                                   .Lock = TypingLock::FeedbackAnimation}) {}

 private:
  // The panel's slots: the scene in QuestionType, the kind in Operand1.
  void MakeFormProblem(Problem& problem) override {
    problem.QuestionType = Random().RandomBetween(1, kScenes);
    problem.Operand1 = Random().RandomBetween(0, 3);
  }

  void LayOutProblem(const Problem& problem) override {
    const int scene = static_cast<int>(std::clamp<Whole>(problem.QuestionType, 1, kScenes));
    kind_ = static_cast<int>(std::clamp<Whole>(problem.Operand1, 0, 3));
    picture_ = &Named(QString("picHome(%1)").arg(scene - 1), Work().Add<ScenePicture>(kScene, scene));
    // The question wraps under the scene, beside its box and the box's solution, rather than pass the scene's width.
    const QString text = QString("Bạn hãy đếm xem hình trên có bao nhiêu ") + kKindNames[kind_] + "?";
    const double widest = kScene.width() - kGap - kBox.width();
    auto& question = Named(
        "lblCauhoi", Work().Add<Label>(text, kQuestionText, QRectF(0, 0, widest, 0), Qt::AlignLeft | Qt::AlignVCenter));
    question.SetWidth(std::min(widest, kQuestionText.Width(text) + 1));
    auto& count = SetAnswer<FigureCountAnswer>([this] { picture_->Number(kind_); });
    auto& box = Named("txtKetQua", count.AddCount(Work(), {{}, kBox}, SceneCount(scene, kind_), 2, kBoxStyle));
    const double width = question.Area().width() + kGap + kBox.width();
    PlaceInRow({&question, &box}, kScene.center().x() - width / 2,
               kScene.bottom() + kQuestionGap + question.Rect().height() / 2, kGap);
    Named("lblKQDung", AsSolution(box.AddSolution(AnswerBox::Side::Right))).moveBy(kGap, 0);
  }

  // A key of the keypad takes the numbers away again; typing does not.
  void OnKeypad(const QString& command) override {
    ExerciseWindow::OnKeypad(command);
    if (!IsTypingLocked()) picture_->Number(std::nullopt);
  }

  void RedoProblem() override {
    ExerciseWindow::RedoProblem();
    picture_->Number(std::nullopt);
  }

  ScenePicture* picture_ = nullptr;
  int kind_ = 0;
};

}  // namespace

void AddSceneFigureCounting(ExerciseList& list) { list.Add<SceneFigureCounting>("frmGroupIMG"); }

}  // namespace quorvia
