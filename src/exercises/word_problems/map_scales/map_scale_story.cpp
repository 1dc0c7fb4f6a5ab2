#include "exercises/word_problems/map_scales/map_scale_story.h"

#include <limits>

#include "core/number_text.h"
#include "generators/measures/units.h"

namespace quorvia {
namespace {

// A place of the table is on the map of the world, or else of Viet Nam.
constexpr Whole kWorldMap = 0;
// The units, as powers of ten of the millimetre: a map's distance is in one of the first three, a real one in metres
// or kilometres.
constexpr Whole kMillimetres = 0, kCentimetres = 1, kDecimetres = 2, kMetres = 3, kKilometres = 6;

constexpr Whole kLargest = std::numeric_limits<Whole>::max();

QString Number(Whole value) { return QString::number(value); }

// A question names the unit it asks for in words, "bao nhiêu mi-li-mét?", as the books do.
QString UnitInWords(Whole power) { return MeasureUnitName(MeasureKind::Length, power).FullName; }

// The real distance in units of the map.
std::optional<Whole> RealInMapUnits(const Problem& problem) {
  const Whole zeros = problem.ProblemKind - problem.QuestionType;
  if (zeros < 0 || zeros > 9 || problem.RealDistance < 0) return std::nullopt;
  const Whole factor = Pow10(zeros);
  if (problem.RealDistance > kLargest / factor) return std::nullopt;
  return problem.RealDistance * factor;
}

}  // namespace

std::optional<MapScale> MapOfPlace(RandomSource& random, const MapPlaceRecord& place) {
  return MakeMapForDistance(random, place.Distance,
                            place.MapKind != kWorldMap ? kLargestScaleOfVietnam : kLargestMapScale);
}

QString MapUnitText(Whole power) {
  switch (power) {
    case kMillimetres:
      return "mm";
    case kCentimetres:
      return "cm";
    case kDecimetres:
      return "dm";
    case kMetres:
      return "m";
    case kKilometres:
      return "km";
    default:
      return {};
  }
}

bool IsSoundMapScale(const Problem& problem) {
  if (MapUnitText(problem.QuestionType).isEmpty() || problem.QuestionType > kDecimetres) return false;
  if (problem.ProblemKind != kMetres && problem.ProblemKind != kKilometres) return false;
  if (problem.MapDistance <= 0 || problem.ResultValue <= 0 || problem.ResultPlaces < 0 || problem.ResultPlaces > 2) {
    return false;
  }
  const std::optional<Whole> real = RealInMapUnits(problem);
  if (!real) return false;
  // d x N = R', with d = ResultValue / 10^places.
  const Whole places = Pow10(problem.ResultPlaces);
  if (problem.MapDistance > kLargest / problem.ResultValue) return false;
  return problem.ResultValue * problem.MapDistance == *real * places;
}

MapScaleStory TellMapScale(const Problem& problem, const std::optional<MapPlaceRecord>& place) {
  MapScaleStory told;
  told.AsksRealDistance = problem.ProblemVariant != MapScaleStory::kAsksDistanceOnMap;
  told.WithWorking = problem.ProblemOption == MapScaleStory::kAsksWorking;
  told.MapUnit = MapUnitText(problem.QuestionType);
  told.RealUnit = MapUnitText(problem.ProblemKind);
  told.OnMap = FormatTrimmed(problem.ResultDecimal());
  told.Scale = Number(problem.MapDistance);
  told.OnMapTimesN = Number(RealInMapUnits(problem).value_or(0));
  told.Real = Number(problem.RealDistance);
  told.Quotient = told.OnMap;

  // A number stays on the line of its unit, and a scale on one line.
  const QChar joint(0x00A0);
  const QString d = told.OnMap + joint + told.MapUnit;
  const QString real = told.Real + joint + told.RealUnit;
  const QString scale = QString("1") + joint + ":" + joint + told.Scale;
  if (place) {
    const QString map = place->MapKind == kWorldMap ? "thế giới" : "Việt Nam";
    const QString places = place->Place1.trimmed() + " và " + place->Place2.trimmed();
    if (told.AsksRealDistance) {
      told.Question = QString(
                          "Trên bản đồ %1 tỉ lệ %2, khoảng cách giữa %3 đo được %4. Hỏi khoảng cách thật giữa "
                          "hai địa điểm đó là bao nhiêu %5?")
                          .arg(map, scale, places, d, UnitInWords(problem.ProblemKind));
      told.AnswerLine = "Khoảng cách thật giữa hai địa điểm đó là:";
    } else {
      told.Question = QString(
                          "Khoảng cách thật giữa %1 là %2. Trên bản đồ %3 tỉ lệ %4, khoảng cách giữa hai địa "
                          "điểm đó dài bao nhiêu %5?")
                          .arg(places, real, map, scale, UnitInWords(problem.QuestionType));
      told.AnswerLine = "Khoảng cách giữa hai địa điểm đó trên bản đồ là:";
    }
  } else if (told.AsksRealDistance) {
    told.Question =
        QString("Trên một bản đồ tỉ lệ %1, một đoạn thẳng dài %2. Hỏi độ dài thật của đoạn thẳng đó là bao nhiêu %3?")
            .arg(scale, d, UnitInWords(problem.ProblemKind));
    told.AnswerLine = "Độ dài thật của đoạn thẳng đó là:";
  } else {
    told.Question = QString("Quãng đường từ A đến B dài %1. Trên bản đồ tỉ lệ %2, quãng đường đó dài bao nhiêu %3?")
                        .arg(real, scale, UnitInWords(problem.QuestionType));
    told.AnswerLine = "Quãng đường đó trên bản đồ dài là:";
  }
  return told;
}

}  // namespace quorvia
