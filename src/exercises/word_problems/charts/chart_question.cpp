/*
 * Draws a chart problem from table records and turns it into the texts, items and expected number
 * of a question. Drawing picks a record, then its values, then the two items asked about, and
 * stores all of it in the Problem. AskAboutChart draws nothing, so the same problem and record
 * give the same question again. The caller must pass it the record that QuestionType points to.
 */
#include "exercises/word_problems/charts/chart_question.h"

#include "generators/word_problems/chart_values.h"

namespace quorvia {
namespace {

QString AsLabel(QString name) {
  name = name.trimmed();
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

}  // namespace

void DrawAskedItems(Problem& problem, Whole item_count, RandomSource& random) {
  // At least two items are assumed, which keeps the second range from ending below 0.
  const Whole count = std::max<Whole>(item_count, 2);
  problem.Operand1 = random.RandomBetween(0, static_cast<double>(count - 1));
  problem.Operand2 = random.RandomBetween(0, static_cast<double>(count - 2));
  // The second draw has one choice fewer and steps over the first. With four items and Operand1 at
  // 1, a draw of 0 stays 0, while 1 becomes 2 and 2 becomes 3.
  if (problem.Operand2 >= problem.Operand1) ++problem.Operand2;
}

bool DrawChartProblem(Problem& problem, const std::vector<ChartRecord>& records, RandomSource& random) {
  if (records.empty()) return false;
  // The index is stored before the values are made, so after a false result the problem may
  // already name a record although it has no new values.
  problem.QuestionType = random.RandomBetween(0, static_cast<double>(records.size()) - 1);
  const ChartRecord& record = records[problem.QuestionType];
  const WholeRange range{record.MinValue, record.MaxValue};
  if (problem.ProblemVariant == charts::kBars) {
    const auto bars = MakeChartBars(random, record.ItemCount, range);
    if (!bars) return false;
    problem.ItemList = *bars;
  } else {
    const auto pie = MakePieChart(random, record.ItemCount, range);
    if (!pie) return false;
    problem.ItemList = pie->Shares;
    problem.AnswerBig = pie->Total;
  }
  DrawAskedItems(problem, record.ItemCount, random);
  return true;
}

ChartQuestion AskAboutChart(const Problem& problem, const ChartRecord& record) {
  ChartQuestion chart{.IsPie = problem.ProblemVariant != charts::kBars, .Unit = record.Text6.trimmed()};
  const QStringList names = record.Text2.split(u'+');
  // An index outside the list counts as 0, so a question about an absent item still has an
  // expected number.
  const auto value_of = [&](Whole index) {
    return index >= 0 && index < std::ssize(problem.ItemList) ? problem.ItemList[index] : 0;
  };
  const auto name_of = [&](Whole index) { return index < names.size() ? names[index].trimmed() : QString(); };
  for (Whole i = 0; i < std::ssize(problem.ItemList); ++i) chart.Items.push_back({AsLabel(name_of(i)), value_of(i)});
  chart.Total = chart.IsPie ? problem.AnswerBig : 0;
  chart.Description = FillStory(
      record.Text1, chart.IsPie ? std::vector<std::pair<QString, QString>>{{"<S>", QString::number(chart.Total)}}
                                : std::vector<std::pair<QString, QString>>{});
  // A pie's description already states its total, so asking for it would give the answer away; the
  // sum of two items is asked instead.
  const Whole kind =
      chart.IsPie && problem.ProblemOption == charts::kTotalOfAll ? charts::kSumOfTwo : problem.ProblemOption;
  const QString first = name_of(problem.Operand1);
  const QString second = name_of(problem.Operand2);
  switch (kind) {
    case charts::kSumOfTwo:
      chart.Question = FillStory(record.Text4, {{"<index1>", first}, {"<index2>", second}});
      // For values 12, 30 and 8 with items 0 and 2 asked about, this gives 12 + 8 = 20; the total
      // of all would be 50.
      chart.Expected = value_of(problem.Operand1) + value_of(problem.Operand2);
      break;
    case charts::kTotalOfAll:
      chart.Question = FillStory(record.Text5, {});
      for (const ChartItem& item : chart.Items) chart.Expected += item.Value;
      break;
    default:
      chart.Question = FillStory(record.Text3, {{"<index1>", first}});
      chart.Expected = value_of(problem.Operand1);
      break;
  }
  return chart;
}

}  // namespace quorvia
