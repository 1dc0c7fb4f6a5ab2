#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

#include "core/run_context.h"

namespace quorvia {

// Problem code to the case that fills the current problem. Each family of generators adds its own codes.
class CodeTable {
 public:
  using Case = std::function<void(Problem&, RandomSource&)>;
  // For the few cases that also need the grade, today's date or another part of the run context.
  using ContextCase = std::function<void(RunContext&)>;

  // `codes` is one code, or several separated by blanks. A code is added only once.
  void Add(const QString& codes, Case make);
  void Add(const QString& codes, const ContextCase& make);

  const ContextCase* Find(const QString& code) const;
  QStringList Codes() const;

 private:
  std::map<QString, ContextCase> cases_;
};

}  // namespace quorvia
