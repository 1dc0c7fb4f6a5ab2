#include "teacher_input/checks/measures/quantities.h"

#include "generators/measures/measure_calculations.h"

namespace quorvia::input {
namespace {

constexpr auto kIncomplete = "Chưa nhập đủ dữ liệu !";
constexpr auto kNoCarrying = "Không nhập phép toán có nhớ.";

QString Number(Whole n) { return QString::number(n); }

// An empty smaller part reads as 0 where the form has none.
Whole ValueOf(const QString& entry) { return entry.isEmpty() ? 0 : DigitsNumber(entry).value_or(0); }

}  // namespace

void CheckQuantities(const QuantityEntries& entries, Problem& draft) {
  const Entries& values = entries.Values;
  const bool sums = entries.Sign == Operation::Add || entries.Sign == Operation::Subtract;
  Require(values.size() == (sums ? 4 : 3), kIncomplete);
  const bool two_units = entries.TwoUnits && entries.Unit > 0 && !entries.HectareLitre;
  for (qsizetype i = 0; i < values.size(); ++i) {
    const bool is_small = i == 1 || (sums && i == 3);
    if (!is_small || two_units) Require(!values[i].isEmpty() && IsNaturalNumber(values[i]), kIncomplete);
  }
  const QString big = MeasureUnitName(entries.Kind, entries.Unit, entries.HectareLitre).Symbol;
  const QString small = MeasureUnitName(entries.Kind, entries.Unit - 1, entries.HectareLitre).Symbol;
  const Whole ratio = UnitStepRatio(entries.Kind);
  const Whole limit = entries.Limit;
  const Whole m = ValueOf(values[0]);
  const Whole h = two_units ? ValueOf(values[1]) : 0;
  Problem& d = draft;
  d.ProblemKind = static_cast<Whole>(entries.Kind);
  d.UnitIndex = entries.Unit;
  d.HectareLitreFlag = entries.HectareLitre ? 1 : 0;
  d.SetOperation(entries.Sign);
  d.LayoutMode = two_units ? kInTwoUnits : kInOneUnit;
  d.EquationKind = entries.Carries ? 1 : 0;
  const QString big_range = "Dữ liệu " + big + " phải từ 1 đến " + Number(limit - 1);
  // A smaller part stays below the ratio, or the answer would not be normalised.
  const QString small_range = "Dữ liệu " + small + " phải từ 0 đến " + Number(ratio - 1);

  if (sums) {
    const Whole l = ValueOf(values[2]);
    const Whole g = two_units ? ValueOf(values[3]) : 0;
    // Every check runs, and the last that fails is told.
    QString reason;
    if (m < 1 || m >= limit || l < 1 || l >= limit) {
      reason = big_range;
    } else if (h >= ratio || g >= ratio) {
      reason = small_range;
    }
    if (entries.Sign == Operation::Subtract) {
      // The second quantity is not below the first, l x ratio + g >= m x ratio + h, when (m - l) x ratio <= g - h: so
      // written, no long entry takes a product beyond a Whole.
      const std::optional<Whole> apart = CheckedProduct(m - l, ratio);
      if (m < l) {
        reason = "Dữ liệu " + big + " của bộ dữ liệu thứ nhất phải ≥ " + big + " của bộ dữ liệu thứ 2";
      } else if (apart && g - h >= *apart) {
        reason = "Không thực hiện được phép tính này, tham số đầu vào chưa hợp lệ";
      } else if (!entries.Carries && h < g) {
        reason = kNoCarrying;
      }
    } else if (!entries.Carries && h + g >= ratio) {
      reason = kNoCarrying;
    }
    Require(reason.isEmpty(), reason);
    const Whole first = m * ratio + h;
    const Whole second = l * ratio + g;
    const Whole result = entries.Sign == Operation::Add ? first + second : first - second;
    d.Quantity1Big = m;
    d.Quantity1Small = h;
    d.Quantity2Big = l;
    d.Quantity2Small = g;
    d.AnswerBig = result / ratio;
    d.AnswerSmall = result % ratio;
    return;
  }

  const Whole n = ValueOf(values[2]);
  Require(m >= 1 && m < limit, big_range);
  Require(h < ratio, small_range);
  Require(n >= 2 && n <= entries.MostFactor,
          QString(entries.Sign == Operation::Divide ? "Số chia phải từ 2 đến %1" : "Thừa số phải từ 2 đến %1")
              .arg(entries.MostFactor));
  if (entries.Sign == Operation::Multiply) {
    Require(entries.Carries || h * n < ratio, "Phải nhập phép nhân không nhớ");
    d.AnswerBig = m * n + h * n / ratio;
    d.AnswerSmall = h * n % ratio;
  } else {
    // In the simple form there is no smaller unit that could take a remainder.
    if (!entries.Carries || !two_units) {
      Require(m % n == 0, "Dữ liệu " + big + " phải chia hết cho " + Number(n));
      Require(h % n == 0, "Dữ liệu " + small + " phải chia hết cho " + Number(n));
    } else {
      Require(m % n != 0, "Dữ liệu " + big + " phải không chia hết cho " + Number(n));
      Require((h + m * ratio) % n == 0,
              "Dữ liệu " + big + " x " + Number(ratio) + " + " + small + " phải chia hết cho " + Number(n));
      // The long division of the board has room for eight digits of the dividend.
      Require(DigitCount(m) + DigitCount(h) <= 8, "Tổng số chữ số của " + big + " và " + small + " phải ≤ 8.");
    }
    d.AnswerBig = m / n;
    d.AnswerSmall = (ratio * (m % n) + h) / n;
  }
  d.Quantity1Big = m;
  d.Quantity1Small = h;
  d.QuestionType = n;
}

}  // namespace quorvia::input
