#pragma once

#include <QStringList>

#include <functional>

#include "robot/pupil.h"
#include "teacher_input/input_dialog.h"

namespace quorvia::robot {

// Presses a window's input button and lets `fill` work in the dialog, which is cancelled if that leaves it open. False
// when no dialog opened.
bool VisitInput(ExerciseWindow& window, const std::function<void(InputDialog&)>& fill);

// Puts values into the panel's boxes in order, whole, as pasting does: no key filter or length limit spares the check
// a bad one. Boxes that wait for a mode or for direct entry are opened first. In a panel with no box, a value goes to
// its next choice. A choice takes its index, or its text in single quotes: 1 and '1,5' are the same item of
// 1, 1,5, 2. NAME=VALUE goes to the control of that name, and a button's name presses it. Returns the values that
// found no place.
QStringList FillInput(InputDialog& dialog, const QStringList& values);

// True when the entries were accepted.
bool PressOk(InputDialog& dialog);

}  // namespace quorvia::robot
