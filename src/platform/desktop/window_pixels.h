#pragma once

#include <QWidget>

#include <thread>

namespace quorvia {

// Has the system hand over the memory that holds the pixels of `window`, a window that has just been shown, on a thread
// of its own. The system hands such memory over a page at a time, as the first paint writes it, and on some machines
// that takes longer than the rest of the paint; meanwhile the program can put together what the paint shows. A paint
// that overtakes the thread is no harm: each page is handed over once, to whichever comes first. Where the system can't
// be asked for that, the thread does nothing.
std::jthread PrepareWindowPixels(QWidget& window);

}  // namespace quorvia
