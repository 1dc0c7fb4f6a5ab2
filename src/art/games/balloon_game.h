#pragma once

namespace quorvia {

class MediaLibrary;

// The movie in which balloons float by to be popped. Each pop sends the number popped so far; frame 0 starts afresh.
void AddBalloonGame(MediaLibrary& media);

}  // namespace quorvia
