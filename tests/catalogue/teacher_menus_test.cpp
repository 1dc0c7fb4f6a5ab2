/*
 * Checks the teacher's menus, built from the program's own catalogue, against the menu tables and
 * the list of action codes. The first test follows the rows as a teacher would, from a lesson menu
 * into its variant menu, down to a code that must be an action. The second goes the other way,
 * from the actions back to the tables. The last pins how a variant menu is looked up by name.
 */
#include "catalogue/menus/teacher_menus.h"

#include <set>

#include "catalogue/dispatcher.h"
#include "catalogue/menus/menu_tables.h"
#include "support/testing.h"

namespace quorvia {
namespace {

TeacherMenus BuiltMenus() { return TeacherMenus(*ReadCatalogueFile(QDir(ProgramDir()).filePath(kCatalogueFile))); }

// A title writes its numbers of five digits or more in groups, as the boards and the tree do.
TEST(TeacherMenus, EveryRowHasATitleAndLeadsToAnAction) {
  const TeacherMenus menus = BuiltMenus();
  const QStringList actions = ActionCodes();
  std::set<QString> opened;
  for (int index = 0; index < TeacherMenus::LessonMenuCount(); ++index) {
    EXPECT_FALSE(menus.GetLessonMenu(index).empty()) << index;
    for (const LessonMenuRecord& row : menus.GetLessonMenu(index)) {
      EXPECT_NE(row.Title, row.Code);
      EXPECT_THAT(UngroupedNumbers(row.Title), testing::IsEmpty()) << row.Title;
      // A plain row is its own single choice. A row that opens a variant menu is replaced by that
      // menu's rows, so its own code need not be an action.
      std::vector<VariantMenuRecord> choices = {row};
      if (!row.SubMenuName.isEmpty()) {
        opened.insert(row.SubMenuName);
        choices = menus.GetVariantMenu(row.SubMenuName);
        EXPECT_GE(choices.size(), 2u) << row.SubMenuName;
      }
      for (const VariantMenuRecord& choice : choices) {
        EXPECT_TRUE(actions.contains(choice.Code)) << choice.Code;
        EXPECT_NE(choice.Title, choice.Code);
        EXPECT_THAT(UngroupedNumbers(choice.Title), testing::IsEmpty()) << choice.Title;
      }
    }
  }
  // Every variant menu of the tables is opened by a row of a lesson menu.
  std::set<QString> tabled;
  for (const auto& [code, table] : VariantMenuTables()) tabled.insert("mnuOf" + code);
  // Equality works both ways: no row names a menu without a table, and no table is left without a
  // row that opens it.
  EXPECT_EQ(opened, tabled);
}

TEST(TeacherMenus, OfferEveryActionOfTheCatalogueButThoseOnlyPicked) {
  std::set<QString> rowed;
  for (const MenuTable& table : LessonMenuTables()) {
    for (const MenuTableRow& row : table) rowed.insert(row.Code);
  }
  for (const auto& [code, table] : VariantMenuTables()) {
    for (const MenuTableRow& row : table) rowed.insert(row.Code);
  }
  const std::vector<const char*>& listed = PickedOnlyActions();
  const std::set<QString> picked_only(listed.begin(), listed.end());
  // The set has dropped repeats, so a smaller size shows a code listed twice.
  EXPECT_EQ(picked_only.size(), listed.size()) << "an action is listed twice";
  const QStringList actions = ActionCodes();
  for (const QString& action : actions) {
    // Comparing two truth values for inequality demands exactly one of them: an action with both a
    // row and a listing fails, and so does one with neither.
    EXPECT_NE(rowed.contains(action), picked_only.contains(action))
        << "action " << action
        << (rowed.contains(action) ? " has its row and is still listed as picked only"
                                   : " has no menu row: add one to src/catalogue/menus/menu_tables.cpp, or list it "
                                     "in PickedOnlyActions there");
  }
  // The loop above goes through the actions alone and would not notice a listed code that is none.
  for (const QString& action : picked_only) EXPECT_TRUE(actions.contains(action)) << action << " is no action";
}

TEST(TeacherMenus, AVariantMenuAnswersOnlyToItsExactName) {
  const TeacherMenus menus = BuiltMenus();
  EXPECT_EQ(menus.GetVariantMenu("mnuOf3210").at(1),
            (VariantMenuRecord{"3210a", "Nhân số có 4 chữ số, có nhớ 1 lần (hàng đơn vị)",
                               "Nhân số có 4 chữ số với số có 1 chữ số, có nhớ 1 lần (hàng đơn vị)"}));
  EXPECT_EQ(menus.GetVariantMenu("mnuOf2106d").back().Title, "k = 8");
  // The prefix and the case must match in full. A name without a menu gives an empty list.
  for (const char* name : {"", "3210", "MNUOF3210", "mnuOfm2104", "mnuOf3209"}) {
    EXPECT_TRUE(menus.GetVariantMenu(name).empty()) << name;
  }
}

}  // namespace
}  // namespace quorvia
