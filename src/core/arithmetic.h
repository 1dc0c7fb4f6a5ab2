#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvia {

// Every whole number of the program's mathematics.
using Whole = std::int64_t;

// The values are those of the slot Problem::OperationCode.
enum class Operation { Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };
// The operation of a value of that slot; none for a value that names none.
std::optional<Operation> OperationCoded(Whole code);

// "+", "-", "x" or ":", as pupils write and type them.
QString SignOf(Operation operation);
// Division gives the whole quotient.
Whole Apply(Operation operation, Whole a, Whole b);

// The exact sum or product, or none when it does not fit in a Whole: what a teacher types may be of any length.
std::optional<Whole> CheckedSum(Whole a, Whole b);
std::optional<Whole> CheckedProduct(Whole a, Whole b);

// 10 to the power of 0..18.
Whole Pow10(Whole exponent);
Whole Power(Whole base, Whole exponent);
// n nines; 0 when n is not positive.
Whole LargestNDigitNumber(Whole n);

// Digits of the magnitude; 0 has one.
int DigitCount(Whole n);
// Position 0 is the units digit; 0 beyond the number's length.
Whole DigitAt(Whole n, Whole position);
bool LastDigitIn(Whole n, std::string_view digits);
// 0 for the number 0.
int CountTrailingZeros(Whole n);

// The nearest whole number, halves going to the even neighbour: how a real value lands in a whole-number slot.
Whole RoundToEven(double x);
// Drops the fraction, toward zero.
Whole TruncateNumber(double x);
// x when it is whole, else TruncateNumber(x) + 1: the ceiling of a positive x.
Whole RoundUp(double x);
// For a positive x, the largest whole number strictly below it.
Whole WholeBelow(double x);

// Plain quotients of natural logarithms, not correctly rounded: Log10(1000) is just below 3, and the ranges of
// some generators rest on that. Count digits with DigitCount.
double Log10(Whole n);

// Whether `number` is a multiple of `divisor`; nothing is a multiple of 0.
inline bool Divides(Whole divisor, Whole number) { return divisor != 0 && number % divisor == 0; }
Whole Gcd(Whole a, Whole b);
Whole Lcm(Whole a, Whole b);

// The lists must not be empty. Of equal extremes the first counts.
Whole MaxOfArray(const std::vector<Whole>& list);
Whole MinOfArray(const std::vector<Whole>& list);
// Sorts the first `count` elements and leaves the rest alone.
void SortAscending(std::size_t count, std::vector<Whole>& list);

}  // namespace quorvia
