#include "exercises/numbers/tables/table_window.h"

#include "platform/media/movie.h"
#include "services/palette.h"

namespace quorvia {
namespace {

constexpr TextStyle kCaptionText{.Points = kTableType.Heading(), .Colour = palette::kSolution.OnBoard};
constexpr double kCaptionHeight = 470;
constexpr double kGapBeside = 250;
constexpr double kFlatRatio = 2.5;

// The highlight moves on as soon as a blank is full, so that the pupil types the numbers one after another. The keypad
// writes at the end of a blank.
class Blanks final : public Fields {
 public:
  Blanks() : Fields(Advance::WhenFull) {}

  void KeypadKey(const QString& command) override {
    if (command != kEraseKey) Current().SetCaret(static_cast<int>(Current().Text().size()));
    Fields::KeypadKey(command);
  }

  void Clear() override {
    Fields::Clear();
    for (int i = 0; i < Count(); ++i) Box(i).ShowQuestionMark();
  }
};

FrameOptions ForTable(FrameOptions options) {
  options.Instruction = "Điền số thích hợp vào ô trống:";
  options.Lock = TypingLock::HiddenKeypad;
  return options;
}

Item& AddNumber(Item& panel, const NumberCell& cell, const TextStyle& style) {
  return panel.Add<Label>(QString::number(cell.Number), style, cell.Area);
}

Item& AddBlank(Item& panel, const NumberCell& cell, const CellLook& look, Blanks& blanks) {
  const QString digits = QString::number(cell.Number);
  AnswerBox& box = blanks.AddBox(panel, cell.Area, {.Expected = digits, .MaxLength = static_cast<int>(digits.size())},
                                 {.Text = look.Given, .Fill = look.BlankFill});
  box.ShowQuestionMark();
  return box;
}

}  // namespace

TableWindow::TableWindow(Classroom& classroom, const FrameOptions& options, const QRectF& room_with_solution)
    : ExerciseWindow(classroom, ForTable(options)),
      room_(options.Layout.Work),
      room_with_solution_(room_with_solution),
      feedback_(options.Layout.FeedbackAnimation) {}

void TableWindow::LayOutTable(NumberTable table) {
  table_ = std::move(table);
  auto& blanks = SetAnswer<Blanks>();
  Item& panel = AddPanel({});
  for (int index = 0; const NumberCell& cell : table_.Cells) {
    Named(QString("%1(%2)").arg(table_.CellName).arg(index++),
          cell.IsHidden ? AddBlank(panel, cell, table_.Look, blanks) : AddNumber(panel, cell, table_.Look.GivenText()));
  }
}

void TableWindow::ShowCorrectAnswer(bool shown) {
  delete solution_;
  if (shown) AddSolution();
  Work().FitInto(Page().mapRectFromScene(shown ? RoomWithSolution() : room_));
}

bool TableWindow::IsFlat() const { return table_.Size.width() > kFlatRatio * table_.Size.height(); }

// The feedback keeps its corner of the room: tables one above the other leave it its side, and tables side by side
// its foot.
QRectF TableWindow::RoomWithSolution() const {
  QRectF room = room_with_solution_;
  if (!room.intersects(feedback_)) return room;
  if (IsFlat()) {
    room.setRight(feedback_.left() - kGapBeside);
  } else {
    room.setBottom(feedback_.top());
  }
  return room;
}

Item& TableWindow::AddPanel(QPointF top_left) {
  auto& panel = Work().Add<Item>(QRectF(top_left, table_.Size));
  table_.AddGround(panel);
  return panel;
}

// Below a flat table and beside a tall one, which leaves both as large as they can be.
void TableWindow::AddSolution() {
  const double width = table_.Size.width();
  const double height = table_.Size.height();
  solution_ = &AddPanel(IsFlat() ? QPointF(0, height + kCaptionHeight) : QPointF(width + kGapBeside, 0));
  solution_->Add<Label>("Đáp án:", kCaptionText, QRectF(0, -kCaptionHeight, width, kCaptionHeight),
                        Qt::AlignLeft | Qt::AlignVCenter);
  for (const NumberCell& cell : table_.Cells) {
    AddNumber(*solution_, cell, cell.IsHidden ? table_.Look.SolutionText() : table_.Look.GivenText());
  }
}

}  // namespace quorvia
