#include "teacher_input/checks/time/time_amounts.h"

#include <algorithm>
#include <array>

#include "core/number_text.h"
#include "core/numbers/signs.h"
#include "core/time/time_units.h"
#include "generators/time/time_calculations.h"
#include "generators/time/time_stories.h"
#include "generators/whole_range.h"

namespace quorvia::input {
namespace {

constexpr auto kIncomplete = "Chưa nhập đủ bộ dữ liệu thời gian, hoặc nhập sai!";
constexpr Whole kLargestShort = 32767;  // the most that the number of a word problem holds
constexpr Whole kSixty = 60;

QString Number(Whole n) { return GroupedNumbers(QString::number(n)); }

// The words of a bound from `least` to `most`, both included.
QString FromTo(Whole least, Whole most) {
  return least == most ? "bằng " + Number(least) : "từ " + Number(least) + " đến " + Number(most);
}

void RequireWithin(Whole value, Whole least, Whole most, const QString& reason) {
  Require(value >= least && value <= most, reason);
}

// A time in a unit and the one below it: their names, how many of the smaller make the larger, and the bound of the
// larger.
struct TimeUnits {
  QString Big;
  QString Small;
  Whole Ratio;
  Whole Limit;
};

TimeUnits UnitsOf(Whole unit) {
  return {TimeUnitName(unit), TimeUnitName(unit - 1), TimeUnitRatio(unit - 1), TimeUnitLimit(unit)};
}

// The `Count` entries as numbers; all of them must be natural numbers.
template <std::size_t Count>
std::array<Whole, Count> Naturals(const Entries& entries) {
  Require(entries.size() == Count && std::ranges::all_of(entries, IsNaturalNumber), kIncomplete);
  std::array<Whole, Count> numbers{};
  for (std::size_t i = 0; i < Count; ++i) numbers[i] = *DigitsNumber(entries[static_cast<qsizetype>(i)]);
  return numbers;
}

QString AmountText(const TimeAmount& amount, Whole unit) {
  return QString("%1 %2 %3 %4")
      .arg(Number(amount.Big), TimeUnitName(unit), Number(amount.Small), TimeUnitName(unit - 1));
}

QString RegroupingWords(bool regroups) { return regroups ? "có nhớ" : "không nhớ"; }

}  // namespace

void CheckTimeSumKind(const std::set<Whole>& kinds, const Problem& draft) {
  const TimeSum sum{draft.UnitIndex, draft.MainOperation(), draft.FirstQuantity(), draft.SecondQuantity()};
  const QString text =
      AmountText(sum.First, sum.Unit) + " " + PrintedSign(sum.Sign) + " " + AmountText(sum.Second, sum.Unit);
  const auto adds = [](Whole kind) { return kind <= static_cast<Whole>(TimeColumnsKind::SumWithCarry); };
  const auto regroups = [](Whole kind) {
    return kind == static_cast<Whole>(TimeColumnsKind::SumWithCarry) ||
           kind == static_cast<Whole>(TimeColumnsKind::DifferenceWithBorrowing);
  };
  std::set<bool> regroupings;
  std::set<bool> operations;
  for (const Whole kind : kinds) {
    operations.insert(adds(kind));
    if (adds(kind) == (sum.Sign == Operation::Add)) regroupings.insert(regroups(kind));
  }
  if (operations.size() != 1) return;
  const bool item_adds = *operations.begin();
  const QString name = item_adds ? "phép cộng số đo thời gian" : "phép trừ số đo thời gian";
  Require(!regroupings.empty(),
          QString("Bài này là %1: %2 là %3.").arg(name, text, item_adds ? "phép trừ" : "phép cộng"));
  if (regroupings.size() > 1) return;
  const bool wanted = *regroupings.begin();
  Require(Regroups(sum) == wanted,
          QString("Bài này là %1 %2: %3 %4.").arg(name, RegroupingWords(wanted), text, RegroupingWords(!wanted)));
}

void CheckTimeProductKind(const std::set<Whole>& kinds, const Problem& draft) {
  std::set<bool> carryings;
  for (const Whole kind : kinds) carryings.insert(kind != kTimeProductWithoutCarry);
  if (carryings.size() != 1) return;
  const bool carries = *carryings.begin();
  const TimeScaling product{draft.UnitIndex, draft.FirstQuantity(), draft.QuestionType};
  const QString text = AmountText(product.Amount, product.Unit) + " × " + Number(product.Factor);
  Require(Regroups(product) == carries, QString("Bài này là phép nhân số đo thời gian %1: %2 %3.")
                                            .arg(RegroupingWords(carries), text, RegroupingWords(!carries)));
}

void CheckTimeSum(const Entries& entries, Whole unit, Operation operation, Problem& draft) {
  auto [g, e, f, d] = Naturals<4>(entries);
  const auto [big, small, ratio, limit] = UnitsOf(unit);
  // Every check runs, and the last that fails is told.
  QString reason;
  if (g >= 1 && g < limit && f >= 1 && f < limit) {
    if (e >= ratio || d >= ratio) reason = small + " phải từ 0 đến " + Number(ratio - 1);
  } else {
    reason = big + " phải từ 1 đến " + Number(limit - 1);
    e = d = 0;
  }
  if (operation == Operation::Subtract) {
    if (g < f) {
      reason = big + " của bộ thời gian thứ nhất phải ≥ " + big + " của bộ thời gian thứ 2";
    } else if (d + f * ratio >= e + g * ratio) {
      reason = "Bộ dữ liệu thời gian thứ nhất phải lớn hơn bộ dữ liệu thời gian thứ 2";
    }
  }
  Require(reason.isEmpty(), reason);
  draft.UnitIndex = unit;
  draft.SetOperation(operation);
  draft.Quantity1Big = g;
  draft.Quantity1Small = e;
  draft.Quantity2Big = f;
  draft.Quantity2Small = d;
}

void CheckTimeScaling(const Entries& entries, Whole unit, TimeScalingKind kind, Problem& draft) {
  const auto [d, c, n] = Naturals<3>(entries);
  const auto [big, small, ratio, limit] = UnitsOf(unit);
  RequireWithin(d, 1, limit - 1, big + " phải từ 1 đến " + Number(limit - 1));
  Require(c < ratio, small + " phải từ 0 đến " + Number(ratio - 1));
  RequireWithin(n, 2, 9, QString("%1 phải từ 2 đến 9").arg(kind == TimeScalingKind::Product ? "Thừa số" : "Số chia"));
  if (kind == TimeScalingKind::EvenQuotient) {
    Require(d % n == 0, big + " phải chia hết cho " + Number(n));
    Require(c % n == 0, small + " phải chia hết cho " + Number(n));
  } else if (kind == TimeScalingKind::CarriedQuotient) {
    Require(d % n != 0, big + " phải không chia hết cho " + Number(n));
    Require((c + d * ratio) % n == 0, big + " x " + Number(ratio) + " + " + small + " phải chia hết cho " + Number(n));
    Require(DigitCount(d) + DigitCount(c) <= 5, "Tổng độ dài của " + big + " + " + small + " phải ≤ 5 ");
  }
  draft.UnitIndex = unit;
  draft.Quantity1Big = d;
  draft.Quantity1Small = c;
  draft.QuestionType = n;
}

namespace {

// The words of a unit pair in the messages.
struct StoryWords {
  QString Big;
  QString Small;
};

void CheckSmallParts(const StoryWords& words, Whole a, Whole b, bool has_second) {
  RequireWithin(a, 1, 59, words.Small + " trong bộ dữ liệu thứ nhất phải " + FromTo(1, 59));
  if (has_second) RequireWithin(b, 1, 59, words.Small + " trong bộ dữ liệu thứ hai phải " + FromTo(1, 59));
}

// An amount's range and the words that name the amount when it falls outside.
struct Bound {
  Whole Least;
  Whole Most;
  QString Name;
};

// The big and the small units of the first amount, then the big units of the second, in the order the messages come.
// A second bound may follow from the first amount: it is only checked once the first amount has passed.
void CheckAmounts(const StoryWords& w, Whole A, Whole a, Whole B, const Bound& first, const Bound& second) {
  RequireWithin(A, first.Least, first.Most, first.Name + FromTo(first.Least, first.Most));
  RequireWithin(a, 1, 59, w.Small + " trong bộ dữ liệu thứ nhất phải " + FromTo(1, 59));
  RequireWithin(B, second.Least, second.Most, second.Name + FromTo(second.Least, second.Most));
}

void CheckSum(const StoryWords& w, Whole unit, Whole story, Whole A, Whole a, Whole B, Whole b) {
  const QString first = w.Big + " trong bộ dữ liệu thứ nhất phải ";
  const QString second = w.Big + " trong bộ dữ liệu thứ hai phải ";
  if (unit == 1) {
    if (story == 1) {
      // The message names the first amount, though it is the second that is out of range.
      CheckAmounts(w, A, a, B, {5, 30, first}, {5, 120, first});
    } else if (story == 2) {
      CheckAmounts(w, A, a, B, {15, 120, first}, {15, 120, second});
    } else if (story == 3) {
      CheckAmounts(w, A, a, B, {1, 20, first}, {1, 20, second});
    }
  } else if (story == 1) {
    CheckAmounts(w, A, a, B, {1, 21, first}, {1, 23 - A, second});
  } else if (story == 2) {
    CheckAmounts(w, A, a, B, {1, 100, first}, {1, 100, second});
  } else if (story == 3) {
    CheckAmounts(w, A, a, B, {5, 25, first}, {5, 40, second});
  }
  CheckSmallParts(w, a, b, true);
}

void CheckDifference(const StoryWords& w, Whole unit, Whole story, Whole A, Whole a, Whole B) {
  const QString first = w.Big + " trong bộ dữ liệu thứ nhất phải ";
  const QString second = w.Big + " trong bộ dữ liệu thứ hai phải ";
  if (unit == 1) {
    if (story == 1) {
      const Whole most = std::min<Whole>(30, A - 3);
      CheckAmounts(w, A, a, B, {10, 120, first}, {5, most, second});
    } else if (story == 2) {
      CheckAmounts(w, A, a, B, {15, 120, first}, {10, A - 2, second});
    } else if (story == 3) {
      CheckAmounts(w, A, a, B, {3, 30, first}, {1, A - 2, second});
    }
  } else if (story == 1) {
    RequireWithin(B, 1, 21, second + FromTo(1, 21));
    RequireWithin(A, B + 1, 23, first + FromTo(B + 1, 23));
  } else if (story == 2) {
    RequireWithin(B, 1, 99, second + FromTo(1, 99));
    RequireWithin(A, B + 1, 100, first + FromTo(B + 1, 100));
  } else if (story == 3) {
    RequireWithin(B, 2, 25, second + FromTo(2, 25));
    // The train's two journeys stand three hours apart at the least.
    RequireWithin(A, B + 3, 50, first + FromTo(B + 3, 50));
  }
}

// The amount and the factor of a product, by unit pair and story: the range of the big units and of the factor, and
// for the first story in minutes a bound on their product. A story takes what a textbook tells of it and all that its
// problems are drawn from, which may be smaller amounts.
struct ProductRule {
  Whole LeastBig;
  Whole MostBig;
  Whole LeastFactor;
  Whole MostFactor;
  Whole MostProduct = 0;
};

ProductRule ProductRuleOf(Whole unit, Whole story) {
  constexpr ProductRule kMinutes[] = {{1, 100, 2, 300, 300}, {10, 60, 2, 50}, {3, 40, 2, 10}};
  constexpr ProductRule kHours[] = {{10, 100, 2, 200}, {3, 50, 2, 100}, {1, 4, 10, 30}};
  ProductRule rule = (unit == 1 ? kMinutes : kHours)[story - 1];
  const TimeScalingRanges drawn = TimeScalingRangesOf(unit, story);
  rule.LeastBig = std::min(rule.LeastBig, drawn.Amount.Low);
  rule.MostBig = std::max(rule.MostBig, drawn.Amount.High);
  rule.LeastFactor = std::min(rule.LeastFactor, drawn.Factor.Low);
  rule.MostFactor = std::max(rule.MostFactor, drawn.Factor.High);
  return rule;
}

void CheckProduct(const StoryWords& w, const ProductRule& rule, Whole A, Whole a, Whole k) {
  RequireWithin(A, rule.LeastBig, rule.MostBig,
                w.Big + " trong bộ dữ liệu thời gian phải " + FromTo(rule.LeastBig, rule.MostBig));
  RequireWithin(a, 1, 59, w.Small + " trong bộ dữ liệu thời gian phải " + FromTo(1, 59));
  const Whole most = rule.MostProduct > 0 ? std::min(rule.MostFactor, rule.MostProduct / A) : rule.MostFactor;
  RequireWithin(k, rule.LeastFactor, most, "Thừa số phải " + FromTo(rule.LeastFactor, most));
}

// A quotient shares the story's divisors with the product, and is an amount that the product's story may take, so
// that the amount divided is one that the product's could be: for a quotient of L to M big units, the dividend's big
// units lie from L x k to (M + 1) x k - 1. It comes out even in small units.
void CheckQuotient(const StoryWords& w, const ProductRule& rule, Whole A, Whole a, Whole k) {
  RequireWithin(k, rule.LeastFactor, rule.MostFactor, "Số chia phải " + FromTo(rule.LeastFactor, rule.MostFactor));
  RequireWithin(a, 1, 59, w.Small + " trong bộ dữ liệu thời gian phải " + FromTo(1, 59));
  const Whole most_quotient = rule.MostProduct > 0 ? std::min(rule.MostBig, rule.MostProduct / k) : rule.MostBig;
  const Whole least = rule.LeastBig * k;
  const Whole most = (most_quotient + 1) * k - 1;
  RequireWithin(A, least, most, w.Big + " trong bộ dữ liệu thời gian phải " + FromTo(least, most));
  Require((A * kSixty + a) % k == 0, w.Big + " x 60 + " + w.Small + " phải chia hết cho " + Number(k));
}

// After the checks above, the time of one thing, which a product multiplies and a quotient finds, keeps what its
// story can tell of it: a class plants a tree in minutes, and a factory makes a bicycle within a day, not in a hundred
// hours; an orbit of the earth takes an hour or two, and a flight from Hà Nội to Thành phố Hồ Chí Minh a few hours.
void CheckTimeOfOneThing(const StoryWords& w, Operation sign, Whole unit, Whole story, Whole A, Whole a, Whole k) {
  constexpr WholeRange kInMinutes[] = {{1, 30}, {1, 60}, {1, 40}};
  constexpr WholeRange kInHours[] = {{1, 24}, {1, 2}, {1, 4}};
  if (sign != Operation::Multiply && sign != Operation::Divide) return;
  const bool is_product = sign == Operation::Multiply;
  const Whole big = is_product ? A : (A * kSixty + a) / k / kSixty;
  const WholeRange range = (unit == 1 ? kInMinutes : kInHours)[story - 1];
  Require(range.Holds(big), w.Big + (is_product ? " trong bộ dữ liệu thời gian" : " của thương") + " phải từ " +
                                Number(range.Low) + " đến " + Number(range.High) + ".");
}

}  // namespace

void CheckTimeStory(const TimeStoryEntries& entries, Problem& draft) {
  const Entries& values = entries.Values;
  const bool has_second = entries.Sign == Operation::Add || entries.Sign == Operation::Subtract;
  const QStringList checked = has_second ? values.mid(0, 4) : QStringList{values[0], values[1], values[4]};
  Require(std::ranges::none_of(checked, &QString::isEmpty), "Bạn chưa nhập đủ dữ liệu!");
  Require(std::ranges::all_of(checked, [](const QString& entry) { return DigitsNumber(entry).has_value(); }),
          "Sai kiểu dữ liệu. Bạn chỉ được nhập số");
  const auto value = [&](int index) { return DigitsNumber(values[index]).value_or(0); };
  const Whole A = value(0);
  const Whole a = value(1);
  const Whole B = value(2);
  const Whole b = value(3);
  const Whole k = value(4);
  const StoryWords words = entries.Unit == 1 ? StoryWords{"Phút", "Giây"} : StoryWords{"Giờ", "Phút"};
  const bool is_known = (entries.Unit == 1 || entries.Unit == 2) && entries.Story >= 1 && entries.Story <= 3;
  if (is_known) {
    switch (entries.Sign) {
      case Operation::Add:
        CheckSum(words, entries.Unit, entries.Story, A, a, B, b);
        break;
      case Operation::Subtract:
        CheckDifference(words, entries.Unit, entries.Story, A, a, B);
        CheckSmallParts(words, a, b, true);
        break;
      case Operation::Multiply:
        CheckProduct(words, ProductRuleOf(entries.Unit, entries.Story), A, a, k);
        break;
      case Operation::Divide:
        CheckQuotient(words, ProductRuleOf(entries.Unit, entries.Story), A, a, k);
        break;
    }
    CheckTimeOfOneThing(words, entries.Sign, entries.Unit, entries.Story, A, a, k);
  }
  draft.UnitIndex = entries.Unit;
  draft.SetOperation(entries.Sign);
  draft.ProblemMode = entries.Story;
  draft.Quantity1Big = A;
  draft.Quantity1Small = a;
  draft.Quantity2Big = B;
  draft.Quantity2Small = b;
  draft.QuestionType = k <= kLargestShort ? k : 0;
}

}  // namespace quorvia::input
