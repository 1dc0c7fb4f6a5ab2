/*
 * Lists a lesson's items on a board, shows details of the chosen one and starts it as an activity.
 * The list reports a choice or an activation by row number, which serves directly as the index
 * into the lesson's items. Starting an item settles the grade, fills the shared run context and
 * then runs the item's action code. The window refers to the caller's lesson without copying it,
 * so that lesson must outlive the window and keep its items while it is open.
 */
#include "shell/lesson_player.h"

#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/frame/scenery.h"
#include "shell/list_view.h"
#include "shell/shell_window.h"

namespace quorvia {
namespace {

constexpr int kBackground = 1;
constexpr QRectF kTitleMovie{3400, 60, 4200, 820};
constexpr QRectF kCompany{9200, 8400, 2800, 440};
constexpr QRectF kBoard{400, 960, 8900, 6540};
constexpr QRectF kLessonTitle{760, 1180, 8180, 820};
constexpr QRectF kList{700, 2030, 8300, 5170};
constexpr QRectF kBook{9550, 2100, 2200, 2850};
constexpr QRectF kTeacherCard{9500, 5150, 2300, 1050};
constexpr double kTeacherTopWithDetails = 5730;
constexpr QRectF kDetailsCard{1650, 7660, 7650, 1180};
constexpr QRectF kBackButton{450, 7760, 980, 980};
constexpr double kCardRadius = 220;

constexpr double kNumberColumnWidth = 980;
constexpr QColor kListGround{65, 133, 86};
constexpr QColor kTeacherItem{255, 255, 0};
constexpr QColor kPupilItem{0, 255, 0};
// The value of the ListColouring setting that tells teacher-led items from pupil items; with other
// values the rows are white.
constexpr int kColourByKind = 2;

class LessonPlayer final : public ShellWindow {
 public:
  LessonPlayer(Classroom& classroom, const LessonHeader& lesson)
      : ShellWindow(classroom, "frmBaiGiang", kBackground), lesson_(lesson), settings_(classroom.Context.Settings) {
    // The scenery comes first and the pieces that use the lesson follow. The list is built before
    // the details that its callbacks fill, so no row may be reported until the constructor has
    // finished.
    Decorate();
    Named("lblTieuDe", Stage().Add<Label>(lesson.Title, TextStyle{24, colour::kWhite, Face::Friendly}, kLessonTitle));
    AddList();
    AddTeacher();
    AddDetails();
    AddBackButton(kBackButton);
    PrepareScenery(*this);
  }

 private:
  void Decorate() {
    AddLogo("swfLogo");
    AddDecoration("swfTitle", "Tavirel.swf", kTitleMovie);
    Stage().Add<Plate>(kCompany.adjusted(220, 0, -220, 0), colour::kBoard, kCardRadius);
    AddDecoration("swfCompany", "congty.swf", kCompany);
    AddStars("starxanh.swf", {{2550, 680}, {8500, 680}, {9900, 1400}, {11300, 1550}, {10000, 7350}, {11300, 7100}});
    Stage().Add<PictureItem>("Anh/picbang0", kBoard, PictureItem::Fit::Stretch);
    // Grade 0 means that no grade is set, and no book is shown. Grade 3 shows "Anh/imgPic3".
    if (const int grade = classroom_.Context.ActionGrade; grade != 0) {
      Named("ImgSach", Stage().Add<PictureItem>(QString("Anh/imgPic%1").arg(grade), kBook));
    }
  }

  void AddList() {
    const std::vector<ListView::Column> columns = {{"STT", kNumberColumnWidth}, {"Nội dung"}};
    list_ = &Named("ViewMathFile", Stage().Add<ListView>(kList, columns, kListGround));
    std::vector<ListView::Row> rows;
    for (const LessonItem& item : lesson_.Items) {
      // The size before the insertion plus one numbers the rows from 1. Every item gets a row, in
      // the lesson's order, and the callbacks below depend on that match.
      rows.push_back({{QString::number(rows.size() + 1), item.Name}, ColourOf(item)});
    }
    list_->SetRows(std::move(rows));
    list_->OnChoose = [this](int row) { ShowDetails(lesson_.Items[row]); };
    list_->OnActivate = [this](int row, ListView::Gesture gesture) { Start(lesson_.Items[row], gesture); };
  }

  QColor ColourOf(const LessonItem& item) const {
    if (settings_.ListColouring != kColourByKind) return colour::kWhite;
    return item.IsTeacherLed() ? kTeacherItem : kPupilItem;
  }

  void AddTeacher() {
    // A lesson without an author gets no card at all.
    if (lesson_.Author.isEmpty()) return;
    Item& card = Stage().Add<Plate>(kTeacherCard, colour::kWhite, kCardRadius);
    if (settings_.ShowItemDetails) card.setY(kTeacherTopWithDetails);
    Named("lblGiaoVien", card.Add<Label>("Giáo viên: \n" + lesson_.Author, TextStyle{13, colour::kInk, Face::Friendly},
                                         card.Rect().adjusted(120, 60, -120, -60)));
  }

  void AddDetails() {
    details_ = &Stage().Add<Plate>(kDetailsCard, colour::kWhite, kCardRadius);
    details_->hide();
    // Leaves 240 free on either side: 7650 - 480 = 7170. The two lines of text fill the heights 80
    // to 480 and 480 to 1110 of a card that is 1180 high.
    const double width = kDetailsCard.width() - 480;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    time_and_kind_ = &Named("lblDetail(0)", details_->Add<Label>("", TextStyle{15, colour::kBoard, Face::Friendly},
                                                                 QRectF(240, 80, width, 400), left));
    description_ = &Named("lblDetail(1)", details_->Add<Label>("", TextStyle{13, colour::kInk, Face::Sans, false},
                                                               QRectF(240, 480, width, 630), left));
  }

  void ShowDetails(const LessonItem& item) {
    // The card is hidden until a row is chosen, and it then appears only if the setting asks for
    // details. The texts are set in either case.
    details_->setVisible(settings_.ShowItemDetails);
    time_and_kind_->SetText(QString("Thời gian: %1 phút. Kiểu: %2")
                                .arg(item.Minutes)
                                .arg(item.IsTeacherLed() ? "Giáo viên hướng dẫn" : "Học sinh ôn luyện"));
    description_->SetText(item.Description.simplified());
  }

  // A double-click stays with the grade that is being taught; Enter takes the item's own.
  void Start(const LessonItem& item, ListView::Gesture gesture) {
    const int taught = classroom_.Context.ActionGrade;
    // With grade 2 being taught and an item of grade 3, a double-click plays it for 2 and Enter
    // for 3. PlayLessonItem stores the grade it is given, so after that Enter later double-clicks
    // stay with 3. If the taught grade is 0, the item's own is used for both.
    PlayLessonItem(classroom_, item, gesture == ListView::Gesture::DoubleClick && taught != 0 ? taught : item.Grade);
  }

  // Keys reach the window and are passed on, so the list can be worked from the keyboard.
  void OnKey(const QKeyEvent& event) override { list_->HandleKey(event); }

  const LessonHeader& lesson_;
  // Held by reference and read at each use, so a changed setting shows in the details at the next
  // choice, while the row colours were fixed when the list was filled.
  const UserSettings& settings_;
  ListView* list_;
  Item* details_;
  Label* time_and_kind_;
  Label* description_;
};

}  // namespace

void ShowLessonPlayer(Classroom& classroom, const LessonHeader& lesson) { LessonPlayer(classroom, lesson).Exec(); }

void PlayLessonItem(Classroom& classroom, const LessonItem& item, int grade) {
  RunContext& context = classroom.Context;
  // The context is shared with the rest of the program, so these four values replace what the
  // previous activity left there. They must be in place before RunAction is called.
  context.RepeatAction = true;
  context.PresentationTurn = 0;
  context.ActionGrade = grade;
  // The role follows the item's kind and does not depend on who starts it or on the grade.
  context.ActionRole = item.IsTeacherLed() ? Role::Teacher : Role::Pupil;
  classroom.RunAction(item.ActionCode.trimmed());
}

}  // namespace quorvia
