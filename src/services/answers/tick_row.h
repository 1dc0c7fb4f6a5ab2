#pragma once

#include <memory>
#include <vector>

#include "platform/stage/label.h"
#include "services/answers/answer.h"

class QTimer;

namespace quorvia {

class TickBox;

// A row of choices, each with a box to tick under it. The arrows go from box to box and the space bar ticks.
class TickRow final : public Answer {
 public:
  static constexpr double kBoxSide = 620;

  // What a hint does: strike out the choices that are not wanted, or blink a mark under each one that is.
  enum class Hints { StrikeUnwanted, BlinkWanted };

  explicit TickRow(std::function<bool()> is_locked, Hints hints = Hints::StrikeUnwanted);
  ~TickRow() override;

  // The box stands under `choice`, which `text` names.
  void AddChoice(Item& choice, const QString& text, bool is_wanted);
  void AddChoice(Label& choice, bool is_wanted) { AddChoice(choice, choice.Text(), is_wanted); }

  // From the first tick on, even when all have been taken back.
  bool IsEntered() const override { return was_clicked_; }
  bool Mark() override;
  // Leaves the ticking to the pupil. Blinking marks vanish after a few seconds, or at a tick.
  void Hint() override;
  void Clear() override;
  // Ticks, in the solution's colour, what is wanted and was not ticked; the pupil's ticks and the marks of the check
  // stay.
  void ShowWanted();
  // Leaves blinking marks as they are.
  void StopBlinking();

  void Type(QChar character) override;
  void ControlKey(Qt::Key key) override;
  void Demonstrate(Hand& hand, Attempt attempt) override;
  // The entries are the choices to tick.
  bool TypeEntries(Hand& hand, const QStringList& entries) override;
  // Each box: the text of its choice when it is ticked, else nothing.
  std::vector<ShownEntry> Shown() const override;
  std::vector<MarkedChoice> MarkedChoices() const override;

 private:
  struct Choice {
    Item* Shown;
    TickBox* Box;
    Item* Strike;
    QString Text;
    bool IsWanted;
  };

  int Count() const { return static_cast<int>(choices_.size()); }
  void MoveTo(int index);
  void Toggle(int index);
  void Blink();
  void RemoveMarks();

  std::function<bool()> is_locked_;
  Hints hints_;
  std::vector<Choice> choices_;
  std::vector<Label*> marks_;
  std::unique_ptr<QTimer> blinker_;
  int blinks_ = 0;
  int current_ = 0;
  bool was_clicked_ = false;
};

}  // namespace quorvia
