#pragma once

#include <vector>

#include "core/number_text.h"
#include "core/problem.h"
#include "core/random.h"
#include "core/tables/records.h"

// Squares, rectangles, parallelograms, rhombuses and trapezoids: their sizes, questions and measures.
namespace quorvia {

enum class Quadrilateral : Whole { Square = 1, Rectangle, Parallelogram, Rhombus, Trapezoid };
enum class PlaneMeasure : Whole { Perimeter = 1, Area };

// The figure's sizes as the problem holds them: a, b and h, the unused ones 0.
struct PlaneSizes {
  ScaledDecimal A;
  ScaledDecimal B;
  ScaledDecimal H;
};

Quadrilateral FigureOf(const Problem& problem);
PlaneMeasure MeasureOf(const Problem& problem);
PlaneSizes SizesOf(const Problem& problem);
// The value that a problem slot holds, as the exact decimal that the teacher typed or the generator drew.
ScaledDecimal ExactDecimal(double value);
double RealOf(const ScaledDecimal& value);

// The lowest and highest first size when the problem has no range of its own.
std::pair<double, double> BuiltInRange(Quadrilateral figure, PlaneMeasure measure);
// Draws the sizes of the problem's figure, the first between `low` and `high`, into Operand1Real to Operand3Real.
void DrawPlaneSizes(Problem& problem, RandomSource& random, double low, double high);

// The records that serve a figure and question, leaving out those with no sizes or no known unit.
std::vector<FigureRangeRecord> RangesFor(const std::vector<FigureRangeRecord>& records, Quadrilateral figure,
                                         PlaneMeasure measure);

QString BuiltInQuestion(Quadrilateral figure, PlaneMeasure measure, const PlaneSizes& sizes, const QString& unit);
QString BuiltInAnswerLabel(Quadrilateral figure, PlaneMeasure measure);
// A record's question with its sizes and unit, "+" standing for ",".
QString FilledQuestion(QString question, Quadrilateral figure, const PlaneSizes& sizes, const QString& unit);
QString PlaneTitle(Quadrilateral figure, PlaneMeasure measure);

// The perimeter or area.
ScaledDecimal PlaneValue(Quadrilateral figure, PlaneMeasure measure, const PlaneSizes& sizes);
// Half the sum of a trapezoid's bases.
ScaledDecimal HalfSum(const PlaneSizes& sizes);

}  // namespace quorvia
