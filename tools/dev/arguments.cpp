/*
 * Parses a call's words by removing each option as it is asked for. Calls must therefore take
 * their options before Rest, which treats a remaining word that starts with two dashes as unknown.
 * Bad input raises UsageError.
 */
#include "dev/arguments.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstdio>
#include <limits>

namespace quorvia::dev {

// Repeats of the flag are removed as well.
bool Arguments::TakeFlag(const QString& name) { return words_.removeAll(name) > 0; }

std::optional<QString> Arguments::TakeText(const QString& name) {
  const qsizetype at = words_.indexOf(name);
  if (at < 0) return std::nullopt;
  words_.removeAt(at);
  // With the name gone, its value has moved to the same index; if the name came last, that index
  // is now the size. A second use of the option stays behind for Rest to refuse.
  if (at == words_.size()) throw UsageError(name + " needs a value");
  return words_.takeAt(at);
}

std::optional<Whole> Arguments::TakeNumber(const QString& name, Whole least, Whole most) {
  const std::optional<QString> text = TakeText(name);
  if (!text) return std::nullopt;
  bool is_number = false;
  const Whole number = text->toLongLong(&is_number);
  if (!is_number || number < least || number > most) {
    throw UsageError(QString("%1 takes a whole number from %2 to %3").arg(name).arg(least).arg(most));
  }
  return number;
}

Whole Arguments::TakeCount(Whole otherwise) {
  // The upper limit keeps a given count within an int.
  return TakeNumber("--count", 1, std::numeric_limits<int>::max()).value_or(otherwise);
}

RunContext Arguments::TakeContext() {
  RunContext context{.AppDir = QCoreApplication::applicationDirPath()};
  if (const auto seed = TakeNumber("--seed", 0, std::numeric_limits<Whole>::max())) {
    context.Random = RandomSource(*seed);
  }
  // 0 stands for no grade given, as the option itself starts at 1.
  context.ActionGrade = static_cast<int>(TakeNumber("--grade", 1, 5).value_or(0));
  return context;
}

QStringList Arguments::Rest(qsizetype least, qsizetype most) const {
  // Runs before the counts are checked, so a mistyped option is named as such and not reported as
  // a surplus argument.
  for (const QString& word : words_) {
    if (word.startsWith("--")) throw UsageError("unknown option " + word);
  }
  if (words_.size() < least) throw UsageError("an argument is missing");
  if (words_.size() > most) throw UsageError("unexpected argument " + words_[most]);
  return words_;
}

void PrintLine(const QString& text) { std::puts(text.toUtf8().constData()); }

void PrintLine(const QJsonObject& object) {
  std::puts(QJsonDocument(object).toJson(QJsonDocument::Compact).constData());
}

}  // namespace quorvia::dev
