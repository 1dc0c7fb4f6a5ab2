#include "exercises/expressions/expression_look.h"

#include "platform/stage/figure.h"
#include "services/blocks/lines/step_lines.h"

namespace quorvia {

void LayOutWorkedValue(Figure& solution, const QString& expression, const QStringList& steps, const TextStyle& style,
                       double pitch) {
  const auto lay_out = [&](bool apart) {
    solution.RemoveChildren();
    auto& lines = solution.Add<StepLines>(style, pitch);
    Label& first = lines.AddText(expression);
    auto& heading = solution.Add<Label>("Kết quả là:", kExpressionHeading);
    if (apart) {
      lines.AddRowFromColumn({&first});
      for (const QString& step : steps) lines.AddRow({}, {&lines.AddText(step)});
      heading.setPos(first.Area().left(), first.Area().top() - heading.Rect().height());
    } else {
      lines.AddRow({&first}, {&lines.AddText(steps.front())});
      for (const QString& step : steps.mid(1)) lines.AddRow({}, {&lines.AddText(step)});
      PlaceInRowEndingAt({&heading}, first.Area().left() - 2 * StepLines::kGap, first.Area().center().y());
    }
    solution.Fit();
    return solution.scale();
  };
  const double beside = lay_out(false);
  if (beside < solution.LargestZoom() && lay_out(true) <= beside) lay_out(false);
}

}  // namespace quorvia
