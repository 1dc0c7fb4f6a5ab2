/*
 * Enters the codes that mostly need no more than a few slots set, such as the kind, variant or
 * option of a question. The rows are plain data by grade, and AddSelectorCodes passes them one by
 * one to AddWithSelectors. Codes that need more follow after the rows: a slot that depends on
 * another, the lists of coins and notes, and the units of the rulers. The cases stored in the
 * table keep copies of their data, as they run long after these functions have returned.
 */
#include "generators/selectors/selector_codes.h"

#include "generators/selectors/selector.h"
#include "generators/word_problems/chart_values.h"

namespace quorvia {
namespace {

// The codes are parted by spaces. An InTurn selector needs as many values as the row has codes;
// Fixed and Drawn serve any number of codes. A row with no selectors still matters, because a code
// missing from the table ends the program when it is asked for.
struct SelectorRow {
  const char* Codes;
  std::vector<Selector> Selectors;
};
using SelectorRows = std::vector<SelectorRow>;

// Drawn picks anew for each problem, while InTurn ties a value to the place of the code in its
// row: C1101 gets option 10 and C1209, the last of ten, gets 90. Adding a code in the middle of
// such a row means adding its value at the same place.
SelectorRows Grade1Rows() {
  return {
      {"G1111", {Drawn(kOption, 1, 4)}},
      {"G1112", {Drawn(kOption, 5, 8)}},
      {"1103g 1105g", {Fixed(Operation::Add)}},
      {"1104g 1106g", {Fixed(Operation::Subtract)}},
      {"1215a C1210", {Fixed(kOption, 1)}},
      {"1215b C1214 C1217", {Drawn(kQuestion, 0, 1)}},
      {"1251", {Fixed(kKind, 1)}},
      {"C1101 C1201 C1202 C1203 C1204 C1205 C1206 C1207 C1208 C1209",
       {InTurn(kOption, {10, 15, 20, 30, 40, 50, 60, 70, 80, 90})}},
      {"C1212 C1215", {Fixed(kQuestion, 0)}},
      {"C1213 C1216", {Fixed(kQuestion, 1)}},
      // Only cleared: the board of the teacher's comparison reads no slot, and the table of 1215 draws its own.
      {"TQ124 1102g 1202g 1215", {}},
  };
}

// A row can mix both ways: M2140 and M2107 share kind 0, but the first asks question 0 and the
// second question 1.
SelectorRows Grade2Rows() {
  return {
      {"M2140 M2107", {Fixed(kKind, 0), InTurn(kQuestion, {0, 1})}},
      {"M2108 FSU2107a", {InTurn(kVariant, {1, 2})}},
      {"FTQ1_2102 FTQ1_220a FTQ1_220b", {InTurn(kKind, {2, 3, 4})}},
      {"Line2201 Line2202 Line2203", {InTurn(kQuestion, {3, 4, 5})}},
      {"Line2204", {Drawn(kQuestion, 2, 5)}},
      {"G2205 G2206", {InTurn(kVariant, {0, 1})}},
      {"C2101 C2204", {InTurn(kOption, {1, 2})}},
      {"C2102 C2201", {Drawn(kQuestion, 0, 1)}},
      {"C2202", {Drawn(kQuestion, 2, 3)}},
      {"M2103 M2206", {}},
  };
}

// Some codes draw from what their neighbours fix. C3212 draws a mode from 1 to 4, and C3213 to
// C3216 set those modes one by one; C3218 does the same for modes 5 to 8. Values need not rise
// with the codes: G3104 gets kind 2 and G3105 kind 1.
SelectorRows Grade3Rows() {
  return {
      {"FTQ1_310a FTQ1_310b FTQ1_320a FTQ1_320b FTQ1_3200", {InTurn(kKind, {3, 4, 5, 6, 7})}},
      {"FTQ2_3101 FTQ2_3102 FTQ2_3201", {InTurn(kVariant, {1, 2, 3})}},
      {"FUR_3201 FUR_3202 FUR_3203", {InTurn(kVariant, {1, 2, 3})}},
      {"FMath3101 FMath3102 FMath3103 FMath3104 FMath3105", {InTurn(kKind, {1, 2, 3, 4, 5})}},
      {"FMath3106 FMath3107 FMath3108 FMath3109 FMath3110", {InTurn(kKind, {6, 7, 8, 9, 10})}},
      {"M3107", {Fixed(kKind, 1), Fixed(kQuestion, 1)}},
      {"C3101", {Fixed(kOption, 2)}},
      {"C3102 C3107", {Drawn(kQuestion, 0, 1)}},
      {"C3103 C3104", {InTurn(kQuestion, {2, 3})}},
      {"C3108", {Drawn(kQuestion, 2, 3)}},
      {"C3105 C3106", {InTurn(kVariant, {0, 1}), Drawn(kQuestion, 1, 1000)}},
      {"C3212", {Fixed(kUnit, 1), Drawn(kMode, 1, 4)}},
      {"C3213 C3214 C3215 C3216", {Fixed(kUnit, 1), InTurn(kMode, {1, 2, 3, 4})}},
      {"C3218", {Fixed(kUnit, 2), Drawn(kMode, 5, 8)}},
      {"C3219 C3220 C3221 C3222", {Fixed(kUnit, 2), InTurn(kMode, {5, 6, 7, 8})}},
      {"G3101", {Drawn(kOption, 1, 2)}},
      {"G3102", {Drawn(kQuestion, 2, 5)}},
      {"G3103", {Drawn(kVariant, 0, 1), Fixed(kOption, 0)}},
      {"G3104 G3105", {InTurn(kKind, {2, 1}), Fixed(kVariant, 1)}},
      {"G3205 G3206", {InTurn(kKind, {2, 1}), Fixed(kVariant, 2)}},
      {"G3207", {}},
  };
}

// Several InTurn selectors in one row are read side by side, by the place of the code: FOP1_4101
// gets variant 1 and option 1, FOP1_4102 variant 1 and option 2, FOP1_4103 variant 2 and option 1.
// Codes are grouped by what they share, not by number, so FOP2_4115 stands with FOP2_4110 for
// variant 7.
SelectorRows Grade4Rows() {
  // Shared by rows of four codes, and a change in its length must be matched in each of them. It
  // goes to the question slot in the N rows and to the mode slot in the P rows: P42112 gets 20 and
  // P42115 gets 1000.
  const std::vector<Whole> term_limits{20, 50, 100, 1000};
  return {
      {"T4102a T4102b T4102c", {InTurn(kUnit, {1, 2, 3})}},
      {"T4103a T4103b", {InTurn(kKind, {1, 2})}},
      {"T4103", {Drawn(kKind, 1, 2)}},
      {"C4101", {Drawn(kVariant, 1, 2), Fixed(kOption, 1)}},
      {"C4102", {Drawn(kOption, 1, 2), Drawn(kVariant, 1, 2)}},
      {"C4201 C4202", {InTurn(kVariant, {1, 2})}},
      {"FOP1_4101 FOP1_4102 FOP1_4103", {InTurn(kVariant, {1, 1, 2}), InTurn(kOption, {1, 2, 1})}},
      {"FOP2_4101 FOP2_4102 FOP2_4103 FOP2_4104 FOP2_4105",
       {InTurn(kOption, {1, 2, 3, 4, 5}), InTurn(kVariant, {1, 2, 2, 3, 3})}},
      {"FOP2_4106 FOP2_4107 FOP2_4108 FOP2_4109", {InTurn(kOption, {6, 7, 8, 9}), InTurn(kVariant, {4, 4, 5, 6})}},
      {"FOP2_4110 FOP2_4111 FOP2_4115", {InTurn(kOption, {10, 11, 15}), Fixed(kVariant, 7)}},
      {"FOP2_4112 FOP2_4113 FOP2_4114", {InTurn(kOption, {12, 13, 14}), Fixed(kVariant, 8)}},
      {"E4101 E4102 E4103 E4104", {InTurn(kKind, {1, 2, 3, 4}), Fixed(kVariant, 1)}},
      {"E4105 E4106", {InTurn(kKind, {5, 6}), Fixed(kVariant, 2)}},
      {"E4107 E4108 E4109", {InTurn(kKind, {7, 8, 9}), Fixed(kVariant, 3)}},
      {"FF2N4101a_1 FF2N4101a_2", {InTurn(kKind, {1, 2}), Fixed(kVariant, 1), Fixed(kMode, 1)}},
      {"FF2N4101a_0", {Drawn(kKind, 1, 2), Fixed(kVariant, 1), Drawn(kMode, 2, 3)}},
      {"FF2N4201b_1 FF2N4202b_2", {InTurn(kVariant, {2, 3}), Fixed(kMode, 1)}},
      {"FF2N4201a_1 FF2N4202a_2", {InTurn(kVariant, {2, 3}), Drawn(kMode, 2, 3)}},
      {"G4101", {Drawn(kOption, 1, 2)}},
      {"G4102", {Fixed(kOption, 3)}},
      {"G4103 G4104 G4105 G4106", {InTurn(kKind, {0, 1, 2, 1})}},
      {"G4201 G4202 G4203", {InTurn(kKind, {3, 3, 4}), InTurn(kVariant, {1, 2, 2})}},
      {"A4201 A4203 A4205 A4207", {Fixed(kOption, 0), Fixed(kKind, 1), InTurn(kVariant, {1, 2, 3, 4})}},
      {"A4202 A4204 A4206 A4208", {Fixed(kOption, 1), Fixed(kKind, 1), InTurn(kVariant, {1, 2, 3, 4})}},
      {"A4209 A4210", {InTurn(kOption, {0, 1}), Fixed(kKind, 0), Fixed(kVariant, 0)}},
      {"P41111 P41112", {InTurn(kQuestion, {2, 3})}},
      {"P41113", {Drawn(kQuestion, 4, 7)}},
      {"N4237 N4238 N4239 N4240", {Fixed(kMode, 3), InTurn(kQuestion, term_limits)}},
      {"N4242 N4243 N4244 N4245", {Fixed(kMode, 3), InTurn(kQuestion, term_limits)}},
      {"P42112 P42113 P42114 P42115", {Fixed(kUnit, 1), InTurn(kMode, term_limits)}},
      {"P42117 P42118 P42119 P42120", {Fixed(kUnit, 2), InTurn(kMode, term_limits)}},
      {"P42122 P42123 P42124 P42125", {Fixed(kUnit, 3), InTurn(kMode, term_limits)}},
      {"P42127 P42128 P42129 P42130", {Fixed(kUnit, 4), InTurn(kMode, term_limits)}},
  };
}

// Numbering can run on from row to row: G5222 to G5229 take modes 1 to 8, and G5231 to G5234 go on
// with 9 to 12. T5201 draws kind 1 or 2, which T5201a and T5201b fix.
SelectorRows Grade5Rows() {
  return {
      {"TQ5101 TQ5102 TQ5103", {InTurn(kVariant, {1, 2, 3})}},
      {"G5201 G5203 G5204", {InTurn(kVariant, {0, 1, 1}), InTurn(kOption, {1, 1, 2})}},
      {"G5202", {Fixed(kVariant, 2), Fixed(kKind, 5)}},
      {"G5205", {Fixed(kVariant, 2)}},
      {"G5206 G5208 G5210", {Fixed(kVariant, 1), InTurn(kOption, {1, 2, 3})}},
      {"G5207 G5209 G5211", {Fixed(kVariant, 0), InTurn(kOption, {1, 2, 3})}},
      {"G5222 G5223 G5224 G5225 G5226 G5227 G5228 G5229", {InTurn(kMode, {1, 2, 3, 4, 5, 6, 7, 8})}},
      {"G5231 G5232 G5233 G5234", {InTurn(kMode, {9, 10, 11, 12})}},
      {"C5101", {Fixed(kQuestion, 0)}},  // the guide to the calculator's keys
      {"C5102 C5103", {InTurn(kQuestion, {1, 2})}},
      {"C5201 C5202", {Fixed(kVariant, 2), InTurn(kOption, {1, 2})}},
      {"C5203", {Fixed(kVariant, 2), Drawn(kOption, 1, 2)}},
      {"T5201 T5203", {Drawn(kKind, 1, 2)}},
      {"T5202", {Drawn(kKind, 3, 4)}},
      {"T5201a T5201b T5202a T5202b T5203a T5203b", {InTurn(kKind, {1, 2, 3, 4, 1, 2})}},
      {"FTQPh5201 FTQPh5202", {InTurn(kVariant, {1, 2})}},
      {"FTQPh5203 FTQPh5203a FTQPh5203b", {Fixed(kVariant, 3), InTurn(kUnit, {0, 1, 2})}},
      {"P51101 P51109 P51110 P51111 P51112", {InTurn(kKind, {1, 1, 4, 2, 3})}},
      {"P51103 P51104", {Fixed(kKind, 2), InTurn(kUnit, {1, 2})}},
      {"P51106 P51107", {Fixed(kKind, 3), InTurn(kUnit, {1, 2})}},
  };
}

// The coins and notes that the pupil may pay with, each up to a largest value.
void AddMoneyLists(CodeTable& table) {
  const auto money = [](const std::vector<Whole>& coins, Whole top_note) {
    std::vector<Whole> notes{100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000};
    // The top note itself stays: with 10000 as the limit, the seven notes from 100 to 10000 are
    // left, and with 500000 all twelve.
    std::erase_if(notes, [=](Whole note) { return note > top_note; });
    // Captures the coins and notes by value, since the parameter and the local list are gone when
    // a problem is made.
    return [=](Problem& problem) {
      problem.NumberList = coins;
      problem.ItemList = notes;
    };
  };
  // Joins a variant selector with the two lists. The place is a parameter, so that it can be that
  // of the line that adds the code.
  const auto add = [&](const QString& codes, const Selector& variant, const std::vector<Whole>& coins, Whole top_note,
                       SourcePlace where = SourcePlace::current()) {
    AddWithSelectors(
        table, codes, {variant}, [lay = money(coins, top_note)](Problem& problem, RandomSource&) { lay(problem); },
        where);
  };
  const std::vector<Whole> all_coins{200, 500, 1000, 2000, 5000};
  const std::vector<Whole> large_coins{500, 1000, 2000, 5000};
  const Selector either = Drawn(kVariant, 1, 2);
  // Every note and coin, for the pupil to drag; the variant is set without a draw.
  table.Add("MO2215", [lay = money(all_coins, 500000)](Problem& problem, RandomSource&) {
    problem.ProblemVariant = 1;
    lay(problem);
  });
  // The values go down: MO2216 gets variant 2 and MO2217 variant 1.
  add("MO2216 MO2217", InTurn(kVariant, {2, 1}), all_coins, 500000);
  add("TVN2201", either, {200, 500, 500}, 500);
  add("TVN3201", either, large_coins, 10000);
  add("TVN3210", either, large_coins, 100000);
  add("TVNS5203", either, all_coins, 200000);
}

void AddRulerCodes(CodeTable& table) {
  const auto add = [&](const QString& code, const QString& unit, Whole task,
                       SourcePlace where = SourcePlace::current()) {
    // Copies the unit and the task into the case. Neither is drawn, so a ruler code sets the same
    // two slots every time.
    table.Add(
        code,
        [=](Problem& problem, RandomSource&) {
          problem.MeasureUnitSymbol = unit;
          problem.ProblemKind = task;
        },
        where);
  };
  const Whole measure = kRulerMeasures;
  const Whole draw = kRulerDraws;
  add("1240a", "cm", measure);
  add("1240b", "cm", draw);
  add("M2101", "dm", measure);
  add("M2102", "dm", draw);
  add("M2204", "mm", measure);
  add("M2205", "mm", draw);
  // Sets the unit but no kind, so it does not go through `add`.
  table.Add("M3108", [](Problem& problem, RandomSource&) { problem.MeasureUnitSymbol = "cm"; });
}

}  // namespace

// The rows go in without a `make`, which AddWithSelectors allows. The vector that `rows()` returns
// lives until its loop ends, and the selectors are copied into the cases before that.
void AddSelectorCodes(CodeTable& table) {
  for (const auto rows : {Grade1Rows, Grade2Rows, Grade3Rows, Grade4Rows, Grade5Rows}) {
    for (const SelectorRow& row : rows()) AddWithSelectors(table, row.Codes, row.Selectors);
  }
  AddWithSelectors(table, "C4103", {Drawn(kVariant, 1, 2)}, [](Problem& problem, RandomSource&) {
    // The selector has already drawn the variant when this runs. The option must follow from it:
    // bars ask for the total of all, the other variant for the sum of two. Two separate draws
    // could pair them wrongly.
    problem.ProblemOption = problem.ProblemVariant == charts::kBars ? charts::kTotalOfAll : charts::kSumOfTwo;
  });
  AddMoneyLists(table);
  AddRulerCodes(table);
}

}  // namespace quorvia
