#pragma once

#include <QColor>

#include <vector>

#include "platform/media/picture.h"
#include "services/answers/toggled_objects.h"
#include "services/blocks/moving/blinker.h"

namespace quorvia {

// A picture that a click chooses or unchooses: a frame round it shows it chosen. A hint may put a star on it, which a
// click on the picture takes away.
class ChoosablePicture final : public Toggle {
 public:
  ChoosablePicture(Item* parent, const QRectF& area, const QString& picture, QColor frame, const QRectF& star);

  void ShowStar(bool shown);
  void SetStarColour(QColor colour);
  bool ShowsStar() const;

 private:
  class Outline;
  class Star;

  void ShowChosen(bool chosen) override;
  void ShowCorrected(Correction correction) override;

  PictureItem& picture_;
  Outline& outline_;
  Star& star_;
};

// The stars that a hint puts on the pictures to choose. They change between their two colours on every tick of the
// blinker and vanish after its last change; a new hint starts them over.
class HintStars {
 public:
  HintStars(QObject* parent, Blinker::Schedule schedule, QColor first, QColor second);

  void Show(const std::vector<ChoosablePicture*>& pictures);
  // Stops the blinking and takes the stars away.
  void Hide();
  // Lets go of the pictures, which a new problem is about to take away.
  void Forget() {
    blinker_.Stop();
    pictures_.clear();
  }
  // Stops the blinking; the stars stay as they are.
  void Stop() { blinker_.Stop(); }

 private:
  void Recolour(bool second);

  QColor first_;
  QColor second_;
  std::vector<ChoosablePicture*> pictures_;
  Blinker blinker_;
};

}  // namespace quorvia
