/*
 * Opens four forms on work areas of several sizes and compares their text and outer size. Measure
 * fits forms to an area, opens one and inspects it while it is up; the test then sets the looks
 * against each other. The fitting outlasts a form, so the fixture undoes it at the end.
 */
#include <QAbstractButton>
#include <QLabel>

#include "catalogue/catalogue_file.h"
#include "lessons/lesson_file.h"
#include "platform/forms.h"
#include "shell/editing/lesson_information_window.h"
#include "shell/editing/new_lesson_window.h"
#include "shell/lesson_dialogs.h"
#include "shell/options_window.h"
#include "shell/shell_fixture.h"

namespace quorvia {
namespace {

struct Look {
  int TextPixels = 0;
  QSize Size;
};

class FormScale : public ShellFixture {
 protected:
  // The last Measure leaves forms fitted to 1280 by 1024; this fits them to the fixture's screen
  // again.
  ~FormScale() override { FitFormsTo(screen_.size()); }

  // Opens the form on a work area of that size and notes how it looks, after checking that it fits the area and
  // shows every text whole.
  Look Measure(const QSize& area, const std::function<void()>& open) {
    FitFormsTo(area);
    Look look;
    // The inspection is set up before open() runs, and fills look by reference while the form is
    // shown.
    InNextForm([&](QDialog& form) {
      look = {QFontInfo(form.font()).pixelSize(), form.size()};
      EXPECT_LE(form.width(), area.width()) << form.objectName();
      EXPECT_LE(form.height(), area.height()) << form.objectName();
      for (const QWidget* text : form.findChildren<QWidget*>()) {
        if (!text->isVisible() || !(qobject_cast<const QLabel*>(text) || qobject_cast<const QAbstractButton*>(text))) {
          continue;
        }
        // Wrapped text has no single least width, so its height is judged at the width it was
        // given; other text must have its full size hint.
        const int least_height = text->hasHeightForWidth() ? text->heightForWidth(text->width()) : 0;
        const QSize least = text->hasHeightForWidth() ? QSize(0, least_height) : text->sizeHint();
        EXPECT_GE(text->width(), least.width()) << form.objectName().toStdString() << ' ' << text->objectName();
        EXPECT_GE(text->height(), least.height()) << form.objectName().toStdString() << ' ' << text->objectName();
      }
    });
    open();
    return look;
  }

  ActionCatalogue catalogue_ = ActionCatalogue(1);
};

TEST_F(FormScale, FormsGrowWithTheScreenAsTheStageDoes) {
  LessonHeader guarded = SampleLesson();
  guarded.PasswordFlag = LessonHeader::kPasswordsApply;
  guarded.ReadPassword = "doc";
  const QString path = Store("guarded.math", guarded);
  OpenLesson open{guarded, path, Access::Full};
  const std::vector<std::pair<const char*, std::function<void()>>> forms = {
      {"options", [this] { ShowOptions(classroom_); }},
      {"new lesson", [this] { CreateLesson(classroom_, catalogue_); }},
      {"lesson information", [&] { EditLessonInformation(classroom_, open); }},
      {"password",
       [&] {
         OpenLesson opened;
         OpenLessonWithPrompts(&screen_, path, opened);
       }},
  };
  // The stage of a 1920 by 1080 screen is 1080 / 768 times as large as on 1024 by 768, and so are forms.
  constexpr double kGrowth = 1080.0 / 768;
  for (const auto& [name, open_form] : forms) {
    SCOPED_TRACE(name);
    const Look small = Measure({1024, 768}, open_form);
    const Look wide = Measure({1366, 768}, open_form);
    const Look large = Measure({1920, 1080}, open_form);
    // Here the look is dropped and the checks inside Measure count: height grows by 1.33 but width
    // by 1.25, so growth by height alone could make a form too wide.
    Measure({1280, 1024}, open_form);
    EXPECT_EQ(small.TextPixels, 17);
    // From 1024 to 1366 the width alone grows, and the unchanged height holds the text at 17
    // pixels.
    EXPECT_EQ(wide.TextPixels, small.TextPixels);
    // 17 times 1.406 is 23.9, and text has whole pixels: 24 gives 1.412, within the tolerance,
    // while 23 or 25 falls outside it.
    EXPECT_NEAR(double(large.TextPixels) / small.TextPixels, kGrowth, 0.05);
    EXPECT_NEAR(double(large.Size.width()) / small.Size.width(), kGrowth, 0.08);
    EXPECT_NEAR(double(large.Size.height()) / small.Size.height(), kGrowth, 0.08);
  }
}

}  // namespace
}  // namespace quorvia
