#include "platform/desktop/font_reading.h"

#include <QFontMetricsF>

#ifdef QUORVIA_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace quorvia {

// Qt reads the configuration through the same library, which keeps the first that is complete and hands it to all.
FontReading::FontReading() {
#ifdef QUORVIA_HAS_FONTCONFIG
  thread_ = std::thread([] { FcInit(); });
#endif
}

void FontReading::Prepare(QList<QFont> fonts) {
  thread_ = std::thread([configuration = std::move(thread_), fonts = std::move(fonts)]() mutable {
    if (configuration.joinable()) configuration.join();
    for (const QFont& font : fonts) QFontMetricsF(font).horizontalAdvance(QStringLiteral("Bài giảng Toán"));
  });
}

void FontReading::Finish() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace quorvia
