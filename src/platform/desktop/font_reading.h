#pragma once

#include <QFont>
#include <QList>

#include <thread>

namespace quorvia {

// Reads the system's font configuration on a thread of its own while the program connects to the display and puts
// itself together: the first text that it measures would wait as long for it otherwise. Where the system keeps no such
// configuration, it reads nothing.
class FontReading {
 public:
  FontReading();
  ~FontReading() { Finish(); }
  FontReading(const FontReading&) = delete;
  FontReading& operator=(const FontReading&) = delete;

  // Once the application exists: goes on, on the same thread, to list the system's fonts and to find those that would
  // stand in for letters that `fonts` lack. Qt keeps both for all threads; the faces themselves each thread loads.
  void Prepare(QList<QFont> fonts);
  // Waits for the reading, which has to end before the application does. Texts may be measured meanwhile: Qt lets the
  // first wait for what it needs.
  void Finish();

 private:
  std::thread thread_;
};

}  // namespace quorvia
