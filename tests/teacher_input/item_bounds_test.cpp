#include "generators/item_bounds.h"

#include "generators/invariants.h"
#include "generators/problem_data.h"
#include "teacher_input/form/controls.h"
#include "teacher_input/input_fixture.h"
#include "teacher_input/panel_items.h"

namespace quorvia {
namespace {

using Item = PanelItem;

class ItemBounds : public InputFixture {
 protected:
  void PlayAsItem(const Item& item) {
    context_.CurrentProblem = {};
    context_.ActionCode = item.Action;
    context_.ProblemCode = item.Code;
    context_.ActionGrade = robot::GradeOf(item.Action);
  }
  NumberBounds BoundsOf(const Item& item) const {
    return item.OfItem ? BoundsOfItem(context_) : BoundsOfGrade(context_.ActionGrade);
  }
};

// The bounds are read from a few hundred draws of the item; the draws of other seeds keep them too, and reach beyond
// the range below, so that the bounds are neither tighter nor looser than the item's own problems.
TEST_F(ItemBounds, HoldEveryDrawOfTheItemAndNoMore) {
  for (const Item& item : ItemsOfPanels(program_.Exercises(), program_.Room())) {
    if (!item.OfItem) continue;
    PlayAsItem(item);
    const NumberBounds bounds = BoundsOfItem(context_);
    context_.Random = RandomSource(77);
    Whole largest = 0;
    for (int draw = 0; draw < SweepDraws(); ++draw) {
      MakeProblemData(context_, item.Code);
      for (const ScaledDecimal& number : NumbersOf(context_.CurrentProblem)) {
        ASSERT_TRUE(Keeps(bounds, number)) << item.Code << ": " << Describe(context_.CurrentProblem);
        largest = std::max(largest, IntegerPartValue(number.Mantissa, number.Places) + (number.Places > 0));
      }
    }
    if (bounds.Largest == 0 || bounds.Multiple > 1) continue;
    const auto below = std::ranges::find(kNamedRanges, bounds.Largest);
    if (below != std::begin(kNamedRanges)) {
      EXPECT_GT(largest, *std::prev(below)) << item.Code;
    }
  }
}

// A number beyond the item's range, a decimal where the item has whole numbers only, or a number that is not round
// where its numbers are, typed into every box of the panel (operations aside), is refused; most often by a reason
// that names the item's bound, unless the panel's own check refuses it first.
TEST_F(ItemBounds, PanelsRefuseNumbersBeyondTheItem) {
  context_.ActionRole = Role::Teacher;
  int named = 0;
  int refused = 0;
  for (const Item& item : ItemsOfPanels(program_.Exercises(), program_.Room())) {
    PlayAsItem(item);
    MakeProblemData(context_, item.Code);
    const NumberBounds bounds = BoundsOf(item);
    QStringList beyond;
    if (bounds.Largest > 0) beyond << QString::number(bounds.Largest + bounds.Multiple);
    if (!bounds.Decimals) beyond << "2,5";
    if (bounds.Multiple > 1) beyond << QString::number(bounds.Multiple + 1);
    for (const QString& value : beyond) {
      const auto dialog = Open(item.Panel);
      const auto boxes = input::UsableWidgets<input::Box>(*dialog);
      if (boxes.empty()) break;  // notes and coins ticked, no number typed
      for (input::Box* box : boxes) {
        box->setText(box->accessibleName().contains("Phép toán") ? "+" : value);
      }
      const bool accepted = robot::PressOk(*dialog);
      EXPECT_FALSE(accepted) << item.Window << ' ' << item.Code << ' ' << value;
      if (accepted) continue;
      ++refused;
      const QString reason = dialog->Message();
      named += reason.contains("≤") || reason.contains("số tự nhiên.") || reason.contains("số tròn");
    }
  }
  EXPECT_GT(named, 0);
}

// What the teacher types for an item of the first grades: what its pupils are given is kept, and what is beyond it is
// refused by a reason that names the bound.
TEST_F(ItemBounds, NameTheBoundOfTheItem) {
  const struct {
    const char* Action;
    const char* Values;
    const char* Verdict;
  } cases[] = {
      {"1205", "15;15;15", "Lỗi: Các số trong bài, kể cả kết quả, phải ≤ 20."},
      {"1205", "2,5;3,5;1,5", "Lỗi: Các số phải là số tự nhiên."},
      {"1205", "11;2;4", "accepted"},
      {"2207", "301;999", "Lỗi: Các số phải là số tròn trăm, từ 100 đến 1000."},
      {"2207", "3,75;3,8", "Lỗi: Các số phải là số tự nhiên."},
      {"2207", "300;900", "accepted"},
      {"1120", "9999999999", "Lỗi: Các số trong bài, kể cả kết quả, phải ≤ 10."},
      {"1121", "12345", "Lỗi: Các số trong bài, kể cả kết quả, phải ≤ 10."},
      {"1121", "7", "accepted"},
      {"FFX2101", "CboDangToan=0;99999;99999", "Các số trong bài, kể cả kết quả, phải ≤ 100."},
      {"M2106a", "OptMT=0;OptIS=0;999990", "Các số trong bài, kể cả kết quả, phải ≤ 100."},
      {"3217a", "54321;+;12345", "accepted"},
      {"G2205", "99999;99999;99999", "Các số trong bài, kể cả kết quả, phải ≤ 1000."},
      {"G2205", "400;300;350", "Các số trong bài, kể cả kết quả, phải ≤ 1000."},
      {"G2205", "20;30;40", "accepted"},
      {"T5205c", "OptDonViTG=0;OptPhepToan=2;CboLVan=0;100;57;10", "Giờ trong bộ dữ liệu thời gian phải từ 1 đến 24."},
      {"T5205d", "OptDonViTG=0;OptPhepToan=3;CboLVan=0;1009;30;10", "Giờ của thương phải từ 1 đến 24."},
      {"T5205c", "OptDonViTG=0;OptPhepToan=2;CboLVan=0;1;10;3", "accepted"},
  };
  const std::vector<Item> items = ItemsOfPanels(program_.Exercises(), program_.Room());
  for (const auto& c : cases) {
    const auto item = std::ranges::find(items, QString(c.Action), &Item::Action);
    ASSERT_NE(item, items.end()) << c.Action;
    PlayAsItem(*item);
    MakeProblemData(context_, item->Code);
    EXPECT_EQ(Submit(item->Panel, c.Values), QString(c.Verdict)) << c.Action << ' ' << c.Values;
  }
}

}  // namespace
}  // namespace quorvia
