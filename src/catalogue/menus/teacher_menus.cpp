/*
 * Builds menu records from the fixed menu tables. Action names are copied from the catalogue once,
 * at construction, and fill in for rows without a title of their own. GetLessonMenu names a
 * submenu for a row whose code has a variant table, and GetVariantMenu turns that name back into
 * the table's rows.
 */
#include "catalogue/menus/teacher_menus.h"

#include "catalogue/menus/menu_tables.h"
#include "core/number_text.h"

namespace quorvia {
namespace {

constexpr QStringView kNamePrefix = u"mnuOf";

}  // namespace

TeacherMenus::TeacherMenus(const ActionCatalogue& catalogue) {
  for (const CatalogueRecord& entry : catalogue) {
    if (entry.IsAction()) titles_.emplace(entry.ActionID, entry.Name);
  }
}

int TeacherMenus::LessonMenuCount() { return static_cast<int>(LessonMenuTables().size()); }

std::vector<LessonMenuRecord> TeacherMenus::GetLessonMenu(int index) const {
  std::vector<LessonMenuRecord> menu;
  for (const MenuTableRow& row : LessonMenuTables().at(index)) {
    menu.push_back({Record(row), VariantMenuTables().contains(row.Code) ? kNamePrefix.toString() + row.Code : ""});
  }
  return menu;
}

std::vector<VariantMenuRecord> TeacherMenus::GetVariantMenu(const QString& name) const {
  // The first five characters are cut off whatever they are, so it is the prefix test below that
  // refuses "abcde" followed by a known code.
  const auto table = VariantMenuTables().find(name.mid(kNamePrefix.size()));
  if (!name.startsWith(kNamePrefix) || table == VariantMenuTables().end()) return {};

  std::vector<VariantMenuRecord> menu;
  for (const MenuTableRow& row : table->second) menu.push_back(Record(row));
  return menu;
}

// The title's numbers are grouped as the boards group them.
VariantMenuRecord TeacherMenus::Record(const MenuTableRow& row) const {
  // This compares pointers, so an empty title still counts as the row's own.
  if (row.Title != kCatalogueTitle) return {row.Code, GroupedNumbers(row.Title), row.Detail};
  // A catalogue that was edited may lack the action.
  const auto title = titles_.find(row.Code);
  return {row.Code, title == titles_.end() ? row.Code : GroupedNumbers(title->second), row.Detail};
}

}  // namespace quorvia
