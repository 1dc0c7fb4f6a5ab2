#pragma once

#include <QString>

// What a window or panel shows in place of what a file of the program should have given, when that file is missing or
// damaged. Each names the file by its name alone, as the teacher finds it in the program folder.
namespace quorvia {

// For a table: the teacher can mend it only by installing the program again.
QString TableFault(const QString& path);
// For a picture, in the place that it would have taken.
QString PictureFault(const QString& path);

}  // namespace quorvia
