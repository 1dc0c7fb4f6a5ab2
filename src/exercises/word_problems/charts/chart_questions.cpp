#include "catalogue/dispatcher.h"
#include "core/files/file_faults.h"
#include "core/tables/data_source.h"
#include "exercises/word_problems/charts/chart_question.h"
#include "exercises/word_problems/word_problem_exercises.h"
#include "platform/media/media_library.h"
#include "platform/stage/figure.h"
#include "platform/stage/label.h"
#include "platform/stage/screen.h"
#include "services/answers/boxes/fields.h"
#include "services/blocks/lines/unit_label.h"
#include "services/frame/exercise_list.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr double kWidth = 9000;
// The widest that the description may be, which still lets the board be read from the back of the class.
constexpr double kWidestLine = 11000;
constexpr double kGap = 120;
constexpr int kLongestAnswer = 7;
// A comma or a colon is written, to be found wrong: the answer is a natural number.
constexpr auto kTyped = "0123456789,:";
constexpr TypeScale kType = type::kDense;
const TextStyle kStoryText{.Points = kType.Story(), .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};
// The answer is written as an entry of the work is, larger than the question that it answers, so that it reads from
// the back of the class however much the chart's board is reduced.
const TextStyle kAnswerText{.Points = kType.Entry()};
const TextStyle kAnswerWords{.Points = kType.Heading(), .Colour = palette::kHeading.OnBoard};

// A question on a bar or pie chart, answered by one whole number.
class ChartQuestions final : public ExerciseWindow {
 public:
  explicit ChartQuestions(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kWideBoardWithKeyColumn,
                                   .Input = InputPanel(TeacherPanel::Chart),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  // The teacher gives the chart; the items asked about are drawn.
  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    Problem problem = Context().CurrentProblem;
    DrawAskedItems(problem, std::ssize(problem.ItemList), Random());
    missing_ = false;
    Pose(problem);
  }

  // An action that mixes the kinds of questions draws its kind again for every problem.
  void NextProblem() override {
    RedrawVariant(Context());
    ExerciseWindow::NextProblem();
  }

  void MakeFormProblem(Problem& problem) override {
    if (problem.ProblemVariant != charts::kBars) problem.ProblemVariant = charts::kPie;
    missing_ = !DrawChartProblem(problem, Records(problem.ProblemVariant), Random());
  }

  // The chart table's records of one type; none when the table cannot be read.
  std::vector<ChartRecord> Records(Whole chart_type) {
    const QString path = Display().Media().FindFile(kChartDataFile);
    if (path.isEmpty()) return {};
    auto table = LoadChartRecords(path);
    if (!table) return {};
    auto records = FilterChartRecords(std::move(table->Records), chart_type);
    return records ? std::move(*records) : std::vector<ChartRecord>{};
  }

  void LayOutProblem(const Problem& problem) override {
    const std::vector<ChartRecord> records = Records(problem.ProblemVariant);
    if (missing_ || problem.QuestionType < 0 || problem.QuestionType >= std::ssize(records)) {
      Work().Add<Label>(TableFault(kChartDataFile), kStoryText);
      return;
    }
    const ChartQuestion chart = AskAboutChart(problem, records[problem.QuestionType]);
    Frame().SetInstruction(chart.IsPie ? "Quan sát biểu đồ hình quạt rồi trả lời câu hỏi:"
                                       : "Quan sát biểu đồ cột rồi trả lời câu hỏi:");

    auto& description =
        Work().Add<Label>(chart.Description, kStoryText, QRectF(0, 0, kWidth, 0), Qt::AlignLeft | Qt::AlignTop);
    description.SetWidth(kWidth);
    Item& drawn = chart.IsPie ? static_cast<Item&>(Work().Add<PieChartPanel>(chart.Items, chart.Total))
                              : Work().Add<BarChartPanel>(chart.Items);
    drawn.setPos(0, description.Area().bottom() + kGap);
    auto& question = Work().Add<Label>(chart.Question, kStoryText, QRectF(0, drawn.Area().bottom() + kGap, kWidth, 0),
                                       Qt::AlignLeft | Qt::AlignTop);
    question.SetWidth(kWidth);

    auto& caption = Work().Add<Label>("Đáp số:", kAnswerWords);
    auto& answer = SetAnswer<Fields>();
    const double height = kAnswerText.LineHeight() * 1.15;
    AnswerBox& field = answer.AddBox(
        Work(), {0, 0, kAnswerText.Width(QString(kLongestAnswer, u'0')) + height / 2, height},
        BoxRules{.Expected = QString::number(chart.Expected), .Accepts = kTyped, .MaxLength = kLongestAnswer},
        {.Text = kAnswerText});
    auto& unit = Work().Add<Label>(chart.Unit, kAnswerWords);
    PlaceInRowAround({&caption, &field, &unit}, kWidth / 2, question.Area().bottom() + kGap + height / 2, 150);
    AsSolution(field.AddSolution());
    WrapToFit(Work(), description, kWidth, kWidestLine);
  }

  bool missing_ = false;
};

}  // namespace

void AddChartQuestions(ExerciseList& list) { list.Add<ChartQuestions>("frmTQChart"); }

}  // namespace quorvia
