/*
 * Provides the round buttons as movies and the painting of round buttons and keys for other art. A
 * button turns mouse events into commands and its state into a ButtonLook, and PaintRoundButton
 * draws that look through a named picture, so that equal buttons share one drawing. The sound
 * switch reuses all this but changes what its frames mean. PaintKey is separate and draws directly
 * each time it is called.
 */
#include "art/screen/buttons.h"

#include "art/kit/painting.h"
#include "platform/media/movie.h"

namespace quorvia {
namespace {

constexpr QColor kTeal{0x1F, 0xA3, 0xA3};
constexpr QColor kPink{0xE0, 0x62, 0x9B};
constexpr QColor kSlate{0x5F, 0x7A, 0x90};
constexpr QColor kGreyed{0xB4, 0xC0, 0xC6};

// Name is the stem of the movie's path, Sign the name of a picture under "Signs/".
struct ButtonDesign {
  const char* Name;
  QColor Face;
  const char* Sign;
};

constexpr ButtonDesign kButtons[] = {
    {"btnNew", colour::kOrange, "new"},
    {"btnOpen", colour::kBlue, "open"},
    {"btnSave", kTeal, "save"},
    {"btnEdit", colour::kPurple, "edit"},
    {"btnPlay", colour::kGreen, "play"},
    {"btnClose", colour::kRed, "cross"},
    {"btnReset", colour::kOrange, "redo"},
    {"btnCheck", colour::kGreen, "tick"},
    {"btnHelp", colour::kPurple, "question"},
    {"btnContinue", colour::kBlue, "forward"},
    {"btnInputData", kTeal, "keyboard"},
    {"btnSpeak", kPink, "speak"},
    {"btnWriteN", colour::kPurple, "pencil"},
    {"btnTay", kPink, "eraser"},
    {"btnRecycle", kSlate, "bin"},
    {"ImgNut0", colour::kOrange, "plus"},
    {"ImgNut1", colour::kRed, "bin"},
    {"ImgNut2", colour::kPurple, "pencil"},
    {"ImgNut3", colour::kBlue, "up"},
    {"ImgNut4", colour::kBlue, "down"},
    {"ImgNut5", colour::kGreen, "play"},
    {"ImgEditInfor", kTeal, "edit"},
    {"imgHelp", colour::kWhite, "help"},
    {"imgInfor", colour::kWhite, "information"},
    {"imgOption", colour::kWhite, "gear"},
    {"imgBack", colour::kWhite, "back"},
    {"imgClose", colour::kRed, "cross"},
};

// The sign is looked up when a button is created, not when its movie is registered. Hovering is
// reported even while the button is disabled; only the click is held back.
class RoundButton : public Movie {
 public:
  RoundButton(Item* parent, QColor face, const QString& sign_path)
      : Movie(parent), face_(face), sign_(Media().FindPicture(sign_path)) {
    OnHover([this](bool entered) { Send(entered ? button_command::kEntered : button_command::kLeft); });
    OnClick([this] {
      if (!IsDisabled()) Send(button_command::kClicked);
    });
  }

  // The whole button answers for the click; the other commands have no place of their own.
  std::optional<QRectF> AreaOf(const QString& command) const override {
    return command == button_command::kClicked ? std::optional(Rect()) : std::nullopt;
  }

 protected:
  // Decides both whether a click is sent and whether the button is greyed, so an override changes
  // the two together.
  virtual bool IsDisabled() const { return Frame() == kDisabledFrame; }

  ButtonLook Look() const {
    // The order sets the priority: a disabled button stays grey under the mouse, and a pressed one
    // shows as pressed although it is also hovered.
    if (IsDisabled()) return ButtonLook::Disabled;
    if (IsPressed()) return ButtonLook::Pressed;
    return IsHovered() ? ButtonLook::Hovered : ButtonLook::Plain;
  }

  void Paint(QPainter& painter) override { PaintRoundButton(painter, Rect(), face_, sign_, Look()); }

 private:
  QColor face_;
  Picture sign_;
};

// Its second frame means "sound off", and takes the click that turns the sound on again.
class SoundSwitch final : public RoundButton {
 public:
  explicit SoundSwitch(Item* parent) : RoundButton(parent, kTeal, "Signs/sound-on") {}

 private:
  // The inherited test would take the "sound off" frame for disabled and swallow the click.
  bool IsDisabled() const override { return false; }

  void Paint(QPainter& painter) override {
    if (Frame() == kEnabledFrame) return RoundButton::Paint(painter);
    PaintRoundButton(painter, Rect(), kSlate, Media().FindPicture("Signs/sound-off"), Look());
  }
};

}  // namespace

namespace {

void DrawRoundButton(QPainter& painter, const QRectF& area, QColor face, const Picture& sign, ButtonLook look) {
  constexpr double kDiameter = 500;
  constexpr double kDepth = 30;
  const Sheet sheet(painter, area, {kDiameter, kDiameter + kDepth});
  // Has to precede the test for white, so that a disabled white button gets a darker grey edge
  // instead of the pale blue one.
  if (look == ButtonLook::Disabled) face = kGreyed;
  const bool is_white = face == colour::kWhite;
  const QColor edge = is_white ? QColor(0xB5, 0xD3, 0xE6) : face.darker(132);
  // Changes the face after the edge was derived from it, so hovering lights up the face only.
  if (look == ButtonLook::Hovered) face = is_white ? colour::kHeading : face.lighter(116);

  // Pressing lowers the top by 30 and takes the same 30 off the depth. The bottom stays at 530 and
  // the face keeps its height of 500, so the button seems to sink.
  const double sunk = look == ButtonLook::Pressed ? kDepth : 0;
  const QRectF body(0, sunk, kDiameter, kDiameter + kDepth - sunk);
  // The sign is placed in the face that FillRaised returns and so sinks along with it.
  sign.Paint(painter, FillRaised(painter, body, kDiameter / 2, kDepth - sunk, face, edge));
}

}  // namespace

// Drawn once for each size and place within a pixel, and kept for the next start like a picture.
void PaintRoundButton(QPainter& painter, const QRectF& area, QColor face, const Picture& sign, ButtonLook look) {
  // The name has to hold everything besides the size that changes the drawing. A new parameter of
  // DrawRoundButton that is left out here would let two different buttons share one picture.
  const QString name =
      QString("round button %1 %2 %3").arg(face.rgba()).arg(static_cast<int>(look)).arg(sign.Identity());
  Picture(name, area.size(), [face, sign, look](QPainter& on, QSizeF size) {
    DrawRoundButton(on, QRectF({}, size), face, sign, look);
  }).PaintAsDrawn(painter, area);
}

void AddRoundButton(MediaLibrary& media, const QString& path, QColor face, const QString& sign_path) {
  media.AddMovie(path, [face, sign_path](Item* parent) { return new RoundButton(parent, face, sign_path); });
}

QRectF PaintKey(QPainter& painter, const QRectF& area, ButtonLook look) {
  const double side = std::min(area.width(), area.height());
  // Depth and corners follow the shorter side, so wide keys do not get thicker: a key of 2175 by
  // 1575 has a depth of 126.
  const double depth = side * 0.08;
  const double sunk = look == ButtonLook::Pressed ? depth : 0;
  // Hovered and pressed keys share a colour; only the sinking tells them apart.
  const QColor face = look == ButtonLook::Plain      ? colour::kCream
                      : look == ButtonLook::Disabled ? kGreyed
                                                     : QColor(0xFF, 0xE0, 0x82);
  return FillRaised(painter, area.adjusted(0, sunk, 0, 0), side * 0.23, depth - sunk, face, {0xC9, 0xB9, 0x8F});
}

void AddButtons(MediaLibrary& media) {
  for (const auto& [name, face, sign] : kButtons) {
    AddRoundButton(media, QString("Flash/Button/%1.swf").arg(name), face, QString("Signs/") + sign);
  }
  // Not in the table, because it needs a class of its own for its second frame.
  media.AddMovie("Flash/Button/btnSoundOnOff.swf", [](Item* parent) { return new SoundSwitch(parent); });
}

}  // namespace quorvia
