#pragma once

#include "services/answers/boxes/box_answer.h"
#include "support/exercise_fixture.h"

namespace quorvia {

// A window whose answer is a row of boxes, written and hinted box by box.
class BoxExerciseFixture : public ExerciseFixture {
 protected:
  static const BoxAnswer& Answer(const ExerciseWindow& window) {
    return dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer());
  }

  // Clicks each box and types its entry; "_" leaves a box empty.
  static void Write(ExerciseWindow& window, robot::Pupil& pupil, const QString& entries) {
    const QStringList written = entries.split(u' ', Qt::SkipEmptyParts);
    for (int index = 0; index < written.size(); ++index) {
      if (written[index] == "_") continue;
      pupil.Click(Answer(window).Box(index));
      pupil.Type(written[index]);
    }
  }

  // Hints every box that is still empty, in writing order; returns how many.
  static int HintEmptyBoxes(ExerciseWindow& window, robot::Pupil& pupil) {
    int hints = 0;
    for (int index = 0; index < Answer(window).Count(); ++index) {
      if (!Answer(window).Box(index).IsEmpty()) continue;
      pupil.Click(Answer(window).Box(index));
      pupil.Click(Command::Hint);
      ++hints;
    }
    return hints;
  }

  // After `written`, hinting the empty boxes completes the answer as `completed`, each hint costing a point.
  void ExpectHintsComplete(ExerciseWindow& window, robot::Pupil& pupil, const QString& written,
                           const QString& completed) {
    Write(window, pupil, written);
    const Whole score = context_.Score;
    const int hints = HintEmptyBoxes(window, pupil);
    EXPECT_EQ(Boxes(window), completed) << written.toStdString();
    EXPECT_EQ(context_.Score, score - hints);  // each hint writes, and costs
    EXPECT_TRUE(Check(pupil)) << completed.toStdString();
  }

  // A wrong answer of three boxes is told, with its feedback, only where the solution, which shows `solved`, is shown;
  // typing then waits for redo.
  void ExpectWrongToldOnlyWithSolution(const QString& window_id, const QString& problem_code, const Problem& posed,
                                       const QString& written, const QString& solved) {
    for (const bool shows_solution : {false, true}) {
      context_.Settings.ShowSolution = shows_solution;
      Visit(window_id, problem_code, [&](ExerciseWindow& window, robot::Pupil& pupil) {
        window.Pose(posed);
        Write(window, pupil, written);
        EXPECT_FALSE(Check(pupil));
        EXPECT_EQ(Texts(window).contains(solved), shows_solution);
        EXPECT_EQ(window.Frame().ShowsFeedbackPicture() || window.Frame().ShowsFeedbackAnimation(), shows_solution);
        pupil.Type("5");
        EXPECT_EQ(Boxes(window), QString(written).replace(u' ', u'|'));
        pupil.Click(Command::Redo);
        pupil.ClickKeypad("2");
        pupil.ClickKeypad(kEraseKey);
        pupil.ClickKeypad("3");
        EXPECT_EQ(Boxes(window), "3||");
      });
    }
  }
};

}  // namespace quorvia
