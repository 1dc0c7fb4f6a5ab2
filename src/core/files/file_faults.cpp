/*
 * Words the Vietnamese messages for a damaged table and a missing picture, reducing the path to
 * its file name.
 */
#include "core/files/file_faults.h"

#include <QFileInfo>

namespace quorvia {

QString TableFault(const QString& path) {
  return QString("Lỗi file %1. Bạn hãy gỡ chương trình đi rồi cài lại.").arg(QFileInfo(path).fileName());
}

QString PictureFault(const QString& path) { return QString("Thiếu hình %1").arg(QFileInfo(path).fileName()); }

}  // namespace quorvia
