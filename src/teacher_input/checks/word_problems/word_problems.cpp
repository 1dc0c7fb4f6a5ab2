/*
 * Checks the typed numbers of four sorts of word problem (charts, unit reduction, two numbers from
 * their givens, and counting within 20) and writes them to the draft. Each check makes its
 * refusals before its first write, so a refused entry leaves the draft as it was. The order of the
 * conditions decides which message the teacher sees, and some later divisions rely on earlier
 * conditions. NumbersFromGivens goes the other way for two numbers, from the givens to the
 * numbers, and reports failure in its result instead of refusing.
 */
#include "teacher_input/checks/word_problems/word_problems.h"

#include <numeric>
#include <tuple>

#include "core/arithmetic.h"
#include "core/text.h"
#include "generators/word_problems/two_numbers.h"

namespace quorvia::input {
namespace {

constexpr Whole kWholePercent = 10000;  // hundredths of a per cent
// A segment diagram draws a part for each unit of the ratio's terms.
constexpr Whole kLargestDiagramTerm = 20;

// A natural number, or none.
std::optional<Whole> Number(const QString& entry) { return DigitsNumber(entry.trimmed()); }

}  // namespace

void CheckChart(const ChartEntries& entries, Problem& draft) {
  Require(entries.Record >= 0, "Bạn chưa chọn sinh đề bài!");
  std::vector<Whole> values;
  // A 0 among the bars is noted here and refused after the loop, so a box left empty further on is
  // reported first.
  bool below_one = false;
  for (const QString& entry : entries.Values) {
    const std::optional<Whole> value = Number(entry);
    if (entries.IsPie) {
      Require(value && *value >= 1, "Bạn chưa nhập đúng dữ liệu!");
    } else {
      Require(value.has_value(), "Bạn chưa nhập đủ dữ liệu!");
      below_one = below_one || *value < 1;
    }
    values.push_back(value.value_or(0));
  }
  Require(!below_one, "Mỗi dữ liệu nhập phải lớn hơn 1!");
  const Whole total = std::reduce(values.begin(), values.end());
  if (entries.IsPie) {
    // Each share must come out exact in hundredths of a per cent. Values 1 and 3 give 10000 : 4 =
    // 2500, or 25 %, and 30000 : 4 = 7500; three values of 1 leave a remainder of 1 and are
    // refused. The total is not 0 here, because each value of a pie is at least 1.
    for (const Whole value : values) Require(value * kWholePercent % total == 0, "Dữ liệu nhập chưa hợp lệ!");
  }
  draft.ProblemVariant = entries.IsPie ? 2 : 1;
  // A pie has no question on its total, which it gives.
  draft.ProblemOption = entries.IsPie && entries.Question == 3 ? 1 : entries.Question;
  draft.QuestionType = entries.Record;
  draft.ItemList = std::move(values);
  // Written for a pie alone; for bars the field keeps what the draft held.
  if (entries.IsPie) draft.AnswerBig = total;
}

void CheckUnitReduction(const UnitReductionEntries& entries, Problem& draft) {
  Require(!entries.Total.isEmpty() && !entries.Groups.isEmpty() && !entries.Asked.isEmpty(), "Nhập thiếu dữ liệu!");
  const std::optional<Whole> total = Number(entries.Total);
  Require(total && *total != 0, "Nhập sai dữ liệu. x phải là số tự nhiên khác 0!");
  const std::optional<Whole> groups = Number(entries.Groups);
  Require(groups && *groups >= 2 && *groups <= 9, "Nhập sai dữ liệu. p phải là số tự nhiên, 2 ≤ p ≤ 9!");
  const std::optional<Whole> asked = Number(entries.Asked);
  Require(asked.has_value(),
          entries.Form == 1 ? "Nhập sai dữ liệu. q phải là số tự nhiên!" : "Nhập sai dữ liệu. Y phải là số tự nhiên!");
  const Whole most_total = entries.DataType == 1 ? 100 : 1000;
  Require(*total <= most_total, QString("Với đề bài này, X không được lớn hơn %1!").arg(most_total));
  // Must come before the test of Y: with X not 0 and a multiple of p, X : p is at least 1 and can
  // serve as a divisor below.
  Require(*total % *groups == 0, "Nhập sai dữ liệu. ĐK: X phải chia hết cho p");
  if (entries.Form == 1) {
    Require(*asked >= 2 && *asked <= 99, "Nhập sai dữ liệu. ĐK: 2 ≤ q ≤ 99");
    Require(*asked != *groups, "Đề bài đã cho biết p. Số q phải khác số p!");
  } else {
    // Y must make a whole number of items. With X = 24 and p = 4, one item comes to 6, so Y = 30
    // stands for 5 items and Y = 20 is refused. Y = X would ask about the p items already given.
    Require(*asked != 0 && *asked % (*total / *groups) == 0, "Nhập sai dữ liệu. ĐK: Y phải chia hết cho (X : p)");
    Require(*asked != *total, "Đề bài đã cho biết X. Số Y phải khác số X!");
  }
  draft.ProblemVariant = entries.Form;
  draft.ProblemOption = entries.Style;
  draft.ProblemKind = entries.Template;
  draft.Operand1Real = static_cast<double>(*total);
  draft.QuestionType = *groups;
  // The asked number goes to NumberLimit in form 1 and to Operand2Real in form 2, with 0 in the
  // other.
  draft.NumberLimit = entries.Form == 1 ? *asked : 0;
  draft.Operand2Real = entries.Form == 1 ? 0 : static_cast<double>(*asked);
}

void CheckTwoNumbers(const TwoNumberEntries& entries, RandomSource& random, Problem& draft) {
  Require(entries.DirectEntry, "Bạn chưa nhập dữ liệu!");
  const std::optional<Whole> first = Number(entries.First);
  const std::optional<Whole> second = Number(entries.Second);
  Require(first && second && *first != 0 && *second != 0, "Dữ liệu nhập không hợp lệ. Bạn hãy nhập lại!");
  // Two numbers found from their difference differ, as those of every story of the kind do.
  Require(entries.Kind != TwoNumberEntries::kSumAndDifference || *first != *second,
          "Bài này là tìm hai số khi biết tổng và hiệu: hiệu phải lớn hơn 0, hai số không được bằng nhau.");
  Require(entries.Kind != TwoNumberEntries::kDifferenceAndRatio || *first != *second,
          "Trường hợp hiệu tỉ, số thứ nhất không được bằng số thứ 2!");
  // A sum is given in kinds 1 and 2, a ratio in kinds 2 and 3; these two flags also choose the
  // operands stored at the end.
  const bool sums = entries.Kind != TwoNumberEntries::kDifferenceAndRatio;
  const bool ratios = entries.Kind != TwoNumberEntries::kSumAndDifference;
  const Whole larger = std::max(*first, *second);
  const Whole smaller = std::min(*first, *second);
  // The ages are tested by size, not by box, so the parent may be typed first or second.
  if (const auto& names = entries.AgeNames) {
    Require(AreParentAndChildAges(larger, smaller), Capitalised(names->first) + " phải từ 20 đến 60, " + names->second +
                                                        " phải dưới 20 và hai người hơn kém nhau ít nhất 18 tuổi!");
  }

  // What the kind gives of the two numbers may be left empty, and is then worked out from them; what is typed must be
  // true of them.
  const QString numbers = QString("Hai số %1 và %2 có ").arg(*first).arg(*second);
  // A box that holds no number compares unequal to the value, so it is refused with the same
  // message as a wrong number.
  const auto require_given = [&](const QString& entry, Whole value, const QString& name) {
    if (entry.trimmed().isEmpty()) return;
    Require(Number(entry) == value, numbers + name + QString(" là %1, không phải %2!").arg(value).arg(entry.trimmed()));
  };
  if (sums) require_given(entries.Sum, *first + *second, "tổng");
  if (entries.Kind != TwoNumberEntries::kSumAndRatio) require_given(entries.Difference, larger - smaller, "hiệu");

  // The ratio as typed, or in lowest terms when it is left empty.
  Whole m = 0;
  Whole n = 0;
  if (ratios) {
    const std::optional<Whole> top = Number(entries.RatioFirst);
    const std::optional<Whole> bottom = Number(entries.RatioSecond);
    const Whole g = Gcd(*first, *second);
    // One filled box is enough to count as typed, and then the other must be filled too.
    const bool typed = !entries.RatioFirst.trimmed().isEmpty() || !entries.RatioSecond.trimmed().isEmpty();
    Require(!typed || (top && bottom && *top != 0 && *bottom != 0), "Tỉ số m/n phải có m và n là số khác 0!");
    // Cross products compare the ratios without division, so an unreduced ratio is accepted: for 6
    // and 9, 4/6 passes because 4 x 9 = 6 x 6.
    Require(!typed || *top * *second == *bottom * *first,
            numbers + QString("tỉ số là %1/%2, không phải %3/%4!")
                          .arg(*first / g)
                          .arg(*second / g)
                          .arg(entries.RatioFirst.trimmed(), entries.RatioSecond.trimmed()));
    // A typed ratio is kept as typed, not reduced. With both boxes empty, 12 and 18 have the
    // common divisor 6 and give 2/3.
    m = typed ? *top : *first / g;
    n = typed ? *bottom : *second / g;
    // The terms kept are the ones tested: 2 and 42 give 1/21, which is refused with a diagram and
    // accepted without one.
    Require(!entries.ShowsDiagram || std::max(m, n) <= kLargestDiagramTerm,
            "Để vẽ được sơ đồ, m và n không được vượt quá 20!");
    if (entries.FromTable && entries.Ftype == TwoNumberEntries::kFirstIsLarger)
      Require(*first > *second, "Theo đề bài, số thứ nhất phải là số lớn!");
    if (entries.FromTable && entries.Ftype == TwoNumberEntries::kSecondIsLarger)
      Require(*first < *second, "Theo đề bài, số thứ nhất phải là số bé!");
  }

  draft.ProblemVariant = entries.Kind;
  draft.ProblemOption = entries.FromTable ? 2 : 1;
  draft.ProblemMode = entries.Style;
  draft.UnitIndex = entries.ShowsDiagram ? 1 : 2;
  if (entries.FromTable) draft.QuestionType = entries.Record;
  // The larger number first, save in a story of a sum and a ratio, which finds the number of m parts first.
  const bool by_parts = entries.FromTable && entries.Kind == TwoNumberEntries::kSumAndRatio;
  draft.AnswerBig = by_parts ? *first : larger;
  draft.AnswerSmall = by_parts ? *second : smaller;
  // Kind 1 on 7 and 3 stores 10, 4 and 0: the sum, the difference and no ratio. Kind 2 on 6 and 9
  // stores 15, 2 and 3, and kind 3 on 9 and 6 stores 3, 3 and 2.
  draft.Operand1 = sums ? *first + *second : larger - smaller;
  draft.Operand2 = ratios ? m : larger - smaller;
  draft.Operand3 = ratios ? n : 0;
  if (entries.Kind == TwoNumberEntries::kSumAndDifference) {
    // The other kinds draw nothing, so they leave the random source where it was.
    draft.ProblemKind = random.RandomBetween(1, 2);
    draft.QuestionSubType = random.RandomBetween(1, 2);
  }
}

GivenNumbers NumbersFromGivens(const TwoNumberEntries& entries) {
  const std::optional<Whole> sum = Number(entries.Sum);
  const std::optional<Whole> difference = Number(entries.Difference);
  const std::optional<Whole> m = Number(entries.RatioFirst);
  const std::optional<Whole> n = Number(entries.RatioSecond);
  GivenNumbers given;
  // Pairs with a 0 or a negative number are dropped here, which lets the cases below skip that
  // test.
  const auto found = [&](Whole a, Whole b) {
    if (a > 0 && b > 0) given.Numbers = {a, b};
  };
  switch (entries.Kind) {
    case 1:
      // Complete stays true when no pair is found, so a caller can tell a box without a number
      // from givens that no two numbers fit.
      given.Complete = sum && difference;
      // The sum and the difference must be both even or both odd: 10 and 4 give 7 and 3, while 10
      // and 3 give nothing. A sum above the difference keeps the smaller number above 0.
      if (given.Complete && *sum > *difference && (*sum - *difference) % 2 == 0) {
        found((*sum + *difference) / 2, (*sum - *difference) / 2);
      }
      break;
    case 2:
      given.Complete = sum && m && n;
      // The sum is shared among m + n parts: 15 at 2/3 makes 5 parts of 3, so 6 and 9.
      if (given.Complete && *m + *n > 0 && *sum % (*m + *n) == 0) found(*sum / (*m + *n) * *m, *sum / (*m + *n) * *n);
      break;
    default: {
      given.Complete = difference && m && n;
      // Equal terms leave no part to carry the difference, so 0 parts means no pair and also skips
      // the division by 0. A difference of 3 at 2/3 is one part of 3, giving 6 and 9.
      const Whole parts = given.Complete ? std::abs(*m - *n) : 0;
      if (parts > 0 && *difference % parts == 0) found(*difference / parts * *m, *difference / parts * *n);
    }
  }
  return given;
}

QString NotWholeNumbersReason(Whole kind) {
  const QString given = kind == 1 ? "tổng và hiệu" : (kind == 2 ? "tổng và tỉ số" : "hiệu và tỉ số");
  return "Không có hai số tự nhiên khác 0 nào có " + given + " như vậy!";
}

void CheckCounterProblem(const CounterProblemEntries& entries, Problem& draft) {
  constexpr Whole kLargest = 20;
  Require(!entries.First.isEmpty() && !entries.Second.isEmpty(), "Bạn chưa nhập đủ dữ liệu.");
  for (const QString& entry : {entries.First, entries.Second}) {
    Require(IsNaturalNumber(entry), entry + " không phải số tự nhiên");
  }
  const Whole first = *DigitsNumber(entries.First);
  const Whole second = *DigitsNumber(entries.Second);
  // Bounds both numbers before they are added below.
  Require(first <= kLargestNumber && second <= kLargestNumber, kInvalidData);
  // A story tells of things that are there: none of its numbers is 0.
  if (entries.Operation == 0) {
    // Speaks of the sum only when each term is within 20 by itself: 15 + 8 stops here, while 25 +
    // 3 passes on to the next line, whose message is about the terms.
    Require(first > kLargest || second > kLargest || first + second <= kLargest, "Tổng của phép cộng phải ≤ 20.");
    Require(first <= kLargest && second <= kLargest, "Số hạng thứ nhất và thứ hai phải ≤ 20.");
    Require(first > 0 && second > 0, "Với đề bài này, số hạng thứ nhất và số hạng thứ hai phải lớn hơn 0.");
  } else {
    Require(first <= kLargest, "Số bị trừ phải ≤ 20.");
    Require(second <= kLargest, "Số trừ phải ≤ 20.");
    // Equal numbers are allowed, so a difference may be 0 even though neither number is.
    Require(first >= second, "Số trừ không được lớn hơn số bị trừ.");
    Require(second > 0, "Với đề bài này, số trừ phải lớn hơn 0.");
  }
  draft.OperationCode = entries.Operation;
  // The group of things stands in both places, as in the pupil's problems.
  draft.QuestionType = draft.QuestionSubType = entries.Group;
  draft.Operand1 = first;
  draft.Operand2 = second;
  // The window draws a story for the numbers unless one was drawn with them.
  draft.HectareLitreFlag = entries.Story ? 1 : 0;
  // Without a drawn story, the kind and the mode keep what the draft already held, and the 0 in
  // the flag above marks them as not chosen here.
  if (entries.Story) std::tie(draft.ProblemKind, draft.ProblemMode) = *entries.Story;
}

}  // namespace quorvia::input
