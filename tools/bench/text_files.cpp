#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <limits>

#include "bench/bench.h"
#include "core/files/tcvn3.h"

namespace quorvia::bench {
namespace {

// The fastest of a few runs, which other work on the machine slows least.
double FastestNanoseconds(const std::function<void()>& work) {
  double fastest = std::numeric_limits<double>::max();
  for (int run = 0; run < 5; ++run) {
    QElapsedTimer timer;
    timer.start();
    work();
    fastest = std::min(fastest, static_cast<double>(timer.nsecsElapsed()));
  }
  return std::max(fastest, 1000.0);
}

}  // namespace

void MeasureTextFiles() {
  // A table is read as one text, in which one tone mark written apart once made the time grow with the square of the
  // length: 12 s for a table of 384 KB. "Toán lớp ba " after a letter spelt apart, in TCVN3 and in Unicode.
  constexpr int kCopies = 2000;
  constexpr int kGrowth = 16;
  const auto bytes_of = [](qsizetype copies) { return "a\xB3" + QByteArray("To\xB8n l\xEDp ba ").repeated(copies); };
  const auto text_of = [](qsizetype copies) { return "a\u0301" + QString("Toán lớp ba ").repeated(copies); };
  const auto growth = [](const std::function<void()>& small, const std::function<void()>& large) {
    return FastestNanoseconds(large) / FastestNanoseconds(small) / kGrowth;
  };
  const QByteArray small_bytes = bytes_of(kCopies);
  const QByteArray large_bytes = bytes_of(kCopies * kGrowth);
  Report("TCVN3 read: time a letter, a text of 384 KB to one of 24 KB",
         growth([&] { (void)FromTcvn3(small_bytes); }, [&] { (void)FromTcvn3(large_bytes); }), "x", 4);
  const QString small_text = text_of(kCopies);
  const QString large_text = text_of(kCopies * kGrowth);
  Report("TCVN3 written: time a letter, a text of 384 KB to one of 24 KB",
         growth([&] { (void)ToTcvn3(small_text); }, [&] { (void)ToTcvn3(large_text); }), "x", 4);
}

}  // namespace quorvia::bench
