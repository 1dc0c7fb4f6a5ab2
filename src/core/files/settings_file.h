#pragma once

#include <QString>

#include "core/result.h"
#include "core/settings.h"

namespace quorvia {

// The reason with which writing the settings fails.
inline constexpr char kSettingsErrorMessage[] =
    "Lỗi khi thiết lập thông số hệ thống. Bạn hãy gỡ chương trình đi rồi cài lại!";

// The `path` of the functions below: beside the program, or among the user's own settings when the program folder has
// no such file and is closed to this user.
QString SettingsPath(const QString& app_dir);

// Always gives usable settings: a value out of range is brought into it, and a missing one gets a default, which is
// also added to the file if that can be written.
UserSettings LoadSettings(const QString& path);

// Keeps whatever else the file holds.
Result<> SaveSettings(const QString& path, const UserSettings& settings);
Result<> WriteDefaultSettings(const QString& path);

}  // namespace quorvia
