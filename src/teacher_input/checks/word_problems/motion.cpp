/*
 * Checks a problem of distance, speed and time in which two values are given and the third is
 * worked out exactly. CheckMotion chooses by the question which two to read and refuses a result
 * that does not come out evenly enough. WorkedOutEntry uses it to show the result, and
 * CheckMotionDraft adds the bounds of the story before it writes anything to the draft.
 */
#include "teacher_input/checks/word_problems/motion.h"

#include "core/number_text.h"

namespace quorvia::input {
namespace {

constexpr Whole kMinutesPerHour = 60;
constexpr Whole kMostPlaces = 2;
constexpr Whole kLargest = 99'999'999;

// A decimal number above 0 with at most two decimals; "." may stand for ",".
ScaledDecimal Amount(const QString& entry) {
  const QString text = QString(entry.trimmed()).replace(u'.', u',');
  Require(!text.isEmpty(), "Bạn chưa nhập đủ dữ liệu!");
  const std::optional<ScaledDecimal> value = IsDecimalNumber(text) ? ParseDecimal(text) : std::nullopt;
  Require(value && value->Mantissa > 0, kInvalidData);
  const ScaledDecimal trimmed = value->Trimmed();
  // The limit is on the digits without the comma, so with two decimals the largest amount is
  // 999999,99.
  Require(trimmed.Places <= kMostPlaces && trimmed.Mantissa <= kLargest, kInvalidData);
  return trimmed;
}

Whole Time(const QString& entry) {
  const QString text = entry.trimmed();
  Require(!text.isEmpty(), "Bạn chưa nhập đủ dữ liệu!");
  // Decimals are let through here so that 1,5 reaches the next line and its message on whole
  // numbers; zero and text that is no number stop here.
  Require(IsDecimalNumber(QString(text).replace(u'.', u',')) && !IsZero(text), kInvalidData);
  Require(IsNaturalNumber(text), "Thời gian chỉ được phép nhập số nguyên");
  // Six digits at most, tested before the conversion, so toLongLong cannot overflow.
  Require(text.size() <= 6, kInvalidData);
  return text.toLongLong();
}

// a : b when it ends within two decimals.
std::optional<ScaledDecimal> Quotient(const ScaledDecimal& a, const ScaledDecimal& b) {
  // Tries 0, 1, then 2 decimals. For 100 : 8, 100 leaves a remainder, but 1000 : 8 = 125 gives
  // 12,5; 100 : 3 never ends and gives nothing. The divisor must not be 0, which Amount and Time
  // make sure of.
  for (Whole places = 0; places <= kMostPlaces; ++places) {
    // a : b = a.m x 10^(b.p + places - a.p) : b.m, read with `places` decimals.
    const Whole shift = b.Places + places - a.Places;
    // A negative shift would need a division of the numerator; a later round with more decimals
    // can make it 0 or more.
    if (shift < 0) continue;
    const Whole numerator = a.Mantissa * Pow10(shift);
    if (numerator % b.Mantissa == 0) return ScaledDecimal{numerator / b.Mantissa, places}.Trimmed();
  }
  return std::nullopt;
}

}  // namespace

MotionValues CheckMotion(const MotionEntries& entries) {
  MotionValues values;
  const bool in_sixtieths = entries.Question == 3 && entries.TimeForm == 2;
  switch (entries.Question) {
    case 1: {
      values.Distance = Amount(entries.Distance);
      values.Time = Time(entries.Time);
      const auto speed = Quotient(values.Distance, ScaledDecimal{values.Time});
      Require(speed.has_value(),
              "Quãng đường chia cho thời gian phải được vận tốc là số tự nhiên hoặc số thập phân có không quá 2 chữ "
              "số ở phần thập phân!");
      values.Speed = *speed;
      break;
    }
    case 2:
      values.Speed = Amount(entries.Speed);
      values.Time = Time(entries.Time);
      // Trimming comes before the size test, so 12,5 x 4 counts as 50 and not as 50,0.
      values.Distance = (values.Speed * ScaledDecimal{values.Time}).Trimmed();
      Require(values.Distance.Mantissa <= kLargest, kTooLarge);
      break;
    default: {
      values.Distance = Amount(entries.Distance);
      values.Speed = Amount(entries.Speed);
      // In this form the time is counted in sixtieths of the speed's unit of time: 45 at speed 30
      // gives 45 x 60 : 30 = 90.
      const ScaledDecimal covered = in_sixtieths ? values.Distance * ScaledDecimal{kMinutesPerHour} : values.Distance;
      const auto time = Quotient(covered, values.Speed);
      Require(time && time->Places == 0, in_sixtieths
                                             ? "Dữ liệu không hợp lệ. Cần nhập lại!"
                                             : "Quãng đường chia cho vận tốc phải được thời gian là số tự nhiên!");
      Require(time->Mantissa <= 999'999, kTooLarge);
      values.Time = time->Mantissa;
      Require(entries.TimeForm != 1 || values.Time >= kMinutesPerHour,
              "Giá trị thời gian phải là số nguyên ≥ 60. Bạn cần sinh lại bộ dữ liệu!");
      // A time told in hours and minutes has some of each.
      Require(entries.TimeForm == 0 || (values.Time > kMinutesPerHour && values.Time % kMinutesPerHour != 0),
              "Thời gian phải lớn hơn 1 giờ và không phải là số giờ tròn, để đổi ra giờ và phút!");
    }
  }
  return values;
}

// A refusal becomes an empty string, so entries that are still incomplete show no result. Other
// exceptions pass through.
QString WorkedOutEntry(const MotionEntries& entries) {
  try {
    const MotionValues values = CheckMotion(entries);
    switch (entries.Question) {
      case 1:
        return FormatTrimmed(values.Speed);
      case 2:
        return FormatTrimmed(values.Distance);
      default:
        return QString::number(values.Time);
    }
  } catch (const Refusal&) {
    return {};
  }
}

void CheckStoryBounds(const MotionValues& values, const MotionBounds& story) {
  const auto keep = [](const ScaledDecimal& value, WholeRange range, const QString& name) {
    // Raising the bounds to the scale of the value keeps the comparison in whole numbers: 12,5
    // against a most of 12 compares 125 with 120 and is refused.
    const Whole scale = Pow10(value.Places);
    Require(value.Mantissa >= range.Low * scale && value.Mantissa <= range.High * scale,
            QString("Với đề bài này, %1 phải từ %2 đến %3!").arg(name).arg(range.Low).arg(range.High));
  };
  keep(values.Distance, story.Distance, "quãng đường");
  keep(values.Speed, story.Speed, "vận tốc");
}

void CheckMotionDraft(const MotionEntries& entries, Whole story, const MotionBounds& bounds, Problem& draft) {
  const MotionValues values = CheckMotion(entries);
  // The time has no bound from the story; only distance and speed are held to it.
  CheckStoryBounds(values, bounds);
  draft.ProblemVariant = entries.Question;
  // The form of the time matters only when the time is asked, so the other questions store 0
  // whatever the entries hold.
  draft.UnitIndex = entries.Question == 3 ? entries.TimeForm : 0;
  draft.ProblemMode = story;
  draft.ProblemOption = 0;
  draft.SetResultDecimal(values.Distance);
  draft.SetFirstDecimal(values.Speed);
  draft.AnswerBig = values.Time;
}

}  // namespace quorvia::input
