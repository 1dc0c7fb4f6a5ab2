#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace quorvia {

class StartListener;

// Marks, for as long as it lives, that this user is running the program of a folder, and carries what a later start of
// the same program was asked to open to the run that holds the mark. The mark of a run that crashed counts for
// nothing.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& app_dir);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Where no mark can be made at all, the program is better started than not.
  bool IsAnotherRunning() const { return another_running_; }

  // In the run that holds the mark: hears each later start, with what it handed over.
  void Listen(std::function<void(const QString& lesson_path)> on_start);
  // In a later start: hands the path of its lesson, or an empty text, over to the run that holds the mark, giving one
  // that is still starting a few seconds to listen. False when none heard it.
  bool HandOver(const QString& lesson_path) const;

 private:
  QString place_;  // of the lock and the socket, without their endings; empty where there is no such place
  int lock_ = -1;
  bool another_running_ = false;
  std::function<void(const QString&)> on_start_;
  std::unique_ptr<StartListener> listener_;
};

}  // namespace quorvia
