/*
 * Shows a table of five calculations, each with one number left for the pupil to find.
 * MakeFormProblem draws the numbers for the problem's operation, and LayOutProblem measures them,
 * builds a Grid and hands the base window a NumberTable. The painted ground and the answer cells
 * both take their places from that same Grid, so they stay aligned when a long number widens a
 * column.
 */
#include <algorithm>
#include <numeric>

#include "catalogue/dispatcher.h"
#include "core/numbers/signs.h"
#include "exercises/numbers/number_exercises.h"
#include "exercises/numbers/tables/operation_columns.h"
#include "exercises/numbers/tables/table_window.h"
#include "platform/stage/shapes.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr int kRows = 3;
constexpr int kColumns = 6;  // the headings and five calculations
constexpr double kRowHeight = 740;
constexpr double kLeastColumnWidth = 1150;
constexpr double kLine = 40;
constexpr double kBoxMargin = 80;
constexpr double kNumberMargin = 170;

constexpr TextStyle kNumberText{.Points = kTableType.Entry(), .Typeface = Face::Sans};
constexpr TextStyle kHeadingText{.Points = kTableType.Heading(), .Colour = colour::kInk, .Typeface = Face::Sans};

struct GridStyle {
  const char* CellName;
  QColor Paper;
  QColor Lines;
  QColor Ovals;
};

constexpr GridStyle kGridStyles[] = {
    {"Txtsohoa", {255, 255, 156}, {245, 120, 170}, {128, 232, 245}},
    {"txtso", {253, 212, 192}, {240, 135, 50}, {255, 175, 85}},
};

// The operation travels in the problem as a plain number. Drawing the numbers and laying them out
// both read it here, so the two agree.
Operation OperationOf(const Problem& problem) { return static_cast<Operation>(problem.QuestionType); }

struct Grid {
  GridStyle Style;
  Operation Does;
  std::vector<double> ColumnWidths;

  // Adds the widths before the column and one line for each gap up to it: with widths of 1150,
  // column 2 starts at 2300 + 3 * 40 = 2420. Passing kColumns gives the full width, closing line
  // included, which Size relies on.
  double Left(int column) const {
    return std::reduce(ColumnWidths.begin(), ColumnWidths.begin() + column, (column + 1) * kLine);
  }

  QSizeF Size() const { return {Left(kColumns), kRows * (kRowHeight + kLine) + kLine}; }

  QRectF Cell(int column, int row, double margin = 0) const {
    return QRectF(Left(column), kLine + row * (kRowHeight + kLine), ColumnWidths[column], kRowHeight)
        .adjusted(margin, margin, -margin, -margin);
  }

  // The order matters: the whole panel is first filled with the line colour, and the paper plates
  // laid over it leave gaps of 40 that show as the grid's lines. Ovals and headings go on top.
  void AddTo(Item& panel) const {
    const QString headings[kRows] = {"a", "b", "a " + PrintedSign(SignOf(Does)) + " b"};
    panel.Add<Plate>(panel.Rect(), Style.Lines, 2 * kLine);
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) panel.Add<Plate>(Cell(column, row), Style.Paper, kLine);
      panel.Add<Plate>(Cell(0, row, kLine), Style.Ovals, ColumnWidths[0]);
      panel.Add<Label>(headings[row], kHeadingText, Cell(0, row));
    }
  }
};

// A long number widens only its own column, which leaves the table as large as it can be.
std::vector<double> ColumnWidthsFor(const std::array<TripleRow, 5>& columns) {
  // The first width is for the headings, so the result has kColumns entries, as Grid expects.
  std::vector<double> widths{kLeastColumnWidth};
  for (const TripleRow& column : columns) {
    const double longest = kNumberText.Width(QString::number(std::ranges::max(column)));
    // The margins take 340 of the least width 1150, so a column grows once its largest number is
    // wider than 810.
    widths.push_back(std::max(kLeastColumnWidth, longest + 2 * kNumberMargin));
  }
  return widths;
}

// Five calculations side by side; in each the pupil finds one number from the other two.
class MissingNumberTable final : public TableWindow {
 public:
  explicit MissingNumberTable(Classroom& classroom)
      : TableWindow(classroom,
                    {.Background = 0,
                     .Layout = kWideBoardWithKeyColumn,
                     .Input = InputPanel(TeacherPanel::OperationTable),
                     .KeepsKeypadAfterCheck = classroom.Context.Settings.FeedbackStyle == Feedback::None},
                    kWideBoardWithKeyColumn.Work) {}

 private:
  // The variant is redrawn before the base moves on, so that the next problem comes after the
  // change of context.
  void NextProblem() override {
    RedrawVariant(Context());  // under an action that mixes the operations
    TableWindow::NextProblem();
  }

  void MakeFormProblem(Problem& problem) override {
    problem.TripleRows = DrawOperationColumns(Random(), Context().ProblemCode, OperationOf(problem));
  }

  void LayOutProblem(const Problem& problem) override {
    const Grid grid{Random().RandomItem(kGridStyles), OperationOf(problem), ColumnWidthsFor(problem.TripleRows)};
    NumberTable table{.Size = grid.Size(),
                      .AddGround = [grid](Item& panel) { grid.AddTo(panel); },
                      .Look{.Given = kNumberText},
                      .CellName = grid.Style.CellName};
    // Starts at 1 because column 0 holds the headings; hence the shift by one into TripleRows.
    for (int column = 1; column < kColumns; ++column) {
      const TripleRow& numbers = problem.TripleRows[column - 1];
      const int hidden = DrawHiddenPlace(Random(), grid.Does, numbers);
      for (int row = 0; row < kRows; ++row) {
        // The margin of 80 keeps a box clear of the lines: a cell of 1150 by 740 leaves 990 by
        // 580.
        table.Cells.push_back({grid.Cell(column, row, kBoxMargin), numbers[row], row == hidden});
      }
    }
    LayOutTable(std::move(table));
  }
};

}  // namespace

void AddMissingNumberTable(ExerciseList& list) { list.Add<MissingNumberTable>("frmDienSo3chieu"); }

}  // namespace quorvia
