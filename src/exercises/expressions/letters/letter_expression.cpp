#include "exercises/expressions/letters/letter_expression.h"

#include "exercises/expressions/expression_draw.h"

namespace quorvia {
namespace {

using enum Operation;

QString N(Whole number) { return QString::number(number); }
QString S(Operation operation) { return SignOf(operation); }

constexpr ShapeDraw kShapes[] = {
    {true, true, MakeSumExpression},
    {true, true, MakeSumExpression},
    {false, false, MakeProductExpression},
    {false, false, MakeProductExpression},
    {true, true, MakeSumChain},
    {false, false, MakeProductChain},
    {true, true, MakeSumChain},
    {true, true, MakeSumWithBracket},
    {false, true, MakeProductWithBracketedSum},
};

constexpr int kNumberLength = 7;

// The forms of a row in the order in which they are tried, the default first, each once. A form with a number too
// long for its box could never be written.
class RowForms {
 public:
  void Add(const QStringList& form) {
    const bool fits = std::ranges::all_of(form, [](const QString& entry) { return entry.size() <= kNumberLength; });
    if (fits && !forms_.contains(form)) forms_.append(form);
  }
  void AddIf(bool holds, const QStringList& form) {
    if (holds) Add(form);
  }
  StepRow Row() const {
    SteppedRows rows;
    return rows.AddRow(std::vector<QStringList>(forms_.begin(), forms_.end()));
  }

 private:
  QList<QStringList> forms_;
};

// A step of two numbers and a sign.
QStringList Written(Whole left, Operation operation, Whole right) { return {N(left), S(operation), N(right)}; }

}  // namespace

LetterExpression LetterExpression::Of(const Problem& problem) {
  return StoredExpression<LetterExpression>(problem, std::size(kShapes));
}

void LetterExpression::Draw(RandomSource& random, Problem& problem) {
  // A letter worth 1 asks for no substitution worth the name: draw again, a bounded number of times.
  constexpr int kMostDraws = 200;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    DrawExpressionOfShape<LetterExpression>(random, problem, kShapes, 1);
    if (!Of(problem).HasLetterOfOne()) return;
  }
}

bool LetterExpression::HasLetterOfOne() const {
  switch (Shape) {
    case kNumberPlusLetter:
    case kNumberTimesLetter:
      return N2 == 1;
    case kLetterPlusNumber:
    case kLetterTimesNumber:
      return N1 == 1;
    case kNumberPlusTwoLetters:
    case kNumberTimesTwoLetters:
      return N2 == 1 || N3 == 1;
    default:
      return N1 == 1 || N2 == 1 || N3 == 1;
  }
}

QString LetterExpression::Text() const {
  const QString first = S(First), second = S(Second);
  switch (Shape) {
    case kNumberPlusLetter:
    case kNumberTimesLetter:
      return QString("%1 %2 a").arg(N(N1), first);
    case kLetterPlusNumber:
    case kLetterTimesNumber:
      return QString("a %1 %2").arg(first, N(N2));
    case kNumberPlusTwoLetters:
    case kNumberTimesTwoLetters:
      return QString("%1 %2 a %3 b").arg(N(N1), first, second);
    case kThreeLettersAdded:
      return QString("a %1 b %2 c").arg(first, second);
    default:
      return QString("a %1 (b %2 c)").arg(first, second);
  }
}

QString LetterExpression::LetterValues() const {
  switch (Shape) {
    case kNumberPlusLetter:
    case kNumberTimesLetter:
      return QString("với a = %1").arg(N2);
    case kLetterPlusNumber:
    case kLetterTimesNumber:
      return QString("với a = %1").arg(N1);
    case kNumberPlusTwoLetters:
    case kNumberTimesTwoLetters:
      return QString("với a = %1, b = %2").arg(N2).arg(N3);
    default:
      return QString("với a = %1, b = %2, c = %3").arg(N1).arg(N2).arg(N3);
  }
}

QString LetterExpression::Substituted() const {
  if (!HasTwoOperations()) return QString("%1 %2 %3").arg(N(N1), S(First), N(N2));
  if (HasBracket()) return QString("%1 %2 (%3 %4 %5)").arg(N(N1), S(First), N(N2), S(Second), N(N3));
  return QString("%1 %2 %3 %4 %5").arg(N(N1), S(First), N(N2), S(Second), N(N3));
}

QString LetterExpression::Step() const {
  if (HasBracket()) return QString("%1 %2 %3").arg(N(N1), S(First)).arg(Apply(Second, N2, N3));
  return QString("%1 %2 %3").arg(Apply(First, N1, N2)).arg(S(Second), N(N3));
}

Whole LetterExpression::Value() const {
  if (!HasTwoOperations()) return Apply(First, N1, N2);
  if (HasBracket()) return Apply(First, N1, Apply(Second, N2, N3));
  return Apply(Second, Apply(First, N1, N2), N3);
}

namespace {

// The substitution of N ± a ± b or N * a * b, whose boxes are the first sign, a, the second sign and b. Where the
// signs are the same the letters may change places; else the operations may, each with its letter, as long as what
// is taken away can be taken first.
StepRow SubstitutionOfTwoLetters(const LetterExpression& e) {
  RowForms substitution;
  const auto row = [&](Operation s1, Whole x, Operation s2, Whole y) { substitution.Add({S(s1), N(x), S(s2), N(y)}); };
  const bool adds = e.Shape == LetterExpression::kNumberPlusTwoLetters;
  const Operation plus = adds ? Add : Multiply, minus = adds ? Subtract : Divide;
  row(e.First, e.N2, e.Second, e.N3);
  if (e.First == e.Second) {
    row(e.First, e.N3, e.Second, e.N2);
    return substitution.Row();
  }
  if (e.First == plus) {
    // N1 + a - b as N1 - b + a, as long as N1 - b can be taken.
    if (e.N1 >= e.N3) row(minus, e.N3, plus, e.N2);
    return substitution.Row();
  }
  row(plus, e.N3, minus, e.N2);
  return substitution.Row();
}

// The substitution of a ± b ± c, in every order of the terms that keeps what is taken away no larger than what it is
// taken from.
StepRow SubstitutionOfThreeLetters(const LetterExpression& e) {
  const Whole n1 = e.N1, n2 = e.N2, n3 = e.N3;
  RowForms substitution;
  const auto row = [&](Whole x, Operation s1, Whole y, Operation s2, Whole z) {
    substitution.Add({N(x), S(s1), N(y), S(s2), N(z)});
  };
  if (e.First == Add && e.Second == Add) {
    row(n1, Add, n2, Add, n3);
    row(n2, Add, n1, Add, n3);
    row(n3, Add, n2, Add, n1);
    row(n2, Add, n3, Add, n1);
    row(n3, Add, n1, Add, n2);
    row(n1, Add, n3, Add, n2);
  } else if (e.First == Subtract && e.Second == Subtract) {
    row(n1, Subtract, n2, Subtract, n3);
    row(n1, Subtract, n3, Subtract, n2);
  } else if (e.First == Subtract) {
    row(n1, Subtract, n2, Add, n3);
    if (n2 <= n3) row(n3, Subtract, n2, Add, n1);
    row(n3, Add, n1, Subtract, n2);
    row(n1, Add, n3, Subtract, n2);
  } else {
    row(n1, Add, n2, Subtract, n3);
    row(n2, Add, n1, Subtract, n3);
    if (n2 >= n3) row(n2, Subtract, n3, Add, n1);
    if (n1 >= n3) row(n1, Subtract, n3, Add, n2);
  }
  return substitution.Row();
}

// The substitution of a ± (b ± c) or a * (b ± c): a sum in the brackets in either order.
StepRow SubstitutionWithBracket(const LetterExpression& e) {
  RowForms substitution;
  substitution.Add({N(e.N1), S(e.First), N(e.N2), S(e.Second), N(e.N3)});
  if (e.Second == Add) substitution.Add({N(e.N1), S(e.First), N(e.N3), S(e.Second), N(e.N2)});
  return substitution.Row();
}

// The step of an expression with brackets: the brackets worked out, and the result on either side of a sum or a
// product.
StepRow StepOfBracket(const LetterExpression& e) {
  RowForms step;
  const Whole bracket = Apply(e.Second, e.N2, e.N3);
  step.Add(Written(e.N1, e.First, bracket));
  if (e.First == Add || e.First == Multiply) step.Add(Written(bracket, e.First, e.N1));
  StepRow row = step.Row();
  row.HintOnHeldEntry = HeldEntry::LeftWhenSettled;
  return row;
}

// The step of an expression of two operations without brackets: either of them carried out first, in any order of
// the terms that the laws allow, as long as what is taken away or divided can be.
StepRow StepInAnyOrder(const LetterExpression& e) {
  const Whole n1 = e.N1, n2 = e.N2, n3 = e.N3;
  RowForms step;
  const bool adds = e.Shape != LetterExpression::kNumberTimesTwoLetters;
  const Operation plus = adds ? Add : Multiply, minus = adds ? Subtract : Divide;
  const auto fits = [&](Whole part, Whole whole) { return adds ? part <= whole : Divides(part, whole); };
  const auto undo = [&](Whole whole, Whole part) { return adds ? whole - part : whole / part; };
  const auto both = [&](Whole x, Operation sign, Whole y) {
    step.Add(Written(x, sign, y));
    step.Add(Written(y, sign, x));
  };
  step.Add(Written(Apply(e.First, n1, n2), e.Second, n3));
  if (e.First == plus && e.Second == plus) {
    step.Add(Written(n3, plus, Apply(plus, n1, n2)));
    both(n1, plus, Apply(plus, n2, n3));
    both(n2, plus, Apply(plus, n1, n3));
  } else if (e.First == minus && e.Second == minus) {
    step.Add(Written(n1, minus, Apply(plus, n2, n3)));
    if (fits(n3, n1)) step.Add(Written(undo(n1, n3), minus, n2));
  } else if (e.First == minus) {
    step.Add(Written(n3, plus, undo(n1, n2)));
    if (fits(n2, n3)) both(n1, plus, undo(n3, n2));
    if (fits(n3, n2)) step.Add(Written(n1, minus, undo(n2, n3)));
    step.Add(Written(Apply(plus, n1, n3), minus, n2));
  } else {
    if (fits(n3, n2)) both(n1, plus, undo(n2, n3));
    if (fits(n3, n1)) both(n2, plus, undo(n1, n3));
    if (fits(n2, n3)) step.Add(Written(n1, minus, undo(n3, n2)));
  }
  StepRow row = step.Row();
  row.HintOnHeldEntry = HeldEntry::Rewritten;
  return row;
}

}  // namespace

SteppedRows LetterExpression::Steps() const {
  SteppedRows rows;
  if (!HasTwoOperations()) {
    rows.AddRow(PrintsFirstNumber() ? std::vector<QStringList>{{S(First), N(N2)}}
                                    : std::vector<QStringList>{{N(N1), S(First)}});
    rows.AddRow({{N(Value())}});
    return rows;
  }
  if (Shape == kNumberPlusTwoLetters || Shape == kNumberTimesTwoLetters) {
    rows.AddRow(SubstitutionOfTwoLetters(*this));
  } else if (Shape == kThreeLettersAdded) {
    rows.AddRow(SubstitutionOfThreeLetters(*this));
  } else {
    rows.AddRow(SubstitutionWithBracket(*this));
  }
  // The step: one operation carried out, the first of an order that the laws allow or one that they put in brackets.
  rows.AddRow(HasBracket() ? StepOfBracket(*this) : StepInAnyOrder(*this));
  rows.AddRow({{N(Value())}});
  return rows;
}

}  // namespace quorvia
