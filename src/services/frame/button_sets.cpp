/*
 * Chooses a window's buttons by style and role, and works out where each stands along the foot of
 * the stage. The order of the list is the order on the stage, and its length is the count that
 * Place needs.
 */
#include "services/frame/button_sets.h"

namespace quorvia {
namespace {

constexpr double kButtonSize = 750;
constexpr double kButtonTop = 7450;

}  // namespace

std::vector<ButtonFace> GetButtonSet(Role role, ButtonStyle style) {
  std::vector<ButtonFace> set{{Command::Close, "btnClose.swf", "Đóng cửa sổ"},
                              {Command::Redo, "btnReset.swf", "Làm lại"},
                              {Command::Check, "btnCheck.swf", "Kiểm tra kết quả"}};
  // The board sets end here, with neither a hint nor the teacher's input button, whatever the
  // role.
  if (style == ButtonStyle::BoardButtonSet || style == ButtonStyle::BoardSoundButtonSet) {
    set.push_back({Command::Next, "btnContinue.swf", "Chọn hình khác"});
    set.push_back({Command::Recycle, "btnRecycle.swf", "Xóa hình đang chọn"});
    if (style == ButtonStyle::BoardSoundButtonSet) set.push_back({Command::Sound, "btnSoundOnOff.swf", "Âm thanh"});
    return set;
  }
  if (style == ButtonStyle::SpeakButtonSet) {
    set.push_back({Command::Speak, "btnSpeak.swf", "Đọc số"});
    set.push_back({Command::Hint, "btnWriteN.swf", "Viết số"});
  } else {
    set.push_back({Command::Hint, "btnHelp.swf", "Trợ giúp"});
  }
  set.push_back({Command::Next, "btnContinue.swf", "Làm bài khác"});
  if (role == Role::Teacher) set.push_back({Command::TeacherInput, "btnInputData.swf", "Nhập dữ liệu đầu vào"});
  return set;
}

// `count` must be at least 2, as the gap divides by `count - 1`. With the defaults and 5 buttons
// the gap is (8500 - 7 * 750) / 4 = 812 in whole numbers, so the first two stand at 1710 and 3272.
QRectF ButtonRow::Place(int index, int count) const {
  const int gap = (Span - (count + 2) * DesignWidth) / (count - 1);
  return {Left + kButtonSize + index * (kButtonSize + gap), kButtonTop, kButtonSize, kButtonSize};
}

}  // namespace quorvia
