#pragma once

#include <functional>
#include <vector>

#include "core/numbers/fraction.h"
#include "exercises/fractions/written_fraction.h"
#include "services/answers/boxes/fields.h"

namespace quorvia {

// A fraction of a problem as the windows take it. No generator or input panel gives a denominator of 0, and a problem
// that was never drawn still lays out: over 1.
inline Fraction FractionOf(Whole numerator, Whole denominator) { return {numerator, std::max<Whole>(denominator, 1)}; }

// A calculation with fractions written on one line, left to right: what is given, signs, and the pupil's boxes, which
// stand as fractions too. Under the boxes, hidden until a wrong check shows it, their solution.
class FractionRow {
 public:
  using SolutionMark = std::function<void(Item&)>;

  FractionRow(Item& parent, Fields& answer, SolutionMark as_solution)
      : parent_(parent), answer_(answer), as_solution_(std::move(as_solution)) {}

  void AddNumber(Whole number);
  void AddFraction(Fraction fraction);
  // A whole part stands close to its fraction.
  void AddMixedNumber(Whole whole_part, Fraction rest);
  void AddSign(const QString& sign);
  // An "=" that the solution repeats.
  void AddEquals();

  // A box as long as the number, and two such over a bar.
  void AskNumber(Whole number);
  void AskFraction(Fraction fraction);
  // Boxes that take entries of other lengths than the expected ones, and whose solution ShowBeside gives.
  void AskFraction(Fraction fraction, int numerator_length, int denominator_length);
  // The solution of the last boxes, as a fraction of these texts at the end of the line.
  void ShowBeside(const QString& numerator, const QString& denominator);
  // The parts that are written, each after an "=" but a whole part, which the fraction follows at once.
  void Ask(const WrittenFraction& written);

  // Places the line around x = 0 and lets the arrows go between the boxes as they stand.
  void Finish();

 private:
  struct Column {
    Item* Shown;
    Item* Solution = nullptr;
    bool SolutionBeside = false;
    double GapBefore;
    std::vector<int> Boxes;  // top to bottom
  };

  Item& AddColumn(double gap_before);
  AnswerBox& AddBox(Item& column, Whole number, int length, double top);
  void LinkColumns(const Column& from, const Column& to, Qt::Key arrow);

  Item& parent_;
  Fields& answer_;
  SolutionMark as_solution_;
  std::vector<Column> columns_;
};

}  // namespace quorvia
