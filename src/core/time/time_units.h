#pragma once

#include <QString>

#include "core/numbers/two_unit_number.h"

// The units of time by index: 0 second, 1 minute, 2 hour, 3 day, 4 week, 5 month, 6 year, 7 century.
namespace quorvia {

// Empty for an index that is no unit.
QString TimeUnitName(Whole index);
// How many of the unit make one of the next; 0 for weeks, which do not divide months, and for centuries.
Whole TimeUnitRatio(Whole index);
// Drawn amounts of the unit stay below this.
Whole TimeUnitLimit(Whole index);

using TimeAmount = TwoUnitNumber;

// The values are those of the slots ProblemOption and ProblemVariant.
enum class TimeConversionKind { Simple = 1, Compound = 2 };
enum class TimeConversionDirection { ToBigUnit = 0, ToSmallUnit = 1 };

// An amount to convert between the unit `Unit` and the one below it, whose ratio must not be 0.
struct TimeConversion {
  Whole Unit = 1;
  TimeConversionKind Kind = TimeConversionKind::Simple;
  TimeConversionDirection Direction = TimeConversionDirection::ToBigUnit;
  Whole Amount1 = 0;
  Whole Amount2 = 0;  // the small part of a compound amount that is converted to the small unit
};

struct TimeConversionAnswer {
  Whole Answer1 = 0;
  Whole Answer2 = 0;  // the small units left over by a compound conversion to the big unit
};
TimeConversionAnswer ConvertTimeUnit(const TimeConversion& conversion);

// The unit after each amount and each answer box; empty where the conversion has no such amount or box.
struct TimeConversionUnits {
  QString QuestionUnit;
  QString QuestionUnit2;
  QString AnswerUnit1;
  QString AnswerUnit2;
};
TimeConversionUnits GetConvertUnitNames(const TimeConversion& conversion);

}  // namespace quorvia
