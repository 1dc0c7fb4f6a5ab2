#pragma once

#include <functional>
#include <optional>

#include "exercises/word_problems/counters/counter_story.h"
#include "services/answers/boxes/worked_solution.h"

namespace quorvia {

// The keys with which the form of the work is chosen, and then those with which it is written.
inline constexpr auto kFormKeypad = "DaydunganDoc.swf";
inline constexpr auto kWorkKeypad = "daysodoc.swf";

// What the pupil writes about a counter word problem, once the form is chosen: D the summary and the solution, N the
// solution alone, by the keypad or the keyboard. Until then there is nothing to write or check.
class CounterAnswer final : public WorkedSolution {
 public:
  // `chosen` lays out the boxes of the form into this answer.
  explicit CounterAnswer(std::function<void(bool full)> chosen) : chosen_(std::move(chosen)) {}

  // What the robot pupil does before it chooses, such as making the problem on a teacher's board.
  void SetPreparation(std::function<void(Hand&)> prepare) { prepare_ = std::move(prepare); }

  bool IsChosen() const { return full_.has_value(); }
  bool IsFull() const { return full_.value_or(false); }

  bool IsEntered() const override { return IsChosen() && WorkedSolution::IsEntered(); }
  void TypeCharacter(QChar character) override;
  void KeypadKey(const QString& command) override;
  void PressKey(Qt::Key key) override;
  void Hint() override;
  bool HasHint() const override { return IsChosen(); }
  void Clear() override;
  void Demonstrate(Hand& hand, Attempt attempt) override;
  // An entry "D" or "N" first chooses the form.
  bool TypeEntries(Hand& hand, const QStringList& entries) override;

 private:
  void Choose(bool full);

  std::function<void(bool)> chosen_;
  std::function<void(Hand&)> prepare_;
  std::optional<bool> full_;
};

// Lays out the work of the chosen form from `top_left` on, its boxes joining `answer` in the order of writing: the
// summary's two numbers, the calculation and the answer. The terms of a sum may be written in either order. Where
// both columns of the full form would be wider than `widest`, the summary's words take two lines.
void LayOutCounterWork(Item& parent, CounterAnswer& answer, const CounterStory& story, bool full, QPointF top_left,
                       double widest);
// The room that the work of either form takes at most.
QSizeF CounterWorkSize(const CounterStory& story, double widest);

}  // namespace quorvia
