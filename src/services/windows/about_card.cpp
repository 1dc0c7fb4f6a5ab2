/*
 * Shows a card with two pages laid over the same area, of which TurnTo leaves one visible. Each
 * page carries the button that leads to the other, so that button disappears with its page. The
 * rights, the thanks and the closing button sit on the card itself and stay through every turn.
 */
#include "services/windows/about_card.h"

#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/windows/button.h"
#include "services/windows/card_window.h"

namespace quorvia {
namespace {

constexpr QSizeF kCard{8400, 7300};
// The page ends at 1230 + 3400 = 4630, just above the rights text at 4740, and its right edge at
// 8000 is also that of the closing button. Changing its height means moving what lies below.
constexpr QRectF kPage{400, 1230, 7600, 3400};
constexpr TextStyle kPageHeading{17, colour::kHeading, Face::Friendly};
constexpr TextStyle kPageText{13, colour::kWhite, Face::Sans, false};
constexpr TextStyle kRightsText{11, colour::kInk, Face::Sans, false};
constexpr QRectF kPageButton{400, 6350, 3000, 640};
constexpr QRectF kOkButton{6200, 6350, 1800, 640};

constexpr auto kContact =
    "Dự án Quorvia\n\n"
    "Phần mềm giúp thầy cô soạn và giảng bài môn Toán tiểu học, từ lớp 1 đến lớp 5.\n\n"
    "Để góp ý hoặc báo lỗi, thầy cô vui lòng liên hệ với dự án tại nơi đã nhận phần mềm này.";
constexpr auto kCredits =
    "Phân tích và thiết kế:\n        Dự án Quorvia\n\n"
    "Thiết kế đồ họa:\n        Dự án Quorvia; hình con vật, đồ vật từ Noto Color Emoji\n\n"
    "Nhóm lập trình:\n        Những người đóng góp cho dự án Quorvia";
constexpr auto kRights =
    "Bản quyền thuộc về những người đóng góp cho dự án Quorvia.\n"
    "Các phông chữ Andika, Liberation và Noto Color Emoji: giấy phép SIL OFL 1.1.\n"
    "Thư viện Qt: giấy phép GNU LGPL phiên bản 3.";

// Two pages, contact and credits, each with the button that turns to the other.
class AboutCard final : public CardWindow {
 public:
  explicit AboutCard(Screen& screen) : CardWindow(screen, "frmAbout", kCard) {
    // Must be set before the closing button is made, because the button is handed OnEnter as it
    // stands at that moment.
    OnEnter = [this] { Close(); };
    AddHeading("i", colour::kBlue, "Quorvia · Bài giảng Toán tiểu học");
    contact_ = &AddPage("Địa chỉ liên hệ", kContact);
    credits_ = &AddPage("Nhóm Lập trình", kCredits);
    // The handler reads credits_ when clicked, not now, but contact_ is used at once and so must
    // already exist.
    Named("cmdNhomCM",
          contact_->Add<TextButton>("Nhóm lập trình", kPageButton, colour::kBlue, [this] { TurnTo(credits_); }));
    Named("cmdDiaChi",
          credits_->Add<TextButton>("Địa chỉ liên hệ", kPageButton, colour::kBlue, [this] { TurnTo(contact_); }));
    Card().Add<Label>(kRights, kRightsText, QRectF(400, 4740, 7600, 900));
    Card().Add<Label>("Cảm ơn bạn đã sử dụng chương trình!", TextStyle{16, colour::kBoard, Face::Friendly},
                      QRectF(400, 5680, 7600, 500));
    Named("Ok", Card().Add<TextButton>("Đóng", kOkButton, colour::kGreen, OnEnter));
    TurnTo(contact_);
  }

 private:
  Item& AddPage(const QString& heading, const QString& text) {
    Item& page = Card().Add<Item>();
    Item& board = page.Add<Plate>(kPage, colour::kBoard, 180);
    board.Add<Label>(heading, kPageHeading, QPointF(300, 200));
    // The text starts 760 down to clear the heading at 200; on a board of 7600 by 3400 it gets
    // 7000 by 2520.
    board.Add<Label>(text, kPageText, board.Rect().adjusted(300, 760, -300, -120), Qt::AlignLeft | Qt::AlignTop);
    return page;
  }

  void TurnTo(const Item* shown) {
    // Compares by identity, so any pointer other than these two would hide both pages.
    for (Item* page : {contact_, credits_}) page->setVisible(page == shown);
  }

  Item* contact_;
  Item* credits_;
};

}  // namespace

void ShowAbout(Screen& screen) { AboutCard(screen).Exec(); }

}  // namespace quorvia
