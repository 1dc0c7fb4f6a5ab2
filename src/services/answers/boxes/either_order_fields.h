#pragma once

#include "services/answers/boxes/fields.h"

namespace quorvia {

// Fields of which two may hold each other's entries, as the terms of a sum and the factors of a product may.
class EitherOrderFields : public Fields {
 public:
  // What is marked when the pair is wrong.
  enum class Blame { BothFields, WrongField };

  using Fields::Fields;

  void AllowEitherOrder(int first, int second, Blame blame = Blame::BothFields) { pair_ = {first, second, blame}; }

 protected:
  // Of a pair, the entry that the partner has not taken.
  QString RightEntry(int index) const override;
  bool IsBoxRight(int index) const override;
  QString SpoiledEntry(int index) const override;

 private:
  struct Pair {
    int First;
    int Second;
    Blame Marks;
  };

  std::optional<int> PartnerOf(int index) const;
  bool HoldsEntryOf(int holder, int owner) const;

  std::optional<Pair> pair_;
};

}  // namespace quorvia
