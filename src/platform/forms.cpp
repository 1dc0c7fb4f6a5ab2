/*
 * Gives the program's dialogs one look that follows the screen's size, puts Qt's own texts into
 * Vietnamese, and runs the message boxes and the file dialog. A single shared record holds the
 * scale; painting, metrics and the style sheet turn their unscaled lengths into pixels through it.
 * ApplyFormStyle works once and needs the application object. FitFormsTo may come before it, and
 * then only leaves the work area to start from, or after it, and then restyles when the scale
 * changes. The questions all go through one helper, which makes the harmless answer both the
 * default and the one for Escape.
 */
#include "platform/forms.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOption>
#include <QTranslator>
#include <QWindow>

#include <map>
#include <optional>

#include "platform/form_controls.h"
#include "platform/look.h"

namespace quorvia {
namespace {

// The lengths below are those on a work area of this size.
constexpr QSize kDrawnFor{1024, 768};
// On a smaller screen type shrinks with the stage, but never below what still reads well.
constexpr double kLeastScale = 0.8;

constexpr int kTextPixels = 17;
constexpr int kSignPixels = 56;
// The square that PaintIndicator draws is 20 wide with a pen of 2, half of which lies outside it:
// 22 in all.
constexpr int kIndicatorPixels = 22;
constexpr int kListRowPixels = 27;
// Text boxes and lists that drop down.
constexpr int kBoxBorderPixels = 2;
// Border, radius and the two colours below repeat what the style sheet gives QLineEdit, so that a
// drop-down list matches a text box; change them together.
constexpr int kBoxRadiusPixels = 8;
constexpr int kBoxPaddingPixels = 8;
constexpr int kArrowPixels = 26;
constexpr QColor kBoxBorder{0xD9, 0xCB, 0xA3};
constexpr QColor kDisabledGround{0xF1, 0xE9, 0xD2};
constexpr QSize kFileDialogSize{820, 520};
constexpr int kMessageWidth = 400;
constexpr QMargins kMessageMargins{10, 16, 10, 16};

// What the scale was worked out from. WorkArea stays empty until FitFormsTo is called, and Scale
// stays 1 until ApplyFormStyle, so lengths asked for earlier come out unscaled.
struct FormFit {
  bool Styled = false;
  std::optional<QSize> WorkArea;
  double Scale = 1;
};

// Made at the first call and handed out by reference, so that every caller reads and changes the
// same record.
FormFit& Fit() {
  static FormFit fit;
  return fit;
}

// The tighter side decides: 1280 by 768 gives min(1.25, 1) = 1, and 800 by 600 gives 0.78, which
// is raised to 0.8. There is no upper limit, so forms grow on a large screen.
double ScaleFor(QSize work_area) {
  const double scale =
      std::min(double(work_area.width()) / kDrawnFor.width(), double(work_area.height()) / kDrawnFor.height());
  return std::max(scale, kLeastScale);
}

// Written in unscaled lengths: FormStyleSheet rewrites each number that ends in px, so a length in
// another unit would not follow the scale. The pressed rule names the default button too, since
// the more specific rule for hovering over it would otherwise win. An editor inside a spin box, a
// list or a table loses its border, or it would show a box within a box.
constexpr auto kStyleSheet = R"(
  QDialog { border: 2px solid #C68B4E; }
  QPushButton { background: #2F80C9; color: white; font-weight: bold; border: 2px solid transparent;
                border-radius: 16px; padding: 7px 18px; min-width: 64px; min-height: 20px; outline: none; }
  QPushButton:hover { background: #4392D9; }
  QPushButton:default { background: #278A4D; }
  QPushButton:default:hover { background: #2FA05A; }
  QPushButton:focus { border-color: #FFC93C; }
  QPushButton:pressed, QPushButton:default:pressed { background: #23384A; }
  QPushButton:disabled { background: #DDD5C0; color: #8A8575; }
  QLineEdit { background: white; border: 2px solid #D9CBA3; border-radius: 8px; padding: 4px 6px; }
  QLineEdit:focus { border-color: #2F80C9; }
  QLineEdit:disabled { background: #F1E9D2; }
  QAbstractSpinBox QLineEdit, QComboBox QLineEdit, QAbstractItemView QLineEdit { border: none; padding: 0; }
  QTextEdit, QPlainTextEdit { background: white; border: 2px solid #D9CBA3; border-radius: 8px; padding-left: 4px; }
  QTextEdit:focus, QPlainTextEdit:focus { border-color: #2F80C9; }
  QTextEdit:disabled, QPlainTextEdit:disabled { background: #F1E9D2; }
  QTreeView, QTableView, QFileDialog QListView { background: white; border: 2px solid #D9CBA3; border-radius: 8px;
                                                 padding: 2px; }
  QSidebar { min-width: 140px; }
  QGroupBox { font-weight: bold; border: 2px solid #E8DBB5; border-radius: 12px; margin-top: 11px; padding-top: 10px; }
  QGroupBox::title { subcontrol-origin: margin; left: 14px; padding: 0 6px; color: #1F66A6; }
  QLabel[heading="true"] { font-family: Andika; font-size: 24px; font-weight: bold; color: #17402F; }
  QToolTip { background: #23384A; color: white; border: none; padding: 5px; }
)";

QPalette FormPalette() {
  QPalette palette(colour::kCream, colour::kCream);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, colour::kInk);
    // Setting a role without a group sets it for all groups, so the disabled colour has to come
    // after it.
    palette.setColor(QPalette::Disabled, role, QColor(0x8A, 0x85, 0x75));
  }
  palette.setColor(QPalette::Base, colour::kWhite);
  palette.setColor(QPalette::AlternateBase, colour::kCream);
  palette.setColor(QPalette::Highlight, colour::kBlue);
  palette.setColor(QPalette::HighlightedText, colour::kWhite);
  palette.setColor(QPalette::Link, colour::kBlue.darker(120));
  return palette;
}

QIcon RoundSign(const QString& sign, QColor fill) {
  // Drawn at twice its unscaled size, 112 pixels, because an icon shrinks its pixmap to the size
  // asked for but does not enlarge it.
  QPixmap pixmap(2 * kSignPixels, 2 * kSignPixels);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawEllipse(pixmap.rect());
  DrawLine(painter, pixmap.rect(), sign, {pixmap.height() * 0.7 / kTwipsPerPoint, colour::kWhite, Face::Friendly});
  return pixmap;
}

// A check box or an option button: white while it is off, green with a white sign while it is on.
void PaintIndicator(QPainter& painter, const QStyleOption& option, bool round) {
  const bool on = option.state.testFlag(QStyle::State_On);
  const QColor shade =
      option.state.testFlag(QStyle::State_Enabled) ? QColor(0x27, 0x8A, 0x4D) : QColor(0xC9, 0xC1, 0xAB);
  // A radius of 10, half the side, turns the square into a circle.
  const double radius = round ? 10 : 5;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The origin moves to the middle before the scale is set, so the shapes below are given around
  // (0, 0) in unscaled lengths. QRectF keeps the half pixel that the centre of a QRect would lose.
  painter.translate(QRectF(option.rect).center());
  painter.scale(FormScale(), FormScale());
  painter.setPen(QPen(shade, 2));
  painter.setBrush(on ? shade : option.palette.base().color());
  painter.drawRoundedRect(QRectF(-10, -10, 20, 20), radius, radius);
  painter.setPen(QPen(colour::kWhite, round ? 9 : 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (on && round) painter.drawPoint(0, 0);
  if (on && !round) painter.drawPolyline(QPolygonF({{-5, 0}, {-1.5, 4}, {5, -4}}));
  painter.restore();
}

// Points down, or right, to what is folded away.
void PaintChevron(QPainter& painter, const QStyleOption& option, const QRect& area, bool down) {
  const bool enabled = option.state.testFlag(QStyle::State_Enabled);
  const double half = FormPixels(5);
  // At scale 1 the points are (-5, -2.5), (0, 2.5) and (5, -2.5). The quarter turn below takes the
  // tip from (0, 2.5) to (2.5, 0), so that it points right.
  QPolygonF chevron({{-half, -half / 2}, {0, half / 2}, {half, -half / 2}});
  if (!down) chevron = QTransform().rotate(-90).map(chevron);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(option.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text),
                      std::max(1.5, half / 2.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(chevron.translated(QRectF(area).center()));
  painter.restore();
}

// A list that drops down looks like a text box with a chevron at its end.
void PaintDropDown(QPainter& painter, const QStyleOptionComplex& option, const QRect& arrow) {
  const bool enabled = option.state.testFlag(QStyle::State_Enabled);
  // While its list is open the box counts as on, and keeps the blue border even if the list has
  // taken the focus.
  const bool lit = option.state.testFlag(QStyle::State_HasFocus) || option.state.testFlag(QStyle::State_On);
  const double border = FormPixels(kBoxBorderPixels);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(lit && enabled ? colour::kBlue : kBoxBorder, border));
  painter.setBrush(enabled ? colour::kWhite : kDisabledGround);
  const double radius = FormPixels(kBoxRadiusPixels);
  // A pen is centred on its path, so the outline moves inwards by half the border; otherwise the
  // outer half would fall outside the widget.
  painter.drawRoundedRect(QRectF(option.rect).adjusted(border / 2, border / 2, -border / 2, -border / 2), radius,
                          radius);

  painter.restore();
  PaintChevron(painter, option, arrow, true);
}

// Draws and measures over Fusion what the style sheet has no rule for, such as drop-down lists,
// check boxes and option buttons. A box rule for one of these in the sheet would take its drawing
// away from here. The scale is read at each call, so the same style object serves after a change
// of scale.
class FormStyle final : public QProxyStyle {
 public:
  FormStyle() : QProxyStyle("Fusion") {}

  using QProxyStyle::polish;
  // The style itself watches each dialog. Polishing a dialog again does no harm, as Qt keeps a
  // filter only once per object. The using line above keeps the base's other polish overloads from
  // being hidden.
  void polish(QWidget* widget) override {
    if (qobject_cast<QDialog*>(widget)) widget->installEventFilter(this);

    QProxyStyle::polish(widget);
  }

  // When Show arrives, the native window exists but is not yet on the screen, which is the time to
  // change its modality. For other events and other widgets `dialog` is null and both steps are
  // skipped. The event itself goes on to the dialog.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    // A modal dialog would block every window of the program, the help viewer too.
    if (dialog && dialog->isModal() && dialog->parentWidget()) dialog->windowHandle()->setModality(Qt::WindowModal);
    // Its own size and columns are made for a smaller type.
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
      files->setViewMode(QFileDialog::List);
      files->resize(FormSize(kFileDialogSize));
    }
    return false;
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const bool round = element == PE_IndicatorRadioButton;
    if (round || element == PE_IndicatorCheckBox) return PaintIndicator(*painter, *option, round);
    // Only a row with children gets a sign; the lines that may join branches are left out.
    if (element == PE_IndicatorBranch) {
      if (option->state.testFlag(State_Children))
        PaintChevron(*painter, *option, option->rect, option->state & State_Open);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    if (control != CC_ComboBox) return QProxyStyle::drawComplexControl(control, option, painter, widget);
    // Paints the frame and the arrow only; the text of the current entry is drawn by a separate
    // call. The arrow's place comes from subControlRect, so the two cannot drift apart.
    PaintDropDown(*painter, *option, subControlRect(control, option, SC_ComboBoxArrow, widget));
  }

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField)) {
      return QProxyStyle::subControlRect(control, option, part, widget);
    }
    // At scale 1 a box of 200 by 32 leaves an inside that starts at 8 and is 190 wide. The arrow
    // takes its last 26, from 172 to 198, and the text the 164 before that, so they never overlap.
    const QRect inside = option->rect.adjusted(FormPixels(kBoxPaddingPixels), FormPixels(kBoxBorderPixels),
                                               -FormPixels(kBoxBorderPixels), -FormPixels(kBoxBorderPixels));
    const int arrow = FormPixels(kArrowPixels);
    if (part == SC_ComboBoxArrow) return inside.adjusted(inside.width() - arrow, 0, 0, 0);
    return inside.adjusted(0, 0, -arrow, 0);
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    if (type == CT_ComboBox) {
      const int frame = 2 * FormPixels(kBoxBorderPixels);
      // Has to leave room for what subControlRect takes away. At scale 1 the width grows by 8 + 26
      // + 4 = 38, of which 36 are taken, so 2 are left to absorb rounding; the height grows by 12.
      return contents + QSize(FormPixels(kBoxPaddingPixels + kArrowPixels) + frame, frame + FormPixels(8));
    }
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // The zero width leaves the row as wide as it was; only its height is raised.
    return type == CT_ItemViewItem ? size.expandedTo({0, FormPixels(kListRowPixels)}) : size;
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_MessageBoxIconSize:
        return FormPixels(kSignPixels);
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
        return FormPixels(kIndicatorPixels);
      // The lengths that Qt sets by itself grow with the type.
      case PM_LayoutLeftMargin:
      case PM_LayoutTopMargin:
      case PM_LayoutRightMargin:
      case PM_LayoutBottomMargin:
      case PM_LayoutHorizontalSpacing:
      case PM_LayoutVerticalSpacing:
      case PM_ScrollBarExtent:
      case PM_ScrollBarSliderMin:
      case PM_SmallIconSize:
      case PM_ButtonIconSize:
      case PM_ListViewIconSize:
      case PM_TreeViewIndentation:
        // Scales what the base style answers: 16 would become 13 at scale 0.8. A metric that is
        // not listed here keeps its size at every scale.
        return FormPixels(QProxyStyle::pixelMetric(metric, option, widget));
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '*';
    return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, returned);
  }

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    switch (icon) {
      case SP_MessageBoxInformation:
        return RoundSign("i", colour::kBlue);
      case SP_MessageBoxQuestion:
        return RoundSign("?", colour::kBlue);
      case SP_MessageBoxWarning:
        return RoundSign("!", colour::kOrange);
      case SP_MessageBoxCritical:
        return RoundSign("!", colour::kRed);
      default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
  }
};

// Qt has no Vietnamese translation. These are its texts that a teacher meets: buttons, edit menus, the file dialog.
class QtInVietnamese final : public QTranslator {
 public:
  using QTranslator::QTranslator;

  // The texts are in the code and not in a loaded file, so the base class would call itself empty,
  // and Qt announces no change of language for an empty translator.
  bool isEmpty() const override { return false; }
  // The context is ignored: a text gets the same translation wherever it is asked for. A
  // placeholder such as %1 must stay in the translation, as Qt fills it in afterwards.
  QString translate(const char*, const char* source, const char*, int) const override {
    static const std::map<QString, const char*> kTexts = {
        {"OK", "Đồng ý"},
        {"Cancel", "Hủy bỏ"},
        {"Yes", "Có"},
        {"No", "Không"},
        {"Close", "Đóng"},
        {"Open", "Mở"},
        {"Save", "Lưu"},
        {"Undo", "Hoàn tác"},
        {"Redo", "Làm lại"},
        {"Cut", "Cắt"},
        {"Copy", "Sao chép"},
        {"Paste", "Dán"},
        {"Delete", "Xóa"},
        {"Select All", "Chọn tất cả"},
        {"Look in:", "Thư mục:"},
        {"File name:", "Tên tệp:"},
        {"Files of type:", "Kiểu tệp:"},
        {"Computer", "Máy tính"},
        {"Name", "Tên"},
        {"Size", "Kích thước"},
        {"Type", "Kiểu"},
        {"Date Modified", "Ngày sửa"},
        {"Back", "Quay lại"},
        {"Forward", "Đi tiếp"},
        {"Parent Directory", "Thư mục cha"},
        {"Create New Folder", "Tạo thư mục mới"},
        {"New Folder", "Thư mục mới"},
        {"List View", "Xem danh sách"},
        {"Detail View", "Xem chi tiết"},
        {"Rename", "Đổi tên"},
        {"Are you sure you want to delete '%1'?", "Bạn có chắc muốn xóa hẳn '%1' không?"},
        {"Show hidden files", "Hiện tệp ẩn"},
        {"%1\nFile not found.\nPlease verify the correct file name was given.",
         "%1\nKhông tìm thấy tệp. Hãy kiểm tra lại tên tệp."},
    };
    // The ampersand that marks a shortcut letter is taken out first, so "Cu&t" finds "Cut". An
    // unknown text gives a null string, which tells Qt to look further and in the end to show the
    // source text.
    const auto found = kTexts.find(QString(source).remove(u'&'));
    return found == kTexts.end() ? QString() : QString(found->second);
  }
};

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// Shows the box and waits for its answer, which is the value of the standard button chosen. An
// empty entry in `words` leaves that button its usual text.
int ExecBox(QWidget* parent, const QString& text, MessageIcon icon, const QString& title,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton safe_button,
            const ReplyWords& words = {}) {
  QMessageBox box(BoxIcon(icon), title.isEmpty() ? "Quorvia" : title, text, buttons, parent);
  // A button that this box was not given comes back null and is passed over, so one loop serves
  // boxes with any of these buttons.
  for (const auto& [button, word] : {std::pair{QMessageBox::Yes, words.Yes}, std::pair{QMessageBox::No, words.No},
                                     std::pair{QMessageBox::Cancel, words.Cancel}}) {
    // A button keeps room for its own words, which the box would otherwise squeeze to the width of its text.
    if (QAbstractButton* shown = box.button(button); shown && !word.isEmpty()) {
      shown->setText(word);
      // The size hint follows the text, so it is asked for only after the new words are set.
      shown->setMinimumWidth(shown->sizeHint().width());
    }
  }
  // Otherwise Qt would guess, and a file name or message that looks like markup could be shown as
  // formatted text.
  box.setTextFormat(Qt::PlainText);
  // Qt wraps a long message at a width that it sets for a small type.
  if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) {
    int widest = 0;
    for (const QString& line : text.split(u'\n')) {
      widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    }
    const QMargins margins = kMessageMargins * FormScale();
    label->setContentsMargins(margins);
    // The longest line sets the width up to a limit, with one pixel to spare so that it does not
    // wrap. At scale 1 a line of 250 gives 251 + 20 = 271, and one of 900 gives 400 + 20 = 420 and
    // wraps.
    label->setMinimumWidth(std::min(widest + 1, FormPixels(kMessageWidth)) + margins.left() + margins.right());
  }
  box.setDefaultButton(safe_button);
  // Closing the window counts as this button too.
  box.setEscapeButton(safe_button);
  return box.exec();
}

// The type and the lengths of the style sheet follow the scale.
void Restyle() {
  QFont font = FontOf(Face::Sans);
  font.setPixelSize(FormPixels(kTextPixels));
  QApplication::setFont(font);
  // Starts from the unscaled sheet each time, so repeated changes of scale do not build up.
  qApp->setStyleSheet(FormStyleSheet(kStyleSheet));
}

}  // namespace

void ApplyFormStyle() {
  FormFit& fit = Fit();
  if (fit.Styled) return;
  fit.Styled = true;
  // Comes before the style and the sheet, which read the scale. The primary screen is looked up
  // even when a work area is known, because value_or evaluates its argument first, so there must
  // be a screen in either case.
  fit.Scale = ScaleFor(fit.WorkArea.value_or(QGuiApplication::primaryScreen()->availableSize()));
  QApplication::setStyle(new FormStyle);
  QApplication::setPalette(FormPalette());
  Restyle();
  // The application owns the translator as its child, and has taken over the style above.
  QApplication::installTranslator(new QtInVietnamese(qApp));
}

void FitFormsTo(QSize work_area) {
  FormFit& fit = Fit();
  fit.WorkArea = work_area;
  // Comparing doubles exactly works here, as both come from ScaleFor. Going from 640 by 480 to 800
  // by 600 stays at 0.8, and the widgets are spared a restyling.
  if (!fit.Styled || ScaleFor(work_area) == fit.Scale) return;
  fit.Scale = ScaleFor(work_area);
  Restyle();
}

double FormScale() { return Fit().Scale; }

// Rounds to the nearest whole pixel: 17 at scale 0.8 is 13.6 and becomes 14. A length below half a
// pixel after scaling becomes 0.
int FormPixels(double pixels) { return qRound(pixels * FormScale()); }

QSize FormSize(QSize pixels) { return {FormPixels(pixels.width()), FormPixels(pixels.height())}; }

// At scale 0.8 "padding: 7px 18px" becomes "padding: 6px 14px". Pass a sheet in unscaled lengths,
// as one that was scaled before would be scaled again.
QString FormStyleSheet(const QString& sheet) {
  static const QRegularExpression kLength(R"((\d+(?:\.\d+)?)px)");
  QString scaled;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& length : kLength.globalMatch(sheet)) {
    // `done` is the end of the last length handled, so everything between two lengths is copied
    // unchanged, and the rest of the sheet after the loop.
    scaled += QStringView(sheet).sliced(done, length.capturedStart() - done);
    scaled += QString::number(FormPixels(length.captured(1).toDouble())) + "px";
    done = length.capturedEnd();
  }
  return scaled += QStringView(sheet).sliced(done);
}

void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon, const QString& title) {
  ExecBox(parent, text, icon, title, QMessageBox::Ok, QMessageBox::Ok);
}

bool AskYesNo(QWidget* parent, const QString& text, MessageIcon icon, const QString& title) {
  // Escape or closing the box counts as No, and gives false.
  return ExecBox(parent, text, icon, title, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

Reply AskYesNoCancel(QWidget* parent, const QString& text, MessageIcon icon, const QString& title) {
  return AskYesNoCancel(parent, text, ReplyWords{}, icon, title);
}

Reply AskYesNoCancel(QWidget* parent, const QString& text, const ReplyWords& words, MessageIcon icon,
                     const QString& title) {
  switch (ExecBox(parent, text, icon, title, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  QMessageBox::Cancel, words)) {
    case QMessageBox::Yes:
      return Reply::Yes;
    case QMessageBox::No:
      return Reply::No;
    // Whatever is neither Yes nor No, closing the box included, counts as Cancel.
    default:
      return Reply::Cancel;
  }
}

// Gives the path chosen, or an empty text when the dialog is cancelled. `start` may be a folder, a
// file or empty.
QString ChooseFile(QWidget* parent, FileChoice choice, const QString& title, const QString& start,
                   const QString& filter, const QString& suffix) {
  QFileDialog dialog(parent, title, {}, filter);
  dialog.setDefaultSuffix(suffix);
  // A dialog of the desktop would take no Telex.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (choice == FileChoice::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog does not ask before a file is replaced, so the path returned may be that of an
    // existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  const QFileInfo started(start);
  if (started.isDir() || start.isEmpty()) {
    dialog.setDirectory(start);
  } else {
    // A start of "/home/a/b.math" opens "/home/a" with "b.math" filled in; the file need not
    // exist.
    dialog.setDirectory(started.absolutePath());
    dialog.selectFile(started.fileName());
  }
  // The box is found by the name that Qt's own dialog gives it, so the native dialog has to be
  // turned off before this.
  if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) TypeNameTelexIn(*name);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace quorvia
