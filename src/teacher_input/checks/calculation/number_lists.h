#pragma once

#include "generators/calculation/calculation.h"
#include "teacher_input/checks/entries.h"

// Checks and draws of the problems that are made of several numbers.
namespace quorvia::input {

// The range from which the numbers of a mean are drawn; the entries are its least and its largest number.
WholeRange MeanRange(const Entries& bounds);
// The numbers of a mean, which must be whole.
void CheckMeanNumbers(const Entries& numbers, Problem& draft);
std::vector<Whole> DrawMeanNumbers(RandomSource& random, WholeRange range, Whole count);

// The result of a table row that begins with the entries a and b.
Whole RowResult(Operation operation, const QString& a, const QString& b);
// Five rows of a, b and their result.
void CheckTripleRows(Operation operation, const Entries& entries, Problem& draft);

enum class RowRange { To20, To100, To1000 };
// False where the rows come from the times tables, or the same way with and without carrying.
bool CarryingMatters(RowRange range, Operation operation);
std::array<TripleRow, 5> DrawTripleRows(RandomSource& random, RowRange range, Operation operation, bool carries);

struct SequenceShape {
  Whole Length;
  Whole Blanks;
  Whole Step;
};
// Also draws the picture and the places of the blanks.
void CheckSequence(const QString& first_number, SequenceShape shape, RandomSource& random, Problem& draft);

// Two numbers, around and between which five more are drawn, up to `limit`.
void CheckOrderingBounds(const Entries& entries, Whole limit, RandomSource& random, Problem& draft);

inline constexpr Whole kMostDivisibilityDigits = 5;
// The rule for that count, told wherever the count is refused.
inline constexpr const char* kDivisibilityDigitsRule = "Số chữ số phải là số tự nhiên từ 1 đến 5";
// The count of digits, the least and the largest number of a divisibility exercise.
void CheckDivisibilityRange(const Entries& entries, Problem& draft);

}  // namespace quorvia::input
