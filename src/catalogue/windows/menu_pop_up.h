#pragma once

#include <functional>
#include <map>
#include <vector>

#include "catalogue/menus/teacher_menus.h"
#include "platform/stage/item.h"

namespace quorvia {

// A grade digit, 2 to 5, followed by the number of the row counted from 1.
QString MenuChoice(int grade, int row);

// The two-level pop-up of the teacher's menus: a lesson menu, and beside it the variant menu of the row under the
// pointer. It lies over the whole of its parent and keeps its two panels inside it.
class MenuPopUp : public Item {
 public:
  static constexpr int kFirstLevel = -1;

  MenuPopUp(Item* parent, const TeacherMenus& menus);

  // Opens the menu under `button`. From level 0 up it is a stacked panel, which has no second level and stays, beside
  // those of the other levels, until the pop-up is dismissed.
  void ShowLessonMenu(std::vector<LessonMenuRecord> rows, const QRectF& button, int level = kFirstLevel);
  // Opens the variant menu of a row of the first level, and closes the second level for a row that has none.
  void ShowVariantMenu(int hovered_row);
  void Dismiss();

  // Hears of a click on a row that opens no variant menu.
  std::function<void(const VariantMenuRecord& record, int row)> OnChoice;

 private:
  class Panel;

  Panel& AddPanel(const QString& name);

  const TeacherMenus& menus_;
  Panel& first_;
  Panel& second_;
  std::map<int, Panel*> stacked_;
};

}  // namespace quorvia
