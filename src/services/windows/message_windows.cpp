/*
 * Builds three message windows on the same card size and text area. The two functions run their
 * window with Exec and return once it is closed, so their handlers can refer to local variables.
 * LessonPlaceCard leaves running the window to its user.
 */
#include "services/windows/message_windows.h"

#include "platform/stage/label.h"
#include "services/windows/button.h"

namespace quorvia {
namespace {

constexpr auto kHeading = "Thông báo";
constexpr QSizeF kCard{7000, 3900};
constexpr QRectF kMessage{400, 1130, 6200, 1600};
constexpr TextStyle kMessageStyle{20, colour::kBoard, Face::Friendly};
constexpr QRectF kLeftButton{1200, 2860, 2100, 720};
constexpr QRectF kRightButton{3700, 2860, 2100, 720};
// Ends at 4500 + 2100 = 6600, level with the right edge of the message.
constexpr QRectF kOnlyButton{4500, 2860, 2100, 720};

}  // namespace

std::optional<bool> AskToContinue(Screen& screen) {
  CardWindow window(screen, "Dialog", kCard);
  // Stays empty when Esc closes the window, since nothing but the two answers sets it.
  std::optional<bool> answer;
  const auto answer_with = [&](bool value) {
    // `value` is copied because the parameter is gone by the time the handler runs.
    return [&, value] {
      answer = value;
      window.Close();
    };
  };
  window.AddHeading("?", colour::kBlue, kHeading);
  window.Card().Add<Label>("Có muốn tiếp tục làm bài dạng này nữa hay không?", kMessageStyle, kMessage);
  Named("cmdCo", window.Card().Add<TextButton>("Có", kLeftButton, colour::kGreen, answer_with(true)));
  Named("cmdKhong", window.Card().Add<TextButton>("Không", kRightButton, colour::kRed, answer_with(false)));
  window.OnEnter = answer_with(true);
  window.Exec();
  return answer;
}

void ShowNotice(Screen& screen, const QString& text) {
  CardWindow window(screen, "DialogCom", kCard);
  // Set before the button is made, which is given this same handler; later, the button would get
  // an empty one.
  window.OnEnter = [&window] { window.Close(); };
  window.AddHeading("!", colour::kOrange, kHeading);
  Named("LblMsg", window.Card().Add<Label>(text, kMessageStyle, kMessage));
  Named("cmdCo", window.Card().Add<TextButton>("OK", kOnlyButton, colour::kGreen, window.OnEnter));
  window.Exec();
}

LessonPlaceCard::LessonPlaceCard(Screen& screen, int grade, int topic, int topic_count)
    : CardWindow(screen, "MsgThongBao", kCard) {
  AddHeading("i", colour::kBlue, kHeading);
  Card().Add<Label>(QString("Toán lớp %1\nBài %2 trong %3 bài").arg(grade).arg(topic).arg(topic_count), kMessageStyle,
                    kMessage);
  Named("ImgClose", Card().Add<TextButton>("Đóng", kOnlyButton, colour::kRed, [this] { Close(); }));
}

}  // namespace quorvia
