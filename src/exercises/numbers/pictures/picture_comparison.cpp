#include "core/words/word_lists.h"
#include "exercises/numbers/number_exercises.h"
#include "exercises/numbers/pictures/comparison_layout.h"
#include "exercises/numbers/pictures/picture_grid.h"
#include "exercises/numbers/tens_and_units.h"
#include "generators/numbers/comparison_pairs.h"
#include "platform/rectangles.h"
#include "services/answers/boxes/fields.h"
#include "services/answers/boxes/sign_box.h"
#include "services/blocks/moving/tray.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr double kLineTop = 1800;

using Trays = std::array<Tray*, 2>;
using Numbers = std::array<Whole, 2>;

// Which tray the pupil is to click.
enum class Wanted { Fewer, More };

// A sign that is typed, or given by clicking one of the two trays.
class SignOrTray final : public Fields {
 public:
  SignOrTray(const Trays& trays, Wanted wanted) : trays_(trays), wanted_(wanted) {}

  void ChooseTray(int tray) { Box(0).SetText(SignOfTray(tray)); }

  // Marks the tray to click; both, when they are equal.
  void Hint() override {
    Box(0).SetState(AnswerBox::State::Typed);
    for (const int tray : {0, 1}) trays_[tray]->SetMarked(RightEntry(0) != SignOfTray(1 - tray));
  }

  void Clear() override {
    Fields::Clear();
    for (Tray* tray : trays_) tray->SetMarked(false);
  }

 private:
  QString SignOfTray(int tray) const { return (tray == 0) == (wanted_ == Wanted::Fewer) ? "<" : ">"; }

  void Enter(Hand& hand, const QString& entry) const override {
    if (entry == "=" || !hand.PrefersMouse() || hand.Choose(2) == 0) return hand.Enter(entry);
    hand.Click(*trays_[entry == SignOfTray(0) ? 0 : 1]);
  }

  Trays trays_;
  Wanted wanted_;
};

// Two numbers, each shown in a tray, between which the pupil puts a sign.
class ComparisonWindow : public ExerciseWindow {
 public:
  ComparisonWindow(Classroom& classroom, EntryPanel input_kind)
      : ExerciseWindow(classroom, {.Background = 3,
                                   .Layout = comparison::kLayout,
                                   .Keypad = keypad::kComparison,
                                   .Pictures = FeedbackPictures::Exact,
                                   .Input = InputKind(input_kind)}) {}

 protected:
  // Lays out all but what the trays hold.
  Trays LayOutComparison(const Numbers& numbers, const QString& question, Wanted wanted) {
    using namespace comparison;
    Frame().SetInstruction(question);
    const Trays trays{&Named("PicDem", Page().Add<Tray>(kTrays[0])), &Named("picDem2", Page().Add<Tray>(kTrays[1]))};
    Page().Add<Label>(QString::number(numbers[0]), kText, LeftNumber(kLineTop));
    Page().Add<Label>(QString::number(numbers[1]), kText, RightNumber(kLineTop));

    const BoxRules rules = SignRules(numbers[0] <=> numbers[1]);
    auto& answer = SetAnswer<SignOrTray>(trays, wanted);
    answer.LetKeypadWriteOver();
    AnswerBox& box = Named("txtKetQua", answer.AddBox(Page(), Sign(kLineTop), rules, kSignStyle));
    AsSolution(box.AddSolution());
    for (const int tray : {0, 1}) {
      trays[tray]->OnClick([this, &answer, tray] {
        if (!IsTypingLocked()) answer.ChooseTray(tray);
      });
    }
    return trays;
  }
};

// Two groups of up to twenty things. Both stand in the grid of the larger, so that they can be matched by eye.
class PictureComparison final : public ComparisonWindow {
 public:
  explicit PictureComparison(Classroom& classroom) : ComparisonWindow(classroom, EntryPanel::PicturesToCompare) {}

 private:
  struct Question {
    QString Text;
    Wanted Click;
  };

  Question DrawQuestion(const Numbers& numbers, const QString& noun) const {
    if (numbers[0] == numbers[1] || Random().RandomHighLow(10, 0) < 5) {
      return {"Điền dấu thích hợp vào ô trống", Wanted::Fewer};
    }
    if (Random().RandomHighLow(10, 0) < 6) return {"Khung nào có số " + noun + " nhiều hơn?", Wanted::More};
    return {"Khung nào có số " + noun + " ít hơn?", Wanted::Fewer};
  }

  void LayOutProblem(const Problem& problem) override {
    const Numbers numbers{problem.Operand1, problem.Operand2};
    const Whole kind = Random().RandomBetween(1, kCountedObjects.size() - 1);
    const Question question = DrawQuestion(numbers, kCountedObjects[kind].Noun);
    const Trays trays = LayOutComparison(numbers, question.Text, question.Click);

    const PictureGrid grid = ComparisonGridSize(std::ranges::max(numbers));
    const int pixels = grid.Rows > 2 || grid.Columns > 2 ? 50 : 100;
    for (const int side : {0, 1}) {
      const QRectF room = trays[side]->Rect();
      const QString picture = ObjectPicture(kind, Random().RandomBetween(1, kPictureVariants), pixels);
      for (Whole i = 0; i < numbers[side]; ++i) {
        trays[side]->Add<PictureItem>(picture, grid.Cell(room, grid.SideIn(room), i));
      }
    }
  }
};

// Two numbers of two digits, as bundles of ten sticks and single sticks.
class StickComparison final : public ComparisonWindow {
 public:
  explicit StickComparison(Classroom& classroom) : ComparisonWindow(classroom, EntryPanel::TwoDigitNumbers) {}

 private:
  static constexpr Whole kSticks = 1;
  static constexpr Whole kMostInRow = 50;
  static constexpr double kRowStep = 1400;
  static constexpr double kMargin = 160;

  // What each row of a number shows: its tens, five to a row, and then its units.
  static std::vector<Whole> RowsOf(Whole number) {
    std::vector<Whole> rows;
    for (Whole tens = number - number % 10; tens > 0; tens -= kMostInRow) rows.push_back(std::min(tens, kMostInRow));
    if (number % 10 > 0) rows.push_back(number % 10);
    return rows;
  }

  void LayOutProblem(const Problem& problem) override {
    const Numbers numbers{problem.Operand1, problem.Operand2};
    const bool whole_tens = problem.ProblemOption == kAskedAsRoundTens && numbers[0] % 10 == 0 && numbers[1] % 10 == 0;
    const Trays trays =
        LayOutComparison(numbers, whole_tens ? "So sánh 2 số tròn chục" : "So sánh các số có 2 chữ số", Wanted::Fewer);

    std::array<Figure*, 2> figures{};
    QRectF extent;
    for (const int side : {0, 1}) {
      const QRectF room = Inset(trays[side]->Rect(), kMargin);
      figures[side] = &trays[side]->Add<Figure>(room);
      for (int row = 0; const Whole part : RowsOf(numbers[side])) {
        auto& strip = figures[side]->Add<TensAndUnits>(part, kSticks);
        strip.setY(row++ * kRowStep);
        extent |= strip.Area();
      }
    }
    // Both are given the extent of the two together, so that their bundles are of one size and stand level.
    for (Figure* figure : figures) {
      figure->Add<Item>(extent);
      figure->Fit();
    }
  }
};

}  // namespace

void AddPictureComparison(ExerciseList& list) {
  list.Add<PictureComparison>("frmSoSanhHS");
  list.Add<StickComparison>("frmSoSanh2So");
}

}  // namespace quorvia
