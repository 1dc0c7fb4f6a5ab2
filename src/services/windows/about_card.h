#pragma once

namespace quorvia {

class Screen;

void ShowAbout(Screen& screen);

}  // namespace quorvia
