#pragma once

#include <QColor>
#include <QPainter>

#include "core/geometry/triangle_puzzle.h"
#include "platform/media/media_library.h"

namespace quorvia {

// The triangle puzzle's pictures under Khac/XepHinh/: the model of each figure, mau<p>.gif, and its solution with the
// pieces outlined, help<p>.gif, both at half the size that the pieces make it on the board; and the bin thungrac.gif.
void AddPuzzlePictures(MediaLibrary& media);

namespace puzzle_art {

inline constexpr QColor kPieceFill{0x4F, 0xB3, 0xA9};
inline constexpr QColor kPieceEdge{0x1F, 0x5F, 0x6E};
inline constexpr QColor kModelFill{0x6C, 0x8E, 0xE0};
inline constexpr QColor kModelEdge{0x2C, 0x3E, 0x8C};

// A piece in its picture of PieceSize(piece) twips, from the origin.
void PaintPiece(QPainter& painter, int piece, QColor fill = kPieceFill, QColor edge = kPieceEdge);
// The same in the usual colours, from one rendering for every place where the piece lies or is dragged.
void PaintKeptPiece(QPainter& painter, int piece);
// Begins working out the figures' outlines on other threads, so that a model is drawn without waiting when it is first
// shown.
void PrepareModels();
// The figure of a puzzle as a model or with each piece of one right board drawn.
Picture Model(int puzzle);
void PaintModel(QPainter& painter, QSizeF size, int puzzle);
void PaintSolution(QPainter& painter, QSizeF size, int puzzle);
void PaintBin(QPainter& painter, QSizeF size);
Picture Solution(int puzzle);
Picture Bin();

}  // namespace puzzle_art

}  // namespace quorvia
