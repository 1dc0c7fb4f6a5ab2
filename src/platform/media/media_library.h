#pragma once

#include <QHash>
#include <QStringList>

#include <functional>
#include <vector>

#include "platform/media/picture.h"

namespace quorvia {

class Movie;

// Finds files, pictures and movies by their path under Common/, in any letter case and with either slash.
class MediaLibrary {
 public:
  using MovieMaker = std::function<Movie*(Item* parent)>;

  explicit MediaLibrary(const QString& app_dir);

  // Pictures that follow a rule, and all movies, are code that is registered under a path.
  void AddDrawing(const QString& path, QSizeF size, Picture::Drawing drawing);
  void AddMovie(const QString& path, MovieMaker make);
  // Registers art that only some windows show: `adding` runs once, when a picture or movie is first looked for in
  // vain, before the library says that there is none.
  void AddWhenWanted(std::function<void(MediaLibrary&)> adding);

  // The file's real path, or an empty text.
  QString FindFile(const QString& path);
  // A file of that very name wins; then an SVG or PNG of the same stem; then a drawing. Null when there is none.
  Picture FindPicture(const QString& path);
  // Null when there is no such movie.
  Movie* MakeMovie(const QString& path, Item* parent);

  // The pictures and movies that were asked for in vain since the last call.
  QStringList TakeMissing() { return std::exchange(missing_, {}); }

 private:
  Picture LoadPicture(const QString& key);
  void AddWanted();
  void NoteMissing(const QString& path);

  QString common_dir_;
  QHash<QString, QHash<QString, QString>> folders_;  // a folder's entries by their folded names
  QHash<QString, Picture> pictures_;
  QHash<QString, Picture> drawings_;
  QHash<QString, MovieMaker> movies_;
  std::vector<std::function<void(MediaLibrary&)>> wanted_;
  QStringList missing_;
};

}  // namespace quorvia
