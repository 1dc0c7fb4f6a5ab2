/*
 * Stands in for the person at the shell: tests queue scripts, and windows that open take the
 * oldest script of their kind. Stage windows are noticed through the screen's OnWindowShown and
 * modal dialogs through an event filter on the application; both put Attend off to the event loop.
 * Scripts therefore have to be queued before the call that opens their window. Message boxes take
 * no script, as answer_yes_ decides their button. The destructor puts the environment back and
 * expects both queues to be used up.
 */
#include "shell/shell_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include "art/art.h"
#include "catalogue/catalogue_file.h"
#include "lessons/lesson_file.h"
#include "platform/forms.h"
#include "platform/stage/label.h"

namespace quorvia {
namespace {

template <typename Window>
void RunNext(std::deque<std::function<void(Window&)>>& scripts, Window& window) {
  // The assertion returns from here alone, so Attend still goes on to close the window.
  ASSERT_FALSE(scripts.empty()) << "nobody expected " << window.objectName();
  const auto script = std::move(scripts.front());
  // Off the queue before it runs, so that a window opened from inside the script gets the next
  // script and not this one again.
  scripts.pop_front();
  script(window);
}

}  // namespace

ShellFixture::ShellFixture() {
  qputenv("XDG_CONFIG_HOME", own_settings_.toUtf8());
  // Qt's own settings, such as the file dialog's last folder, keep the folder of their first use unless told again.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, own_settings_);
  qputenv("XDG_RUNTIME_DIR", folder_.path().toUtf8());  // the locks go with the folder
  ApplyFormStyle();
  AddArt(screen_.Media());
  const QString catalogue = folder_.filePath(kCatalogueFile);
  QDir().mkpath(QFileInfo(catalogue).path());
  EXPECT_TRUE(WriteCatalogueFile(catalogue, ActionCatalogue(1)));

  classroom_.RunAction = [this](const QString& action) {
    const char* role = context_.ActionRole == Role::Teacher ? "teacher" : "pupil";
    played_ << QString("%1 %2 %3").arg(action).arg(context_.ActionGrade).arg(role);
  };
  screen_.OnWindowShown = [this](StageWindow& window) {
    if (window.objectName() != "frmStart") QTimer::singleShot(0, &window, [this, &window] { Attend(window); });
  };
  qApp->installEventFilter(this);
}

ShellFixture::~ShellFixture() {
  // A null value means that the variable was not set, so it is removed again instead of being left
  // as empty text.
  config_variable_.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config_variable_);
  runtime_variable_.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", runtime_variable_);
  qApp->removeEventFilter(this);
  EXPECT_TRUE(form_scripts_.empty() && window_scripts_.empty()) << "an expected window never opened";
}

bool ShellFixture::eventFilter(QObject* watched, QEvent* event) {
  auto* form = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
  if (form && form->isModal()) QTimer::singleShot(0, form, [this, form] { Attend(*form); });
  return false;
}

void ShellFixture::Attend(QDialog& form) {
  if (const auto* box = qobject_cast<QMessageBox*>(&form)) {
    messages_ << box->text();
    QAbstractButton* yes = box->button(QMessageBox::Yes);
    (yes && answer_yes_ ? yes : box->escapeButton())->click();
    return;
  }
  RunNext(form_scripts_, form);
  // A script that accepted the form has hidden it already; rejecting it now would overwrite its
  // result.
  if (form.isVisible()) form.reject();
}

void ShellFixture::Attend(StageWindow& window) {
  RunNext(window_scripts_, window);
  window.Close();
}

void ShellFixture::Click(StageWindow& window, const QString& item_name) {
  const Item* item = window.Find(item_name);
  ASSERT_TRUE(item) << item_name;
  // The click goes to a point of the viewport and not to the item, so an item lying on top of this
  // one would get it.
  QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, window.mapFromScene(item->sceneBoundingRect().center()));
}

void ShellFixture::Click(QDialog& form, const QString& button_name) {
  auto* button = form.findChild<QAbstractButton*>(button_name);
  ASSERT_TRUE(button) << button_name;
  button->click();
}

void ShellFixture::Type(QDialog& form, const QString& box_name, const QString& text) {
  auto* box = form.findChild<QLineEdit*>(box_name);
  ASSERT_TRUE(box) << box_name;
  box->clear();
  // The letter travels as the event's text and not as a key code, which lets through letters such
  // as "ộ" that have no key.
  for (const QChar character : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), {});
}

QString ShellFixture::TextOf(const StageWindow& window, const QString& label_name) {
  // The cast of a null pointer is null, so a missing item, one that is no label and a hidden label
  // all give the same text.
  const auto* label = dynamic_cast<const Label*>(window.Find(label_name));
  return label && label->isVisible() ? label->Text() : "(not shown)";
}

LessonHeader ShellFixture::SampleLesson(int item_count) {
  LessonHeader lesson{.Title = "Phép cộng", .Description = "Ôn tập", .CreatedDate = QDate(2024, 9, 5)};
  // Three items get the grades 2, 4, 4 and the kinds 0, 1, 0.
  for (int index = 0; index < item_count; ++index) {
    const QString number = QString::number(index + 1);
    lesson.Items.push_back({.ID = "ID" + number,
                            .Name = "Bài " + number,
                            .ActionCode = "A" + number,
                            .Grade = index == 0 ? 2 : 4,
                            .Minutes = 7,
                            .Kind = index % 2,
                            .Description = "Mô tả " + number});
  }
  return lesson;
}

QString ShellFixture::Store(const QString& file_name, const LessonHeader& lesson) const {
  const QString path = folder_.filePath(file_name);
  EXPECT_TRUE(WriteLessonFile(path, lesson));
  return path;
}

}  // namespace quorvia
