#pragma once

#include <algorithm>

// Where in a list, which must not be empty, its largest or smallest element stands. Of equal ones the first counts.
namespace quorvia {

template <typename List>
int MaxOfArrayAt(const List& list) {
  return static_cast<int>(std::ranges::max_element(list) - std::ranges::begin(list));
}

template <typename List>
int MinOfArrayAt(const List& list) {
  return static_cast<int>(std::ranges::min_element(list) - std::ranges::begin(list));
}

}  // namespace quorvia
