#pragma once

#include "platform/media/media_library.h"

namespace quorvia {

// Registers a picture that is drawn at the given size, and scaled from there into whatever room it gets.
void AddSheet(MediaLibrary& media, const QString& path, QSizeF size, Picture::Drawing drawing);
// The same as a movie that stands still.
void AddStill(MediaLibrary& media, const QString& path, QSizeF size, Picture::Drawing drawing,
              Qt::Alignment alignment = Qt::AlignHCenter);

}  // namespace quorvia
