/*
 * Holds the dated events as two fixed lists, history and inventions, built anew for each call.
 * EventOfYear finds an event by its year alone, so a new event needs a year that neither list has.
 */
#include "core/time/historical_events.h"

namespace quorvia {
namespace {

// Text and number come from the same argument, so the year that a pupil reads is the one that
// answers are reckoned with.
DatedEvent Event(const QString& what, Whole year) { return {QString("%1 năm %2").arg(what).arg(year), year}; }

}  // namespace

std::vector<DatedEvent> HistoricalEvents(EventKind kind) {
  if (kind == EventKind::History) {
    return {
        Event("Bác Hồ sinh", 1890),
        Event("Cách mạng tháng Tám thành công", 1945),
        Event("Lý Thái Tổ dời đô về Thăng Long", 1010),
        Event("Ngô Quyền đánh tan quân Nam Hán trên sông Bạch Đằng", 938),
        Event("Quang Trung đại phá quân Thanh", 1789),
        Event("Chiến thắng Điện Biên Phủ", 1954),
        Event("Hai Bà Trưng phất cờ khởi nghĩa", 40),
        Event("Bà Triệu lãnh đạo khởi nghĩa chống quân Đông Ngô", 248),
        Event("Hồ Quý Ly lên ngôi vua", 1400),
        Event("Lê Lợi dựng cờ khởi nghĩa Lam Sơn", 1418),
        Event("Nhà Trần kháng chiến chống quân Mông Cổ xâm lược lần thứ nhất", 1258),
    };
  }
  // Any kind other than History gets the inventions.
  return {
      Event("Phát minh kính viễn vọng", 1608), Event("Phát minh bút chì", 1794),
      Event("Đầu máy xe lửa ra đời", 1804),    Event("Phát minh ra ô tô", 1886),
      Event("Máy tính điện tử có từ", 1946),   Event("Phát minh xe đạp", 1869),
      Event("Phát minh ra máy bay", 1903),     Event("Con người bay lên Mặt Trăng", 1969),
  };
}

}  // namespace quorvia
