#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/run_context.h"

// What must be true of every problem that a code makes. Each family states its rows in a file of its own, in
// which a row names its codes as they are written, so that a search for a code finds every row that holds it:
//
//   const InvariantFamily kSums([](InvariantTable& table) {
//     table.Add(<codes>, "the sum is right", [](const Problem& p) { return p.Operand1 + p.Operand2 == p.ResultValue;
//     });
//   });
namespace quorvia {

struct Invariant {
  QString Name;
  std::function<bool(const RunContext&)> Holds;
  QString Codes;  // all the codes of its row, as the row writes them
};

class InvariantTable {
 public:
  using Check = std::function<bool(const Problem&)>;
  // For rules that depend on the grade or on today's date.
  using ContextCheck = std::function<bool(const RunContext&)>;

  // `codes` is one code, or several separated by blanks, written out in the source: a text that is put together,
  // from a stem and numbers, say, is no row that a search finds. A code may stand in any number of rows.
  void Add(const char* codes, const QString& name, Check check);
  void Add(const char* codes, const QString& name, const ContextCheck& check);

  const std::map<QString, std::vector<Invariant>>& ByCode() const { return by_code_; }

 private:
  std::map<QString, std::vector<Invariant>> by_code_;
};

// Defining one of these enters a family's rows into AllInvariants().
class InvariantFamily {
 public:
  explicit InvariantFamily(void (*add_rows)(InvariantTable&));
};

InvariantTable AllInvariants();

// Draws for each code or generator: a few hundred, or QUORVIA_SWEEP_DRAWS.
int SweepDraws();

// The slots that are not 0 or empty, as "Name=value ...".
QString Describe(const Problem& problem);

inline bool Within(Whole n, Whole low, Whole high) { return low <= n && n <= high; }

}  // namespace quorvia
