#include "teacher_input/checks/item_bounds.h"

#include <algorithm>

namespace quorvia::input {
namespace {

QString Written(Whole n) { return GroupedNumbers(QString::number(n)); }

QString RoundName(Whole multiple) {
  return multiple == 10 ? "tròn chục" : multiple == 100 ? "tròn trăm" : "tròn nghìn";
}

}  // namespace

void CheckItemBounds(const NumberBounds& bounds, const Problem& opened, const Problem& draft) {
  const std::vector<ScaledDecimal> numbers = NumbersWritten(opened, draft);
  const auto all_keep = [&](const NumberBounds& kept) {
    return std::ranges::all_of(numbers, [&](const ScaledDecimal& n) { return Keeps(kept, n); });
  };
  Require(bounds.Decimals || std::ranges::none_of(numbers, [](const ScaledDecimal& n) { return n.Places > 0; }),
          kWholeNumbersWanted);
  if (bounds.Multiple > 1) {
    Require(
        all_keep(bounds),
        QString("Các số phải là số %1").arg(RoundName(bounds.Multiple)) +
            (bounds.Largest == 0 ? QString(".")
                                 : QString(", từ %1 đến %2.").arg(Written(bounds.Multiple), Written(bounds.Largest))));
  }
  Require(all_keep(bounds), QString("Các số trong bài, kể cả kết quả, phải ≤ %1.").arg(Written(bounds.Largest)));
}

}  // namespace quorvia::input
