#pragma once

#include <QStringList>

namespace quorvia {

// What a teacher types into an expression panel: the kind of expression and the shape among its shapes, then the
// numbers and signs split by spaces and, if any, more values of the form "name=value;...".
inline QString TypedExpression(int kind, int shape, const QString& terms, const QString& ranges = {}) {
  QStringList values{QString("CboKieuBT=%1").arg(kind), QString("CboDangCuthe=%1").arg(shape)};
  if (!ranges.isEmpty()) values.append(ranges);
  const QStringList entries = terms.split(u' ');
  for (int i = 0; i < entries.size(); ++i) values.append(QString("txtSoBT%1=%2").arg(i).arg(entries[i]));
  return values.join(u';');
}

}  // namespace quorvia
