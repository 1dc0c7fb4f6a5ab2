/*
 * Lets a pupil answer by dragging a number card onto a target, and marks the choice against the
 * count of box 0. One row of five card items serves for all the numbers: turning a page changes
 * first_card_ and rewrites the faces, and a drop adds the card's index to first_card_ to learn its
 * number. Each change of the choice goes through Choose, which keeps the question mark, the card
 * picture and the verdict frame in step with chosen_.
 */
#include "exercises/numbers/boards/number_cards.h"

#include <QPainter>

#include "platform/rectangles.h"
#include "platform/stage/shapes.h"
#include "services/blocks/moving/draggable.h"
#include "services/blocks/moving/tray.h"
#include "services/palette.h"

namespace quorvia {
namespace {

constexpr int kLastCard = 20;
constexpr double kArrowHeight = 420;
constexpr double kCardGap = 35;
constexpr double kFaintArrow = 0.3;
constexpr TextStyle kCardText{
    .Points = kCardBoardType.Entry(), .Colour = palette::kGiven.OnLight, .Typeface = Face::Friendly};
// The card under the pointer is the one that the pupil would take.
constexpr QColor kHoveredCardText = palette::kEntry.OnLight;
constexpr double kVerdictOutline = 100;
constexpr double kVerdictRadius = 150;

class PageArrow final : public Item {
 public:
  PageArrow(Item* parent, const QRectF& area, Qt::ArrowType direction) : Item(parent, area), direction_(direction) {}

 private:
  void Paint(QPainter& painter) override {
    const QColor fill = IsHovered() ? colour::kHeading : colour::kGold;
    // Scene coordinates grow downwards, so a negative tip points up. The base lies at -tip, which
    // makes the triangle 200 high and 420 wide in either direction.
    const double tip = direction_ == Qt::UpArrow ? -100 : 100;
    painter.setPen(QPen(fill, 70, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPolygon(QPolygonF({{0, tip}, {-210, -tip}, {210, -tip}}).translated(Rect().center()));
  }

  Qt::ArrowType direction_;
};

}  // namespace

void CardVerdict::Show(std::optional<bool> right) {
  right_ = right;
  update();
}

void CardVerdict::Paint(QPainter& painter) {
  if (!right_) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(*right_ ? palette::kRight.OnBoard : palette::kWrong.OnBoard, kVerdictOutline));
  painter.setBrush(Qt::NoBrush);
  // A pen is centred on its path, so half of the 100 wide outline would fall outside the item.
  // Drawing 50 further in keeps it within the bounds.
  painter.drawRoundedRect(Inset(Rect(), kVerdictOutline / 2), kVerdictRadius, kVerdictRadius);
}

NumberCards::NumberCards(Item& page, DragBoard& pictures, const QRectF& column, const QRectF& target, int& first_card,
                         std::function<bool()> is_locked)
    : pictures_(pictures), first_card_(first_card), is_locked_(std::move(is_locked)) {
  target_ = &Named("imgso", page.Add<Tray>(target));
  question_mark_ = &target_->Add<Label>("?", TextStyle{kCardBoardType.Display(), colour::kBoardLine, Face::Friendly},
                                        target_->Rect());
  chosen_card_ = &target_->Add<PictureItem>("", Inset(target_->Rect(), 60));
  verdict_ = &target_->Add<CardVerdict>(target_->Rect());
  // The verdict is added last and covers the whole target. It must take no mouse buttons, or it
  // would catch the clicks that clear the target.
  verdict_->setAcceptedMouseButtons(Qt::NoButton);
  target_->OnClick([this] {
    if (!is_locked_()) Clear();
  });

  // The two arrows take 420 each from the ends of the column. A column 4560 high leaves 3720 for
  // the cards, so a step is 744 and a card, less a gap of 35 above and below, is 674 high.
  const QRectF cards = column.adjusted(0, kArrowHeight, 0, -kArrowHeight);
  previous_page_ = &Named("picSau", page.Add<PageArrow>(QRectF(column.topLeft(), cards.topRight()), Qt::UpArrow));
  next_page_ = &Named("picTruoc", page.Add<PageArrow>(QRectF(cards.bottomLeft(), column.bottomRight()), Qt::DownArrow));
  previous_page_->OnClick([this] { TurnPage(-1); });
  next_page_->OnClick([this] { TurnPage(1); });

  const double step = cards.height() / kCardsPerPage;
  for (int i = 0; i < kCardsPerPage; ++i) {
    AddCard(page, {cards.left(), cards.top() + i * step + kCardGap, cards.width(), step - 2 * kCardGap}, i);
  }
  // Turning by no pages fills the faces, which are still blank, and sets the arrows for the page
  // that the window kept.
  TurnPage(0);
}

void NumberCards::AddCard(Item& page, const QRectF& area, int index) {
  auto& card = Named(QString("lblso(%1)").arg(index), page.Add<Draggable>(area));
  card.Add<Plate>(card.Rect(), colour::kCream, 140);
  Label* face = faces_[index] = &card.Add<Label>("", kCardText, card.Rect());
  card.OnHover([face](bool hovered) { face->SetColour(hovered ? kHoveredCardText : kCardText.Colour); });
  card.OnPick = [this] { return !is_locked_(); };
  card.OnDrop = [this, index](const Draggable::Drop& drop) {
    // The drop area is compared in scene coordinates, hence the mapping of the target. first_card_
    // is read at the time of the drop: index 2 on the page that starts at 6 gives 8.
    if (drop.Area.intersects(target_->mapRectToScene(target_->Rect()))) Choose(first_card_ + index);
  };
}

void NumberCards::TurnPage(int pages) {
  constexpr int kFirstOfLastPage = kLastCard - kCardsPerPage + 1;
  // The last page starts at 20 - 5 + 1 = 16. Going on from 16 would give 21 and going back from 1
  // would give -4; the clamp turns these into 16 and 1, so an arrow at its end does nothing.
  first_card_ = std::clamp(first_card_ + pages * kCardsPerPage, 1, kFirstOfLastPage);
  for (int i = 0; i < kCardsPerPage; ++i) faces_[i]->SetText(QString::number(first_card_ + i));
  previous_page_->setOpacity(first_card_ == 1 ? kFaintArrow : 1);
  next_page_->setOpacity(first_card_ == kFirstOfLastPage ? kFaintArrow : 1);
}

bool NumberCards::Mark() {
  // An empty choice compares unequal to every count, so it is marked wrong.
  const bool right = chosen_ == pictures_.Count(0);
  verdict_->Show(right);
  return right;
}

void NumberCards::Choose(std::optional<int> number) {
  // The old frame judged the former card, so it goes before the choice changes.
  verdict_->Show(std::nullopt);
  chosen_ = number;
  question_mark_->setVisible(!number);
  chosen_card_->Load(number ? QString("AnhDem/Number/so%1.gif").arg(*number) : QString());
}

void NumberCards::Demonstrate(Hand& hand, Attempt attempt) {
  pictures_.Demonstrate(hand);
  const int count = std::clamp(pictures_.Count(0), 1, kLastCard);
  // A wrong attempt takes the next card and wraps at the end: 7 gives 8, and 20 gives 1.
  const int number = attempt == Attempt::Right ? count : count % kLastCard + 1;
  // Both numbers are reduced to page indices, and the sign of their difference picks the arrow.
  // For 8 with the first page showing, 7 / 5 - 0 / 5 = 1 click forward.
  const int pages = (number - 1) / kCardsPerPage - (first_card_ - 1) / kCardsPerPage;
  for (int turn = 0; turn < std::abs(pages); ++turn) hand.Click(pages < 0 ? *previous_page_ : *next_page_);
  // The clicks must come first, as a face shows the wanted number only on its own page. For 8, (8
  // - 1) % 5 = 2 is the third card.
  hand.Drag(*faces_[(number - 1) % kCardsPerPage], *target_);
  hand.Note(QString::number(chosen_.value_or(0)));
}

}  // namespace quorvia
