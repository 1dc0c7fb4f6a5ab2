#include "exercises/calculation/calculation_exercises.h"
#include "exercises/calculation/one_line/counting_panel.h"
#include "exercises/calculation/one_line/line_window.h"
#include "services/answers/character_boxes.h"
#include "services/blocks/digit_row.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

// Numbers of up to four digits stand on picture tiles.
constexpr int kMostDigitsOnTile = 4;
constexpr QRectF kTile{0, 0, 1600, 1100};
constexpr QSizeF kTileCell{340, 620};
constexpr double kTilePoints = 26;
constexpr double kTileSpacing = 120;
constexpr BoxStyle kTileBox{.Text{.Points = kTilePoints, .Colour{0, 0, 255}}, .Fill{6, 233, 253}};

struct LineCalculation {
  Whole A;
  Operation Does;
  Whole B;

  explicit LineCalculation(const Problem& problem)
      : A(problem.Operand1), Does(problem.MainOperation()), B(problem.Operand2) {}

  Whole Result() const { return Apply(Does, A, B); }
  Whole Remainder() const { return Does == Operation::Divide ? A % B : 0; }
  bool FitsOnTiles() const { return Remainder() == 0 && DigitCount(std::max({A, B, Result()})) <= kMostDigitsOnTile; }
};

// One calculation on one line, answered from the left; a division may ask for its remainder too.
class frmNgang final : public LineWindow {
 public:
  explicit frmNgang(Classroom& classroom) : LineWindow(classroom, {.Instruction = "Tính:", .Input = InputKind("07")}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    // This code's generator hands over its round numbers without their zeros.
    if (Context().ProblemCode != "4156") return;
    problem.Operand1 *= Pow10(problem.QuestionType);
    problem.Operand2 *= Pow10(problem.QuestionType);
  }

  void LayOutProblem(const Problem& problem) override {
    const LineCalculation calculation(problem);
    if (calculation.FitsOnTiles()) return LayOutOnTiles(calculation);
    LayOutLine({.Terms{QString::number(calculation.A), SignOf(calculation.Does), QString::number(calculation.B)},
                .Result = QString::number(calculation.Result()),
                .Remainder = calculation.Remainder() == 0 ? QString() : QString::number(calculation.Remainder())});
  }

  void LayOutOnTiles(const LineCalculation& calculation) {
    const QString tiles = QString("NenCongTru/%1").arg(Random().RandomHighLow(3, 1));
    const auto tile = [&](const QString& file) { return &Work().Add<PictureItem>(tiles + file, kTile); };
    const auto sign = [&](const QString& text) { return &Work().Add<Label>(text, TextStyle{.Points = kTilePoints}); };
    Item* first = tile(".jpg");
    Item* second = tile("1.jpg");
    Item* result = tile(".jpg");
    first->Add<Label>(QString::number(calculation.A), TextStyle{kTilePoints, QColor(255, 0, 0)}, kTile);
    second->Add<Label>(QString::number(calculation.B), TextStyle{kTilePoints, QColor(255, 0, 255)}, kTile);

    const QString digits = QString::number(calculation.Result());
    QRectF cells(0, 0, kTileCell.width() * digits.size(), kTileCell.height());
    cells.moveCenter(kTile.center());
    SetAnswer<CharacterBoxes>(Order::LeftToRight).AddRun(*result, cells, digits, kDigits, kTileBox);
    cells.moveTop(kTile.bottom());
    AsSolution(result->Add<DigitRow>(digits, cells, TextStyle{kTilePoints, colour::kSolution}));
    PlaceInRow({first, sign(PrintedSign(SignOf(calculation.Does))), second, sign("="), result}, 0, 0, kTileSpacing);
  }

  void ShowHint() override {
    const LineCalculation calculation(ShownProblem());
    if (!CountingPanel::CanShow(calculation.Does, calculation.A, calculation.B)) return ExerciseWindow::ShowHint();
    ChargeHint();
    counting_panel_.reset(&Stage().Add<CountingPanel>(calculation.Does, calculation.A, calculation.B, Random()));
    Named("picDem", *counting_panel_).OnClick([this] { counting_panel_.reset(); });
  }

  // While the counting panel shows, a click anywhere only puts it away.
  void OnButton(Command command) override {
    if (!counting_panel_) return ExerciseWindow::OnButton(command);
    counting_panel_.reset();
    static_cast<CharacterBoxes*>(CurrentAnswer())->SetCurrentBox(0);
  }
  void OnBackgroundPress() override { counting_panel_.reset(); }

  std::unique_ptr<CountingPanel> counting_panel_;
};

}  // namespace

void AddOneLineCalculation(ExerciseList& list) { list.Add<frmNgang>("frmNgang"); }

}  // namespace quorvia
