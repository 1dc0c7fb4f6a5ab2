/*
 * Turns tables of dot places, and figures spelled in letters, into patterns of dots to join, and
 * picks the lines of a worked answer for a given count. PatternOf runs a table through Pattern,
 * which evens out the dots and turns letters into dot numbers. WorkedAnswer returns positions in
 * the AnswerLines of that same pattern, so the tables, the line lists and the numbers in
 * WorkedAnswer have to change together. WorkedStrokes then reduces those lines to strokes between
 * shown dots.
 */
#include "exercises/drawing/figure_patterns.h"

#include <QStringList>

#include <algorithm>

#include "core/numbers/points.h"

namespace quorvia {
namespace {

// Places of a dot's ring, its letter and its ring in the worked answer, in the design's twips (tops and lefts).
struct DotPlaces {
  int ShapeLeft, ShapeTop, LabelLeft, LabelTop, AnswerLeft, AnswerTop;
  GridPoint Grid;
};

// From a ring's top left corner to its point, and from a label's to its middle.
constexpr QPointF kToPoint{50, 50};
constexpr QPointF kToLetterMiddle{110, 120};

// A lattice of three by three, rows from the top A E D, F I H, B G C.
constexpr DotPlaces kTallLattice[] = {
    {4665, 1560, 4545, 1215, 855, 1575, {0, 0}},  {4665, 4740, 4410, 5085, 855, 4725, {0, 2}},
    {7185, 4740, 7200, 4995, 3375, 4725, {2, 2}}, {7185, 1560, 7155, 1125, 3375, 1575, {2, 0}},
    {5955, 1560, 5940, 1125, 2115, 1560, {1, 0}}, {4665, 3150, 4410, 2790, 855, 3150, {0, 1}},
    {5955, 4740, 5850, 4950, 2115, 4770, {1, 2}}, {7185, 3150, 7380, 2880, 3375, 3150, {2, 1}},
    {5955, 3150, 5985, 2700, 2115, 3150, {1, 1}}};
// A diamond A B C D around its centre E.
constexpr DotPlaces kDiamond[] = {{6285, 1560, 6255, 1125, 2115, 1575, {1, 0}},
                                  {4605, 3150, 4410, 2790, 450, 3150, {0, 1}},
                                  {6285, 4740, 6300, 5040, 2115, 4770, {1, 2}},
                                  {7980, 3150, 8100, 3330, 3780, 3105, {2, 1}},
                                  {6285, 3150, 6255, 2700, 2115, 3150, {1, 1}}};
// The same grid places and letter order as the tall lattice, but with columns about 1678 twips
// apart instead of 1260, against rows of 1590, so that the cells look nearly square.
constexpr DotPlaces kSquareLattice[] = {
    {4635, 1560, 4545, 1215, 450, 1575, {0, 0}},  {4620, 4740, 4410, 4995, 450, 4725, {0, 2}},
    {7980, 4740, 8055, 4995, 3780, 4725, {2, 2}}, {7980, 1560, 8235, 1305, 3780, 1575, {2, 0}},
    {6300, 1560, 6255, 1170, 2115, 1575, {1, 0}}, {4620, 3150, 4365, 2790, 450, 3150, {0, 1}},
    {6300, 4740, 6075, 4950, 2115, 4770, {1, 2}}, {7980, 3150, 8235, 2925, 3780, 3105, {2, 1}},
    {6300, 3150, 5985, 2835, 2115, 3150, {1, 1}}};
// Rhombuses along the lines J K D E, B K H G and A K L F, counted in half steps across.
constexpr DotPlaces kRhombuses[] = {
    {5910, 765, 5535, 675, 2125, 765, {2, 0}},    {5295, 1560, 5265, 1170, 1485, 1575, {1, 1}},
    {4725, 2355, 4365, 1980, 900, 2340, {0, 2}},  {5295, 3150, 5355, 3285, 1520, 3150, {1, 3}},
    {4635, 3945, 4410, 3600, 900, 3960, {0, 4}},  {5910, 5535, 5490, 5400, 2115, 5525, {2, 6}},
    {7110, 3945, 7245, 3645, 3330, 3960, {4, 4}}, {6525, 3150, 6885, 3150, 2745, 3150, {3, 3}},
    {7095, 2355, 7245, 2025, 3330, 2340, {4, 2}}, {6480, 1560, 6660, 1350, 2700, 1575, {3, 1}},
    {5910, 2355, 6030, 2025, 2125, 2385, {2, 2}}, {5910, 3945, 6075, 3735, 2140, 3915, {2, 4}}};

// A dot's number is its letter's position in PointLetters(), so the rows of a table have to follow
// that order, and the strings may use only letters that have a row.
int Index(QChar letter) { return static_cast<int>(PointLetters().indexOf(QString(letter))); }

std::vector<Corners> ByLetters(const QStringList& figures) {
  std::vector<Corners> corners;
  for (const QString& figure : figures) {
    Corners& one = corners.emplace_back();
    for (const QChar letter : figure) one.push_back(Index(letter));
  }
  return corners;
}

std::vector<PointPair> PairsByLetters(const QStringList& pairs) {
  std::vector<PointPair> result;
  for (const QString& pair : pairs) result.emplace_back(Index(pair[0]), Index(pair[1]));
  return result;
}

// The line that fits the places of the dots along one axis of the grid best, by least squares: the place of grid step
// 0 and the length of a step.
struct AxisFit {
  double Origin = 0;
  double Step = 0;
};

template <std::size_t N>
AxisFit FitAxis(const DotPlaces (&places)[N], int(GridPoint::*step), int DotPlaces::*place) {
  double steps = 0, at = 0;
  for (const DotPlaces& p : places) {
    steps += p.Grid.*step;
    at += p.*place;
  }
  // For the lefts of the tall lattice the means are column 1 and place 5935, with covariance 7560
  // and variance 6, so a step is 1260 and column 0 lies at 4675, ten twips right of the table's
  // 4665.
  const double mean_step = steps / N, mean_at = at / N;
  double covariance = 0, variance = 0;
  for (const DotPlaces& p : places) {
    covariance += (p.Grid.*step - mean_step) * (p.*place - mean_at);
    variance += (p.Grid.*step - mean_step) * (p.Grid.*step - mean_step);
  }
  // Dots that all share one column or row have no variance; a step of 0 then avoids dividing by
  // zero.
  const double length = variance > 0 ? covariance / variance : 0;
  return {mean_at - length * mean_step, length};
}

// The board and the worked answer place the dots on the grid evenly, so that the dots that lie on a line of the grid
// lie on one straight line there too, and a side drawn through a hidden dot does not bend at it. A letter keeps its
// place beside its dot.
template <std::size_t N>
FigurePattern Pattern(const DotPlaces (&places)[N], const QStringList& candidates, const QStringList& lines) {
  const auto even = [&](int DotPlaces::*left, int DotPlaces::*top) {
    const AxisFit across = FitAxis(places, &GridPoint::Column, left);
    const AxisFit down = FitAxis(places, &GridPoint::Row, top);
    return [across, down](GridPoint grid) {
      return QPointF(across.Origin + across.Step * grid.Column, down.Origin + down.Step * grid.Row) + kToPoint;
    };
  };
  const auto on_board = even(&DotPlaces::ShapeLeft, &DotPlaces::ShapeTop);
  const auto in_answer = even(&DotPlaces::AnswerLeft, &DotPlaces::AnswerTop);
  FigurePattern pattern;
  for (const DotPlaces& p : places) {
    const QPointF point = on_board(p.Grid);
    const QPointF designed = QPointF(p.ShapeLeft, p.ShapeTop) + kToPoint;
    // The letter moves by as much as its dot did: E of the tall lattice goes from x 6005 to 5985,
    // so its letter's middle goes from 6050 to 6030.
    pattern.Dots.push_back({.Point = point,
                            .Letter = QPointF(p.LabelLeft, p.LabelTop) + kToLetterMiddle + point - designed,
                            .AnswerPoint = in_answer(p.Grid),
                            .Grid = p.Grid});
    pattern.Shown.push_back(static_cast<int>(pattern.Shown.size()));
  }
  pattern.Candidates = ByLetters(candidates);
  pattern.AnswerLines = PairsByLetters(lines);
  return pattern;
}

const QStringList kTallLatticeLines{"FA", "IF", "IE", "AE", "GI", "GC", "CH", "IH",
                                    "BF", "BG", "HD", "ED", "IA", "ID", "BI", "CI"};

std::vector<int> Range(int first, int last) {
  std::vector<int> range;
  for (int i = first; i <= last; ++i) range.push_back(i);
  return range;
}

std::vector<int> Joined(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

}  // namespace

// Triangles skip 6 and 7 because no choice of lines gives them: leaving out one outer side breaks
// three of the eight, and leaving out half a diagonal breaks four.
std::vector<Whole> FigureCounts(JoinedFigure kind) {
  switch (kind) {
    case JoinedFigure::Triangle:
      return {1, 2, 3, 4, 5, 8};
    case JoinedFigure::Square:
      return {1, 2, 3, 4, 5, 6};
    case JoinedFigure::Rectangle:
      return {1, 2, 3, 5, 9};
    case JoinedFigure::Rhombus:
      break;
  }
  return {1, 2, 3, 4, 5, 6, 7};
}

FigurePattern PatternOf(JoinedFigure kind, int pattern) {
  switch (kind) {
    case JoinedFigure::Triangle:
      if (pattern == 2) {
        return Pattern(kDiamond, {"ABE", "ABC", "ACD", "ADE", "ABD", "BCE", "CDE", "BCD"},
                       {"BA", "BC", "EA", "BE", "CD", "AD", "ED", "CE"});
      } else {
        FigurePattern lattice =
            Pattern(kTallLattice, {"ABI", "ABC", "ACD", "ADI", "ABD", "BCI", "CDI", "BCD"}, kTallLatticeLines);
        // The middles of the outer sides, E, F, G and H, are hidden but stay in Dots, because the
        // answer lines still run through them.
        lattice.Shown = {0, 1, 2, 3, 8};
        return lattice;
      }
    case JoinedFigure::Square:
      return Pattern(kSquareLattice, {"AFIE", "ABCD", "EIHD", "FBGI", "IGCH", "EFGH"},
                     {"FA", "IF", "IE", "AE", "IH", "HD", "DE", "BF", "BG", "GI", "FE", "GF", "GH", "HE", "GC", "CH"});
    case JoinedFigure::Rectangle:
      return Pattern(kTallLattice, {"AFIE", "ABCD", "EIHD", "FBGI", "IGCH", "ABGE", "EGCD", "AFHD", "FBCH"},
                     kTallLatticeLines);
    case JoinedFigure::Rhombus:
      break;
  }
  return Pattern(kRhombuses, {"BCDK", "ABKJ", "JKHI", "KDLH", "ACLI", "KEFG", "ADFH"},
                 {"AB", "BK", "JK", "AJ", "BC", "CD", "KD", "KH", "IH", "IJ",
                  "DL", "HL", "DE", "EF", "GF", "HG", "AD", "DF", "AH", "HF"});
}

// Kinds count from 1, so the names stand in the enum's order, and a kind outside 1 to 4 would read
// outside the array; LayOutProblem clamps it first.
QString FigureQuestion(JoinedFigure kind, Whole count) {
  const char* const names[] = {" hình tam giác", " hình vuông", " hình chữ nhật", " hình thoi"};
  return "Hãy nối các điểm để có " + QString::number(count) + names[static_cast<int>(kind) - 1];
}

// The count is expected to be one of FigureCounts: the last return for each kind draws its largest
// count, so six triangles would get the answer for eight.
std::vector<int> WorkedAnswer(JoinedFigure kind, int pattern, Whole count) {
  const auto n = static_cast<int>(count);
  switch (kind) {
    case JoinedFigure::Triangle: {
      if (pattern == 2) {
        // AB, BC and the line from A to C through E make the triangle ABC. Adding AD and CD (5, 4)
        // closes ACD, while adding BE (3) splits ABC in two, for a total of three.
        const std::vector<int> one{0, 1, 7, 2};
        const std::vector<int> five{0, 1, 7, 2, 5, 3, 6};
        if (n == 1) return one;
        if (n == 2) return Joined({one, {5, 4}});
        if (n == 3) return Joined({one, {3}});
        if (n == 4) return Joined({one, {5, 4}, {3}});
        if (n == 5) return five;
        return Joined({five, {4}});
      }
      const std::vector<int> one{0, 8, 9, 5, 12, 15};
      const std::vector<int> five{0, 8, 9, 5, 12, 15, 14, 13, 3, 11};
      if (n == 1) return one;
      if (n == 2) return Joined({one, {6, 10, 3, 11}});
      if (n == 3) return Joined({one, {14}});
      if (n == 4) return Joined({one, {6, 10, 3, 11}, {14}});
      if (n == 5) return five;
      return Joined({five, {10, 6}});
    }
    case JoinedFigure::Square: {
      if (n <= 3) return Range(0, 3 * n);
      if (n == 4) return Range(0, 13);
      if (n == 5) return Joined({Range(0, 9), {14, 15}});
      return Range(0, 15);
    }
    case JoinedFigure::Rectangle: {
      if (n == 1) return Range(0, 3);
      if (n == 2) return Range(0, 7);
      if (n == 3) return Joined({Range(0, 3), {7, 10, 11}});
      // Leaving out BF and BG (8, 9) keeps three cells and the two halves AFHD and EGCD.
      if (n == 5) return Joined({Range(0, 7), {10, 11}});
      return Range(0, 11);
    }
    case JoinedFigure::Rhombus:
      break;
  }
  if (n <= 3) return Range(0, 3 * n);
  // Skips DL and HL (10, 11), which would complete both KDLH and ACLI; DE, EF, GF and HG add just
  // KEFG.
  if (n == 4) return Joined({Range(0, 9), Range(12, 15)});
  if (n == 5) return Range(0, 11);
  if (n == 6) return Range(0, 15);
  return Range(0, 19);
}

std::vector<PointPair> WorkedStrokes(const FigurePattern& pattern, const std::vector<int>& lines) {
  std::vector<PointPair> strokes;
  for (const int line : lines) strokes.push_back(pattern.AnswerLines[line]);
  const auto is_shown = [&](int dot) { return std::ranges::find(pattern.Shown, dot) != pattern.Shown.end(); };
  for (int hidden = 0; hidden < std::ssize(pattern.Dots); ++hidden) {
    if (is_shown(hidden)) continue;
    std::vector<int> ends;
    // The far ends are gathered while the pieces are erased: FA and BF, meeting at the hidden F,
    // leave A and B.
    std::erase_if(strokes, [&](const PointPair& stroke) {
      if (stroke.first == hidden) ends.push_back(stroke.second);
      if (stroke.second == hidden) ends.push_back(stroke.first);
      return stroke.first == hidden || stroke.second == hidden;
    });
    // Those two ends become the stroke AB. A hidden dot with any other number of pieces loses them
    // without a replacement.
    if (ends.size() == 2) strokes.emplace_back(ends[0], ends[1]);
  }
  return strokes;
}

}  // namespace quorvia
