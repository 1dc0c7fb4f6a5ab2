/*
 * Finds, creates, reads and writes the settings file. LoadSettings and SaveSettings each work
 * through a SettingsFile, which reads the file once and changes its lines in memory until Save.
 * Reading a missing key adds its default to those lines, and LoadSettings then saves them.
 * MakeSettingsAtFirstStart copies the file beside the program, or else writes defaults.
 */
#include "core/files/settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/arithmetic.h"
#include "core/files/file_io.h"
#include "core/files/profile_file.h"

namespace quorvia {
namespace {

constexpr char kFileName[] = "/Quorvia.ini";
constexpr char kPractice[] = "PRACTICE";
constexpr char kInfo[] = "INFOQUORVIA";

// Name serves for reading and saving, NameWhenMissing for adding a default. The two differ at most
// in case, which ProfileFile ignores, so both find the same line.
struct Key {
  const char* Section;
  const char* Name;
  const char* NameWhenMissing;
  const char* ValueWhenMissing;  // not always the value of a new file
  // When set, a text that gives the number 0, such as "0" or "abc", is replaced by the default as
  // well.
  bool ZeroIsMissing = false;
};

constexpr Key kShowReward{kPractice, "giftDisplay", "giftDisplay", "True"};
constexpr Key kShowSolution{kPractice, "showSolution", "ShowSolution", "True"};
constexpr Key kFeedbackStyle{kPractice, "showMessage", "ShowMessage", "1"};
constexpr Key kProblemLimit{kPractice, "correct_in_form", "Correct_In_Form", "4", true};
constexpr Key kRewardPoints{kPractice, "diemthuong", "diemthuong", "30", true};
constexpr Key kDefaultItemMinutes{kInfo, "TimeDefaulse", "Timedefaulse", "7"};
// Read as a number, "True" gives 0, so a missing key means 0 here and for kDefaultItemKind.
constexpr Key kListColouring{kInfo, "KieutomauND", "KieuTomauND", "True"};
constexpr Key kDefaultItemKind{kInfo, "AppCodeDefault", "AppCodeDefault", "True"};
constexpr Key kShowItemDetails{kInfo, "ShowInforBH", "ShowInforBH", "True"};

// The number with which the text starts, rounded; 0 when it starts with none.
int LeadingNumber(const QString& text) {
  static const QRegularExpression number(R"(^\s*[-+]?(\d+\.?\d*|\.\d+))");
  constexpr double kFarthest = 1e6;
  // Clamped before the cast, so that a long row of digits still fits an int. "2.5" gives 2 and "7
  // abc" gives 7.
  return static_cast<int>(RoundToEven(std::clamp(number.match(text).captured().toDouble(), -kFarthest, kFarthest)));
}

class SettingsFile {
 public:
  explicit SettingsFile(const QString& path) : path_(path) {
    const Result<QByteArray> bytes = ReadWholeFile(path);
    if (bytes) profile_ = ProfileFile(*bytes);
    // A file that does not exist is no failure: the profile starts empty and Save may create the
    // file.
    if (!bytes && QFileInfo(path).exists()) why_unreadable_ = bytes.Reason();
  }

  // Empty when the file could be read, or when there is none.
  const QString& WhyUnreadable() const { return why_unreadable_; }

  // The match is exact: "true" or "1" counts as false.
  bool Flag(const Key& key) { return Text(key) == "True"; }
  // Only the returned number is clamped; the text in the file stays as it was.
  int Number(const Key& key, int least, int most) { return std::clamp(LeadingNumber(Text(key)), least, most); }
  bool GainedDefaults() const { return gained_defaults_; }

  void Set(const Key& key, bool flag) { profile_.SetValue(key.Section, key.Name, flag ? "True" : "False"); }
  void Set(const Key& key, int number) { profile_.SetValue(key.Section, key.Name, QString::number(number)); }

  // A file that could not be read is never written over.
  bool Save() const { return why_unreadable_.isEmpty() && WriteWholeFile(path_, profile_.Bytes()); }

 private:
  // Not const, because a missing key gets its default in the profile, and gained_defaults_ tells
  // the loader that there is something to save.
  QString Text(const Key& key) {
    const QString text = profile_.Value(key.Section, key.Name);
    if (key.ZeroIsMissing ? LeadingNumber(text) != 0 : !text.isEmpty()) return text;
    profile_.SetValue(key.Section, key.NameWhenMissing, key.ValueWhenMissing);
    gained_defaults_ = true;
    return key.ValueWhenMissing;
  }

  QString path_;
  ProfileFile profile_;
  QString why_unreadable_;
  bool gained_defaults_ = false;
};

}  // namespace

// The user's configuration folder comes first, and is created if need be. The program's folder is
// taken only when the former cannot be written and the latter can. If neither will do, the user's
// path is returned all the same, and saving there reports the failure.
QString SettingsPath(const QString& app_dir) {
  const QString user_folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  const bool has_own_folder = QDir().mkpath(user_folder) && QFileInfo(user_folder).isWritable();
  const QString beside_program = app_dir + kFileName;
  const QFileInfo program_folder(app_dir);
  if (!has_own_folder && program_folder.isDir() && program_folder.isWritable() && !IsReadOnlyFile(beside_program)) {
    return beside_program;
  }
  return user_folder + kFileName;
}

// Gives true when it made a file and false when one was there already.
Result<bool> MakeSettingsAtFirstStart(const QString& app_dir, const QString& path) {
  if (QFileInfo::exists(path)) return false;
  const QString beside_program = app_dir + kFileName;
  if (QFileInfo(beside_program) != QFileInfo(path)) {
    // If the copy cannot be read or written, the defaults below are tried instead.
    if (const Result<QByteArray> given = ReadWholeFile(beside_program); given && WriteWholeFile(path, *given)) {
      return true;
    }
  }
  if (!WriteDefaultSettings(path)) return Failure{kSettingsErrorMessage};
  return true;
}

// An unreadable file yields the default of every key, and Save then refuses to touch it. The
// warning may be null.
UserSettings LoadSettings(const QString& path, QString* warning) {
  SettingsFile file(path);
  if (warning && !file.WhyUnreadable().isEmpty()) {
    *warning = "Không đọc được tệp thiết lập của chương trình:\n" + QDir::toNativeSeparators(path) + "\n" +
               file.WhyUnreadable() + "\nChương trình tạm dùng các thiết lập mặc định.";
  }
  UserSettings settings;
  settings.ShowReward = file.Flag(kShowReward);
  settings.ShowSolution = file.Flag(kShowSolution);
  settings.FeedbackStyle = static_cast<Feedback>(file.Number(kFeedbackStyle, 0, 3));
  // A stored 250 is read as 99, and a stored 2 as 4.
  settings.ProblemLimit = file.Number(kProblemLimit, 4, 99);
  settings.RewardPoints = file.Number(kRewardPoints, 10, 100);
  // These three reach below the ranges of the options window, as their defaults do.
  settings.DefaultItemMinutes = file.Number(kDefaultItemMinutes, 1, 60);
  settings.ListColouring = file.Number(kListColouring, 0, 2);
  settings.DefaultItemKind = file.Number(kDefaultItemKind, 0, 2);
  settings.ShowItemDetails = file.Flag(kShowItemDetails);
  // The outcome is not needed: the settings are already read, and defaults that were not saved are
  // added again at the next load.
  if (file.GainedDefaults()) file.Save();
  return settings;
}

Result<> SaveSettings(const QString& path, const UserSettings& settings) {
  // Reading the file first keeps its other keys and comments through the save.
  SettingsFile file(path);
  file.Set(kShowReward, settings.ShowReward);
  file.Set(kShowSolution, settings.ShowSolution);
  file.Set(kFeedbackStyle, static_cast<int>(settings.FeedbackStyle));
  file.Set(kProblemLimit, settings.ProblemLimit);
  file.Set(kRewardPoints, settings.RewardPoints);
  file.Set(kDefaultItemMinutes, settings.DefaultItemMinutes);
  file.Set(kListColouring, settings.ListColouring);
  file.Set(kDefaultItemKind, settings.DefaultItemKind);
  file.Set(kShowItemDetails, settings.ShowItemDetails);
  if (!file.Save()) return Failure{kSettingsErrorMessage};
  return {};
}

// On an existing file this resets the keys that SaveSettings sets and leaves the other lines.
Result<> WriteDefaultSettings(const QString& path) { return SaveSettings(path, UserSettings()); }

}  // namespace quorvia
