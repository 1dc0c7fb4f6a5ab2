#pragma once

#include <QStringList>

#include <optional>
#include <set>

#include "core/problem.h"

// What makes a drawn problem teach nothing: a step that leaves its number as it was or gives 0 or 1 for nothing.
// A problem is read as the pupil sees it, from its slots and from the texts its window paints, and every step is
// worked out here, by this reading's own arithmetic.
namespace quorvia::teaching {

enum class Fault {
  FactorOrDivisorOfOne,  // 71 × 1, 96 : 1
  NumberByItself,        // 7 : 7
  BracketOfZeroOrOne,    // 13 − (26 − 26), 71 × (7 : 7)
  DifferenceOfZero,      // 20 − 20
  LetterOfOne,           // với a = 1
  FractionOfAWhole,      // 9/9 × 10/10, 8/4
  MeanOfEqualNumbers,    // the mean of 34 and 34
};

QString NameOf(Fault fault);

// The faults of one problem. `texts` are those the window painted for it; an expression among them is parsed and
// worked out, its letters given the values that the texts give them.
std::set<Fault> FaultsOf(const Problem& problem, const QStringList& texts);

// Where an item's topic is the very case, which its draws may then give at any share: why, or nothing.
std::optional<QString> TopicOfTheCase(const QString& code, Fault fault);

// The faults of one painted expression alone, such as "11 442 : (7 : 7)" or "96 : a : b" beside "với a = 1, b = 4".
std::set<Fault> FaultsOfTexts(const QStringList& texts);

}  // namespace quorvia::teaching
