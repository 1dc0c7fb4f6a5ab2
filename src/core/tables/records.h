#pragma once

#include <QString>

#include "core/arithmetic.h"

// The records of the data tables, and where each table lies under Common/. The tables are text, whatever their names.
namespace quorvia {

// A thing with its picture.
struct ThingRecord {
  QString Name;
  QString PictureFile;
  Whole PriceLevel = 0;
  Whole Category = 0;
  // What a shop asks for the goods that a shopping problem buys, in đồng; 0 in the tables of other things.
  Whole LeastPrice = 0;
  Whole MostPrice = 0;
};
constexpr char kMoneyItemList[] = "Khac/TienVN/data.gif";
constexpr char kObjectNameListFile[] = "AnhDem/50x50/ListTD.gif";
constexpr char kShapeObjectList[] = "Khac/hinh/htruhcau.gif";

// A word problem with its worked solution. Each of its three tables fills ten of the fields.
struct StoryRecord {
  QString Content;
  QString SLine1;
  QString SLine2;
  QString Sline;
  QString Solution;
  QString Solution2;
  QString Unit1;
  QString Unit2;
  Whole StoryKind = 0;
  Whole FirstStepKind = 0;
  QString ObjectMask;  // a mask such as "0100"
  Whole DataType = 0;  // the size of the numbers that suit the story
};
constexpr char kOneStepTemplateFile[] = "AnhDem/50x50/ContentQ.gif";
constexpr char kTwoStepTemplateFile[] = "AnhDem/50x50/debaitd2.gif";
constexpr char kUnitReductionTemplateFile[] = "AnhDem/50x50/TQUnit.gif";

// A percentage problem, with the bounds of its amount (A) and its percentage (P).
struct PercentRecord {
  QString Content;
  QString Solution;
  QString Unit;
  double LeastA = 0;
  double MostA = 0;
  double LeastP = 0;
  double MostP = 0;
  Whole QuestionType = 0;
};
constexpr char kPercentTemplateFile[] = "AnhDem/50x50/TQPercent.gif";

// A problem on two numbers, with the bounds of the first given (A) and of the second (B).
struct TwoNumberRecord {
  QString Content;
  QString FirstQuantityName;
  QString SecondQuantityName;
  QString Unit;
  Whole LeastA = 0;
  Whole MostA = 0;
  double LeastB = 0;
  double MostB = 0;
};
// One whose second given is a ratio.
struct TwoNumberRatioRecord : TwoNumberRecord {
  // Of `Ftype`: which of X and the other number is the larger, or either.
  static constexpr Whole kEitherIsLarger = 0, kFirstIsLarger = 1, kSecondIsLarger = 2;

  Whole Ftype = kEitherIsLarger;
};
constexpr char kSumDifferenceTemplateFile[] = "AnhDem/50x50/Find2Number_A.gif";
constexpr char kSumRatioTemplateFile[] = "AnhDem/50x50/Find2Number_B.gif";
constexpr char kDifferenceRatioTemplateFile[] = "AnhDem/50x50/Find2Number_C.gif";

// A motion problem, with the bounds of its distance (S) and speed (V).
struct MotionRecord {
  Whole QuestionType = 0;
  Whole SubType = 0;
  QString Content;
  QString Sline;
  Whole LengthUnitLevel = 0;
  Whole TimeUnitLevel = 0;
  Whole LeastDistance = 0;
  Whole MostDistance = 0;
  Whole LeastSpeed = 0;
  Whole MostSpeed = 0;
};
constexpr char kMotionTemplateFile[] = "AnhDem/50x50/TQphysics1.gif";

struct ChartRecord {
  Whole ChartType = 0;  // 1 is bars; any other type, shares of a total
  Whole ItemCount = 0;
  QString Text1;
  QString Text2;
  QString Text3;
  QString Text4;
  QString Text5;
  QString Text6;
  Whole MinValue = 0;
  Whole MaxValue = 0;
};
constexpr char kChartDataFile[] = "AnhDem/50x50/TQChart.gif";

struct MapPlaceRecord {
  Whole MapKind = 0;  // 0 is the world; any other kind, Vietnam
  QString Place1;
  QString Place2;
  Whole Distance = 0;  // in kilometres
  QString Note;
};
constexpr char kMapPlaceFile[] = "AnhDem/50x50/TQMap.gif";

// The sizes and story of a plane-figure problem, for one figure and question.
struct FigureRangeRecord {
  Whole FigureKind = 0;    // 1 square, 2 rectangle, 3 parallelogram, 4 rhombus, 5 trapezoid
  Whole QuestionKind = 0;  // 1 perimeter, 2 area
  QString QuestionTemplate;
  QString AnswerLabel;
  Whole UnitNumber = 0;  // 0 mm to 3 m
  Whole MinSize = 0;
  Whole MaxSize = 0;
};
constexpr char kFigureRangeFile[] = "AnhDem/50x50/GeomRectangle.gif";

}  // namespace quorvia
