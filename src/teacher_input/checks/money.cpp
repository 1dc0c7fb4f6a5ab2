/*
 * Checks the typed amounts of a money problem and copies them into the draft, one routine for a
 * calculation and one for changing an amount into notes. Both turn the text into numbers with
 * DigitsNumber, put them through a chain of Require tests and write to the draft after the last
 * test. They share no state.
 */
#include "teacher_input/checks/money.h"

namespace quorvia::input {

void TestInpPhepToanTienVN(const MoneyOperationEntries& entries, Problem& draft) {
  const bool sums = entries.Sign == Operation::Add || entries.Sign == Operation::Subtract;
  const qsizetype count = sums ? (entries.ThreeAmounts ? 3 : 2) : 2;
  const Entries& values = entries.Values;
  Require(values.size() == count && std::ranges::none_of(values, &QString::isEmpty), "Bạn chưa nhập đủ dữ liệu!");
  std::vector<Whole> numbers;
  if (!sums) {
    Require(IsNaturalNumber(values[1]) && DigitsNumber(values[1]).value_or(0) >= 2,
            "Thừa số chia phải là số tự nhiên >=2 và <=9");
  }
  // Text that gives no number reads as 0, which lies below the lowest amount of every level.
  for (const QString& value : values) numbers.push_back(DigitsNumber(value).value_or(0));
  static const Whole kLowest[] = {100, 1000, 10000};
  const int level = static_cast<int>(std::clamp<Whole>(entries.Level, 1, 3)) - 1;
  const Whole lowest = kLowest[level];
  const Whole highest = lowest * 10 - 1;
  // A product or a quotient has one amount, so its factor in values[1] stays out of the range
  // test.
  const qsizetype amounts = sums ? count : 1;
  // A difference starts at its second amount: at level 1, 5000 - 300 passes, since 300 is tested
  // against 100 to 999 and 5000 is not.
  for (qsizetype i = entries.Sign == Operation::Subtract ? 1 : 0; i < amounts; ++i) {
    Require(IsNaturalNumber(values[i]) && numbers[i] >= lowest && numbers[i] <= highest,
            QString("Giá trị tiền  =>%1 và <=%2").arg(lowest).arg(highest));
  }
  Require(IsNaturalNumber(values[0]), "Bạn chưa nhập đủ dữ liệu!");
  if (entries.Sign == Operation::Subtract) {
    if (count == 2) {
      Require(numbers[0] >= numbers[1], "Giá trị thứ nhất >Giá trị thứ hai ");
    } else {
      Require(numbers[0] >= numbers[1] + numbers[2], "Giá trị thứ nhất >(Giá trị thứ hai +  Giá trị thứ ba)");
    }
  }
  if (entries.Sign == Operation::Divide) {
    // The divisor was found to be 2 or more above, so the remainder is never taken by zero.
    Require(numbers[0] % numbers[1] == 0, "Giá trị thứ nhất phải chia hết cho thừa số chia");
  }
  draft.MoneyLevel = entries.Level;
  draft.SetOperation(entries.Sign);
  draft.EntryIndex = entries.ThreeAmounts ? 0 : 1;
  draft.Operand1 = numbers[0];
  if (sums) {
    draft.Operand2 = numbers[1];
    if (count == 3) draft.Operand3 = numbers[2];
  } else {
    draft.QuestionType = numbers[1];
  }
}

void TestInpDoiTienTVN(const MoneyChangeEntries& entries, Problem& draft) {
  Require(!entries.Amount.isEmpty(), "Bạn phải nhập số tiền cần đổi.");
  Require(IsNaturalNumber(entries.Amount), "Số tiền phải là số tròn trăm.");
  const Whole amount = DigitsNumber(entries.Amount).value_or(0);
  const Whole level = std::clamp<Whole>(entries.Level, 1, 3);
  const Whole note_levels = std::clamp<Whole>(entries.NoteLevels, 1, level);
  // The smallest note: 100 đồng, a thousand or ten thousand.
  const int smallest_power = static_cast<int>(level - note_levels);
  // Indexed by smallest_power, which is 0 to 2 because note_levels lies from 1 to level. Level 3
  // with two note levels gives 1: the smallest note is 1000, so 25000 passes and 25500 is refused.
  static const char* const kRound[] = {"trăm", "nghìn", "chục nghìn"};
  const Whole smallest = 100 * Pow10(smallest_power);
  Require(amount % smallest == 0, QString("Số tiền phải là số tròn %1.").arg(kRound[smallest_power]));
  const Whole lowest = 100 * Pow10(static_cast<int>(level) - 1);
  // An amount of 0 is a multiple of every note and passes the test above; it is refused here.
  Require(amount >= lowest && amount <= lowest * 10, QString("Số tiền phải >%1 và <%2").arg(lowest).arg(lowest * 10));
  draft.UnitIndex = level;
  draft.ProblemOption = note_levels;
  draft.ResultValue = amount;
  draft.ClockFace = entries.WantsFewest ? 1 : 0;
}

}  // namespace quorvia::input
