/*
 * Plays a teacher who drags pictures and number cards over a board, then compares the labels and
 * verdicts with what those drags should give. Teacher turns names, boxes and cell numbers into
 * scene points, so its columns and rows must match the window that the test opens. A board keeps
 * its state during a visit, so later expectations build on earlier drags. Feedback locks parts of
 * the board until Redo.
 */
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "exercises/numbers/boards/number_cards.h"
#include "platform/stage/screen.h"
#include "services/speech.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

// A teacher's hand at a board whose boxes have cells in so many columns and rows.
struct Teacher {
  // Both are references, so a Teacher must not outlive the Visit callback that it is made in.
  ExerciseWindow& Window;
  robot::Pupil& Hand;
  int Columns = 4;
  int Rows = 5;

  QPointF Middle(const QString& name) const {
    const Item& item = *Window.Find(name);
    return item.mapToScene(item.Rect().center());
  }

  QPointF Cell(int box, int cell) const {
    const Item& item = *Window.Find(QString("picDem(%1)").arg(box));
    // Cells are numbered from 0, row by row, and the halves aim at a cell's centre. On a grid of 4
    // by 5, cell 9 is column 1, row 2, at 1.5/4 of the width and 2.5/5 of the height. The division
    // for the row must stay an integer one.
    return item.mapToScene(item.Rect().width() * (cell % Columns + 0.5) / Columns,
                           item.Rect().height() * (cell / Columns + 0.5) / Rows);
  }

  // Filling starts at cell 0 each time, whatever the box holds, and wraps past the last cell: on
  // 20 cells the 21st drag aims at cell 0 again.
  void Fill(int box, int count) const {
    for (int cell = 0; cell < count; ++cell)
      Hand.DragBetween(Middle("ImgSelect(1)"), Cell(box, cell % (Columns * Rows)));
  }

  QString Numbers() const {
    const auto text = [&](const char* name) { return dynamic_cast<Label&>(*Window.Find(name)).Text(); };
    return text("lblSS") + u' ' + text("lblSS1");
  }
};

class TeacherBoards : public ExerciseFixture {};

TEST_F(TeacherBoards, ASubtractionFollowsThePicturesAndIsNotScored) {
  Visit("frmCongHinhGV", "1104g", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const Teacher teacher{window, pupil};
    // The first label shows the pictures of both boxes and the second those of box 0, so 5 and 2
    // read "7 5". Moving one into box 0 gives "7 6", and binning one from there gives "6 5", which
    // leaves 1 as the answer.
    teacher.Fill(0, 5);
    teacher.Fill(1, 1);
    teacher.Fill(1, 1);  // over the taken cell, into the nearest free one
    EXPECT_EQ(teacher.Numbers(), "7 5");
    pupil.DragBetween(teacher.Cell(1, 0), teacher.Cell(0, 9));
    EXPECT_EQ(teacher.Numbers(), "7 6");
    pupil.DragBetween(teacher.Cell(0, 0), teacher.Middle("btnFlash(4)"));
    EXPECT_EQ(teacher.Numbers(), "6 5");

    // The text "01" gets no verdict at all, rather than a wrong one.
    EXPECT_EQ(Verdict(pupil, "01"), std::nullopt);
    pupil.Click(Command::Redo);
    EXPECT_EQ(Verdict(pupil, "1"), true);
    EXPECT_EQ(context_.Score, 0);

    teacher.Fill(1, 4);
    pupil.DragBetween(teacher.Cell(0, 1), teacher.Cell(1, 9));
    pupil.Click(Command::Recycle);
    EXPECT_EQ(teacher.Numbers(), "6 5") << "the feedback locks the palette, the other box and the bin";
    // Once Redo unlocks the board, the same click takes one picture from box 0, so both labels
    // fall by one.
    pupil.Click(Command::Redo);
    pupil.Click(Command::Recycle);
    EXPECT_EQ(teacher.Numbers(), "5 4");
  });
}

TEST_F(TeacherBoards, ANewBoardForgetsTheSelectedPictureAndABoxHoldsTwenty) {
  Visit("frmCongHinhGV", "1103g", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const Teacher teacher{window, pupil};
    teacher.Fill(0, 3);
    // Dropping a picture on its own cell selects it without moving it. Next must clear that
    // selection, or the bin would act on a picture of the old board.
    pupil.DragBetween(teacher.Cell(0, 2), teacher.Cell(0, 2));
    pupil.Click(Command::Next);
    pupil.Click("picDem(0)");
    pupil.Click(Command::Recycle);
    EXPECT_EQ(teacher.Numbers(), "0 0");
    teacher.Fill(0, 21);
    teacher.Fill(1, 20);
    EXPECT_EQ(teacher.Numbers(), "20 20");
    EXPECT_EQ(Verdict(pupil, "40"), true);
    EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty());
  });
}

TEST_F(TeacherBoards, ComparedPicturesStayInTheirBoxes) {
  Visit("frmSoSanhGV", "1102g", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const Teacher teacher{window, pupil};
    // Two empty boxes compare as 0 = 0.
    EXPECT_EQ(Verdict(pupil, "="), true);
    pupil.Click(Command::Redo);
    teacher.Fill(0, 3);
    teacher.Fill(1, 5);
    // In the subtraction window such a drag moves a picture; here both counts must stay.
    pupil.DragBetween(teacher.Cell(1, 0), teacher.Cell(0, 9));
    EXPECT_EQ(teacher.Numbers(), "3 5");
    EXPECT_EQ(Verdict(pupil, ">"), false);
    pupil.Click(Command::Redo);
    EXPECT_EQ(Verdict(pupil, "<"), true);
  });
}

TEST_F(TeacherBoards, EachDropIsCountedAloudWhileTheSoundIsOn) {
  const QTemporaryDir folder;
  // The guard must be made before TMPDIR changes, because its capture reads the old path at that
  // moment. Being declared after the folder, it also restores the variable before the folder is
  // deleted.
  const auto restore = qScopeGuard([before = QDir::tempPath()] { qputenv("TMPDIR", before.toUtf8()); });
  qputenv("TMPDIR", folder.path().toUtf8());
  const auto spoken = [&] {
    // With no file the list is empty, value(0) gives an empty name, and the test below returns
    // empty bytes without opening anything.
    const QStringList files = QDir(folder.path()).entryList({"*.mp3"});
    QFile file(folder.filePath(files.value(0)));
    return !files.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  Visit("frmDemGV", "1101g", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const Teacher teacher{window, pupil, 8, 4};
    teacher.Fill(0, 4);
    // The sound must be that of the fourth count ("bốn" is four), not of an earlier drop.
    EXPECT_TRUE(spoken() == JoinWordSounds(window.Display().Media(), "bốn"));
    pupil.Click(Command::Redo);
    pupil.Click(Command::Sound);
    // The grid has 8 x 4 = 32 cells, so 33 drags leave the box full at 32.
    teacher.Fill(0, 33);
    EXPECT_TRUE(spoken().isEmpty());
    EXPECT_EQ(Verdict(pupil, "32"), true);
  });
}

// The feedback stands on the board beside the count that it judges, clear of a full board, whichever the verdict.
TEST_F(TeacherBoards, TheFeedbackOfACountStandsOnTheBoard) {
  Visit("frmDemGV", "1101g", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const Teacher teacher{window, pupil, 8, 4};
    teacher.Fill(0, 32);
    for (const auto& [typed, right] : {std::pair{"31", false}, std::pair{"32", true}}) {
      EXPECT_EQ(Verdict(pupil, typed), right);
      ExpectFeedbackOnTheBoard(window, typed);
      EXPECT_EQ(robot::LayoutFaults(window), QStringList()) << typed;
      pupil.Click(Command::Redo);
    }
  });
}

// A click on the bin takes out the picture that the teacher pressed last, and none where she pressed none, however
// many the box holds.
TEST_F(TeacherBoards, AClickOnTheBinTakesOutOnlyThePicturePressed) {
  Visit("frmNhanbietso", "N1150", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const Teacher teacher{window, pupil, 6, 5};
    const auto count = [&] { return dynamic_cast<Label&>(*window.Find("lblDA")).Text(); };
    for (const int pictures : {1, 2, 3}) {
      // Next must also clear the selection of the round before, or the first click on the bin
      // would take a picture.
      pupil.Click(Command::Next);  // an empty board
      teacher.Fill(0, pictures);
      pupil.Click(Command::Recycle);
      EXPECT_EQ(count(), QString::number(pictures)) << "a click alone took one of " << pictures;
      pupil.DragBetween(teacher.Cell(0, 0), teacher.Cell(0, 0));  // pressed where it stands
      pupil.Click(Command::Recycle);
      EXPECT_EQ(count(), QString::number(pictures - 1)) << "the picture pressed stayed, of " << pictures;
      pupil.Click(Command::Recycle);
      EXPECT_EQ(count(), QString::number(pictures - 1)) << "a second click took another of " << pictures;
    }
  });
}

TEST_F(TeacherBoards, ANumberCardIsDraggedToTheTargetAndAWrongOneIsCorrected) {
  // Even with this setting off, the right count has to appear after a wrong card.
  context_.Settings.ShowSolution = false;
  Visit("frmNhanbietso", "N1150", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const Teacher teacher{window, pupil, 6, 5};
    EXPECT_EQ(context_.ProblemCount, 1);
    teacher.Fill(0, 1);
    pupil.DragBetween(teacher.Cell(0, 0), teacher.Middle("btnFlash(4)"));  // into the bin
    // A card dropped on a picture cell instead of the target is no answer, so the check gives no
    // verdict.
    pupil.DragBetween(teacher.Middle("lblso(0)"), teacher.Cell(0, 29));
    EXPECT_EQ(Verdict(pupil), std::nullopt);
    // The card chosen is framed in the colour of its verdict, as a box is.
    const auto verdict = [&] {
      for (const QGraphicsItem* child : window.Find("imgso")->childItems()) {
        // Plain items give null here and are skipped. An empty result means either that no frame
        // exists or that the frame shows no verdict yet.
        if (const auto* frame = dynamic_cast<const CardVerdict*>(child->toGraphicsObject())) return frame->Shown();
      }
      return std::optional<bool>();
    };
    pupil.DragBetween(teacher.Middle("lblso(0)"), teacher.Middle("imgso"));
    EXPECT_EQ(verdict(), std::nullopt);
    EXPECT_EQ(Verdict(pupil), false);
    EXPECT_EQ(verdict(), false);
    EXPECT_TRUE(window.Find("lblDA")->isVisible());
    EXPECT_EQ(dynamic_cast<Label&>(*window.Find("lblDA")).Text(), "0");

    // After five clicks the card at lblso(1) has to be the right one for 17 pictures.
    for (int turn = 0; turn < 5; ++turn) pupil.Click("picTruoc");
    pupil.Click(Command::Next);
    teacher.Fill(0, 17);
    pupil.DragBetween(teacher.Middle("lblso(1)"), teacher.Middle("imgso"));
    EXPECT_EQ(Verdict(pupil), true);
    EXPECT_EQ(verdict(), true);
  });
}

}  // namespace
}  // namespace quorvia
