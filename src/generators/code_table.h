#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

#include "core/run_context.h"
#include "core/source_place.h"

namespace quorvia {

// Problem code to the case that fills the current problem. Each family of generators adds its own codes.
class CodeTable {
 public:
  using Case = std::function<void(Problem&, RandomSource&)>;
  // For the few cases that also need the grade, today's date or another part of the run context.
  using ContextCase = std::function<void(RunContext&)>;

  // `codes` is one code, or several separated by blanks. A code is added only once. A family that adds its codes
  // through a helper of its own passes on the place of the row that calls it.
  void Add(const QString& codes, Case make, SourcePlace where = SourcePlace::current());
  void Add(const QString& codes, const ContextCase& make, SourcePlace where = SourcePlace::current());

  const ContextCase* Find(const QString& code) const;
  QStringList Codes() const;
  // Where the code is added; none for a code that is not.
  std::optional<SourcePlace> PlaceOf(const QString& code) const;

 private:
  std::map<QString, ContextCase> cases_;
  std::map<QString, SourcePlace> places_;
};

}  // namespace quorvia
