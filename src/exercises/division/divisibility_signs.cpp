/*
 * Runs the exercise window that asks about divisibility and takes the answer as a word, as written
 * numbers or as ticks. From a problem's range and type, LayOutProblem draws a
 * DivisibilityQuestion, and the question's type decides whether AskYesOrNo, AskForNumbers or
 * AskForTicks builds the answer. The lines are stacked downwards through top_, which AddLine moves
 * on, so the order of the calls is the order on the board. What is right comes from the question
 * itself: Judge for written numbers, Divides for the word and the ticks.
 */
#include <algorithm>

#include "exercises/division/divisibility_question.h"
#include "exercises/division/division_exercises.h"
#include "services/answers/boxes/word_fields.h"
#include "services/answers/tick_row.h"
#include "services/blocks/moving/tray.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr TypeScale kType = type::kOrdinary;
constexpr TextStyle kQuestionText{.Points = kType.Story()};
constexpr TextStyle kListText{.Points = kType.Entry()};
constexpr TextStyle kHeadingText{.Points = kType.Heading(), .Colour = palette::kHeading.OnBoard};
constexpr TextStyle kAnswerText{.Points = kType.Story()};
constexpr TextStyle kShownAnswerText{.Points = kType.Correction(), .Colour = palette::kSolution.OnBoard};
constexpr BoxStyle kBoxStyle{.Text{.Points = kType.Entry()}};

constexpr QSizeF kBox{1650, 640};
// In characters, for words and numbers alike: "không" takes five, and the form's largest number,
// 9999, takes four.
constexpr int kBoxLength = 6;
constexpr QRectF kNumberCard{0, 0, 1440, 740};
constexpr double kGap = 130;
constexpr double kGapBetweenBoxes = 900;

constexpr auto kYes = "có";
constexpr auto kNo = "không";
constexpr auto kYesKey = "0";

// "có" or "không", typed or put in whole by a key.
class YesOrNo final : public WordFields {
 public:
  YesOrNo() : WordFields("12345678 ") {}

  // Any command other than kYesKey writes "không", so Enter below may click "1" for it.
  void KeypadKey(const QString& command) override { Current().SetText(command == kYesKey ? kYes : kNo); }

 private:
  QString SpoiledEntry(int index) const override { return RightEntry(index) == kYes ? kNo : kYes; }

  void Enter(Hand& hand, const QString& entry) const override {
    hand.PrefersMouse() ? hand.ClickKeypad(entry == kYes ? kYesKey : "1") : WordFields::Enter(hand, entry);
  }
};

// One or two numbers, which the question judges by its rule.
class JudgedNumbers final : public Fields {
 public:
  explicit JudgedNumbers(DivisibilityQuestion question) : Fields(Advance::WhenFull), question_(std::move(question)) {}

  void Hint() override {
    for (int i = 0; i < Count(); ++i) Box(i).SetText(RightEntry(i), AnswerBox::State::Hinted);
  }

 private:
  // The entries are judged together, not box by box, because a rule may bind both numbers, as when
  // their sum must be divisible.
  bool IsBoxRight(int index) const override { return question_.Judge(Entries(&AnswerBox::Text))[index]; }

  // The next number above the example that does not do as well.
  QString SpoiledEntry(int index) const override {
    // Starts from a full set of right answers and changes only the one at index, so that the other
    // box cannot cause the rejection. If a multiple of 9 is wanted and the example is 18, Judge
    // accepts 18 and the loop stops at 19.
    QStringList entries = Entries([](const AnswerBox* box) { return box->Rules().Expected; });
    while (question_.Judge(entries)[index]) entries[index] = QString::number(entries[index].toLongLong() + 1);
    return entries[index];
  }

  QStringList Entries(const std::function<QString(const AnswerBox*)>& text_of) const {
    QStringList entries;
    for (int i = 0; i < Count(); ++i) entries.append(text_of(&Box(i)));
    return entries;
  }

  DivisibilityQuestion question_;
};

// Questions on the signs of divisibility by 2, 5, 9 and 3, answered with a word, with numbers or with ticks.
class DivisibilitySigns final : public ExerciseWindow {
 public:
  explicit DivisibilitySigns(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = kWideBoardWithKeyColumn,
                                   .Instruction = "Dấu hiệu chia hết:",
                                   .Row{.DesignWidth = 705},
                                   .Input = InputPanel(TeacherPanel::Divisibility),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  // The type is settled here for a form problem, and LayOutProblem then keeps it; for a teacher's
  // problem it is drawn there instead.
  void MakeFormProblem(Problem& problem) override {
    problem.Quantity1Big = 10;
    problem.Quantity2Big = 9999;
    ChooseQuestionType(Random(), problem);
  }

  void LayOutProblem(const Problem& problem) override {
    // The teacher sets only the range and the kinds of question.
    Problem chosen = problem;
    if (IsTeachersProblem()) ChooseQuestionType(Random(), chosen);
    // The numbers are drawn here and not stored in the problem, so laying out the same problem
    // again can give different ones.
    const DivisibilityQuestion question = MakeDivisibilityQuestion(Random(), chosen);

    top_ = 0;
    // Must be cleared before the type is looked at: only AskForTicks sets it again, and
    // ShowCorrectAnswer would otherwise use the row of an earlier problem.
    ticks_ = nullptr;
    if (question.Type == DivisibilityType::TickMultiples) return AskForTicks(question);
    const QStringList lines = question.Lines();
    AddQuestionLines(lines.first(1));
    // The cards go between the line that introduces them and the rest of the question. A single
    // number gets no card, since it is the one asked about.
    if (question.Numbers.size() > 1) AddNumberCards(question.Numbers);
    AddQuestionLines(lines.sliced(1));
    top_ += 2 * kGap;
    AddLine({&Work().Add<Label>("Câu trả lời:", kHeadingText)});
    top_ += kGap / 2;
    question.Type == DivisibilityType::IsItDivisible ? AskYesOrNo(question) : AskForNumbers(question);
  }

  void AddQuestionLines(const QStringList& lines) {
    for (const QString& line : lines) AddLine({&Work().Add<Label>(line, kQuestionText)});
  }

  // Returns the labels in the order of the numbers, which AskForTicks relies on to pair them. One
  // kGap is left above the cards and one below.
  std::vector<Label*> AddNumberCards(const std::vector<Whole>& numbers) {
    std::vector<Item*> cards;
    std::vector<Label*> labels;
    for (const Whole number : numbers) {
      cards.push_back(&Work().Add<Tray>(kNumberCard));
      labels.push_back(&cards.back()->Add<Label>(QString::number(number), kListText, kNumberCard));
    }
    top_ += kGap;
    AddLine(cards);
    top_ += kGap;
    return labels;
  }

  // Needs a number in Numbers and a divisor other than 0. The two texts and the box form one
  // sentence: for 45 and 9 the expected word is "có", as 45 % 9 is 0.
  void AskYesOrNo(const DivisibilityQuestion& question) {
    Frame().SetKeypad(keypad::kYesOrNo);
    const Whole number = question.Numbers.front();
    auto& box = AddBox(SetAnswer<YesOrNo>(), WordRules(question.Divides(number) ? kYes : kNo, kBoxLength));
    AddLine({&AnswerWords(QString("Số %1").arg(number)), &box,
             &AnswerWords(QString("chia hết cho %1.").arg(question.Divisor))});
  }

  void AskForNumbers(const DivisibilityQuestion& question) {
    Frame().SetKeypad(keypad::kDigitColumn);
    auto& answer = SetAnswer<JudgedNumbers>(question);
    std::vector<Item*> boxes;
    for (const Whole example : question.Examples) {
      boxes.push_back(&AddBox(answer, {.Expected = QString::number(example), .MaxLength = kBoxLength}));
    }
    // A single box stands in a line with its lead; two boxes get captions above them instead.
    // There are two captions, so a question may have no more than two examples.
    if (boxes.size() == 1) return AddLine({&AnswerWords(question.AnswerLead()), boxes.front()});

    const char* const captions[] = {"Số thứ nhất", "Số thứ hai"};
    // In the box's own coordinates. The caption reaches 450 past the box on both sides, 2550 in
    // all, so it is centred over the box, and the captions of two boxes 900 apart meet without
    // overlapping.
    const QRectF above_box(-kGapBetweenBoxes / 2, -kAnswerText.LineHeight() - kGap / 2, kBox.width() + kGapBetweenBoxes,
                           kAnswerText.LineHeight());
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->Add<Label>(captions[i], kAnswerText, above_box);
    // The top is negative, so this moves the line down by the caption's height and its gap.
    // AddLine measures only the boxes and would otherwise set the captions over the heading.
    top_ -= above_box.top();
    AddLine(boxes, kGapBetweenBoxes);
  }

  void AskForTicks(const DivisibilityQuestion& question) {
    Frame().SetKeypad(keypad::kNone);
    AddQuestionLines(question.Lines());
    auto& ticks = SetAnswer<TickRow>([this] { return Holds(TypingLock::FeedbackPicture); });
    ticks_ = &ticks;
    std::vector<Item*> multiples;
    for (int i = 0; Label * label : AddNumberCards(question.Numbers)) {
      const bool is_multiple = question.Divides(question.Numbers[i++]);
      ticks.AddChoice(*label, is_multiple);
      if (is_multiple) multiples.push_back(&SolutionWords(label->Text()));
    }
    // AddLine counted only the height of the cards, so the room for the tick boxes under them is
    // added by hand before the solution's lines.
    top_ += TickRow::kBoxSide + 3 * kGap;
    AddLine({&SolutionWords(QString("Các số chia hết cho %1 là:").arg(question.Divisor))});
    AddLine(multiples, 3 * kGap);
  }

  // A box, and under it the entry that a wrong check shows.
  AnswerBox& AddBox(BoxAnswer& answer, const BoxRules& rules) {
    AnswerBox& box = answer.AddBox(Work(), {{}, kBox}, rules, kBoxStyle);
    AsSolution(box.AddSolution());
    return box;
  }

  Label& AnswerWords(const QString& text) { return Work().Add<Label>(text, kAnswerText); }
  Label& SolutionWords(const QString& text) { return AsSolution(Work().Add<Label>(text, kShownAnswerText)); }

  // Lines are centred on x = 0, each under the one before.
  void AddLine(const std::vector<Item*>& items, double gap = kGap) {
    // The tallest item sets the height, and all are centred on its middle: with top_ at 0, a box
    // 640 high is centred at 320 and the next line starts at 640. No space is added between lines,
    // so callers that want some add it to top_ themselves.
    double height = 0;
    for (const Item* item : items) height = std::max(height, item->Rect().height());
    PlaceInRowAround(items, 0, top_ + height / 2, gap);
    top_ += height;
  }

  // The multiples that the pupil did not tick are ticked in the solution's colour, beside the line that names them.
  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (shown && ticks_) ticks_->ShowWanted();
  }

  double top_ = 0;  // of the next line, while a problem is being laid out
  // Null unless the present question is answered with ticks.
  TickRow* ticks_ = nullptr;
};

}  // namespace

void AddDivisibilitySigns(ExerciseList& list) { list.Add<DivisibilitySigns>("frmDivide2593"); }

}  // namespace quorvia
