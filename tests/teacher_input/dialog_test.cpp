#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "teacher_input/form/controls.h"
#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

using TeacherInput = InputFixture;
using input::Box;
using input::UsableWidgets;
using testing::IsEmpty;

void Press(QWidget& widget, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&widget, &event);
}

// What is pasted keeps to the box's length, and its characters are left to the check.
TEST_F(TeacherInput, FiltersBindTypingAndLimitsPastingToo) {
  const auto dialog = Open(InputKind(EntryPanel::DivisionTable));
  Box& box = *UsableWidgets<Box>(*dialog).front();
  for (const QChar typed : QString("a1/05")) Press(box, Qt::Key_unknown, typed);
  EXPECT_EQ(box.text(), "10");

  QApplication::clipboard()->setText("abc");
  Press(box, Qt::Key_Backspace);
  Press(box, Qt::Key_V, "\x16", Qt::ControlModifier);
  Press(box, Qt::Key_Return, "\r");
  EXPECT_EQ(dialog->Message(), "Lỗi: 1a không phải là một số tự nhiên");

  box.selectAll();
  Press(box, Qt::Key_7, "7");
  Press(box, Qt::Key_Return, "\r");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(problem_.QuestionType, 7);
}

TEST_F(TeacherInput, HidesAnEntryThatIsTheAnswer) {
  const auto dialog = Open(InputKind(EntryPanel::NumberToWrite));
  robot::FillInput(*dialog, {"305"});
  EXPECT_EQ(UsableWidgets<Box>(*dialog).front()->displayText(), "***");
}

TEST_F(TeacherInput, JunkInAnyBoxGetsAMessage) {
  // Every kind of the entry-row dialog, and the panels of other dialogs that take numbers in boxes.
  std::vector requests{kFindX, kTripleRows, kMean, kSequence, kRoman, kOrdering, kDivisibility};
  for (const InputRequest& request : InputPanelRequests()) {
    if (request.Panel == TeacherPanel::ByKind) requests.push_back(request);
  }
  ASSERT_TRUE(std::ranges::all_of(requests, HasInputPanel));

  const QString huge(40, u'9');
  const QStringList junk{"", "-5", "abc", "1,2,3", "٣", huge, huge + ",5", "0," + huge};
  for (const InputRequest& request : requests) {
    const auto dialog = Open(request);
    robot::FillInput(*dialog, {"1"});
    const std::vector<Box*> boxes = UsableWidgets<Box>(*dialog);
    for (Box* spoiled : boxes) {
      for (const QString& text : junk) {
        for (Box* box : boxes) box->setText("2");
        spoiled->setText(text);
        ASSERT_FALSE(robot::PressOk(*dialog)) << input::NameOf(request) << ' ' << text;
        EXPECT_TRUE(NamesWhatToType(dialog->Message()))
            << input::NameOf(request) << " \"" << text << "\": \"" << dialog->Message() << '"';
      }
    }
  }
}

// A choice, a caption or a note writes its numbers of five digits or more in groups, "Dưới 10 000 đồng", as the boards
// do, while the choice reads its text as it was given.
TEST_F(TeacherInput, EveryPanelShowsItsLongNumbersInGroups) {
  for (const InputRequest& request : InputPanelRequests()) {
    const auto dialog = Open(request);
    QStringList shown;
    for (const QComboBox* list : dialog->findChildren<QComboBox*>()) {
      for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    }
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) shown << button->text();
    for (const QLabel* label : dialog->findChildren<QLabel*>()) shown << label->text();
    for (const QString& text : shown)
      EXPECT_THAT(UngroupedNumbers(text), IsEmpty()) << input::NameOf(request) << ": " << text;
  }
  const auto dialog = Open(InputPanel(TeacherPanel::MoneyCalculation));
  EXPECT_THAT(robot::FillInput(*dialog, {"optTien='Dưới 100000 đồng'"}), IsEmpty());
  const auto* level = dialog->findChild<input::Choice*>("optTien");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->Index(), 2);
  QStringList captions;
  for (const QAbstractButton* button : level->findChildren<QAbstractButton*>()) captions << button->text();
  EXPECT_THAT(captions, testing::Contains(QString("Dưới 100\u202F000 đồng")));
}

// A second click on the same place presses the same button: neither a message nor a choice that shows more moves it.
TEST_F(TeacherInput, TheButtonsStayWhereTheyWere) {
  const std::pair<InputRequest, QStringList> cases[] = {
      {InputKind(EntryPanel::DivisionTable), {"abc"}},
      {kFindX, {"abc"}},
      {InputPanel(TeacherPanel::TwoNumbers), {"OptProType=1"}},
      {InputPanel(TeacherPanel::MeasureProduct), {"optTime='khối lượng'"}},
      // A division in two units, then another measure: the rows that this hides and shows leave the buttons alone.
      {InputPanel(TeacherPanel::MeasureSum),
       {"optKDTT='phức hợp'", "cmbDVdo=1", "optKDTT='phức hợp'", "cmbPT=3", "optTime='khối lượng'"}},
  };
  for (const auto& [request, values] : cases) {
    const auto dialog = Open(request);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const auto& ok = *dialog->findChild<QPushButton*>("Command1");
    const QPoint place = ok.mapToGlobal(QPoint());
    const QSize size = dialog->size();
    robot::FillInput(*dialog, values);
    robot::PressOk(*dialog);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(ok.mapToGlobal(QPoint()), place) << input::NameOf(request);
    EXPECT_EQ(dialog->width(), size.width()) << input::NameOf(request);
  }
}

// The panels of the dialog that starts the problem's mode again leave it at 0 where they do not set it; the others
// keep it.
TEST_F(TeacherInput, ResetTheModeAsTheirDialogDoes) {
  const std::pair<InputRequest, Whole> cases[] = {{kCalculator, 0},
                                                  {InputPanel(TeacherPanel::DecimalFractions), 0},
                                                  {InputPanel(TeacherPanel::MonthCalendar), 5},
                                                  {InputPanel(TeacherPanel::CircleDrawing), 5}};
  for (const auto& [request, mode] : cases) {
    problem_.ProblemMode = 5;
    ASSERT_TRUE(robot::PressOk(*Open(request))) << input::NameOf(request);
    EXPECT_EQ(problem_.ProblemMode, mode) << input::NameOf(request);
  }
}

TEST_F(TeacherInput, OnlyAcceptanceChangesTheProblem) {
  context_.ActionRole = Role::Teacher;
  Visit("frmNgang", "P2241", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const auto enter = [&](const QStringList& values) {
      return robot::VisitInput(window, [&](InputDialog& dialog) {
        EXPECT_EQ(UsableWidgets<Box>(dialog).front()->text(), "");
        robot::FillInput(dialog, values);
        robot::PressOk(dialog);
      });
    };
    const int count = context_.ProblemCount;
    ASSERT_TRUE(enter({"1", "x", "42"}));
    ASSERT_TRUE(enter({"7", ":", "0"}));
    EXPECT_EQ(problem_.Operand2, 42);
    EXPECT_EQ(context_.ProblemCount, count);
    pupil.Type("42");
    pupil.Click(Command::Check);
    EXPECT_EQ(context_.Score, RunContext::PointsPerRight);
  });
}

TEST_F(TeacherInput, TypedZerosThatTheAnswerNeedsAreShown) {
  context_.ActionRole = Role::Teacher;
  const std::tuple<const char*, const char*, QStringList, const char*> cases[] = {
      {"frmAddSub2Row", "5102a", {"1,50", "+", "2"}, "1,50"},
      {"frmNhanTP", "5107", {"0,3", "0,10"}, "0,3 × 0,10 ="},
      {"frmChiaNgTpRG", "51111", {"6", "1,50"}, "6|0|0|1|5|0"}};
  for (const auto& [id, code, values, shown] : cases) {
    Visit(id, code, [&](ExerciseWindow& window, robot::Pupil&) {
      robot::VisitInput(window, [&](InputDialog& dialog) {
        robot::FillInput(dialog, values);
        robot::PressOk(dialog);
      });
      // A division shows the typed zeros where the comma has moved: 600 : 150.
      EXPECT_THAT(Texts(window).join(u'|').toStdString(), testing::HasSubstr(shown));
    });
  }
}

}  // namespace
}  // namespace quorvia
