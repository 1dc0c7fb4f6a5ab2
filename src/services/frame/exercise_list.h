#pragma once

#include <QStringList>

#include <functional>
#include <map>
#include <memory>

#include "services/frame/exercise_window.h"

namespace quorvia {

// The exercise windows, by the ids that the catalogue knows them by.
class ExerciseList {
 public:
  // The window is constructed from the classroom and `args`. An id is added only once.
  template <typename Window, typename... Args>
  void Add(const QString& id, Args... args) {
    const auto make = [args...](Classroom& classroom) { return std::make_unique<Window>(classroom, args...); };
    if (!makers_.emplace(id, make).second) qFatal("The exercise window %s is added twice", qPrintable(id));
  }

  bool Has(const QString& id) const { return makers_.contains(id); }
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
};

}  // namespace quorvia
