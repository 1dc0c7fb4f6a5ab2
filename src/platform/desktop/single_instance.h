#pragma once

#include <QString>

namespace quorvia {

// Marks, for as long as it lives, that this user is running the program of a folder. The mark of a run that crashed
// counts for nothing.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& app_dir);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Where no mark can be made at all, the program is better started than not.
  bool IsAnotherRunning() const { return another_running_; }

 private:
  int lock_ = -1;
  bool another_running_ = false;
};

}  // namespace quorvia
