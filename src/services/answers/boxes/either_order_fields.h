#pragma once

#include "services/answers/boxes/fields.h"

namespace quorvia {

// Fields of which two may hold each other's entries, as the terms of a sum and the factors of a product may. A wrong
// answer is marked where it differs from the nearer of the two orders.
class EitherOrderFields : public Fields {
 public:
  using Fields::Fields;

  void AllowEitherOrder(int first, int second) { pair_ = {first, second}; }

  std::vector<QStringList> RightAnswers() const override;

 protected:
  // Of a pair, the entry that the partner has not taken.
  QString RightEntry(int index) const override;
  bool IsBoxRight(int index) const override;
  QString SpoiledEntry(int index) const override;

 private:
  struct Pair {
    int First;
    int Second;
  };

  std::optional<int> PartnerOf(int index) const;
  bool HoldsEntryOf(int holder, int owner) const;

  std::optional<Pair> pair_;
};

}  // namespace quorvia
