#pragma once

#include <vector>

#include "platform/stage/label.h"
#include "services/answers/answer.h"

namespace quorvia {

class TickBox;

// A row of choices, each with a box to tick under it. The arrows go from box to box and the space bar ticks.
class TickRow final : public Answer {
 public:
  static constexpr double kBoxSide = 620;

  explicit TickRow(std::function<bool()> is_locked) : is_locked_(std::move(is_locked)) {}

  void AddChoice(Label& choice, bool is_wanted);

  // From the first tick on, even when all have been taken back.
  bool IsEntered() const override { return was_clicked_; }
  bool Mark() override;
  // Strikes out the choices that are not wanted, and leaves the ticking to the pupil.
  void Hint() override;
  void Clear() override;

  void Type(QChar character) override;
  void ControlKey(Qt::Key key) override;
  void Demonstrate(Hand& hand, Attempt attempt) override;
  // The entries are the choices to tick.
  bool TypeEntries(Hand& hand, const QStringList& entries) override;
  // The ticked choices.
  std::vector<ShownEntry> Shown() const override;

 private:
  struct Choice {
    TickBox* Box;
    Item* Strike;
    QString Text;
    bool IsWanted;
  };

  int Count() const { return static_cast<int>(choices_.size()); }
  void MoveTo(int index);
  void Toggle(int index);

  std::function<bool()> is_locked_;
  std::vector<Choice> choices_;
  int current_ = 0;
  bool was_clicked_ = false;
};

}  // namespace quorvia
