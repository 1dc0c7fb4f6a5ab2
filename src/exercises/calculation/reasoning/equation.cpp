#include "exercises/calculation/reasoning/equation.h"

#include "generators/calculation/find_unknown.h"

namespace quorvia {
namespace {

// "?" is the unknown; a, b and c are the operands.
struct Shape {
  QStringView LeftSide;
  char16_t RightSide;
  QStringView Working;
};

// Of LayoutMode, where a term or a factor is unknown: its place among the terms or factors.
constexpr Whole kUnknownFirst = 1, kUnknownSecond = 2;

Shape ShapeOf(const Problem& problem) {
  const Whole place = problem.LayoutMode;
  switch (static_cast<Unknown>(problem.EquationKind)) {
    case Unknown::Minuend:
      return {u"?-a", u'b', u"b+a"};
    case Unknown::Subtrahend:
      return {u"a-?", u'b', u"a-b"};
    case Unknown::Factor:
      return {place == kUnknownSecond ? u"a*?" : u"?*a", u'b', u"b:a"};
    case Unknown::Dividend:
      return {u"?:a", u'b', u"b*a"};
    case Unknown::Divisor:
      return {u"a:?", u'b', u"a:b"};
    default:
      if (problem.QuestionType == kSumOfTwoTerms) return {place == kUnknownFirst ? u"?+a" : u"a+?", u'b', u"b-a"};
      return {place == kUnknownFirst ? u"?+a+b" : place == kUnknownSecond ? u"a+?+b" : u"a+b+?", u'c', u"c-b-a"};
  }
}

// The letter of the unknown, by the problem's ProblemKind; any other kind writes z.
constexpr Whole kUnknownX = 1, kUnknownY = 2;

QString TermFor(QChar symbol, const Problem& problem) {
  if (symbol == u'a') return QString::number(problem.Operand1);
  if (symbol == u'b') return QString::number(problem.Operand2);
  if (symbol == u'c') return QString::number(problem.Operand3);
  return symbol == u'*' ? SignOf(Operation::Multiply) : QString(symbol);
}

}  // namespace

Equation::Equation(const Problem& problem)
    : Letter(problem.ProblemKind == kUnknownX   ? "x"
             : problem.ProblemKind == kUnknownY ? "y"
                                                : "z"),
      Value(QString::number(problem.ResultValue)) {
  const Shape shape = ShapeOf(problem);
  for (const QChar symbol : shape.LeftSide) LeftSide.append(TermFor(symbol, problem));
  RightSide = TermFor(shape.RightSide, problem);
  for (const QChar symbol : shape.Working) Working.append(TermFor(symbol, problem));
}

std::optional<std::pair<int, int>> Equation::Interchangeable() const {
  if (SubtractsTwice()) return std::pair(2, 4);
  if (Working[1] == SignOf(Operation::Add) || Working[1] == SignOf(Operation::Multiply)) return std::pair(0, 2);
  return std::nullopt;
}

}  // namespace quorvia
