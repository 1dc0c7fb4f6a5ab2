#pragma once

#include <QString>

#include <vector>

#include "core/problem.h"
#include "core/random.h"
#include "core/tables/records.h"

// Word problems told from a story template of the one-step or the two-step table, worked in a summary, lines of
// calculation with their sentences, and the answer.
namespace quorvia {

// What the pupil writes: ProblemOption 0 the summary, the solution and the answer; 1 the solution and the answer;
// 2 the answer alone.
enum class WrittenPart { Full = 0, Solution = 1, Answer = 2 };
WrittenPart WrittenPartOf(const Problem& problem);

// The group of things that a story's mask lets it tell of: one drawn among those the mask names, its last digit
// standing for group 1 and its first for group 4, or `previous` for a text that is no mask; 0 for "0000", a story
// without things.
Whole GroupOfMask(const QString& mask, Whole previous, RandomSource& random);

// The second number of a story's step, p of a one-step story that multiplies or divides or D of the first step of a
// two-step story, which a problem keeps in QuestionType.
inline Whole StepNumberOf(const Problem& problem) { return problem.QuestionType; }
inline Whole& StepNumberOf(Problem& problem) { return problem.QuestionType; }

// The slots of a one-step problem: OperationCode 0 to 3, AnswerBig X, AnswerSmall Y (a sum or difference) or
// StepNumberOf p (a product or quotient); ProblemMode the story's place in the table, ProblemVariant its data type;
// ProblemKind the family of numbers, as the problem code sets it.
struct OneStepStory {
  Operation Op = Operation::Add;
  QString Question;
  QString FirstCaption;   // of the summary line of X
  QString SecondCaption;  // of that of the second number; empty for a summary of one line
  QString Asked;          // the summary's question; in a summary of one line it follows the second number
  QString FirstUnit;      // after X in the summary
  QString SecondUnit;     // after the second number in the summary, often none
  QString Sentence;       // that opens the solution
  QString Unit;           // of the result
  Whole First = 0;        // X
  Whole Second = 0;       // Y or p
  Whole Result = 0;
  bool HasOneLineSummary() const { return SecondCaption.isEmpty(); }
};

// Draws an operation of the problem's family, a story of the table that tells it and its numbers; false when the
// table has no such story.
bool DrawOneStepProblem(Problem& problem, const std::vector<StoryRecord>& stories, RandomSource& random);
// Whether the numbers make a sound problem: natural numbers, a difference of at least 0 and a whole quotient.
bool IsSoundOneStep(const Problem& problem);
// The story told with its numbers and, where its mask asks for one, the word of a thing with its classifier.
OneStepStory TellOneStep(const Problem& problem, const StoryRecord& story, const QString& thing);

// The slots of a two-step problem: OperationCode the first step, 1 "+", 2 "-", 3 "x", 4 ":"; FirstOperationCode the
// second, 1 "+" or 2 "-"; AnswerBig X, StepNumberOf D, AnswerSmall Y = X op D; ProblemMode the story's place in
// the table, ProblemVariant the family of numbers.
struct TwoStepStory {
  QString Question;
  QString FirstCaption;
  QString SecondCaption;
  QString Asked;
  QString FirstSentence;
  QString SecondSentence;
  QString Unit;
  Operation FirstOp = Operation::Add;
  Operation SecondOp = Operation::Add;
  Whole First = 0;   // X
  Whole Number = 0;  // D
  Whole Found = 0;   // Y
  Whole Result = 0;  // Z
};

bool DrawTwoStepProblem(Problem& problem, const std::vector<StoryRecord>& stories, RandomSource& random);
// Whether X op D = Y with natural numbers, and Z is at least 0.
bool IsSoundTwoStep(const Problem& problem);
TwoStepStory TellTwoStep(const Problem& problem, const StoryRecord& story);

}  // namespace quorvia
