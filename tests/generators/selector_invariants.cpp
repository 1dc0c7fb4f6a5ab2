/*
 * Registers the allowed values of the slots that choose which form of a question is asked. Two
 * tables name a slot by pointer to member, so that one predicate serves a whole table: kChoices
 * gives a range, AddNumberedRows one exact value. The remaining rows test contents instead: empty
 * problems, coins and notes, and rulers. A code may stand in several rows, and its problem must
 * then satisfy all of them.
 */
#include <algorithm>

#include "generators/invariants.h"
#include "generators/selectors/selector_codes.h"

namespace quorvia {
namespace {

// The values of a slot that the window of these codes knows how to ask.
struct Choices {
  Whole Problem::*Slot;
  // Both ends are allowed, so equal ends pin the slot to one value, as 0 and 0 do for 1103g.
  Whole Low;
  Whole High;
  const char* Codes;
};

// C4101 is listed under ProblemOption and under ProblemVariant, so both slots must lie within 1 to
// 2. Where a list of codes runs over several literals, they are joined as they stand, so each but
// the last needs its closing space, or two codes would merge into one.
constexpr Choices kChoices[] = {
    {&Problem::OperationCode, 0, 0, "1103g 1105g"},
    {&Problem::OperationCode, 1, 1, "1104g 1106g"},
    {&Problem::ProblemOption, 1, 2,
     "1215a C1210 C2101 C2204 C3101 G3101 G4101 C4101 C4102 C5201 C5202 C5203 G5201 G5203 G5204 FOP1_4101 FOP1_4102 "
     "FOP1_4103"},
    {&Problem::ProblemOption, 1, 3, "C4103 G4102 G5206 G5207 G5208 G5209 G5210 G5211"},
    {&Problem::ProblemOption, 1, 4, "G1111"},
    {&Problem::ProblemOption, 5, 8, "G1112"},
    {&Problem::ProblemOption, 10, 90, "C1101 C1201 C1202 C1203 C1204 C1205 C1206 C1207 C1208 C1209"},
    {&Problem::QuestionType, 0, 1,
     "1215b C1212 C1213 C1214 C1215 C1216 C1217 M2140 M2107 M3107 C2102 C2201 C3102 C3107"},
    {&Problem::QuestionType, 0, 0, "C5101"},
    {&Problem::QuestionType, 1, 2, "C5102 C5103"},
    {&Problem::QuestionType, 2, 3, "C2202 C3103 C3104 C3108"},
    {&Problem::QuestionType, 2, 5, "Line2201 Line2202 Line2203 Line2204 G3102"},
    {&Problem::QuestionType, 2, 7, "P41111 P41112 P41113"},
    {&Problem::QuestionType, 1, 1000, "C3105 C3106"},
    {&Problem::QuestionType, 20, 1000, "N4237 N4238 N4239 N4240 N4242 N4243 N4244 N4245"},
    {&Problem::ProblemKind, 0, 2, "G4103 G4104 G4105 G4106"},
    {&Problem::ProblemKind, 1, 4,
     "T4103 T4103a T4103b T5201 T5201a T5201b T5202 T5202a T5202b T5203 T5203a T5203b P51101 P51103 P51104 P51106 "
     "P51107 "
     "P51109 P51110 P51111 P51112"},
    {&Problem::ProblemKind, 1, 5, "G3104 G3105 G3205 G3206 G4201 G4202 G4203 G5202 P3181 P3182 P3184 P3185 P3186"},
    {&Problem::ProblemKind, 1, 7,
     "1251 FTQ1_2102 FTQ1_220a FTQ1_220b FTQ1_310a FTQ1_310b FTQ1_3200 FTQ1_320a FTQ1_320b"},
    {&Problem::ProblemVariant, 0, 1, "G2205 G2206 G3103"},
    {&Problem::ProblemVariant, 1, 2,
     "M2108 FSU2107a C4101 C4102 C4103 C4201 C4202 G5205 MO2215 MO2216 MO2217 TVN2201 TVN3201 TVN3210 TVNS5203"},
    {&Problem::ProblemVariant, 1, 3,
     "FTQ2_3101 FTQ2_3102 FTQ2_3201 FUR_3201 FUR_3202 FUR_3203 TQ5101 TQ5102 TQ5103 FTQPh5201 FTQPh5202 FTQPh5203 "
     "FTQPh5203a FTQPh5203b"},
    {&Problem::ProblemMode, 1, 3,
     "FF2N4101a_0 FF2N4101a_1 FF2N4101a_2 FF2N4201a_1 FF2N4201b_1 FF2N4202a_2 FF2N4202b_2"},
    {&Problem::ProblemMode, 1, 4, "C3212 C3213 C3214 C3215 C3216"},
    {&Problem::ProblemMode, 5, 8, "C3218 C3219 C3220 C3221 C3222"},
    {&Problem::ProblemMode, 20, 1000,
     "P42112 P42113 P42114 P42115 P42117 P42118 P42119 P42120 P42122 P42123 P42124 P42125 P42127 P42128 P42129 P42130"},
    {&Problem::UnitIndex, 1, 3, "T4102a T4102b T4102c"},
};

// Codes that are numbered in step with their selector.
void AddNumberedRows(InvariantTable& table) {
  // The values are written out since no single rule derives them from the code: G5229 has 8 and
  // G5231 has 9, because G5230 is not in the list, and the A42 codes alternate between 0 and 1.
  const struct {
    const char* Code;
    Whole Problem::*Slot;
    Whole Value;
  } rows[] = {
      {"FMath3101", &Problem::ProblemKind, 1},    {"FMath3102", &Problem::ProblemKind, 2},
      {"FMath3103", &Problem::ProblemKind, 3},    {"FMath3104", &Problem::ProblemKind, 4},
      {"FMath3105", &Problem::ProblemKind, 5},    {"FMath3106", &Problem::ProblemKind, 6},
      {"FMath3107", &Problem::ProblemKind, 7},    {"FMath3108", &Problem::ProblemKind, 8},
      {"FMath3109", &Problem::ProblemKind, 9},    {"FMath3110", &Problem::ProblemKind, 10},
      {"E4101", &Problem::ProblemKind, 1},        {"E4102", &Problem::ProblemKind, 2},
      {"E4103", &Problem::ProblemKind, 3},        {"E4104", &Problem::ProblemKind, 4},
      {"E4105", &Problem::ProblemKind, 5},        {"E4106", &Problem::ProblemKind, 6},
      {"E4107", &Problem::ProblemKind, 7},        {"E4108", &Problem::ProblemKind, 8},
      {"E4109", &Problem::ProblemKind, 9},        {"FOP2_4101", &Problem::ProblemOption, 1},
      {"FOP2_4102", &Problem::ProblemOption, 2},  {"FOP2_4103", &Problem::ProblemOption, 3},
      {"FOP2_4104", &Problem::ProblemOption, 4},  {"FOP2_4105", &Problem::ProblemOption, 5},
      {"FOP2_4106", &Problem::ProblemOption, 6},  {"FOP2_4107", &Problem::ProblemOption, 7},
      {"FOP2_4108", &Problem::ProblemOption, 8},  {"FOP2_4109", &Problem::ProblemOption, 9},
      {"FOP2_4110", &Problem::ProblemOption, 10}, {"FOP2_4111", &Problem::ProblemOption, 11},
      {"FOP2_4112", &Problem::ProblemOption, 12}, {"FOP2_4113", &Problem::ProblemOption, 13},
      {"FOP2_4114", &Problem::ProblemOption, 14}, {"FOP2_4115", &Problem::ProblemOption, 15},
      {"G5222", &Problem::ProblemMode, 1},        {"G5223", &Problem::ProblemMode, 2},
      {"G5224", &Problem::ProblemMode, 3},        {"G5225", &Problem::ProblemMode, 4},
      {"G5226", &Problem::ProblemMode, 5},        {"G5227", &Problem::ProblemMode, 6},
      {"G5228", &Problem::ProblemMode, 7},        {"G5229", &Problem::ProblemMode, 8},
      {"G5231", &Problem::ProblemMode, 9},        {"G5232", &Problem::ProblemMode, 10},
      {"G5233", &Problem::ProblemMode, 11},       {"G5234", &Problem::ProblemMode, 12},
      {"A4201", &Problem::ProblemOption, 0},      {"A4202", &Problem::ProblemOption, 1},
      {"A4203", &Problem::ProblemOption, 0},      {"A4204", &Problem::ProblemOption, 1},
      {"A4205", &Problem::ProblemOption, 0},      {"A4206", &Problem::ProblemOption, 1},
      {"A4207", &Problem::ProblemOption, 0},      {"A4208", &Problem::ProblemOption, 1},
      {"A4209", &Problem::ProblemOption, 0},      {"A4210", &Problem::ProblemOption, 1},
  };
  for (const auto& [code, slot, value] : rows) {
    // Captured by value, because rows is gone once this function returns and the predicates run
    // later.
    table.Add(code, "the selector follows the code's number", [=](const Problem& p) { return p.*slot == value; });
  }
}

bool IsDenomination(Whole value) {
  // Dividing by the power of ten that the trailing zeros give leaves the leading digits: 20 000
  // leaves 2 and passes, 2500 leaves 25 and fails. The range is still needed to refuse 50 and 1
  // 000 000, whose leading digits alone would do.
  const Whole leading = value / Pow10(CountTrailingZeros(value));
  return Within(value, 100, 500000) && (leading == 1 || leading == 2 || leading == 5);
}

const InvariantFamily kSelectors([](InvariantTable& table) {
  for (const Choices& c : kChoices) {
    table.Add(c.Codes, "the window knows the choice",
              [c](const Problem& p) { return Within(p.*c.Slot, c.Low, c.High); });
  }
  AddNumberedRows(table);
  // These codes must leave the problem without anything to describe. Sweep gives each code a fresh
  // context, so a value found here was not left over from another code.
  table.Add("TQ124 1102g 1202g 1215 M2103 M2206 G3207", "nothing is set",
            [](const Problem& p) { return Describe(p).isEmpty(); });
  table.Add("MO2215 MO2216 MO2217 TVN2201 TVN3201 TVN3210 TVNS5203", "the coins and notes exist", [](const Problem& p) {
    // The size matters because all_of accepts an empty list. Repeated notes are allowed, and the
    // two lists are not compared with each other.
    const auto real = [](const auto& list) { return list.size() >= 3 && std::ranges::all_of(list, IsDenomination); };
    return real(p.NumberList) && real(p.ItemList);
  });
  // An empty symbol fails as well, so each of these codes must set a unit, even M3108, which has
  // no row below on measuring or drawing.
  table.Add("1240a 1240b M2101 M2102 M2204 M2205 M3108", "the ruler has a unit", [](const Problem& p) {
    return QStringList{"mm", "cm", "dm"}.contains(p.MeasureUnitSymbol);
  });
  table.Add("1240a M2101 M2204", "the pupil measures",
            [](const Problem& p) { return p.ProblemKind == kRulerMeasures; });
  table.Add("1240b M2102 M2205", "the pupil draws", [](const Problem& p) { return p.ProblemKind == kRulerDraws; });
});

}  // namespace
}  // namespace quorvia
