#pragma once

#include <span>
#include <utility>

#include "core/number_text.h"
#include "robot/teacher.h"
#include "support/exercise_fixture.h"
#include "teacher_input/form/panel_keys.h"

namespace quorvia {

inline const InputRequest kFindX = InputPanel(TeacherPanel::UnknownNumber);
inline const InputRequest kRelation = InputPanel(TeacherPanel::HowManyTimes);
inline const InputRequest kTripleRows = InputPanel(TeacherPanel::OperationTable);
inline const InputRequest kCalculator = InputPanel(TeacherPanel::Calculator);
inline const InputRequest kCommonDenominators = InputPanel(TeacherPanel::CommonDenominators);
inline const InputRequest kMean = InputPanel(TeacherPanel::ArithmeticMean);
inline const InputRequest kSequence = InputPanel(TeacherPanel::NumberSequence);
inline const InputRequest kRoman = InputPanel(TeacherPanel::RomanNumerals);
inline const InputRequest kOrdering = InputPanel(TeacherPanel::NumbersBetween);
inline const InputRequest kDivisibility = InputPanel(TeacherPanel::Divisibility);
inline const InputRequest kMixedNumbers = InputPanel(TeacherPanel::MixedNumberConversion);

// A refusal that says what to type begins with its subject: one built around an empty entry begins with a blank or a
// lower-case word, or has two blanks where the entry stood.
inline bool NamesWhatToType(const QString& message) {
  return !message.isEmpty() && message.front().isUpper() && !message.contains("  ");
}

class InputFixture : public ExerciseFixture {
 protected:
  std::unique_ptr<InputDialog> Open(const InputRequest& request) {
    auto dialog = std::make_unique<InputDialog>(program_.Room().Display, context_, request);
    dialog->show();
    return dialog;
  }

  // A refusal as the panel shows it: its numbers of five digits or more in groups, "< 10 000", as the boards write
  // them.
  static QString AsShown(const QString& reason) { return GroupedNumbers(reason); }

  // Fills in a panel and presses OK. Gives "accepted", or the text of the refusal as it is shown.
  QString Submit(const InputRequest& request, const QString& values) {
    const auto dialog = Open(request);
    EXPECT_THAT(robot::FillInput(*dialog, values.split(u';')), testing::IsEmpty()) << values;
    return robot::PressOk(*dialog) ? "accepted" : dialog->Message();
  }

  // Each case is what is filled in and the verdict on it: "accepted", or the text of the refusal.
  void ExpectVerdicts(const InputRequest& request, std::span<const std::pair<const char*, const char*>> cases) {
    for (const auto& [values, verdict] : cases) EXPECT_EQ(Submit(request, values), AsShown(verdict)) << values;
  }

  Problem& problem_ = context_.CurrentProblem;
};

}  // namespace quorvia
