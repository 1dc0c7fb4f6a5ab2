/*
 * Supplies the pictures of the counting exercises and their answers: drawings with named figures,
 * point pictures with a number of segments, and scenes built of simple shapes. The answers are
 * written out in tables beside the geometry and not computed from it, so a change to a picture
 * needs the matching change to its answer. Pictures are described as lettered points on a grid and
 * lines that spell those letters; scenes are lists of shapes that SceneFigure turns into the same
 * form. Numbers from callers start at 1, and one outside the tables yields an empty result.
 */
#include "core/geometry/counting_pictures.h"

#include <map>

namespace quorvia {
namespace {

// The answers for one drawing. Each text lists figures by their corner letters, separated by
// commas without spaces, and the letters are those of the same drawing in Drawings().
struct ListRow {
  const char* Squares;
  const char* Triangles;
  // Rectangles that are not squares: EFCD of drawing 1 measures 8 by 8 and stands under the
  // squares alone.
  const char* Rectangles;
  // Circles have no lettered corners, so there is only their number, which has to equal the
  // circles that the drawing places.
  int Circles;
};

// By drawing, from 1.
constexpr ListRow kLists[kCountingDrawings] = {
    {"EKGH,HGID,KFLG,GLCI,EFCD", "EKH,KHI,KHG,HGI,HDI,KBF", "ABFE,ABLH,ABCD,EKID,KICF,EHLF,HDCL", 0},
    {"EKGH,HGID,GLCI,KFLG,EFCD", "HGD,DGI,QKB,KBF,FKL,KLG,BKL",
     "AQKE,AQGH,AQID,EKID,QBFK,QBLG,QBCI,KFCI,ABFE,ABLH,ABCD,EFLH,HLCD", 0},
    {"ABCE", "AKE,DLI", "GFLD", 4},
    {"HGID,GICL", "EKG,EGH,HGD,KGF,FLG,DGI,FGE,EGD", "EKGH,EKID,KFLG,KFCI,EFLH,HLCD,EFCD", 0},
    {"HGID,GLCI,MNGH", "KGF,FGL,GLC,GCI,GID,GDH,DGC,FGC", "EKNM,EKID,EKGH,MNID,KFLG,KFCI,EFLH,HLCD,EFCD", 0},
    {"EKNM", "DGI,KFG", "EKID,NMDI,KFCI,EFCD", 0},
    {"HKID", "AKH", "KICL,HLCD", 0},
    {"HKID,NOCI", "AKH,MDI", "KLON,KLCI,HLCD", 0},
    {"HKID", "AKH,MID,DIC,MIC", "", 0},
    {"FIHG", "ABC,BCD,CDE", "XYZS,KNML,UVTP", 1},
    {"MNGH,HGID", "HGD,GDI,GIC,GCF,DGC,KGF", "EKNM,EKGH,EKID,MNID,KFCI,EFCD", 0},
    {"ADCH", "ABD,ADC,AHC,HCI,ABC,BKI", "", 0},
    {"", "HBG,DGC,COI", "MPQN,NQOC,MPOC", 0},
    {"ABCE,ELNJ,LCMN", "KBA,EJH,GFD,DFI", "ABMJ,ECMJ", 5},
    {"", "", "ABDC", 6},
    {"ORXJ,JXTP,RSZX,XZVT,OSVP", "ABF,ECD", "ORTP,RSVT,OSZJ,JZVP,BFEC,GKIH,LQNM", 3},
    {"", "HBM,DNC,AKG,COI", "GKOC", 0},
    {"", "", "ABCD,AHGB,HGCD,AHIO,OIGB,HDPI,IPCG,ADPO,OPCB", 8},
};

// Without SkipEmptyParts an empty text would split into one blank name and be counted as a figure.
// Spaces are not trimmed and would become part of a name.
QStringList Split(const char* list) { return QString(list).split(',', Qt::SkipEmptyParts); }

// A row of `count` circles of `radius` from (x, y), `step` apart.
std::vector<FigureCircle> CircleRow(int count, int x, int y, int radius, int step, bool across = true) {
  std::vector<FigureCircle> circles;
  // The step runs from centre to centre: 4 circles of radius 2 from (2, 11) with step 5 stand at x
  // 2, 7, 12 and 17, one unit apart. With `across` false the same steps go down the column.
  for (int i = 0; i < count; ++i) circles.push_back({across ? x + i * step : x, across ? y : y + i * step, radius});
  return circles;
}

// Lets a drawing join two rows or columns of circles in one expression. The left side is taken by
// value, so the appending works on a copy.
std::vector<FigureCircle> operator+(std::vector<FigureCircle> a, const std::vector<FigureCircle>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Points written as "A 0 0, B 6 0": each a letter and its place on the grid.
std::vector<FigurePoint> Points(const char* text) {
  std::vector<FigurePoint> points;
  for (const QString& point : QString(text).split(',')) {
    // The space after each comma would give an empty first part; skipping it leaves exactly the
    // letter, the column and the row.
    const QStringList parts = point.split(' ', Qt::SkipEmptyParts);
    // The texts are literals of this code, so their form is asserted and not reported. Q_ASSERT
    // does nothing when QT_NO_DEBUG is defined, so a new text must keep the three parts by itself.
    Q_ASSERT(parts.size() == 3);
    // Just the first character of the name is kept, and toInt() turns a part that is no number
    // into 0.
    points.push_back({parts[0][0], parts[1].toInt(), parts[2].toInt()});
  }
  return points;
}

// The drawings, in steps of a grid; a square of the drawing is a square of the grid.
const std::vector<VectorFigure>& Drawings() {
  // Built at the first call and then shared, so references into it stay valid. The order has to
  // follow kLists, as both are read with the drawing's number less one. Rows grow downwards, so
  // the strip above the square in drawing 1 starts at row -2. A line that ends on its first
  // letter, such as "ABCEA", is a closed outline.
  static const std::vector<VectorFigure> drawings{
      // 1: a square of four, with a strip above it.
      {Points("A 0 -2, B 8 -2, E 0 0, K 4 0, F 8 0, H 0 4, G 4 4, L 8 4, D 0 8, I 4 8, C 8 8"),
       {"AB", "AEHD", "BFLC", "EKF", "HGL", "DIC", "KGI", "KH", "HI", "KB"}},
      // 2: the same with the middle line carried up to the strip's top.
      {Points("A 0 -2, Q 4 -2, B 8 -2, E 0 0, K 4 0, F 8 0, H 0 4, G 4 4, L 8 4, D 0 8, I 4 8, C 8 8"),
       {"AQB", "AEHD", "BFLC", "EKF", "HGL", "DIC", "QKGI", "DG", "KB", "KL"}},
      // 3: a square with a triangle in it, an oblong with a triangle under it, and circles.
      {Points("A 0 0, B 6 0, C 6 6, E 0 6, K 3 3, G 9 0, F 17 0, L 17 4, D 9 4, I 13 8"),
       {"ABCEA", "AKE", "GFLDG", "DIL"},
       CircleRow(4, 2, 11, 2, 5)},
      // 4
      {Points("E 0 0, K 4 0, F 8 0, H 0 3, G 4 3, L 8 3, D 0 7, I 4 7, C 8 7"),
       {"EKF", "HGL", "DIC", "EHD", "KGI", "FLC", "GE", "GF", "GD"}},
      // 5
      {Points("E 0 0, K 4 0, F 8 0, M 0 3, N 4 3, H 0 7, G 4 7, L 8 7, D 0 11, I 4 11, C 8 11"),
       {"EMHD", "KNGI", "FLC", "EKF", "MN", "HGL", "DIC", "GF", "GC", "GD"}},
      // 6
      {Points("E 0 0, K 4 0, F 8 0, M 0 4, N 4 4, G 4 7, D 0 10, I 4 10, C 8 10"),
       {"EMD", "KNGI", "FC", "EKF", "MN", "DIC", "GF", "GD"}},
      // 7
      {Points("A 2 -3, H 0 0, K 4 0, L 10 0, D 0 4, I 4 4, C 10 4"), {"HKL", "DIC", "HD", "KI", "LC", "AH", "AK"}},
      // 8
      {Points("A 4 -4, H 0 0, K 8 0, L 14 0, N 8 2, O 14 2, D 0 8, I 8 8, C 14 8, M 4 12"),
       {"HKL", "NO", "DIC", "HD", "KNI", "LOC", "AH", "AK", "MD", "MI"}},
      // 9
      {Points("A 2 -3, H 0 0, K 4 0, I 4 4, D 0 4, M 3 6, C 6 8"), {"HKIDH", "AH", "AK", "DMC", "IM", "IC"}},
      // 10: a row of triangles, a square, three oblongs and a circle.
      {Points("A 0 5, B 3 0, C 6 5, D 9 0, E 12 5, F 15 0, I 19 0, H 19 4, G 15 4, X 0 8, Y 6 8, "
              "Z 6 12, S 0 12, K 9 8, N 12 8, M 12 14, L 9 14, U 15 7, V 21 7, T 21 10, P 15 10"),
       {"ACE", "BD", "ABCDE", "FIHGF", "XYZSX", "KNMLK", "UVTPU"},
       {{18, 13, 2}}},
      // 11
      {Points("E 0 0, K 4 0, F 8 0, M 0 3, N 4 3, H 0 7, G 4 7, D 0 11, I 4 11, C 8 11"),
       {"EMHD", "KNGI", "FC", "EKF", "MN", "HG", "DIC", "GF", "GC", "GD"}},
      // 12
      {Points("A 0 0, D 4 0, C 4 4, H 0 4, B 4 -3, I 4 7, K 8 2"),
       {"AD", "BDCI", "CH", "HA", "AC", "AB", "HI", "BK", "KI"}},
      // 13
      {Points("M 0 0, P 6 0, N 0 2, Q 6 2, C 0 5, O 6 5, I 3 8, G -3 8, D -4 4, H -7 9, B -6 12"),
       {"MNC", "PQO", "MP", "NQ", "CO", "CI", "OI", "DGCD", "HBGH"}},
      // 14
      {Points("K 2 -3, A 0 0, B 4 0, E 0 4, L 2 4, C 4 4, J 0 6, N 2 6, M 4 6, H -3 5, F 9 0, G 7 3, D 9 6, I 12 3"),
       {"AB", "BCM", "MNJ", "JEA", "ELC", "LN", "KA", "KB", "HE", "HJ", "FD", "GF", "GD", "FI", "DI"},
       CircleRow(5, -2, 9, 1, 3)},
      // 15
      {Points("A 0 0, B 10 0, D 10 5, C 0 5"),
       {"ABDCA"},
       CircleRow(3, 13, 1, 1, 3, false) + CircleRow(3, 16, 1, 1, 3, false)},
      // 16
      {Points("O 0 0, R 3 0, S 6 0, J 0 3, X 3 3, Z 6 3, P 0 6, T 3 6, V 6 6, A 8 1, B 10 0, F 10 3, "
              "E 15 3, C 15 0, D 17 2, G 0 9, K 5 9, I 5 11, H 0 11, L 8 6, Q 10 6, N 10 11, M 8 11"),
       {"ORS", "JXZ", "PTV", "OJP", "RXT", "SZV", "BFECB", "AB", "AF", "ED", "CD", "GKIHG", "LQNML"},
       CircleRow(2, 13, 6, 1, 4) + CircleRow(1, 15, 10, 2, 0)},
      // 17
      {Points("A 3 -3, G 0 0, K 6 0, O 6 3, C 0 3, I 3 6, D -3 2, N -3 5, H 9 0, B 11 4, M 8 5"),
       {"GKOCG", "AG", "AK", "CI", "OI", "DNCD", "HBMH"}},
      // 18
      {Points("A 0 0, O 5 0, B 12 0, H 0 3, I 5 3, G 12 3, D 0 9, P 5 9, C 12 9"),
       {"AOB", "HIG", "DPC", "AHD", "OIP", "BGC"},
       CircleRow(4, 15, -1, 1, 3, false) + CircleRow(4, 18, -1, 1, 3, false)},
  };
  return drawings;
}

// A picture is found by its number of points together with its version, so that pair must not
// occur twice: a lookup stops at the first match, while PictureVersions would count both.
struct PointPictureRow {
  int Points;
  int Version;
  // Written by hand and to be recounted when the lines change. In version 1 with five points, the
  // line BCDE holds 3 + 2 + 1 = 6 segments, and AB, AC, AD and AE make it 10.
  int Segments;
  VectorFigure Figure;
};

// Every segment of a picture counts, the pieces of a line between its points as well as the whole line.
const std::vector<PointPictureRow>& PointPictures() {
  // For each number of points the versions run from 1 without a gap, which lets the result of
  // PictureVersions serve as the highest version too.
  static const std::vector<PointPictureRow> pictures{
      {3, 1, 3, {Points("A 3 0, B 0 5, C 6 5"), {"ABCA"}}},
      {4, 1, 4, {Points("A 0 0, B 5 0, C 5 5, D 0 5"), {"ABCDA"}}},
      {4, 2, 5, {Points("A 0 0, B 5 0, C 5 5, D 0 5"), {"ABCDA", "AC"}}},
      {4, 3, 6, {Points("A 3 0, B 0 5, D 3 5, C 6 5"), {"AB", "AC", "BDC", "AD"}}},
      {4, 4, 4, {Points("A 0 0, B 4 0, C 8 0, D 4 5"), {"ABC", "BD"}}},
      {5, 1, 10, {Points("A 6 0, B 0 6, C 4 6, D 8 6, E 12 6"), {"BCDE", "AB", "AC", "AD", "AE"}}},
      {5, 2, 7, {Points("A 4 0, B 8 3, C 6 8, D 2 8, E 0 3"), {"ABCDEA", "AC", "AD"}}},
      {5, 3, 8, {Points("A 0 0, B 6 0, C 6 6, D 0 6, E 3 2"), {"ABCDA", "EA", "EB", "EC", "ED"}}},
      {5, 4, 9, {Points("A 4 0, B 0 8, D 4 8, C 8 8, E 6 4"), {"BDC", "AEC", "AB", "AD", "DE"}}},
      {5, 5, 6, {Points("E 3 0, A 0 3, B 6 3, C 6 8, D 0 8"), {"ABCDA", "EA", "EB"}}},
      {5, 6, 6, {Points("A 4 0, B 8 3, C 6 8, D 2 8, E 0 3"), {"ABCDEA", "BE"}}},
      {6, 1, 8, {Points("A 3 0, B 7 0, C 10 4, D 7 8, E 3 8, F 0 4"), {"ABCDEFA", "AC", "AE"}}},
      {6, 2, 12, {Points("A 4 0, B 0 8, C 8 8, D 2 4, E 4 8, F 6 4"), {"ADB", "BEC", "CFA", "DEFD"}}},
      {6, 3, 11, {Points("A 4 0, B 0 8, C 8 8, D 2 4, E 4 8, F 6 4"), {"ADB", "BEC", "CFA", "DEF"}}},
      {6, 4, 12, {Points("A 6 0, B 0 6, C 3 6, D 6 6, E 9 6, F 12 6"), {"BCDEF", "AB", "AF"}}},
      {7, 1, 10, {Points("G 4 0, A 0 3, B 4 3, C 8 3, D 0 8, E 4 8, F 8 8"), {"ABC", "DEF", "AD", "CF", "GA", "GC"}}},
      {7, 2, 14, {Points("A 6 0, F 3 4, G 9 4, B 0 8, C 4 8, D 8 8, E 12 8"), {"AFB", "AGE", "AC", "AD", "BCDE"}}},
      {7, 3, 12, {Points("A 0 0, B 3 2, E 6 4, C 9 6, D 12 0, F 3 6, G 0 8"), {"ABEC", "DEFG"}}},
      {8, 1, 14, {Points("A 0 0, B 4 0, C 8 0, D 12 0, E 0 6, F 4 6, G 8 6, H 12 6"), {"ABCD", "EFGH", "AE", "DH"}}},
  };
  return pictures;
}

// What the lookups return by reference when nothing matches; it has to outlive the call, so it
// cannot be a local of theirs.
const VectorFigure kNoFigure;

using K = SceneShapeKind;

// The four numbers after the kind are X, Y, W and H. For all but circles and poles they give a box
// from its upper left corner: 4, 8, 8, 20 spans columns 4 to 12 and rows 8 to 28. A circle has its
// radius in W and leaves H at 0, and a pole runs from (X, Y) by W across and H down.
const std::vector<SceneShape> kSceneShapes[kScenes] = {
    // 1: a castle with two towers.
    {{K::Rectangle, 4, 8, 8, 20, 's'},  {K::Rectangle, 38, 8, 8, 20, 's'}, {K::Rectangle, 14, 12, 22, 16, 'c', 0, -2},
     {K::Rectangle, 22, 20, 6, 8, 'n'}, {K::Rectangle, 26, 3, 6, 3, 'r'},  {K::Pole, 26, 3, 0, 9, 'n'},
     {K::Square, 6, 11, 4, 4, 'b'},     {K::Square, 6, 19, 4, 4, 'b'},     {K::Square, 40, 11, 4, 4, 'b'},
     {K::Square, 40, 19, 4, 4, 'b'},    {K::Square, 16, 14, 4, 4, 'b'},    {K::Square, 30, 14, 4, 4, 'b'},
     {K::Triangle, 3, 2, 10, 6, 'r'},   {K::Triangle, 37, 2, 10, 6, 'r'},  {K::Pennant, 8, -2, 3, 2, 'o'},
     {K::Pole, 8, 0, 0, 2, 'n'},        {K::Pennant, 42, -2, 3, 2, 'o'},   {K::Pole, 42, 0, 0, 2, 'n'},
     {K::Triangle, 15, 9, 4, 3, 'p'},   {K::Triangle, 19, 9, 4, 3, 'p'},   {K::Triangle, 28, 9, 4, 3, 'p'},
     {K::Triangle, 32, 9, 4, 3, 'p'},   {K::Circle, 49, 5, 2, 0, 'y'},     {K::Circle, 25, 16, 1, 0, 'y'},
     {K::Circle, 8, 26, 1, 0, 'y'}},
    // 2: a house with a red roof and two trees.
    {{K::Rectangle, 16, 14, 20, 14, 'c', -7, 3},
     {K::Triangle, 14, 4, 24, 10, 'r', -7, 1},
     {K::Rectangle, 23, 20, 6, 8, 'n'},
     {K::Square, 18, 17, 4, 4, 'b'},
     {K::Square, 30, 17, 4, 4, 'b'},
     {K::Rectangle, 5, 18, 2, 10, 'n'},
     {K::Rectangle, 45, 18, 2, 10, 'n'},
     {K::Circle, 6, 14, 4, 0, 'g'},
     {K::Circle, 46, 14, 4, 0, 'g'},
     {K::Circle, 44, 3, 2, 0, 'y'},
     {K::Triangle, 23, 7, 6, 5, 'y'},
     {K::Triangle, 38, 22, 4, 6, 'g'}},
    // 3: a house with a lamp by its door, and two trees.
    {{K::Rectangle, 14, 12, 24, 16, 'c', -8, 4},
     {K::Triangle, 12, 3, 28, 9, 'r'},
     {K::Rectangle, 24, 19, 6, 9, 'n'},
     {K::Square, 16, 16, 4, 4, 'b'},
     {K::Square, 32, 16, 4, 4, 'b'},
     {K::Circle, 22, 17, 1, 0, 'y'},
     {K::Rectangle, 23, 14, 8, 3, 'o'},
     {K::Rectangle, 40, 25, 5, 2, 'n'},
     {K::Rectangle, 4, 18, 2, 10, 'n'},
     {K::Rectangle, 46, 18, 2, 10, 'n'},
     {K::Circle, 5, 14, 4, 0, 'g'},
     {K::Circle, 47, 14, 4, 0, 'g'},
     {K::Circle, 47, 3, 2, 0, 'y'}},
    // 4: a triangular house between two small towers.
    {{K::Triangle, 16, 4, 20, 24, 'o', 0, -3},
     {K::Rectangle, 23, 20, 6, 8, 'n'},
     {K::Circle, 26, 14, 2, 0, 'b'},
     {K::Rectangle, 4, 12, 8, 16, 's'},
     {K::Rectangle, 40, 12, 8, 16, 's'},
     {K::Triangle, 3, 6, 10, 6, 'r'},
     {K::Triangle, 39, 6, 10, 6, 'r'},
     {K::Square, 6, 15, 4, 4, 'b'},
     {K::Square, 42, 15, 4, 4, 'b'},
     {K::Rectangle, 6, 22, 4, 6, 'n'},
     {K::Rectangle, 42, 22, 4, 6, 'n'},
     {K::Pennant, 26, 0, 3, 2, 'p'},
     {K::Pole, 26, 2, 0, 2, 'n'},
     {K::Circle, 49, 2, 2, 0, 'y'},
     {K::Circle, 14, 26, 1, 0, 'g'},
     {K::Circle, 38, 26, 1, 0, 'g'}},
    // 5: a house between two small towers.
    {{K::Rectangle, 17, 14, 18, 14, 'c', -6, 3},
     {K::Triangle, 15, 6, 22, 8, 'r', -6, 1},
     {K::Rectangle, 23, 20, 6, 8, 'n'},
     {K::Square, 19, 17, 3, 3, 'b'},
     {K::Square, 30, 17, 3, 3, 'b'},
     {K::Rectangle, 4, 12, 8, 16, 's', 0, -6},
     {K::Rectangle, 40, 12, 8, 16, 's', 0, -6},
     {K::Triangle, 3, 6, 10, 6, 'r'},
     {K::Triangle, 39, 6, 10, 6, 'r'},
     {K::Rectangle, 6, 15, 4, 6, 'b'},
     {K::Rectangle, 42, 15, 4, 6, 'b'},
     {K::Triangle, 24, 8, 4, 4, 'y'},
     {K::Circle, 49, 2, 2, 0, 'y'},
     {K::Circle, 8, 24, 1, 0, 'y'},
     {K::Circle, 44, 24, 1, 0, 'y'},
     {K::Circle, 26, 17, 1, 0, 'y'}},
};

// By scene, the squares, circles, rectangles and triangles.
constexpr int kSceneCounts[kScenes][4] = {{6, 3, 5, 8}, {2, 3, 4, 3}, {2, 4, 6, 1}, {2, 4, 5, 4}, {2, 4, 6, 4}};

}  // namespace

// The result is the column of kSceneCounts in which the shape counts, so the order of the cases'
// values must stay that of the table. The table is not computed from this: a shape added to a
// scene needs its count raised by hand.
int SceneShape::CountedKind() const {
  switch (Kind) {
    case K::Square:
      return 0;
    case K::Circle:
      return 1;
    case K::Rectangle:
      return 2;
    case K::Triangle:
    // A pennant has three corners and counts as a triangle: the 8 of scene 1 are six triangles and
    // two pennants.
    case K::Pennant:
      return 3;
    // A pole is a mere line that encloses nothing, so it belongs to no column.
    case K::Pole:
      break;
  }
  return -1;
}

// Returns a reference in either case, hence the static empty list for a scene that does not exist.
const std::vector<SceneShape>& SceneShapes(int scene) {
  static const std::vector<SceneShape> none;
  return scene >= 1 && scene <= kScenes ? kSceneShapes[scene - 1] : none;
}

int SceneCount(int scene, int kind) {
  // Both numbers are checked before they index the table, so the -1 that CountedKind gives for a
  // pole yields 0 here.
  return scene >= 1 && scene <= kScenes && kind >= 0 && kind < 4 ? kSceneCounts[scene - 1][kind] : 0;
}

// Turns a scene into points, lines and circles by walking its shapes once. Only the kind, place
// and size of a shape enter the outline; its other fields play no part.
VectorFigure SceneFigure(int scene) {
  VectorFigure figure;
  // Points named by letters of their own, each corner once.
  const auto point = [&figure](int x, int y) {
    // Shapes that meet share the point: in scene 1 the triangles at columns 15 and 19 both have a
    // corner at (19, 12), which gets one name.
    for (const FigurePoint& p : figure.Points) {
      if (p.X == x && p.Y == y) return p.Name;
    }
    // Lines refer to points by a name of a single QChar, and a scene has more corners than the
    // alphabet has capitals. Names therefore count up from U+4E00, where a long run of ideographs
    // starts; since the list only grows, its size gives a new name every time.
    const QChar name(static_cast<char16_t>(0x4E00 + figure.Points.size()));
    figure.Points.push_back({name, x, y});
    return name;
  };
  // A scene out of range has no shapes, so the figure comes back empty.
  for (const SceneShape& s : SceneShapes(scene)) {
    QString line;
    switch (s.Kind) {
      case K::Square:
      case K::Rectangle:
        // The corners go round the box, so that no side crosses it. The operands of + may be
        // evaluated in any order, so which corner gets which name is not fixed; the line still
        // spells the corners in the order written.
        line = QString(point(s.X, s.Y)) + point(s.X + s.W, s.Y) + point(s.X + s.W, s.Y + s.H) + point(s.X, s.Y + s.H);
        // Repeating the first name closes the outline; without it the last side would be missing.
        line += line[0];
        break;
      case K::Triangle:
        // The apex stands over the middle of the base: 3, 2, 10, 6 gives (8, 2), (13, 8) and (3,
        // 8). The halving is in whole numbers, so the width should be even to keep the triangle
        // symmetric.
        line = QString(point(s.X + s.W / 2, s.Y)) + point(s.X + s.W, s.Y + s.H) + point(s.X, s.Y + s.H);
        line += line[0];
        break;
      case K::Pennant:
        // The tip points to the right at half the height: 8, -2, 3, 2 gives (8, -2), (11, -1) and
        // (8, 0). The last is also the top of the pole below it, so the two share a point. An even
        // height keeps the tip in the middle.
        line = QString(point(s.X, s.Y)) + point(s.X + s.W, s.Y + s.H / 2) + point(s.X, s.Y + s.H);
        line += line[0];
        break;
      case K::Pole:
        line = QString(point(s.X, s.Y)) + point(s.X + s.W, s.Y + s.H);
        break;
      case K::Circle:
        // A circle has no corners to name, so `line` stays empty and is not added below.
        figure.Circles.push_back({s.X, s.Y, s.W});
        break;
    }
    if (!line.isEmpty()) figure.Lines << line;
  }
  return figure;
}

QStringList FigureLists::Of(CountedFigure kind) const {
  switch (kind) {
    case CountedFigure::Rectangle:
      return Rectangles;
    case CountedFigure::Square:
      return Squares;
    case CountedFigure::Triangle:
      return Triangles;
    // Circles have no names to list; their number comes from CountOf.
    case CountedFigure::Circle:
      break;
  }
  return {};
}

int FigureLists::CountOf(CountedFigure kind) const {
  // Circles must be taken from their own field, as Of() would give an empty list and so 0. For the
  // others the number of names is the answer: 7 rectangles for drawing 1.
  return kind == CountedFigure::Circle ? Circles : static_cast<int>(Of(kind).size());
}

FigureLists GetFigureLists(int drawing) {
  if (drawing < 1 || drawing > kCountingDrawings) return {};
  const ListRow& row = kLists[drawing - 1];
  // The values go in by position, and three of them have the same type, so a swapped pair would
  // still compile and give wrong answers.
  return {Split(row.Squares), Split(row.Triangles), Split(row.Rectangles), row.Circles};
}

const VectorFigure& CountingDrawing(int drawing) {
  // The same range as in GetFigureLists, so a number has both a picture and lists or neither.
  if (drawing < 1 || drawing > kCountingDrawings) return kNoFigure;
  return Drawings()[drawing - 1];
}

std::optional<int> SegmentsInPicture(int points, int version) {
  for (const PointPictureRow& row : PointPictures()) {
    if (row.Points == points && row.Version == version) return row.Segments;
  }
  // No value, as distinct from a count, tells the caller that there is no such picture.
  return std::nullopt;
}

int PictureVersions(int points) {
  int versions = 0;
  // The comparison adds 1 for each matching row: five points give 6 versions, and a number of
  // points that is not in the table gives 0.
  for (const PointPictureRow& row : PointPictures()) versions += row.Points == points;
  return versions;
}

const VectorFigure& PointPicture(int points, int version) {
  for (const PointPictureRow& row : PointPictures()) {
    // The same key as in SegmentsInPicture, so the picture and its answer come from one row.
    if (row.Points == points && row.Version == version) return row.Figure;
  }
  return kNoFigure;
}

}  // namespace quorvia
