#pragma once

#include "catalogue/dispatcher.h"
#include "platform/stage/screen.h"
#include "services/classroom.h"
#include "services/frame/exercise_list.h"

namespace quorvia {

// The program put together: the one place that knows all exercise windows and input panels, and hands them to the
// dispatcher.
class Program final : public ActionHost {
 public:
  // Forms take the program's look at once, or, where the first window is no form, when the shell shows it.
  enum class FormLook { AtOnce, WithTheShell };

  explicit Program(RunContext& context, std::optional<QSize> fixed_size = {}, FormLook forms = FormLook::AtOnce);

  Classroom& Room() { return classroom_; }
  bool HasWindow(const QString& id) const { return exercises_.Has(id); }
  const ExerciseList& Exercises() const { return exercises_; }

  std::optional<WindowEnd> ShowWindow(const QString& id) override;
  void ShowMessage(const QString& text) override;

 private:
  Screen screen_;
  Classroom classroom_;
  ExerciseList exercises_;
};

}  // namespace quorvia
