#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "core/arithmetic.h"

namespace quorvia {

// The program's one source of chance. The same seed gives the same draws on every machine.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}
  static std::uint64_t SeedFromClock();

  // Uniform in [0, 1).
  double Fraction();

  // floor((high - low + 1) * r + low). The bounds are used as given, and generators rely on what follows from that:
  // (1, 0) gives 1, (5, 3) gives 4, and (1.5, 3.2) may give anything from 1 to 4.
  Whole RandomBetween(double low, double high);
  Whole RandomHighLow(double high, double low) { return RandomBetween(low, high); }

  // An even chance.
  bool Heads() { return RandomBetween(1, 10) <= 5; }

  // One element of a list that is not empty.
  template <typename List>
  auto RandomItem(const List& list) {
    return *std::next(std::begin(list), RandomBetween(0, static_cast<double>(std::size(list)) - 1));
  }
  template <typename T>
  T RandomItem(std::initializer_list<T> list) {
    return RandomItem<std::initializer_list<T>>(list);
  }

  // These two move a draw to the highest near neighbour, not above `high`, with a fitting last digit; the result may
  // lie just below `low`.
  Whole RandomNotEndingIn0(double low, double high);
  Whole RandomEndingIn1379(double low, double high);
  Whole RandomOddBetween(Whole low, Whole high);

 private:
  Whole RandomEndingIn(std::string_view digits, Whole reach, double low, double high);

  std::uint64_t state_;
};

}  // namespace quorvia
