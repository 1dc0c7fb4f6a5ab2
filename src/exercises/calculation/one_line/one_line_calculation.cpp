#include "core/numbers/signs.h"
#include "exercises/calculation/calculation_exercises.h"
#include "exercises/calculation/one_line/counting_panel.h"
#include "exercises/calculation/one_line/line_window.h"
#include "generators/calculation/division.h"
#include "platform/rectangles.h"
#include "services/answers/boxes/character_boxes.h"
#include "services/blocks/columns/digit_row.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// Numbers of up to four digits stand on picture tiles; shorter ones are written a step larger, to fill them.
constexpr TypeScale kType = type::kOrdinary;
constexpr TypeScale kShortNumberType = type::kRoomy;
constexpr int kMostDigitsOnTile = 4;
constexpr double kCellWidth = 340;  // of a digit at kType
constexpr double kCellHeight = 800;
constexpr QRectF kTile{0, 0, 1600, 1100};
constexpr QRectF kTileFace{0, 0, 1600, 1045};  // above its raised edge
constexpr double kTileSpacing = 120;
constexpr TextStyle kTileSign{.Points = kType.Display()};
// Each tile gives its number a cheerful colour of its own, in a deep tone that no meaning on the board uses.
constexpr QColor kFirstColour{0x5B, 0x3F, 0xB8};
constexpr QColor kSecondColour{0x9C, 0x2F, 0x8F};
constexpr QColor kAnswerFill = colour::kWhite;

// One calculation on one line, answered from the left; a division may ask for its remainder too.
class OneLineCalculation final : public LineWindow {
 public:
  explicit OneLineCalculation(Classroom& classroom)
      : LineWindow(classroom, {.Instruction = "Tính:", .Input = InputKind(EntryPanel::WholeOperation)}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    if (problem.ProblemOption != kZerosStruckOut) return;
    problem.Operand1 *= Pow10(problem.QuestionType);
    problem.Operand2 *= Pow10(problem.QuestionType);
  }

  void LayOutProblem(const Problem& problem) override {
    const WrittenLine line = WrittenLine::OfWholeNumbers(problem);
    const bool fits_on_tiles = line.Remainder.isEmpty() && line.LongestNumber() <= kMostDigitsOnTile;
    fits_on_tiles ? LayOutOnTiles(line) : LayOutLine(line);
  }

  void LayOutOnTiles(const WrittenLine& line) {
    const TypeScale type = line.LongestNumber() < kMostDigitsOnTile ? kShortNumberType : kType;
    const double magnification = type.Display() / kType.Display();
    const TextStyle digits{.Points = type.Display()};
    const QString tiles = QString("NenCongTru/%1").arg(Random().RandomHighLow(3, 1));
    const auto tile = [&](const QString& file) { return &Work().Add<PictureItem>(tiles + file, kTile); };
    const auto sign = [&](const QString& text) { return &Work().Add<Label>(PrintedSign(text), kTileSign); };
    Item* first = tile(".jpg");
    Item* second = tile("1.jpg");
    Item* result = tile(".jpg");
    first->Add<Label>(line.Terms.first(), digits.Coloured(kFirstColour), kTileFace);
    second->Add<Label>(line.Terms.last(), digits.Coloured(kSecondColour), kTileFace);

    QRectF cells = RectAround(kTileFace.center(), {kCellWidth * magnification * line.Result.size(), kCellHeight});
    SetAnswer<CharacterBoxes>(Order::LeftToRight)
        .AddRun(*result, cells, line.Result, kDigits, {.Text = digits, .Fill = kAnswerFill});
    cells.moveTop(kTile.bottom());
    AsSolution(result->Add<DigitRow>(line.Result, cells, digits.Coloured(palette::kSolution.OnBoard)));
    PlaceInRow({first, sign(line.Terms[1]), second, sign("="), result}, 0, 0, kTileSpacing);
  }

  void ShowHint() override {
    if (!CountingPanel::CanShow(ShownProblem())) return ExerciseWindow::ShowHint();
    ChargeHint();
    counting_panel_.reset(&Stage().Add<CountingPanel>(ShownProblem(), Random()));
    Named("picDem", *counting_panel_).OnClick([this] { counting_panel_.reset(); });
  }

  // While the counting panel shows, a click anywhere only puts it away. The hint button charges even for that.
  void OnButton(Command command) override {
    if (!counting_panel_) return ExerciseWindow::OnButton(command);
    if (command == Command::Hint) ChargeHint();
    counting_panel_.reset();
    static_cast<CharacterBoxes*>(CurrentAnswer())->SetCurrentBox(0);
  }
  void OnBackgroundPress() override { counting_panel_.reset(); }

  std::unique_ptr<CountingPanel> counting_panel_;
};

}  // namespace

void AddOneLineCalculation(ExerciseList& list) { list.Add<OneLineCalculation>("frmNgang"); }

}  // namespace quorvia
