#pragma once

#include <array>
#include <cstddef>

#include "core/run_context.h"
#include "services/input_request.h"

namespace quorvia {

// A window of calculations with measures, on the frame `Window`: it draws no litres or hectares, and the teacher's
// problem may be of another operation, which is asked on that operation's panel while the window keeps its own
// problem code.
template <typename Window>
class MeasureCalculationWindow : public Window {
 protected:
  using Window::Window;

  void BeforeDrawing(RunContext& context) override { context.CurrentProblem.HectareLitreFlag = 0; }

  void OpenTeacherInput() override {
    const QString code = this->Context().ProblemCode;
    constexpr std::array kPanelOfOperation{TeacherPanel::MeasureSum, TeacherPanel::MeasureDifference,
                                           TeacherPanel::MeasureProduct, TeacherPanel::MeasureQuotient};
    const auto operation = static_cast<std::size_t>(this->ShownProblem().OperationCode);
    if (this->AskTeacher(InputPanel(kPanelOfOperation.at(operation)))) this->Pose(this->Context().CurrentProblem);
    this->Context().ProblemCode = code;
  }
};

}  // namespace quorvia
