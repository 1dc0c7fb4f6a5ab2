#pragma once

#include <functional>
#include <optional>

#include "services/answers/boxes/worked_solution.h"
#include "services/blocks/lines/unit_label.h"

namespace quorvia {

struct SolutionRowStyle {
  TextStyle Given;  // signs, brackets, units and captions
  BoxStyle Entry;
  double BoxHeight = 620;
  double Gap = 60;
};

// One line of a worked solution, built left to right: captions, boxes, signs, a unit with its raised 2 or 3, and
// fractions whose terms are rows too. Its boxes join the answer in the order of writing.
class SolutionRow {
 public:
  using Builder = std::function<void(SolutionRow&)>;

  SolutionRow(Item& parent, WorkedSolution& answer, const SolutionRowStyle& style);

  SolutionRow& Text(const QString& text);
  // A box for `length` characters of `accepts`, named "TxtNum(n)" after its place in the answer.
  SolutionRow& Entry(const QString& expected, Judged judged, int length, const QString& accepts);
  SolutionRow& Unit(const QString& unit, int power, UnitLabel::Brackets brackets = UnitLabel::Brackets::None);
  // The terms above and below a bar.
  SolutionRow& Fraction(const Builder& numerator, const Builder& denominator);
  // Where the row may go on in a line of its own under it, as after its "=" where it is too long for its room.
  SolutionRow& Break();

  // The index in the answer of the last box added.
  int LastBox() const { return answer_.Count() - 1; }
  // Sets the row with its left end at `left` and its middle on `middle`. Returns the whole row.
  Item& Place(double left, double middle);
  Item& Group() const { return *group_; }
  // Whether the solution of some boxes appears above the row.
  bool HasFraction() const { return has_fraction_; }
  // Whether what belongs in some box is a decimal, whose comma reaches below the digits of its solution.
  bool HoldsDecimal() const { return holds_decimal_; }
  // What follows the break, if the row has one.
  std::vector<Item*> ContinuedItems() const;
  WorkedSolution& Answer() const { return answer_; }

  // The width of a box for so many of the characters that it accepts.
  double BoxWidth(int length, const QString& accepts) const;

 private:
  Item* group_;
  WorkedSolution& answer_;
  SolutionRowStyle style_;
  std::vector<Item*> items_;
  bool has_fraction_ = false;
  bool holds_decimal_ = false;
  std::optional<std::size_t> break_at_;
};

}  // namespace quorvia
