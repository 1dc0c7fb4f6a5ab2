#pragma once

#include <QLockFile>

namespace quorvia {

// Marks, for as long as it lives, that this user is running the program of a folder. The mark of a run that crashed
// counts for nothing.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& app_dir);

  // Where no mark can be made at all, the program is better started than not.
  bool IsAnotherRunning() const { return lock_.error() == QLockFile::LockFailedError; }

 private:
  QLockFile lock_;
};

}  // namespace quorvia
