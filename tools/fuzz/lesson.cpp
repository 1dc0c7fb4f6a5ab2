#include "fuzz/scratch_file.h"
#include "lessons/lesson_file.h"

// A lesson that opens can be saved, and opens again as it was.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvia;
  const Result<LessonHeader> lesson = ReadLessonFile(fuzz::ScratchFile(data, size));
  if (!lesson) return 0;
  const QString copy = fuzz::SecondScratchFile();
  const Result<> written = WriteLessonFile(copy, *lesson);
  if (!written) qFatal("a lesson that opened cannot be saved: %s", qPrintable(written.Reason()));
  const auto again = ReadLessonFile(copy);
  if (!again || *again != *lesson) qFatal("a saved lesson reads back otherwise");
  return 0;
}
