/*
 * Turns the numbers a teacher types for a law of the operations into fields of the problem draft,
 * once they fit that law. Both checks run in the same order: enough filled boxes, then readable
 * numbers, then the conditions of the chosen law, and last the writes to the draft. Every step
 * relies on the Require calls before it, since the values are dereferenced and divided without
 * another test. The grouping laws also search for a pair that makes a round number and store which
 * pair it is.
 */
#include "teacher_input/checks/expressions/operation_properties.h"

#include "core/arithmetic.h"
#include "core/number_text.h"

namespace quorvia::input {
namespace {

constexpr Whole kLargest = 999'999'999;
// The text of kLargest for the messages; the two must change together.
const QString kM = "999999999";

QString Written(Whole n) { return GroupedNumbers(QString::number(n)); }

// A product, or just above the largest when it would be larger.
Whole Times(Whole x, Whole y) { return y != 0 && x > kLargest / y ? kLargest + 1 : x * y; }

// What the pupil groups first: one digit other than 0 followed by zeros.
constexpr auto kRoundLike = "một số như 40, 300 hay 5000 (một chữ số khác 0, sau nó toàn chữ số 0)";

// Strips the zeros and looks at what is left: 300 becomes 3 and passes, 120 becomes 12 and fails.
bool IsRound(Whole n, Whole largest) {
  // The lower bound also keeps 0 out of the loop below, which would never end on it.
  if (n < 10 || n > largest) return false;
  while (n % 10 == 0) n /= 10;
  return n < 10;
}

}  // namespace

// The first match wins, so one pair is named even when several are round. For 17, 25, 23 the sums
// are 42, 48 and 40, which gives 3.
Whole RoundSumPair(Whole a, Whole b, Whole c, Whole largest) {
  if (IsRound(a + b, largest)) return 1;
  if (IsRound(b + c, largest)) return 2;
  if (IsRound(c + a, largest)) return 3;
  return 0;
}

// A product above kLargest comes back from Times as 1,000,000,000, which looks round; the bound
// passed to IsRound is what refuses it.
Whole RoundProductPair(Whole a, Whole b, Whole c) {
  if (IsRound(Times(a, b), kLargest)) return 1;
  if (IsRound(Times(b, c), kLargest)) return 2;
  if (IsRound(Times(c, a), kLargest)) return 3;
  return 0;
}

void CheckAdditionProperty(Whole property, Whole kind, Whole largest, const Entries& numbers, Problem& draft) {
  const bool associative = property == 2;
  const int used = associative || kind == 2 ? 3 : 2;
  Require(numbers.size() >= used, "Bạn chưa nhập đủ dữ liệu!");
  const QString too_large = QString("Các số phải bé hơn %1.").arg(Written(largest + 1));
  if (associative) RequireFilled(numbers.mid(0, 3), "Bạn chưa nhập đủ dữ liệu!");
  RequireFilled(numbers.mid(0, used), "Bạn chưa nhập đủ dữ liệu!");
  std::vector<Whole> values;
  for (int i = 0; i < used; ++i) {
    Require(IsNaturalNumber(numbers[i]), "Dữ liệu nhập phải là số nguyên!");
    values.push_back(*DigitsNumber(numbers[i]));
  }
  // The 0 only fills the third place, so that values[2] exists when it is written below.
  if (used == 2) values.push_back(0);
  Whole pair = 0;
  if (associative) {
    // The bound is one more than `largest`, so with 99 the pair 60 + 40 = 100 still counts as
    // round.
    pair = RoundSumPair(values[0], values[1], values[2], largest + 1);
    Require(pair != 0, QString("Phải có hai số có tổng là %1, không quá %2.").arg(kRoundLike, Written(largest + 1)));
  } else {
    Require(std::ranges::all_of(values, [&](Whole v) { return v <= largest; }), too_large);
  }
  draft.ProblemVariant = associative ? 2 : 1;
  draft.ProblemOption = associative ? 1 : kind;
  // These fields keep the typed order, whatever their names say: 3 and 8 put 3 in AnswerBig.
  draft.AnswerBig = values[0];
  draft.AnswerSmall = values[1];
  draft.Quantity1Big = values[2];
  draft.QuestionType = pair;
}

void CheckMultiplicationProperty(Whole kind, Whole factor_digits, const Entries& numbers, Problem& draft) {
  const int used = kind == 1 || kind == 5 || kind == 7 ? 2 : 3;
  Require(numbers.size() >= used, "Bạn nhập chưa đủ dữ liệu!");
  RequireFilled(numbers.mid(0, used), "Bạn nhập chưa đủ dữ liệu!");
  std::vector<Whole> values;
  for (int i = 0; i < used; ++i) {
    // The text is tested before it is dereferenced. Zero is refused for every kind because the
    // later numbers also serve as divisors.
    Require(IsNaturalNumber(numbers[i]) && *DigitsNumber(numbers[i]) != 0,
            "Các giá trị nhập phải là số nguyên khác 0!");
    values.push_back(*DigitsNumber(numbers[i]));
  }
  // A factor of 1 stands in for the missing third number; the draft gets 0 in its place.
  if (used == 2) values.push_back(1);
  const Whole a = values[0], b = values[1], c = values[2];
  const auto at_most = [&](Whole value, const QString& reason) { Require(value <= kLargest, reason + " " + kM); };
  Whole pair = 0;
  switch (kind) {
    case 1:
      at_most(Times(a, b), "Số thứ 1 nhân số thứ 2 phải ≤");
      Require(DigitCount(a) <= factor_digits && DigitCount(b) <= factor_digits,
              QString("Số chữ số phải ≤ %1").arg(factor_digits));
      break;
    case 2:
    case 3:
      // A capped inner product stays capped, as c is at least 1, so the nested call cannot slip
      // back under the limit.
      at_most(Times(Times(a, b), c), "Số thứ 1 nhân số thứ 2 nhân số thứ 3 phải ≤");
      if (kind == 3) {
        pair = RoundProductPair(a, b, c);
        Require(pair != 0, QString("Phải có hai số có tích là %1.").arg(kRoundLike));
      }
      break;
    case 4:
      at_most(Times(a, b + c), "Số thứ 1 nhân (số thứ 2 cộng số thứ 3) phải ≤");
      break;
    case 5:
    case 7:
      at_most(Times(a, b), "Số thứ 1 nhân số thứ 2 phải ≤");
      break;
    case 6:
      // Keeps b - c from being negative; a × b then also bounds a × c and a × (b - c).
      Require(c <= b, "Số thứ 2 phải ≥ số thứ 3");
      at_most(Times(a, b), "Số thứ 1 nhân số thứ 2 phải ≤");
      break;
    case 8:
      // The next test implies this one, which comes first for its own message. With 7, 5 and 3 the
      // sum 12 passes here, and 7 fails below.
      Require(Divides(c, a + b), "(Số thứ 1 + số thứ 2 ) phải chia hết cho số thứ 3!");
      Require(Divides(c, a) && Divides(c, b), "Số thứ 1 và số thứ 2 đều phải chia hết cho số thứ 3!");
      break;
    case 9:
      Require(b <= a, "Số thứ 1 phải ≥ số thứ 2");
      Require(Divides(c, a - b), "(Số thứ 1 - số thứ 2 ) phải chia hết cho số thứ 3");
      Require(Divides(c, a) && Divides(c, b), "Số thứ 1 và số thứ 2 đều phải chia hết cho số thứ 3!");
      break;
    case 10:
    case 11:
    case 15:
      // The divisor is the whole product: 24, 3, 4 passes because 12 divides 24.
      Require(Divides(Times(b, c), a), "Số thứ 1 phải chia hết cho (số thứ 2 nhân số thứ 3)");
      break;
    case 12:
      at_most(Times(a, b), "Số thứ 1 nhân số thứ 2 phải ≤");
      Require(Divides(c, a) && Divides(c, b), "Số thứ 1 phải đồng thời chia hết cho số thứ 2 và số thứ 3");
      break;
    case 13:
      at_most(Times(a, b), "Số thứ 1 nhân số thứ 2 phải ≤");
      Require(Divides(c, a) || Divides(c, b), "Số thứ 1 chia hết cho số thứ 3 hoặc số thứ 2 chia hết cho số thứ 3");
      break;
    case 14:
      at_most(Times(a, b), "Số thứ 1 nhân số thứ 2 phải ≤");
      // Only the product may be divisible: 4 × 9 = 36 is divisible by 6, while 4 and 9 are not.
      Require(Divides(c, Times(a, b)) && !Divides(c, a) && !Divides(c, b),
              "(Số thứ 1 nhân số thứ 2) phải chia hết cho số thứ 3, nhưng số thứ 1 không chia hết cho số thứ 3 và "
              "số thứ 2 không chia hết cho số thứ 3");
      break;
    default:
      break;
  }
  draft.ProblemOption = kind;
  draft.AnswerBig = a;
  draft.AnswerSmall = b;
  draft.Quantity1Big = used == 2 ? 0 : c;
  draft.Quantity1Small = pair;
}

}  // namespace quorvia::input
