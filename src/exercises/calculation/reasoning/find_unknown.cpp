/*
 * Sets an equation with one unknown and asks for its value, with or without the working that leads
 * to it. Equation supplies the texts, EquationLines aligns them at the "=", and EquationFields
 * adds the answer fields as further steps of those same lines, which therefore have to exist
 * first. A second EquationLines in a figure of its own writes the solution. One flag, taken from
 * the problem's variant, decides on the working for both, so fields and solution show the same
 * steps.
 */
#include <QPainter>

#include "core/numbers/signs.h"
#include "exercises/calculation/calculation_exercises.h"
#include "exercises/calculation/reasoning/equation.h"
#include "exercises/calculation/reasoning/working_fields.h"
#include "services/blocks/columns/digit_row.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// The solution and the feedback take the place of the keys.
constexpr BoardLayout kLayout{.Board = kWideBoardWithKeyRow.Board,
                              .Work{1060, 2150, 9880, 2850},
                              .Keypad{1400, 5850, 9200, 850},
                              .FeedbackAnimation{7250, 5400, 1750, 1400}};
constexpr QRectF kSolutionRoom{1140, 5150, 5950, 1700};
constexpr double kSolutionZoom = 1.15;
constexpr QPointF kHeadingStart{330, 440};

constexpr double kLinePitch = 620;
constexpr double kSolutionPitch = 490;
constexpr double kSpacing = 110;
constexpr int kShortestField = 5;
constexpr Whole kFullWorking = 1;

constexpr TypeScale kType = type::kOrdinary;
constexpr TextStyle kHeading{.Points = kType.Heading(), .Colour = palette::kHeading.OnBoard};

// The unknown is italic, so that it is never taken for a multiplication sign.
class UnknownLetter final : public Item {
 public:
  UnknownLetter(Item* parent, const QString& letter)
      : Item(parent, {0, 0, kStyle.Width(letter), kCell.height()}), letter_(letter) {}

  std::optional<Footprint> Occupies() const override { return Footprint{Rect(), "letter " + letter_}; }

 private:
  static constexpr TextStyle kStyle{.Points = kType.Entry(), .Colour = palette::kGiven.OnBoard};

  void Paint(QPainter& painter) override {
    QFont font = kStyle.Font();
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(kStyle.Colour);
    TextListening::Note(painter, font, letter_);
    // The point given to drawText lies on the baseline, not at the top. An H has nothing below the
    // baseline, so the bottom of its ink gives the right height even for a y.
    painter.drawText(QPointF(0, LineInk(Rect(), "H", {}).bottom()), letter_);
  }

  QString letter_;
};

// Lines of an equation, one under the other with their "=" in one column.
class EquationLines final : public Item {
 public:
  EquationLines(Item* parent, const Equation& equation, const TextStyle& style, double pitch)
      : Item(parent), letter_(equation.Letter), style_(style), pitch_(pitch) {
    // The equation takes the first line, so that each later step falls below it.
    AddLine(Written(equation.LeftSide), Written({equation.RightSide}));
  }

  // Makes the items for the terms but does not place them; AddLine does that.
  std::vector<Item*> Written(const QStringList& terms) {
    std::vector<Item*> items;
    for (const QString& term : terms) {
      // The cast gives both branches one type, as pointers to a letter and to a label have none in
      // common.
      items.push_back(term == Equation::kUnknown ? static_cast<Item*>(&Add<UnknownLetter>(letter_))
                                                 : &Add<Label>(PrintedSign(term), style_));
    }
    return items;
  }

  // The unknown equals these.
  void AddStep(const std::vector<Item*>& right_side) { AddLine(Written({Equation::kUnknown}), right_side); }

 private:
  // The right side is taken by value because the "=" is put in front of it.
  void AddLine(const std::vector<Item*>& left_side, std::vector<Item*> right_side) {
    const double middle = lines_++ * pitch_;
    // The left side ends at -110 and the "=" starts at 0, so the signs stay in one column however
    // long the left side is. At a pitch of 620 the lines lie at 0, 620 and 1240.
    PlaceInRowEndingAt(left_side, -kSpacing, middle, kSpacing);
    right_side.insert(right_side.begin(), &Add<Label>("=", style_));
    PlaceInRow(right_side, 0, middle, kSpacing);
  }

  QString letter_;
  TextStyle style_;
  double pitch_;
  int lines_ = 0;
};

// The fields of the working, if it is asked for, and last that of the value.
class EquationFields final : public WorkingFields {
 public:
  EquationFields(EquationLines& lines, const Equation& equation, bool with_working) : WorkingFields(BoxStyle{}) {
    if (with_working) AddWorking(lines, equation);
    lines.AddStep({&AddNaturalNumber(lines, equation.Value)});
    // The value's field comes last and so has the highest index. With the working b + a in fields
    // 0 to 2 the value is field 3: Down leads there from each field, Up leads from it to field 0
    // and elsewhere stays put. Without working the value is field 0 and links to itself.
    const int value = Count() - 1;
    for (int index = 0; index <= value; ++index) {
      Link(index, Qt::Key_Down, value);
      Link(index, Qt::Key_Up, index == value ? 0 : index);
    }
  }

  // Signs alone are no answer.
  bool IsEntered() const override {
    for (int index = 0; index < Count(); ++index) {
      // The expected text, not the typed one, tells a number field from a sign field. One filled
      // number field is enough, in the working or for the value.
      if (IsNaturalNumber(Box(index).Rules().Expected) && !Box(index).IsEmpty()) return true;
    }
    return false;
  }

  bool IsCurrentHinted() const { return Current().CurrentState() == AnswerBox::State::Hinted; }

 private:
  void AddWorking(EquationLines& lines, const Equation& equation) {
    std::vector<Item*> fields;
    for (const QString& term : equation.Working) {
      // Working starts with a number and alternates with signs. These are the first fields, so
      // Count() starts at 0 and an even count means a number. Adding the value's field earlier
      // would swap the two kinds.
      fields.push_back(Count() % 2 == 0 ? &AddNaturalNumber(lines, term) : &AddSign(lines, term));
    }
    lines.AddStep(fields);
    if (const auto pair = equation.Interchangeable()) {
      // Places in Working are also field indices, again because these fields come first. In c - b
      // - a the pair is 2 and 4, the two numbers taken away; in b + a it is 0 and 2.
      AllowEitherOrder(pair->first, pair->second);
    }
  }

  AnswerBox& AddNaturalNumber(Item& parent, const QString& number) {
    // Count() is the index that the field about to be added will get, so this has to come before
    // AddNumber.
    RequireForm(Count(), IsNaturalNumber);
    // 12 and 12345 get the same limit of five characters, so the limit does not tell how long a
    // short number is. A number of seven digits gets seven.
    return AddNumber(parent, {.Expected = number, .MaxLength = std::max<int>(kShortestField, number.size())});
  }
};

// An equation with one unknown, solved with its working or by the value alone.
class FindUnknown final : public ExerciseWindow {
 public:
  explicit FindUnknown(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kLayout,
                                   .BoardPicture = 1,
                                   .Keypad = keypad::kDigitsAndSigns,
                                   .Row{.DesignWidth = 705},
                                   .Input = InputPanel(TeacherPanel::UnknownNumber),
                                   .Lock = TypingLock::FeedbackAnimation}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    // Variant 1 asks for the full working, 2 for the value alone.
    problem.ProblemVariant = Random().RandomBetween(1, 2);
    // Kind 1 writes the unknown as x.
    problem.ProblemKind = 1;
  }

  void LayOutProblem(const Problem& problem) override {
    const Equation equation(problem);
    const bool with_working = problem.ProblemVariant == kFullWorking;
    PlaceInRow({&Page().Add<Label>("Tìm ", kHeading), &Page().Add<UnknownLetter>(equation.Letter),
                &Page().Add<Label>(":", kHeading)},
               kHeadingStart.x(), kHeadingStart.y(), 30);
    fields_ = &SetAnswer<EquationFields>(Work().Add<EquationLines>(equation, TextStyle{}, kLinePitch), equation,
                                         with_working);
    LayOutSolution(equation, with_working);
  }

  void LayOutSolution(const Equation& equation, bool with_working) {
    // The room is given in scene coordinates, but the figure is a child of the page and needs the
    // page's own.
    auto& solution = AsSolution(Page().Add<Figure>(Page().mapRectFromScene(kSolutionRoom), kSolutionZoom));
    auto& lines = solution.Add<EquationLines>(equation, kSolutionText, kSolutionPitch);
    if (with_working) lines.AddStep(lines.Written(equation.Working));
    lines.AddStep(lines.Written({equation.Value}));
    // The heading stands left of the longest left side, so the bounds are measured after the steps
    // have been added.
    PlaceInRowEndingAt({&solution.Add<Label>("Bài giải:", kHeading)}, lines.childrenBoundingRect().left() - kSpacing,
                       0);
    solution.Fit();
  }

  // A hint that already shows is not charged again.
  void ShowHint() override {
    // The test is on the current field, so moving to another field that has no hint yet makes a
    // new hint count again.
    if (!fields_->IsCurrentHinted()) ExerciseWindow::ShowHint();
  }

  // Set by each layout and read by ShowHint, which therefore needs a layout before it.
  EquationFields* fields_ = nullptr;
};

}  // namespace

void AddFindUnknown(ExerciseList& list) { list.Add<FindUnknown>("frmFindX"); }

}  // namespace quorvia
