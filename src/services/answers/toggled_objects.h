#pragma once

#include <vector>

#include "core/arithmetic.h"
#include "platform/stage/item.h"
#include "services/answers/answer.h"

namespace quorvia {

// A thing that a click changes and another changes back, such as a candle that is lit or out.
class Toggle : public Item {
 public:
  enum class Correction { None, Right, Missing, Extra };

  Toggle(Item* parent, const QRectF& area) : Item(parent, area) {}

  bool IsChosen() const { return chosen_; }
  void SetChosen(bool chosen);
  Correction Corrected() const { return correction_; }
  // Frames a thing rightly chosen in green with a tick, one too many in red with a cross, and shows one that is missing
  // as the solution shows it, with a plus.
  void Correct(Correction correction);

  // Hears that the pupil wants the thing changed; whoever listens decides.
  std::function<void()> OnToggle;

 protected:
  virtual void ShowChosen(bool chosen) = 0;
  // A thing whose chosen look would hide the colour of its correction, or which shows what it is only when chosen,
  // changes its look here.
  virtual void ShowCorrected(Correction /*correction*/) {}

 private:
  void Paint(QPainter& painter) override;

  bool chosen_ = false;
  Correction correction_ = Correction::None;
};

// An answer that is a number of things chosen, whichever they are, or the very things wanted. A check locks them until
// they are cleared.
class ToggledObjects final : public Answer {
 public:
  // Whether the things that a correction finds missing are only pointed out, or chosen for the pupil.
  enum class MissingOnes { PointedOut, Supplied };

  ToggledObjects(std::vector<Toggle*> objects, Whole wanted, MissingOnes missing_ones);
  // Right when exactly the wanted things are chosen. No more than `most_chosen` can be chosen at once, unless it is 0;
  // a click on one more does nothing, though it counts as an answer given.
  ToggledObjects(std::vector<Toggle*> objects, std::vector<bool> wanted, Whole most_chosen = 0);

  bool IsEntered() const override { return acted_; }
  bool Mark() override;
  // Corrects the count: the last ones chosen are too many, or the first ones not chosen are missing. Of the very
  // things wanted, points out the mistakes.
  void Hint() override;
  void Clear() override;
  void Demonstrate(Hand& hand, Attempt attempt) override;
  std::vector<MarkedChoice> MarkedChoices() const override;

  // Shows which of the things chosen are wanted and which are not, and which that are wanted are not chosen.
  void PointOutMistakes();
  // Unchooses the things chosen that are not wanted.
  void DropUnwanted();
  bool IsWanted(int index) const { return wanted_list_[index]; }

 private:
  Whole ChosenCount() const;
  void Flip(Toggle& object);
  void RemoveCorrections();
  bool ChoosesTheVeryOnes() const { return !wanted_list_.empty(); }
  void DemonstrateTheVeryOnes(Hand& hand, Attempt attempt);

  std::vector<Toggle*> objects_;
  Whole wanted_;
  MissingOnes missing_ones_;
  std::vector<bool> wanted_list_;
  Whole most_chosen_ = 0;
  bool acted_ = false;
  bool locked_ = false;
};

}  // namespace quorvia
