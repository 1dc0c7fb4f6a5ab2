/*
 * Reads numbers from standard input, one a line, skips blank lines, and prints how each is read in
 * words.
 */
#include <iostream>
#include <string>

#include "core/words/number_words.h"
#include "dev/calls.h"

namespace quorvia::dev {

int WordsCall(Arguments& arguments) {
  arguments.Rest(0, 0);
  for (std::string line; std::getline(std::cin, line);) {
    const QString digits = QString::fromStdString(line).trimmed();
    if (digits.isEmpty()) continue;
    const QString reading = NumberToWords(digits);
    // Readings printed before the bad line stand; the throw leaves the lines after it unread.
    if (reading.isEmpty()) throw UsageError("not a number of 1 to 12 digits: " + digits);
    PrintLine(reading);
  }
  return 0;
}

}  // namespace quorvia::dev
