#include "catalogue/catalogue_file.h"
#include "fuzz/scratch_file.h"

// A catalogue that opens can be saved, and opens again as it was.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvia;
  QString warning;
  const Result<ActionCatalogue> catalogue = ReadCatalogueFile(fuzz::ScratchFile(data, size), &warning);
  if (!catalogue) return 0;
  const QString copy = fuzz::SecondScratchFile();
  const Result<> written = WriteCatalogueFile(copy, *catalogue);
  if (!written) qFatal("a catalogue that opened cannot be saved: %s", qPrintable(written.Reason()));
  const auto again = ReadCatalogueFile(copy);
  if (!again || *again != *catalogue) qFatal("a saved catalogue reads back otherwise");
  return 0;
}
