#include "exercises/expressions/letters/letter_expression.h"

#include "exercises/expressions/expression_draw.h"

namespace quorvia {
namespace {

using enum Operation;

QString N(Whole number) { return QString::number(number); }
QString S(Operation operation) { return SignOf(operation); }

constexpr ShapeDraw kShapes[] = {
    {true, true, MakeExpressionData1},   {true, true, MakeExpressionData1}, {false, false, MakeExpressionData2},
    {false, false, MakeExpressionData2}, {true, true, MakeExpressionData4}, {false, false, MakeExpressionData7},
    {true, true, MakeExpressionData4},   {true, true, MakeExpressionData3}, {false, true, MakeExpressionData8},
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
  StepRow Row(std::vector<BlameGroup> groups) const {
    SteppedRows rows;
    StepRow row = rows.AddRow(std::vector<QStringList>(forms_.begin(), forms_.end()));
    row.Groups = std::move(groups);
    return row;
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
  DrawExpressionOfShape<LetterExpression>(random, problem, kShapes, 1);
}

QString LetterExpression::Text() const {
  const QString first = S(First), second = S(Second);
  switch (Shape) {
    case 1:
    case 3:
      return QString("%1 %2 a").arg(N(N1), first);
    case 2:
    case 4:
      return QString("a %1 %2").arg(first, N(N2));
    case 5:
    case 6:
      return QString("%1 %2 a %3 b").arg(N(N1), first, second);
    case 7:
      return QString("a %1 b %2 c").arg(first, second);
    default:
      return QString("a %1 (b %2 c)").arg(first, second);
  }
}

QString LetterExpression::LetterValues() const {
  switch (Shape) {
    case 1:
    case 3:
      return QString("với a = %1").arg(N2);
    case 2:
    case 4:
      return QString("với a = %1").arg(N1);
    case 5:
    case 6:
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

SteppedRows LetterExpression::Steps() const {
  SteppedRows rows;
  const Whole n1 = N1, n2 = N2, n3 = N3;
  const QString first = S(First), second = S(Second);
  const bool same_signs = First == Second;
  if (!HasTwoOperations()) {
    rows.AddRow(PrintsFirstNumber() ? std::vector<QStringList>{{first, N(n2)}}
                                    : std::vector<QStringList>{{N(n1), first}});
    rows.AddRow({{N(Value())}});
    return rows;
  }

  // The substitution. In shapes 5 and 6 its boxes are the first sign, a, the second sign and b.
  RowForms substitution;
  std::vector<BlameGroup> blame;
  if (Shape == 5 || Shape == 6) {
    const auto row = [&](Operation s1, Whole x, Operation s2, Whole y) {
      substitution.Add({S(s1), N(x), S(s2), N(y)});
    };
    const Operation plus = Shape == 5 ? Add : Multiply, minus = Shape == 5 ? Subtract : Divide;
    row(First, n2, Second, n3);
    if (same_signs) {
      row(First, n3, Second, n2);
      blame = {{{0}}, {{2}}, {{1, 3}, GroupBlame::Pair}};
    } else if (First == plus) {
      // N1 + a - b as N1 - b + a, as long as N1 - b can be taken.
      if (n1 >= n3) row(minus, n3, plus, n2);
      blame = {{{1, 3, 0, 2}, GroupBlame::OneBoxOff}};
    } else {
      row(plus, n3, minus, n2);
      blame = {{{0, 2, 1, 3}, GroupBlame::OneBoxOff}};
    }
  } else if (Shape == 7) {
    const auto row = [&](Whole x, Operation s1, Whole y, Operation s2, Whole z) {
      substitution.Add({N(x), S(s1), N(y), S(s2), N(z)});
    };
    if (First == Add && Second == Add) {
      row(n1, Add, n2, Add, n3);
      row(n2, Add, n1, Add, n3);
      row(n3, Add, n2, Add, n1);
      row(n2, Add, n3, Add, n1);
      row(n3, Add, n1, Add, n2);
      row(n1, Add, n3, Add, n2);
    } else if (First == Subtract && Second == Subtract) {
      row(n1, Subtract, n2, Subtract, n3);
      row(n1, Subtract, n3, Subtract, n2);
    } else if (First == Subtract) {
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
    blame = same_signs ? std::vector<BlameGroup>{{{1}}, {{3}}, {{4, 2, 0}, GroupBlame::OneBoxOff}}
                       : std::vector<BlameGroup>{{{1, 3, 0, 2, 4}, GroupBlame::OneBoxOff}};
  } else {
    substitution.Add({N(n1), first, N(n2), second, N(n3)});
    if (Second == Add) substitution.Add({N(n1), first, N(n3), second, N(n2)});
    blame = {{{0}}, {{1}}, {{3}}, {{2, 4}, Second == Add ? GroupBlame::BracketPair : GroupBlame::EachBox}};
  }
  rows.AddRow(substitution.Row(std::move(blame)));

  // The step: one operation carried out, the first of an order that the laws allow or one that they put in brackets.
  RowForms step;
  if (HasBracket()) {
    const Whole bracket = Apply(Second, n2, n3);
    step.Add(Written(n1, First, bracket));
    const bool either_order = First == Add || First == Multiply;
    if (either_order) step.Add(Written(bracket, First, n1));
    rows.AddRow(step.Row({{{1}}, {{0, 2}, either_order ? GroupBlame::Strays : GroupBlame::Together}})).HintOnHeldEntry =
        HeldEntry::LeftWhenSettled;
  } else {
    const bool adds = Shape != 6;
    const Operation plus = adds ? Add : Multiply, minus = adds ? Subtract : Divide;
    const auto fits = [&](Whole part, Whole whole) { return adds ? part <= whole : Divides(part, whole); };
    const auto undo = [&](Whole whole, Whole part) { return adds ? whole - part : whole / part; };
    const auto both = [&](Whole x, Operation sign, Whole y) {
      step.Add(Written(x, sign, y));
      step.Add(Written(y, sign, x));
    };
    step.Add(Written(Apply(First, n1, n2), Second, n3));
    if (First == plus && Second == plus) {
      step.Add(Written(n3, plus, Apply(plus, n1, n2)));
      both(n1, plus, Apply(plus, n2, n3));
      both(n2, plus, Apply(plus, n1, n3));
    } else if (First == minus && Second == minus) {
      step.Add(Written(n1, minus, Apply(plus, n2, n3)));
      if (fits(n3, n1)) step.Add(Written(undo(n1, n3), minus, n2));
    } else if (First == minus) {
      step.Add(Written(n3, plus, undo(n1, n2)));
      if (fits(n2, n3)) both(n1, plus, undo(n3, n2));
      if (fits(n3, n2)) step.Add(Written(n1, minus, undo(n2, n3)));
      step.Add(Written(Apply(plus, n1, n3), minus, n2));
    } else {
      if (fits(n3, n2)) both(n1, plus, undo(n2, n3));
      if (fits(n3, n1)) both(n2, plus, undo(n1, n3));
      if (fits(n2, n3)) step.Add(Written(n1, minus, undo(n3, n2)));
    }
    rows.AddRow(step.Row({{{0, 1, 2}, GroupBlame::BySign}})).HintOnHeldEntry = HeldEntry::Rewritten;
  }
  rows.AddRow({{N(Value())}});
  return rows;
}

}  // namespace quorvia
