#include "exercises/calculation/reasoning/equation.h"

namespace quorvia {
namespace {

// "?" is the unknown; a, b and c are the operands.
struct Shape {
  QStringView LeftSide;
  char16_t RightSide;
  QStringView Working;
};

Shape ShapeOf(const Problem& problem) {
  const Whole place = problem.LayoutMode;
  switch (problem.EquationKind) {
    case 2:
      return {u"?-a", u'b', u"b+a"};
    case 3:
      return {u"a-?", u'b', u"a-b"};
    case 4:
      return {place == 2 ? u"a*?" : u"?*a", u'b', u"b:a"};
    case 5:
      return {u"?:a", u'b', u"b*a"};
    case 6:
      return {u"a:?", u'b', u"a:b"};
    default:
      if (problem.QuestionType == 1) return {place == 1 ? u"?+a" : u"a+?", u'b', u"b-a"};
      return {place == 1 ? u"?+a+b" : place == 2 ? u"a+?+b" : u"a+b+?", u'c', u"c-b-a"};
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
