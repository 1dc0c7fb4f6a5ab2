#pragma once

#include <QString>

#include "core/result.h"
#include "core/settings.h"

namespace quorvia {

// The reason with which writing the settings fails.
inline constexpr char kSettingsErrorMessage[] =
    "Lỗi khi thiết lập thông số hệ thống. Bạn hãy gỡ chương trình đi rồi cài lại!";

// The `path` of the functions below: beside the program, or among the user's own settings when they cannot be written
// there, as in a program folder that an administrator closed. The user's own file starts as a copy of the one beside
// the program.
QString SettingsPath(const QString& app_dir);

// Always gives usable settings: a value out of range is brought into it, and a missing one gets a default, which is
// also added to the file if that can be written. A file that exists but cannot be read is left as it is, and the
// `warning`, when given, tells the teacher so.
UserSettings LoadSettings(const QString& path, QString* warning = nullptr);

// Keeps whatever else the file holds.
Result<> SaveSettings(const QString& path, const UserSettings& settings);
Result<> WriteDefaultSettings(const QString& path);

}  // namespace quorvia
