#include "generators/item_bounds.h"

#include "generators/invariants.h"
#include "generators/problem_data.h"
#include "teacher_input/form/controls.h"
#include "teacher_input/input_fixture.h"
#include "teacher_input/panel_items.h"

namespace quorvia {
namespace {

class ItemBounds : public InputFixture {
 protected:
  void PlayAsItem(const PanelItem& item) {
    context_.CurrentProblem = {};
    context_.ActionCode = item.Action;
    context_.ProblemCode = item.Code;
    context_.ItemCodes = ItemCodesOf(item.Action, item.Window);
    context_.ActionGrade = robot::GradeOf(context_.AppDir, item.Action);
  }
  NumberBounds BoundsOf(const PanelItem& item) const {
    return item.OfItem ? BoundsOfItem(context_) : BoundsOfGrade(context_.ActionGrade);
  }
};

// The bounds and the kind are read from a few thousand draws of the item; the draws of other seeds keep them too, and
// reach beyond the range below, so that the bounds are neither tighter nor looser than the item's own problems.
TEST_F(ItemBounds, HoldEveryDrawOfTheItemAndNoMore) {
  for (const PanelItem& item : ItemsOfPanels(program_.Exercises(), program_.Room())) {
    if (!item.OfItem) continue;
    PlayAsItem(item);
    const NumberBounds bounds = BoundsOfItem(context_);
    const KindRules kind = KindOfItem(context_);
    context_.Random = RandomSource(77);
    // The range below the item's, which its draws pass; a sum on the way passes it rarely, and is drawn for longer.
    const auto below = std::ranges::find(kNamedRanges, bounds.Largest);
    const Whole range_below = bounds.Largest == 0 || bounds.Multiple > 1 || below == std::begin(kNamedRanges) ||
                                      below == std::end(kNamedRanges)
                                  ? 0
                                  : *std::prev(below);
    constexpr int kMostDraws = 4000;
    Whole largest = 0;
    // The draws of every code of the item, as its bounds are.
    const QStringList codes = context_.ItemCodes;
    for (int draw = 0; draw < SweepDraws() || (largest <= range_below && draw < kMostDraws); ++draw) {
      MakeProblemData(context_, codes.value(draw % std::max<qsizetype>(codes.size(), 1), item.Code));
      ASSERT_TRUE(Keeps(kind, context_.CurrentProblem)) << item.Code << ": " << Describe(context_.CurrentProblem);
      // The numbers, and the results of the steps on the way, which a panel holds to the bounds too.
      std::vector<ScaledDecimal> numbers = NumbersOf(context_.CurrentProblem);
      if (const auto steps = StepsOf(context_.CurrentProblem, kind.Form)) {
        for (const WrittenStep& step : *steps)
          numbers.push_back({std::abs(Apply(step.Sign, step.First, step.Second)), 0});
      }
      for (const ScaledDecimal& number : numbers) {
        ASSERT_TRUE(Keeps(bounds, number)) << item.Code << ": " << Describe(context_.CurrentProblem);
        largest = std::max(largest, IntegerPartValue(number.Mantissa, number.Places) + (number.Places > 0));
      }
    }
    // The first three grades name the range of their whole numbers ("trong phạm vi 1000"); the later ones do not.
    if (!bounds.Decimals && largest <= std::end(kNamedRanges)[-1]) {
      EXPECT_EQ(bounds.Largest > 0, context_.ActionGrade <= 3) << item.Code << ' ' << item.Action;
    }
    if (range_below > 0) {
      EXPECT_GT(largest, range_below) << item.Code;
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
  for (const PanelItem& item : ItemsOfPanels(program_.Exercises(), program_.Room())) {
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
      // Each grade's range holds to its end and no further; from the fourth grade on, numbers have any size.
      {"1205", "10;10;0", "accepted"},  // its sums never carry
      {"1205", "16;3;2", "Lỗi: Các số trong bài, kể cả kết quả, phải ≤ 20."},
      {"1121", "10", "accepted"},
      {"2207", "100;1000", "accepted"},
      {"2207", "100;1100", "Lỗi: Các số phải là số tròn trăm, từ 100 đến 1000."},
      {"3103a", "500;+;500", "accepted"},
      {"3103a", "501;+;500", "Lỗi: Các số trong bài, kể cả kết quả, phải ≤ 1000."},  // the sum beyond the range
      {"3103a", "800;+;300", "Lỗi: Các số trong bài, kể cả kết quả, phải ≤ 1000."},
      {"3103a", "1000;-;1", "Lỗi: Bài này là phép cộng: 1000 − 1 là phép trừ."},  // a lesson of sums
      {"3218c", "100000;-;1", "accepted"},
      {"3218c", "100001;-;1", "Lỗi: Các số trong bài, kể cả kết quả, phải ≤ 100\u202F000."},
      {"4101", "9999999;+;1", "accepted"},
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
  const std::vector<PanelItem> items = ItemsOfPanels(program_.Exercises(), program_.Room());
  for (const auto& c : cases) {
    const auto item = std::ranges::find(items, QString(c.Action), &PanelItem::Action);
    ASSERT_NE(item, items.end()) << c.Action;
    PlayAsItem(*item);
    MakeProblemData(context_, item->Code);
    EXPECT_EQ(Submit(item->Panel, c.Values), QString(c.Verdict)) << c.Action << ' ' << c.Values;
  }
}

// A calculation near the item's own problem that is of another kind, such as a sum that carries where the item's do
// not, but within its bounds; none where there is none nearby.
std::optional<Problem> NearOfAnotherKind(const KindRules& kind, const NumberBounds& bounds, const Problem& drawn) {
  const Operation sign = *OperationCoded(drawn.OperationCode);
  for (Whole a = std::max<Whole>(0, drawn.Operand1 - 30); a <= drawn.Operand1 + 30; ++a) {
    for (Whole b = std::max<Whole>(1, drawn.Operand2 - 9); b <= drawn.Operand2 + 9; ++b) {
      if (sign == Operation::Subtract && a < b) continue;
      Problem other = drawn;
      other.Operand1 = a;
      other.Operand2 = b;
      other.ResultValue = Apply(sign, a, b);
      other.Operand3 = sign == Operation::Divide ? a % b : 0;
      const bool within = std::ranges::all_of(std::array{a, b, other.ResultValue}, [&](Whole n) {
        return n > 0 && Keeps(bounds, ScaledDecimal{n, 0});
      });
      if (within && !Keeps(kind, other)) return other;
    }
  }
  return std::nullopt;
}

// Such a calculation typed into the panel of every item of two numbers with a kind is refused, by a reason that names
// the item's rule unless the panel's own check refuses it first.
TEST_F(ItemBounds, PanelsRefuseCalculationsOfAnotherKind) {
  context_.ActionRole = Role::Teacher;
  int tried = 0;
  int named = 0;
  for (const PanelItem& item : ItemsOfPanels(program_.Exercises(), program_.Room())) {
    if (!item.OfItem) continue;
    PlayAsItem(item);
    const KindRules kind = KindOfItem(context_);
    if (kind.Form != WrittenForm::TwoNumbers) continue;
    MakeProblemData(context_, item.Code);
    const std::optional<Problem> other = NearOfAnotherKind(kind, BoundsOfItem(context_), context_.CurrentProblem);
    if (!other) continue;
    const auto dialog = Open(item.Panel);
    const auto boxes = input::UsableWidgets<input::Box>(*dialog);
    if (boxes.size() != 2 && boxes.size() != 3) continue;
    std::vector<Whole> numbers{other->Operand1, other->Operand2};
    for (input::Box* box : boxes) {
      const bool is_sign = box->accessibleName().contains("Phép toán");
      box->setText(is_sign ? SignOf(other->MainOperation()) : QString::number(numbers.front()));
      if (!is_sign) numbers.erase(numbers.begin());
    }
    const bool accepted = robot::PressOk(*dialog);
    EXPECT_FALSE(accepted) << item.Window << ' ' << item.Code << ": " << Describe(*other);
    ++tried;
    named += dialog->Message().contains("Bài này là");
  }
  EXPECT_GT(tried, 50);
  EXPECT_GT(named, tried / 2);
}

// A problem of another kind than the item's is refused by a reason that names the item's rule, while the textbook's
// problems of the item's kind are taken.
TEST_F(ItemBounds, NameTheKindOfTheItem) {
  const struct {
    const char* Action;
    const char* Window;
    const char* Values;
    const char* Verdict;
  } cases[] = {
      {"3119", "frmChiaKRG", "85;4", "Lỗi: Bài này là phép chia hết: 85 : 4 còn dư 1."},
      {"3119", "frmNgang", "85;:;4", "Lỗi: Bài này là phép chia hết: 85 : 4 còn dư 1."},
      {"3119", "frmChiaKRG", "96;3", "accepted"},
      {"3122", "frmChiaKRG", "84;4", "Lỗi: Bài này là phép chia có dư: 84 : 4 là phép chia hết."},
      {"3122", "frmChiaKRG", "65;2", "accepted"},
      {"3117a", "frmNhanNguyen", "23;3", "Lỗi: Bài này là phép nhân có nhớ một lần: 23 × 3 không nhớ."},
      {"3117a", "frmNhanNguyen", "26;3", "accepted"},
      {"1207", "frmAddSub2Row", "38;+;47", "Lỗi: Bài này là phép cộng không nhớ: 38 + 47 có nhớ một lần."},
      {"1207", "frmAddSub2Row", "35;+;24", "accepted"},
      {"1208", "frmAddSub2Row", "65;-;38", "Lỗi: Bài này là phép trừ không nhớ: 65 − 38 có nhớ một lần."},
      {"1208", "frmAddSub2Row", "57;-;23", "accepted"},
      {"2105b", "frmAddSub2Row", "32;+;45", "Lỗi: Bài này là phép cộng có nhớ: 32 + 45 không nhớ."},
      {"2105b", "frmAddSub2Row", "38;+;47", "accepted"},
      {"1209", "frmAddSub3Row", "35;12;8", "Lỗi: Bài này là phép cộng ba số không nhớ: 35 + 12 + 8 có nhớ một lần."},
      {"1209", "frmAddSub3Row", "35;12;1", "accepted"},
      // Carrying is counted as lessons name it, in whichever columns: 178 + 156 carries twice, 172 + 156 once.
      {"3103", "frmAddSub2Row", "178;+;156", "Lỗi: Bài này là phép cộng có nhớ một lần: 178 + 156 có nhớ hai lần."},
      {"3103", "frmAddSub2Row", "172;+;156", "accepted"},
      {"4109", "frmNhanNguyen", "123;45", "Lỗi: Bài này là phép nhân không nhớ: 123 × 45 có nhớ hai lần."},
      {"4109", "frmNhanNguyen", "123;32", "accepted"},
      {"4112d", "frmNhanNguyen", "110004;563", "accepted"},
      {"FTU1201", "frmTinhtoanDLdoc", "5;8", "Lỗi: Bài này là phép cộng số đo không nhớ: 5 + 8 có nhớ một lần."},
      {"FTU1201", "frmTinhtoanDLdoc", "5;2", "accepted"},
      {"5102a", "frmAddSub2Row", "12,345;+;1",
       "Lỗi: Các số trong bài, kể cả kết quả, có đến hai chữ số ở phần thập phân: 12,345 có ba."},
      {"5102a", "frmAddSub2Row", "15,9;+;8,75", "accepted"},
      {"42054", "frmPSCongTru", "2;7;+;3;5", "Lỗi: Bài này có hai phân số cùng mẫu số: 2/7 và 3/5 khác mẫu số."},
      {"42054", "frmPSCongTru", "57;91;+;32;91", "accepted"},
      {"4203b", "frmPSRutGon", "5;7", "Lỗi: Phân số của bài này phải rút gọn được: 5/7 đã là phân số tối giản."},
      {"4203b", "frmPSRutGon", "12;18", "accepted"},
      // The general item gives its pupils fractions in lowest terms too.
      {"4203", "frmPSRutGon", "5;7", "accepted"},
      {"4204a", "frmPSRutGon", "10;4", "Lỗi: Phân số của bài này phải là phân số tối giản: 10/4 còn rút gọn được."},
      {"4204a", "frmPSRutGon", "7;3", "accepted"},
  };
  const std::vector<PanelItem> items = ItemsOfPanels(program_.Exercises(), program_.Room());
  for (const auto& c : cases) {
    const auto item = std::ranges::find_if(
        items, [&](const PanelItem& i) { return i.Action == QString(c.Action) && i.Window == QString(c.Window); });
    ASSERT_NE(item, items.end()) << c.Action << ' ' << c.Window;
    PlayAsItem(*item);
    MakeProblemData(context_, item->Code);
    EXPECT_EQ(Submit(item->Panel, c.Values), QString(c.Verdict)) << c.Action << ' ' << c.Values;
  }
}

}  // namespace
}  // namespace quorvia
