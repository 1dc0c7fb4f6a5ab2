#include <algorithm>

#include "exercises/numbers/number_exercises.h"
#include "exercises/numbers/tables/number_sequence.h"
#include "exercises/numbers/tables/table_window.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

// The feedback stands in the board's lower right corner, which the keys leave free after a check and the two tables of
// the solution leave to it.
constexpr BoardLayout kLayout{.Board = kWideBoardWithKeyRow.Board,
                              .Work{960, 2130, 10080, 3700},
                              .Keypad = kWideBoardWithKeyRow.Keypad,
                              .FeedbackAnimation{9640, 5750, 1400, 1100}};
constexpr QRectF kRoomWithSolution{960, 2180, 10080, 4680};

constexpr double kCellHeight = 480;
// What of a cell's width the digits may not take, to stand clear of the edges of its box.
constexpr double kCellMargin = 115;

struct PictureTable {
  const char* Picture;
  const char* CellName;
  QSizeF Size;
  std::vector<int> Across;  // the middles of the cells; a second row repeats those of the first
  std::vector<int> Down;
  QColor BlankFill = colour::kWhite;
  // As wide as the shape under a cell and its neighbours let its digits be, so that a number of four digits reads.
  double CellWidth = 0;
};

const PictureTable& PictureTableOf(Whole picture) {
  static const PictureTable kTables[] = {
      {.Picture = "Tables/caterpillar",
       .CellName = "TxtSoBong",
       .Size{10290, 2400},
       .Across{690, 1600, 2450, 3370, 4210, 5000, 5950, 7120, 8170, 9370},
       .Down{1400, 1440, 1520, 1340, 1440, 1340, 1350, 1380, 1200, 1320},
       .CellWidth = 760},
      {.Picture = "Tables/stars",
       .CellName = "TxtSoSao",
       .Size{9735, 2535},
       .Across{720, 1620, 2460, 3510, 4450, 5220, 6320, 7360, 8290, 8890},
       .Down{1030, 1750, 1030, 1590, 790, 1660, 990, 1750, 870, 1780},
       .CellWidth = 860},
      {.Picture = "Tables/penguins",
       .CellName = "TxtSo",
       .Size{10380, 2700},
       .Across{680, 1690, 2690, 3660, 4670, 5650, 6650, 7650, 8650, 9660},
       .Down{1750, 1520, 1240, 1470, 1630, 1780, 1990, 1720, 1750, 1510},
       .BlankFill = colour::kHeading,
       .CellWidth = 860},
      {.Picture = "Tables/lanterns",
       .CellName = "TxtArr2",
       .Size{6600, 3510},
       .Across{690, 1740, 2780, 3840, 4850, 5910},
       .Down{1770, 1770, 1770, 1770, 1770, 1770, 2850, 2850, 2850, 2850, 2850, 2850},
       .BlankFill{122, 16, 48},
       .CellWidth = 880},
      {.Picture = "Tables/cherries",
       .CellName = "TxtArr3",
       .Size{6750, 3150},
       .Across{610, 1690, 2770, 3850, 5050, 6130},
       .Down{1550, 1550, 1550, 1550, 1550, 1550, 2570, 2570, 2570, 2570, 2570, 2570},
       .BlankFill = colour::kCream,
       .CellWidth = 880},
  };
  return kTables[picture - 1];
}

// A sequence in ones, twos or fives on a picture; the pupil fills in its missing numbers.
class SequenceFilling final : public TableWindow {
 public:
  explicit SequenceFilling(Classroom& classroom)
      : TableWindow(classroom,
                    {.Background = 3,
                     .Layout = kLayout,
                     .Row{.Span = 8100},
                     .Pictures = FeedbackPictures::Exact,
                     .Input = InputPanel(TeacherPanel::NumberSequence),
                     .RewardsAfterCheck = false},
                    kRoomWithSolution) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    DrawNumberSequence(Random(), problem.ProblemOption, problem.NumberLimit).StoreIn(problem);
  }

  void LayOutProblem(const Problem& problem) override {
    const NumberSequence sequence = NumberSequence::Of(problem);
    const PictureTable& art = PictureTableOf(sequence.Picture);
    // Every number as large as the widest of them fits its cell.
    const TextStyle entry{.Points = kTableType.Entry(), .Typeface = Face::Sans};
    double widest = 0;
    for (Whole cell = 0; cell < sequence.Length(); ++cell) {
      widest = std::max(widest, entry.Width(QString::number(sequence.At(cell))));
    }
    NumberTable table{
        .Size = art.Size,
        .AddGround = [&art](Item& panel) { panel.Add<PictureItem>(art.Picture, panel.Rect()); },
        .Look{entry.Resized(entry.Points * std::min(1.0, (art.CellWidth - kCellMargin) / widest)), art.BlankFill},
        .CellName = art.CellName};
    for (Whole cell = 0; cell < sequence.Length(); ++cell) {
      QRectF area(0, 0, art.CellWidth, kCellHeight);
      area.moveCenter(QPointF(art.Across[cell % art.Across.size()], art.Down[cell]));
      table.Cells.push_back({area, sequence.At(cell), std::ranges::count(sequence.HiddenCells, cell) > 0});
    }
    LayOutTable(std::move(table));
  }
};

}  // namespace

void AddSequenceFilling(ExerciseList& list) { list.Add<SequenceFilling>("frmDienSo"); }

}  // namespace quorvia
