#pragma once

#include <QJsonObject>
#include <QStringList>

#include <optional>
#include <stdexcept>

#include "core/run_context.h"

namespace quorvia::dev {

// A call that cannot be carried out as written. main reports it and exits with 2.
struct UsageError : std::runtime_error {
  explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The words after the name of a call. A call takes its options out first and then asks for the rest.
class Arguments {
 public:
  explicit Arguments(QStringList words) : words_(std::move(words)) {}

  bool TakeFlag(const QString& name);
  std::optional<QString> TakeText(const QString& name);
  std::optional<Whole> TakeNumber(const QString& name, Whole least, Whole most);
  // The value of --count.
  Whole TakeCount(Whole otherwise);
  // A context for the program folder, with --seed and --grade applied.
  RunContext TakeContext();

  // What is left, which must be no option and `least` to `most` words.
  QStringList Rest(qsizetype least, qsizetype most) const;

 private:
  QStringList words_;
};

void PrintLine(const QString& text);
void PrintLine(const QJsonObject& object);

}  // namespace quorvia::dev
