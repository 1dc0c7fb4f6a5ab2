#include <QPainter>

#include "core/files/file_faults.h"
#include "core/numbers/random_lists.h"
#include "core/tables/data_source.h"
#include "core/tables/records.h"
#include "exercises/shapes/count_fields.h"
#include "exercises/shapes/picture_choice.h"
#include "exercises/shapes/shape_exercises.h"
#include "platform/media/media_library.h"
#include "platform/stage/label.h"
#include "platform/stage/screen.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr TypeScale kType = type::kOrdinary;

constexpr int kSlots = 5;
constexpr QSizeF kPicture{1500 + 120, 1500 + 120};  // 100 pixels and the frame's margin
constexpr double kPitch = 2150;
constexpr double kCaptionTop = kPicture.height() + 20;
constexpr double kCaptionHeight = 900;  // two lines
constexpr double kCaptionGap = 100;     // between neighbours
constexpr QSizeF kStar{700, 700};
constexpr Blinker::Schedule kBlinking{.TickMilliseconds = 1000, .Changes = 3};
constexpr QColor kStarBlue{0x42, 0x8B, 0xFF};
constexpr QColor kStarGreen{0x3C, 0xD0, 0x50};
// The names under the pictures read as large as the question that asks about them.
constexpr TextStyle kCaptionText{.Points = kType.Story(), .Colour = palette::kHeading.OnBoard, .Typeface = Face::Sans};
constexpr TextStyle kQuestionText{.Points = kType.Story(), .Colour = palette::kHeading.OnBoard, .Typeface = Face::Sans};
constexpr TextStyle kLabelText{.Points = kType.Story(), .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};
constexpr TextStyle kAnswerHeading{
    .Points = kType.Heading(), .Colour = palette::kHeading.OnBoard, .Typeface = Face::Sans};
const BoxStyle kBoxStyle{.Text{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans}};
constexpr QSizeF kBox{560, 460};
constexpr double kAnswersTop = kCaptionTop + kCaptionHeight + 200;
// The boxes stand right of their labels, which are longer for objects.
constexpr double kBoxLefts[] = {5600, 7700};
// The question stands in the problem's room, above the pictures, and takes the board's head.
constexpr BoardLayout kLayout = kWideBoardWithKeyRow.WithWork({1060, 1550, 9880, 4100});
// Without keys and boxes the pictures to choose have the board's whole height, and stand in its middle, the feedback
// below them in the board's corner.
constexpr BoardLayout kChoosingLayout{.Board = kLayout.Board,
                                      .Work{1060, 1550, 9880, 4500},
                                      .Keypad = kLayout.Keypad,
                                      .FeedbackAnimation{9640, 6000, 1400, 950}};
constexpr double kRowPitch = 600;
// The rings round the counted things, by shape, that a wrong check shows.
constexpr QColor kCylinderRing{0x80, 0xFF, 0xFF};
constexpr QColor kSphereRing{0xC0, 0xFF, 0xC0};

enum Group { kCylinders = 1, kSpheres = 2, kBoth = 3 };
// The questions, as the problem's QuestionType holds them: which figures or objects are of the group's shape, which
// are not, or, for both groups, how many figures or objects are of each.
enum Question : Whole {
  kFiguresOfTheShape = 1,
  kFiguresNotOfTheShape = 2,
  kObjectsOfTheShape = 3,
  kObjectsNotOfTheShape = 4,
  kFiguresCounted = 5,
  kObjectsCounted = 6,
};

bool IsCylinder(Whole figure) { return figure == 1 || figure == 5; }
bool IsSphere(Whole figure) { return figure == 8 || figure == 9; }

QString QuestionText(Whole group, Whole question) {
  const QString word = group == kCylinders ? "hình trụ" : "hình cầu";
  switch (question) {
    case kFiguresOfTheShape:
      return "Trong các hình dưới đây có hình nào là " + word + "?";
    case kFiguresNotOfTheShape:
      return "Trong các hình dưới đây có hình nào không là " + word + "?";
    case kObjectsOfTheShape:
      return "Trong các đồ vật dưới đây đồ vật nào có dạng " + word + "?";
    case kObjectsNotOfTheShape:
      return "Trong các đồ vật dưới đây đồ vật nào không có dạng " + word + "?";
    case kFiguresCounted:
      return "Trong các hình dưới đây hãy đếm xem có bao nhiêu hình trụ, bao nhiêu hình cầu?";
    default:
      return "Trong các đồ vật dưới đây hãy đếm xem có bao nhiêu đồ vật có dạng hình trụ, bao nhiêu đồ vật có dạng "
             "hình cầu?";
  }
}

// A ring round a counted thing.
class Ring final : public Item {
 public:
  Ring(Item* parent, const QRectF& area, QColor colour) : Item(parent, area), colour_(colour) {}

 private:
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour_, 60));
    painter.drawRoundedRect(Rect().adjusted(30, 30, -30, -30), 120, 120);
  }

  QColor colour_;
};

// One picture of the row: a figure or an object of the table.
struct SlotPicture {
  QString Picture;
  QString Caption;
  bool IsWanted = false;  // to choose, or to count
  Whole Shape = 0;        // of a thing counted: 1 cylinder, 2 sphere
};

// The pupil chooses the cylinders or spheres among five figures or objects, or those that are not, or counts both.
class CylindersAndSpheres final : public ExerciseWindow {
 public:
  explicit CylindersAndSpheres(Classroom& classroom)
      : ExerciseWindow(
            classroom,
            {.Layout = kLayout, .Input = InputPanel(TeacherPanel::CylindersAndSpheres), .MakesOwnProblems = true}),
        stars_(this, kBlinking, kStarBlue, kStarGreen) {}

 private:
  // The group in ProblemVariant, the question in QuestionType and the five figures, or the places of the objects in
  // their list, in ItemList.
  void MakeFormProblem(Problem& problem) override {
    problem.ProblemVariant = Random().RandomBetween(1, 3);
    problem.QuestionType = problem.ProblemVariant == kBoth
                               ? Random().RandomBetween(kFiguresCounted, kObjectsCounted)
                               : Random().RandomBetween(kFiguresOfTheShape, kObjectsNotOfTheShape);
    DrawPictures(problem);
  }

  // The objects of the question: of the group, or all of them.
  std::vector<ThingRecord> ObjectsOf(const Problem& problem) {
    const auto table = DataSource::LoadItems(Display().Media().FindFile(kShapeObjectList));
    if (!table) return {};
    std::vector<ThingRecord> objects = *table;
    if (problem.QuestionType != kObjectsCounted) {
      std::erase_if(objects, [&](const ThingRecord& o) { return o.PriceLevel != problem.ProblemVariant; });
    }
    for (ThingRecord& object : objects) {
      object.Name = object.Name.trimmed();
      object.PictureFile = object.PictureFile.trimmed();
    }
    return objects;
  }

  // Draws again while nothing would be chosen, so that every problem can be answered.
  void DrawPictures(Problem& problem) {
    const Whole question = problem.QuestionType;
    const bool objects =
        question == kObjectsOfTheShape || question == kObjectsNotOfTheShape || question == kObjectsCounted;
    const Whole count = objects ? std::ssize(ObjectsOf(problem)) : 0;
    if (objects && count < kSlots) {
      problem.ItemList.clear();
      return;
    }
    for (int tries = 0; tries < 1000; ++tries) {
      if (objects) {
        problem.ItemList = RandomPicks(Random(), count - 1, 0, kSlots);
      } else if (question == kFiguresCounted) {
        problem.ItemList = RandomPicks(Random(), 14, 1, kSlots);
      } else {
        const Whole first = problem.ProblemVariant == kCylinders ? 1 : 8;
        problem.ItemList = RandomPicks(Random(), first + 6, first, kSlots);
      }
      const std::vector<SlotPicture> shown = ShownOf(problem);
      if (question >= kFiguresCounted || std::ranges::any_of(shown, &SlotPicture::IsWanted)) return;
    }
  }

  std::vector<SlotPicture> ShownOf(const Problem& problem) {
    const Whole question = std::clamp<Whole>(problem.QuestionType, kFiguresOfTheShape, kObjectsCounted);
    std::vector<SlotPicture> shown;
    const bool objects =
        question == kObjectsOfTheShape || question == kObjectsNotOfTheShape || question == kObjectsCounted;
    const std::vector<ThingRecord> table = objects ? ObjectsOf(problem) : std::vector<ThingRecord>{};
    for (int i = 0; i < std::min<int>(kSlots, static_cast<int>(problem.ItemList.size())); ++i) {
      const Whole item = problem.ItemList[i];
      if (!objects) {
        const bool shaped = IsCylinder(item) || IsSphere(item);
        const bool of_group = problem.ProblemVariant == kCylinders ? IsCylinder(item) : IsSphere(item);
        shown.push_back({QString("Khac/hinh/TruCau%1.gif").arg(item), QString(QChar('A' + i)),
                         question == kFiguresOfTheShape      ? of_group
                         : question == kFiguresNotOfTheShape ? !of_group
                                                             : shaped,
                         item < 8 ? 1 : 2});
        continue;
      }
      if (item < 0 || item >= std::ssize(table)) continue;
      const ThingRecord& object = table[item];
      const bool has_form = object.Category == 0;
      shown.push_back({"Khac/hinh/" + object.PictureFile, object.Name,
                       question == kObjectsNotOfTheShape ? !has_form : has_form, object.PriceLevel == 1 ? 1 : 2});
    }
    return shown;
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    DrawPictures(Context().CurrentProblem);
    Pose(Context().CurrentProblem);
  }

  void LayOutProblem(const Problem& problem) override {
    stars_.Forget();
    pictures_.clear();
    question_ = std::clamp<Whole>(problem.QuestionType, kFiguresOfTheShape, kObjectsCounted);
    const bool counts = question_ >= kFiguresCounted;
    ArrangeBoard(counts ? kLayout : kChoosingLayout, counts ? keypad::kDigits : keypad::kNone);
    Named("lblcauhoi", Work().Add<Label>(QuestionText(problem.ProblemVariant, question_), kQuestionText,
                                         QRectF(0, -1150, (kSlots - 1) * kPitch + kPicture.width(), 1000)));
    const std::vector<SlotPicture> shown = ShownOf(problem);
    if (shown.empty()) {
      // Only the objects come from a table, which is missing or damaged.
      Work().Add<Label>(TableFault(kShapeObjectList), kQuestionText,
                        QRectF(QPointF(), QSizeF((kSlots - 1) * kPitch + kPicture.width(), kPicture.height())));
      return;
    }
    std::vector<Toggle*> toggles;
    std::vector<bool> wanted;
    Whole cylinders = 0;
    Whole spheres = 0;
    for (int i = 0; i < std::ssize(shown); ++i) {
      const QRectF area(QPointF(i * kPitch, 0), kPicture);
      auto& picture = Named(
          QString("ImgMinhHoa(%1)").arg(i),
          Work().Add<ChoosablePicture>(area, shown[i].Picture, palette::kEntry.OnBoard, QRectF(QPointF(), kStar)));
      Named(QString("lblminhhoa(%1)").arg(i),
            Work().Add<Label>(shown[i].Caption, kCaptionText,
                              QRectF(area.center().x() - (kPitch - kCaptionGap) / 2, kCaptionTop, kPitch - kCaptionGap,
                                     kCaptionHeight),
                              Qt::AlignHCenter | Qt::AlignTop));
      pictures_.push_back(&picture);
      toggles.push_back(&picture);
      wanted.push_back(shown[i].IsWanted);
      if (counts) {
        picture.setAcceptedMouseButtons(Qt::NoButton);
        picture.setCursor(Qt::ArrowCursor);
        if (shown[i].IsWanted) {
          (shown[i].Shape == 1 ? cylinders : spheres) += 1;
          AsSolution(Work().Add<Ring>(area, shown[i].Shape == 1 ? kCylinderRing : kSphereRing));
        }
      }
    }
    if (!counts) {
      SetAnswer<ToggledObjects>(toggles, wanted);
      return;
    }
    auto& heading = Named("ImgDapso", Work().Add<Label>("Đáp số:", kAnswerHeading));
    PlaceInRow({&heading}, 0, kAnswersTop + kBox.height() / 2);
    solutions_.clear();
    auto& fields = SetAnswer<CountFields>();
    const QString things = question_ == kFiguresCounted ? "Số hình " : "Số đồ vật có dạng hình ";
    const Whole counts_of[] = {cylinders, spheres};
    const char* shapes[] = {"trụ là:", "cầu là:"};
    for (int row = 0; row < 2; ++row) {
      const double middle = kAnswersTop + row * kRowPitch + kBox.height() / 2;
      auto& label = Named(QString("LblTraLoi(%1)").arg(row), Work().Add<Label>(things + shapes[row], kLabelText));
      const Whole count = counts_of[row];
      auto& box = Named(
          QString("txtTraLoi(%1)").arg(row),
          fields.AddBox(Work(), {{}, kBox},
                        {.Expected = QString::number(count),
                         .MaxLength = 1,
                         .Matches = [count](const QString& text) { return !text.isEmpty() && IsCount(text, count); }},
                        kBoxStyle));
      const double box_left = kBoxLefts[question_ == kFiguresCounted ? 0 : 1];
      PlaceInRowEndingAt({&label}, box_left - 150, middle);
      box.setPos(box_left, middle - kBox.height() / 2);
      solutions_.push_back(&Named(QString("lblDA(%1)").arg(row), AsSolution(box.AddSolution(AnswerBox::Side::Right))));
      solutions_.back()->moveBy(100, 0);
    }
  }

  // A click on a button leaves the stars where they are, unblinking.
  void OnButton(Command command) override {
    stars_.Stop();
    ExerciseWindow::OnButton(command);
  }

  void ShowHint() override {
    if (question_ >= kFiguresCounted || !CurrentAnswer()) return ExerciseWindow::ShowHint();
    ChargeHint();
    auto& answer = static_cast<ToggledObjects&>(*CurrentAnswer());
    answer.DropUnwanted();
    std::vector<ChoosablePicture*> wanted;
    for (int i = 0; i < std::ssize(pictures_); ++i) {
      if (answer.IsWanted(i)) wanted.push_back(pictures_[i]);
    }
    stars_.Show(wanted);
  }

  // Only a wrong count shows the right one beside it.
  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (!CurrentAnswer()) return;
    if (question_ >= kFiguresCounted) {
      const auto& fields = static_cast<const CountFields&>(*CurrentAnswer());
      for (int row = 0; row < std::ssize(solutions_); ++row) {
        solutions_[row]->setVisible(shown && !fields.Box(row).IsRight());
      }
      return;
    }
    if (!shown) return;
    stars_.Hide();
    static_cast<ToggledObjects&>(*CurrentAnswer()).PointOutMistakes();
  }

  void StopActivity() override { stars_.Hide(); }

  Whole question_ = kFiguresOfTheShape;
  std::vector<ChoosablePicture*> pictures_;
  std::vector<Label*> solutions_;
  HintStars stars_;
};

}  // namespace

void AddCylindersAndSpheres(ExerciseList& list) { list.Add<CylindersAndSpheres>("frmHTruCau"); }

}  // namespace quorvia
