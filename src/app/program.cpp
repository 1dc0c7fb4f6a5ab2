/*
 * Joins the screen, the classroom and the exercise list into one object that serves the dispatcher
 * as its ActionHost. The screen has to come first, since the classroom is built from it; the list
 * starts empty and is filled by the constructor. Actions from the classroom go to StartAction with
 * this object as host, and a known id given to ShowWindow is made into an exercise and run.
 */
#include "app/program.h"

#include "art/art.h"
#include "exercises/calculation/calculation_exercises.h"
#include "exercises/division/division_exercises.h"
#include "exercises/drawing/drawing_exercises.h"
#include "exercises/expressions/expression_exercises.h"
#include "exercises/fractions/fraction_exercises.h"
#include "exercises/geometry/geometry_exercises.h"
#include "exercises/measures/measure_exercises.h"
#include "exercises/numbers/number_exercises.h"
#include "exercises/shapes/shape_exercises.h"
#include "exercises/time/time_exercises.h"
#include "exercises/word_problems/word_problem_exercises.h"
#include "platform/forms.h"
#include "teacher_input/input_dialog.h"

namespace quorvia {

Program::Program(RunContext& context, std::optional<QSize> fixed_size, FormLook forms)
    : screen_(context.AppDir, fixed_size), classroom_{.Context = context, .Display = screen_} {
  if (forms == FormLook::AtOnce) ApplyFormStyle();
  AddArt(screen_.Media());
  AddCalculationExercises(exercises_);
  AddNumberExercises(exercises_);
  AddDivisionExercises(exercises_);
  AddMeasureExercises(exercises_);
  AddFractionExercises(exercises_);
  AddTimeExercises(exercises_);
  AddExpressionExercises(exercises_);
  AddGeometryExercises(exercises_);
  AddDrawingExercises(exercises_);
  AddWordProblemExercises(exercises_);
  AddShapeExercises(exercises_);
  // Both callbacks keep `this`, so a Program has to stay at one address while its classroom is in
  // use.
  classroom_.RunAction = [this](const QString& action) { StartAction(classroom_.Context, *this, action); };
  classroom_.AskTeacher = [this](const InputRequest& request) {
    return AskTeacher(screen_, classroom_.Context, request);
  };
}

std::optional<WindowEnd> Program::ShowWindow(const QString& id) {
  if (!HasWindow(id)) return std::nullopt;
  return exercises_.Make(id, classroom_)->Run();
}

// The qualifier picks the free function; the bare name would find this member, which takes one
// argument.
void Program::ShowMessage(const QString& text) { quorvia::ShowMessage(&screen_, text); }

}  // namespace quorvia
