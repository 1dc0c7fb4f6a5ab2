#pragma once

#include <QString>

#include "core/result.h"
#include "core/settings.h"

namespace quorvia {

// The reason with which writing the settings fails.
inline constexpr char kSettingsErrorMessage[] =
    "Lỗi khi thiết lập thông số hệ thống. Bạn hãy gỡ chương trình đi rồi cài lại!";

// The `path` of the functions below: among the user's own settings, so that each user of the machine has theirs and
// meets the help at the first start; beside the program only where the user has no settings folder to write.
QString SettingsPath(const QString& app_dir);
// Gives a user without settings at `path` a copy of those beside the program, as an administrator left them, or else
// the defaults. True when it made them, as at the user's first start.
Result<bool> MakeSettingsAtFirstStart(const QString& app_dir, const QString& path);

// Always gives usable settings: a value out of range is brought into it, and a missing one gets a default, which is
// also added to the file if that can be written. A file that exists but cannot be read is left as it is, and the
// `warning`, when given, tells the teacher so.
UserSettings LoadSettings(const QString& path, QString* warning = nullptr);

// Keeps whatever else the file holds.
Result<> SaveSettings(const QString& path, const UserSettings& settings);
Result<> WriteDefaultSettings(const QString& path);

}  // namespace quorvia
