#pragma once

// The keypads that windows ask for, by what they hold. art/screen/keypads.cpp draws their movies and has more.
namespace quorvia::keypad {

inline constexpr auto kNone = "";
inline constexpr auto kDigits = "mangso.swf";
inline constexpr auto kDecimals = "mangsophay.swf";
// The same keys, for the side of a board.
inline constexpr auto kDigitColumn = "mangsoBe.swf";
inline constexpr auto kDecimalColumn = "mangsophayBe.swf";
inline constexpr auto kDigitsAndSigns = "SoDauNgang.swf";
inline constexpr auto kComparison = "SoSanh.swf";
inline constexpr auto kRomanNumerals = "solama3.swf";
inline constexpr auto kYesOrNo = "YN.swf";

}  // namespace quorvia::keypad
