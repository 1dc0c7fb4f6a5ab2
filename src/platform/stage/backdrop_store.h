#pragma once

#include <QImage>
#include <QString>

namespace quorvia {

class Picture;

// Full-screen renderings of background pictures, kept on disk between runs: drawing a background from its SVG takes
// longer than all else that the program does before its first window shows. A rendering is used again only for the
// same file, unchanged, at the same size; one that cannot be read is drawn anew. Each file at each size has one
// rendering on disk: writing that of a changed file removes the one before.
class BackdropStore {
 public:
  // Keeps its renderings in `folder`; nothing with no folder, or for a picture that is no file.
  BackdropStore(const QString& folder, const Picture& picture, QSize pixels);
  // The user's cache folder, or none where no one sees the screen.
  static QString UsualFolder();

  QImage Read() const;
  void Write(const QImage& rendering) const;

 private:
  QString folder_;
  QString name_;  // none when nothing is kept
  QSize pixels_;
};

}  // namespace quorvia
