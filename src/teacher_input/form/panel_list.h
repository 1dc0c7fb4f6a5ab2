#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/source_place.h"
#include "services/input_request.h"
#include "teacher_input/form/panel.h"
#include "teacher_input/form/panel_keys.h"

namespace quorvia::input {

using PanelBuilder = std::function<void(Panel&)>;

// The panels, by the requests with which exercise windows ask for them.
class PanelList {
 public:
  // A request is added only once, and only for a panel that has its key.
  void Add(const InputRequest& request, PanelBuilder build, SourcePlace where = SourcePlace::current()) {
    if (!HasKey(request.Panel)) qFatal("The input panel %d has no key", static_cast<int>(request.Panel));
    if (!builders_.emplace(std::pair(request.Panel, request.Kind), std::move(build)).second) {
      qFatal("The input panel %s is added twice", qPrintable(NameOf(request)));
    }
    places_.emplace(std::pair(request.Panel, request.Kind), where);
  }

  // Where the panel is entered: its function's file, or the row of a column of boxes.
  std::optional<SourcePlace> PlaceOf(const InputRequest& request) const {
    const auto found = places_.find({request.Panel, request.Kind});
    return found == places_.end() ? std::nullopt : std::optional(found->second);
  }

  // Every request that has its panel.
  std::vector<InputRequest> Requests() const {
    std::vector<InputRequest> requests;
    for (const auto& [key, build] : builders_) {
      const auto& [panel, kind] = key;
      requests.push_back(panel == TeacherPanel::ByKind ? InputKind(*kind) : InputPanel(panel));
    }
    return requests;
  }

  // Null when there is no such panel.
  const PanelBuilder* Find(const InputRequest& request) const {
    const auto found = builders_.find({request.Panel, request.Kind});
    return found == builders_.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::pair<TeacherPanel, std::optional<EntryPanel>>, PanelBuilder> builders_;
  std::map<std::pair<TeacherPanel, std::optional<EntryPanel>>, SourcePlace> places_;
};

}  // namespace quorvia::input
