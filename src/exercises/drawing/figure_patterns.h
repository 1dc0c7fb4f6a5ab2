#pragma once

#include <QPointF>
#include <QString>

#include "core/arithmetic.h"
#include "core/geometry/dot_board.h"

namespace quorvia {

using PointPair = std::pair<int, int>;

// Kinds of figures that dots are joined into.
enum class JoinedFigure { Triangle = 1, Square, Rectangle, Rhombus };

struct PatternDot {
  QPointF Point;        // in twips of the board
  QPointF Letter;       // the letter's middle
  QPointF AnswerPoint;  // in the worked answer
  GridPoint Grid;
};

// A pattern of dots, of which some are shown, with the figures that count and the lines of the worked answer.
struct FigurePattern {
  std::vector<PatternDot> Dots;
  std::vector<int> Shown;
  std::vector<Corners> Candidates;
  std::vector<PointPair> AnswerLines;
};

// The counts that a kind of figure may be asked in.
std::vector<Whole> FigureCounts(JoinedFigure kind);
// Kind 1 comes in two patterns; the others in one.
FigurePattern PatternOf(JoinedFigure kind, int pattern);
QString FigureQuestion(JoinedFigure kind, Whole count);
// The answer lines that draw exactly `count` figures.
std::vector<int> WorkedAnswer(JoinedFigure kind, int pattern, Whole count);
// The same lines as strokes between shown dots: pieces that meet at a hidden dot make one stroke.
std::vector<PointPair> WorkedStrokes(const FigurePattern& pattern, const std::vector<int>& lines);

}  // namespace quorvia
