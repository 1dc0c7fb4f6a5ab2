#pragma once

#include <QString>

#include <vector>

#include "core/problem.h"
#include "core/random.h"
#include "core/tables/records.h"
#include "exercises/word_problems/story_text.h"
#include "generators/word_problems/chart_values.h"
#include "services/blocks/figures/chart.h"

namespace quorvia {

// The problem slots of a chart question. ProblemVariant is the chart's type, 1 bars and 2 a pie; ProblemOption the
// question: 1 the value of one item, 2 the sum of two, 3 the total of all (bars only; a pie asks for two instead).
// QuestionType is the record among those of the type, from 0; ItemList the values in item order; AnswerBig the
// pie's total; Operand1 and Operand2 the items asked about, from 0. The values of the chart types and the questions
// are named in `charts`.
struct ChartQuestion {
  bool IsPie = false;
  QString Description;
  QString Question;
  QString Unit;
  std::vector<ChartItem> Items;
  Whole Total = 0;
  Whole Expected = 0;
};

// Draws a record of the problem's chart type, its values and the items asked about. False when there is none.
bool DrawChartProblem(Problem& problem, const std::vector<ChartRecord>& records, RandomSource& random);
// Draws the items asked about: two different ones.
void DrawAskedItems(Problem& problem, Whole item_count, RandomSource& random);

ChartQuestion AskAboutChart(const Problem& problem, const ChartRecord& record);

}  // namespace quorvia
