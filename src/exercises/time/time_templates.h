#pragma once

#include <QString>

#include "core/problem.h"

namespace quorvia {

// The sentence of a word problem on time, for the unit pair (1 minutes and seconds, any other hours and minutes), the
// story (1 to 3) and the operation; empty for a story or an operation that has none. Its numbers stand as the
// placeholders "<X1>", "<Y1>", "<X2>", "<Y2>" and "<P>".
QString TimeTemplate(Whole unit, Whole story, Whole operation);

// The template with the problem's numbers put in: a sum or difference takes both amounts, a product or quotient the
// first amount and the number P.
QString TimeStorySentence(const Problem& problem);

}  // namespace quorvia
