#include "exercises/fractions/compared_numbers.h"
#include "exercises/fractions/fraction_exercises.h"
#include "services/answers/boxes/fields.h"
#include "services/answers/boxes/sign_box.h"
#include "services/blocks/lines/fraction_label.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// Two numbers and the sign between them are the whole problem, on a board with room to spare.
constexpr TypeScale kType = type::kRoomy;
constexpr TextStyle kNumberText{.Points = kType.Display(), .Colour = palette::kGiven.OnBoard};
constexpr double kGap = 260;      // between a number and the sign
constexpr double kPartGap = 100;  // between the whole part and the fraction of a mixed number

// Three keys are a short row under the numbers.
constexpr BoardLayout kLayout{.Board = kBoardWithKeyRow.Board,
                              .Work{1210, 2200, 7600, 3300},
                              .Keypad{3660, 5750, 2700, 900},
                              .FeedbackAnimation = kBoardWithKeyRow.FeedbackAnimation,
                              .Mascot = kBoardWithKeyRow.Mascot};

// Two numbers with a box for the sign between them: fractions, mixed numbers, decimals or large whole numbers.
class SignComparison final : public ExerciseWindow {
 public:
  SignComparison(Classroom& classroom, ComparisonReader read, const InputRequest& input)
      : ExerciseWindow(classroom,
                       {.Layout = kLayout, .Keypad = keypad::kComparison, .Input = input, .CentresProblem = true}),
        read_(read) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    const Comparison comparison = read_(problem);
    Frame().SetInstruction(comparison.Question);
    auto& answer = SetAnswer<Fields>();
    answer.LetKeypadWriteOver();
    AnswerBox& box = Named("txtDau", answer.AddBox(Work(), {{}, kSignBox}, SignRules(comparison.Order), kSignStyle));
    AsSolution(box.AddSolution()).SetColour(palette::kSolution.OnBoard);
    PlaceInRowAround({&AddNumber(comparison.Numbers[0]), &box, &AddNumber(comparison.Numbers[1])}, 0, 0, kGap);
  }

  Item& AddNumber(const ComparedNumber& number) {
    auto& group = Work().Add<Item>();
    std::vector<Item*> parts;
    if (!number.WholePart.isEmpty()) parts.push_back(&group.Add<Label>(number.WholePart, kNumberText));
    if (number.HasFraction())
      parts.push_back(&group.Add<FractionLabel>(number.Numerator, number.Denominator, kNumberText));
    PlaceInRow(parts, 0, 0, kPartGap);
    QRectF extent;
    for (const Item* part : parts) extent |= part->Area();
    for (Item* part : parts) part->moveBy(-extent.left(), -extent.top());
    group.SetArea({{}, extent.size()});
    return group;
  }

  ComparisonReader read_;
};

}  // namespace

void AddSignComparison(ExerciseList& list) {
  list.Add<SignComparison>("frmPSSoSanh", CompareFractions, InputKind(EntryPanel::FractionsToCompare));
  list.Add<SignComparison>("frmSoSanhHonSo", CompareMixedNumbers, InputPanel(TeacherPanel::MixedNumberComparison));
  list.Add<SignComparison>("frmSoSanhTP", CompareDecimals, InputKind(EntryPanel::DecimalsToCompare));
  list.Add<SignComparison>("frmSoSanhTPLTy", CompareDecimals, InputKind(EntryPanel::WholesToCompare));
}

}  // namespace quorvia
