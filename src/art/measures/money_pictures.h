#pragma once

#include <QColor>

#include <vector>

#include "platform/media/media_library.h"

namespace quorvia {

// The money of the money exercises, under Khac/TienVN/: the notes <v>t.gif, 100 to 500 000 đồng, and the coins 200 to
// 5000 đồng, each under the two names <v>vx.gif and <v>xx.gif.
void AddMoneyPictures(MediaLibrary& media);

namespace money_art {

struct Note {
  int Value;
  QColor Colour;
  bool Polymer;
};

// Each note in its own colour, the smallest first; those from 10 000 up are polymer, with a clear window.
inline const std::vector<Note> kNotes{
    {100, {0x7C, 0x8C, 0x1C}, false},   {200, {0xB0, 0x50, 0x22}, false},   {500, {0xD0, 0x20, 0x2E}, false},
    {1000, {0x7B, 0x3F, 0xA6}, false},  {2000, {0x5E, 0x40, 0x2A}, false},  {5000, {0x1E, 0x3C, 0x96}, false},
    {10000, {0xCC, 0x9A, 0x14}, true},  {20000, {0x3A, 0x96, 0xE6}, true},  {50000, {0xC8, 0x38, 0x7E}, true},
    {100000, {0x2E, 0x8A, 0x3E}, true}, {200000, {0xF0, 0x7C, 0x1E}, true}, {500000, {0x14, 0xA0, 0xB4}, true},
};

inline const std::vector<int> kSilverCoins{200, 500};
inline const std::vector<int> kGoldCoins{1000, 2000, 5000};

// The sizes in twips: every note 200 x 95 px; a coin grows with its value up to 100 px.
inline constexpr QSizeF kNoteSize{3000, 1425};
double CoinDiameter(int value);

// An amount in figures, in groups of three: "500 000".
QString Figures(int value);

}  // namespace money_art

}  // namespace quorvia
