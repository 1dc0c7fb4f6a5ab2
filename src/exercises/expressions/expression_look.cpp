/*
 * Tries up to three arrangements of a worked value, measures the zoom at which each fits and keeps
 * the largest.
 */
#include "exercises/expressions/expression_look.h"

#include "platform/stage/figure.h"
#include "services/blocks/lines/step_lines.h"

namespace quorvia {

void LayOutWorkedValue(Figure& solution, const QString& expression, const QStringList& steps, const TextStyle& style,
                       double pitch) {
  // Where the expression and its heading stand, in the order in which they are preferred.
  enum class Start { BeforeFirstStep, OwnLine, UnderHeading };
  const auto lay_out = [&](Start start) {
    // Each trial starts from an empty figure, so references to its labels do not outlast the
    // trial.
    solution.RemoveChildren();
    auto& lines = solution.Add<StepLines>(style, pitch);
    Label& first = lines.AddText(expression);
    auto& heading = solution.Add<Label>("Kết quả là:", kExpressionHeading);
    if (start == Start::BeforeFirstStep) {
      // Reads the first step unchecked: `steps` must not be empty.
      lines.AddRow({&first}, {&lines.AddText(steps.front())});
      for (const QString& step : steps.mid(1)) lines.AddRow({}, {&lines.AddText(step)});
    } else {
      lines.AddRowFromColumn({&first});
      for (const QString& step : steps) lines.AddRow({}, {&lines.AddText(step)});
    }
    if (start == Start::UnderHeading) {
      heading.setPos(first.Area().left(), first.Area().top() - heading.Rect().height());
    } else {
      PlaceInRowEndingAt({&heading}, first.Area().left() - 2 * StepLines::kGap, first.Area().center().y());
    }
    solution.Fit();
    return solution.scale();
  };
  Start best = Start::BeforeFirstStep;
  double largest = lay_out(best);
  for (const Start start : {Start::OwnLine, Start::UnderHeading}) {
    if (largest >= solution.LargestZoom()) break;
    // A tie keeps the earlier, preferred start: zooms of 0.8, 0.9 and 0.9 choose OwnLine.
    if (const double zoom = lay_out(start); zoom > largest) {
      best = start;
      largest = zoom;
    }
  }
  // The figure holds the last trial, which need not be the best one, so the winner is laid out
  // again.
  lay_out(best);
}

}  // namespace quorvia
