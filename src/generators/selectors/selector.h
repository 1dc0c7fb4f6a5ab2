#pragma once

#include <vector>

#include "generators/code_table.h"

// A selector is a slot that tells a window which kind of question to ask.
namespace quorvia {

using WholeSlot = Whole Problem::*;

constexpr WholeSlot kKind = &Problem::ProblemKind;
constexpr WholeSlot kMode = &Problem::ProblemMode;
constexpr WholeSlot kOption = &Problem::ProblemOption;
constexpr WholeSlot kVariant = &Problem::ProblemVariant;
constexpr WholeSlot kQuestion = &Problem::QuestionType;
constexpr WholeSlot kUnit = &Problem::UnitIndex;
constexpr WholeSlot kOperation = &Problem::OperationCode;

struct Selector {
  WholeSlot Slot;
  Whole Low = 0;
  Whole High = 0;
  std::vector<Whole> ByCode;  // instead of the range: a value for each code of the row
};

inline Selector Fixed(WholeSlot slot, Whole value) { return {slot, value, value}; }
inline Selector Fixed(Operation operation) { return Fixed(kOperation, static_cast<Whole>(operation)); }
inline Selector Drawn(WholeSlot slot, Whole low, Whole high) { return {slot, low, high}; }
inline Selector InTurn(WholeSlot slot, std::vector<Whole> values) {
  return {.Slot = slot, .ByCode = std::move(values)};
}

// Adds codes that set `selectors` in order and then let `make`, if there is one, fill the rest of the problem.
void AddWithSelectors(CodeTable& table, const QString& codes, const std::vector<Selector>& selectors,
                      const CodeTable::Case& make = {}, SourcePlace where = SourcePlace::current());

}  // namespace quorvia
