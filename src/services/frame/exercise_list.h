#pragma once

#include <QStringList>

#include <functional>
#include <map>
#include <memory>

#include "core/source_place.h"
#include "services/frame/exercise_window.h"

namespace quorvia {

// The exercise windows, by the ids that the catalogue knows them by.
class ExerciseList {
 public:
  // A window's id, and where it is listed.
  struct ListedId {
    ListedId(const char* id, SourcePlace where = SourcePlace::current()) : Id(id), Where(where) {}
    QString Id;
    SourcePlace Where;
  };

  // The window is constructed from the classroom and `args`. An id is added only once.
  template <typename Window, typename... Args>
  void Add(const ListedId& listed, Args... args) {
    const auto make = [args...](Classroom& classroom) { return std::make_unique<Window>(classroom, args...); };
    if (!makers_.emplace(listed.Id, make).second)
      qFatal("The exercise window %s is added twice", qPrintable(listed.Id));
    places_.emplace(listed.Id, listed.Where);
  }

  bool Has(const QString& id) const { return makers_.contains(id); }
  // Where the window is listed, which is in its own file.
  SourcePlace PlaceOf(const QString& id) const { return places_.at(id); }
  QStringList Ids() const {
    QStringList ids;
    for (const auto& [id, make] : makers_) ids.append(id);
    return ids;
  }

  std::unique_ptr<ExerciseWindow> Make(const QString& id, Classroom& classroom) const {
    std::unique_ptr<ExerciseWindow> window = makers_.at(id)(classroom);
    window->setObjectName(id);
    return window;
  }

 private:
  std::map<QString, std::function<std::unique_ptr<ExerciseWindow>(Classroom&)>> makers_;
  std::map<QString, SourcePlace> places_;
};

}  // namespace quorvia
