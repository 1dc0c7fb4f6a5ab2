#pragma once

#include <QString>

#include <optional>

#include "services/windows/card_window.h"

namespace quorvia {

// Whether the pupil wants more problems of this kind; nothing when the window was closed without an answer.
std::optional<bool> AskToContinue(Screen& screen);

void ShowNotice(Screen& screen, const QString& text);

// Tells where a lesson stands among the topics of its grade. Any click closes it.
class LessonPlaceCard final : public CardWindow {
 public:
  LessonPlaceCard(Screen& screen, int grade, int topic, int topic_count);

 private:
  void OnBackgroundPress() override { Close(); }
};

}  // namespace quorvia
