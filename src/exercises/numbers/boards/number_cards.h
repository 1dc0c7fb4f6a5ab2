#pragma once

#include <array>

#include "platform/media/picture.h"
#include "platform/stage/label.h"
#include "services/answers/drag_board.h"
#include "services/type_scale.h"

namespace quorvia {

// The board of the cards has room to spare.
inline constexpr TypeScale kCardBoardType = type::kRoomy;

// The frame that a check puts round the card chosen: green where it is right, red where it is wrong.
class CardVerdict final : public Item {
 public:
  using Item::Item;

  void Show(std::optional<bool> right);
  std::optional<bool> Shown() const { return right_; }

 private:
  void Paint(QPainter& painter) override;

  std::optional<bool> right_;
};

// The number of pictures in a board's box, given by dragging one of the cards 1 to 20 onto a target. The cards stand in
// a column, five at a time.
class NumberCards final : public Answer {
 public:
  // `first_card` is the number on the top card; it belongs to the window, which keeps the page from board to board.
  NumberCards(Item& page, DragBoard& pictures, const QRectF& column, const QRectF& target, int& first_card,
              std::function<bool()> is_locked);

  bool IsEntered() const override { return chosen_.has_value(); }
  bool Mark() override;
  void Hint() override {}  // a teacher's board has no hint button
  void Clear() override { Choose(std::nullopt); }
  void Demonstrate(Hand& hand, Attempt attempt) override;

 private:
  static constexpr int kCardsPerPage = 5;

  void AddCard(Item& page, const QRectF& area, int index);
  void TurnPage(int pages);
  void Choose(std::optional<int> number);

  DragBoard& pictures_;
  int& first_card_;
  std::function<bool()> is_locked_;
  Item* target_;
  Item* question_mark_;  // in the empty target, which a chosen card covers
  PictureItem* chosen_card_;
  CardVerdict* verdict_;
  Item* previous_page_;
  Item* next_page_;
  std::array<Label*, kCardsPerPage> faces_{};
  std::optional<int> chosen_;
};

}  // namespace quorvia
