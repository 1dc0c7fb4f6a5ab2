#include "core/numbers/fraction_pairs.h"
#include "exercises/fractions/common_denominator.h"
#include "exercises/fractions/fraction_exercises.h"
#include "exercises/fractions/fraction_row.h"
#include "platform/media/movie.h"
#include "services/frame/exercise_list.h"

namespace quorvia {
namespace {

constexpr double kLineGap = 500;

// Two new fractions, judged together: each keeps the value of its given one, over one denominator; the check marks
// the entries that break that. The keyboard keeps to the lengths of the least common denominator; the keypad writes
// on without a limit, so that a larger one can be given, and leaves the highlight where it is.
class CommonDenominatorFields final : public Fields {
 public:
  explicit CommonDenominatorFields(const CommonDenominator& common) : common_(common) {}

  void KeypadKey(const QString& command) override {
    AnswerBox& box = Current();
    if (command == kEraseKey) return Fields::KeypadKey(command);
    if (command.size() == 1 && box.Accepted(command.front())) {
      EmptyReplaced();
      EraseSelection();
    }
    for (const QChar key : command) {
      if (box.Accepted(key)) box.Replace(box.Caret(), 0, key);
    }
  }

  // With the mouse the pupil clicks each box before its keys, at times over twice the least common denominator. A
  // spoiled answer has at times one wrong denominator under both, with the numerators right over the least, as a
  // pupil who slips in finding it writes it.
  void Demonstrate(Hand& hand, Attempt attempt) override {
    if (attempt == Attempt::Spoiled && hand.Choose(3) == 0) {
      const QString wrong = SpoiledEntry(1);
      const QStringList entries{RightEntry(0), wrong, RightEntry(2), wrong};
      if (!common_.Accepts(entries)) {
        if (hand.PrefersMouse()) return ClickAndEnter(hand, entries);
        TypeEntries(hand, entries);
        return;
      }
    }
    if (!hand.PrefersMouse()) return Fields::Demonstrate(hand, attempt);
    const int spoiled = attempt == Attempt::Spoiled ? hand.Choose(Count()) : -1;
    const Whole times = 1 + hand.Choose(2);
    QStringList entries;
    for (int i = 0; i < Count(); ++i) {
      QString entry = QString::number(RightEntry(i).toLongLong() * times);
      if (i == spoiled) entry.back() = QChar(u'0' + (entry.back().digitValue() + 1) % 10);
      entries.append(entry);
    }
    ClickAndEnter(hand, entries);
  }

  std::vector<QStringList> RightAnswers() const override { return common_.RightAnswersNear(Texts()); }

 private:
  QStringList Texts() const {
    QStringList entries;
    for (int i = 0; i < Count(); ++i) entries.append(Box(i).Text());
    return entries;
  }

  void ClickAndEnter(Hand& hand, const QStringList& entries) {
    for (int i = 0; i < Count(); ++i) {
      hand.Click(Box(i));
      hand.Enter(entries[i]);
      hand.Note(Box(i).Text());
    }
  }

  bool IsBoxRight(int index) const override { return !common_.WrongEntries(Texts())[index]; }

  CommonDenominator common_;
};

// Two fractions brought to a common denominator, any common one.
class CommonDenominators final : public ExerciseWindow {
 public:
  explicit CommonDenominators(Classroom& classroom)
      : ExerciseWindow(classroom, {.Instruction = "Quy đồng mẫu số hai phân số sau:",
                                   .Input = InputPanel(TeacherPanel::CommonDenominators),
                                   .CentresProblem = true,
                                   .ChecksEmptyAnswer = true,
                                   .GradesEmptyAnswerAtNext = true}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    // The generator leaves how the denominators relate in UnitIndex and their limit in ProblemMode.
    const FractionPair pair = MakeFractionPair(Random(), problem.UnitIndex, problem.ProblemMode);
    problem.Fraction1Numerator = pair.First.Numerator;
    problem.Fraction1Denominator = pair.First.Denominator;
    problem.Fraction2Numerator = pair.Second.Numerator;
    problem.Fraction2Denominator = pair.Second.Denominator;
  }

  void LayOutProblem(const Problem& problem) override {
    const CommonDenominator common(FractionOf(problem.Fraction1Numerator, problem.Fraction1Denominator),
                                   FractionOf(problem.Fraction2Numerator, problem.Fraction2Denominator));
    auto& answer = SetAnswer<CommonDenominatorFields>(common);
    const auto least_length = static_cast<int>(QString::number(common.Least).size());
    double top = 0;
    for (const auto& [given, factor] :
         {std::pair(common.First, common.FirstFactor), std::pair(common.Second, common.SecondFactor)}) {
      Item& line = Work().Add<Item>();
      FractionRow row(line, answer, [this](Item& item) { AsSolution(item); });
      row.AddFraction(given);
      row.AddSign("=");
      // The numerator's box is as long as the product that the solution writes.
      const QString product = QString("%1 × %2").arg(given.Numerator).arg(factor);
      row.AskFraction({given.Numerator * factor, common.Least}, static_cast<int>(product.size()) - 2, least_length);
      row.ShowBeside(product, QString::number(common.Least));
      row.Finish();
      const QRectF drawn = line.childrenBoundingRect();
      line.setPos(0, top - drawn.top());
      top += drawn.height() + kLineGap;
    }
    // Every arrow goes on to the next box or back to the one before.
    for (int i = 0; i < answer.Count(); ++i) {
      const int previous = std::max(i - 1, 0);
      const int next = std::min(i + 1, answer.Count() - 1);
      for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up}) answer.Link(i, key, previous);
      for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down}) answer.Link(i, key, next);
    }
  }
};

}  // namespace

void AddCommonDenominators(ExerciseList& list) { list.Add<CommonDenominators>("frmquydongMS"); }

}  // namespace quorvia
