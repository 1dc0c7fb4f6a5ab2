/*
 * Runs exercise windows and teacher's panels against a program folder in which chosen data files
 * have been removed, shortened or overwritten, and checks what the user is told. A scratch folder
 * of links to the real program is built and spoilt first, and the exercise fixture then starts on
 * that folder. One parameterised test clicks through eight problems of a window, gathering texts
 * from the window and from message boxes. The other fills in a panel, presses OK and expects a
 * refusal that names the table. Each row of the parameter lists pairs a kind of damage with the
 * text expected.
 */
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "robot/teacher.h"
#include "support/exercise_fixture.h"
#include "teacher_input/input_dialog.h"

// A window whose table, picture or sound is missing or damaged says so, naming the file, and can still be used.
namespace quorvia {
namespace {

// Missing removes the file, Cut keeps the first third of its bytes, and Garbage keeps its length
// but overwrites every byte with one value.
enum class Damage { Missing, Cut, Garbage };

struct Spoilt {
  const char* Files;  // under Common/; the name may hold wildcards
  Damage Done;
  const char* Window;
  const char* Code;
  const char* Says;  // in one of the problems shown, or nullptr where the window does without the file
};

// GoogleTest prints a failing case through this. The damage appears as its place in the enum, so a
// cut ListTD.gif reads "AnhDem/50x50/ListTD.gif 1 frmTQType1_General".
void PrintTo(const Spoilt& c, std::ostream* out) {
  *out << c.Files << " " << static_cast<int>(c.Done) << " " << c.Window;
}

// A copy of the program folder, its files linked, in which the files under Common/ that `names` gives are damaged.
class ScratchProgram {
 protected:
  ScratchProgram(const QString& names, Damage done) {
    const QDir from(ProgramDir());
    QDirIterator files(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString file = files.next();
      const QString copy = folder_.filePath(from.relativeFilePath(file));
      // Linking does not create folders, so the parent of each link must exist first.
      QDir().mkpath(QFileInfo(copy).path());
      QFile::link(file, copy);
    }
    // The path is split because entryList matches wildcards against names within one folder: they
    // work in the last part of the pattern, and subfolders are not searched.
    const QFileInfo pattern(folder_.filePath("Common/" + names));
    const QStringList damaged = QDir(pattern.path()).entryList({pattern.fileName()}, QDir::Files);
    // A pattern that matches nothing would damage nothing, and a case that expects no message
    // could then pass without testing anything.
    EXPECT_FALSE(damaged.isEmpty()) << names.toStdString();
    for (const QString& name : damaged) Spoil(QDir(pattern.path()).filePath(name), done);
  }

  QString Dir() const { return folder_.path(); }

 private:
  // Returns void because the ASSERT macros leave the function with a plain return, which a
  // constructor or a function with a result does not allow.
  static void Spoil(const QString& path, Damage damage) {
    // The target is looked up and read while the link still exists; after the removal the path
    // leads nowhere.
    QFile original(QFileInfo(path).symLinkTarget());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    // The link has to go before anything is written: opening it for writing would follow it and
    // overwrite the program's own file.
    QFile::remove(path);
    if (damage == Damage::Missing) return;
    QFile spoilt(path);
    ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly));
    // Of 10 bytes, Cut leaves the first 3 and Garbage writes 10.
    spoilt.write(damage == Damage::Cut ? bytes.left(bytes.size() / 3) : QByteArray(bytes.size(), '\xb7'));
  }

  // Deletes the scratch folder when the fixture ends, which removes the links and not the files
  // they point to.
  QTemporaryDir folder_;
};

class DamagedFiles : public ScratchProgram, public ExerciseFixture, public testing::WithParamInterface<Spoilt> {
 protected:
  // ScratchProgram must stay the first base: bases are built in the order of the class's list, so
  // the files are already spoilt when ExerciseFixture receives the folder, and the folder outlives
  // that fixture.
  DamagedFiles() : ScratchProgram(GetParam().Files, GetParam().Done), ExerciseFixture(Dir()) {}
};

TEST_P(DamagedFiles, TheWindowSaysSoAndGoesOn) {
  const Spoilt& c = GetParam();
  bool said = false;
  // A message box is read and closed, as the teacher would.
  QTimer boxes;
  // A modal box may hold up the click that opened it until it is closed, so the box is handled
  // from a timer, which also fires inside the box's own event loop.
  QObject::connect(&boxes, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      if (c.Says && box->text().contains(QString(c.Says))) said = true;
      box->accept();
    }
  });
  boxes.start(10);
  Visit(c.Window, c.Code, [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (int problem = 0; problem < 8; ++problem) {
      // Read before the clicks, since Next replaces the problem; one sighting among the eight is
      // enough.
      if (c.Says && Texts(window).join(u'\n').contains(QString(c.Says))) said = true;
      pupil.Click(Command::Speak);
      pupil.Click(Command::Hint);
      pupil.Click(Command::Check);
      pupil.Click(Command::Next);
    }
  });
  // Without an expected text, the case asks just that the window gets through all the clicks.
  if (c.Says) {
    EXPECT_TRUE(said) << c.Says;
  }
}

constexpr auto kAnyPicture = "Thiếu hình";

INSTANTIATE_TEST_SUITE_P(
    Tables, DamagedFiles,
    testing::Values(
        Spoilt{"AnhDem/50x50/ContentQ.gif", Damage::Missing, "frmTQType1_General", "FTQ1_2102", "ContentQ.gif"},
        Spoilt{"AnhDem/50x50/ContentQ.gif", Damage::Garbage, "frmTQType1_HS", "1250", "ContentQ.gif"},
        Spoilt{"AnhDem/50x50/ListTD.gif", Damage::Missing, "frmTQType1_GV", "TQ124", "ListTD.gif"},
        Spoilt{"AnhDem/50x50/ListTD.gif", Damage::Cut, "frmTQType1_General", "FTQ1_2102", nullptr},
        Spoilt{"AnhDem/50x50/debaitd2.gif", Damage::Garbage, "frmTQType1_General2", "FTQ2_3101", "debaitd2.gif"},
        Spoilt{"AnhDem/50x50/debaitd2.gif", Damage::Cut, "frmTQType1_General2", "FTQ2_3101", nullptr},
        Spoilt{"AnhDem/50x50/TQUnit.gif", Damage::Missing, "frmTQUnitReduction", "FUR_3201", "TQUnit.gif"},
        Spoilt{"AnhDem/50x50/TQPercent.gif", Damage::Garbage, "frmTQPercentRation", "TQ5102", "TQPercent.gif"},
        Spoilt{"AnhDem/50x50/TQphysics1.gif", Damage::Missing, "frmTQphysics", "FTQPh5201", "TQphysics1.gif"},
        Spoilt{"AnhDem/50x50/TQphysics1.gif", Damage::Cut, "frmTQphysics", "FTQPh5203b", nullptr},
        Spoilt{"AnhDem/50x50/Find2Number_*.gif", Damage::Missing, "frmFind2number", "FF2N4101a_1", "Find2Number_A.gif"},
        Spoilt{"AnhDem/50x50/TQChart.gif", Damage::Missing, "frmTQChart", "C4101", "TQChart.gif"},
        Spoilt{"AnhDem/50x50/TQChart.gif", Damage::Cut, "frmTQChart", "C4101", nullptr},
        Spoilt{"AnhDem/50x50/TQMap.gif", Damage::Garbage, "frmTQMapScale", "C4201", "TQMap.gif"},
        Spoilt{"AnhDem/50x50/GeomRectangle.gif", Damage::Garbage, "frmGeomRectangle", "G3104", nullptr},
        Spoilt{"Khac/hinh/htruhcau.gif", Damage::Missing, "frmHTruCau", "G5212", "htruhcau.gif"},
        Spoilt{"Khac/TienVN/data.gif", Damage::Missing, "frmSoSanhTVN", "TVN2203c", "data.gif"},
        Spoilt{"Khac/TienVN/data.gif", Damage::Garbage, "frmTinhtoanTVN", "TVN3211", "data.gif"}));

INSTANTIATE_TEST_SUITE_P(
    PicturesAndSounds, DamagedFiles,
    testing::Values(Spoilt{"Khac/TienVN/*.png", Damage::Garbage, "frmTinhtoanTVN", "TVN3211", kAnyPicture},
                    Spoilt{"Khac/TienVN/*.png", Damage::Missing, "frmSoSanhTVN", "TVN2203c", kAnyPicture},
                    Spoilt{"AnhDem/50x50/*.png", Damage::Garbage, "frmTQType1_HS", "1250", nullptr},
                    Spoilt{"Khac/hinh/*.png", Damage::Cut, "frmHTruCau", "G5212", nullptr},
                    Spoilt{"Khac/Doluong/qua/*.png", Damage::Missing, "frmCan", "M2107", nullptr},
                    Spoilt{"Khac/Doluong/qua/*.png", Damage::Garbage, "frmCan", "M3107", nullptr},
                    Spoilt{"Sound/*.mp3", Damage::Missing, "frmDocVietSo", "N5110a", "Lỗi ghi tệp"},
                    Spoilt{"Sound/*.wav", Damage::Garbage, "frmCountLearn21", "", nullptr}));

// A teacher's panel whose table is missing or damaged names it, and makes no problem.
struct SpoiltPanel {
  // Serves both as the end of the path to damage and as the text sought in the panel's message.
  const char* Table;  // under Common/AnhDem/50x50/, and named so by the panel
  Damage Done;
  TeacherPanel Panel;
  // Steps separated by semicolons and carried out in order, so "OptTypeChart=1;CmdRnd" chooses a
  // type and then presses a button.
  const char* Values;  // what the teacher chooses and types before OK
};

void PrintTo(const SpoiltPanel& c, std::ostream* out) { *out << c.Table << " " << c.Values; }

class DamagedPanelTables : public ScratchProgram,
                           public ExerciseFixture,
                           public testing::WithParamInterface<SpoiltPanel> {
 protected:
  DamagedPanelTables()
      : ScratchProgram(QString("AnhDem/50x50/") + GetParam().Table, GetParam().Done), ExerciseFixture(Dir()) {}
};

TEST_P(DamagedPanelTables, ThePanelSaysSoAndTakesNoProblem) {
  const SpoiltPanel& c = GetParam();
  InputDialog dialog(program_.Room().Display, context_, InputPanel(c.Panel));
  dialog.show();
  // The button that reads the table says so at once, or OK does.
  robot::FillInput(dialog, QString(c.Values).split(u';'));
  // Kept before OK is pressed, because that may replace the message a button has already shown.
  const QString before_ok = dialog.Message();
  EXPECT_FALSE(robot::PressOk(dialog));
  EXPECT_THAT((before_ok + "\n" + dialog.Message()).toStdString(), testing::HasSubstr(c.Table));
}

// The typed numbers suit their problems, so that the table is what stands in the way: 120 shared
// among 4 gives 30 each, and 90 then fills 3. Order matters for the two numbers: cmdnhapDL clears
// the boxes as it opens the second page, so 12 and 8 come after it.
constexpr SpoiltPanel kSpoiltPanels[] = {
    {"TQChart.gif", Damage::Missing, TeacherPanel::Chart, "OptTypeChart=1;CmdRnd"},
    {"TQUnit.gif", Damage::Garbage, TeacherPanel::UnitReduction, "OptDangBai=1;txtXPQ0=120;txtXPQ1=4;txtXPQ3=90"},
    {"TQphysics1.gif", Damage::Missing, TeacherPanel::Motion, "TxtInpPhysic(0)=120;TxtInpPhysic(2)=3"},
    {"TQMap.gif", Damage::Missing, TeacherPanel::MapScale, "OptChuDeChHet=1"},
    {"TQPercent.gif", Damage::Missing, TeacherPanel::Percentage, "OptProbType=1;TxtInvalue(0)=40;TxtInvalue(1)=10"},
    {"Find2Number_B.gif", Damage::Missing, TeacherPanel::TwoNumbers,
     "OptProType=1;OptItype=1;cmdnhapDL;TxtInPNum0=12;TxtInPNum1=8"},
    {"ContentQ.gif", Damage::Missing, TeacherPanel::OneStepStory, "OptOp_tq1=0;8;5"},
    {"debaitd2.gif", Damage::Garbage, TeacherPanel::TwoStepStory, "OptOp=0;8;5"},
    {"ContentQ.gif", Damage::Missing, TeacherPanel::CounterStory, "OptOp=0;CmdSinhDL"},
};
INSTANTIATE_TEST_SUITE_P(WordProblems, DamagedPanelTables, testing::ValuesIn(kSpoiltPanels));

}  // namespace
}  // namespace quorvia
