#include <QFontMetricsF>

#include "core/numbers/signs.h"
#include "core/words/word_lists.h"
#include "exercises/numbers/number_exercises.h"
#include "exercises/numbers/pictures/picture_grid.h"
#include "exercises/numbers/pictures/pictured_sum.h"
#include "services/answers/boxes/single_field.h"
#include "services/blocks/moving/counting_tags.h"
#include "services/blocks/moving/tray.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// A board of one question or one line for the youngest.
constexpr TypeScale kType = type::kRoomy;
constexpr TextStyle kNumberText{.Points = kType.Entry()};
constexpr TextStyle kQuestionText{.Points = kType.Story(), .Colour = palette::kHeading.OnBoard};
constexpr QRectF kAnswerBox{0, 0, 950, 740};

// How far a line of text has its baseline below its middle: the capitals stand on it, centred on the middle.
double BaselineBelowMiddle(const TextStyle& style) { return QFontMetricsF(style.Font()).capHeight() / 2; }

// Where a picture gets its tag: towards its lower right corner, so that the thing itself stays in view.
QPointF TagPlace(const QRectF& picture) { return picture.center() + QPointF(1, 1) * picture.width() * 0.27; }

// A window whose answer is a number of pictures, and whose hint counts them with tags.
class CountingWindow : public ExerciseWindow {
 public:
  using ExerciseWindow::ExerciseWindow;

 protected:
  Whole DrawObjectKind() const { return Random().RandomBetween(0, kCountedObjects.size() - 1); }

  // Call it after the pictures have been added.
  CountingTags& AddTags() { return *(tags_ = &Named("TimerDem", Page().Add<CountingTags>())); }

  AnswerBox& AddAnswerBox(Item& parent, Whole number, AnswerBox::Side solution_side) {
    // A full box refuses the keyboard's digits, but a key of the keypad takes the place of a single digit.
    auto& answer = SetAnswer<SingleField>(parent, BoxRules{QString::number(number)}, BoxStyle{kNumberText});
    answer.LetKeypadWriteOver();
    box_ = &Named("txtKetQua", answer.Field());
    box_->SetArea(kAnswerBox);
    AsSolution(box_->AddSolution(solution_side));
    return *box_;
  }

 private:
  void ShowHint() override {
    ChargeHint();
    box_->SetState(AnswerBox::State::Typed);
    tags_->Start();
  }

  void StopActivity() override {
    if (tags_) tags_->Reset();
  }

  CountingTags* tags_ = nullptr;
  AnswerBox* box_ = nullptr;
};

// Up to twenty pictures of one kind of thing are counted.
class PictureCounting final : public CountingWindow {
 public:
  explicit PictureCounting(Classroom& classroom)
      : CountingWindow(classroom, {.Input = InputKind(EntryPanel::PicturesToCount)}) {}

 private:
  static constexpr QRectF kTray{250, 950, 7600, 3430};
  static constexpr double kQuestionMiddle = 480;
  static constexpr Whole kMostLargePictures = 8;

  void LayOutProblem(const Problem& problem) override {
    const Whole count = problem.ResultValue;
    const Whole kind = DrawObjectKind();
    // Beside a question about animals, the mascot might be counted as one more.
    Frame().ShowMascot(!kCountedObjects[kind].Unit().startsWith("con "));
    auto& question = Page().Add<Label>("Có bao nhiêu " + kCountedObjects[kind].Unit() + "?", kQuestionText);
    PlaceInRow({&question, &AddAnswerBox(Page(), count, AnswerBox::Side::Right)}, kTray.left() + 80, kQuestionMiddle,
               220);

    auto& tray = Named("PicDem", Page().Add<Tray>(kTray));
    CountingTags& tags = AddTags();
    const PictureGrid grid = CountingGridSize(count);
    const int pixels = count <= kMostLargePictures ? 100 : 50;
    for (Whole i = 0; i < count; ++i) {
      const QRectF cell = grid.Cell(tray.Rect(), grid.SideIn(kTray), i);
      tray.Add<PictureItem>(ObjectPicture(kind, Random().RandomBetween(1, kPictureVariants), pixels), cell);
      tags.AddNumber(i + 1, tray.mapToParent(TagPlace(cell)));
    }
    if (count == 0) tags.AddNumber(0, kTray.center());
  }
};

// A sum or difference within twenty, under its two groups of pictures.
class PictureSum final : public CountingWindow {
 public:
  explicit PictureSum(Classroom& classroom)
      : CountingWindow(classroom, {.Background = 3,
                                   .Layout = kWideBoardWithKeyColumn.WithWork(kLineRoom),
                                   .Instruction = "Quan sát tranh rồi tính:",
                                   .Pictures = FeedbackPictures::Exact,
                                   .Input = InputKind(EntryPanel::PictureSum)}) {}

 private:
  static constexpr QRectF kTrays[] = {{250, 780, 3950, 3200}, {4330, 780, 3950, 3200}};
  static constexpr QRectF kLineRoom{1060, 5500, 8000, 1380};  // on the stage
  static constexpr TextStyle kUnitText = kQuestionText;

  void LayOutProblem(const Problem& problem) override {
    const PicturedSum sum{problem.MainOperation() == Operation::Add, problem.Operand1, problem.Operand2};
    const Whole kind = DrawObjectKind();
    LayOutLine(sum, kCountedObjects[kind].Unit());
    LayOutGroups(sum, ObjectPicture(kind, Random().RandomBetween(1, kPictureVariants)));
  }

  void LayOutLine(const PicturedSum& sum, const QString& unit) {
    const auto large = [&](const QString& text) -> Item* { return &Work().Add<Label>(text, kNumberText); };
    const auto things = [&] {
      // Its place is lowered, so that the small word stands on the same line as the large digits.
      auto& word = Work().Add<Item>(QRectF(0, 0, kUnitText.Width(unit), kUnitText.LineHeight()));
      word.Add<Label>(unit, kUnitText, QPointF(0, BaselineBelowMiddle(kNumberText) - BaselineBelowMiddle(kUnitText)));
      return &word;
    };
    PlaceInRow({large(QString::number(sum.First)), things(), large(PrintedSign(sum.Does())),
                large(QString::number(sum.Second)), things(), large("="),
                &AddAnswerBox(Work(), sum.Result(), AnswerBox::Side::Below)},
               0, 0, 150);
  }

  // An addition is counted on through both groups; a subtraction crosses out the first and counts the second.
  void LayOutGroups(const PicturedSum& sum, const QString& picture) {
    const std::array counts = sum.Groups();
    const std::array trays{&Named("picTH1", Page().Add<Tray>(kTrays[0])),
                           &Named("picTH2", Page().Add<Tray>(kTrays[1]))};
    const double side = PictureGridSize(std::max(counts[0], counts[1])).SideIn(kTrays[0]);
    CountingTags& tags = AddTags();
    Whole counted = 0;
    for (const int group : {0, 1}) {
      Tray& tray = *trays[group];
      for (Whole i = 0; i < counts[group]; ++i) {
        const QRectF cell = PictureGridSize(counts[group]).Cell(tray.Rect(), side, i);
        tray.Add<PictureItem>(picture, cell);
        const QPointF place = tray.mapToParent(TagPlace(cell));
        sum.Adds || group == 1 ? tags.AddNumber(++counted, place) : tags.AddCross(place);
      }
    }
  }
};

}  // namespace

void AddPictureCounting(ExerciseList& list) {
  list.Add<PictureCounting>("frmDemHS");
  list.Add<PictureSum>("frmCongHinhHS");
}

}  // namespace quorvia
