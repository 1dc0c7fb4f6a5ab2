#include <QRegularExpression>

#include <map>

#include "generators/invariants.h"
#include "teacher_input/input_fixture.h"
#include "teacher_input/panel_items.h"
#include "teacher_input/teaching_rule.h"

namespace quorvia {
namespace {

using teaching::Fault;

// The reading works out each step itself, in the order of the operations, brackets first.
TEST(TeachingRule, ReadsEachStepOfAPaintedExpression) {
  using enum Fault;
  const struct {
    QStringList Texts;
    std::set<Fault> Faults;
  } cases[] = {
      {{"11\u202f442 : (7 : 7)"}, {FactorOrDivisorOfOne, NumberByItself, BracketOfZeroOrOne}},
      {{"71 × (9 : 9)"}, {FactorOrDivisorOfOne, NumberByItself, BracketOfZeroOrOne}},
      {{"13 − (26 − 26)"}, {DifferenceOfZero, BracketOfZeroOrOne}},
      {{"45 − 5 × 9"}, {DifferenceOfZero}},
      {{"241 × 1 × 3"}, {FactorOrDivisorOfOne}},
      {{"(60 − 59) × 7"}, {BracketOfZeroOrOne, FactorOrDivisorOfOne}},
      {{"96 : a : b", "với a = 1, b = 4"}, {LetterOfOne, FactorOrDivisorOfOne}},
      {{"a × (b + c)", "với a = 6, b = 4, c = 3"}, {}},
      {{"(795 − 530) : 53"}, {}},
      {{"12,5 × 0,8 : 4"}, {}},
      {{"Các cạnh của tam giác là: 8 m, 1 m, 8 m.", "a = 1 m"}, {}},
      {{"Tính giá trị biểu thức:", "Kết quả là:"}, {}},
  };
  for (const auto& [texts, faults] : cases) EXPECT_EQ(teaching::FaultsOfTexts(texts), faults) << texts.join(" | ");
}

// At most this share of an item's draws may teach nothing by one rule.
constexpr double kMostShare = 0.02;

using TeachingDraws = InputFixture;

// Every item's draws, as its window shows them, teach something: no factor or divisor of 1, no number divided by
// itself, no bracket worth 0 or 1, no difference of 0, no letter worth 1, no fraction equal to a whole number, no mean
// of equal numbers, each in at most 2 of 100 draws, but where the item's topic is that case.
TEST_F(TeachingDraws, EveryItemsDrawsTeachSomething) {
  const QRegularExpression wanted(qEnvironmentVariable("QUORVIA_SWEEP_CODES"));
  const int draws = std::max(200, SweepDraws() / 2);
  struct Tally {
    QString Window;
    int Seen = 0;
    std::map<Fault, int> Counts;
    std::map<Fault, QString> Examples;
  };
  std::map<QString, Tally> tallies;
  context_.ProblemLimitOn = false;
  for (const auto& [id, codes] : CodesOfWindows()) {
    for (const auto& [code, action] : codes) {
      if (!wanted.match(code).hasMatch()) continue;
      Tally& tally = tallies[code];
      tally.Window += (tally.Window.isEmpty() ? "" : " ") + id;
      context_.CurrentProblem = {};
      context_.ActionCode = action;
      context_.ActionGrade = robot::GradeOf(context_.AppDir, action);
      // A window that hands the exercise over to its twin after some problems is opened again.
      const int goal = tally.Seen + draws;
      for (int visits = 0; tally.Seen < goal && visits < draws; ++visits) {
        Visit(id, code, [&](ExerciseWindow& window, robot::Pupil& pupil) {
          while (tally.Seen < goal && !window.IsClosed()) {
            const QStringList texts = Texts(window);
            for (const Fault fault : teaching::FaultsOf(window.ShownProblem(), texts)) {
              if (tally.Counts[fault]++ == 0) {
                tally.Examples[fault] = texts.join(" | ") + " ‖ " + Describe(window.ShownProblem());
              }
            }
            ++tally.Seen;
            pupil.Click(Command::Next);
          }
        });
      }
    }
  }
  for (const auto& [code, tally] : tallies) {
    for (const auto& [fault, count] : tally.Counts) {
      if (teaching::TopicOfTheCase(code, fault)) continue;
      EXPECT_LE(count, kMostShare * tally.Seen)
          << code << " in " << tally.Window << ": " << teaching::NameOf(fault) << " in " << count << " of "
          << tally.Seen << " draws, as " << tally.Examples.at(fault);
    }
  }
}

}  // namespace
}  // namespace quorvia
