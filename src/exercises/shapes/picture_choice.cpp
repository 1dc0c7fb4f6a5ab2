/*
 * Lays a frame and a star over a picture as child items and shows or hides them as its state
 * changes. The children take no mouse buttons, so a click reaches the toggle, which removes the
 * star before it toggles. HintStars keeps plain pointers to the starred pictures: Show gives them
 * the first colour and starts the blinker, whose callbacks recolour the stars and finally hide
 * them. The pictures must therefore stay alive until Hide or Forget empties that list.
 */
#include "exercises/shapes/picture_choice.h"

#include <QPainter>

#include "art/kit/painting.h"
#include "platform/stage/shapes.h"

namespace quorvia {

class ChoosablePicture::Outline final : public Tinted {
 public:
  using Tinted::Tinted;

 private:
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour_, 60));
    painter.setBrush(Qt::NoBrush);
    // Half of the 60-wide pen falls outside the path, so the inset of 30 keeps the stroke within
    // the item's area.
    painter.drawRoundedRect(Rect().adjusted(30, 30, -30, -30), 120, 120);
  }
};

class ChoosablePicture::Star final : public Tinted {
 public:
  Star(Item* parent, const QRectF& area) : Tinted(parent, area, Qt::white) {}

 private:
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = std::min(Rect().width(), Rect().height()) / 2;
    FillStar(painter, Rect().center(), radius, QColor(0, 0, 0, 110));
    // The smaller star on top leaves a dark rim: at a radius of 500 the colour reaches 430.
    FillStar(painter, Rect().center(), radius * 0.86, colour_);
  }
};

ChoosablePicture::ChoosablePicture(Item* parent, const QRectF& area, const QString& picture, QColor frame,
                                   const QRectF& star)
    : Toggle(parent, area),
      picture_(Add<PictureItem>(picture, Rect().adjusted(60, 60, -60, -60))),
      outline_(Add<Outline>(Rect(), frame)),
      star_(Add<Star>(star)) {
  picture_.setFlag(QGraphicsItem::ItemStacksBehindParent);  // the marks of a correction lie over it
  picture_.setAcceptedMouseButtons(Qt::NoButton);
  outline_.setAcceptedMouseButtons(Qt::NoButton);
  star_.setAcceptedMouseButtons(Qt::NoButton);
  outline_.hide();
  star_.hide();
  setCursor(Qt::PointingHandCursor);
  OnClick([this] {
    ShowStar(false);
    OnToggle();
  });
}

void ChoosablePicture::ShowStar(bool shown) { star_.setVisible(shown); }

void ChoosablePicture::SetStarColour(QColor colour) { star_.SetColour(colour); }

bool ChoosablePicture::ShowsStar() const { return star_.isVisible(); }

void ChoosablePicture::ShowChosen(bool chosen) { outline_.setVisible(chosen && Corrected() == Correction::None); }

// A correction's frame takes the place of the chosen one.
void ChoosablePicture::ShowCorrected(Correction correction) {
  outline_.setVisible(IsChosen() && correction == Correction::None);
}

HintStars::HintStars(QObject* parent, Blinker::Schedule schedule, QColor first, QColor second)
    : first_(first),
      second_(second),
      blinker_(
          parent, schedule, [this](bool second_colour) { Recolour(second_colour); }, [this] { Hide(); }) {}

void HintStars::Show(const std::vector<ChoosablePicture*>& pictures) {
  // Takes the stars off the previous hint's pictures, which need not be among the new ones.
  Hide();
  pictures_ = pictures;
  for (ChoosablePicture* picture : pictures_) {
    picture->SetStarColour(first_);
    picture->ShowStar(true);
  }
  blinker_.Start();
}

void HintStars::Hide() {
  blinker_.Stop();
  for (ChoosablePicture* picture : pictures_) picture->ShowStar(false);
  pictures_.clear();
}

void HintStars::Recolour(bool second) {
  // Changes the colour alone, so a star that a click took away during the blinking stays hidden.
  for (ChoosablePicture* picture : pictures_) picture->SetStarColour(second ? second_ : first_);
}

}  // namespace quorvia
