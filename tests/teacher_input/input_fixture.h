#pragma once

#include <span>
#include <utility>

#include "robot/teacher.h"
#include "support/exercise_fixture.h"

namespace quorvia {

inline const InputRequest kFindX = InputPanel(InputWindow::frmInputTinhtoanDL, 7);
inline const InputRequest kRelation = InputPanel(InputWindow::frmInputClock, 12);
inline const InputRequest kTripleRows = InputPanel(InputWindow::frmInputData2, 8);
inline const InputRequest kCalculator = InputPanel(InputWindow::frmInputData2, 9);
inline const InputRequest kCommonDenominators = InputPanel(InputWindow::frmInputData2, 10);
inline const InputRequest kMean = InputPanel(InputWindow::frmInputData2, 11);
inline const InputRequest kSequence = InputPanel(InputWindow::frmInputDiemDt, 12);
inline const InputRequest kRoman = InputPanel(InputWindow::frmInputDiemDt, 15);
inline const InputRequest kOrdering = InputPanel(InputWindow::frmInputDiemDt, 31);
inline const InputRequest kDivisibility = InputPanel(InputWindow::frmInputTQTimer, 8);
inline const InputRequest kMixedNumbers = InputPanel(InputWindow::frmInputTQTimer, 10);

class InputFixture : public ExerciseFixture {
 protected:
  std::unique_ptr<InputDialog> Open(const InputRequest& request) {
    auto dialog = std::make_unique<InputDialog>(program_.Room().Display, context_, request);
    dialog->show();
    return dialog;
  }

  // Fills in a panel and presses OK. Gives "accepted", or the text of the refusal.
  QString Submit(const InputRequest& request, const QString& values) {
    const auto dialog = Open(request);
    EXPECT_THAT(robot::FillInput(*dialog, values.split(u';')), testing::IsEmpty()) << values;
    return robot::PressOk(*dialog) ? "accepted" : dialog->Message();
  }

  // Each case is what is filled in and the verdict on it: "accepted", or the text of the refusal.
  void ExpectVerdicts(const InputRequest& request, std::span<const std::pair<const char*, const char*>> cases) {
    for (const auto& [values, verdict] : cases) EXPECT_EQ(Submit(request, values), verdict) << values;
  }

  Problem& problem_ = context_.CurrentProblem;
};

}  // namespace quorvia
