/*
 * Checks the catalogue that stands beside the program against the launchers' action codes and
 * against its own rules for titles, numbers, headings, grades and terms. Those tests read the file
 * through BuiltCatalogue, while the last one feeds CheckCatalogueLogic small catalogues made by
 * hand to pin down its messages.
 */
#include <QRegularExpression>

#include <map>
#include <set>

#include "catalogue/catalogue_logic.h"
#include "catalogue/dispatcher.h"
#include "core/files/tcvn3.h"
#include "support/testing.h"

namespace quorvia {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reads the file anew on each call. The result is dereferenced at once, so the file has to be
// there and readable.
ActionCatalogue BuiltCatalogue() { return *ReadCatalogueFile(QDir(ProgramDir()).filePath(kCatalogueFile)); }

TEST(BuiltCatalogue, OffersEveryActionOnceUnderATitleOfItsOwn) {
  QStringList codes;
  std::set<QString> titles;
  for (const CatalogueRecord& entry : BuiltCatalogue()) {
    if (!entry.IsAction()) continue;
    codes << entry.ActionID;
    EXPECT_TRUE(titles.insert(entry.Name).second) << entry.Name;
    EXPECT_TRUE(entry.Notes.endsWith('.')) << entry.Notes;
  }
  const QStringList known = ActionCodes();
  for (const QString& code : known) {
    EXPECT_TRUE(codes.contains(code)) << "action " << code << " has no catalogue line: add one to its topic's file of "
                                      << "content/catalogue/, at the end of its grade and term";
  }
  for (const QString& code : codes) {
    EXPECT_TRUE(known.contains(code)) << "action " << code << " has a catalogue line but no launcher row: add one to "
                                      << "src/catalogue/launchers/";
  }
  // removeDuplicates returns how many it took out, so 0 means that no code came twice. It changes
  // the list, which is why it comes last.
  EXPECT_EQ(codes.removeDuplicates(), 0) << "an action has two catalogue lines";
}

// The tree, the details of an entry and the lessons that copy them show "100 000" as the boards do, in a form that the
// catalogue and lesson files can hold.
TEST(BuiltCatalogue, WritesLongNumbersInGroupsOfThree) {
  const ActionCatalogue catalogue = BuiltCatalogue();
  for (const CatalogueRecord& entry : catalogue) {
    for (const QString& text : {entry.Name, entry.Notes, entry.Path}) {
      EXPECT_THAT(UngroupedNumbers(text), IsEmpty()) << entry.ID << ": " << text;
      EXPECT_TRUE(FitsTcvn3(text)) << text;
    }
  }
  const auto money = std::ranges::find(catalogue, QString("TVN3210"), &CatalogueRecord::ActionID);
  ASSERT_NE(money, catalogue.end());
  EXPECT_EQ(money->Name, QString("Đếm tiền có mệnh giá đến 100\u00A0000 đồng"));
  EXPECT_TRUE(money->Path.contains(QString("> Tiền Việt Nam đến 100\u00A0000 đồng >"))) << money->Path;
  EXPECT_TRUE(money->Notes.contains(QString("20\u00A0000, 50\u00A0000 và 100\u00A0000 đồng"))) << money->Notes;
}

// The picker shows an entry only under a parent of its own term, never picks a top entry, and would pick a heading
// that has nothing under it.
TEST(BuiltCatalogue, HangsEveryActionUnderAHeadingOfItsOwnTerm) {
  const ActionCatalogue catalogue = BuiltCatalogue();
  ASSERT_THAT(CheckCatalogueLogic(catalogue), IsEmpty());

  std::map<QString, CatalogueRecord> headings;
  // Record 0 is the top entry, which has no parent to compare with.
  for (size_t i = 1; i < catalogue.size(); ++i) {
    const CatalogueRecord& entry = catalogue[i];
    SCOPED_TRACE(entry.ID.toStdString());
    if (entry.IsAction() || entry.Level > 1) {
      // Headings are gathered in file order, so a parent must stand before its children; at()
      // throws when it does not.
      const CatalogueRecord& parent = headings.at(entry.PrevID);
      EXPECT_EQ(std::tie(entry.Group, entry.L, entry.K), std::tie(parent.Group, parent.L, parent.K));
    }
    if (!entry.IsAction()) {
      // The record right after a heading must be its child. A heading at the very end has no next
      // record, and at() throws.
      EXPECT_EQ(catalogue.at(i + 1).PrevID, entry.ID);
      headings[entry.ID] = entry;
    }
  }
}

TEST(BuiltCatalogue, FilesAnActionInTheGradeAndTermOfItsCode) {
  const QStringList taught_later = {"FFX2301", "C3105", "C3106", "C3107", "C3108", "M3108"};
  // Skips the letters in front and takes the next two digits as grade and term: TVN3210 gives 3
  // and 2. The FF2N prefix is spelled out because its own 2 would otherwise be read as the grade.
  const QRegularExpression grade_and_term(R"(^(?:\w+_|FF2N|\D*)(\d)(\d))");
  for (const CatalogueRecord& entry : BuiltCatalogue()) {
    if (!entry.IsAction() || taught_later.contains(entry.ActionID)) continue;
    const auto digits = grade_and_term.match(entry.ActionID);
    EXPECT_EQ(std::pair(entry.L, entry.K), std::pair(digits.captured(1).toInt(), digits.captured(2).toInt()))
        << entry.ActionID;
  }
}

TEST(CatalogueLogic, ReportsTwinsAndMissingParentsBeforeBrokenLinks) {
  ActionCatalogue catalogue = {{.ID = "a"},
                               {.ID = "A", .Level = 1},
                               {.ID = "B", .Level = 2},
                               {.ID = " a ", .Level = 3, .PrevID = "A"},
                               {.ID = "D", .Level = 2}};
  // Records are counted from 0, and IDs are compared without regard to case or outer spaces, so
  // "A" and " a " are twins. Record 0 takes no part, though its ID is "a" as well. The last record
  // has a wording of its own.
  EXPECT_THAT(CheckCatalogueLogic(catalogue), ElementsAre("Lỗi logic: trùng ID giữa bản ghi 1 và 3",
                                                          "Lỗi logic: bản ghi 2 có level > 1 nhưng PrevID rỗng",
                                                          "Lỗi logic: bản ghi cuối có level > 1 nhưng PrevID rỗng"));

  catalogue[2].PrevID = "a";
  catalogue[3].ID = "C";
  catalogue[4].PrevID = "Z";
  // Record 3 had the PrevID "A" in the first round too, but broken links are reported only once
  // the earlier kinds of error are gone.
  EXPECT_THAT(CheckCatalogueLogic(catalogue), ElementsAre("Lỗi logic: PrevID của bản ghi 3 không tồn tại.",
                                                          "Lỗi logic: PrevID của bản ghi 4 không tồn tại."));
}

}  // namespace
}  // namespace quorvia
