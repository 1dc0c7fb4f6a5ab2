#pragma once

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "platform/media/picture.h"
#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/answers/boxes/fields.h"
#include "services/frame/exercise_window.h"
#include "services/palette.h"
#include "services/type_scale.h"
#include "services/windows/button.h"

// What the colouring windows share: the paints, the figures that take them, the answer in paint and the window that
// lays out the palette.
namespace quorvia::colouring {

inline constexpr TypeScale kType = type::kOrdinary;

// The board, with the paints to the right of the figures.
inline constexpr BoardLayout kLayout{
    .Board{600, 1250, 10800, 5950}, .Work{850, 2050, 10300, 4950}, .FeedbackAnimation{9350, 5350, 1600, 1300}};

inline constexpr double kPaletteLeft = 8500;
inline constexpr double kPaletteWidth = 1300;
inline constexpr double kPaletteStep = 1050;  // from one paint to the next
inline constexpr QSizeF kBlob{1100, 850};
inline constexpr QRectF kColourBox{8540, 3250, 1035, 1005};
inline constexpr TextStyle kColourNameText{.Points = kType.Caption(), .Colour = colour::kInk, .Typeface = Face::Sans};

inline constexpr QColor kWhite{0xFF, 0xFF, 0xFF};
inline constexpr QSizeF kCross{1275, 1125};
inline constexpr double kCrossInset = 150;
inline constexpr double kCrossStroke = 120;

struct Paint {
  const char* Word;  // as the question names it
  const char* Caption;
  const char* Name;  // of its blob
  QColor Colour;
};

inline const Paint kPaints[] = {{"đỏ", "Đỏ", "Imgmaudo", {0xE5, 0x39, 0x35}},
                                {"vàng", "Vàng", "Imgmauvang", {0xFF, 0xD5, 0x3F}},
                                {"xanh", "Xanh", "Imgmauxanh", {0x1E, 0x88, 0xE5}}};

inline int PaintOf(const QString& word) {
  for (int i = 0; i < 3; ++i) {
    if (word == kPaints[i].Word) return i;
  }
  return 0;
}

// The cross that marks a figure which the pupil coloured wrongly.
class CrossMark final : public Item {
 public:
  using Item::Item;

 private:
  // In the wrong tone of a light ground, edged in white so that it reads on every paint and on the board.
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = Rect().adjusted(kCrossInset, kCrossInset, -kCrossInset, -kCrossInset);
    for (const auto& [colour, width] :
         {std::pair{kWhite, kCrossStroke * 1.6}, {palette::kWrong.OnLight, kCrossStroke}}) {
      painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(r.topLeft(), r.bottomRight());
      painter.drawLine(r.topRight(), r.bottomLeft());
    }
  }
};

// The frame in the solution's colour that shows, after a wrong answer, which figure was asked.
class SolutionFrame final : public Item {
 public:
  using Item::Item;

 private:
  static constexpr double kStroke = 50;
  static constexpr double kRadius = 160;

  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette::kSolution.OnBoard, kStroke, Qt::DashLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(Rect().adjusted(kStroke, kStroke, -kStroke, -kStroke), kRadius, kRadius);
  }
};

// A figure that takes the paint on the brush when it is clicked.
class Colourable : public Item {
 public:
  Colourable(Item* parent, const QRectF& area) : Item(parent, area) { setCursor(Qt::PointingHandCursor); }

  std::optional<int> PaintIndex() const { return paint_; }
  void SetPaint(std::optional<int> paint) {
    paint_ = paint;
    update();
  }

  // Where the cross stands when a check finds the figure coloured wrongly, in the figure's own coordinates: over its
  // middle unless a window places it.
  void SetCrossArea(const QRectF& area) { cross_area_ = area; }
  void MarkWrong(bool wrong) {
    if (!cross_ && !wrong) return;
    if (!cross_) {
      cross_ = &Add<CrossMark>(
          cross_area_.value_or(QRectF({}, kCross).translated(Rect().center() - QRectF({}, kCross).center())));
    }
    cross_->setVisible(wrong);
  }
  bool IsMarkedWrong() const { return cross_ && cross_->isVisible(); }

 protected:
  QColor Fill(QColor unpainted = kWhite) const { return paint_ ? kPaints[*paint_].Colour : unpainted; }
  // What the figure's rendering is kept under: its kind, its size and its paint.
  QString KeptKey(const QString& kind) const {
    return QString("%1 %2x%3 %4").arg(kind).arg(Rect().width()).arg(Rect().height()).arg(paint_ ? *paint_ : -1);
  }

 private:
  std::optional<int> paint_;
  std::optional<QRectF> cross_area_;
  Item* cross_ = nullptr;
};

// A splash of paint: an oval with five drops round it, where an overlap leaves a hole. Drawn as it is, with the
// even-odd rule, it costs a fraction of what joining the circles into one outline would.
inline const QPainterPath& BlobShape() {
  static const QPainterPath shape = [] {
    const QPointF centre = QRectF({}, kBlob).center();
    const double r = kBlob.height() * 0.36;
    QPainterPath blob;
    blob.addEllipse(centre, r * 1.25, r);
    for (int i = 0; i < 5; ++i) {
      const double angle = i * 1.3 + 0.4;
      blob.addEllipse(centre + QPointF(std::cos(angle) * r * 1.2, std::sin(angle) * r * 0.9), r * 0.38, r * 0.38);
    }
    return blob;
  }();
  return shape;
}

// A splash of paint, which the pupil takes on the brush by clicking it.
class PaintBlob final : public Item {
 public:
  PaintBlob(Item* parent, QPointF top_left, QColor colour) : Item(parent, {top_left, kBlob}), colour_(colour) {
    setCursor(Qt::PointingHandCursor);
  }

 private:
  void Paint(QPainter& painter) override {
    PaintKept(
        painter, QString("paint blob %1").arg(colour_.rgb(), 0, 16), boundingRect(),
        [this](QPainter& kept) {
          kept.setRenderHint(QPainter::Antialiasing);
          kept.setPen(QPen(colour_.darker(140), 25));
          kept.setBrush(colour_);
          kept.drawPath(BlobShape());
        },
        Placing::OnWholePixels);
  }

  QColor colour_;
};

// The colour on the brush, with its name.
class Swatch final : public Tinted {
 public:
  Swatch(Item* parent, const QRectF& area) : Tinted(parent, area, kWhite) {}

 private:
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kWhite, 40));
    painter.setBrush(colour_);
    painter.drawRoundedRect(Rect().adjusted(20, 20, -20, -20), 120, 120);
  }
};

class Colouring final : public Answer {
 public:
  Colouring(std::vector<Colourable*> figures, std::vector<PaintBlob*> blobs, int asked, int paint,
            std::function<bool()> is_locked, std::function<void(int)> on_pick)
      : figures_(std::move(figures)),
        blobs_(std::move(blobs)),
        asked_(asked),
        paint_(paint),
        is_locked_(std::move(is_locked)),
        on_pick_(std::move(on_pick)) {
    for (int i = 0; i < std::ssize(blobs_); ++i) blobs_[i]->OnClick([this, i] { Pick(i); });
    for (Colourable* figure : figures_) figure->OnClick([this, figure] { Colour(*figure); });
  }

  // Where an answer needs some paint on a figure.
  void NeedsPaint() { needs_paint_ = true; }
  bool IsEntered() const override {
    return !needs_paint_ ||
           std::ranges::any_of(figures_, [](const Colourable* f) { return f->PaintIndex().has_value(); });
  }
  // Right when the asked figure, and no other, has the asked paint. A cross marks each figure that the pupil coloured
  // wrongly: another with the asked paint, or the asked one with another paint. The asked figure left white is shown
  // by the correction, never crossed.
  bool Mark() override {
    bool right = true;
    for (int i = 0; i < std::ssize(figures_); ++i) {
      right = right && (figures_[i]->PaintIndex() == paint_) == (i == asked_);
      figures_[i]->MarkWrong(IsColouredWrongly(i));
    }
    return right;
  }

  void Hint() override {
    for (int i = 0; i < std::ssize(figures_); ++i) {
      if (i == asked_) {
        figures_[i]->SetPaint(paint_);
      } else if (figures_[i]->PaintIndex() == paint_ || clears_others_) {
        figures_[i]->SetPaint(std::nullopt);
      }
    }
  }

  void Clear() override {
    for (Colourable* figure : figures_) {
      figure->SetPaint(std::nullopt);
      figure->MarkWrong(false);
    }
  }

  // What shows the asked figure in the correction's style once the solution shows.
  void SetCorrection(const Item& correction) { correction_ = &correction; }

  std::vector<MarkedChoice> MarkedChoices() const override {
    // Another paint on a figure that was not asked is no part of the answer.
    std::vector<MarkedChoice> choices;
    for (int i = 0; i < std::ssize(figures_); ++i) {
      const std::optional<int> paint = figures_[i]->PaintIndex();
      const bool corrected = i == asked_ && correction_ && correction_->isVisible();
      choices.push_back({.Name = figures_[i]->objectName(),
                         .Given = paint && (i == asked_ || *paint == paint_) ? kPaints[*paint].Word : "",
                         .Wanted = i == asked_ ? kPaints[paint_].Word : "",
                         .Mark = figures_[i]->IsMarkedWrong() ? ChoiceMark::Wrong
                                 : corrected                  ? ChoiceMark::Correction
                                                              : ChoiceMark::None});
    }
    return choices;
  }

  void Demonstrate(Hand& hand, Attempt attempt) override {
    int figure = asked_;
    if (attempt == Attempt::Spoiled)
      figure = (asked_ + 1 + hand.Choose(std::ssize(figures_) - 1)) % std::ssize(figures_);
    hand.Click(*blobs_[paint_]);
    hand.Click(*figures_[figure]);
    hand.Note(QString("%1 %2").arg(kPaints[paint_].Word, figures_[figure]->objectName()));
  }

  // The hint for the lowest of five lamp posts leaves every other post white.
  void ClearOthersOnHint() { clears_others_ = true; }

 private:
  void Pick(int paint) {
    if (is_locked_()) return;
    chosen_ = paint;
    on_pick_(paint);
  }

  void Colour(Colourable& figure) {
    if (is_locked_()) return;
    figure.SetPaint(chosen_);
    if (chosen_ != paint_) return;
    for (Colourable* other : figures_) {
      if (other != &figure && other->PaintIndex() == paint_) other->SetPaint(std::nullopt);
    }
  }

  bool IsColouredWrongly(int figure) const {
    const std::optional<int> paint = figures_[figure]->PaintIndex();
    return figure == asked_ ? paint && *paint != paint_ : paint == paint_;
  }

  std::vector<Colourable*> figures_;
  std::vector<PaintBlob*> blobs_;
  const Item* correction_ = nullptr;
  int asked_;
  int paint_;
  std::function<bool()> is_locked_;
  std::function<void(int)> on_pick_;
  std::optional<int> chosen_;
  bool clears_others_ = false;
  bool needs_paint_ = false;
};

// A window in which the pupil takes paint from the blobs beside the figures. A check puts the paints away until the
// redo; every new problem starts with no paint on the brush.
class PaintingWindow : public ExerciseWindow {
 public:
  using ExerciseWindow::ExerciseWindow;

 protected:
  std::vector<PaintBlob*> AddPalette() {
    palette_ = &Work().Add<Item>(QRectF(kPaletteLeft, 0, kPaletteWidth, kColourBox.bottom()));
    std::vector<PaintBlob*> blobs;
    for (int i = 0; i < 3; ++i) {
      blobs.push_back(
          &Named(kPaints[i].Name, palette_->Add<PaintBlob>(QPointF(0, i * kPaletteStep), kPaints[i].Colour)));
    }
    picked_.reset();
    colour_box_ = &Named("PicColorSelect", Work().Add<Swatch>(kColourBox));
    colour_name_ = &Named("LblMau", colour_box_->Add<Label>("", kColourNameText, colour_box_->Rect()));
    colour_box_->hide();
    return blobs;
  }

  // For a problem that is not answered in paint.
  void NoPalette() {
    palette_ = nullptr;
    colour_box_ = nullptr;
  }

  Colouring& SetColouring(std::vector<Colourable*> figures, std::vector<PaintBlob*> blobs, int asked, int paint) {
    return SetAnswer<Colouring>(
        std::move(figures), std::move(blobs), asked, paint,
        [this] { return !palette_->isVisible() || IsTypingLocked(); }, [this](int picked) { ShowPicked(picked); });
  }

  std::optional<bool> CheckAnswer() override {
    const std::optional<bool> verdict = ExerciseWindow::CheckAnswer();
    if (verdict && palette_) {
      palette_->hide();
      colour_box_->hide();
    }
    return verdict;
  }

  void RedoProblem() override {
    ExerciseWindow::RedoProblem();
    if (!palette_) return;
    palette_->show();
    colour_box_->setVisible(picked_.has_value());
  }

 private:
  void ShowPicked(int paint) {
    picked_ = paint;
    colour_box_->setVisible(true);
    colour_name_->SetText(kPaints[paint].Caption);
    colour_name_->SetColour(paint == 1 ? colour::kInk : colour::kWhite);
    colour_box_->SetColour(kPaints[paint].Colour);
  }

  Item* palette_ = nullptr;
  Swatch* colour_box_ = nullptr;
  Label* colour_name_ = nullptr;
  std::optional<int> picked_;
};

}  // namespace quorvia::colouring
