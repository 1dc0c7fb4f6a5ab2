#pragma once

#include <QImage>
#include <QString>

namespace quorvia {

// The renderings of the pictures that the first window of a run shows, kept in one file until the next run: reading
// them while that window is made costs less than drawing them at its first paint. The file holds what one start drew,
// for one build of the program; any other build draws them anew.
class StartRenderings {
 public:
  // Starts reading the file in `folder` on another thread. Until End, pictures look for their renderings there before
  // they draw. Nothing is kept with no folder.
  static void Begin(const QString& folder);
  // Writes, on another thread, what the start drew unless the file has just that, and lets pictures draw again.
  static void End();

  // Whether a start lasts: between Begin and End.
  static bool Lasts();
  // While a start lasts: the rendering kept under that key, or a null image.
  static QImage Find(const QString& key);
  // While a start lasts: whether a rendering is kept under a key that begins with the picture's identity.
  static bool Keeps(const QString& identity);
  // While a start lasts: the rendering that a picture shows under that key, found or drawn.
  static void Note(const QString& key, const QImage& rendering);
};

}  // namespace quorvia
