#include <QKeyEvent>

#include <algorithm>

#include "exercises/division/division_exercises.h"
#include "platform/rectangles.h"
#include "platform/stage/figure.h"
#include "platform/stage/shapes.h"
#include "services/frame/exercise_list.h"
#include "services/long_division/division_boxes.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// What sets one long-division window apart from the others.
struct DivisionKind {
  const char* Window;
  const char* Instruction;
  EntryPanel Input;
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
    {"frmChiaRG", kShortInstruction, EntryPanel::ShortDivision, DivisionForm::Short},
    {.Window = "frmChiaKRG",
     .Instruction = "Thực hiện phép chia không nhẩm sau:",
     .Input = EntryPanel::FullDivision,
     .Form = DivisionForm::Full,
     .EmptyCheckReturnsToQuotient = true},
    {.Window = "frmChia0",
     .Instruction = kShortInstruction,
     .Input = EntryPanel::RoundDivision,
     .Form = DivisionForm::Short,
     .StrikesZeros = true,
     .EmptyCheckReturnsToQuotient = true,
     .Row{.DesignWidth = 705}},
    {"frmChiaRuRG", "Chia số tự nhiên cho số tự nhiên:", EntryPanel::DivisionToDecimal, DivisionForm::Decimal},
    {.Window = "frmChiaNgTpRG",
     .Instruction = "Chia số tự nhiên cho số thập phân:",
     .Input = EntryPanel::WholeByDecimal,
     .Form = DivisionForm::Decimal,
     .HasDecimalDivisor = true,
     .EmptyCheckReturnsToQuotient = true},
    {.Window = "frmChiaTpNgRG",
     .Instruction = "Chia số thập phân cho số tự nhiên:",
     .Input = EntryPanel::DecimalByWhole,
     .Form = DivisionForm::Decimal,
     .HasDecimalDividend = true,
     .QuotientStaysOpen = true},
    {.Window = "frmChiaTPTPRG",
     .Instruction = "Chia số thập phân cho số thập phân:",
     .Input = EntryPanel::DecimalByDecimal,
     .Form = DivisionForm::Decimal,
     .HasDecimalDividend = true,
     .HasDecimalDivisor = true},
};

constexpr QRectF kHeader{6550, 150, 3600, 580};  // on the board, beside the instruction
const TextStyle kHeaderText{.Points = type::kOrdinary.Entry()};
constexpr double kHeaderGap = 120;
constexpr double kLargestZoom = 2;
constexpr double kSolutionMargin = 80;
constexpr double kBoardHead = 150;       // the top of the instruction's line, on the board
constexpr double kInstructionGap = 200;  // between an instruction and a tall division beside it

// How the room is shared once the solution shows, and the zoom at which both divisions are then drawn. The pupil's
// division is drawn at that zoom before too, so that it does not shrink when the solution comes beside it.
struct Halves {
  QRectF Solution;
  QRectF PupilsWork;
  double Zoom = 1;
};

// Side by side, or one above the other where a long, flat division comes out larger that way. The solution's half
// is larger by its plate's margins.
Halves ShareRoom(const QRectF& room, QSizeF division) {
  constexpr double kGap = 2 * kSolutionMargin;
  constexpr double kMargins = 2 * kSolutionMargin;
  const QSizeF narrow((room.width() - kGap - kMargins) / 2, room.height() - kMargins);
  const QSizeF flat(room.width() - kMargins, (room.height() - kGap - kMargins) / 2);
  const auto zoom_in = [&](QSizeF half) {
    return std::min({kLargestZoom, half.width() / division.width(), half.height() / division.height()});
  };
  const bool stacked = zoom_in(flat) > zoom_in(narrow);
  const QSizeF inner = stacked ? flat : narrow;
  QRectF pupils(QPointF(), stacked ? QSizeF(room.width(), inner.height()) : QSizeF(inner.width(), room.height()));
  pupils.moveBottomRight(room.bottomRight());
  return {QRectF(room.topLeft(), inner + QSizeF(kMargins, kMargins)), pupils, zoom_in(inner)};
}

// A long division: the pupil writes the quotient and the working, one character to a box.
class WrittenDivision final : public ExerciseWindow {
 public:
  WrittenDivision(Classroom& classroom, const DivisionKind& kind)
      : ExerciseWindow(classroom,
                       {.Background = 3,
                        .Layout = kWideBoardWithTallWork,
                        .Instruction = kind.Instruction,
                        .Keypad = kind.Form == DivisionForm::Decimal ? keypad::kDecimalColumn : keypad::kDigitColumn,
                        .Row = kind.Row,
                        .Pictures = FeedbackPictures::Exact,
                        .Input = InputKind(kind.Input)}),
        kind_(kind) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    Frame().EndInstructionAt(std::nullopt);
    Frame().SetInstruction(kind_.Instruction);
    tall_ = false;
    const ScaledDecimal dividend{problem.Operand1, kind_.HasDecimalDividend ? problem.Operand1Places : 0};
    const ScaledDecimal divisor{problem.Operand2, kind_.HasDecimalDivisor ? problem.Operand2Places : 0};
    if (dividend.Mantissa < 0 || divisor.Mantissa <= 0) return;

    const LongDivision division = DivideInSteps(MoveComma(dividend, divisor.Places), divisor.Mantissa, kind_.Form);
    const int struck_zeros = kind_.StrikesZeros ? static_cast<int>(problem.QuestionType) : 0;
    const QString header =
        kind_.HasDecimalDivisor ? QString("%1 : %2 =").arg(FormatTrimmed(dividend), FormatTrimmed(divisor)) : "";
    // A working too long to read below the instruction takes the board from its head, beside the instruction set in
    // two lines, and is written in lower lines only where even that is too short.
    QRectF room = Work().Room();
    const bool header_too_long = kHeaderText.Width(header) > kHeader.width();
    tall_ = LineHeightWithin(division, ReadableHeight(room, header, header_too_long)) < kCell.height();
    const bool header_on_work = tall_ || header_too_long;
    double line_height = LineHeightWithin(division, ReadableHeight(room, header, header_on_work));
    if (tall_) {
      // As large as the division's width lets it stand beside its solution, in lines as low as that asks for.
      room.setTop(Page().mapFromScene(Frame().Board().mapToScene(0, kBoardHead)).y());
      const double width = DivisionBoard(nullptr, division, struck_zeros).childrenBoundingRect().width();
      const double zoom = std::min(kLargestZoom, (room.width() - 4 * kSolutionMargin) / 2 / width);
      line_height = LineHeightWithin(division, ReadableHeight(room, header, true, zoom));
    }
    auto& board = Work().Add<DivisionBoard>(division, struck_zeros, TextStyle(), line_height);
    if (!header.isEmpty()) AddHeader(header, header_on_work, board);
    SetAnswer<DivisionBoxes>(board, division, board.Grid(),
                             kind_.Form == DivisionForm::Decimal ? kDigitsAndComma : kDigits);
    Halves halves = ShareRoom(room, Extent(Work()).size());
    if (tall_ && halves.PupilsWork.top() > room.top()) {
      // One above the other, the two would leave no room for the instruction.
      tall_ = false;
      halves = ShareRoom(Work().Room(), Extent(Work()).size());
    }
    Named("picPT", Work()).SetLargestZoom(halves.Zoom);
    AddSolution(halves, division, struck_zeros, line_height);
    if (!tall_) {
      MakeWayForSolution(halves.PupilsWork);
      return;
    }
    // The pupil's division stands where it will stand beside the solution, and the solution, which then covers the
    // instruction, takes its place.
    Work().SetRoom(halves.PupilsWork);
    Frame().EndInstructionAt(Frame().Board().mapFromScene(Page().mapToScene(halves.PupilsWork.topLeft())).x() -
                             kInstructionGap);
  }

  // The height of the division that `room` shows at `zoom`, the header above it where it stands there.
  static double ReadableHeight(const QRectF& room, const QString& header, bool header_on_work,
                               double zoom = Figure::kReadableZoom) {
    return (room.height() - 2 * kSolutionMargin) / zoom -
           (header_on_work && !header.isEmpty() ? kHeaderText.LineHeight() + kHeaderGap : 0);
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (tall_) Frame().SetInstruction(shown ? QString() : kind_.Instruction);
  }

  // On a darker ground, which sets it apart from the pupil's work.
  void AddSolution(const Halves& halves, const LongDivision& division, int struck_zeros, double line_height) {
    auto& panel = AsSolution(Named("picKq", Page().Add<Plate>(halves.Solution, colour::kBoardShade, kSolutionMargin)));
    auto& solution = panel.Add<Figure>(Inset(panel.Rect(), kSolutionMargin), halves.Zoom);
    auto& solved = solution.Add<DivisionBoard>(division, struck_zeros, kSolutionText, line_height);
    PrintCells(solved, division, solved.Grid(), kSolutionText);
    solution.Fit();
  }

  // Beside the instruction, or where it has no room there, over the division's right end.
  void AddHeader(const QString& text, bool on_work, const Item& board) {
    if (!on_work) {
      Page().Add<Label>(text, kHeaderText, kHeader, Qt::AlignRight | Qt::AlignVCenter);
      return;
    }
    auto& header = Work().Add<Label>(text, kHeaderText);
    const QRectF division = board.mapRectToParent(board.childrenBoundingRect());
    header.setPos(division.right() - header.Rect().width(), division.top() - header.Rect().height() - kHeaderGap);
  }

  std::optional<bool> CheckAnswer() override {
    if (Boxes() && (Boxes()->IsEntered() || kind_.EmptyCheckReturnsToQuotient)) Boxes()->ReturnToQuotient();
    return ExerciseWindow::CheckAnswer();
  }

  void OnKey(const QKeyEvent& event) override {
    if (kind_.QuotientStaysOpen && Boxes() && Boxes()->IsInQuotient() && IsTypingLocked()) {
      for (const QChar character : event.text()) Boxes()->Type(character);
    }
    ExerciseWindow::OnKey(event);
  }

  DivisionBoxes* Boxes() const { return static_cast<DivisionBoxes*>(CurrentAnswer()); }

  DivisionKind kind_;
  bool tall_ = false;  // the division stands beside the instruction, from the board's head
};

}  // namespace

void AddWrittenDivision(ExerciseList& list) {
  for (const DivisionKind& kind : kKinds) list.Add<WrittenDivision>(kind.Window, kind);
}

}  // namespace quorvia
