/*
 * Turns a stored problem on a quadrilateral into its figure, measure, sizes, wording and exact
 * value. DrawPlaneSizes writes random sizes into the problem's three real operands, and SizesOf
 * reads them back as the decimals A, B and H that the question texts and PlaneValue work with.
 * FigureOf and MeasureOf decide which operands count, so ProblemKind and ProblemVariant must be
 * set before sizes are drawn. Question texts are either built in or filled from the template of a
 * range record.
 */
#include "exercises/geometry/plane_figure.h"

#include <cmath>

namespace quorvia {
namespace {

constexpr Whole kExactPlaces = 6;
// Halving as a decimal factor, 5 with one place, keeps odd products exact: 15 becomes 7,5.
const ScaledDecimal kHalf{5, 1};

QString Number(const ScaledDecimal& value) { return FormatTrimmed(value); }

QString Asked(PlaneMeasure measure, bool capital) {
  if (measure == PlaneMeasure::Perimeter) return capital ? "Chu vi" : "chu vi";
  return capital ? "Diện tích" : "diện tích";
}

QString FigureName(Quadrilateral figure) {
  switch (figure) {
    case Quadrilateral::Square:
      return "hình vuông";
    case Quadrilateral::Rectangle:
      return "hình chữ nhật";
    case Quadrilateral::Parallelogram:
      return "hình bình hành";
    case Quadrilateral::Rhombus:
      return "hình thoi";
    case Quadrilateral::Trapezoid:
      return "hình thang";
  }
  return {};
}

}  // namespace

// A kind outside 1 to 5 is drawn to the nearer end, 0 to 1 and 9 to 5, so that the cast meets one
// of the five figures.
Quadrilateral FigureOf(const Problem& problem) {
  return static_cast<Quadrilateral>(std::clamp<Whole>(problem.ProblemKind, 1, 5));
}

// The rhombus and the trapezoid are asked for their area whatever ProblemVariant holds, since
// PlaneValue has no perimeter for them.
PlaneMeasure MeasureOf(const Problem& problem) {
  const Quadrilateral figure = FigureOf(problem);
  if (figure == Quadrilateral::Rhombus || figure == Quadrilateral::Trapezoid) return PlaneMeasure::Area;
  constexpr Whole kPerimeter = 1;  // of ProblemVariant, else the area
  return problem.ProblemVariant == kPerimeter ? PlaneMeasure::Perimeter : PlaneMeasure::Area;
}

// Rounds to six places and drops the trailing zeros, so that the binary error of a double does not
// reach the products: 0.1 + 0.2 gives 300000 millionths, hence 0,3.
ScaledDecimal ExactDecimal(double value) {
  return ScaledDecimal{std::llround(value * static_cast<double>(Pow10(kExactPlaces))), kExactPlaces}.Trimmed();
}

double RealOf(const ScaledDecimal& value) {
  return static_cast<double>(value.Mantissa) / static_cast<double>(Pow10(value.Places));
}

PlaneSizes SizesOf(const Problem& problem) {
  return {ExactDecimal(problem.Operand1Real), ExactDecimal(problem.Operand2Real), ExactDecimal(problem.Operand3Real)};
}

std::pair<double, double> BuiltInRange(Quadrilateral figure, PlaneMeasure measure) {
  if (measure == PlaneMeasure::Area) return {10, 100};
  if (figure == Quadrilateral::Parallelogram) return {100, 1000};
  if (figure == Quadrilateral::Square || figure == Quadrilateral::Rectangle) return {10, 250};
  return {10, 100};
}

// Sizes are whole numbers; an operand that the figure does not use stays 0.
void DrawPlaneSizes(Problem& problem, RandomSource& random, double low, double high) {
  // Keeps the second size between a third and three times the first, within the limits: from 10 to
  // 100, a first size of 60 allows 20 to 100, and one of 20 allows 10 to 60.
  const auto partner = [&](double x) {
    return random.RandomBetween(std::max(low, std::floor(x / 3)), std::min(high, 3 * x));
  };
  // The smaller comes first. Equal draws are parted by 3, as a rectangle with equal sides would be
  // a square and a trapezoid needs two different bases.
  const auto unequal_pair = [&] {
    const Whole x = random.RandomBetween(low, high);
    Whole y = partner(static_cast<double>(x));
    if (y == x) y = x + 3;
    return std::pair(std::min(x, y), std::max(x, y));
  };
  // Cleared first, so that no size of an earlier figure is left for SizesOf to read.
  problem.Operand1Real = problem.Operand2Real = problem.Operand3Real = 0;
  problem.Operand1Places = problem.Operand2Places = problem.Operand3Places = 0;
  const Quadrilateral figure = FigureOf(problem);
  if (figure == Quadrilateral::Square) {
    problem.Operand1Real = static_cast<double>(random.RandomBetween(low, high));
  } else if (figure == Quadrilateral::Rhombus) {
    // One diagonal is even, so that half the product is whole: 24 and 15 give 180.
    const Whole x = 2 * random.RandomBetween(low, high / 2);
    const Whole y = partner(static_cast<double>(x));
    problem.Operand1Real = static_cast<double>(std::min(x, y));
    problem.Operand2Real = static_cast<double>(std::max(x, y));
  } else if (figure == Quadrilateral::Parallelogram && MeasureOf(problem) == PlaneMeasure::Area) {
    const Whole a = random.RandomBetween(low, high);
    const Whole side = partner(static_cast<double>(a));
    problem.Operand1Real = static_cast<double>(a);
    problem.Operand3Real =
        static_cast<double>(random.RandomBetween(0.75 * a, std::min(static_cast<double>(side), a * 5 / 4.0)));
  } else {
    const auto [a, b] = unequal_pair();
    problem.Operand1Real = static_cast<double>(a);
    problem.Operand2Real = static_cast<double>(b);
    if (figure == Quadrilateral::Trapezoid) {
      // The height comes from a right triangle whose long side is the leg and whose base is a
      // third of the difference of the bases. The leg is drawn from at least shift + 1, which
      // keeps the root above zero. Bases 30 and 60 give a shift of 10, and a leg of 26 then gives
      // the root of 676 - 100, a height of 24.
      const Whole shift = (b - a) / 3;
      const Whole leg = random.RandomBetween(std::max(a / 3, shift + 1), a - 1);
      problem.Operand3Real =
          static_cast<double>(std::max<Whole>(1, RoundUp(std::sqrt(std::max<double>(leg * leg - shift * shift, 0)))));
    }
  }
}

// Keeps the records of one figure and measure in their given order; the result is empty when none
// fits. The kinds are compared with the numbers of the enums, so renumbering those would change
// which records match.
std::vector<FigureRangeRecord> RangesFor(const std::vector<FigureRangeRecord>& records, Quadrilateral figure,
                                         PlaneMeasure measure) {
  std::vector<FigureRangeRecord> kept;
  for (const FigureRangeRecord& record : records) {
    const bool serves =
        record.FigureKind == static_cast<Whole>(figure) && record.QuestionKind == static_cast<Whole>(measure);
    // A record is passed over if its least size is below 1, its limits are reversed, its unit is
    // outside 0 to 3 or its question is blank.
    const bool sound = record.MinSize >= 1 && record.MaxSize >= record.MinSize && record.UnitNumber >= 0 &&
                       record.UnitNumber <= 3 && !record.QuestionTemplate.trimmed().isEmpty();
    if (serves && sound) kept.push_back(record);
  }
  return kept;
}

QString BuiltInQuestion(Quadrilateral figure, PlaneMeasure measure, const PlaneSizes& sizes, const QString& unit) {
  // A blank stands between a number and its unit.
  const QString a = Number(sizes.A) + " " + unit;
  const QString b = Number(sizes.B) + " " + unit;
  const QString h = Number(sizes.H) + " " + unit;
  switch (figure) {
    case Quadrilateral::Square:
      return "Cho hình vuông với độ dài cạnh a = " + a + ". Tính " + Asked(measure, false) + " hình vuông đó.";
    case Quadrilateral::Rectangle:
      return "Cho hình chữ nhật với độ dài các cạnh là a = " + a + " và b = " + b + ". Tính " + Asked(measure, false) +
             " hình chữ nhật đó.";
    case Quadrilateral::Parallelogram:
      if (measure == PlaneMeasure::Perimeter) {
        return "Cho hình bình hành với độ dài các cạnh là a = " + a + " và b = " + b +
               ". Tính chu vi hình bình hành đó.";
      }
      return "Cho hình bình hành với cạnh a = " + a + ", đường cao trên cạnh này h = " + h +
             ". Tính diện tích hình bình hành đó.";
    case Quadrilateral::Rhombus:
      return "Cho hình thoi với các đường chéo có độ dài lần lượt là a = " + a + " và b = " + b +
             ". Tính diện tích hình thoi đó.";
    case Quadrilateral::Trapezoid:
      return "Cho hình thang với hai cạnh đáy là a = " + a + " và b = " + b + ". Chiều cao hình thang là h = " + h +
             ". Tính diện tích hình thang đó.";
  }
  return {};
}

QString BuiltInAnswerLabel(Quadrilateral figure, PlaneMeasure measure) {
  return Asked(measure, true) + " " + FigureName(figure) + " là:";
}

// Works on its own copy of the template and replaces every occurrence of a mark. A mark for a size
// that the figure lacks stays in the text as written.
QString FilledQuestion(QString question, Quadrilateral figure, const PlaneSizes& sizes, const QString& unit) {
  question = question.trimmed().replace("<a>", Number(sizes.A));
  if (figure != Quadrilateral::Square) question.replace("<b>", Number(sizes.B));
  if (figure == Quadrilateral::Parallelogram || figure == Quadrilateral::Trapezoid) {
    question.replace("<h>", Number(sizes.H));
  }
  // Plus signs become commas before the unit goes in, so the unit's own text is left alone: "a =
  // <a>+ b = <b>" with 12 and 20 reads "a = 12, b = 20".
  return question.replace(u'+', u',').replace("<Dvi>", unit);
}

QString PlaneTitle(Quadrilateral figure, PlaneMeasure measure) {
  return "Tính " + Asked(measure, false) + " " + FigureName(figure);
}

ScaledDecimal HalfSum(const PlaneSizes& sizes) { return ((sizes.A + sizes.B) * kHalf).Trimmed(); }

// Computed in decimals throughout, without rounding. A trapezoid with bases 30 and 45 and height
// 24 has the half sum 37,5 and the area 900.
ScaledDecimal PlaneValue(Quadrilateral figure, PlaneMeasure measure, const PlaneSizes& sizes) {
  const ScaledDecimal two{2};
  ScaledDecimal value;
  switch (figure) {
    case Quadrilateral::Square:
      value = measure == PlaneMeasure::Perimeter ? ScaledDecimal{4} * sizes.A : sizes.A * sizes.A;
      break;
    case Quadrilateral::Rectangle:
      value = measure == PlaneMeasure::Perimeter ? (sizes.A + sizes.B) * two : sizes.A * sizes.B;
      break;
    case Quadrilateral::Parallelogram:
      value = measure == PlaneMeasure::Perimeter ? (sizes.A + sizes.B) * two : sizes.A * sizes.H;
      break;
    case Quadrilateral::Rhombus:
      value = sizes.A * sizes.B * kHalf;
      break;
    case Quadrilateral::Trapezoid:
      value = HalfSum(sizes) * sizes.H;
      break;
  }
  return value.Trimmed();
}

}  // namespace quorvia
