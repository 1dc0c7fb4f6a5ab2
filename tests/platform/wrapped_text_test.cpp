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

}  // namespace
}  // namespace quorvia
