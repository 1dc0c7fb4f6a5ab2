#pragma once

#include <thread>

namespace quorvia {

// Reads the system's font configuration on a thread of its own while the program connects to the display and puts
// itself together: the first text that it measures would wait as long for it otherwise. Where the system keeps no such
// configuration, it does nothing.
class FontReading {
 public:
  FontReading();
  ~FontReading() { Finish(); }
  FontReading(const FontReading&) = delete;
  FontReading& operator=(const FontReading&) = delete;

  // Waits for the reading; call it before the first text is measured.
  void Finish();

 private:
  std::thread thread_;
};

}  // namespace quorvia
