/*
 * Records spoken words and numbers by piping data through two command-line programs. Speak has
 * espeak-ng say a text and trims the result to bare samples; AsWav puts a header before them, and
 * AsMp3 passes that WAV on to lame. RecordSpeech stores the listed words as MP3 and the counting
 * sounds as WAV. Both outside programs go through Run, which turns their failures into
 * ContentError.
 */
#include <QDataStream>
#include <QProcess>
#include <QtEndian>

#include "content/files.h"
#include "content/steps.h"
#include "core/words/number_words.h"
#include "core/words/word_sounds.h"

namespace quorvia::content {
namespace {

// espeak-ng writes 16-bit mono samples at this rate, behind a plain WAV header.
constexpr quint32 kSampleRate = 22'050;
constexpr quint16 kSampleBytes = 2;
// Serves twice: as the length to strip from espeak-ng's output and as the length of the header
// that AsWav writes.
constexpr quint32 kHeaderBytes = 44;

constexpr int kWordsPerMinute = 110;
// Samples closer to zero than this, on a scale up to 32768, count as silence.
constexpr int kSilenceLevel = 120;
// Kept on either side of a sound, so that soft consonants are whole.
constexpr qsizetype kMarginSamples = kSampleRate / 100;

QByteArray Run(const QString& program, const QStringList& arguments, const QByteArray& input) {
  QProcess process;
  process.start(program, arguments);
  process.write(input);
  // Tells the program that its input has ended; otherwise it could wait for more while the
  // unlimited wait below never returned.
  process.closeWriteChannel();
  if (!process.waitForFinished(-1)) throw ContentError(program + ": " + process.errorString());
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    throw ContentError(program + " failed: " + QString::fromLocal8Bit(process.readAllStandardError()));
  }
  return process.readAllStandardOutput();
}

// The samples of a spoken text, without the silence around it.
QByteArray Speak(const QString& text) {
  const QStringList voice{"-v", "vi", "-b", "1", "-s", QString::number(kWordsPerMinute), "--stdin", "--stdout"};
  // Output no longer than the header leaves no samples, and so ends in the error below.
  const QByteArray samples = Run("espeak-ng", voice, text.toUtf8() + '\n').mid(kHeaderBytes);
  const auto is_silent = [&](qsizetype at) {
    return std::abs(qFromLittleEndian<qint16>(samples.constData() + at * kSampleBytes)) < kSilenceLevel;
  };
  qsizetype begin = 0;
  qsizetype end = samples.size() / kSampleBytes;
  while (begin < end && is_silent(begin)) ++begin;
  while (begin < end && is_silent(end - 1)) --end;
  if (begin == end) throw ContentError("espeak-ng says nothing for \"" + text + '"');
  // With sound from sample 100 to 5000 and a margin of 220, begin becomes 0 and 5220 samples are
  // asked for. The end needs no limit, because mid stops at the end of the data.
  begin = std::max<qsizetype>(begin - kMarginSamples, 0);
  return samples.mid(begin * kSampleBytes, (end + kMarginSamples - begin) * kSampleBytes);
}

// QDataStream writes each number in the width of its type, so the types of these constants fix the
// header's layout.
QByteArray AsWav(const QByteArray& samples) {
  constexpr quint32 kFormatBytes = 16;
  constexpr quint16 kPcm = 1;
  constexpr quint16 kChannels = 1;
  const auto size = static_cast<quint32>(samples.size());
  QByteArray header;
  QDataStream out(&header, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out.writeRawData("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 1000 bytes of samples give 44 - 8 + 1000 =
  // 1036.
  out << kHeaderBytes - 8 + size;
  out.writeRawData("WAVEfmt ", 8);
  out << kFormatBytes << kPcm << kChannels << kSampleRate << kSampleRate * kSampleBytes << kSampleBytes
      << quint16{8 * kSampleBytes};
  out.writeRawData("data", 4);
  out << size;
  return header + samples;
}

// Bare frames at one bit rate and without tags, so that files put back to back make one valid stream.
QByteArray AsMp3(const QByteArray& samples) {
  // The two dashes make lame read standard input and write standard output, which Run feeds and
  // collects.
  return Run("lame", {"--quiet", "-t", "--noreplaygain", "--cbr", "-b", "64", "-", "-"}, AsWav(samples));
}

}  // namespace

void RecordSpeech(const QDir& source, const QDir& program) {
  const QDir sounds(program.filePath("Common/Sound"));
  for (const QString& word : QString::fromUtf8(ReadFile(source.filePath("words.txt"))).simplified().split(u' ')) {
    WriteFile(sounds.filePath(WordsToSoundNames(word).value(0) + ".mp3"), AsMp3(Speak(word)));
  }
  // The last number is included, and each file is named by its digits, starting with 0.wav.
  for (Whole number = 0; number <= kLastCountingSound; ++number) {
    WriteFile(sounds.filePath(QString("%1.wav").arg(number)), AsWav(Speak(NumberToWords(number))));
  }
}

}  // namespace quorvia::content
