#pragma once

#include "support/exercise_fixture.h"

namespace quorvia {

class CalculationFixture : public ExerciseFixture {
 protected:
  struct Case {
    Problem Posed;
    const char* Typed;  // "|" is the Tab key
    bool IsRight = true;
  };

  // Poses each problem, types its entries and expects the verdict, with a sound layout.
  void ExpectVerdicts(const QString& window_id, const std::vector<Case>& cases) {
    Visit(window_id, "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
      for (const Case& c : cases) {
        window.Pose(c.Posed);
        EXPECT_EQ(Check(pupil, c.Typed), c.IsRight) << c.Typed << " became " << Boxes(window).toStdString();
        EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << c.Typed;
      }
    });
  }

  bool Check(robot::Pupil& pupil, const QString& typed) {
    for (const QChar key : typed) key == u'|' ? pupil.Press(Qt::Key_Tab) : pupil.Type(key);
    context_.LastCheckResult = false;
    pupil.Click(Command::Check);
    return context_.LastCheckResult;
  }
};

}  // namespace quorvia
