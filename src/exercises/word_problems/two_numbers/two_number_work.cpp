/*
 * Turns the number slots of a problem into its question, its lines of working with the entries
 * accepted in them, and the data of its diagram. DrawTwoNumbers fills the slots; WorkOf and
 * SegmentsOf then read them, and must agree on which number comes first. Lines and Rows run in
 * parallel: each line has one row at the same index, and each form of that row has one entry for
 * each "[]" of the line. CorrectedLine depends on this when it puts a row's entries back into its
 * line.
 */
#include "exercises/word_problems/two_numbers/two_number_work.h"

#include <algorithm>

#include "core/text.h"
#include "exercises/word_problems/story_text.h"
#include "generators/word_problems/two_numbers.h"

namespace quorvia {
namespace {

// Marks the place of an entry box among a line's pieces; any other piece is printed text.
const QString kBox = "[]";

QString N(Whole n) { return QString::number(n); }

// The names of the two numbers as a story or a plain problem has them, in lower case as they stand in a sentence.
struct Names {
  QString First;
  QString Second;
};

}  // namespace

// Any variant that is neither of the ratio kinds counts as a sum and difference.
TwoNumberKind KindOf(const Problem& problem) {
  if (problem.ProblemVariant == static_cast<Whole>(TwoNumberKind::SumAndRatio)) return TwoNumberKind::SumAndRatio;
  if (problem.ProblemVariant == static_cast<Whole>(TwoNumberKind::DifferenceAndRatio)) {
    return TwoNumberKind::DifferenceAndRatio;
  }
  return TwoNumberKind::SumAndDifference;
}

const char* TemplateFileOf(TwoNumberKind kind) {
  switch (kind) {
    case TwoNumberKind::SumAndDifference:
      return kSumDifferenceTemplateFile;
    case TwoNumberKind::SumAndRatio:
      return kSumRatioTemplateFile;
    case TwoNumberKind::DifferenceAndRatio:
      return kDifferenceRatioTemplateFile;
  }
  return kSumDifferenceTemplateFile;
}

bool ShowsWork(const Problem& problem) { return problem.ProblemMode != two_numbers::kNumbersOnly; }

// UnitIndex can leave the diagram out for the ratio kinds only; for a sum and difference it isn't
// consulted.
bool ShowsDiagram(const Problem& problem) {
  return problem.ProblemMode == two_numbers::kWithDiagram &&
         (KindOf(problem) == TwoNumberKind::SumAndDifference || problem.UnitIndex != two_numbers::kDiagramLeftOut);
}

// On false the problem is unchanged, since nothing is stored before the draw has succeeded, so a
// caller can draw again without a record. Operand1 holds the sum, or the difference for
// DifferenceAndRatio; Operand2 and Operand3 hold the ratio's terms as given, unless Operand2 is
// the difference.
bool DrawTwoNumbers(Problem& problem, const TwoNumberRatioRecord* record, RandomSource& random) {
  const TwoNumberKind kind = KindOf(problem);
  const std::optional<TwoNumbers> drawn = DrawTwoNumbersOfKind(random, static_cast<Whole>(kind), record, true);
  if (!drawn) return false;
  const bool story = record != nullptr;
  if (kind == TwoNumberKind::SumAndDifference) {
    problem.Operand1 = drawn->Sum();
    problem.Operand2 = drawn->Difference();
  } else {
    problem.Operand1 = kind == TwoNumberKind::SumAndRatio ? drawn->Sum() : drawn->Difference();
    problem.Operand2 = drawn->Ratio.Numerator;
    problem.Operand3 = drawn->Ratio.Denominator;
  }
  // In such a story AnswerBig is the number named first, not always the larger: a sum of 50 in the
  // ratio 2/3 stores 20 and 30, while the same numbers without a story are stored as 30 and 20.
  const bool by_parts = story && kind == TwoNumberKind::SumAndRatio;
  problem.AnswerBig = by_parts ? drawn->First : drawn->Larger();
  problem.AnswerSmall = by_parts ? drawn->Second : drawn->Smaller();
  // These slots choose the way of working. The ratio kinds have one way each and leave them as
  // they are.
  if (kind == TwoNumberKind::SumAndDifference) {
    problem.ProblemKind = random.RandomBetween(1, 2);
    problem.QuestionSubType = random.RandomBetween(1, 2);
  }
  return true;
}

namespace {

// A line of working and the forms in which it may be written.
void AddLine(TwoNumberWork& work, const QString& caption, QStringList pieces, const QString& unit) {
  // Adds no row: the caller must follow each call with one Rows.AddRow, or the later rows no
  // longer match their lines.
  work.Lines.push_back({Capitalised(caption.trimmed()), std::move(pieces), unit});
}

// Two numbers, a sign and their result, each in a box.
QStringList WithSign(const QString& sign) { return {kBox, sign, kBox, "=", kBox}; }

// From the sum S and the difference D: twice one of the numbers, that number, then the other.
void WorkFromSumAndDifference(const Problem& problem, const Names& names, const QString& unit, TwoNumberWork& work) {
  // With S = 50 and D = 10, B is 30 and s is 20. Through the smaller number: 50 − 10 = 40, 40 : 2
  // = 20, then 20 + 10 or 50 − 20 = 30. Through the larger: 50 + 10 = 60, 60 : 2 = 30, then 30 −
  // 10 or 50 − 30 = 20.
  const Whole S = problem.Operand1;
  const Whole D = problem.Operand2;
  const Whole B = problem.AnswerBig;
  const Whole s = problem.AnswerSmall;
  const bool through_smaller = problem.ProblemKind != two_numbers::kThroughLarger;
  const bool adds_difference = problem.QuestionSubType == two_numbers::kAddsDifference;
  if (through_smaller) {
    AddLine(work, "Hai lần " + names.Second + " là:", WithSign("−"), unit);
    work.Rows.AddRow({{N(S), N(D), N(S - D)}});
    // The divisor 2 is printed, not entered, so the row has two entries.
    AddLine(work, names.Second + " là:", {kBox, ":", "2", "=", kBox}, unit);
    work.Rows.AddRow({{N(S - D), N(s)}});
    // The printed sign settles the way here, so only the way drawn is accepted. The addition takes
    // its terms in either order.
    AddLine(work, names.First + " là:", WithSign(adds_difference ? "+" : "−"), unit);
    if (adds_difference) {
      work.Rows.AddRow({{N(s), N(D), N(B)}, {N(D), N(s), N(B)}});
    } else {
      work.Rows.AddRow({{N(S), N(s), N(B)}});
    }
  } else {
    AddLine(work, "Hai lần " + names.First + " là:", WithSign("+"), unit);
    work.Rows.AddRow({{N(S), N(D), N(S + D)}, {N(D), N(S), N(S + D)}});
    AddLine(work, names.First + " là:", {kBox, ":", "2", "=", kBox}, unit);
    work.Rows.AddRow({{N(S + D), N(B)}});
    AddLine(work, names.Second + " là:", WithSign("−"), unit);
    // Both ways of finding the smaller number are right; the one drawn is the solution shown.
    const QStringList by_difference = {N(B), N(D), N(s)};
    const QStringList by_sum = {N(S), N(B), N(s)};
    // Both ways share the minus sign, so one line can accept either; the order of the forms
    // carries the choice.
    work.Rows.AddRow(adds_difference ? std::vector<QStringList>{by_difference, by_sum}
                                     : std::vector<QStringList>{by_sum, by_difference});
  }
}

// From the sum or the difference S and the ratio m/n: the number of equal parts that S holds, the first number from
// them, then the second. A story counts its parts as "phần".
void WorkFromRatio(const Problem& problem, const Names& names, const QString& unit, bool story, TwoNumberWork& work) {
  // The sum or the difference, by the kind; m and n keep the order in which the question states
  // them.
  const Whole S = problem.Operand1;
  const Whole m = problem.Operand2;
  const Whole n = problem.Operand3;
  const Whole B = problem.AnswerBig;
  const Whole s = problem.AnswerSmall;
  const Whole larger_term = std::max(m, n);
  const Whole smaller_term = std::min(m, n);
  const QString parts = story ? "phần" : "";
  if (KindOf(problem) == TwoNumberKind::SumAndRatio) {
    AddLine(work, "Tổng số phần bằng nhau là:", WithSign("+"), parts);
    work.Rows.AddRow({{N(m), N(n), N(m + n)}, {N(n), N(m), N(m + n)}});
    // In a story the first number is that of m parts; with numbers alone, the larger one.
    const Whole first_term = story ? m : larger_term;
    AddLine(work, names.First + " là:", {kBox, ":", kBox, "×", kBox, "=", kBox}, unit);
    // With a sum of 50 and the ratio 2/3, a story has 50 : 5 × 2 = 20 and numbers alone 50 : 5 × 3
    // = 30. The result has to equal AnswerBig, so this choice of term must stay in step with the
    // one in DrawTwoNumbers.
    work.Rows.AddRow({{N(S), N(m + n), N(first_term), N(B)}});
    AddLine(work, names.Second + " là:", WithSign("−"), unit);
    work.Rows.AddRow({{N(S), N(B), N(s)}});
  } else {
    // The pupil divides by d, so the two terms must differ. A difference of 12 in the ratio 5/2
    // gives d = 3, 12 : 3 × 5 = 20 and 20 − 12 = 8.
    const Whole d = larger_term - smaller_term;
    AddLine(work, "Hiệu số phần bằng nhau là:", WithSign("−"), parts);
    work.Rows.AddRow({{N(larger_term), N(smaller_term), N(d)}});
    // Unlike in a sum, the first name goes with the larger number in a story too, whichever term
    // of the ratio is larger.
    AddLine(work, names.First + " là:", {kBox, ":", kBox, "×", kBox, "=", kBox}, unit);
    work.Rows.AddRow({{N(S), N(d), N(larger_term), N(B)}});
    AddLine(work, names.Second + " là:", WithSign("−"), unit);
    work.Rows.AddRow({{N(B), N(S), N(s)}});
  }
}

// The story of the record with the problem's numbers, or the plain problem of numbers alone.
QString QuestionOf(const Problem& problem, const TwoNumberRecord* record) {
  const TwoNumberKind kind = KindOf(problem);
  const Whole given = problem.Operand1;
  if (record) {
    // <A> stands for the sum or difference in every kind; the other placeholders depend on the
    // kind.
    std::vector<std::pair<QString, QString>> fillers = {{"<A>", N(given)}};
    if (kind == TwoNumberKind::SumAndDifference) {
      fillers.emplace_back("<B>", N(problem.Operand2));
    } else {
      fillers.emplace_back("<m>", N(problem.Operand2));
      fillers.emplace_back("<n>", N(problem.Operand3));
    }
    return FillStory(record->Content.trimmed(), fillers);
  }
  if (kind == TwoNumberKind::SumAndDifference) {
    return QString("Tổng của hai số là %1. Hiệu của hai số đó là %2. Tìm hai số đó.").arg(given).arg(problem.Operand2);
  }
  // Each arg() fills the lowest marker left, so the calls must keep this order. The ratio is
  // printed as given, even when its first term is the smaller.
  return QString("%1 của hai số là %2. Tỉ số của hai số đó là %3/%4. Tìm hai số đó.")
      .arg(kind == TwoNumberKind::SumAndRatio ? "Tổng" : "Hiệu")
      .arg(given)
      .arg(problem.Operand2)
      .arg(problem.Operand3);
}

}  // namespace

// A null record means numbers alone. The rows of working come before the two of the answer, and a
// problem without working has just those two.
TwoNumberWork WorkOf(const Problem& problem, const TwoNumberRecord* record) {
  const QString unit = record ? record->Unit.trimmed() : QString();
  // The default names mean the larger and the smaller number, which fits because AnswerBig is the
  // larger whenever there is no record.
  const Names names = record ? Names{record->FirstQuantityName.trimmed(), record->SecondQuantityName.trimmed()}
                             : Names{"số lớn", "số bé"};
  TwoNumberWork work;
  work.First = Capitalised(names.First.trimmed());
  work.Second = Capitalised(names.Second.trimmed());
  if (ShowsWork(problem)) {
    if (KindOf(problem) == TwoNumberKind::SumAndDifference) {
      WorkFromSumAndDifference(problem, names, unit, work);
    } else {
      WorkFromRatio(problem, names, unit, record != nullptr, work);
    }
  }
  // One box and one form for each number, so the two can't be entered in exchanged order.
  for (const auto& [name, value] :
       {std::pair{names.First, problem.AnswerBig}, std::pair{names.Second, problem.AnswerSmall}}) {
    work.Lines.push_back({Capitalised(name.trimmed()) + ":", {kBox}, unit, true});
    work.Rows.AddRow({{N(value)}});
  }
  work.Question = QuestionOf(problem, record);
  return work;
}

// Only the names come from the work; the lengths and labels come from the problem's slots.
TwoSegments SegmentsOf(const Problem& problem, const TwoNumberWork& work) {
  TwoSegments segments{.FirstName = work.First, .SecondName = work.Second};
  switch (KindOf(problem)) {
    case TwoNumberKind::SumAndDifference:
      segments.First = problem.AnswerBig;
      segments.Second = problem.AnswerSmall;
      segments.Sum = QString::number(problem.Operand1);
      segments.Difference = QString::number(problem.Operand2);
      // The dots belong to the way through the larger number, where S + D is twice that number.
      segments.DifferenceAdded = problem.ProblemKind == two_numbers::kThroughLarger;
      break;
    case TwoNumberKind::SumAndRatio: {
      const bool story = problem.ProblemOption == two_numbers::kStory;
      // The lengths are numbers of parts, in the order of the names: for 2/3 a story has 2 parts
      // above 3, numbers alone 3 above 2.
      segments.First = story ? problem.Operand2 : std::max(problem.Operand2, problem.Operand3);
      segments.Second = story ? problem.Operand3 : std::min(problem.Operand2, problem.Operand3);
      segments.InParts = true;
      segments.Sum = QString::number(problem.Operand1);
      break;
    }
    case TwoNumberKind::DifferenceAndRatio:
      // The larger term is on top, so the marked piece spans the difference in parts and is
      // labelled with the real difference. Sum stays empty, which leaves out the brace.
      segments.First = std::max(problem.Operand2, problem.Operand3);
      segments.Second = std::min(problem.Operand2, problem.Operand3);
      segments.InParts = true;
      segments.Difference = QString::number(problem.Operand1);
      break;
  }
  return segments;
}

QString CorrectedLine(const TwoNumberLine& line, const SteppedRows& rows, int row, const QStringList& texts) {
  // Filled up with empty texts to one for each box, since a solution may be asked for before there
  // are any entries.
  QStringList all = texts;
  while (all.size() < rows.BoxCount()) all.append(QString());
  // The texts entered decide which of the row's accepted forms is shown.
  const QStringList& entries = rows.Row(row).Forms[rows.FormOfRow(row, all)].Entries;
  QStringList shown;
  int next = 0;
  // The index moves on only at a box: the pieces of a halving with the entries 40 and 20 become
  // "40 : 2 = 20". A line with more boxes than its form has entries would read past the end.
  for (const QString& piece : line.Pieces) shown.append(piece == "[]" ? entries[next++] : Printed(piece));
  if (!line.Unit.isEmpty()) shown.append(line.Unit);
  // A line of working opens with "= " because it continues from its caption; an answer shows just
  // its number and unit.
  return (line.IsAnswer ? QString() : "= ") + shown.join(u' ');
}

// Only a piece that is exactly "x" changes, so letters within a longer piece are left alone.
QString Printed(const QString& piece) { return piece == "x" ? "×" : piece; }

}  // namespace quorvia
