/*
 * Synthesises the tunes of tunes.txt as WAV files. Blank lines separate tunes; a tune has a
 * heading with its name and tempo, then one line per voice, which names an instrument and its
 * notes in steps of half a beat. AddVoice works out when each note starts and how long it is held,
 * and AddNote adds its waves to a buffer that the tune's voices share. The first voice fixes the
 * buffer's length and plays at full volume. WaveFile scales the finished mix, so it must come
 * after the last voice.
 */
#include <QDataStream>
#include <QRegularExpression>

#include <complex>
#include <numbers>

#include "content/files.h"
#include "content/steps.h"

namespace quorvia::content {
namespace {

constexpr int kSampleRate = 22050;
constexpr double kLoudness = 0.55;  // of the loudest sample, against full scale
constexpr double kAccompanimentVolume = 0.5;
constexpr double kAttackSeconds = 0.004;
constexpr double kReleaseSeconds = 0.3;
// Must stay longer than kReleaseSeconds: the last note rings on past its end, and AddNote writes
// into the buffer without checking its bounds.
constexpr double kClosingSilenceSeconds = 1;

// A struck or plucked sound is a few sine waves that die away, the higher ones sooner.
struct Partial {
  double Multiple;
  double Volume;
  // The exponent of the decay: at 3, a wave is down to e^-3, about 5 percent, after one second.
  double DecayPerSecond;
};

struct Instrument {
  const char* Name;
  Partial Partials[3];
};

constexpr Instrument kInstruments[] = {
    {"bell", {{1, 1, 3}, {2, 0.3, 5}, {4, 0.12, 9}}},
    {"wood", {{1, 1, 6}, {3, 0.1, 16}, {4, 0.3, 24}}},
    {"string", {{1, 0.9, 3}, {2, 0.5, 4.5}, {3, 0.3, 7}}},
};

using Samples = std::vector<double>;

// The position in the string is the semitone above C, with blanks standing for the black keys. F#4
// gives 4 * 12 + 5 + 1 = 54, three below concert A at 57, hence 440 * 2^(-3/12), about 370 Hz.
double Frequency(const QString& note) {
  const qsizetype step = QStringLiteral("C D EF G A B").indexOf(note.front());
  if (step < 0 || !note.back().isDigit()) throw ContentError("not a note: " + note);
  const auto semitones = static_cast<double>(note.back().digitValue() * 12 + step + note.count(u'#'));
  constexpr int kConcertA = 4 * 12 + 9;
  return 440 * std::exp2((semitones - kConcertA) / 12);
}

size_t SampleAt(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

void AddNote(Samples& samples, const Instrument& instrument, double frequency, double start, double length,
             double volume) {
  const size_t first = SampleAt(start);
  const size_t count = SampleAt(length + kReleaseSeconds);
  for (const Partial& partial : instrument.Partials) {
    const std::complex<double> rate(-partial.DecayPerSecond, 2 * std::numbers::pi * frequency * partial.Multiple);
    // The factor from one sample to the next: its size gives the decay and its angle the pitch.
    // Multiplying by it spares a sine and an exponential per sample.
    const std::complex<double> turn = std::exp(rate / double{kSampleRate});
    std::complex<double> wave = volume * partial.Volume;
    for (size_t index = 0; index < count; ++index, wave *= turn) {
      const double seconds = static_cast<double>(index) / kSampleRate;
      // Above 1 while the note is held, then falling to 0. A note of 0.5 seconds is at (0.8 -
      // 0.65) / 0.3 = 0.5 after 0.65 seconds.
      const double release = (length + kReleaseSeconds - seconds) / kReleaseSeconds;
      // The imaginary part is a sine that starts at 0. The smallest of the three factors shapes
      // the note, so it neither starts nor stops with a click.
      samples[first + index] += wave.imag() * std::min({1.0, seconds / kAttackSeconds, release});
    }
  }
}

void AddVoice(Samples& samples, QStringList words, double half_beat, double volume) {
  const QString name = words.takeFirst();
  const auto* instrument = std::ranges::find(kInstruments, name, &Instrument::Name);
  if (instrument == std::end(kInstruments)) throw ContentError("unknown instrument: " + name);
  // Bar lines take no time, so they go before the words are counted and indexed.
  words.removeAll("|");
  const size_t length = SampleAt(static_cast<double>(words.size()) * half_beat + kClosingSilenceSeconds);
  // The buffer is empty just for the first voice, so later ones are held to its length.
  if (!samples.empty() && samples.size() != length) throw ContentError("voices of unequal length: " + words.join(u' '));
  samples.resize(length);
  for (int index = 0; index < words.size(); ++index) {
    if (words[index] == "-" || words[index] == ".") continue;
    // Each dash after a note lengthens it by a step, and a dot is a rest. At 0.25 seconds a step,
    // "C4 - - E4" holds C4 for 0.75 seconds and starts E4 there. Past the last word, value gives
    // an empty string, which ends the count.
    int held = 1;
    while (words.value(index + held) == "-") ++held;
    AddNote(samples, *instrument, Frequency(words[index]), index * half_beat, held * half_beat, volume);
  }
}

// 16-bit mono PCM.
QByteArray WaveFile(const Samples& samples) {
  const auto data_size = static_cast<quint32>(samples.size() * 2);
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out.writeRawData("RIFF", 4);
  out << data_size + 36;
  out.writeRawData("WAVEfmt ", 8);
  out << quint32{16} << quint16{1} << quint16{1} << quint32{kSampleRate} << quint32{kSampleRate * 2} << quint16{2}
      << quint16{16};
  out.writeRawData("data", 4);
  out << data_size;
  const auto [lowest, highest] = std::ranges::minmax(samples);
  // Brings the loudest sample, of either sign, to 0.55 * 32767, about 18022, however many voices
  // were added up.
  const double gain = kLoudness * 32767 / std::max(-lowest, highest);
  for (const double sample : samples) out << static_cast<qint16>(sample * gain);
  return bytes;
}

}  // namespace

void SynthesiseTunes(const QDir& source, const QDir& program) {
  QString text = QString::fromUtf8(ReadFile(source.filePath("tunes.txt")));
  // Removes the line break too, so a comment inside a tune leaves no blank line to split it.
  text.remove(QRegularExpression("^#.*\n", QRegularExpression::MultilineOption));
  for (const QString& tune : text.trimmed().split("\n\n")) {
    QStringList voices = tune.split(u'\n', Qt::SkipEmptyParts);
    const QString heading = voices.value(0);
    const double tempo = heading.section(u' ', 1).toDouble();
    if (tempo <= 0 || voices.size() < 2) throw ContentError("name, tempo and a voice expected: " + tune);
    Samples samples;
    for (const QString& voice : voices.mid(1)) {
      // Half a beat in seconds: a tempo of 120 gives 30 / 120 = 0.25.
      AddVoice(samples, voice.simplified().split(u' '), 30 / tempo, samples.empty() ? 1 : kAccompanimentVolume);
    }
    WriteFile(program.filePath("Common/Flash/Sound/" + heading.section(u' ', 0, 0) + ".wav"), WaveFile(samples));
  }
}

}  // namespace quorvia::content
