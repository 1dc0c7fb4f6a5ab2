/*
 * Works out the missing distance of a map-scale problem in whole-number arithmetic, so that
 * nothing is rounded. Both directions count in hundredths of the map unit, which makes two
 * decimals on the map a plain integer. CheckMapScaleDraft runs the same calculation and then
 * stores both distances with the scale and the units.
 */
#include "teacher_input/checks/word_problems/map_scales.h"

#include "core/number_text.h"

namespace quorvia::input {
namespace {

constexpr Whole kMostPlacesOnMap = 2;
constexpr Whole kLargestDistance = 99'999'999'999;  // what the box of the real distance holds

}  // namespace

MapScaleWorked CheckMapScale(const MapScaleEntries& entries) {
  const bool asks_real = entries.Question == 1;
  Require(!entries.Scale.trimmed().isEmpty(), "Bạn chưa nhập tỉ lệ bản đồ.");
  Require(!asks_real || !entries.OnMap.trimmed().isEmpty(), "Bạn chưa nhập khoảng cách trên bản đồ!");
  Require(asks_real || !entries.Real.trimmed().isEmpty(), "Bạn chưa nhập khoảng cách trên thực tế!");
  const std::optional<Whole> scale = DigitsNumber(entries.Scale.trimmed());
  Require(scale.has_value() && *scale <= kLargestNumber, "Nhập sai tỉ lệ. Tỉ lệ phải là số tự nhiên!");
  Require(*scale > 0, "Tỉ lệ bản đồ phải khác 0!");
  const Whole zeros = entries.RealUnit - entries.MapUnit;
  // Keeps the exponent for Pow10 between 1 and 6, so the real unit must be larger than the map
  // unit. Units 1 and 6 give 5 zeros, or 100000 map units in one real unit.
  Require(zeros >= 1 && zeros <= 6, kInvalidData);
  const Whole per_unit = Pow10(zeros);  // units of the map in one real unit

  MapScaleWorked worked;
  if (asks_real) {
    const QString text = entries.OnMap.trimmed();
    const std::optional<ScaledDecimal> on_map = IsDecimalNumber(text) ? ParseDecimal(text) : std::nullopt;
    Require(on_map.has_value(), "Nhập sai khoảng cách trên bản đồ. Khoảng cách phải là số!");
    const ScaledDecimal trimmed = on_map->Trimmed();
    Require(trimmed.Places <= kMostPlacesOnMap,
            "Khoảng cách trên bản đồ không nhập số thập phân có phần thập phân vượt quá 2 chữ số");
    Require(trimmed.Mantissa > 0, "Khoảng cách trên bản đồ phải lớn hơn 0!");
    // d x n, in hundredths of the map unit, is the real distance in hundredths of the map unit.
    const Whole hundredths = trimmed.MantissaAt(kMostPlacesOnMap);
    // Dividing the bound by the scale tests the size before the multiplication, so the product
    // below cannot overflow.
    Require(hundredths <= kLargestDistance * 100 / *scale, kTooLarge);
    const Whole product = hundredths * *scale;
    // With 2,5 on the map, scale 200000 and 5 zeros, 250 x 200000 = 50000000 divides by 100 x
    // 100000 and gives 5.
    Require(product % (100 * per_unit) == 0,
            "Khoảng cách trên thực tế tính ra không phải là số tự nhiên. Bạn hãy nhập lại tỉ lệ hoặc khoảng cách "
            "trên bản đồ!");
    worked.Real = product / (100 * per_unit);
    worked.OnMap = trimmed;
  } else {
    const std::optional<Whole> real = DigitsNumber(entries.Real.trimmed());
    Require(real.has_value(), "Nhập sai khoảng cách thực tế. Khoảng cách phải là số!");
    Require(*real > 0, "Khoảng cách trên thực tế phải lớn hơn 0!");
    // The same ceiling as in the other direction, again tested before multiplying.
    Require(*real <= kLargestDistance / per_unit, kTooLarge);
    const Whole hundredths = *real * per_unit * 100;
    // The reverse of the example above: 5 x 100000 x 100 = 50000000, and divided by 200000 it is
    // 250 hundredths, or 2,5. A scale of 300000 leaves a remainder and is refused.
    Require(hundredths % *scale == 0,
            "Bạn cần nhập khoảng cách thực và tỉ lệ bản đồ để tính ra khoảng cách trên bản đồ có không quá hai chữ số "
            "ở phần thập phân");
    worked.Real = *real;
    worked.OnMap = ScaledDecimal{hundredths / *scale, kMostPlacesOnMap}.Trimmed();
  }
  return worked;
}

void CheckMapScaleDraft(const MapScaleEntries& entries, Whole solution_style, Problem& draft) {
  const MapScaleWorked worked = CheckMapScale(entries);
  draft.ProblemVariant = entries.Question;
  draft.ProblemMode = 0;
  draft.ProblemOption = solution_style;
  draft.QuestionType = entries.MapUnit;
  draft.ProblemKind = entries.RealUnit;
  // The scale can be dereferenced without a test because CheckMapScale has already refused one
  // that does not parse.
  draft.MapDistance = *DigitsNumber(entries.Scale.trimmed());
  draft.SetResultDecimal(worked.OnMap);
  draft.RealDistance = worked.Real;
}

}  // namespace quorvia::input
