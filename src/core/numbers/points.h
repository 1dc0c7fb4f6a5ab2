#pragma once

#include <QStringList>

#include <span>

#include "core/arithmetic.h"

// Naming and placing the points of a figure.
namespace quorvia {

// The 25 letters that name points, in the order in which they are given out; made once, since boards ask for a letter
// at every paint.
const QStringList& PointLetters();

// On a board whose dots are numbered row by row, ten to a row: whether `dot` keeps off every row, column and common
// slope that runs through two of the `placed` dots.
bool IsWellSeparatedNumber(Whole dot, std::span<const Whole> placed);

}  // namespace quorvia
