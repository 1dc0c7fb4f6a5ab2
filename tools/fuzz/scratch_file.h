#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

#include "core/result.h"

namespace quorvia::fuzz {

// The path of a file that now holds these bytes; each call reuses it.
QString ScratchFile(const std::uint8_t* data, std::size_t size);
// Another file in the same folder, for what is written back.
QString SecondScratchFile();

// Whatever these bytes are, a file that opens can be saved and opens again as it was. Read takes a path and gives a
// Result; Write takes a path and what was read.
template <typename Read, typename Write>
void ExpectRoundTrip(const char* what, const std::uint8_t* data, std::size_t size, Read read, Write write) {
  const auto opened = read(ScratchFile(data, size));
  if (!opened) return;
  const QString copy = SecondScratchFile();
  const Result<> written = write(copy, *opened);
  if (!written) qFatal("a %s that opened cannot be saved: %s", what, qPrintable(written.Reason()));
  const auto again = read(copy);
  if (!again || *again != *opened) qFatal("a saved %s reads back otherwise", what);
}

}  // namespace quorvia::fuzz
