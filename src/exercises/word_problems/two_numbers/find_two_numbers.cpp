#include <cmath>

#include "catalogue/dispatcher.h"
#include "core/files/file_faults.h"
#include "core/tables/data_source.h"
#include "exercises/word_problems/two_numbers/two_number_diagram.h"
#include "exercises/word_problems/two_numbers/two_number_work.h"
#include "exercises/word_problems/word_problem_exercises.h"
#include "platform/media/media_library.h"
#include "platform/stage/figure.h"
#include "platform/stage/label.h"
#include "platform/stage/screen.h"
#include "services/answers/boxes/stepped_fields.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr double kWidth = 9000;
// The widest that a line may be, which still lets the board be read from the back of the class.
constexpr double kWidestLine = 10400;
constexpr double kGap = 120;
constexpr double kLinePitch = 590;
constexpr double kBoxHeight = 540;
constexpr double kBoxPadding = 170;
constexpr double kIndent = 300;
constexpr double kAnswerGap = 120;
constexpr TypeScale kType = type::kDense;
const TextStyle kStoryText{.Points = kType.Story(), .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};
const TextStyle kGiven{.Points = kType.Story(), .Colour = palette::kGiven.OnBoard};
const TextStyle kHeading{.Points = kType.Heading(), .Colour = palette::kHeading.OnBoard};
const TextStyle kCorrection{.Points = kType.Correction(), .Colour = palette::kSolution.OnBoard};
const BoxStyle kBoxes{.Text{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard}};

// Two numbers found from their sum and difference, or from their sum or difference and their ratio, worked in three
// lines under a segment diagram, or given alone.
class FindTwoNumbers final : public ExerciseWindow {
 public:
  explicit FindTwoNumbers(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kWideBoardWithKeyColumn,
                                   .Pictures = FeedbackPictures::Exact,
                                   .Input = InputPanel(TeacherPanel::TwoNumbers),
                                   .Lock = TypingLock::HiddenKeypad,
                                   .CentresProblem = true,
                                   .WrongFeedbackOnlyWithSolution = true}) {}

 private:
  // An action that mixes problem codes draws one again for every problem.
  void BeforeDrawing(RunContext& context) override { RedrawVariant(context); }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    missing_ = false;
    Pose(Context().CurrentProblem);
  }

  void MakeFormProblem(Problem& problem) override {
    problem.ProblemOption = Random().RandomBetween(two_numbers::kNumbersAlone, two_numbers::kStory);
    problem.ClockLevel = 1;
    if (KindOf(problem) != TwoNumberKind::SumAndDifference) problem.UnitIndex = two_numbers::kDiagramShown;
    missing_ = false;
    if (problem.ProblemOption == two_numbers::kStory) {
      const std::vector<TwoNumberRatioRecord> records = Records(KindOf(problem));
      if (records.empty()) {
        missing_ = true;
        return;
      }
      problem.QuestionType = Random().RandomBetween(0, static_cast<double>(records.size()) - 1);
      if (DrawTwoNumbers(problem, &records[problem.QuestionType], Random())) return;
      problem.ProblemOption = two_numbers::kNumbersAlone;
    }
    DrawTwoNumbers(problem, nullptr, Random());
  }

  // The story templates of a kind; none when the table cannot be read.
  std::vector<TwoNumberRatioRecord> Records(TwoNumberKind kind) {
    const QString path = Display().Media().FindFile(TemplateFileOf(kind));
    if (path.isEmpty()) return {};
    if (kind != TwoNumberKind::SumAndDifference) {
      auto records = DataSource::LoadRatioTemplates(path);
      return records ? std::move(*records) : std::vector<TwoNumberRatioRecord>{};
    }
    auto records = DataSource::LoadSumDifferenceTemplates(path);
    std::vector<TwoNumberRatioRecord> all;
    if (records) {
      for (const TwoNumberRecord& record : *records) all.push_back({record});
    }
    return all;
  }

  void LayOutProblem(const Problem& problem) override {
    corrections_.clear();
    fields_ = nullptr;
    const std::vector<TwoNumberRatioRecord> records =
        problem.ProblemOption == two_numbers::kStory ? Records(KindOf(problem)) : std::vector<TwoNumberRatioRecord>{};
    if (problem.ProblemOption == two_numbers::kStory &&
        (missing_ || problem.QuestionType < 0 || problem.QuestionType >= std::ssize(records))) {
      Work().Add<Label>(TableFault(TemplateFileOf(KindOf(problem))), kStoryText);
      return;
    }
    const TwoNumberRecord* record =
        problem.ProblemOption == two_numbers::kStory ? &records[problem.QuestionType] : nullptr;
    TwoNumberWork work = WorkOf(problem, record);
    Frame().SetInstruction("Giải bài toán sau:");

    auto& question =
        Work().Add<Label>(work.Question, kStoryText, QRectF(0, 0, kWidth, 0), Qt::AlignLeft | Qt::AlignTop);
    question.SetWidth(kWidth);
    double top = question.Area().bottom() + kGap;
    const bool has_diagram = ShowsDiagram(problem);
    if (has_diagram) {
      auto& diagram = Work().Add<TwoNumberDiagram>(SegmentsOf(problem, work));
      diagram.setPos(kIndent, top);
      top = diagram.Area().bottom() + kGap;
    }

    int longest = 1;
    for (int box = 0; box < work.Rows.BoxCount(); ++box) longest = std::max(longest, work.Rows.LongestEntry(box));
    const double box_width = kBoxes.Text.Width(QString(longest, u'0')) + kBoxPadding;
    const SteppedRows rows = work.Rows;
    fields_ = &SetAnswer<SteppedFields>(std::move(work.Rows));

    double caption_width = 0;
    for (const TwoNumberLine& line : work.Lines) {
      if (!line.IsAnswer) caption_width = std::max(caption_width, kGiven.Width(line.Caption));
    }
    int row = 0;
    // The answer's two numbers stand on lines of their own after its heading, as a textbook writes them, each with its
    // solution beneath it.
    Label& answer_heading = Work().Add<Label>("Đáp số:", kHeading);
    std::vector<std::vector<Item*>> answer_lines;
    for (const TwoNumberLine& line : work.Lines) {
      Correction correction{.Row = row, .Line = line};
      if (line.IsAnswer) {
        std::vector<Item*>& answer_items = answer_lines.emplace_back();
        answer_items.push_back(&Work().Add<Label>(line.Caption, kGiven));
        correction.Boxes.push_back(fields_->Count());
        correction.Under = &fields_->AddNext(Work(), {box_width, kBoxHeight}, BoxRules{.MaxLength = longest}, kBoxes);
        answer_items.push_back(correction.Under);
        if (!line.Unit.isEmpty()) answer_items.push_back(&Work().Add<Label>(line.Unit, kGiven));
        correction.Text = &AsSolution(Work().Add<Label>(CorrectedLine(line, rows, row), kCorrection));
        corrections_.push_back(std::move(correction));
        ++row;
        continue;
      }
      if (row == 0) {
        auto& label = Work().Add<Label>("Giải:", kHeading);
        label.setPos(0, top);
        top = label.Area().bottom();
      }
      const double middle = top + kLinePitch / 2;
      auto& caption = Work().Add<Label>(line.Caption, kGiven);
      caption.setPos(kIndent, middle - caption.Rect().height() / 2);
      std::vector<Item*> items;
      for (const QString& piece : line.Pieces) {
        if (piece == "[]") {
          correction.Boxes.push_back(fields_->Count());
          items.push_back(&fields_->AddNext(Work(), {box_width, kBoxHeight}, BoxRules{.MaxLength = longest}, kBoxes));
        } else {
          items.push_back(&Work().Add<Label>(Printed(piece), kGiven));
        }
      }
      if (!line.Unit.isEmpty()) items.push_back(&Work().Add<Label>(line.Unit, kGiven));
      const double start = kIndent + caption_width + kGap;
      const double end = PlaceInRow(items, start, middle, 80);
      // A solution after its line, or, where the two would be wider than a line may be and no diagram takes the
      // board's height, under it, rather than have the board reduced.
      Label& text = *(correction.Text = &AsSolution(Work().Add<Label>(CorrectedLine(line, rows, row), kCorrection)));
      const bool beside = has_diagram || end + kGap + text.Rect().width() <= kWidestLine;
      if (beside) text.setPos(end + kGap, middle - text.Rect().height() / 2);
      if (!beside) text.setPos(start, middle + kBoxHeight / 2);
      corrections_.push_back(std::move(correction));
      top += kLinePitch + (beside ? 0 : kCorrection.LineHeight());
      ++row;
    }
    PlaceAnswer(answer_heading, std::move(answer_lines), top);
    WrapToFit(Work(), question, kWidth * 0.8, kWidestLine, ProblemReach().size());
  }

  // The heading "Đáp số:" and the answer's lines from `top`: both numbers on one line where it has room, or where the
  // board is so tall that the long line still lets it be fitted larger, each solution under its box; else a line
  // each, with its solution after it, as the lines of the working have theirs.
  void PlaceAnswer(Label& answer_heading, std::vector<std::vector<Item*>> answer_lines, double top) {
    const double answer_left = answer_heading.Rect().width() + kGap;
    answer_heading.setPos(0, top + kLinePitch / 2 - answer_heading.Rect().height() / 2);
    const auto width_of = [&](const std::vector<Item*>& items) {
      double width = answer_left;
      for (const Item* item : items) width += item ? item->Rect().width() + kAnswerGap : kAnswerGap;
      return width;
    };
    std::vector<Item*> one_line;
    double widest_of_lines = 0;
    for (const std::vector<Item*>& answer_items : answer_lines) {
      if (!one_line.empty()) one_line.push_back(nullptr);
      one_line.insert(one_line.end(), answer_items.begin(), answer_items.end());
      widest_of_lines = std::max(widest_of_lines, width_of(answer_items));
    }
    const double width = width_of(one_line);
    const bool on_one_line =
        width <= kWidestLine || FitsLarger({width, top + kLinePitch + kCorrection.LineHeight()},
                                           {widest_of_lines, top + kLinePitch * std::ssize(answer_lines)});
    if (on_one_line) answer_lines = {one_line};
    auto answer_correction = std::ranges::find_if(corrections_, [](const Correction& c) { return c.Under; });
    for (std::vector<Item*>& answer_items : answer_lines) {
      std::erase(answer_items, nullptr);
      const double middle = top + kLinePitch / 2;
      const double end = PlaceInRow(answer_items, answer_left, middle, kAnswerGap);
      if (!on_one_line) {
        Label& text = *answer_correction++->Text;
        text.setPos(end + kGap, middle - text.Rect().height() / 2);
      }
      top += kLinePitch + (on_one_line ? kCorrection.LineHeight() : 0);
    }
    for (Correction& correction : corrections_) {
      if (!correction.Under || !on_one_line) continue;
      const QRectF box = correction.Under->Area();
      correction.Text->setPos(box.center().x() - correction.Text->Rect().width() / 2, box.bottom());
    }
  }

  // Whether the board, with what is laid out, fits its room larger with an answer that reaches as far across and down
  // from its top as `reach` than with one that reaches as far as `other`.
  bool FitsLarger(QSizeF reach, QSizeF other) {
    const QSizeF room = Work().Room().size();
    const double laid_out = Extent(Work(), true).width();
    const auto zoom = [&](QSizeF answer) {
      return std::min(room.width() / std::max(answer.width(), laid_out), room.height() / answer.height());
    };
    return zoom(reach) > zoom(other);
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (!fields_) return;
    const QStringList texts = fields_->Texts();
    for (Correction& correction : corrections_) {
      const bool wrong = std::ranges::any_of(
          correction.Boxes, [&](int box) { return fields_->Box(box).CurrentState() == AnswerBox::State::Wrong; });
      if (shown && wrong) {
        correction.Text->SetText(CorrectedLine(correction.Line, fields_->Rows(), correction.Row, texts));
      }
      correction.Text->setVisible(shown && wrong);
    }
  }

  struct Correction {
    int Row = 0;
    std::vector<int> Boxes;
    TwoNumberLine Line;
    Label* Text = nullptr;
    Item* Under = nullptr;  // the box of an answer, under which its solution stands
  };

  bool missing_ = false;
  SteppedFields* fields_ = nullptr;
  std::vector<Correction> corrections_;
};

}  // namespace

void AddFindTwoNumbers(ExerciseList& list) { list.Add<FindTwoNumbers>("frmFind2number"); }

}  // namespace quorvia
