#pragma once

#include <compare>
#include <vector>

#include "core/problem.h"
#include "services/answers/boxes/answer_box.h"

// One measure written in two units, and two measures compared: the lines that their windows lay out.
namespace quorvia {

// The equation of a conversion, left to right, with the equals sign before part `EqualsAt`.
struct ConversionLine {
  struct Part {
    QString Number;  // given, or what its box expects
    QString Unit;
    bool IsBox = false;
  };
  std::vector<Part> Parts;
  int EqualsAt = 0;
  int Power = 1;  // raised after every unit but "ha"
};

// Empty for a kind, layout or unit that does not exist.
ConversionLine ConversionLineOf(const Problem& problem);
// A box is right when it holds a well-formed number of the expected value: "2,50" for 2,5.
BoxRules ConversionBoxRules(const QString& expected);

// The two measures of a comparison, each one or two numbers with their units.
struct ComparedMeasures {
  struct Amount {
    QString Number;
    QString Unit;
  };
  std::vector<Amount> First;
  std::vector<Amount> Second;
  int Power = 1;
  std::strong_ordering Order = std::strong_ordering::equal;
  bool IsValid = false;
};

// The first measure against the second, compared exactly on totals of the smaller unit.
ComparedMeasures ComparedMeasuresOf(const Problem& problem);

}  // namespace quorvia
