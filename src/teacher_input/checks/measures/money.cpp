/*
 * Checks the money problems that a teacher sets: calculations, changing money, shopping, comparing
 * and counting. Typed texts are turned into numbers, held to limits that grow with the level, and
 * refused with a reason if they do not fit. The draft is written after the last check, except that
 * CheckShopping stores the level first. Shopping that shows money and comparisons of goods also
 * draw random content, as the teacher sets only part of them.
 */
#include "teacher_input/checks/measures/money.h"

#include <numeric>

#include "core/number_text.h"
#include "generators/money/money_comparisons.h"
#include "generators/money/prices.h"

namespace quorvia::input {
namespace {

// An amount as the messages write it, grouped from five digits on.
QString Written(Whole amount) { return GroupedNumbers(QString::number(amount)); }

}  // namespace

void CheckMoneyOperation(const MoneyOperationEntries& entries, Problem& draft) {
  const bool sums = entries.Sign == Operation::Add || entries.Sign == Operation::Subtract;
  // Multiplication and division take two entries whatever ThreeAmounts says: an amount and a plain
  // number.
  const qsizetype count = sums ? (entries.ThreeAmounts ? 3 : 2) : 2;
  const Entries& values = entries.Values;
  // The size is settled here, so the fixed indexes below stay within the list.
  Require(values.size() == count && std::ranges::none_of(values, &QString::isEmpty), "Bạn chưa nhập đủ dữ liệu!");
  std::vector<Whole> numbers;
  if (!sums) {
    Require(
        IsNaturalNumber(values[1]) && DigitsNumber(values[1]).value_or(0) >= 2,
        QString("%1 phải là số tự nhiên từ 2 đến 9").arg(entries.Sign == Operation::Multiply ? "Thừa số" : "Số chia"));
  }
  for (const QString& value : values) numbers.push_back(DigitsNumber(value).value_or(0));
  // Each amount is a whole number of the level's price step, up to the level's limit, as the pupil's problems are.
  const Whole level = std::clamp<Whole>(entries.Level, 1, 3);
  const Whole lowest = PriceStep(level);
  const Whole highest = MoneyLevelLimit(level);
  // In a multiplication or division only the first entry is money; the second was checked above as
  // a factor or divisor.
  const qsizetype amounts = sums ? count : 1;
  // A subtraction skips its first amount, which may thus lie above the level's limit. It only has
  // to be a natural number, and the comparison below keeps it from being less than what is taken
  // away.
  for (qsizetype i = entries.Sign == Operation::Subtract ? 1 : 0; i < amounts; ++i) {
    Require(IsNaturalNumber(values[i]) && numbers[i] >= lowest && numbers[i] <= highest,
            QString("Giá trị tiền phải từ %1 đến %2").arg(lowest).arg(highest));
  }
  Require(IsNaturalNumber(values[0]), "Bạn chưa nhập đủ dữ liệu!");
  if (entries.Sign == Operation::Subtract) {
    if (count == 2) {
      Require(numbers[0] >= numbers[1], "Giá trị thứ nhất phải ≥ giá trị thứ hai.");
    } else {
      // 9000 - 5000 - 3000 passes, as 9000 is at least 8000. Equality is allowed and leaves 0.
      Require(numbers[0] >= numbers[1] + numbers[2], "Giá trị thứ nhất phải ≥ giá trị thứ hai + giá trị thứ ba.");
    }
  }
  if (entries.Sign == Operation::Divide) {
    // The divisor is at least 2 by the check above, so the modulo never meets 0.
    Require(numbers[0] % numbers[1] == 0, "Giá trị thứ nhất phải chia hết cho số chia.");
  }
  draft.MoneyLevel = entries.Level;
  draft.SetOperation(entries.Sign);
  draft.EntryIndex = entries.ThreeAmounts ? 0 : 1;
  draft.Operand1 = numbers[0];
  // A third amount that is not used is set to 0. For the other signs the factor or divisor goes
  // into QuestionType, and Operand2 and Operand3 stay as they were.
  if (sums) {
    draft.Operand2 = numbers[1];
    draft.Operand3 = count == 3 ? numbers[2] : 0;
  } else {
    draft.QuestionType = numbers[1];
  }
}

void CheckMoneyChange(const MoneyChangeEntries& entries, Problem& draft) {
  Require(!entries.Amount.isEmpty(), "Bạn phải nhập số tiền cần đổi.");
  Require(IsNaturalNumber(entries.Amount), "Số tiền phải là số tròn trăm.");
  const Whole amount = DigitsNumber(entries.Amount).value_or(0);
  const Whole level = std::clamp<Whole>(entries.Level, 1, 3);
  // Held to at most the level, so that the power below runs from 0 to 2 and fits the table of
  // names.
  const Whole note_levels = std::clamp<Whole>(entries.NoteLevels, 1, level);
  // The smallest note: 100 đồng, a thousand or ten thousand.
  const int smallest_power = static_cast<int>(level - note_levels);
  static const char* const kRound[] = {"trăm", "nghìn", "chục nghìn"};
  const Whole smallest = 100 * Pow10(smallest_power);
  // At level 3 with two note levels the smallest note is 1000, so 25000 passes and 25500 is
  // refused.
  Require(amount % smallest == 0, QString("Số tiền phải là số tròn %1.").arg(kRound[smallest_power]));
  // The range is 100 to 1000 at level 1, 1000 to 10000 at level 2 and 10000 to 100000 at level 3,
  // both ends included.
  const Whole lowest = 100 * Pow10(static_cast<int>(level) - 1);
  Require(amount >= lowest && amount <= lowest * 10,
          QString("Số tiền phải từ %1 đến %2").arg(Written(lowest), Written(lowest * 10)));
  draft.UnitIndex = level;
  draft.ProblemOption = note_levels;
  draft.ResultValue = amount;
  SetWantsFewestNotes(draft, entries.WantsFewest);
}

void CheckShopping(const ShoppingEntries& entries, Problem& draft, RandomSource& random) {
  const Whole level = std::clamp<Whole>(entries.Level, 1, 3);
  draft.MoneyLevel = level;
  // When money is only shown, no price or amount is read; the notes are drawn and the checks below
  // do not apply.
  if (entries.ShowsMoney) {
    draft.QuestionType = 1;
    draft.ProblemVariant = 0;
    DrawShownNotes(level, draft, random);
    return;
  }
  Whole money = 0;
  // The money brought along matters only when change is asked; otherwise it stays 0 and is stored
  // as such.
  if (entries.AsksChange) {
    Require(IsNaturalNumber(entries.Money), "Bạn chưa nhập Giá trị tiền hiện có!");
    money = DigitsNumber(entries.Money).value_or(0);
    Require(money % 100 == 0, "Số tiền mang theo phải là số tròn trăm!");
  }
  const auto count = static_cast<Whole>(entries.Prices.size());
  Require(
      count >= 2 && std::ranges::all_of(entries.Prices, [](const QString& price) { return IsNaturalNumber(price); }),
      "Bạn chưa nhập đủ dữ liệu!");
  Require(level != 1 || count <= 3, "số lượng tối đa là 3!");
  Require(level != 2 || count <= 4, "số lượng tối đa là 4!");
  // Prices stay below 1000, 10000 or 100000 by level, the limit itself being refused.
  const Whole limit = 100 * Pow10(static_cast<int>(level));
  std::vector<Whole> prices;
  for (const QString& price : entries.Prices) {
    prices.push_back(DigitsNumber(price).value_or(0));
    Require(prices.back() < limit, QString("Chỉ được nhập giá dưới %1!").arg(limit));
    Require(prices.back() % 100 == 0, "Giá mỗi món hàng phải là số tròn trăm!");
  }
  const Whole sum = std::accumulate(prices.begin(), prices.end(), Whole{0});
  // Too little money is told here; an exact match gets past this and is refused further down, as
  // there would be no change to ask for.
  Require(!entries.AsksChange || sum <= money, "Giá trị tiền hiện có phải ≥ tổng các mệnh giá tiền cụ thể!");
  Require(std::ranges::none_of(prices, [](Whole price) { return price == 0; }), "Giá mỗi món hàng phải lớn hơn 0!");
  Require(!entries.AsksChange || sum < money, "Số tiền mang theo phải nhiều hơn số tiền mua hàng, để còn lại tiền!");
  draft.QuestionType = 0;
  draft.ProblemVariant = entries.AsksChange ? 1 : 0;
  draft.QuestionSubType = std::clamp<Whole>(entries.Category, 1, 3);
  draft.NumberLimit = count;
  // The list has a fixed layout: five prices, filled up with 0, then the money. Prices of 300 and
  // 500 with 1000 in hand give 300, 500, 0, 0, 0, 1000.
  prices.resize(5);
  prices.push_back(money);
  draft.ItemList = prices;
}

namespace {

// The goods of one side, numbered from 1.
std::vector<Whole> DrawComparedList(RandomSource& random, Whole level, Whole count) {
  std::vector<Whole> prices = DrawComparedPrices(random, level, count);
  // The 0 takes index 0, so that the first item stands at index 1.
  prices.insert(prices.begin(), 0);
  return prices;
}

}  // namespace

void CheckMoneyComparison(const MoneyComparisonEntries& entries, Problem& draft, RandomSource& random) {
  Require(IsNaturalNumber(entries.Left) && IsNaturalNumber(entries.Right), "Bạn chưa nhập đủ giá trị so sánh.");
  const Whole left = DigitsNumber(entries.Left).value_or(0);
  const Whole right = DigitsNumber(entries.Right).value_or(0);
  const Whole level = std::clamp<Whole>(entries.Level, 1, 3);
  const auto within = [&](Whole low, Whole high) {
    return left >= low && left <= high && right >= low && right <= high;
  };
  // For kinds 1 to 3 the two entries are counts of things, for the default they are amounts of
  // money, so each kind has its own range.
  switch (entries.Kind) {
    case 1:
      Require(within(1, 5), "Số lượng tiền xu mỗi bên phải từ 1 đến 5");
      break;
    case 2:
      Require(within(1, 3), "Số lượng tờ tiền mỗi bên phải từ 1 đến 3");
      break;
    case 3:
      // Each of these two tests passes at once at the levels it is not for: three things a side at
      // level 1, four at the others.
      Require(level == 1 || within(1, 4), "Số lượng đồ vật thể hiện mỗi bên phải từ 1 đến 4");
      Require(level != 1 || within(1, 3), "Số lượng đồ vật thể hiện mỗi bên phải từ 1 đến 3");
      break;
    default: {
      const Whole limit = MoneyLevelLimit(level);
      // With a level limit of 10000 the amounts run from 1000 to 9999.
      Require(within(limit / 10, limit - 1),
              QString("Giá trị tiền so sánh mỗi bên phải từ %1 đến %2").arg(Written(limit / 10), Written(limit - 1)));
    }
  }
  SetCompared(draft, static_cast<MoneyCompared>(std::clamp<Whole>(entries.Kind, 1, 4)));
  draft.UnitIndex = level;
  draft.ProblemMode = std::clamp<Whole>(entries.Category, 1, 3);
  draft.AnswerBig = left;
  draft.AnswerSmall = right;
  // Relies on SetCompared having stored the kind above. The typed counts say how many prices are
  // drawn for each side, the left into NumberList and the right into ItemList.
  if (ComparedOf(draft) == MoneyCompared::Goods) {
    draft.NumberList = DrawComparedList(random, level, left);
    draft.ItemList = DrawComparedList(random, level, right);
  }
}

void CheckMoneyCounting(const MoneyCountingEntries& entries, Problem& draft) {
  // Coins and notes share the same four boxes. The first two boxes offer coins as well as notes,
  // the last two notes only.
  const auto& groups = entries.Groups;
  std::vector<Whole> coins;
  if (groups[0]) coins = {200, 500};
  if (groups[1]) {
    for (const Whole coin : {1000, 2000, 5000}) coins.push_back(coin);
  }
  // The two small coins alone fill the three sources with 500 twice.
  if (coins.size() == 2) coins.push_back(500);
  std::vector<Whole> notes;
  // Each box is ten times the one before: 100, 200 and 500 in the first, 100000, 200000 and 500000
  // in the fourth.
  for (int group = 0; group < 4; ++group) {
    if (!groups[group]) continue;
    for (const Whole note : {100, 200, 500}) notes.push_back(note * Pow10(group));
  }
  // A choice that leaves the board nothing to draw from is refused.
  Require((entries.Coins || entries.Notes) && (!entries.Coins || !coins.empty()) && (!entries.Notes || !notes.empty()),
          "Bạn chưa nhập đủ dữ liệu!");
  draft.ProblemVariant = entries.Drags ? 1 : 2;
  // What the window lays out to be read; money that the pupil drags has no mode, its columns being those ticked.
  draft.ProblemMode = entries.Drags ? 0 : entries.Coins && entries.Notes ? 1 : entries.Notes ? 2 : 3;
  // These two slots serve as flags for coins and notes in use.
  draft.CalendarMonth = entries.Coins ? 1 : 0;
  draft.CalendarYear = entries.Notes ? 1 : 0;
  // A list is replaced only if its kind of money is chosen; the other keeps what the draft held,
  // so the flags tell which one counts.
  if (entries.Coins) draft.NumberList = coins;
  if (entries.Notes) draft.ItemList = notes;
}

}  // namespace quorvia::input
