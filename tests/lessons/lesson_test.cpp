/*
 * Checks how a lesson is stored in its file, how it is read back and which access its passwords
 * give. The fixture writes a known lesson into a fresh temporary folder before each test, and the
 * tests then compare its bytes, damage copies of them or write over them. The layout is spelled
 * out once, in StoredLesson, and the fixed offsets in later tests follow from it. The last tests
 * go through OpenLessonFile with scripted answers to the password prompts, and check that an open
 * lesson notices when its file has changed.
 */
#include <sys/resource.h>

#include <QTemporaryDir>
#include <QtEndian>

#include <csignal>

#include "core/files/file_io.h"
#include "lessons/lesson_access.h"
#include "lessons/lesson_file.h"
#include "support/testing.h"

namespace quorvia {
namespace {

class LessonFile : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(WriteLessonFile(path_, lesson_)); }

  QByteArray Bytes() const { return *ReadWholeFile(path_); }
  // Writes the bytes to a second file, so the lesson at path_ stays as it was. The file is still
  // open when it is read by name, so the writing is unbuffered; otherwise the last bytes might not
  // have reached the disk.
  Result<LessonHeader> Read(const QByteArray& bytes) const {
    QFile file(folder_.filePath("other.math"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size());
    return ReadLessonFile(file.fileName());
  }

  // Has to be declared before path_, which is built from it. The folder and what the tests leave
  // in it are removed with the fixture.
  QTemporaryDir folder_;
  const QString path_ = folder_.filePath("bài 1.math");
  LessonHeader lesson_{.Title = "Ứng dụng",
                       .Description = "d",
                       .CreatedDate = QDate(1900, 1, 1),
                       .PasswordFlag = LessonHeader::kPasswordsApply,
                       .ReadPassword = "r",
                       .EditPassword = "e",
                       .Author = "a",
                       .Items = {{"P2101", "n", "2101", 2, 300, LessonItem::kTeacherLed, "i"}}};
};

// The fixture's lesson as it is stored, each text filled out to its field's width with `fill`.
QByteArray StoredLesson(char fill) {
  const auto padded = [fill](const char* text, int width) { return QByteArray(text).leftJustified(width, fill); };
  // Texts take one byte a character. The date is a little-endian double, here 2.0 for 1 January
  // 1900, so day zero is 30 December 1899. The header ends at offset 830 with the number of array
  // elements, which is 2 for one item because of an unused slot. The 518 zero bytes at the end are
  // that slot: two empty length-prefixed codes, two blank texts of 255 and four bytes of numbers.
  return padded("\x11ng d\xF4ng", 255) + padded("d", 255) + padded("1.0", 15) +
         QByteArray::fromHex("0000000000000040 ffff") + padded("r", 15) + padded("e", 15) + padded("a", 255) +
         QByteArray::fromHex("0100 02000000 00000000 0500") + "P2101" + padded("n", 255) + QByteArray::fromHex("0400") +
         "2101" + QByteArray::fromHex("02 2c01 01") + padded("i", 255) + QByteArray(518, '\0');
}

TEST_F(LessonFile, KeepsItsLayoutByteForByte) {
  const QByteArray expected = StoredLesson(' ');
  EXPECT_EQ(Bytes(), expected);
  EXPECT_EQ(*Read(expected + "bytes after the end"), lesson_);
}

// A field that was never filled holds zero bytes, and the lesson opens as if it held blanks.
TEST_F(LessonFile, OpensALessonWhoseFieldsEndInZeroBytes) {
  const Result<LessonHeader> opened = Read(StoredLesson('\0'));
  ASSERT_TRUE(opened) << opened.Reason().toStdString();
  EXPECT_EQ(*opened, lesson_);
}

TEST_F(LessonFile, TrimsAndCutsTexts) {
  ASSERT_TRUE(WriteLessonFile(path_, {.Title = "  " + QString(300, u'ỡ'), .Author = " Cô Lan "}));
  // With no items the file is the 830 bytes of the header and the 518 of the unused slot.
  EXPECT_EQ(Bytes().size(), 1348);
  // The blanks go before the cut. Cutting first would spend two of the 255 places on them and
  // leave 253 letters.
  EXPECT_EQ(ReadLessonFile(path_)->Title, QString(255, u'ỡ'));
  EXPECT_EQ(ReadLessonFile(path_)->Author, "Cô Lan");
}

TEST_F(LessonFile, RefusesCutAndHostileFiles) {
  const QByteArray good = Bytes();
  // The whole file has an odd number of bytes, so steps of two still end at the hardest case, a
  // file just one byte short.
  for (qsizetype size = 0; size < good.size(); size += 2) EXPECT_FALSE(Read(good.first(size))) << size;

  // Patches a fresh copy each time, so damage does not add up, and replaces as many bytes as it
  // writes, so later offsets stay put.
  const auto patched = [&](int offset, const char* hex) {
    const QByteArray patch = QByteArray::fromHex(hex);
    return Read(QByteArray(good).replace(offset, patch.size(), patch));
  };
  // Offset 822 holds the number of elements, tried as zero, as the largest and a negative number,
  // and as 3 where 2 are stored. Offset 830 holds the length of the first item's code, and ffff
  // would reach far past the end of the file.
  const std::pair<int, const char*> damage[] = {{820, "0200"},     {822, "00000000"}, {822, "ffffff7f"},
                                                {822, "ffffffff"}, {822, "03000000"}, {826, "01000000"},
                                                {830, "ffff"}};
  for (const auto& [offset, hex] : damage) EXPECT_FALSE(patched(offset, hex)) << offset << ' ' << hex;
  // Offset 510 starts the version, which then reads 2.0. Such a file gets a message of its own,
  // unlike one that is no lesson.
  EXPECT_EQ(patched(510, "32").Reason(), kWrongVersionMessage);
  // A picture, a text or nothing at all is no lesson of any version.
  for (const QByteArray& other : {QByteArray(2000, '\0'), QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(900, 'x'),
                                  QByteArray("Bài 5 - hỗn số\n"), QByteArray()}) {
    EXPECT_EQ(Read(other).Reason(), kNotALessonMessage) << other.left(8).toStdString();
  }
  // No number, and a time on day zero, are no date, and stay none when the lesson is saved again.
  for (const char* no_date : {"ffffffffffffffff", "000000000000e03f"}) {
    // Offset 525 is the date. The first pattern is a NaN and the second is 0.5, half a day into
    // day zero.
    const Result<LessonHeader> undated = patched(525, no_date);
    EXPECT_FALSE(undated->CreatedDate.isValid()) << no_date;
    ASSERT_TRUE(WriteLessonFile(path_, *undated));
    EXPECT_EQ(*ReadLessonFile(path_), *undated) << no_date;
  }

  // The device never ends, so a reader that waited for its end would hang or use up the memory.
  for (const QString& path : {folder_.filePath("missing.math"), folder_.path(), QString("/dev/zero")}) {
    EXPECT_FALSE(ReadLessonFile(path)) << path;
  }
}

// A lesson holds as many items as the editor lets a teacher add, and a file that lists one more is refused.
TEST_F(LessonFile, OpensTheMostItemsThatALessonHoldsAndRefusesMore) {
  constexpr int kItemCount = 822;  // of the array's elements, its unused slot included
  constexpr int kFirstItem = 830;
  LessonHeader full = lesson_;
  full.Items.assign(LessonHeader::kMostItems - 1, lesson_.Items.front());
  ASSERT_TRUE(WriteLessonFile(path_, full));
  const QByteArray short_of_full = Bytes();
  full.Items.push_back(full.Items.front());
  ASSERT_TRUE(WriteLessonFile(path_, full));
  const Result<LessonHeader> reopened = ReadLessonFile(path_);
  ASSERT_TRUE(reopened) << reopened.Reason().toStdString();
  EXPECT_EQ(*reopened, full);

  // The file of one item more, as another program would write it.
  const QByteArray most = Bytes();
  // An item's codes vary in length, so the size of one is measured as the difference between two
  // files that differ by a single item.
  const qsizetype item_size = most.size() - short_of_full.size();
  // Raises the stored count by one and inserts a copy of the first item in front of it. All items
  // are alike, so the result equals a list that is longer by one.
  const auto one_more = [&](const QByteArray& bytes) {
    const qint32 elements = qFromLittleEndian<qint32>(bytes.constData() + kItemCount) + 1;
    QByteArray count(sizeof(elements), '\0');
    qToLittleEndian(elements, count.data());
    return QByteArray(bytes)
        .replace(kItemCount, count.size(), count)
        .insert(kFirstItem, bytes.mid(kFirstItem, item_size));
  };
  // Shows first that a file built this way opens while there is room. The refusal that follows is
  // then due to the number of items and not to badly formed bytes.
  const Result<LessonHeader> written_elsewhere = Read(one_more(short_of_full));
  ASSERT_TRUE(written_elsewhere);
  EXPECT_EQ(*written_elsewhere, full);
  EXPECT_FALSE(Read(one_more(most)));
  full.Items.push_back(full.Items.front());
  EXPECT_FALSE(WriteLessonFile(path_, full));
}

TEST_F(LessonFile, SurvivesEveryWriteThatFails) {
  const QByteArray before = Bytes();
  // Ten characters fit the field of 15, so it is not the length that stops this password. The next
  // two go past a signed 16-bit number, which ends at 32767, and past the most items.
  EXPECT_FALSE(WriteLessonFile(path_, {.ReadPassword = "mật khẩu €"}));
  EXPECT_FALSE(WriteLessonFile(path_, {.Items = {{.Minutes = 32768}}}));
  EXPECT_FALSE(WriteLessonFile(path_, {.Items = std::vector<LessonItem>(101)}));

  // As on a disk that fills up half-way.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Even an empty lesson takes 1348 bytes, so the write breaks off part-way. Only the soft limit
  // is lowered, which lets the process raise it again afterwards.
  const rlimit tight{1000, usual.rlim_max};
  // By default this signal ends the process when the limit is hit. Ignored, it turns into an
  // ordinary write error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const Result<> half_written = WriteLessonFile(path_, {});
  // The limit holds for the whole process, so it is lifted before anything else is written, a
  // failure report included.
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_FALSE(half_written);

  QFile::setPermissions(path_, QFile::ReadOwner);
  EXPECT_EQ(WriteLessonFile(path_, {}).Reason(), kReadOnlyFileMessage);
  EXPECT_EQ(Bytes(), before);
  // A failed write must not leave a temporary file beside the lesson either.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).size(), 1);
}

// A user who types these texts at whichever prompt is open, and then leaves. "read-only" presses that button.
PasswordPrompts UserTyping(QStringList& typed) {
  // Both prompts take from the same list, so texts left over from the reading prompt go on to the
  // editing prompt. The list is held by reference: it must outlive the prompts, and it shows
  // afterwards what was not typed.
  const auto answer = [&typed](PasswordCheck& check) {
    while (!typed.isEmpty() && !check.Passed() && !check.OutOfTries()) {
      const QString text = typed.takeFirst();
      if (text == "read-only") return true;
      check.Try(text);
    }
    return false;
  };
  return {answer, answer};
}

TEST_F(LessonFile, OpensWithTheAccessThatItsPasswordsGive) {
  struct Case {
    int Flag;
    const char* ReadPassword;
    const char* EditPassword;
    QStringList Typed;
    Access Expected;
  };
  // Passwords count only with the flag at -1, and a blank one counts as none. Case, outer blanks
  // and the way an accent is composed do not matter, but a missing accent does: "doc" fails and
  // the fifth try passes. The editing password does not open the reading prompt. Failing at the
  // reading prompt opens nothing, while failing at the editing prompt still leaves the lesson
  // readable.
  Case cases[] = {
      {0, "đọc", "sửa", {}, Access::Full},
      {1, "đọc", "sửa", {}, Access::Full},
      {-1, "", " ", {}, Access::Full},
      {-1, "đọc", "", {"doc", "đóc", "", "4", " ĐO\u0323C "}, Access::Full},
      {-1, "đọc", "sửa", {"1", "2", "3", "4", "5"}, Access::None},
      {-1, "đọc", "sửa", {"sửa"}, Access::None},
      {-1, "đọc", "sửa", {"đọc"}, Access::None},
      {-1, "đọc", "sửa", {"đọc", "SỬA"}, Access::Full},
      {-1, "đọc", "sửa", {"đọc", "read-only"}, Access::ReadOnly},
      {-1, "", "sửa", {"1", "2", "3", "4", "5"}, Access::ReadOnly},
  };
  for (auto& [flag, read_password, edit_password, typed, expected] : cases) {
    SCOPED_TRACE(typed.join(u',').toStdString());
    ASSERT_TRUE(
        WriteLessonFile(path_, {.PasswordFlag = flag, .ReadPassword = read_password, .EditPassword = edit_password}));
    // Starts with another lesson already open, to show that a refused opening leaves it, its path
    // and its access untouched.
    OpenLesson open{lesson_, "previous.math", Access::Full};
    const bool opened = *OpenLessonFile(path_, UserTyping(typed), open);

    // A text left over would mean that a prompt closed too early, for instance after four tries
    // instead of five.
    EXPECT_TRUE(typed.isEmpty());
    EXPECT_EQ(opened, expected != Access::None);
    EXPECT_EQ(open.LessonAccess, opened ? expected : Access::Full);
    EXPECT_EQ(open.LessonPath, opened ? path_ : "previous.math");
    EXPECT_EQ(open.CurrentLesson == lesson_, !opened);
  }
}

// Another copy of the program, from another program folder, may have the same lesson open and save it.
TEST_F(LessonFile, TellsWhetherSomethingElseHasWrittenTheOpenLessonSince) {
  const LessonHeader lesson{.Title = "Bài một"};
  ASSERT_TRUE(WriteLessonFile(path_, lesson));
  OpenLesson open;
  ASSERT_TRUE(*OpenLessonFile(path_, {}, open));
  const LessonHeader changed{.Title = "Bài hai"};
  // Each step acts on the file as the one before left it, so their order matters. Writing the same
  // bytes again is no change. Handing over the open lesson's fingerprint marks a write as its own,
  // so the fourth step clears the change reported by the third. A removed file counts as changed.
  const std::pair<std::function<void()>, bool> steps[] = {
      {[] {}, false},
      {[&] { ASSERT_TRUE(WriteLessonFile(path_, lesson)); }, false},  // the same bytes again
      {[&] { ASSERT_TRUE(WriteLessonFile(path_, changed)); }, true},
      {[&] { ASSERT_TRUE(WriteLessonFile(path_, changed, &open.FileFingerprint)); }, false},
      {[&] { ASSERT_TRUE(QFile::remove(path_)); }, true},
  };
  for (int step = 0; step < std::ssize(steps); ++step) {
    steps[step].first();
    EXPECT_EQ(ChangedElsewhere(open), steps[step].second) << step;
  }
  EXPECT_FALSE(ChangedElsewhere(OpenLesson{lesson, path_, Access::Full}));  // a lesson not read from its file
}

}  // namespace
}  // namespace quorvia
