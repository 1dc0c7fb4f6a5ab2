#include "services/answers/boxes/either_order_fields.h"

namespace quorvia {

std::optional<int> EitherOrderFields::PartnerOf(int index) const {
  if (pair_ && index == pair_->First) return pair_->Second;
  if (pair_ && index == pair_->Second) return pair_->First;
  return std::nullopt;
}

bool EitherOrderFields::HoldsEntryOf(int holder, int owner) const {
  const BoxRules& rules = Box(owner).Rules();
  return rules.Matches ? rules.Matches(Box(holder).Text()) : Box(holder).Text() == rules.Expected;
}

QString EitherOrderFields::RightEntry(int index) const {
  const std::optional<int> partner = PartnerOf(index);
  return Fields::RightEntry(partner && HoldsEntryOf(*partner, index) ? *partner : index);
}

bool EitherOrderFields::IsBoxRight(int index) const {
  if (!PartnerOf(index)) return Fields::IsBoxRight(index);
  const int partner = *PartnerOf(index);
  if (HoldsEntryOf(partner, partner)) return HoldsEntryOf(index, index);
  if (HoldsEntryOf(partner, index)) return HoldsEntryOf(index, partner);
  return pair_->Marks == Blame::WrongField && (HoldsEntryOf(index, index) || HoldsEntryOf(index, partner));
}

QString EitherOrderFields::SpoiledEntry(int index) const {
  const std::optional<int> partner = PartnerOf(index);
  if (!partner) return Fields::SpoiledEntry(index);
  // The partner's entry would not be wrong.
  QStringList entries{"1", "2", "3"};
  entries.removeAll(Fields::RightEntry(index));
  entries.removeAll(Fields::RightEntry(*partner));
  return entries.front();
}

}  // namespace quorvia
