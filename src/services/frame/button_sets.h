#pragma once

#include <QRectF>
#include <QString>

#include <vector>

#include "core/run_context.h"

namespace quorvia {

enum class Command { Close, Redo, Check, Hint, Next, TeacherInput, Speak, Recycle, Sound };

enum class ButtonStyle { HelpButtonSet, SpeakButtonSet, BoardButtonSet, BoardSoundButtonSet };

struct ButtonFace {
  Command Does;
  QString Movie;
  QString Tip;
};

// The buttons of a window, from left to right. A teacher-led exercise also has the input button.
std::vector<ButtonFace> GetButtonSet(Role role, ButtonStyle style);

// How the buttons are spread along the foot of the stage.
struct ButtonRow {
  int Span = 8500;
  int DesignWidth = 750;  // a smaller value widens the gaps
  int Left = 960;

  QRectF Place(int index, int count) const;
};

}  // namespace quorvia
