#pragma once

#include "platform/media/media_library.h"

namespace quorvia {

// Registers a movie that stands still: a drawing of the given size, fitted into whatever room it gets.
void AddStill(MediaLibrary& media, const QString& path, QSizeF size, Picture::Drawing drawing,
              Qt::Alignment alignment = Qt::AlignHCenter);

}  // namespace quorvia
