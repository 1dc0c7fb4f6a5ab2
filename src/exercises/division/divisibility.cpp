/*
 * Asks about divisibility in one of three ways: a yes or no, one or two numbers to write, or a
 * list to tick. LayOutProblem has a DivisibilityQuestion made from the problem, and its type and
 * examples decide which answer object and boxes are built. The parts are laid out from top to
 * bottom through the shared line_, so the order of the calls is the order on the board.
 * JudgedNumbers keeps its own copy of the question and asks it for the verdict on the entries.
 */
#include <algorithm>

#include "exercises/division/divisibility_question.h"
#include "exercises/division/division_exercises.h"
#include "exercises/division/tick_row.h"
#include "services/answers/word_fields.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr TextStyle kQuestionText{.Points = 18, .Colour{0xC0, 0xFF, 0xFF}};
constexpr TextStyle kListText{.Points = 23, .Colour = kQuestionText.Colour};
constexpr TextStyle kHeadingText{.Points = 16, .Colour{0xFF, 0xFF, 0x80}};
constexpr TextStyle kAnswerText{.Points = 18, .Colour{0xFF, 0xFF, 0xC0}};
constexpr TextStyle kShownAnswerText{.Points = 20, .Colour{0xFF, 0xC0, 0xFF}};
const BoxStyle kBoxStyle{.Text{.Colour = kAnswerText.Colour}, .Fill{0x00, 0x80, 0x00}, .HintText{{0xC0, 0xC0, 0xFF}}};

constexpr QSizeF kBox{1455, 555};
// Holds the five letters of "không" as well as a number of up to six digits.
constexpr int kBoxLength = 6;
constexpr double kLineStep = 520;
constexpr double kIndent = 450;
constexpr double kWordGap = 100;
constexpr double kNumberGap = 500;

constexpr auto kYes = "có";
constexpr auto kNo = "không";
constexpr auto kYesKey = "0";

// "có" or "không", typed or put in whole by a key.
class YesOrNo final : public WordFields {
 public:
  YesOrNo() : WordFields("12345678 ") {}

  // Each key but "0" stands for "không"; the "1" clicked in Enter is just one of them.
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
  explicit JudgedNumbers(DivisibilityQuestion question) : Fields(Advance::Never), question_(std::move(question)) {}

  void Hint() override {
    for (int i = 0; i < Count(); ++i) Box(i).SetText(RightEntry(i), AnswerBox::State::Hinted);
  }

  // On the keyboard it is a digit too many that leads on to the second box; on the keypad, the last that fits.
  void Type(QChar character) override {
    // With six digits in the box, a seventh only moves to the next box and is not entered there. A
    // character that the box does not accept goes to the base class and does not lead on.
    Current().IsFull() && Current().Accepted(character) ? MoveOn() : Fields::Type(character);
  }

  void KeypadKey(const QString& command) override {
    Fields::KeypadKey(command);
    if (Current().IsFull()) MoveOn();
  }

 private:
  void MoveOn() { SetCurrentBox(NextBoxIndex(CurrentBox())); }

  // The entries are judged together because one verdict can rest on another box: for a sum
  // divisible by 5, 13 is right in the second box beside 12 but wrong beside 11.
  bool IsBoxRight(int index) const override { return question_.Judge(Entries(&AnswerBox::Text))[index]; }

  // The next number above the example that does not do as well.
  QString SpoiledEntry(int index) const override {
    // The other boxes keep their right entries, so only this one can spoil the answer. Among
    // multiples of 5, 20 becomes 21, but the first number of a two-digit pair climbs to 100, since
    // it is judged by its length and not by the sum.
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
class frmDivide2593 final : public ExerciseWindow {
 public:
  explicit frmDivide2593(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = kWideBoardWithKeyColumn,
                                   .Instruction = "Dấu hiệu chia hết:",
                                   .Row{.DesignWidth = 705},
                                   .Input = InputPanel(InputWindow::frmInputTQTimer, 8),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.Quantity1Big = 10;
    problem.Quantity2Big = 9999;
    ChooseQuestionType(Random(), problem);
  }

  void LayOutProblem(const Problem& problem) override {
    // The teacher sets only the range and the kinds of question.
    Problem chosen = problem;
    // Works on the copy, so the teacher's problem keeps its own type and another layout may draw a
    // different one. A form problem already had its type chosen in MakeFormProblem.
    if (IsTeachersProblem()) ChooseQuestionType(Random(), chosen);
    const DivisibilityQuestion question = MakeDivisibilityQuestion(Random(), chosen);

    // The member still holds the end of the last layout, and without the reset a new problem would
    // start below it.
    line_ = 0;
    if (question.Type == DivisibilityType::TickMultiples) return LayOutTicks(question);
    AddQuestion(question);
    line_ += kLineStep / 2;
    AddLine({&Work().Add<Label>("Câu trả lời:", kHeadingText)}, 0);
    line_ += kWordGap;
    if (question.Type == DivisibilityType::IsItDivisible) return AskYesOrNo(question);
    AskForNumbers(question);
  }

  // Returns the labels of the listed numbers.
  std::vector<Item*> AddQuestion(const DivisibilityQuestion& question) {
    std::vector<Item*> list;
    for (const QString& line : question.Lines()) {
      AddLine({&Work().Add<Label>(line, kQuestionText)}, 0);
      // The numbers go in once, right after the first line, "Trong các số sau:", and the rest of
      // the question follows under them. A single number already stands in the wording, and
      // questions that ask for numbers to be written list none.
      if (question.Numbers.size() <= 1 || !list.empty()) continue;
      for (const Whole number : question.Numbers)
        list.push_back(&Work().Add<Label>(QString::number(number), kListText));
      line_ += kWordGap / 2;
      AddLine(list, kIndent, kNumberGap);
      line_ += kWordGap / 2;
    }
    return list;
  }

  void AskYesOrNo(const DivisibilityQuestion& question) {
    Frame().SetKeypad("YN.swf");
    const Whole number = question.Numbers.front();
    auto& box = AddBox(SetAnswer<YesOrNo>(), WordRules(question.Divides(number) ? kYes : kNo, kBoxLength));
    AddLine({&AnswerWords(QString("Số %1").arg(number)), &box,
             &AnswerWords(QString("chia hết cho %1.").arg(question.Divisor))});
  }

  void AskForNumbers(const DivisibilityQuestion& question) {
    Frame().SetKeypad("mangsoBe.swf");
    auto& answer = SetAnswer<JudgedNumbers>(question);
    std::vector<Item*> boxes;
    for (const Whole example : question.Examples) {
      // The example is what the solution shows and what SpoiledEntry starts from. The marking goes
      // through Judge, so where any fitting number will do, others are right as well.
      boxes.push_back(&AddBox(answer, {.Expected = QString::number(example), .MaxLength = kBoxLength}));
    }
    if (boxes.size() == 1) return AddLine({&AnswerWords(question.AnswerLead()), boxes.front()});

    const std::vector<Item*> captions{&AnswerWords("Số thứ nhất"), &AnswerWords("Số thứ hai")};
    // Leaves a free line above the boxes for the captions, which are set back by the same
    // kLineStep below.
    line_ += kLineStep;
    AddLine(boxes, 2 * kIndent, 2 * kNumberGap);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // Centres each caption over its box. The boxes must have been placed by now, because their
      // positions are read here.
      captions[i]->setPos(boxes[i]->Area().center().x() - captions[i]->Rect().center().x(), boxes[i]->y() - kLineStep);
    }
  }

  void LayOutTicks(const DivisibilityQuestion& question) {
    Frame().SetKeypad({});
    const std::vector<Item*> list = AddQuestion(question);
    auto& ticks = SetAnswer<TickRow>([this] { return Frame().ShowsFeedbackPicture(); });
    QStringList multiples;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const bool is_multiple = question.Divides(question.Numbers[i]);
      // The cast holds because AddQuestion puts nothing but Labels in its list. They are in the
      // order of question.Numbers, so one index serves both.
      ticks.AddChoice(static_cast<Label&>(*list[i]), is_multiple);
      if (is_multiple) multiples.append(QString::number(question.Numbers[i]));
    }
    line_ += 2 * kLineStep;
    const QString lead = QString("Các số chia hết cho %1 là:").arg(question.Divisor);
    // The lead stands at the left edge and the multiples are indented under it. Both are added as
    // solution text.
    for (const QString& text : {lead, multiples.join("     ")}) {
      AddLine({&AsSolution(Work().Add<Label>(text, kShownAnswerText))}, text == lead ? 0 : kIndent);
    }
  }

  // A box, and under it the entry that a wrong check shows.
  AnswerBox& AddBox(BoxAnswer& answer, const BoxRules& rules) {
    AnswerBox& box = answer.AddBox(Work(), {{}, kBox}, rules, kBoxStyle);
    // The solution is a child of the box and is placed relative to it, so it moves along when the
    // row is laid out later.
    AsSolution(box.Add<Label>(rules.Expected, kShownAnswerText, box.Rect().translated(0, kBox.height())));
    return box;
  }

  Label& AnswerWords(const QString& text) { return Work().Add<Label>(text, kAnswerText); }

  // Places the row with its middle at line_ and then steps on, so extra space added to line_
  // before a call moves that row and those after it.
  void AddLine(const std::vector<Item*>& items, double left = kIndent, double gap = kWordGap) {
    PlaceInRow(items, left, line_, gap);
    line_ += kLineStep;
  }

  double line_ = 0;  // the middle of the next line, while a problem is being laid out
};

}  // namespace

void AddDivisibility(ExerciseList& list) { list.Add<frmDivide2593>("frmDivide2593"); }

}  // namespace quorvia
