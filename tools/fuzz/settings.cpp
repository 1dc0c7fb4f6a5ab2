#include "core/files/settings_file.h"
#include "fuzz/scratch_file.h"

// Whatever the file holds, the settings are in range, and once saved they read back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvia;
  const QString path = fuzz::ScratchFile(data, size);
  const UserSettings settings = LoadSettings(path);
  if (settings.ProblemLimit < 4 || settings.ProblemLimit > 99 || settings.RewardPoints < 10 ||
      settings.RewardPoints > 100 || settings.DefaultItemMinutes < 1 || settings.DefaultItemMinutes > 60) {
    qFatal("a setting is out of its range");
  }
  if (!SaveSettings(path, settings)) qFatal("settings that were read cannot be saved");
  if (LoadSettings(path) != settings) qFatal("saved settings read back otherwise");
  return 0;
}
