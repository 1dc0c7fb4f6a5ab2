/*
 * Fuzzes the lesson file's reader and writer with one round trip an input; bytes that do not open
 * as a lesson end it quietly.
 */
#include "fuzz/scratch_file.h"
#include "lessons/lesson_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvia;
  const auto read = [](const QString& path) { return ReadLessonFile(path); };
  const auto write = [](const QString& path, const LessonHeader& lesson) { return WriteLessonFile(path, lesson); };
  fuzz::ExpectRoundTrip("lesson", data, size, read, write);
  return 0;
}
