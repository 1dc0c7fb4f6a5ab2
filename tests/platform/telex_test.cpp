#include "platform/telex.h"

#include "support/testing.h"

namespace quorvia {
namespace {

QString Typed(const QString& keys) {
  QString text;
  for (const QChar key : keys) text = ComposeTelex(text, key);
  return text;
}

TEST(Telex, ComposesMarksWhereverTheyAreTyped) {
  const std::pair<const char*, const char*> cases[] = {
      {"khoong khongo boosn bonso", "không không bốn bốn"},
      {"muwowif muowfi muoiwf muwoif mwowfi", "mười mười mười mười mười"},
      {"saus sasu baxy bayxr tyr", "sáu sáu bãy bảy tỷ"},
      {"trieeuj trieuje phaayr phayar tramw", "triệu triệu phẩy phẩy trăm"},
      {"THUWS Tw, Chur nhaatj", "THỨ Tư, Chủ nhật"},
      {"dduwowngf DDieemr dungds", "đường Điểm đúng"},
      {"quar gias gif giuwax hoaf toans ngoaif", "quả giá gì giữa hòa toán ngoài"},
      {"muaw hoawcj cuuws thuowr", "mưa hoặc cứu thuở"},
      {"ass aaa oww ddd basz", "as aa ow dd ba"},
  };
  for (const auto& [keys, text] : cases) EXPECT_EQ(Typed(keys), text);
}

TEST(Telex, KnowsTheKeysOfAText) {
  const std::pair<const char*, const char*> cases[] = {
      {"Bảy trăm mười đúng", "Bayr trawm muwowif ddungs"},
      {"tám.", "tams."},
      {"Thứ Tư, Chủ nhật", "Thuws Tuw, Chur nhaatj"},
      {"ba  mươi", "ba  muwowi"},
  };
  for (const auto& [text, keys] : cases) {
    EXPECT_EQ(TelexKeys(text), keys);
    EXPECT_EQ(Typed(keys), text);
  }
}

// Where only Vietnamese words take marks, a word that may be no Vietnamese syllable shows the keys that typed it, and a
// Vietnamese one is composed as anywhere.
TEST(Telex, LeavesWordsThatAreNoVietnameseAsTyped) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/lan/Desktop/", "/home/lan/Desktop/"},
      {"Documents Windows Lesson-3", "Documents Windows Lesson-3"},
      {"Oon taapj cuoois hocj kyf II", "Ôn tập cuối học kỳ II"},
      {"Baif 5 - hoonx soos, giair toasn", "Bài 5 - hỗn số, giải toán"},
      {"dduwowngf nguyeenx quaan khuyr", "đường nguyễn quân khủy"},
      {"Des Desk", "Dé Desk"},
  };
  for (const auto& [keys, text] : cases) {
    QString typed;
    QString word_keys;
    for (const QChar key : QString(keys)) typed = ComposeTelexInVietnamese(typed, key, word_keys);
    EXPECT_EQ(typed, text);
  }
  // Keys that do not give the word, as after a word was pasted or the caret moved, are found from the word.
  QString keys = "xyz";
  EXPECT_EQ(ComposeTelexInVietnamese("Bài mớ", u'i', keys), "Bài mới");
  EXPECT_EQ(keys, "mowsi");
}

}  // namespace
}  // namespace quorvia
