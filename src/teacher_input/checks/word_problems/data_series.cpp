/*
 * Checks a series of numbers that is either typed in full or left to be drawn between Min and Max,
 * and stores it with its range. A typed series supplies its own range from its least and largest
 * number; otherwise the list in the draft stays empty.
 */
#include "teacher_input/checks/word_problems/data_series.h"

#include <algorithm>
#include <numeric>

namespace quorvia::input {
namespace {

constexpr Whole kLargestMeanBound = 1000;
constexpr Whole kLastTypedQuestion = 4;
constexpr auto kIncomplete = "Bạn chưa nhập đủ dữ liệu! ";

}  // namespace

WholeRange SeriesRange(const SeriesEntries& entries, const QString& too_narrow) {
  const std::optional<Whole> least = DigitsNumber(entries.Least);
  const std::optional<Whole> largest = DigitsNumber(entries.Largest);
  Require(least && largest, "Bạn hãy nhập giá trị Min và Max");
  Require(*largest >= *least, "Giá trị Max phải lớn hơn Min");
  // The gap must be 7 or more: 3 and 10 pass, 3 and 9 do not. Equal bounds pass the test above and
  // are refused here.
  Require(*largest - *least >= 7, too_narrow);
  return {*least, *largest};
}

void CheckDataSeries(const SeriesEntries& entries, Problem& draft) {
  const bool is_mean = entries.Question == kMeanQuestion;
  // Min and Max bound the numbers that are drawn; numbers typed directly need none.
  WholeRange range{};
  if (!entries.IsTyped) {
    range = SeriesRange(entries, "Max phải lớn hơn Min ít nhất 7 đơn vị");
    Require(!is_mean || range.High <= kLargestMeanBound, "Giá trị Max bạn đặt quá lớn!");
  }
  std::vector<Whole> numbers;
  if (entries.IsTyped) {
    Require(std::ssize(entries.Numbers) == entries.Count, kIncomplete);
    for (const QString& entry : entries.Numbers) {
      const std::optional<Whole> number = DigitsNumber(entry);
      Require(number.has_value(), kIncomplete);
      numbers.push_back(*number);
    }
    const Whole sum = std::reduce(numbers.begin(), numbers.end());
    Require(!is_mean || sum != 0, kIncomplete);
    // For the mean, 4, 7 and 10 pass, since 21 : 3 = 7, while 4, 7 and 11 leave a remainder.
    Require(!is_mean || sum % std::ssize(numbers) == 0, "Giá trị trung bình phải là giá trị nguyên! ");
    // The minmax call needs at least one number, so a typed series must come with a Count of 1 or
    // more.
    const auto [least, largest] = std::ranges::minmax(numbers);
    range = {least, largest};
  }
  draft.Operand1Real = static_cast<double>(range.Low);
  draft.Operand2Real = static_cast<double>(range.High);
  draft.OperationCode = entries.Count;
  draft.ProblemMode = entries.Question;
  draft.UnitIndex = entries.Question <= kLastTypedQuestion ? 1 : 2;
  draft.NumberList = std::move(numbers);
}

}  // namespace quorvia::input
