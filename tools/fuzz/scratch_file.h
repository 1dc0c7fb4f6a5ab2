#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace quorvia::fuzz {

// The path of a file that now holds these bytes; each call reuses it.
QString ScratchFile(const std::uint8_t* data, std::size_t size);
// Another file in the same folder, for what is written back.
QString SecondScratchFile();

}  // namespace quorvia::fuzz
