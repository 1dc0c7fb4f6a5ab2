/*
 * Works the teacher's input dialog for the robot. VisitInput opens it and runs the caller's
 * function while it is on screen; that function puts in values with FillInput and confirms them
 * with PressOk. FillInput finds a control for each value by name or by order, opening closed boxes
 * on the way.
 */
#include "robot/teacher.h"

#include <QPushButton>
#include <QTimer>

#include "platform/stage/screen.h"
#include "teacher_input/form/controls.h"

namespace quorvia::robot {
namespace {

using input::Box;
using input::Choice;
using input::UsableWidgets;

// A choice's value is its index, or its text in single quotes: "1" and "'1,5'" are the same radius.
Whole ChoiceIndex(const QStringList& texts, const QString& value) {
  // The length keeps a lone quote from counting as both the opening and the closing one. A text
  // that is not in the list gives -1, as does a value that is no number.
  if (value.size() >= 2 && value.startsWith(u'\'') && value.endsWith(u'\'')) {
    return texts.indexOf(value.mid(1, value.size() - 2));
  }
  return DigitsValue(value).value_or(-1);
}

bool Enter(QWidget* control, const QString& value) {
  if (auto* box = dynamic_cast<Box*>(control)) {
    box->setFocus();
    box->setText(value);
    return true;
  }
  auto* choice = dynamic_cast<Choice*>(control);
  if (!choice) return false;
  const Whole index = ChoiceIndex(choice->Texts(), value);
  // An index outside the list is turned down, and FillInput then returns the value as unplaced.
  if (index < 0 || index >= choice->Texts().size()) return false;
  choice->Select(static_cast<int>(index));
  return true;
}

void ChooseDirectEntry(InputDialog& dialog) {
  for (QAbstractButton* button : UsableWidgets<QAbstractButton>(dialog)) {
    // A button already checked is left alone, since a click could uncheck it.
    if (button->text().startsWith("Nhập trực tiếp") && !button->isChecked()) button->click();
  }
}

// Boxes may wait for the choice of direct entry, and that for a mode which has any.
void OpenBoxes(InputDialog& dialog) {
  // Not a mere test: it chooses direct entry when no box is usable, then looks again.
  const auto are_open = [&] {
    if (UsableWidgets<Box>(dialog).empty()) ChooseDirectEntry(dialog);
    return !UsableWidgets<Box>(dialog).empty();
  };
  if (are_open()) return;
  Choice& mode = *UsableWidgets<Choice>(dialog).front();
  while (!are_open() && mode.Index() + 1 < mode.Texts().size()) mode.Select(mode.Index() + 1);
}

QWidget* NextControl(InputDialog& dialog, const QSet<QWidget*>& filled) {
  const auto first_unfilled = [&](const auto& controls) -> QWidget* {
    const auto found = std::ranges::find_if(controls, [&](QWidget* control) { return !filled.contains(control); });
    return found == controls.end() ? nullptr : *found;
  };
  // This also finds hidden boxes, so a panel whose boxes are still closed is not taken for one
  // that has only choices.
  if (!dialog.findChild<QLineEdit*>()) return first_unfilled(UsableWidgets<Choice>(dialog));
  OpenBoxes(dialog);
  return first_unfilled(UsableWidgets<Box>(dialog));
}

}  // namespace

bool VisitInput(ExerciseWindow& window, const std::function<void(InputDialog&)>& fill) {
  bool opened = false;
  // Destroyed on return, which cancels a timer that has not fired; its function refers to locals
  // of this call.
  QObject while_visiting;
  QTimer::singleShot(0, &while_visiting, [&] {
    auto* dialog = dynamic_cast<InputDialog*>(window.Display().findChild<QDialog*>());
    if (!dialog) return;
    opened = true;
    fill(*dialog);
    if (dialog->isVisible()) dialog->findChild<QPushButton*>("Command2")->click();
  });
  Pupil(window).Click(Command::TeacherInput);
  return opened;
}

QStringList FillInput(InputDialog& dialog, const QStringList& values) {
  QStringList unplaced;
  QSet<QWidget*> filled;
  for (const QString& value : values) {
    const QString name = value.section(u'=', 0, 0);
    // An empty name, as in "=5", would match any child, so it is not looked up. A plain "5" is
    // looked up as a name, and goes to the next control when nothing bears it.
    QWidget* named = name.isEmpty() ? nullptr : dialog.findChild<QWidget*>(name);
    if (auto* button = dynamic_cast<QPushButton*>(named)) {
      button->click();
      continue;
    }
    QWidget* control = named ? named : NextControl(dialog, filled);
    const bool is_usable = control && control->isVisible() && control->isEnabled();
    if (!is_usable || !Enter(control, named ? value.section(u'=', 1) : value)) unplaced.append(value);
    // Marked even when the value was not taken, so that the next one moves on to another control.
    filled.insert(control);
  }
  return unplaced;
}

bool PressOk(InputDialog& dialog) {
  dialog.findChild<QPushButton*>("Command1")->click();
  // A refused input leaves the result at something other than Accepted.
  return dialog.result() == QDialog::Accepted;
}

}  // namespace quorvia::robot
