#include <QPainter>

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

constexpr TextStyle kQuestionText{.Points = kType.Story(), .Colour = palette::kHeading.OnBoard, .Typeface = Face::Sans};
// The hint that names the counted figures.
constexpr TextStyle kNameText{.Points = kType.Note(), .Colour = palette::kSolution.OnBoard, .Typeface = Face::Sans};
const BoxStyle kBoxStyle{.Text{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans}};
constexpr QSizeF kBox{750, 540};
constexpr double kGap = 100;
constexpr QRectF kPicture{0, 750, 5900, 4790};  // 393 by 319 pixels
constexpr double kNamesLeft = 6150;
constexpr double kNamePitch = 400;  // a letter that reaches below the line keeps clear of the next name
constexpr double kNameWidth = 1100;
constexpr double kNamePadding = 120;
constexpr int kNamesInColumn = 11;
constexpr QColor kNamesFrame{0x6B, 0xD8, 0x6B};

// The drawings that each kind is asked of, first and when the first draw gave the drawing shown before; a drawing
// that stands twice is twice as likely.
struct DrawingLists {
  std::vector<Whole> First;
  std::vector<Whole> Again;
};

const DrawingLists& ListsOf(CountedFigure kind) {
  static const DrawingLists rectangles{{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18},
                                       {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18}};
  static const DrawingLists squares{{6, 7, 8, 9, 10, 11, 1, 2, 3, 4, 5, 12, 14, 16},
                                    {10, 11, 12, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16}};
  static const DrawingLists triangles{{17, 11, 12, 13, 14, 16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17},
                                      {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 11, 12, 13, 14, 16, 1, 2, 13, 14, 16}};
  static const DrawingLists circles{{3, 10, 14, 15, 16, 18}, {18, 14, 3, 16, 15, 10}};
  switch (kind) {
    case CountedFigure::Rectangle:
      return rectangles;
    case CountedFigure::Square:
      return squares;
    case CountedFigure::Triangle:
      return triangles;
    case CountedFigure::Circle:
      break;
  }
  return circles;
}

QString QuestionEnding(CountedFigure kind) {
  switch (kind) {
    case CountedFigure::Rectangle:
      return "chữ nhật?";
    case CountedFigure::Square:
      return "vuông?";
    case CountedFigure::Triangle:
      return "tam giác?";
    case CountedFigure::Circle:
      break;
  }
  return "tròn?";
}

CountedFigure KindOf(const Problem& problem) {
  return static_cast<CountedFigure>(std::clamp<Whole>(problem.FractionDenominator, 1, 4));
}

// On these drawings the figures are too many or too alike to be told by their letters, so a hint gives the count.
bool ListsNames(CountedFigure kind, Whole drawing) {
  return kind != CountedFigure::Circle && drawing != 10 && drawing != 16 && drawing != 18;
}

// The names of the counted figures in a green frame, in columns of about equal length.
class NameList final : public Item {
 public:
  NameList(Item* parent, QPointF top_left, const QStringList& names)
      : Item(parent, QRectF(top_left, SizeFor(names.size()))) {
    const int rows = RowsFor(names.size());
    for (int i = 0; i < names.size(); ++i) {
      Add<Label>(names[i], kNameText,
                 QRectF(kNamePadding + (i / rows) * kNameWidth, kNamePadding + (i % rows) * kNamePitch, kNameWidth,
                        kNamePitch));
    }
  }

 private:
  static int ColumnsFor(qsizetype count) {
    return static_cast<int>(std::max<qsizetype>(1, (count + kNamesInColumn - 1) / kNamesInColumn));
  }
  static int RowsFor(qsizetype count) {
    return static_cast<int>(std::max<qsizetype>(1, (count + ColumnsFor(count) - 1) / ColumnsFor(count)));
  }
  static QSizeF SizeFor(qsizetype count) {
    return {2 * kNamePadding + kNameWidth * ColumnsFor(count), 2 * kNamePadding + kNamePitch * RowsFor(count)};
  }

  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kNamesFrame, 30));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(Rect().adjusted(15, 15, -15, -15), 80, 80);
  }
};

// The count in its box. The first hint shows the list of the figures, or writes the count where there is no list;
// later hints give nothing more.
class FigureCount final : public CountFields {
 public:
  FigureCount(bool writes_count, std::function<void()> show_names)
      : writes_count_(writes_count), show_names_(std::move(show_names)) {}

  void Hint() override {
    if (std::exchange(hinted_, true)) return;
    if (writes_count_) {
      CountFields::Hint();
    } else {
      show_names_();
    }
  }

  void Clear() override {
    CountFields::Clear();
    hinted_ = false;
  }

 private:
  bool writes_count_;
  std::function<void()> show_names_;
  bool hinted_ = false;
};

// The pupil counts the rectangles, squares, triangles or circles of a drawing of lettered points.
class FigureCounting final : public ExerciseWindow {
 public:
  explicit FigureCounting(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = kWideBoardWithKeyColumn,
                                   .Keypad = keypad::kDigitColumn,
                                   .Input = InputPanel(TeacherPanel::FigureCounting),
                                   .MakesOwnProblems = true,
                                   .Lock = TypingLock::FeedbackAnimation}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.FractionDenominator = Random().RandomBetween(1, 4);
    DrawDrawing(problem);
  }

  // Another drawing than the one shown before, of those that the kind is asked of.
  void DrawDrawing(Problem& problem) {
    const CountedFigure kind = KindOf(problem);
    const DrawingLists& lists = ListsOf(kind);
    Whole drawing = Random().RandomItem(lists.First);
    while (drawing == last_drawing_) drawing = Random().RandomItem(lists.Again);
    last_drawing_ = drawing;
    problem.ProblemVariant = drawing;
    if (kind == CountedFigure::Circle) problem.ProblemData = Whole{GetFigureLists(static_cast<int>(drawing)).Circles};
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    DrawDrawing(Context().CurrentProblem);
    Pose(Context().CurrentProblem);
  }

  void LayOutProblem(const Problem& problem) override {
    const CountedFigure kind = KindOf(problem);
    const int drawing = static_cast<int>(problem.ProblemVariant);
    const FigureLists lists = GetFigureLists(drawing);
    const QStringList names = lists.Of(kind);
    shows_names_ = ListsNames(kind, drawing);

    auto& question =
        Named("LblYc", Work().Add<Label>("Hình dưới có bao nhiêu hình " + QuestionEnding(kind), kQuestionText));
    auto& count = SetAnswer<FigureCount>(!shows_names_, [this] { names_->show(); });
    auto& box = Named("txtda", count.AddCount(Work(), {{}, kBox}, lists.CountOf(kind), 2, kBoxStyle));
    PlaceInRow({&question, &box}, 0, kBox.height() / 2, kGap);
    Named("lbldaCheck", AsSolution(box.AddSolution(AnswerBox::Side::Right))).moveBy(kGap, 0);
    Named("Imghinh", Work().Add<FigurePicture>(kPicture, CountingDrawing(drawing), kQuestionText.Points));
    names_ = &Named("Shape1", Work().Add<NameList>(QPointF(kNamesLeft, kPicture.top()), names));
    names_->hide();
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (!shown) {
      names_->hide();
    } else if (shows_names_) {
      names_->show();
    }
  }

  Whole last_drawing_ = 0;
  bool shows_names_ = false;
  NameList* names_ = nullptr;
};

}  // namespace

void AddFigureCounting(ExerciseList& list) { list.Add<FigureCounting>("frmDemHinhYC"); }

}  // namespace quorvia
