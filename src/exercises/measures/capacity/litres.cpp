/*
 * Draws random litre problems and reads them back as scenes. CountsOf settles how many containers
 * each group has, DrawScene writes rows, amounts and the poured and starting litres into the
 * Problem, and LitreScene::Of rebuilds the scene from the Problem alone. DrawScene itself calls Of
 * midway to add up the containers, so the lists and Operand1 must be filled by then.
 */
#include "exercises/measures/capacity/litres.h"

#include <algorithm>
#include <numeric>

#include "core/numbers/random_lists.h"

namespace quorvia::litres {

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// A row is an index from 0: row 6 is the 20 litre "cái can". Moving or inserting entries changes
// what stored problems and kSubtractionRows point to.
const std::vector<Container>& ContainerTable() {
  static const std::vector<Container> table = [] {
    const struct {
      const char* Name;
      const char* File;
      Whole Capacity;
    } rows[] = {
        {"âu đựng đường", "audungduong", 1},
        {"âu vuông", "auvuong", 4},
        {"bình sữa", "binhsua", 1},
        {"bình toong", "binhtoong", 5},
        {"ca đựng nước", "cadungnuoc", 3},
        {"can dầu", "candungdau", 20},
        {"cái can", "canxanh", 20},
        {"can nước xả vải", "nuocxa", 5},
        {"chai dầu ăn", "candau", 5},
        {"cạp lồng", "caplongcom", 4},
        {"cái chum", "chum", 10},
        {"cái cốc", "coc", 1},
        {"cái bình", "lo1", 4},
        {"lọ hoa", "lohoa", 2},
        {"chai nước cam", "nuoccam", 1},
        {"cái xô", "xo", 13},
        {"cái cốc", "xotru", 7},
        {"cái xô", "coctru", 5},
        {"cái vại", "do22", 15},
    };
    std::vector<Container> containers;
    for (const auto& [name, file, capacity] : rows) {
      containers.push_back({name, QString("Khac/Doluong/%1.gif").arg(file), capacity});
    }
    return containers;
  }();
  return table;
}

namespace {

// Index of the last entry in ContainerTable; it must follow the table's length.
constexpr Whole kLastRow = 18;

// Collects up to `count` entries starting at `from`. It stops early at the end of the shorter list
// or at the first row outside the table, so the group can be smaller than asked.
std::vector<Shown> GroupOf(const Problem& problem, std::size_t from, Whole count) {
  std::vector<Shown> group;
  // A negative count is raised to 0 first; cast directly to size_t it would become a huge number.
  for (std::size_t i = from; i < from + static_cast<std::size_t>(std::max<Whole>(count, 0)); ++i) {
    if (i >= problem.NumberList.size() || i >= problem.ItemList.size()) break;
    if (problem.NumberList[i] < 0 || problem.NumberList[i] > kLastRow) break;
    group.push_back({problem.NumberList[i], problem.ItemList[i]});
  }
  return group;
}

// From 1 litre up to what the container holds, so a container of capacity 1 gets 1.
Whole LitresIn(Whole row, RandomSource& random) {
  return random.RandomBetween(1, static_cast<double>(ContainerTable()[row].Capacity));
}

}  // namespace

LitreScene LitreScene::Of(const Problem& problem) {
  LitreScene scene;
  scene.Kind = static_cast<LitreKind>(std::clamp<Whole>(problem.ProblemVariant, 1, 4));
  scene.First = GroupOf(problem, 0, problem.Operand1);
  // Starts where the first group ended, not at Operand1. If the first group was cut short, this
  // one begins at the very entry that stopped it and comes out empty.
  scene.Second = GroupOf(problem, scene.First.size(), problem.Operand2);
  scene.Poured = problem.Operand3;
  // Kept within 1 to 4 because the number becomes part of a picture's file name.
  scene.PouringPicture = std::clamp<Whole>(problem.ProblemOption, 1, 4);
  scene.Start = problem.ResultValue;
  return scene;
}

Whole LitreScene::Sum(const std::vector<Shown>& group) {
  return std::accumulate(group.begin(), group.end(), Whole{0},
                         [](Whole sum, const Shown& shown) { return sum + shown.Litres; });
}

LitreCounts CountsOf(LitreKind kind, Whole terms, bool is_first, RandomSource& random) {
  switch (kind) {
    case LitreKind::Reading:
      return {random.RandomBetween(2, 4), 0};
    case LitreKind::Comparing:
      if (!is_first) return {4, 4};
      return {random.RandomBetween(2, 6), random.RandomBetween(2, 6)};
    case LitreKind::Adding: {
      // Both groups get the same number of addends, since each is a separate sum; 0 terms count as
      // 2.
      const Whole addends = std::clamp<Whole>(terms, 2, 3);
      return {addends, addends};
    }
    case LitreKind::Subtracting:
      // The last of the amounts taken away is the one poured out; the others stand in containers.
      return {std::clamp<Whole>(terms, 1, 3) - 1, 0};
  }
  return {};
}

void DrawScene(Problem& problem, LitreCounts counts, RandomSource& random) {
  const auto kind = static_cast<LitreKind>(std::clamp<Whole>(problem.ProblemVariant, 1, 4));
  problem.NumberList.clear();
  problem.ItemList.clear();
  problem.Operand1 = counts.First;
  problem.Operand2 = counts.Second;
  // Cleared so that values from an earlier subtraction do not linger in a problem of another kind.
  problem.Operand3 = 0;
  problem.ResultValue = 0;
  if (kind == LitreKind::Subtracting) {
    for (Whole i = 0; i < counts.First; ++i) problem.NumberList.push_back(random.RandomItem(kSubtractionRows));
  } else {
    // A comparison draws twelve rows, whatever it shows.
    const Whole wanted = kind == LitreKind::Comparing ? 12 : counts.First + counts.Second;
    // Twelve covers the largest comparison, 6 + 6; the resize keeps the rows that are shown, for
    // instance 8 for two groups of 4.
    problem.NumberList = RandomPicks(random, kLastRow, 0, wanted);
    problem.NumberList.resize(counts.First + counts.Second);
  }
  for (const Whole row : problem.NumberList) problem.ItemList.push_back(LitresIn(row, random));
  if (kind == LitreKind::Subtracting) {
    problem.ProblemOption = random.RandomBetween(1, 4);
    problem.Operand3 = random.RandomBetween(2, 6);
    // The starting amount lies between what is taken and twice that, so the remainder is never
    // negative. Containers of 5 and 3 with 4 poured make 12, a start of 12 to 24 and a remainder
    // of 0 to 12.
    const Whole taken = LitreScene::Sum(LitreScene::Of(problem).First) + problem.Operand3;
    problem.ResultValue = random.RandomBetween(static_cast<double>(taken), static_cast<double>(2 * taken));
  }
}

QString Calculation(const std::vector<Whole>& litres, QStringView sign) {
  QStringList terms;
  // The sign is put only between terms, so a single amount has none and an empty list gives an
  // empty string.
  for (const Whole amount : litres) terms << QString("%1 lít").arg(amount);
  return terms.join(QString(" %1 ").arg(sign));
}

}  // namespace quorvia::litres
