#include "teacher_input/checks/measures/capacity.h"

#include <QRegularExpression>

#include "core/number_text.h"

namespace quorvia::input {

void CheckLitreContainer(const QString& litres, Whole container, Problem& draft) {
  const QString text = litres.trimmed();
  Require(!text.isEmpty(), "Bạn chưa nhập đủ dữ liệu!");
  // The value that the entry begins with, as far as it reads as a number.
  const QRegularExpressionMatch lead = QRegularExpression(R"(^\d+(?:[.,]\d+)?)").match(text);
  const double value = lead.hasMatch() ? lead.captured().replace(u',', u'.').toDouble() : 0;
  const bool within = value >= kFewestPouredLitres && value <= kMostPouredLitres;
  Require(within, "Số lít phải từ 10 đến 50!");
  Require(IsNaturalNumber(text), "Số lít phải là một số nguyên!");
  draft.SmallValues[2] = text.toLongLong();
  draft.QuestionType = std::clamp<Whole>(container, 1, 3);
}

}  // namespace quorvia::input
