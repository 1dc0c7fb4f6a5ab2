/*
 * Checks problems built from several numbers and draws random numbers for them: means, table rows,
 * sequences, ordering and divisibility ranges. Typed entries become numbers through DigitsNumber
 * or NaturalWithin and go into the Problem after tests whose order decides which fault is told.
 * The draws either choose a generator from a table by range and operation or pick numbers inside
 * bounds that were tested just before. Those bounds guarantee that enough numbers remain to pick
 * from, so they must change together with the draws.
 */
#include "teacher_input/checks/calculation/number_lists.h"

#include <numeric>

#include "core/numbers/random_lists.h"
#include "generators/calculation/add_sub_grades_1_2.h"
#include "generators/calculation/add_sub_grades_3_5.h"
#include "generators/calculation/division.h"
#include "generators/calculation/multiplication.h"
#include "generators/calculation/triple_rows.h"

namespace quorvia::input {
namespace {

constexpr Whole kLargestListed = 9999;
constexpr auto kIncomplete = "Bạn chưa nhập đủ dữ liệu!";
constexpr auto kBeyondRange = "Phạm vi vượt quá giới hạn";

// The total of an empty list is 0, which DrawMeanNumbers and CheckMeanNumbers both rely on.
Whole Total(const std::vector<Whole>& numbers) { return std::reduce(numbers.begin(), numbers.end()); }

Whole RowNumber(const QString& entry, Whole most = kLargestResult) {
  // An entry that is no number and one that is too large get different reasons.
  const std::optional<Whole> number = DigitsNumber(entry);
  Require(number.has_value(), kInvalidData);
  Require(*number <= most, kBeyondRange);
  return *number;
}

// The table in MakersOf holds pointers to functions that take only a RandomSource, and this
// wrapper has that form.
Calculation AddWithin100(RandomSource& random) { return MakeSumWithin100WithoutCarry(random); }
Calculation SubtractWithin100(RandomSource& random) { return MakeDifferenceWithin100WithoutBorrowing(random); }

// The tens leave a rest, which is carried to the units.
Calculation DivideWithCarry(RandomSource& random) {
  // Draws again while the tens divide evenly. 84 : 4 is rejected, as 8 % 4 is 0; 72 : 3 is kept,
  // as 7 leaves 1 and the units become 12.
  Calculation division = MakeExactDivisionOfTwoDigits(random);
  while (division.Operand1 / 10 % division.Operand2 == 0) division = MakeExactDivisionOfTwoDigits(random);
  return division;
}

// Carrying stays null where there is no separate way to make a problem with carrying.
struct RowMakers {
  Calculation (*Plain)(RandomSource&);
  Calculation (*Carrying)(RandomSource&) = nullptr;
};

const RowMakers& MakersOf(RowRange range, Operation operation) {
  // Rows follow the order of RowRange and columns that of Operation: add, subtract, multiply,
  // divide. Reordering either enum would silently select other generators. The table is static, so
  // the returned reference stays valid.
  static constexpr RowMakers kMakers[3][4] = {
      {{MakeAdd1203, MakeAdd2101}, {MakeSub1204, MakeSub2102}, {MakeTimesTableFact}, {MakeDivisionTableFact}},
      {{AddWithin100, MakeAdd2109},
       {SubtractWithin100, MakeSub2110},
       {MakeMul3115, MakeMul3117},
       {MakeExactDivisionOfTwoDigits, DivideWithCarry}},
      {{MakeAdd2210, MakeAdd3103},
       {MakeSub2211, MakeSub3105},
       {MakeMul3116, MakeCarryingProductBelow10000},
       {MakeExactDivisionOfUpToFourDigits}}};
  return kMakers[static_cast<int>(range)][static_cast<int>(operation)];
}

}  // namespace

WholeRange MeanRange(const Entries& bounds) {
  const std::optional<Whole> least = DigitsNumber(bounds[0]);
  const std::optional<Whole> largest = DigitsNumber(bounds[1]);
  Require(least && largest, "Bạn hãy nhập giá trị Min và Max");
  Require(*largest > *least, "Giá trị Max phải lớn hơn Min");
  // 1 and 8 pass, 1 and 7 do not. The test above it gives bounds in the wrong order a reason of
  // their own.
  Require(*largest - *least >= 7, "Max phải lớn hơn Min ít nhất 7 đơn vị");
  Require(*largest <= kLargestListed, "Giá trị Max bạn đặt quá lớn!");
  return {*least, *largest};
}

void CheckMeanNumbers(const Entries& numbers, Problem& draft) {
  const QString incomplete = kIncomplete + QString(u' ');
  // The count of the numbers, which the window lays out and an item's code also gives.
  draft.ProblemMode = draft.QuestionType = numbers.size();
  // The placeholder adds nothing to the total, so the tests below can sum the whole list.
  draft.NumberList = {0};  // the numbers count from element 1
  for (const QString& entry : numbers) {
    const std::optional<Whole> number = DigitsNumber(entry);
    Require(number.has_value(), incomplete);
    Require(*number <= kLargestListed, kTooLarge);
    draft.NumberList.push_back(*number);
  }
  // Numbers that are all 0 are refused as incomplete. An empty list is stopped here as well,
  // before the remainder is taken by its size.
  Require(Total(draft.NumberList) != 0, incomplete);
  // 4, 5 and 9 total 18, which three numbers divide evenly into a mean of 6.
  Require(Total(draft.NumberList) % numbers.size() == 0, "Giá trị trung bình phải là giá trị nguyên! ");
}

std::vector<Whole> DrawMeanNumbers(RandomSource& random, WholeRange range, Whole count) {
  std::vector<Whole> numbers;
  while (Total(numbers) == 0) numbers = MakeNumbersWithWholeAverage(random, range.High, range.Low, count);
  return numbers;
}

Whole RowResult(Operation operation, const QString& a, const QString& b) {
  // In a multiplication, factors and product share the limit of 9999; in the other operations, the
  // numbers and the result share kLargestResult.
  const Whole most = operation == Operation::Multiply ? kLargestListed : kLargestResult;
  const Whole first = RowNumber(a, most);
  const Whole second = RowNumber(b, most);
  if (operation == Operation::Subtract) Require(first >= second, kFirstNotGreater);
  if (operation == Operation::Divide) {
    // The test for zero stands first, so the remainder is never taken by 0.
    Require(second != 0 && first % second == 0, "Số thứ nhất phải chia hết cho số thứ 2");
  }
  const Whole result = Apply(operation, first, second);
  Require(result <= most,
          operation == Operation::Multiply ? "Giá trị tích không được vượt quá 4 chữ số" : kBeyondRange);
  return result;
}

void CheckTripleRows(Operation operation, const Entries& entries, Problem& draft) {
  RequireFilled(entries, kIncomplete);
  auto entry = entries.begin();
  for (TripleRow& row : draft.TripleRows) {
    // Must run before the loop below, which moves `entry` on by the three numbers of the row. The
    // five rows thus consume fifteen entries in sequence.
    const Whole result = RowResult(operation, entry[0], entry[1]);
    for (Whole& number : row) number = RowNumber(*entry++);
    // The typed result has to equal the computed one. The row is already in the draft by then,
    // even if it is refused.
    Require(row[2] == result, kInvalidData);
  }
  draft.QuestionType = static_cast<Whole>(operation);
}

bool CarryingMatters(RowRange range, Operation operation) { return MakersOf(range, operation).Carrying != nullptr; }

std::array<TripleRow, 5> DrawTripleRows(RandomSource& random, RowRange range, Operation operation, bool carries) {
  const RowMakers& makers = MakersOf(range, operation);
  // A request for carrying falls back on the plain maker where there is no other, so callers need
  // not ask CarryingMatters first.
  return MakeTripleRows(random, carries && makers.Carrying ? makers.Carrying : makers.Plain);
}

void CheckSequence(const QString& first_number, SequenceShape shape, RandomSource& random, Problem& draft) {
  RequireFilled({first_number}, "Lỗi: Bạn chưa nhập số bắt đầu của dãy!");
  Require(IsNaturalNumber(first_number), "Lỗi: Số bắt đầu của dãy phải là số tự nhiên!");
  // Keeps the last number of the sequence at 9999 or below: ten numbers in steps of 5 may start at
  // 9954 at most, since 9954 + 9 * 5 = 9999.
  const Whole most = kLargestListed - (shape.Length - 1) * shape.Step;
  draft.NumberLimit = NaturalWithin(first_number, 0, most,
                                    QString("Lỗi: Dữ liệu không hợp lệ, số bắt đầu dãy phải từ 0 đến %1").arg(most));
  draft.ProblemKind = shape.Step;
  draft.QuestionType = shape.Blanks;
  // Pictures 1 to 3 have ten places, 4 and 5 have twelve.
  draft.ClockFace = shape.Length == 10 ? random.RandomBetween(1, 3) : random.RandomBetween(4, 5);
  // The blanks are places counted from 0 to Length - 1, and they are sorted so that they run in
  // the order of the sequence.
  draft.NumberList = RandomPicks(random, shape.Length - 1, 0, shape.Blanks);
  std::ranges::sort(draft.NumberList);
}

// Of several faults, the first number's is told before the second's, and their form last.
void CheckOrderingBounds(const Entries& entries, Whole limit, RandomSource& random, Problem& draft) {
  RequireFilled(entries, kIncomplete);
  // An entry that cannot be read counts as 0 and so fails the tests of the bounds before its form
  // is looked at.
  const Whole first = DigitsNumber(entries[0]).value_or(0);
  const Whole second = DigitsNumber(entries[1]).value_or(0);
  // A first number of at least 3 leaves two or more numbers from 1 up to pick below it, and the
  // gap of 2 leaves at least one strictly between the bounds.
  Require(first >= 3 && first <= second - 2, "Số thứ 1 phải ≥ 3 và ≤ (số thứ 2 - 2)");
  // Leaves at least three numbers above the second, of which two are picked.
  Require(second <= limit - 3, "Số thứ 2 phải ≥ (số thứ 1+2) và ≤ (phạm vi số - 3)");
  Require(std::ranges::all_of(entries, IsNaturalNumber), "Hai số phải là một số nguyên!");

  Whole between = random.RandomBetween(first, second);
  // A draw that hits a bound is replaced by the midpoint, which the gap of 2 keeps off both
  // bounds: 4 and 6 give 5.
  if (between == first || between == second) between = (first + second) / 2;
  const std::vector<Whole> below = RandomPicks(random, first - 1, 1, 2);
  const std::vector<Whole> above = RandomPicks(random, limit, second + 1, 2);
  draft.NumberLimit = limit;
  draft.ProblemData = std::vector{below[0], below[1], first, between, second, above[0], above[1]};
}

// Of several faults, the order of the bounds is told first and the least number last.
void CheckDivisibilityRange(const Entries& entries, Problem& draft) {
  const auto natural = [](const QString& entry) { return IsNaturalNumber(entry) ? DigitsNumber(entry) : std::nullopt; };
  const std::optional<Whole> least = natural(entries[1]);
  const std::optional<Whole> largest = natural(entries[2]);
  // If either bound is missing, the order cannot be judged, and the tests further down refuse the
  // missing one.
  Require(!least || !largest || *largest >= *least, "Giá trị lớn nhất phải ≥ giá trị nhỏ nhất");
  // A count that is not a natural number becomes 0 and is refused by the next line.
  const Whole digits = natural(entries[0]).value_or(0);
  Require(digits >= 1 && digits <= kMostDivisibilityDigits, kDivisibilityDigitsRule);
  const WholeRange allowed = WholeRange::WithDigits(digits);
  Require(largest && *largest <= allowed.High, QString("Giá trị lớn nhất phải là số tự nhiên ≤ %1").arg(allowed.High));
  Require(least && *least >= allowed.Low, QString("Giá trị nhỏ nhất phải là số tự nhiên ≥ %1").arg(allowed.Low));
  // Both values are present here, because the two tests above also refuse an empty one.
  draft.Quantity1Big = *least;
  draft.Quantity2Big = *largest;
}

}  // namespace quorvia::input
