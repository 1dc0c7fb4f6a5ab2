/*
 * Turns a teacher's conversion or comparison of measures into the slots of a draft, or refuses it
 * with a reason. Convert reads the side of the larger unit and works out the other; the panel's
 * preview and the final check both go through it, so they cannot disagree. The comparison has its
 * own path and stores what was typed without computing a result. Both checks write to the draft
 * only after the last refusal is past.
 */
#include "teacher_input/checks/measures/measure_conversions.h"

#include "core/number_text.h"
#include "generators/measures/measure_comparisons.h"
#include "generators/measures/measure_conversions.h"

namespace quorvia::input {
namespace {

// Counted in characters, the decimal comma included, for typed entries and for the computed
// quantity alike.
constexpr int kLongestEntry = 8;
// Kilometres and metres are the farthest apart of the units that lessons convert between.
constexpr int kMostStepsApart = 3;
constexpr auto kUnitsApart = "Chọn hai đơn vị đo khác nhau, cách nhau không quá ba bậc (như km và m).";
constexpr auto kNotWhole = " không phải là số nguyên";

// How the typed side of a conversion comes to the other.
struct Converted {
  ScaledDecimal Larger;   // the quantity in the larger unit
  Whole SmallPart = 0;    // a count of the smaller unit that goes with it, at level 3
  ScaledDecimal Smaller;  // the whole quantity in the smaller unit
};

// A larger index is a larger unit, and that unit's boxes are the ones read: 0 and 1 when it comes
// first, 2 and 3 when it comes second. With a factor of 1000, the counts 5 and 20 come to 5020.
Converted Convert(const ConversionEntries& entries) {
  // Equal units are refused here, so that below exactly one of the two is the larger.
  Require(entries.First != entries.Second && std::abs(entries.First - entries.Second) <= kMostStepsApart, kUnitsApart);
  const Whole factor = ConversionFactor(entries.Kind, entries.First, entries.Second);
  const bool first_larger = entries.First > entries.Second;
  const int typed = first_larger ? 0 : 2;
  const QString text = entries.Values.value(typed);
  Converted converted;
  if (entries.Level == kConvertsTwoUnits) {
    const QString small = entries.Values.value(typed + 1);
    Require(!text.isEmpty() && !small.isEmpty(), kNotFilled);
    converted.Larger = {Natural(text, kNotWhole), 0};
    converted.SmallPart = Natural(small, kNotWhole);
    // A small count that reaches the factor would make another large unit: with a factor of 100,
    // 99 is accepted and 100 is not.
    Require(converted.SmallPart < factor, QString("Số đo của đơn vị bé phải bé hơn %1").arg(factor));
  } else if (entries.Level == kConvertsDecimal) {
    RequireNumber(text, kNotDecimal);
    converted.Larger = ParseDecimal(text).value_or(ScaledDecimal{});
  } else {
    converted.Larger = {Natural(text, kNotWhole), 0};
  }
  // The large count is brought to the smaller unit before the small part is added, so that both
  // are in the same unit. An overflow in either step leaves no value and ends in the refusal
  // below.
  const std::optional<ScaledDecimal> scaled = CheckedProduct(converted.Larger, ScaledDecimal{factor, 0});
  const std::optional<ScaledDecimal> smaller = scaled ? CheckedSum(*scaled, {converted.SmallPart, 0}) : std::nullopt;
  // A quantity too large for a Whole is longer than a box, too.
  Require(smaller && FormatTrimmed(smaller->Trimmed()).size() <= kLongestEntry, "Dữ liệu chưa hợp lệ!");
  converted.Smaller = smaller->Trimmed();
  return converted;
}

}  // namespace

// A refusal becomes an empty text, so the panel can ask while the boxes are still half filled.
QString ComputedConversion(const ConversionEntries& entries) {
  try {
    return FormatTrimmed(Convert(entries).Smaller);
  } catch (const Refusal&) {
    return {};
  }
}

void CheckConversion(const ConversionEntries& entries, Problem& draft) {
  // All four boxes are measured, even those of the side that is not read.
  for (const QString& entry : entries.Values) Require(entry.size() <= kLongestEntry, "Dữ liệu chưa hợp lệ!");
  const Converted converted = Convert(entries);
  const bool first_larger = entries.First > entries.Second;
  const ScaledDecimal larger = converted.Larger.Trimmed();
  // Convert thinks in larger and smaller; the draft wants first and second, so the quantities are
  // put back in the order of the units.
  const ScaledDecimal& first = first_larger ? larger : converted.Smaller;
  const ScaledDecimal& second = first_larger ? converted.Smaller : larger;
  draft.ProblemVariant = static_cast<Whole>(entries.Kind);
  draft.ProblemOption = entries.Level;
  draft.QuestionType = entries.Side;
  draft.FromUnitIndex = entries.First;
  draft.ToUnitIndex = entries.Second;
  draft.HectareLitreFlag = entries.Hectare && entries.Kind == MeasureKind::Area ? 1 : 0;
  draft.SetOperands(first, second);
  // The small part goes with the larger unit's quantity: in ResultValue if that is the first, in
  // Operand3 if it is the second. The other slot is set to 0.
  draft.ResultValue = first_larger ? converted.SmallPart : 0;
  draft.Operand3 = first_larger ? 0 : converted.SmallPart;
}

void CheckMeasureComparison(const MeasureComparisonEntries& entries, Problem& draft) {
  constexpr int kLongestNumber = 5;
  constexpr auto kTooLong = "Không nhập số tự nhiên vượt quá 5 chữ số";
  QStringList values = entries.Values;
  for (QString& value : values) value.replace(u'.', u',');
  while (values.size() < 4) values << QString();
  // Boxes 0 and 2 hold the main counts and are needed at both levels; 1 and 3 hold the small
  // counts.
  Require(!values[0].isEmpty() && !values[2].isEmpty(), kNotFilled);
  const bool two_units = entries.Level == kComparesTwoUnits;
  Whole small[2] = {0, 0};
  if (two_units) {
    Require(entries.First != entries.Second, kInvalidData);
    Require(!values[1].isEmpty() || !values[3].isEmpty(), "Bạn phải nhập đủ ít nhất một bộ dữ liệu!");
    const auto nothing = [](const QString& value) { return value.isEmpty() || IsZero(value); };
    // One small count may be empty or 0, but not both, or no measure would be in two units.
    Require(!nothing(values[1]) || !nothing(values[3]), "Dữ liệu không được đồng thời bằng 0!");
  }
  // The main counts are checked before the small ones, so their complaints come first. Small boxes
  // are skipped when empty or when the level does not use them.
  for (int i : {0, 2, 1, 3}) {
    if (i % 2 == 1 && (!two_units || values[i].isEmpty())) continue;
    Natural(values[i], kNotWhole);
    // Five digits also keep the later conversions to a number from overflowing.
    Require(values[i].size() <= kLongestNumber, kTooLong);
  }
  if (two_units) {
    const Whole most = ConversionFactor(entries.Kind, entries.First, entries.Second);
    for (int set = 0; set < 2; ++set) {
      small[set] = values[2 * set + 1].isEmpty() ? 0 : values[2 * set + 1].toLongLong();
      // Here the small count may equal the factor, unlike in Convert: with a factor of 100, 100 is
      // accepted and 101 refused.
      Require(small[set] <= most, QString("Dữ liệu thứ hai bộ dữ liệu %1 phải ≤ %2").arg(set + 1).arg(most));
    }
  }
  draft.ProblemVariant = static_cast<Whole>(entries.Kind);
  draft.ProblemMode = two_units ? kComparesTwoUnits : kComparesOneUnit;
  draft.UnitIndex = entries.First;
  draft.ProblemOption = entries.Second;
  const bool has_flag = entries.Kind == MeasureKind::Area || entries.Kind == MeasureKind::Mass;
  draft.HectareLitreFlag = entries.HectareLitre && has_flag ? 1 : 0;
  draft.Quantity1Big = values[0].toLongLong();
  draft.Quantity1Small = small[0];
  draft.Quantity2Big = values[2].toLongLong();
  draft.Quantity2Small = small[1];
}

}  // namespace quorvia::input
