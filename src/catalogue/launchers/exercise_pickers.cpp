/*
 * Builds small exercise lists from three tables of problem codes and draws from them, keeping no
 * state beyond the caller's random source. The pickers that cover several kinds of exercise draw
 * the kind first and then call that kind's picker, so the chances are shared among kinds and not
 * among codes.
 */
#include "catalogue/launchers/exercise_pickers.h"

namespace quorvia {
namespace {

// The problem codes of one stretch of the school year, each a word of an ExerciseChoices.
struct SumCodes {
  const char* TwoNumbers;
  const char* ThreeInColumns;
  const char* ThreeInLine;
};

constexpr SumCodes kSums11{"1106|1105", "1107", "1108|1107"};
constexpr SumCodes kSums12{"1204|1203", "1205", "1206|1205"};
constexpr SumCodes kSums12b{"1208|1207", "1209", "1210|1209"};

ExerciseChoices Sums(const SumCodes& codes) {
  // TwoNumbers fills two of the four entries, so half the draws go to it, split between two
  // windows.
  return {
      {codes.TwoNumbers, "frmNgang"},
      {codes.TwoNumbers, "frmAddSub2Row"},
      {codes.ThreeInColumns, "frmAddSub3Row"},
      {codes.ThreeInLine, "frmNgang3So"},
  };
}

// The fifth entry has the code 1106 whichever table is passed in.
ExerciseChoices SumsAndPictures(const SumCodes& codes) { return {Sums(codes), {"1106", "frmCongHinhHS"}}; }

QString CodeForWindow(const SumCodes& codes, RandomSource& random, const QString& window) {
  const auto is = [&](const char* id) { return window.compare(id, Qt::CaseInsensitive) == 0; };
  // Any window id that matches neither test below keeps this word, frmNgang3So among them.
  const char* word = codes.ThreeInLine;
  if (is("frmAddSub2Row") || is("frmNgang")) word = codes.TwoNumbers;
  if (is("frmAddSub3Row")) word = codes.ThreeInColumns;
  // The bar is split here by hand, since no ExerciseChoices is built: "1108|1107" gives either
  // code.
  return random.RandomItem(QString(word).split(u'|'));
}

}  // namespace

QString PickLineWindow(RandomSource& random) {
  return random.RandomItem<const char*>({"frmNgang", "frmAddSub2Row", "frmCongHinhHS"});
}

Exercise PickCountOrCompare11(RandomSource& random) {
  return random.Heads() ? Exercise{"1102", "frmSoSanhHS"} : Exercise{"1101", "frmDemHS"};
}

Exercise PickCountOrCompare12(RandomSource& random) {
  return random.Heads() ? Exercise{"1202", "frmSoSanhHS"} : Exercise{"1201", "frmDemHS"};
}

Exercise PickAddSub11(RandomSource& random) { return SumsAndPictures(kSums11).Draw(random); }
Exercise PickAddSub12(RandomSource& random) { return SumsAndPictures(kSums12).Draw(random); }
Exercise PickAddSub12b(RandomSource& random) { return Sums(kSums12b).Draw(random); }

QString PickCodeForWindow11(RandomSource& random, const QString& window) {
  return CodeForWindow(kSums11, random, window);
}

Exercise PickExercise11(RandomSource& random, const QString& current_code) {
  const Whole draw = random.RandomBetween(1, 3);
  if (draw == 1) return PickCountOrCompare11(random);
  if (draw == 2) return {current_code, PickLineWindow(random)};
  return PickAddSub11(random);
}

Exercise PickExercise12(RandomSource& random) {
  // The item drawn is a function, and only that one is called, so the other two spend no draws.
  return random.RandomItem({&PickCountOrCompare12, &PickAddSub12, &PickAddSub12b})(random);
}

}  // namespace quorvia
