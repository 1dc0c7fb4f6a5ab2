/*
 * Judges, hints and spoils entries where two fields may swap them. PartnerOf finds the other field
 * of the pair and HoldsEntryOf tests one field's text by another's rules; hints and marks build on
 * both. A field outside the pair is handled as in Fields.
 */
#include "services/answers/boxes/either_order_fields.h"

#include "services/answers/nearest_answer.h"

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
  // For 3 + 5, a 3 in the second field leaves 5 for the first.
  const std::optional<int> partner = PartnerOf(index);
  return Fields::RightEntry(partner && HoldsEntryOf(*partner, index) ? *partner : index);
}

bool EitherOrderFields::IsBoxRight(int index) const {
  if (!pair_) return Fields::IsBoxRight(index);
  // In order 0 each box holds its own entry, in order 1 the pair holds each other's.
  const auto agrees = [&](int order, int box) {
    const std::optional<int> partner = PartnerOf(box);
    return partner ? HoldsEntryOf(box, order == 0 ? box : *partner) : Fields::IsBoxRight(box);
  };
  return !BoxesOffNearest(2, Count(), agrees)[index];
}

std::vector<QStringList> EitherOrderFields::RightAnswers() const {
  if (!pair_) return {};
  QStringList in_order;
  for (int i = 0; i < Count(); ++i) in_order.append(Box(i).Rules().Expected);
  QStringList swapped = in_order;
  swapped.swapItemsAt(pair_->First, pair_->Second);
  return {in_order, swapped};
}

QString EitherOrderFields::SpoiledEntry(int index) const {
  const std::optional<int> partner = PartnerOf(index);
  if (!partner) return Fields::SpoiledEntry(index);
  // The partner's entry would not be wrong.
  QStringList entries{"1", "2", "3"};
  // Asks the base, as this class's RightEntry could name the partner's entry for both fields. At
  // most two of the three go, so one is left: terms 1 and 2 leave "3".
  entries.removeAll(Fields::RightEntry(index));
  entries.removeAll(Fields::RightEntry(*partner));
  return entries.front();
}

}  // namespace quorvia
