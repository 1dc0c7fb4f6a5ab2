#include <QPainter>

#include "art/measures/clocks.h"
#include "core/time/time_units.h"
#include "platform/forms.h"
#include "teacher_input/checks/time/clocks.h"
#include "teacher_input/checks/time/time_units.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

const QStringList kFaces{"Hình tròn", "Hình hoa", "Đồng hồ đeo tay", "Hình ngôi nhà", "Đồng hồ số"};
constexpr int kPreviewPixels = 150;
// The preview shows the typed time once it is one, and until then a time at which the hands stand apart.
constexpr int kPreviewHour = 10;
constexpr int kPreviewMinute = 10;

// What each level asks for, with a clock alone and beside an activity.
const char* const kLevelNotes[][2] = {
    {"Xem giờ chẵn từ 1 đến 12 giờ", "Xem giờ chẵn từ 6 đến 11, hoặc từ 14 đến 22"},
    {"Xem giờ chẵn từ 1 đến 24 giờ", "Xem giờ chẵn từ 6 đến 11, hoặc từ 14 đến 22"},
    {"Xem giờ chẵn từ 1 đến 24 giờ, phút từ 1 đến 30", "Xem giờ chẵn từ 6 đến 11, hoặc từ 14 đến 22, phút từ 1 đến 30"},
    {"Xem giờ chẵn từ 1 đến 24 giờ, phút từ 1 đến 60", "Xem giờ chẵn từ 6 đến 11, hoặc từ 14 đến 22, phút từ 1 đến 60"},
    {"Xem giờ, phút bất kỳ", "Xem giờ từ 6 đến 11, hoặc từ 14 đến 22, phút bất kỳ"},
};

// The chosen face, as the exercise will draw it.
class ClockPreview final : public QWidget {
 public:
  ClockPreview() { setFixedSize(FormSize({kPreviewPixels, kPreviewPixels})); }

  void Show(int face, int hour, int minute) {
    face_ = face;
    hour_ = hour;
    minute_ = minute;
    update();
  }

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintClock(painter, rect(), face_, hour_, minute_);
  }

  int face_ = 2;
  int hour_ = kPreviewHour;
  int minute_ = kPreviewMinute;
};

// A clock to read, alone or beside a child's activity, at a level and with a face that the teacher chooses.
void ClockReadingPanel(Panel& panel) {
  panel.PrefixRefusals();
  List& layout = panel.AddList("Cmbisclock", "Chọn kiểu bài toán", {"Xem đồng hồ", "Toán đố với thời gian"});
  List& face = panel.AddList("cmbClock", "Chọn kiểu đồng hồ", kFaces);
  List& level = panel.AddList("CmbLevel", "Chọn loại câu hỏi", Numbered(1, 5, "Mức %1"));
  QLabel& note = panel.AddText("lblMucDo");
  const Boxes time = panel.AddBoxTable("txtValue", "Thông tin giờ phút", 1, {"giờ", "phút"}, Digits(2));
  auto& preview = static_cast<ClockPreview&>(panel.AddWidget("swfClock", new ClockPreview));
  Box& hour = *time[0];
  Box& minute = *time[1];

  const auto is_reading = [&layout] { return layout.Index() == 0; };
  const auto show_preview = [&] {
    const Whole typed_hour = IsNaturalNumber(hour.text()) ? hour.text().toInt() : 0;
    const Whole typed_minute = IsNaturalNumber(minute.text()) ? minute.text().toInt() : 0;
    const bool is_time = typed_hour >= 1 && typed_hour <= 24 && typed_minute < 60;
    preview.Show(face.Index() + 1, is_time ? static_cast<int>(typed_hour) : kPreviewHour,
                 is_time ? static_cast<int>(typed_minute) : kPreviewMinute);
  };
  // The digital face would show the minutes that the higher levels ask, and an activity is drawn beside a dial.
  const auto offer_digital_face = [&](bool offered) {
    const bool offers = face.Texts().size() == kClockFaces;
    if (offered == offers) return;
    const int selected = face.Index() == kDigitalFace - 1 ? 0 : face.Index();
    face.SetTexts(offered ? kFaces : kFaces.mid(0, kClockFaces - 1), selected);
  };

  face.OnChoice(show_preview);
  hour.OnChange(show_preview);
  minute.OnChange(show_preview);
  // The handlers outlive this function: they hold the controls by reference and the helpers by value.
  level.OnChoice([&, is_reading, offer_digital_face] {
    const bool whole_hours = level.Index() <= 1;
    minute.setVisible(!whole_hours);
    minute.setText(whole_hours ? "0" : "");
    offer_digital_face(is_reading() && level.Index() <= 2);
    note.setText(kLevelNotes[level.Index()][is_reading() ? 0 : 1]);
    note.show();
    panel.HideMessage();
  });
  layout.OnChoice([&, is_reading, offer_digital_face] {
    panel.SetCaption(level, is_reading() ? "Chọn loại câu hỏi" : "Chọn mức độ câu hỏi");
    if (!is_reading()) {
      offer_digital_face(false);
      hour.clear();
    }
    level.Select(0);
  });
  face.Select(1);
  panel.OpenOnItem({{level, &Problem::ClockLevel}});
  note.hide();  // until the teacher changes the level

  panel.OnAccept([&](Problem& draft) {
    CheckClock({hour.text(), minute.text()},
               {.Layout = layout.Index() + 1, .Level = level.Index() + 1, .Face = face.Index() + 1}, draft);
  });
}

// The larger units of the pairs that can be converted, in the order of the choice.
constexpr Whole kConvertedUnits[]{1, 2, 3, 4, 6, 7};

// An amount of time to convert between two neighbouring units, as one number or in both units.
void TimeUnitPanel(Panel& panel) {
  panel.PrefixRefusals();
  Options& pair = panel.AddOptions(
      "optTime",
      "Chọn đơn vị:", {"phút - giây", "giờ - phút", "ngày - giờ", "tuần - ngày", "năm - tháng", "thế kỉ - năm"});
  Options& direction = panel.AddOptions("OptNho", "Kiểu đổi:", {"Từ đơn vị nhỏ sang lớn", "Từ đơn vị lớn sang nhỏ"});
  Options& level = panel.AddOptions("OptDongian", "Mức độ:", {"Đơn giản", "Phức tạp"});
  const Boxes amount = panel.AddBoxTable("txtinput", "Nhập dữ liệu cần đổi:", 1, {"giây", "phút"}, Digits(5));

  const auto conversion = [&] {
    return TimeConversion{.Unit = kConvertedUnits[pair.Index()],
                          .Kind = static_cast<TimeConversionKind>(level.Index() + 1),
                          .Direction = static_cast<TimeConversionDirection>(direction.Index())};
  };
  // The boxes keep what was typed in them; a hidden box is not read.
  const auto lay_out = [&, amount, conversion] {
    const TimeConversionUnits units = GetConvertUnitNames(conversion());
    panel.SetCaption(*amount[0], units.QuestionUnit);
    panel.SetCaption(*amount[1], units.QuestionUnit2);
    amount[1]->setVisible(!units.QuestionUnit2.isEmpty());
    panel.HideMessage();
    amount[0]->setFocus();
  };
  pair.OnChoice(lay_out);
  direction.OnChoice(lay_out);
  level.OnChoice(lay_out);
  // The window draws the item's units and direction; the item's kind is simple or compound.
  panel.OpenOnItem({{level, &Problem::ProblemKind}});

  panel.OnAccept([amount, conversion](Problem& draft) {
    const bool has_small_part = amount[1]->isVisibleTo(amount[1]->parentWidget());
    CheckTimeUnit({amount[0]->text(), has_small_part ? amount[1]->text() : QString()}, conversion(), draft);
  });
}

}  // namespace

void AddClockPanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::ClockReading), ClockReadingPanel);
  list.Add(InputPanel(TeacherPanel::TimeUnitConversion), TimeUnitPanel);
}

}  // namespace quorvia::input
