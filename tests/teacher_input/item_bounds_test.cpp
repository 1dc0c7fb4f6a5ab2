#include "generators/item_bounds.h"

#include <QDir>
#include <QRegularExpression>

#include <iostream>

#include "catalogue/catalogue_file.h"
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

// The rules that an item's title names, read from its words as a teacher reads them: the one operation ("Cộng hai
// số…", "Số 0 trong phép chia"), carrying ("không nhớ", "có nhớ một lần", "có nhớ"), denominators ("cùng mẫu số",
// "khác mẫu số") and fractions below 1.
struct TitleRules {
  std::optional<Operation> Sign;
  std::optional<std::pair<int, int>> Carries;  // the least and the most, counted by hand
  std::optional<bool> SameDenominators;
  bool BelowOne = false;
  bool FirstNamed = false;  // the title names the first number, as "100 trừ đi một số"
};

TitleRules RulesOfTitle(const QString& title) {
  const QString words = title.toLower();
  TitleRules rules;
  static const std::pair<const char*, Operation> kWords[] = {{"cộng", Operation::Add},
                                                             {"trừ", Operation::Subtract},
                                                             {"nhân", Operation::Multiply},
                                                             {"chia", Operation::Divide}};
  std::set<Operation> named;
  for (const auto& [word, sign] : kWords) {
    if (words.contains(QRegularExpression(QString("(^|[ ,])%1([ ,]|$)").arg(word)))) named.insert(sign);
  }
  const bool review = words.contains("ôn tập") || words.contains("tổng quát") || words.contains("bảng");
  if (named.size() == 1 && !review) rules.Sign = *named.begin();
  if (words.contains("có nhớ")) rules.Carries = {1, 99};
  if (words.contains("không nhớ")) rules.Carries = {0, 0};
  if (words.contains("có nhớ một lần")) rules.Carries = {1, 1};
  if (words.contains("có nhớ hai lần")) rules.Carries = {2, 2};
  if (words.contains("cùng mẫu")) rules.SameDenominators = true;
  if (words.contains("khác mẫu")) rules.SameDenominators = false;
  rules.BelowOne = words.contains("phân số bé hơn 1");
  rules.FirstNamed = words.contains(QRegularExpression("^\\d+ (cộng|trừ|nhân|chia)"));
  return rules;
}

// The columns of a sum or difference of whole numbers that carry or borrow, counted as the pupil writes them, over
// every column of the longer number.
int CarriesByHand(Operation sign, Whole a, Whole b) {
  int count = 0;
  int carry = 0;
  for (; a > 0 || b > 0; a /= 10, b /= 10) {
    const Whole column = sign == Operation::Add ? a % 10 + b % 10 + carry : a % 10 - b % 10 - carry;
    carry = column >= 10 || column < 0;
    count += carry;
  }
  return count;
}

// A problem of the panel as the teacher types it: its numbers in turn, and its sign in the box of the operation.
struct Typed {
  QStringList Numbers;
  Operation Sign = Operation::Add;
  QString Rule;  // the words that the refusal names
};

QString Text(Whole n) { return QString::number(n); }

// The problems one rule off the title, near the item's own problem.
std::vector<Typed> OneRuleOff(const TitleRules& rules, const Problem& p, const NumberBounds& bounds) {
  static const char* const kNames[] = {"phép cộng", "phép trừ", "phép nhân", "phép chia"};
  std::vector<Typed> off;
  const std::optional<Operation> sign = OperationCoded(p.OperationCode);
  if (!sign) return off;
  const bool fractions = p.Fraction1Denominator > 0 && p.Fraction2Denominator > 0;
  const bool numbers = !fractions && (p.Operand1 > 0 || p.Operand2 > 0) && p.Operand3 == 0;
  if (!fractions && !numbers) return off;
  const auto decimal = [](Whole m, Whole places) { return FormatScaledDecimal(m, places, Zeros::Keep); };
  const QStringList terms =
      fractions ? QStringList{Text(p.Fraction1Numerator), Text(p.Fraction1Denominator), Text(p.Fraction2Numerator),
                              Text(p.Fraction2Denominator)}
                : QStringList{decimal(p.Operand1, p.Operand1Places), decimal(p.Operand2, p.Operand2Places)};
  if (rules.Sign && *rules.Sign == *sign) {
    // Another operation on the same numbers: a sum for a difference and the other way round, the larger first; a
    // product for a quotient and the other way round.
    static const Operation kOther[] = {Operation::Subtract, Operation::Add, Operation::Divide, Operation::Multiply};
    const Operation other = kOther[static_cast<int>(*sign)];
    QStringList ordered = terms;
    const bool smaller_first =
        fractions ? p.Fraction1Numerator * p.Fraction2Denominator < p.Fraction2Numerator * p.Fraction1Denominator
                  : p.FirstDecimal() < p.SecondDecimal();
    if ((other == Operation::Subtract || other == Operation::Divide) && smaller_first) {
      ordered = fractions ? QStringList{terms[2], terms[3], terms[0], terms[1]} : QStringList{terms[1], terms[0]};
    }
    off.push_back({ordered, other, kNames[static_cast<int>(*rules.Sign)]});
  }
  if (fractions && rules.SameDenominators) {
    const Whole d = p.Fraction1Denominator;
    const Whole other = *rules.SameDenominators ? (d == 9 ? 7 : d + 1) : d;
    off.push_back({{Text(std::max<Whole>(1, d - 1)), Text(d), Text(1), Text(other)}, *sign, "mẫu số"});
  }
  if (fractions && rules.BelowOne) {
    off.push_back(
        {{Text(p.Fraction1Denominator + 1), Text(p.Fraction1Denominator), terms[2], terms[3]}, *sign, "bé hơn 1"});
  }
  const bool columns = numbers && p.Operand1Places == 0 && p.Operand2Places == 0 &&
                       (*sign == Operation::Add || *sign == Operation::Subtract);
  if (columns && rules.Carries) {
    const auto [least, most] = *rules.Carries;
    // The nearest, one number changed and the other kept: lessons of "31 − 5" subtract 5, and those of "100 − 17"
    // subtract from 100.
    std::vector<std::pair<Whole, Whole>> steps;
    for (Whole d = 1; d <= 40 && !rules.FirstNamed; ++d) steps.insert(steps.end(), {{d, 0}, {-d, 0}});
    for (Whole d = 1; d <= 40; ++d) steps.insert(steps.end(), {{0, d}, {0, -d}});
    const auto found = [&]() -> std::optional<Typed> {
      for (const auto& [da, db] : steps) {
        {
          const Whole a = p.Operand1 + da;
          const Whole b = p.Operand2 + db;
          if (a < 1 || b < 1 || (*sign == Operation::Subtract && a < b)) continue;
          const Whole result = Apply(*sign, a, b);
          const bool within = std::ranges::all_of(std::array{a, b, result}, [&](Whole n) {
            return n > 0 && Keeps(bounds, ScaledDecimal{n, 0});
          });
          const int carries = CarriesByHand(*sign, a, b);
          // A count of carries that the title does not name: one where it names none, none or one more where it
          // names a count.
          const bool off_by_one = least == 0 ? carries == 1 : carries == 0 || carries == most + 1;
          if (within && off_by_one) return Typed{{Text(a), Text(b)}, *sign, "nhớ"};
        }
      }
      return std::nullopt;
    }();
    if (found) off.push_back(*found);
    // A sum in the other order carries as often: 7 + 196 as 196 + 7.
    if (found && *sign == Operation::Add) off.push_back({{found->Numbers[1], found->Numbers[0]}, *sign, "nhớ"});
    // A one-digit number and one as long as the item's: 7 + 196 carries twice, the second time past the first term.
    const int width = QString::number(std::max(p.Operand1, p.Operand2)).size();
    const Whole longer = Pow10(width - 1) + 96;
    if (*sign == Operation::Add && most <= 1 && width >= 2 && Keeps(bounds, ScaledDecimal{longer + 7, 0})) {
      off.push_back({{"7", Text(longer)}, *sign, "nhớ"});
    }
  }
  return off;
}

// Every item whose title names a rule refuses a problem one rule off it, built near its own problem by the title's
// words and reckoned by hand, with a reason that names the rule: another operation where the title names one, a
// carry where it names none, another count of carries, other denominators, a fraction that is not below 1.
TEST_F(ItemBounds, PanelsRefuseProblemsOneRuleOffTheirTitle) {
  const Result<ActionCatalogue> catalogue = ReadCatalogueFile(QDir(ProgramDir()).filePath(kCatalogueFile));
  ASSERT_TRUE(catalogue) << catalogue.Reason();
  std::map<QString, QString> titles;
  for (const CatalogueRecord& record : *catalogue) titles[record.ActionID] = record.Name;
  context_.ActionRole = Role::Teacher;
  std::map<QString, int> tried;
  std::map<QString, int> named;
  std::map<QString, int> by_panel;
  for (const PanelItem& item : ItemsOfPanels(program_.Exercises(), program_.Room())) {
    if (!item.OfItem) continue;
    PlayAsItem(item);
    MakeProblemData(context_, item.Code);
    const Problem drawn = context_.CurrentProblem;
    // The counts of carries that the item's own problems have, by hand: a title that says "không nhớ" over sums that
    // make 10 is no rule that the panel can hold.
    std::set<std::pair<Operation, int>> own_carries;
    for (int draw = 0; draw < 200; ++draw) {
      MakeProblemData(context_, item.Code);
      const Problem& own = context_.CurrentProblem;
      if (const auto sign = OperationCoded(own.OperationCode); sign && own.Operand3 == 0) {
        own_carries.insert({*sign, CarriesByHand(*sign, own.Operand1, own.Operand2)});
      }
    }
    context_.CurrentProblem = drawn;
    for (const Typed& typed : OneRuleOff(RulesOfTitle(titles[item.Action]), drawn, BoundsOfItem(context_))) {
      if (typed.Rule == "nhớ" &&
          own_carries.contains(
              {typed.Sign, CarriesByHand(typed.Sign, typed.Numbers[0].toLongLong(), typed.Numbers[1].toLongLong())})) {
        std::cout << item.Code.toStdString() << " «" << titles[item.Action].toStdString()
                  << "» draws problems that carry as " << typed.Numbers.join(' ').toStdString() << " does\n";
        continue;
      }
      const auto dialog = Open(item.Panel);
      const auto boxes = input::UsableWidgets<input::Box>(*dialog);
      const auto is_sign = [](const input::Box* box) { return box->accessibleName().contains("Phép toán"); };
      const auto signs = std::ranges::count_if(boxes, is_sign);
      // The operation is typed into its box; a panel without one takes its item's operation alone.
      if (std::ssize(boxes) - signs != typed.Numbers.size() || (signs == 0 && typed.Sign != drawn.MainOperation())) {
        continue;
      }
      qsizetype next = 0;
      for (input::Box* box : boxes) box->setText(is_sign(box) ? SignOf(typed.Sign) : typed.Numbers[next++]);
      const bool accepted = robot::PressOk(*dialog);
      // A panel without the box takes the operation that it opened on, which may be another of the item's.
      if (accepted && signs == 0 && context_.CurrentProblem.MainOperation() != typed.Sign) continue;
      const QString shown = typed.Numbers.join(' ') + " " + SignOf(typed.Sign);
      EXPECT_FALSE(accepted) << item.Window << ' ' << item.Code << " «" << titles[item.Action] << "» takes " << shown;
      ++tried[typed.Rule];
      // The item's rules are said as "Bài này là…"; the panel's own checks, such as the operations it offers, may
      // refuse first in their own words.
      const QString reason = dialog->Message();
      const bool names = !accepted && reason.contains(typed.Rule);
      EXPECT_TRUE(accepted || names || !reason.contains("Bài này")) << item.Code << ' ' << shown << ": " << reason;
      named[typed.Rule] += names;
      by_panel[typed.Rule] += !accepted && !names;
    }
  }
  for (const auto& [rule, count] : tried) {
    std::cout << rule.toStdString() << ": " << count << " tried, " << named[rule] << " refused by the rule's name, "
              << by_panel[rule] << " by the panel's own check\n";
  }
  EXPECT_GT(tried["nhớ"], 20);
  EXPECT_GT(tried["mẫu số"], 10);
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
      // 7 + 196 carries in the units and the tens, though its first term has one digit.
      {"3103", "frmAddSub2Row", "7;+;196", "Lỗi: Bài này là phép cộng có nhớ một lần: 7 + 196 có nhớ hai lần."},
      {"3103", "frmAddSub2Row", "7;+;186", "accepted"},
      {"3103", "frmAddSub2Row", "196;+;7", "Lỗi: Bài này là phép cộng có nhớ một lần: 196 + 7 có nhớ hai lần."},
      // The one operation of the title, in every written form: whole numbers, decimals, fractions.
      {"P2151", "frmAddSub2Row", "5;-;3", "Lỗi: Bài này là phép cộng: 5 − 3 là phép trừ."},
      {"P2151", "frmAddSub2Row", "4;+;3", "Lỗi: Bài này là phép cộng có tổng bằng 10: 4 + 3 = 7."},
      {"P2151", "frmAddSub2Row", "6;+;4", "accepted"},
      {"5102a", "frmAddSub2Row", "5,2;-;3,1", "Lỗi: Bài này là phép cộng: 5,2 − 3,1 là phép trừ."},
      {"5102a", "frmAddSub2Row", "5;+;3", "Lỗi: Bài này là phép cộng số thập phân: 5 + 3 không có số thập phân."},
      {"P2241", "frmNgang", "8;:;2", "Lỗi: Bài này là phép nhân: 8 : 2 là phép chia."},
      {"P2241", "frmNgang", "4;x;5", "Lỗi: Bài này là phép nhân có số 1: 4 × 5 không có số 1."},
      {"P2241", "frmNgang", "40;x;25", "Lỗi: Các số trong bài, kể cả kết quả, phải ≤ 100."},  // 1000 is beyond
      {"P2241", "frmNgang", "7;x;1", "accepted"},
      {"42061", "frmPSCongTru", "1;2;-;1;3", "Lỗi: Bài này là phép cộng: 1/2 − 1/3 là phép trừ."},
      {"42071", "frmPSCongTru", "5;6;+;1;6", "Lỗi: Bài này là phép trừ: 5/6 + 1/6 là phép cộng."},
      {"42071", "frmPSCongTru", "5;7;-;3;7", "accepted"},
      {"42091", "frmPSNhanChia", "2;5;:;3;7", "Lỗi: Bài này là phép nhân: 2/5 : 3/7 là phép chia."},
      {"42091", "frmPSNhanChia", "8;3;x;5;7", "accepted"},
      {"42101", "frmPSNhanChia", "2;5;x;3;7", "Lỗi: Bài này là phép chia: 2/5 × 3/7 là phép nhân."},
      {"42101", "frmPSNhanChia", "3;5;:;3;4", "accepted"},
      // Fractions below 1, and one above 1 to write as a mixed number.
      {"4209c1", "frmPSNhanChia", "5;4;x;2;3", "Lỗi: Bài này có hai phân số bé hơn 1: 5/4 không bé hơn 1."},
      {"4209c1", "frmPSNhanChia", "4;5;x;2;3", "accepted"},
      {"4204a", "frmPSRutGon", "3;7", "Lỗi: Phân số của bài này phải lớn hơn 1: 3/7 bé hơn 1."},
      // Decimal places alike or not, as the title names them.
      {"5104a", "frmAddSub2Row", "52,37;-;8,6",
       "Lỗi: Ở bài này, phần thập phân của số bị trừ và số trừ có số chữ số bằng nhau: 52,37 có hai chữ số, 8,6 có "
       "một chữ số."},
      {"5104a", "frmAddSub2Row", "4,29;-;1,84", "accepted"},
      {"5104b", "frmAddSub2Row", "50,8;-;19,256",
       "Lỗi: Ở bài này, phần thập phân của số bị trừ có nhiều chữ số hơn của số trừ: 50,8 có một chữ số, 19,256 có "
       "ba chữ số."},
      {"5104b", "frmAddSub2Row", "46,85;-;9,3", "accepted"},
      {"5104c", "frmAddSub2Row", "46,85;-;9,3",
       "Lỗi: Ở bài này, phần thập phân của số bị trừ có ít chữ số hơn của số trừ: 46,85 có hai chữ số, 9,3 có một "
       "chữ số."},
      {"5104c", "frmAddSub2Row", "50,8;-;19,256", "accepted"},
      {"5112a1", "frmChiaTPTPRG", "19,72;5,8",
       "Lỗi: Ở bài này, phần thập phân của số bị chia và số chia có số chữ số bằng nhau: 19,72 có hai chữ số, 5,8 có "
       "một chữ số."},
      {"5112b1", "frmChiaTPTPRG", "1,2;0,25",
       "Lỗi: Ở bài này, phần thập phân của số bị chia có nhiều chữ số hơn của số chia: 1,2 có một chữ số, 0,25 có "
       "hai chữ số."},
      {"5112b1", "frmChiaTPTPRG", "2,85;7,5", "accepted"},
      // × 10 against × 100, and a factor of one digit.
      {"5105a", "frmNgangChiaTP", "27,867;x;100",
       "Lỗi: Bài này là phép nhân với 10: 27,867 × 100 là phép nhân với 100."},
      {"5105a", "frmNgangChiaTP", "27,867;x;10", "accepted"},
      {"5108a", "frmNgangChiaTP", "213,8;:;100", "Lỗi: Bài này là phép chia cho 10: 213,8 : 100 là phép chia cho 100."},
      {"5106a", "frmNhanTP", "1,2;13", "Lỗi: Bài này là phép nhân với số tự nhiên có một chữ số: 13 có hai chữ số."},
      {"5106a", "frmNhanTP", "1,2;3", "accepted"},
      // A quotient below 1 or above it, and one that ends in 0.
      {"5110b1", "frmChiaRuRG", "21;5", "Lỗi: Bài này là phép chia có thương bé hơn 1: 21 : 5 có thương lớn hơn 1."},
      {"5110b1", "frmChiaRuRG", "3;4", "accepted"},
      {"5110a1", "frmChiaRuRG", "3;4", "Lỗi: Bài này là phép chia có thương lớn hơn 1: 3 : 4 có thương bé hơn 1."},
      {"5110a1", "frmChiaRuRG", "21;5", "accepted"},
      {"P41119", "frmChiaRG", "8755;35", "Lỗi: Bài này là phép chia hết: 8755 : 35 còn dư 5."},
      {"P41119", "frmChiaRG", "1944;72", "Lỗi: Bài này là phép chia có thương tận cùng là chữ số 0: 1944 : 72 = 27."},
      {"P41119", "frmChiaRG", "9450;35", "accepted"},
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
