#pragma once

#include <QString>

#include <map>
#include <vector>

#include "catalogue/catalogue_file.h"

namespace quorvia {

struct MenuTableRow;

struct VariantMenuRecord {
  QString Code;
  QString Title;
  QString Detail;  // completes or explains the title; mostly empty

  bool operator==(const VariantMenuRecord&) const = default;
};

struct LessonMenuRecord : VariantMenuRecord {
  QString SubMenuName;  // of the variant menu that the row opens, if any
};

// The teacher's menus. A lesson menu lists the exercises of one lesson, a variant menu the variants of one exercise.
class TeacherMenus {
 public:
  explicit TeacherMenus(const ActionCatalogue& catalogue);

  static int LessonMenuCount();
  std::vector<LessonMenuRecord> GetLessonMenu(int index) const;
  // `name` is "mnuOf" and a code, in exact case. An unknown name gives no rows.
  std::vector<VariantMenuRecord> GetVariantMenu(const QString& name) const;

 private:
  VariantMenuRecord Record(const MenuTableRow& row) const;

  std::map<QString, QString> titles_;  // by action code
};

}  // namespace quorvia
