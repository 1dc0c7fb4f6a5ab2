#pragma once

namespace quorvia {

class MediaLibrary;

// Registers the program's movies and the pictures that are drawn by code.
void AddArt(MediaLibrary& media);

}  // namespace quorvia
