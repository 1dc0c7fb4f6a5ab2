#pragma once

#include "platform/media/media_library.h"

namespace quorvia {

enum class ButtonLook { Plain, Hovered, Pressed, Disabled };

// A round button of one colour with a sign on it (see Signs/), as large as fits the middle of `area`.
void PaintRoundButton(QPainter& painter, const QRectF& area, QColor face, const Picture& sign, ButtonLook look);
// Registers a button movie of that look.
void AddRoundButton(MediaLibrary& media, const QString& path, QColor face, const QString& sign_path);

// A cream key that fills `area`. Returns its face, where the caption goes.
QRectF PaintKey(QPainter& painter, const QRectF& area, ButtonLook look);

void AddButtons(MediaLibrary& media);

}  // namespace quorvia
