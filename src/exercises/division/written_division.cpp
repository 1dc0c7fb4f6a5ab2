#include <QKeyEvent>

#include "exercises/division/division_exercises.h"
#include "platform/rectangles.h"
#include "platform/stage/figure.h"
#include "platform/stage/shapes.h"
#include "services/frame/exercise_list.h"
#include "services/long_division/division_boxes.h"

namespace quorvia {
namespace {

// What sets one long-division window apart from the others.
struct DivisionKind {
  const char* Window;
  const char* Instruction;
  const char* InputKindCode;
  DivisionForm Form;
  bool HasDecimalDividend = false;
  bool HasDecimalDivisor = false;  // the commas are moved, and the problem as it was set stands above the board
  bool StrikesZeros = false;
  bool EmptyCheckReturnsToQuotient = false;
  bool QuotientStaysOpen = false;  // to typing after a check
  ButtonRow Row;
};

constexpr auto kShortInstruction = "Thực hiện phép chia có nhẩm sau:";

constexpr DivisionKind kKinds[] = {
    {"frmChiaRG", kShortInstruction, "06", DivisionForm::Short},
    {.Window = "frmChiaKRG",
     .Instruction = "Thực hiện phép chia không nhẩm sau:",
     .InputKindCode = "05",
     .Form = DivisionForm::Full,
     .EmptyCheckReturnsToQuotient = true},
    {.Window = "frmChia0",
     .Instruction = kShortInstruction,
     .InputKindCode = "18",
     .Form = DivisionForm::Short,
     .StrikesZeros = true,
     .EmptyCheckReturnsToQuotient = true,
     .Row{.DesignWidth = 705}},
    {"frmChiaRuRG", "Chia số tự nhiên cho số tự nhiên:", "23", DivisionForm::Decimal},
    {.Window = "frmChiaNgTpRG",
     .Instruction = "Chia số tự nhiên cho số thập phân:",
     .InputKindCode = "24",
     .Form = DivisionForm::Decimal,
     .HasDecimalDivisor = true,
     .EmptyCheckReturnsToQuotient = true},
    {.Window = "frmChiaTpNgRG",
     .Instruction = "Chia số thập phân cho số tự nhiên:",
     .InputKindCode = "42",
     .Form = DivisionForm::Decimal,
     .HasDecimalDividend = true,
     .QuotientStaysOpen = true},
    {.Window = "frmChiaTPTPRG",
     .Instruction = "Chia số thập phân cho số thập phân:",
     .InputKindCode = "25",
     .Form = DivisionForm::Decimal,
     .HasDecimalDividend = true,
     .HasDecimalDivisor = true},
};

constexpr QRectF kHeader{6550, 150, 3600, 580};  // on the board, beside the instruction
const TextStyle kHeaderText{.Points = 23};
constexpr double kHeaderGap = 120;
constexpr double kLargestZoom = 2;
constexpr double kSolutionMargin = 100;

// How the room is shared once the solution shows.
struct Halves {
  QRectF Solution;
  QRectF PupilsWork;
};

// Side by side, or one above the other where a long, flat division comes out larger that way. The solution's half
// is larger by its plate's margins, so that both divisions are shown at one size.
Halves ShareRoom(const QRectF& room, QSizeF division) {
  constexpr double kGap = 2 * kSolutionMargin;
  constexpr double kMargins = 2 * kSolutionMargin;
  const QSizeF narrow((room.width() - kGap - kMargins) / 2, room.height());
  const QSizeF flat(room.width(), (room.height() - kGap - kMargins) / 2);
  const auto shown_width = [&](QSizeF half) { return division.scaled(half, Qt::KeepAspectRatio).width(); };
  const bool stacked = shown_width(flat) > shown_width(narrow);
  const QSizeF pupils = stacked ? flat : narrow;
  const QSizeF solution =
      stacked ? QSizeF(room.width(), pupils.height() + kMargins) : QSizeF(pupils.width() + kMargins, room.height());
  QRectF second(QPointF(), pupils);
  second.moveBottomRight(room.bottomRight());
  return {QRectF(room.topLeft(), solution), second};
}

// A long division: the pupil writes the quotient and the working, one character to a box.
class WrittenDivision final : public ExerciseWindow {
 public:
  WrittenDivision(Classroom& classroom, const DivisionKind& kind)
      : ExerciseWindow(classroom,
                       {.Background = 3,
                        .Layout = kWideBoardWithKeyColumn,
                        .Instruction = kind.Instruction,
                        .Keypad = kind.Form == DivisionForm::Decimal ? keypad::kDecimalColumn : keypad::kDigitColumn,
                        .Row = kind.Row,
                        .PictureKind = 2,
                        .Input = InputKind(kind.InputKindCode)}),
        kind_(kind) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    const ScaledDecimal dividend{problem.Operand1, kind_.HasDecimalDividend ? problem.Operand1Places : 0};
    const ScaledDecimal divisor{problem.Operand2, kind_.HasDecimalDivisor ? problem.Operand2Places : 0};
    if (dividend.Mantissa < 0 || divisor.Mantissa <= 0) return;

    const LongDivision division = DivideInSteps(MoveComma(dividend, divisor.Places), divisor.Mantissa, kind_.Form);
    const int struck_zeros = kind_.StrikesZeros ? static_cast<int>(problem.QuestionType) : 0;
    Named("picPT", Work()).SetLargestZoom(kLargestZoom);
    auto& board = Work().Add<DivisionBoard>(division, struck_zeros);
    if (kind_.HasDecimalDivisor) AddHeader(dividend, divisor, board);
    SetAnswer<DivisionBoxes>(board, division, board.Grid(),
                             kind_.Form == DivisionForm::Decimal ? kDigitsAndComma : kDigits);
    const Halves halves = ShareRoom(Work().Room(), Extent(Work()).size());
    AddSolution(halves.Solution, division, struck_zeros);
    MakeWayForSolution(halves.PupilsWork);
  }

  // On a darker ground, which sets it apart from the pupil's work.
  void AddSolution(const QRectF& room, const LongDivision& division, int struck_zeros) {
    auto& panel = AsSolution(Named("picKq", Page().Add<Plate>(room, colour::kBoardShade, kSolutionMargin)));
    auto& solution = panel.Add<Figure>(Inset(panel.Rect(), kSolutionMargin), kLargestZoom);
    auto& solved = solution.Add<DivisionBoard>(division, struck_zeros, kSolutionText);
    PrintCells(solved, division, solved.Grid(), kSolutionText);
    solution.Fit();
  }

  // Beside the instruction, or where it has no room there, over the division's right end.
  void AddHeader(ScaledDecimal dividend, ScaledDecimal divisor, const Item& board) {
    const QString text = QString("%1 : %2 =").arg(FormatTrimmed(dividend), FormatTrimmed(divisor));
    if (kHeaderText.Width(text) <= kHeader.width()) {
      Page().Add<Label>(text, kHeaderText, kHeader, Qt::AlignRight | Qt::AlignVCenter);
      return;
    }
    auto& header = Work().Add<Label>(text, kHeaderText);
    const QRectF division = board.mapRectToParent(board.childrenBoundingRect());
    header.setPos(division.right() - header.Rect().width(), division.top() - header.Rect().height() - kHeaderGap);
  }

  void CheckAnswer() override {
    if (Boxes() && (Boxes()->IsEntered() || kind_.EmptyCheckReturnsToQuotient)) Boxes()->ReturnToQuotient();
    ExerciseWindow::CheckAnswer();
  }

  void OnKey(const QKeyEvent& event) override {
    if (kind_.QuotientStaysOpen && Boxes() && Boxes()->IsInQuotient() && IsTypingLocked()) {
      for (const QChar character : event.text()) Boxes()->Type(character);
    }
    ExerciseWindow::OnKey(event);
  }

  DivisionBoxes* Boxes() const { return static_cast<DivisionBoxes*>(CurrentAnswer()); }

  DivisionKind kind_;
};

}  // namespace

void AddWrittenDivision(ExerciseList& list) {
  for (const DivisionKind& kind : kKinds) list.Add<WrittenDivision>(kind.Window, kind);
}

}  // namespace quorvia
