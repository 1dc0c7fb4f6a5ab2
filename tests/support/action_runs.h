#pragma once

#include <map>

#include "catalogue/dispatcher.h"
#include "catalogue/launchers/launcher.h"

namespace quorvia {

// How many runs of an action let every entry of its launcher come round, the pupil declining many times a run: one,
// but for an action that draws its variant once a run, which is run often enough for each of its entries to come.
inline int RunsToComeRound(const QString& action) {
  static const std::map<QString, int> kRuns = [] {
    std::map<QString, int> runs;
    for (const auto& launchers : {FixedLaunchers(), VariantLaunchers(), ReviewLaunchers()}) {
      for (const Launcher& launcher : launchers) {
        if (launcher.Then == AfterDecline::End && launcher.Choices.Count() > 1) {
          runs[launcher.Action.Code] = 50 * launcher.Choices.Count();
        }
      }
    }
    return runs;
  }();
  const auto found = kRuns.find(action);
  return found == kRuns.end() ? 1 : found->second;
}

}  // namespace quorvia
