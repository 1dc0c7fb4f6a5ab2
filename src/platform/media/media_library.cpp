/*
 * Pictures and movies are looked up under one folded form of their path. A picture comes from a
 * file if one can be read, otherwise from a registered drawing, while movies come from registered
 * code alone. A lookup that finds nothing registered runs the waiting registrations and tries once
 * more. Results for pictures are kept, null ones too, so a drawing has to be registered before its
 * path is first asked for.
 */
#include "platform/media/media_library.h"

#include <QDir>

namespace quorvia {
namespace {

QString KeyOf(const QString& path) {
  // "\Common\Art\A.PNG" becomes "/common/art/a.png", then loses its slash and its folder to end as
  // "art/a.png".
  QString key = path.trimmed().toCaseFolded().replace(u'\\', u'/');
  if (key.startsWith(u'/')) key.remove(0, 1);
  return key.startsWith("common/") ? key.mid(7) : key;
}

}  // namespace

MediaLibrary::MediaLibrary(const QString& app_dir) : common_dir_(app_dir + "/Common") {}

void MediaLibrary::AddDrawing(const QString& path, QSizeF size, Picture::Drawing drawing) {
  const QString key = KeyOf(path);
  drawings_.insert(key, Picture(key, size, std::move(drawing)));
}

void MediaLibrary::AddMovie(const QString& path, MovieMaker make) { movies_.insert(KeyOf(path), std::move(make)); }

void MediaLibrary::AddWhenWanted(std::function<void(MediaLibrary&)> adding) { wanted_.push_back(std::move(adding)); }

void MediaLibrary::AddWanted() {
  // The list is emptied before anything runs, so a registration may itself look things up or add
  // to the list without disturbing this loop.
  for (const auto& adding : std::exchange(wanted_, {})) adding(*this);
}

QString MediaLibrary::FindFile(const QString& path) {
  QString found = common_dir_;
  for (const QString& name : KeyOf(path).split(u'/', Qt::SkipEmptyParts)) {
    auto folder = folders_.find(found);
    // Each folder is listed once, so files that appear in it later are not found.
    if (folder == folders_.end()) {
      folder = folders_.insert(found, {});
      for (const QString& entry : QDir(found).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::NoSort)) {
        folder->insert(entry.toCaseFolded(), entry);
      }
    }
    if (!folder->contains(name)) return {};
    found += u'/' + folder->value(name);
  }
  return found;
}

Picture MediaLibrary::FindPicture(const QString& path) {
  const QString key = KeyOf(path);
  auto picture = pictures_.find(key);
  if (picture == pictures_.end()) picture = pictures_.insert(key, LoadPicture(key));
  if (picture->IsNull()) NoteMissing(path);
  return *picture;
}

Picture MediaLibrary::LoadPicture(const QString& key) {
  // For "art/a.gif" the names tried are "art/a.gif", "art/a.svg" and "art/a.png"; a file that
  // gives no picture is passed over.
  const QString stem = key.left(key.lastIndexOf(u'.'));
  for (const QString& name : {key, stem + ".svg", stem + ".png"}) {
    const QString file = FindFile(name);
    if (file.isEmpty()) continue;
    if (Picture picture = Picture::FromFile(file); !picture.IsNull()) return picture;
  }
  if (!drawings_.contains(key)) AddWanted();
  return drawings_.value(key);
}

Movie* MediaLibrary::MakeMovie(const QString& path, Item* parent) {
  const QString key = KeyOf(path);
  if (!movies_.contains(key)) AddWanted();
  if (const MovieMaker make = movies_.value(key)) return make(parent);
  NoteMissing(path);
  return nullptr;
}

void MediaLibrary::NoteMissing(const QString& path) {
  if (!missing_.contains(path)) missing_.append(path);
}

}  // namespace quorvia
