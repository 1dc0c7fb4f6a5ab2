#pragma once

#include <memory>

#include "generators/expressions/expressions.h"
#include "teacher_input/form/panel.h"

// What the two expression panels share: the shapes they offer, the ranges of the numbers and the boxes of the terms.
namespace quorvia::input {

using ExpressionGenerator = DrawnExpression (*)(RandomSource&, const ExpressionRequest&);

struct ExpressionForm {
  const char* Text;
  bool FirstAdds;   // the first operation is + or -, else x or :
  bool SecondAdds;  // likewise the second
  ExpressionGenerator Make;
  bool UsesAddition;
  bool UsesMultiplication;
};

// A range of numbers: the choice of digits and the two bounds.
struct ExpressionRange {
  List& Digits;
  Boxes Bounds;
  int Chosen = 0;  // digits; 0 until a choice since the last form

  void Enable(bool enabled);
};

// The ranges of the numbers that are added and of those that are multiplied, then the boxes of the terms.
struct ExpressionInputs {
  Panel& Owner;
  std::shared_ptr<ExpressionRange> Addition;
  std::shared_ptr<ExpressionRange> Multiplication;
  Boxes Terms;

  // Adds them to the panel; a term takes `term_length` characters. The bounds of each range follow its own choice of
  // digits.
  static std::shared_ptr<ExpressionInputs> Add(Panel& panel, int term_length);

  Entries Ranges() const { return Addition->Bounds.Texts() + Multiplication->Bounds.Texts(); }
  // Enables the ranges the form uses, at their first choice of digits.
  void Choose(const ExpressionForm& form);
  // Fills the terms with an expression drawn within the ranges; the second sign and third number only
  // `with_third`.
  void Draw(const ExpressionForm& form, bool with_third);
};

}  // namespace quorvia::input
