#pragma once

#include "core/result.h"
#include "lessons/lesson.h"

namespace quorvia {

inline constexpr char kLessonExtension[] = ".math";
// Below the program folder.
inline constexpr char kLessonFolder[] = "Common/Maths";

// Three of the reasons for which reading and writing fail. A file whose version has no version's form, such as a
// picture or a text, is no lesson at all.
inline constexpr char kWrongVersionMessage[] = "File sử dụng không đúng phiên bản!";
inline constexpr char kNotALessonMessage[] = "Tệp này không phải là tệp bài giảng.";
inline constexpr char kReadOnlyFileMessage[] = "File có thuộc tính chỉ đọc, không thể thực hiện chức năng này!";

// Asks for no password; OpenLessonFile does. Texts come without leading and trailing blanks. The `fingerprint`, when
// given, becomes that of the bytes read (see FingerprintOf).
Result<LessonHeader> ReadLessonFile(const QString& path, QByteArray* fingerprint = nullptr);

// Replaces the file in one step. Texts are trimmed and cut to their widths; one that does not fit the code page fails.
// The `fingerprint`, when given, becomes that of the bytes written, and only when they are.
Result<> WriteLessonFile(const QString& path, const LessonHeader& lesson, QByteArray* fingerprint = nullptr);

}  // namespace quorvia
