/*
 * Builds the panels for number sequences, Roman numerals, ordering and rows of calculations. The
 * first three read their widgets only on OK, when the entries are checked and written into the
 * draft. The panel of calculations also works before that: its lists clear the cells, one button
 * draws numbers and another computes the results, all on the same fifteen boxes that OK reads in
 * the end.
 */
#include "generators/calculation/triple_rows.h"
#include "teacher_input/checks/calculation/number_lists.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

void SequencePanel(Panel& panel) {
  List& length = panel.AddList("CboArr", "Số lượng số trong dãy:", {"10", "12"});
  List& blanks = panel.AddList("CboSoVTthieu", "Số ô trống:", Numbered(1, 5));
  List& step = panel.AddList("cboBuocNhay", "Bước nhảy của dãy số:", {"1", "2", "5"});
  Box& first = panel.AddBox("TxtNoMin", "Số nhỏ nhất:", Digits(4));
  panel.OnAccept([&](Problem& draft) {
    // Number() gives the number an entry shows, not its index: the third step is 5 and the second
    // length is 12.
    CheckSequence(first.text(), {length.Number(), blanks.Number(), step.Number()}, panel.Random(), draft);
  });
}

void RomanNumeralPanel(Panel& panel) {
  Options& direction = panel.AddOptions(
      "Option1", {}, {"Chuyển đổi từ số thập phân sang số La mã", "Chuyển đổi từ số La mã sang số thập phân"});
  Box& number = panel.AddBox("TxtSo", "Chọn số đổi:", Digits(4));
  // The last value is what the first option stands for in the problem, here 0, which matches the
  // plain index stored on OK.
  panel.OpenOnItem({{direction, &Problem::ProblemVariant, 0}});
  panel.OnAccept([&](Problem& draft) {
    // Comes first so that an empty box gets its own message instead of the one about the range.
    RequireFilled({number.text()}, "Bạn chưa nhập đủ dữ liệu");
    // Text that gives no number becomes 0 and so fails the range below. The box takes four digits,
    // so 1001 can be typed and is refused here. Writing to the draft before the test does no harm,
    // as a refused draft never replaces the current problem.
    draft.QuestionType = DigitsNumber(number.text()).value_or(0);
    Require(draft.QuestionType > 0 && draft.QuestionType <= 1000, "Dữ liệu không hợp lệ, số nhập phải từ 1 đến 1000");
    draft.ProblemVariant = direction.Index();
  });
}

void OrderingPanel(Panel& panel) {
  panel.AddText({}, "Chọn hai số gốc:");
  Box& first = panel.AddBox("txtPutNumCorr0", "Số thứ nhất (nhỏ hơn):", Digits(5));
  Box& second = panel.AddBox("txtPutNumCorr1", "Số thứ hai (lớn hơn):", Digits(5));
  List& limit = panel.AddList("cboPviPutNumcorr", "Phạm vi số:", {"100", "1000"});
  Options& carrying = panel.AddOptions("OptDangPT", "Dạng phép tính cộng, trừ:", {"Không nhớ", "Bất kỳ, có nhớ"});
  Options& writing =
      panel.AddOptions("OptKieuBieuDien",
                       "Biểu diễn số trong các ô:", {"Một giá trị", "Phép cộng", "Phép trừ", "Hỗn hợp phép cộng, trừ"});
  panel.OnAccept([&](Problem& draft) {
    CheckOrderingBounds({first.text(), second.text()}, limit.Number(), panel.Random(), draft);
    // 0 asks for calculations without carrying, -1 for either sort.
    draft.QuestionType = carrying.Index() == 0 ? 0 : -1;
    draft.ProblemKind = writing.Index();
  });
}

void ComputeResults(Operation operation, const Boxes& cells) {
  // Steps over whole rows of a, b and result. The count of cells must be a multiple of three, or
  // the iterator would pass the end without meeting it.
  for (auto row = cells.begin(); row != cells.end(); row += 3) {
    // A row that lacks either number is skipped, and its result cell stays as it is.
    if (row[0]->text().isEmpty() || row[1]->text().isEmpty()) continue;
    const Whole result = RowResult(operation, row[0]->text(), row[1]->text());
    // Equal numbers are refused too: 7 - 7 gives 0, which is not above 0.
    if (operation == Operation::Subtract) Require(result > 0, kFirstNotGreater);
    row[2]->SetNumber(result);
  }
}

void TripleRowsPanel(Panel& panel) {
  // In the order of the options "OptChon", as the index is compared with these values.
  enum Carrying { kEither, kWithout, kWith };
  List& operations = panel.AddList("Cboopt", "Phép toán:", {"Phép cộng", "Phép trừ", "Phép nhân", "Phép chia"});
  List& ranges = panel.AddList("CmbPv", "Phạm vi số:", {"20", "100", "1000"});
  Options& carrying = panel.AddOptions("OptChon", "Kiểu sinh bộ dữ liệu tự động",
                                       {"Ngẫu nhiên", "Phép tính không nhớ", "Phép tính có nhớ"});
  Options& entry = panel.AddOptions("OptChon2", "Cách nhập:", {"Tự động sinh", "Nhập trực tiếp"});
  const Boxes cells = panel.AddBoxTable("Txtsohoa", "Các phép tính:", 5, {"a", "b", "a + b"}, Digits());
  const auto operation = [&] { return static_cast<Operation>(operations.Index()); };
  const auto range = [&] { return static_cast<RowRange>(ranges.Index()); };
  // Shared, because the carrying handler writes it and the draw button reads it after this
  // function has returned; a plain copy in each lambda would not see the other's change.
  const auto carries = std::make_shared<bool>();

  // Run when the operation or the range changes, since the numbers in the cells were meant for the
  // old choice. The panel and the options are captured by reference because a default copy would
  // try to copy the widgets themselves.
  const auto start_afresh = [=, &panel, &carrying] {
    panel.SetCaption(*cells[2], "a " + SignOf(operation()) + " b");
    carrying.setEnabled(CarryingMatters(range(), operation()));
    cells.Clear();
  };
  operations.OnChoice(start_afresh);
  ranges.OnChoice(start_afresh);
  // "Ngẫu nhiên" is settled by one coin when it is chosen, not at each draw, so repeated draws
  // keep the same sort until the next choice.
  carrying.OnChoice([&, carries, cells] {
    *carries = carrying.Index() == kEither ? panel.Random().Heads() : carrying.Index() == kWith;
    cells.Clear();
  });
  entry.OnChoice([&, cells] { cells.Enable(entry.Index() == 1); });
  // The item's operation and its calculations, as the pupil's draw gives them; the panel's range and carrying only
  // for a panel opened without an item.
  const std::optional<Problem> item = panel.DrawOfItem();
  // The clamp keeps a QuestionType outside 0 to 3 on an entry of the list: 5 would select the
  // division.
  if (item) operations.Select(static_cast<int>(std::clamp<Whole>(item->QuestionType, 0, 3)));
  panel.AddButton("Command5", "Sinh dữ liệu tự động", [=, &panel, &operations] {
    // A draw goes back to the item's operation first, because operation() below reads the list.
    if (item && operations.Index() != item->QuestionType) {
      operations.Select(static_cast<int>(std::clamp<Whole>(item->QuestionType, 0, 3)));
    }
    // With an item its code and operation decide the rows, and the chosen range and carrying play
    // no part; without one all three choices count.
    const auto rows = item ? DrawOperationColumns(panel.Random(), panel.Context().ProblemCode, operation())
                           : DrawTripleRows(panel.Random(), range(), operation(), *carries);
    // Fills the cells row by row in the order a, b, result. Nothing stops at the last cell, so a
    // draw may have at most five rows.
    auto cell = cells.begin();
    for (const TripleRow& row : rows) {
      for (const Whole number : row) (*cell++)->SetNumber(number);
    }
  });
  panel.AddButton("Command4", "Tự động tính toán", [=] { ComputeResults(operation(), cells); });
  panel.OnAccept([=](Problem& draft) { CheckTripleRows(operation(), cells.Texts(), draft); });
}

}  // namespace

// The order of these lines has no effect, since the list keeps its panels sorted by request, but
// adding one request twice ends the program.
void AddNumberPanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::OperationTable), TripleRowsPanel);
  list.Add(InputPanel(TeacherPanel::NumberSequence), SequencePanel);
  list.Add(InputPanel(TeacherPanel::RomanNumerals), RomanNumeralPanel);
  list.Add(InputPanel(TeacherPanel::NumbersBetween), OrderingPanel);
}

}  // namespace quorvia::input
