#include <algorithm>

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
// word follows, nor inside a unit such as "km/giờ"; and the lines, each measured alone, fit the width.
TEST(WrappedText, KeepsAHyphenedWordWholeAndANumberWithItsUnit) {
  const QString text =
      "Có 15 kg gạo chia đều vào 5 bao. Hỏi mỗi bao có bao nhiêu ki-lô-gam gạo? Chạy ma-ra-tông 42 km với vận tốc "
      "12 km/giờ\nrồi nghỉ.";
  const TextStyle style{.Points = 19, .Typeface = Face::Sans, .Bold = false};
  EXPECT_EQ(QString(AsWrapped(text)).replace(QChar::Nbsp, u' '), text);
  const WrappedText wrapped(text, style);
  // From a width that the widest word held together fits.
  for (double width = 2500; width < 14000; width += 97) {
    const QStringList lines = wrapped.Lines(width).split(u'\n');
    ASSERT_EQ(QString(lines.join(u' ')).replace(QChar::Nbsp, u' ').remove(u' '),
              QString(text).remove(u' ').remove(u'\n'));
    for (int i = 0; i + 1 < lines.size(); ++i) {
      ASSERT_FALSE(lines[i].endsWith(u'-') || lines[i].endsWith(u'/')) << lines[i] << " at " << width;
      ASSERT_FALSE(lines[i].back().isDigit()) << lines[i] << " at " << width;
      ASSERT_LE(style.Width(lines[i]), width) << lines[i];
    }
    ASSERT_TRUE(std::ranges::any_of(lines, [](const QString& line) { return line.startsWith("rồi"); })) << width;
  }
}

// A line after a written line break is laid out from the start of its line: a text of paragraphs wraps at every width
// as its paragraphs wrap one by one, blank lines between them kept.
TEST(WrappedText, WrapsEachParagraphFromTheStartOfItsLine) {
  const QString paragraphs[] = {
      "Dự án Quorvia",
      "",
      "Phần mềm giúp thầy cô soạn và giảng bài môn Toán tiểu học, từ lớp 1 đến lớp 5.",
      "",
      "Để góp ý hoặc báo lỗi, thầy cô vui lòng liên hệ với dự án tại nơi đã nhận phần mềm này.",
      "Các phông chữ Andika, Liberation và Noto Color Emoji: giấy phép SIL OFL 1.1.",
      "Thư viện Qt: giấy phép GNU LGPL phiên bản 3.",
      "        Dự án Quorvia; hình con vật, đồ vật từ Noto Color Emoji"};
  const TextStyle styles[] = {{.Points = 13, .Typeface = Face::Sans, .Bold = false}, {.Points = 24}};
  QString text;
  for (const QString& paragraph : paragraphs) text += (text.isEmpty() ? "" : "\n") + paragraph;
  for (const TextStyle& style : styles) {
    const WrappedText wrapped(text, style);
    for (double width = 2500; width < 14000; width += 131) {
      QStringList one_by_one;
      for (const QString& paragraph : paragraphs) one_by_one << WrappedText(paragraph, style).Lines(width);
      ASSERT_EQ(wrapped.Lines(width), one_by_one.join(u'\n')) << width;
    }
  }
}

}  // namespace
}  // namespace quorvia
