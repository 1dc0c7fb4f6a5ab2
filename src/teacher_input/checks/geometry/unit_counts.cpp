#include "teacher_input/checks/geometry/unit_counts.h"

namespace quorvia::input {
namespace {

// A count typed with a leading zero is no natural number; one out of range says so instead.
Whole CountWithin(const QString& entry, Whole lowest, Whole highest, const QString& what) {
  Require(!entry.isEmpty(), "Bạn chưa nhập đủ dữ liệu.");
  const std::optional<Whole> value = DigitsNumber(entry);
  Require(!value || (*value >= lowest && *value <= highest),
          QString("%1 phải từ %2 đến %3.").arg(what).arg(lowest).arg(highest));
  Require(IsNaturalNumber(entry), QString("%1 không phải số tự nhiên").arg(what));
  return *value;
}

}  // namespace

void CheckVolume(const QString& volume, Problem& draft) { draft.QuestionType = CountWithin(volume, 1, 15, "Thể tích"); }

void CheckArea(const QString& area, Whole picture, Problem& draft) {
  draft.QuestionType = CountWithin(area, 5, 20, "Diện tích");
  draft.NumberLimit = picture == 1 ? 1 : 0;
}

}  // namespace quorvia::input
