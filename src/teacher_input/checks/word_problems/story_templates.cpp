/*
 * Checks the two numbers of a one-step or two-step story and files them in the draft, and works
 * out a first step while the teacher is still typing. Both checks read their numbers through
 * StoryNumbers, which refuses bad boxes before any arithmetic, then apply the rule of the chosen
 * operation. The one-step check counts operations from 0 and the others from 1, so the codes
 * cannot be swapped between them.
 */
#include "teacher_input/checks/word_problems/story_templates.h"

#include "core/number_text.h"

namespace quorvia::input {
namespace {

constexpr Whole kLargestProduct = 1000;

// The two numbers, natural and other than 0, of at most three digits as the boxes take them.
std::pair<Whole, Whole> StoryNumbers(const Entries& entries) {
  Require(entries.size() >= 2, kBadStoryNumbers);
  for (int i = 0; i < 2; ++i) {
    Require(IsNaturalNumber(entries[i]) && entries[i].size() <= 3 && entries[i] != "0", kBadStoryNumbers);
  }
  return {entries[0].toLongLong(), entries[1].toLongLong()};
}

}  // namespace

void CheckOneStepNumbers(const StoryChoice& choice, const Entries& entries, Problem& draft) {
  const auto [first, second] = StoryNumbers(entries);
  switch (choice.Operation) {
    case 1:
      Require(first >= second, "Số thứ 2 không được lớn hơn số thứ nhất!");
      break;
    case 2:
      Require(first * second <= kLargestProduct, "Tích 2 số phải ≤ 1000!");
      break;
    case 3:
      Require(first % second == 0, "Số thứ nhất phải chia hết cho nhân tử!");
      break;
    // Addition, operation 0, comes here: two numbers of at most three digits need no further
    // bound.
    default:
      break;
  }
  draft.OperationCode = choice.Operation;
  draft.ProblemMode = choice.Story;
  draft.ProblemOption = choice.Written;
  draft.AnswerBig = first;
  // A sum or a difference keeps its second number in AnswerSmall, a product or a quotient keeps it
  // in QuestionType, and the other field is 0. So 12 : 3 is stored as 12, 0 and 3.
  const bool additive = choice.Operation <= 1;
  draft.AnswerSmall = additive ? second : 0;
  draft.QuestionType = additive ? 0 : second;
}

void CheckTD(const StoryChoice& choice, const Entries& entries, Problem& draft) {
  const auto [first, number] = StoryNumbers(entries);
  // The sum stands for operation 1, which has no case of its own; the cases below replace it.
  Whole found = first + number;
  switch (choice.Operation) {
    case 2:
      Require(first >= number, "Số hạng không được lớn hơn số thứ nhất!");
      found = first - number;
      break;
    case 3:
      Require(number >= 2, "Số lần gấp phải lớn hơn 1!");
      Require(first * number <= kLargestProduct, "Tích số thứ nhất và thừa số phải ≤ 1000!");
      found = first * number;
      break;
    case 4:
      Require(number >= 2, "Số lần giảm đi phải lớn hơn 1!");
      Require(first % number == 0, "Số thứ nhất phải chia hết cho thừa số!");
      found = first / number;
      break;
    default:
      break;
  }
  // A second step that takes the found quantity away needs one no larger than the first.
  Require(choice.SecondOperation != 2 || found <= first,
          QString("Số thứ hai (%1) không được lớn hơn số thứ nhất (%2)!").arg(found).arg(first));
  // OperationCode takes the first step and FirstOperationCode the second, whatever the names
  // suggest.
  draft.OperationCode = choice.Operation;
  draft.FirstOperationCode = choice.SecondOperation;
  draft.ProblemMode = choice.Story;
  draft.ProblemOption = choice.Written;
  draft.AnswerBig = first;
  draft.QuestionType = number;
  draft.AnswerSmall = found;
}

// Looser than the checks, as it only shows a value: a difference may be negative, and up to 9
// digits are taken, which keeps the product below 10^18.
QString FirstStepResult(Whole operation, const Entries& entries) {
  if (entries.size() < 2 || !IsNaturalNumber(entries[0]) || !IsNaturalNumber(entries[1]) || entries[0].size() > 9 ||
      entries[1].size() > 9) {
    return {};
  }
  const Whole first = entries[0].toLongLong();
  const Whole second = entries[1].toLongLong();
  switch (operation) {
    case 1:
      return QString::number(first + second);
    case 2:
      return QString::number(first - second);
    case 3:
      return QString::number(first * second);
    default:
      if (second == 0) return {};
      if (first % second == 0) return QString::number(first / second);
      // Up to ten significant digits, with a comma: 7 : 2 shows 3,5 and 10 : 3 shows 3,333333333.
      return QString::number(static_cast<double>(first) / static_cast<double>(second), 'g', 10).replace(u'.', u',');
  }
}

}  // namespace quorvia::input
