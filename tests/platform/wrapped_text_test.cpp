#include <QTextLayout>

#include "platform/look.h"
#include "support/testing.h"

namespace quorvia {
namespace {

// A text shaped once wraps at every width as the font's metrics wrap it, so that a layout that tries many widths
// places it where it is drawn.
TEST(WrappedText, IsAsHighAsTheMetricsWrapItAtEveryWidth) {
  const QString texts[] = {
      "Một mảnh vườn hình chữ nhật có chiều dài 25 m, chiều rộng kém chiều dài 7 m. Tính chu vi mảnh vườn đó?",
      "Tính độ dài đường gấp khúc với các đoạn có độ dài là: 12 cm, 7 cm, 30 cm, 5 cm?",
      "Độ dài đường gấp khúc là:",
      "12345678901234567890",
      "a",
      "",
      "Hai  dấu   cách, rồi một gạch-nối: 3 - 2 = 1"};
  const TextStyle styles[] = {{.Points = 19, .Typeface = Face::Sans, .Bold = false}, {.Points = 24}};
  for (const TextStyle& style : styles) {
    for (const QString& text : texts) {
      const WrappedText wrapped(text, style);
      for (double width = 300; width < 14000; width += 173) {
        ASSERT_NEAR(wrapped.Height(width), style.WrappedHeight(text, width), 0.01) << text << " at " << width;
      }
    }
  }
}

// At no width does a line end after a hyphen between syllables, as "ki-lô-" over "gam", nor after a number that a
// word follows.
TEST(WrappedText, KeepsAHyphenedWordWholeAndANumberWithItsUnit) {
  const QString text = "Có 15 kg gạo chia đều vào 5 bao. Hỏi mỗi bao có bao nhiêu ki-lô-gam gạo? Chạy ma-ra-tông 42 km";
  const TextStyle style{.Points = 19, .Typeface = Face::Sans, .Bold = false};
  const QString wrapped = AsWrapped(text);
  EXPECT_EQ(QString(wrapped).remove(kWordJoiner).replace(QChar::Nbsp, u' '), text);
  for (double width = 1000; width < 14000; width += 97) {
    QTextLayout layout(wrapped, style.Font());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
    }
    layout.endLayout();
    for (int i = 0; i + 1 < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      const QString ending = wrapped.mid(line.textStart(), line.textLength()).remove(kWordJoiner).trimmed();
      ASSERT_FALSE(ending.endsWith(u'-')) << ending << " at " << width;
      ASSERT_FALSE(ending.back().isDigit()) << ending << " at " << width;
    }
  }
}

}  // namespace
}  // namespace quorvia
