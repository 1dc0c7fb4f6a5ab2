/*
 * Shows menu records as rows in panels and reports a click on a row that has no submenu.
 * Panel::Open turns the records into MenuRow children and sizes the panel to them; their clicks
 * and hovers come back as row numbers through handlers that MenuPopUp sets. A hover in the first
 * panel leads to ShowVariantMenu, which fills the second. Panels are made once and refilled.
 */
#include "catalogue/windows/menu_pop_up.h"

#include <QPainter>

#include "platform/look.h"

namespace quorvia {
namespace {

constexpr double kRowPitch = 330;
constexpr double kInset = 20;  // of the rows within their panel
constexpr double kShadow = 60;
constexpr double kIndent = 120;
constexpr double kGap = 50;
constexpr double kMarkerWidth = 100;
constexpr double kBottomMargin = 260;
constexpr double kOverlap = 200;          // of the second panel on the first
constexpr double kSecondPanelDrop = 100;  // below the middle of the hovered row
constexpr double kFallbackLeft = 500;     // of a second panel that fits on neither side

constexpr QColor kBackColour{122, 160, 230};
constexpr TextStyle kRowStyle{10, colour::kInk, Face::Sans, false};

class MenuRow final : public Item {
 public:
  MenuRow(Item* parent, const QRectF& area, const LessonMenuRecord& record) : Item(parent, area), record_(record) {
    setObjectName(record.Code + "+" + record.Detail);
  }

 private:
  void Paint(QPainter& painter) override {
    const QColor ink = IsHovered() ? colour::kWhite : colour::kInk;
    painter.fillRect(Rect(), IsHovered() ? colour::kBlue : colour::kCream);
    DrawLine(painter, Rect().adjusted(kIndent + kGap, 0, 0, 0), record_.Title, kRowStyle.Coloured(ink), Qt::AlignLeft);
    if (record_.SubMenuName.isEmpty()) return;

    const QPointF tip(Rect().right() - 2 * kGap, Rect().center().y());
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(QPolygonF({tip, tip - QPointF(kMarkerWidth, 70), tip - QPointF(kMarkerWidth, -70)}));
  }

  LessonMenuRecord record_;
};

}  // namespace

// A grade outside 2 to 5 counts as 2: grade 4 and row 0 give "41", grade 7 and row 0 give "21".
QString MenuChoice(int grade, int row) {
  return QString::number(grade >= 2 && grade <= 5 ? grade : 2) + QString::number(row + 1);
}

class MenuPopUp::Panel final : public Item {
 public:
  explicit Panel(Item* parent) : Item(parent) { hide(); }

  const LessonMenuRecord& Row(int row) const { return rows_.at(row); }

  // Takes the size of the rows.
  void Open(std::vector<LessonMenuRecord> rows, QPointF top_left) {
    rows_ = std::move(rows);
    const double width = RowWidth();
    SetArea({top_left, QSizeF(width + kShadow, kRowPitch * std::ssize(rows_) + kShadow)});
    RemoveChildren();
    for (int i = 0; i < std::ssize(rows_); ++i) {
      auto& row = Add<MenuRow>(QRectF(kInset, kInset + kRowPitch * i, width, kRowPitch), rows_[i]);
      row.OnClick([this, i] { OnRowClick(i); });
      row.OnHover([this, i](bool entered) {
        if (entered && OnRowHover) OnRowHover(i);
      });
    }
    show();
  }

  std::function<void(int)> OnRowClick;
  std::function<void(int)> OnRowHover;

 private:
  double RowWidth() const {
    double widest = 0;
    bool has_marker = false;
    for (const LessonMenuRecord& row : rows_) {
      widest = std::max(widest, std::ceil(kRowStyle.Width(row.Title.trimmed())));
      has_marker |= !row.SubMenuName.isEmpty();
    }
    // Indent and gap count on both sides: a widest title of 400 gives 740, or 890 as soon as one
    // row has a marker.
    return widest + 2 * (kIndent + kGap) + (has_marker ? kMarkerWidth + kGap : 0);
  }

  void Paint(QPainter& painter) override {
    painter.fillRect(Rect(), kBackColour);
    painter.fillRect(Rect().adjusted(kShadow, kShadow, 0, 0), kBackColour.darker(150));
    // With 20 - 60 = -40 at the right and bottom, the cream covers just the area of the rows and
    // leaves 40 of the darker shade showing there.
    painter.fillRect(Rect().adjusted(kInset, kInset, kInset - kShadow, kInset - kShadow), colour::kCream);
  }

  std::vector<LessonMenuRecord> rows_;
};

// The panels are bound here, before stacked_ is constructed, so AddPanel must not touch that map.
MenuPopUp::MenuPopUp(Item* parent, const TeacherMenus& menus)
    : Item(parent, parent->Rect()), menus_(menus), first_(AddPanel("pMenu1")), second_(AddPanel("pMenu2")) {
  first_.setZValue(1);
  second_.setZValue(2);
  first_.OnRowHover = [this](int row) { ShowVariantMenu(row); };
}

MenuPopUp::Panel& MenuPopUp::AddPanel(const QString& name) {
  Panel& panel = Named(name, Add<Panel>());
  panel.OnRowClick = [this, &panel](int row) {
    // A copy, because a handler that reopens this panel would replace the row behind a reference.
    const LessonMenuRecord record = panel.Row(row);
    if (record.SubMenuName.isEmpty() && OnChoice) OnChoice(record, row);
  };
  return panel;
}

void MenuPopUp::ShowLessonMenu(std::vector<LessonMenuRecord> rows, const QRectF& button, int level) {
  const QPointF anchor(std::nearbyint(button.left()), std::nearbyint(button.bottom()));
  if (level != kFirstLevel) {
    Panel*& panel = stacked_[level];
    // A level new to the map starts as null and gets its panel once; later calls refill it.
    if (!panel) panel = &AddPanel(QString("ImgPicNen%1").arg(level));
    panel->Open(std::move(rows), anchor + QPointF(kInset, kInset));
    return;
  }
  second_.hide();
  first_.Open(std::move(rows), anchor);
  // Needs the size that Open has just set: a panel 1050 high in a parent 2000 high starts at 690
  // at the lowest.
  first_.setPos(std::min(anchor.x(), Rect().width() - first_.Rect().width()),
                std::min(anchor.y(), Rect().height() - kBottomMargin - first_.Rect().height()));
}

void MenuPopUp::ShowVariantMenu(int hovered_row) {
  std::vector<LessonMenuRecord> rows;
  for (const VariantMenuRecord& variant : menus_.GetVariantMenu(first_.Row(hovered_row).SubMenuName)) {
    rows.push_back({variant});
  }
  if (rows.empty()) {
    second_.hide();
    return;
  }

  const QRectF first = first_.Area();
  const double row_middle = first.top() + kRowPitch * (hovered_row + 0.5);
  second_.Open(std::move(rows), {first.right() - kShadow - kOverlap, row_middle + kSecondPanelDrop});

  const QRectF second = second_.Area();
  // Too low, it moves up until its bottom edge lies at row_middle, but not past the parent's top.
  if (second.bottom() > Rect().height() - kBottomMargin) second_.setY(std::max(0.0, row_middle - second.height()));
  if (second.right() > Rect().width()) {
    // On the left side it again covers 200 of the first panel. With first.left() 300 and a width
    // of 700 the result is -200, so kFallbackLeft is taken.
    const double left = first.left() + kOverlap - second.width();
    second_.setX(left < 0 ? kFallbackLeft : left);
  }
}

void MenuPopUp::Dismiss() {
  // Hides the stacked panels too, and deletes none, as first_, second_ and stacked_ still refer to
  // them.
  for (QGraphicsItem* panel : childItems()) panel->hide();
}

}  // namespace quorvia
