#pragma once

#include "core/random.h"
#include "teacher_input/checks/entries.h"

// The sizes of the figures whose perimeter, area or volume the teacher sets.
namespace quorvia::input {

// A circle: the question (1 circumference, 2 area), the size given (1 radius, 2 diameter) and its value.
void CheckCircle(Whole question, Whole given, const QString& value, Problem& draft);

// A triangle (shape 0) or a quadrilateral (1); the problem is 0 for the perimeter and 1 for the area, whose entries
// are the height and the base. Sides go in with the longest first; a quadrilateral gets an offset that draws it.
void CheckTriangle(Whole shape, Whole problem, const Entries& entries, Problem& draft, RandomSource& random);

// The sides turned round so that the longest comes first.
std::vector<Whole> LargestSideFirst(std::vector<Whole> sides);

// A plane figure (1 square to 5 trapezoid) with its question (1 perimeter, 2 area); the entries are the two sizes
// and the height, those that the figure does not use being ignored.
void CheckPlaneFigure(Whole figure, Whole question, const Entries& entries, Problem& draft);

// A cube (solid 0) from its edge, or a box (1) from its length, width and height: each above 0 and at most 50.
void CheckCuboid(Whole solid, const Entries& entries, Problem& draft);

// A broken line of the lengths entered, drawn as a zigzag (shape 0) or in steps (1); any other shape is none chosen.
// The lengths are whole and above 0, and add up to less than 1000.
void CheckBrokenLine(const Entries& entries, Whole shape, Problem& draft);

}  // namespace quorvia::input
