/*
 * Turns the teacher's typed boxes into an exact whole, part and percentage, or refuses them with a
 * message. CheckPercentage parses the two boxes that the type shows, works out the third quantity
 * in scaled decimals without floating point, and holds the results to the story's bounds when
 * there is a story. It writes to the draft after its last check, and CheckPercentageInStories
 * relies on that order: it tries one story after another on the same draft, taking each Refusal as
 * a sign to go on to the next.
 */
#include "teacher_input/checks/word_problems/percentages.h"

#include <cmath>
#include <optional>

#include "core/number_text.h"

namespace quorvia::input {
namespace {

constexpr Whole kMostPercentPlaces = 2;
constexpr Whole kMostWholePlaces = 4;  // of the number found from its percentage

// A natural number other than 0, within what a box of the panel holds.
std::optional<Whole> PositiveWhole(const QString& entry) {
  const QString text = entry.trimmed();
  // The length is tested before the conversion, so no value above 999 999 999 reaches the products
  // further down.
  if (!IsNaturalNumber(text) || text.size() > 9) return std::nullopt;
  const Whole value = text.toLongLong();
  return value > 0 ? std::optional(value) : std::nullopt;
}

// A decimal number other than 0, "." or "," as its sign.
std::optional<ScaledDecimal> PositiveDecimal(const QString& entry) {
  // Both signs become a comma before the number is tested and parsed. The limit of 7 characters
  // below counts the comma and any closing zeros, since trimming comes last.
  const QString text = QString(entry.trimmed()).replace(u'.', u',');
  if (!IsDecimalNumber(text) || text.size() > 7) return std::nullopt;
  const std::optional<ScaledDecimal> value = ParseDecimal(text);
  if (!value || value->Mantissa <= 0) return std::nullopt;
  return value->Trimmed();
}

// a : b in decimals, when it ends within `most_places`.
std::optional<ScaledDecimal> ExactQuotient(Whole numerator, Whole denominator, Whole most_places) {
  // Tries 0 places first, then one more each time, so the quotient comes back with the fewest
  // places that hold it exactly. For 3 : 8 with up to 4 places, 3, 30 and 300 leave remainders and
  // 3000 gives 375 with 3 places, which is 0,375. The denominator must not be 0; the callers here
  // pass numbers already found positive.
  for (Whole places = 0; places <= most_places; ++places) {
    const Whole scaled = numerator * Pow10(places);
    if (scaled % denominator == 0) return ScaledDecimal{scaled / denominator, places};
  }
  return std::nullopt;
}

constexpr auto kFirstNumber = "Số thứ nhất";
constexpr auto kFoundNumber = "Số cần tìm (số thứ hai x 100 : tỉ số phần trăm)";
constexpr auto kRatioOfTheTwo = "Tỉ số phần trăm của số thứ hai và số thứ nhất";

// A story tells of wholes within its bounds, such as a class of 20 to 45 pupils: the message names them.
void RequireWholeWithin(const ScaledDecimal& whole, const PercentBounds& bounds, const QString& name) {
  Require(whole >= ScaledDecimal{bounds.LeastWhole} && whole <= ScaledDecimal{bounds.MostWhole},
          QString("%1 phải từ %2 đến %3.")
              .arg(name, GroupedNumbers(QString::number(bounds.LeastWhole)),
                   GroupedNumbers(QString::number(bounds.MostWhole))));
}

// A story's percentage keeps to its bounds: a part of a whole is neither none nor all of it, and no savings pay 50 % a
// month.
void RequirePercentWithin(const ScaledDecimal& percent, const PercentBounds& bounds, const QString& name) {
  Require(percent >= bounds.LeastPercent && percent <= bounds.MostPercent,
          QString("%1 phải từ %2% đến %3%.")
              .arg(name, FormatTrimmed(bounds.LeastPercent), FormatTrimmed(bounds.MostPercent)));
}

}  // namespace

PercentBounds StoryBounds(const PercentRecord& story) {
  // Rounding to hundredths removes the error of binary fractions: 0.29 * 100 falls just under 29,
  // and cutting it off would give 28. A bound of 0.5 becomes 50 with 2 places, then 0,5.
  const auto percent = [](double value) { return ScaledDecimal{std::llround(value * 100), 2}.Trimmed(); };
  return {std::llround(story.LeastA), std::llround(story.MostA), percent(story.LeastP), percent(story.MostP)};
}

bool CountsWholes(const QString& unit) {
  // Units are compared exactly, capitals included, once the spaces around them are gone. A unit
  // missing from this list is taken to count wholes, so a new measure must be added here or its
  // decimal answers will be refused.
  static const QStringList kMeasures{"mm", "cm",  "dm", "m", "dam", "hm",  "km",  "g",  "dag", "hg", "kg", "yến",
                                     "tạ", "tấn", "ml", "l", "mm²", "cm²", "dm²", "m²", "km²", "ha", "%"};
  return !unit.trimmed().isEmpty() && !kMeasures.contains(unit.trimmed());
}

void CheckPercentage(const PercentEntries& entries, Problem& draft) {
  // Each type hides the box of the quantity it asks, so an empty hidden box is never reported as
  // missing.
  const bool shows_first = entries.Type != 3;
  const bool shows_second = entries.Type != 2;
  const bool shows_percent = entries.Type != 1;
  Require(!shows_first || !entries.First.trimmed().isEmpty(), "Bạn chưa nhập Số thứ nhất:");
  Require(!shows_second || !entries.Second.trimmed().isEmpty(), "Bạn chưa nhập Số thứ hai:");
  Require(!shows_percent || !entries.Percent.trimmed().isEmpty(), "Bạn chưa nhập Tỉ số phần trăm:");

  ScaledDecimal whole;
  ScaledDecimal part;
  ScaledDecimal percent;
  const PercentBounds& bounds = entries.Bounds;
  if (entries.Type == 1) {
    const std::optional<Whole> first = PositiveWhole(entries.First);
    const std::optional<Whole> second = PositiveWhole(entries.Second);
    Require(first && second, "Lỗi: Số thứ nhất và thứ hai phải là giá trị nguyên khác 0 !");
    // Keeps the ratio at 100 % or below. Types 2 and 3 have no such limit of their own: without a
    // story they take a typed percentage above 100.
    Require(*second <= *first, "Số thứ nhất phải ≥ số thứ hai!");
    if (entries.FromStory) RequireWholeWithin({*first}, bounds, kFirstNumber);
    // The factor 100 goes in before the division, so the result is already in per cent: 3 of 8
    // gives 300 : 8 = 37,5, while 1 of 3 never ends and is refused.
    const std::optional<ScaledDecimal> ratio = ExactQuotient(*second * 100, *first, kMostPercentPlaces);
    Require(ratio.has_value(), "Lỗi: Phải nhập 2 số để tỉ số phần trăm có không quá hai chữ số ở phần thập phân!");
    if (entries.FromStory) RequirePercentWithin(*ratio, bounds, kRatioOfTheTwo);
    whole = {*first};
    part = {*second};
    percent = ratio->Trimmed();
  } else {
    const QString number = entries.Type == 2 ? entries.First : entries.Second;
    const std::optional<Whole> given = PositiveWhole(number);
    Require(given.has_value(),
            entries.Type == 2 ? "Số thứ nhất là số nguyên khác 0 !" : "Số thứ hai phải là số nguyên khác 0 !");
    const std::optional<ScaledDecimal> typed = PositiveDecimal(entries.Percent);
    Require(typed.has_value(), entries.Type == 2 ? "Lỗi: Tỉ số phần trăm phải là số thập phân khác 0 !"
                                                 : "Lỗi: Tỉ số phần trăm phải là số thập phân!");
    // The places are counted after trimming, so 12,500 passes as 12,5. This also caps the power of
    // ten used for type 3.
    Require(typed->Places <= kMostPercentPlaces, "Lỗi: Tỉ số phần trăm phải có không quá hai chữ số ở phần thập phân!");
    percent = *typed;
    if (entries.Type == 2) {
      whole = {*given};
      if (entries.FromStory) RequireWholeWithin(whole, bounds, kFirstNumber);
      // A x P : 100, with the places of P and two more.
      part = ScaledDecimal{*given * percent.Mantissa, percent.Places + 2}.Trimmed();
    } else {
      // For example, 3 as 0,5 % has mantissa 5 and 1 place, so 3 x 1000 : 5 = 600. With 9 digits
      // given, 10^4 here and 10^4 more in ExactQuotient, the scaled number stays below 10^17.
      part = {*given};
      // B x 100 : P = B x 10^(2 + places) : mantissa.
      const std::optional<ScaledDecimal> found =
          ExactQuotient(*given * Pow10(2 + percent.Places), percent.Mantissa, kMostWholePlaces);
      Require(found.has_value(),
              "Lỗi: Số thứ hai x 100 : tỉ số phần trăm phải là số tự nhiên hoặc số thập phân có không quá 4 chữ số "
              "ở phần thập phân!");
      whole = found->Trimmed();
      if (entries.FromStory) RequireWholeWithin(whole, bounds, kFoundNumber);
    }
    if (entries.FromStory) RequirePercentWithin(percent, bounds, "Tỉ số phần trăm");
  }
  // The limit is on the digits without the comma, so 12,5 counts as 125.
  for (const ScaledDecimal& number : {whole, part}) Require(number.Mantissa <= kLargestResult * 1000, kTooLarge);
  // Type 1 is left out because both of its numbers were typed as wholes and its answer is a
  // percentage. For type 2, 50 % of 25 pupils gives 12,5 and is refused here.
  if (entries.FromStory && entries.Type != 1 && CountsWholes(entries.StoryUnit)) {
    const ScaledDecimal& asked = entries.Type == 2 ? part : whole;
    Require(asked.Places == 0, QString("Không thể có %1 %2. Hãy nhập lại để được một số tự nhiên!")
                                   .arg(FormatTrimmed(asked), entries.StoryUnit.trimmed()));
  }
  draft.ProblemVariant = entries.Type;
  draft.SetOperands(whole, part);
  draft.SetResultDecimal(percent);
}

Whole CheckPercentageInStories(PercentEntries entries, const std::vector<PercentRecord>& stories, Whole drawn,
                               Problem& draft) {
  // The drawn story comes first, then the others of the same type in table order. `drawn` must be
  // a valid place in `stories`, as it is used without a check.
  std::vector<Whole> order{drawn};
  for (Whole i = 0; i < std::ssize(stories); ++i) {
    if (i != drawn && stories[i].QuestionType == entries.Type) order.push_back(i);
  }
  std::optional<Refusal> refusal_of_the_drawn;
  // `entries` is a copy, so the bounds and the unit replaced on each turn do not reach the caller.
  entries.FromStory = true;
  for (const Whole story : order) {
    entries.Bounds = StoryBounds(stories[story]);
    entries.StoryUnit = stories[story].Unit;
    try {
      CheckPercentage(entries, draft);
      return story;
    } catch (const Refusal& refusal) {
      // Keeps the first refusal, which is the drawn story's, since that story heads the order.
      if (!refusal_of_the_drawn) refusal_of_the_drawn = refusal;
    }
  }
  // The refusal is set by now: the order holds at least the drawn story, and each turn either
  // returns or meets a refusal.
  throw *refusal_of_the_drawn;
}

}  // namespace quorvia::input
