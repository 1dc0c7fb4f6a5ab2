#pragma once

#include <QString>

#include <map>
#include <vector>

namespace quorvia {

// A row takes its title from the catalogue, unless it heads a group or reads better in its menu's own words.
inline constexpr const char* kCatalogueTitle = nullptr;

struct MenuTableRow {
  MenuTableRow(const char* code, const char* title = kCatalogueTitle, const char* detail = "")
      : Code(code), Title(title), Detail(detail) {}

  const char* Code;
  const char* Title;
  const char* Detail;
};

using MenuTable = std::vector<MenuTableRow>;

const std::vector<MenuTable>& LessonMenuTables();
// By the code of the lesson-menu row that opens each.
const std::map<QString, MenuTable>& VariantMenuTables();
// The actions that the menus do not offer. The menus are fixed lists, lesson by lesson of the books, with the titles
// that the teacher knows them by; these actions stand in the catalogue beside them, and the teacher chooses them in
// the picker alone. Every other action of the catalogue has its row in a menu.
const std::vector<const char*>& PickedOnlyActions();

}  // namespace quorvia
