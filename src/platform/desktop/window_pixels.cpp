#include "platform/desktop/window_pixels.h"

#include <QBackingStore>
#include <QImage>

#include <cstdint>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace quorvia {

std::jthread PrepareWindowPixels(QWidget& window) {
#ifdef MADV_POPULATE_WRITE
  QBackingStore* store = window.backingStore();
  if (!store) return {};
  // The first paint would make the pixels at this size; they are the same pixels then.
  store->resize(window.size());
  const QPaintDevice* device = store->paintDevice();
  if (!device || device->devType() != QInternal::Image) return {};
  const auto& image = *static_cast<const QImage*>(device);
  const long page = sysconf(_SC_PAGESIZE);
  if (image.isNull() || page <= 0) return {};
  const auto start = reinterpret_cast<std::uintptr_t>(image.constBits());
  const auto first_page = start - start % static_cast<std::uintptr_t>(page);
  const auto end = start + static_cast<std::uintptr_t>(image.sizeInBytes());
  // Only the page tables change: no pixel is written, so the paint may write the same pages at the same time.
  return std::jthread(
      [first_page, end] { madvise(reinterpret_cast<void*>(first_page), end - first_page, MADV_POPULATE_WRITE); });
#else
  static_cast<void>(window);
  return {};
#endif
}

}  // namespace quorvia
