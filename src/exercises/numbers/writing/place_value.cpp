#include "exercises/numbers/number_exercises.h"
#include "exercises/numbers/tens_and_units.h"
#include "exercises/numbers/writing/places.h"
#include "generators/numbers/number_sense.h"
#include "services/answers/boxes/fields.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr TypeScale kType = type::kOrdinary;
constexpr auto kInstruction = "Phân tích số:";
// On the head of the board, after the instruction.
constexpr QRectF kNumberArea{2650, 110, 5000, 660};
constexpr TextStyle kNumberText{.Points = kType.Display()};

// A row is its solution, its box and its name; a table's boxes start at its left edge.
constexpr TextStyle kEntryText{.Points = kType.Entry()};
constexpr TextStyle kNameText{.Points = kType.Story()};
constexpr TextStyle kCorrectionText{.Points = kType.Correction(), .Colour = palette::kSolution.OnBoard};
constexpr QSizeF kBox{840, 450};
constexpr double kRowPitch = 480;
constexpr double kRowGap = 130;

// One or two tables of rows, each row taking a part of the number and no more digits than it has. Typing and the
// keypad alike go on to the next row when a row is full, from the last row of the first table into the second.
class PartFields final : public Fields {
 public:
  PartFields() : Fields(Advance::AtExpectedLength) {}

  // The boxes added from now on make the second table.
  void StartSecondTable() { second_table_ = Count(); }

  void Hint() override {
    const int next = CurrentBox() + 1;
    Current().SetText(RightEntry(CurrentBox()), AnswerBox::State::Hinted);
    if (next == second_table_ || IsEmptyBox(next)) SetCurrentBox(next);
  }

  void Clear() override {
    const int row = CurrentBox();
    Fields::Clear();
    SetCurrentBox(row);
  }

 private:
  int BoxToward(int index, Qt::Key key) const override {
    if (key == Qt::Key_Up && index > 0 && index != second_table_) return index - 1;
    if (key == Qt::Key_Down && index + 1 < Count() && index + 1 != second_table_) return index + 1;
    return index;
  }

  std::optional<int> second_table_;
};

class PlaceValueWindow : public ExerciseWindow {
 public:
  using ExerciseWindow::ExerciseWindow;

 protected:
  // Returns the number's digits.
  QString LayOutNumber(const Problem& problem) {
    const QString digits = QString::number(std::llround(problem.ResultReal));
    Named("NumberText", Page().Add<Label>(digits, kNumberText, kNumberArea, Qt::AlignLeft));
    return digits;
  }

  void AddRow(PartFields& fields, const NumberPart& part, QPointF top_left) {
    const QRectF box(top_left, kBox);
    fields.AddBox(Work(), box, {.Expected = part.Digits, .MaxLength = static_cast<int>(part.Digits.size())},
                  {.Text = kEntryText});
    PlaceInRow({&Work().Add<Label>(part.Name, kNameText)}, box.right() + kRowGap, box.center().y());
    auto& solution = AsSolution(Work().Add<Label>(part.Digits, kCorrectionText));
    PlaceInRowEndingAt({&solution}, box.left() - kRowGap, box.center().y());
  }
};

// A number is taken apart into billions, millions, thousands, hundreds, tens and units.
class PlaceGroupRows final : public PlaceValueWindow {
 public:
  explicit PlaceGroupRows(Classroom& classroom)
      : PlaceValueWindow(classroom, {.Layout = kBoardWithKeyRow.WithWork(kBelowNumber),
                                     .Instruction = kInstruction,
                                     .Input = InputKind(EntryPanel::NumberToAnalyse),
                                     .Lock = TypingLock::FeedbackAnimation}) {}

 private:
  static constexpr QRectF kBelowNumber{1210, 2300, 7600, 3400};  // on the stage
  // Above the rows, and centred on them.
  static constexpr QRectF kPictures{-1600, -1050, 5000, 850};

  void LayOutProblem(const Problem& problem) override {
    const QString digits = LayOutNumber(problem);
    if (digits.size() == 2) {
      const Whole number = digits.toLongLong();
      auto& pictures = Work().Add<Figure>(kPictures, 1);
      pictures.Add<TensAndUnits>(number, number % 10 > 5 ? 1 : Random().RandomBetween(1, 2));
      pictures.Fit();
    }
    auto& fields = SetAnswer<PartFields>();
    for (const NumberPart& part : SplitPlaceGroups(digits)) AddRow(fields, part, {0, fields.Count() * kRowPitch});
  }
};

// A number is taken apart by places, by classes, or both.
class PlacesAndClasses final : public PlaceValueWindow {
 public:
  explicit PlacesAndClasses(Classroom& classroom)
      : PlaceValueWindow(classroom, {.Background = 3,
                                     .Layout = kWideBoardWithTallWork,
                                     .Instruction = kInstruction,
                                     .Input = InputKind(EntryPanel::PlaceValue),
                                     .Lock = TypingLock::None}) {}

 private:
  // Values of ProblemKind.
  enum Analysis { kByPlaces = 1, kByClasses = 2, kByBoth = 3 };
  static constexpr double kClassesLeft = 4300;

  void MakeFormProblem(Problem& problem) override {
    if (!Context().ProblemCode.isEmpty()) return;
    problem.ResultReal = static_cast<double>(MakeNumberDecompose4105(Random()));
    problem.ProblemKind = Random().RandomBetween(kByPlaces, kByBoth);
  }

  void LayOutProblem(const Problem& problem) override {
    const QString digits = LayOutNumber(problem);
    const bool by_places = problem.ProblemKind != kByClasses;
    auto& fields = SetAnswer<PartFields>();
    if (by_places) {
      AddHeading("Theo hàng:", 0);
      for (const NumberPart& place : SplitPlaceDigits(digits)) AddRow(fields, place, {0, fields.Count() * kRowPitch});
    }
    if (problem.ProblemKind == kByPlaces) return;

    fields.StartSecondTable();
    AddHeading("Theo lớp:", kClassesLeft);
    for (const NumberPart& part : SplitClasses(digits)) {
      // Beside the places, a class stands level with its lowest place.
      const qsizetype row = by_places ? digits.size() - 1 - part.LowestPlace : fields.Count();
      AddRow(fields, part, {kClassesLeft, row * kRowPitch});
    }
  }

  // On a line of its own above the rows.
  void AddHeading(const QString& text, double left) {
    const TextStyle heading{.Points = kType.Heading(), .Colour = palette::kHeading.OnBoard};
    PlaceInRow({&Work().Add<Label>(text, heading)}, left, -kRowPitch);
  }
};

}  // namespace

void AddPlaceValue(ExerciseList& list) {
  list.Add<PlaceGroupRows>("frmPhanTichSo");
  list.Add<PlacesAndClasses>("frmPhanTichCT");
}

}  // namespace quorvia
