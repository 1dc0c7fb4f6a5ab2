/*
 * Fuzzes the catalogue file's reader and writer with one round trip an input.
 */
#include "catalogue/catalogue_file.h"
#include "fuzz/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvia;
  // ExpectRoundTrip passes a path alone, so the warning is taken and dropped here.
  const auto read = [](const QString& path) {
    QString warning;
    return ReadCatalogueFile(path, &warning);
  };
  fuzz::ExpectRoundTrip("catalogue", data, size, read, WriteCatalogueFile);
  return 0;
}
