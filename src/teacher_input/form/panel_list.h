#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "services/classroom.h"
#include "teacher_input/form/panel.h"

namespace quorvia::input {

using PanelBuilder = std::function<void(Panel&)>;

// The panels, by the requests with which exercise windows ask for them.
class PanelList {
 public:
  // A request is added only once.
  void Add(const InputRequest& request, PanelBuilder build) {
    if (!builders_.emplace(std::pair(request.Window, request.Code), std::move(build)).second) {
      qFatal("The input panel %s %s is added twice", InputWindowName(request.Window), qPrintable(request.Code));
    }
  }

  // Every request that has its panel.
  std::vector<InputRequest> Requests() const {
    std::vector<InputRequest> requests;
    for (const auto& [key, build] : builders_) {
      const auto [window, code] = key;
      requests.push_back(window == InputWindow::frmInputData ? InputKind(code) : InputPanel(window, code.toInt()));
    }
    return requests;
  }

  // Null when there is no such panel.
  const PanelBuilder* Find(const InputRequest& request) const {
    const auto found = builders_.find({request.Window, request.Code});
    return found == builders_.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::pair<InputWindow, QString>, PanelBuilder> builders_;
};

}  // namespace quorvia::input
