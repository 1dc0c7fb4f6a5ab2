#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "core/numbers/random_lists.h"
#include "exercises/shapes/painting_window.h"
#include "exercises/shapes/shape_exercises.h"
#include "platform/media/picture.h"
#include "platform/rectangles.h"
#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/answers/boxes/fields.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"
#include "services/windows/button.h"

namespace quorvia {
namespace {

using namespace colouring;

constexpr QColor kSegmentGrey{0x80, 0x80, 0x80};
constexpr QColor kEndDot{0xE5, 0x39, 0x35};
constexpr TextStyle kEndLetterText{.Points = kType.Label(), .Colour = {0x9F, 0xDC, 0xFF}, .Typeface = Face::Sans};
constexpr double kSegmentReach = 260;  // of the click area round the line
constexpr double kSmallestCross = 560;

// A segment with its lettered ends, grey until it is painted. Its area reaches round the line for clicks.
class ColouredSegment final : public Colourable {
 public:
  ColouredSegment(Item* parent, QPointF from, QPointF to, QString letters)
      : Colourable(parent, QRectF(from, to).normalized().adjusted(-kSegmentReach, -kSegmentReach, kSegmentReach,
                                                                  kSegmentReach)),
        from_(from - pos()),
        to_(to - pos()),
        letters_(std::move(letters)) {
    // A cross on the middle of the segment, short of the letters at its ends.
    const double side = std::clamp(QLineF(from_, to_).length() * 0.7, kSmallestCross, kCross.height());
    SetCrossArea(RectAround((from_ + to_) / 2, {side, side}));
  }

 private:
  void Paint(QPainter& painter) override {
    const QString key = KeptKey(
        QString("segment %1 %2,%3 %4,%5").arg(letters_).arg(from_.x()).arg(from_.y()).arg(to_.x()).arg(to_.y()));
    PaintKept(
        painter, key, boundingRect(), [this](QPainter& kept) { PaintSegment(kept); }, Placing::OnWholePixels);
  }

  void PaintSegment(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Fill(kSegmentGrey), 90, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from_, to_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kEndDot);
    const bool lying = std::abs(to_.y() - from_.y()) < 1;
    for (int i = 0; i < 2; ++i) {
      const QPointF end = i == 0 ? from_ : to_;
      painter.drawEllipse(end, 70, 70);
      const QPointF away = lying ? QPointF(0, -170) : QPointF(-190, 0);
      DrawLine(painter, QRectF(end + away - QPointF(150, 150), QSizeF(300, 300)), letters_.mid(i, 1), kEndLetterText);
    }
  }

  QPointF from_;
  QPointF to_;
  QString letters_;
};

constexpr double kLyingLeft = 600;
constexpr double kLyingRows[] = {900, 1800};
constexpr double kLyingStep = 825;
constexpr double kStandingColumns[] = {2000, 2870};
constexpr double kStandingBase = 3700;
constexpr double kStandingStep = 780;
constexpr QPointF kCopyShift[] = {{0, 2500}, {4000, 0}};  // where the answer's copy stands, by layout
constexpr TextStyle kSentenceText{.Points = kType.Story(), .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};
constexpr TextStyle kNameSolutionText{
    .Points = kType.Correction(), .Colour = palette::kSolution.OnBoard, .Typeface = Face::Sans};
const BoxStyle kNameBoxStyle{.Text{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans}};
constexpr QSizeF kNameBox{750, 520};
// From one row of names to the next, so that the name shown above a wrong box of the second row stands clear of the
// first row.
constexpr double kNameRowPitch = 1100;
constexpr QSizeF kNameButton{1150, 700};  // its name at about the size of the sentences
constexpr QColor kNameButtonFill{0x2F, 0x80, 0xC9};
const QStringList kSegmentNames{"AB", "CD"};

// The letters that a name box takes; the pupil names segments, so digits have no place.
QString NameLetters() {
  QString letters;
  for (char c = 'A'; c <= 'Z'; ++c) letters += QChar(c) + QString(QChar(c).toLower());
  return letters;
}

// The names of the longer and the shorter segment, typed or written by the buttons; a name may be read either way.
class SegmentNames final : public Fields {
 public:
  explicit SegmentNames(std::function<bool()> is_locked) : is_locked_(std::move(is_locked)) {}

  void Write(const QString& name) {
    if (is_locked_()) return;
    Current().SetText(name);
    SetCurrentBox(std::min(CurrentBox() + 1, Count() - 1));
  }

  void SetButtons(std::vector<const Item*> buttons) { buttons_ = std::move(buttons); }

  void Demonstrate(Hand& hand, Attempt attempt) override {
    if (!hand.PrefersMouse()) return Fields::Demonstrate(hand, attempt);
    const int spoiled = attempt == Attempt::Spoiled ? hand.Choose(Count()) : -1;
    for (int i = 0; i < Count(); ++i) {
      const int right = static_cast<int>(kSegmentNames.indexOf(Box(i).Rules().Expected));
      const int name = i == spoiled ? 1 - right : right;
      hand.Click(*buttons_[name]);
      hand.Note(kSegmentNames[name]);
    }
  }

 protected:
  QString SpoiledEntry(int index) const override {
    return kSegmentNames[1 - kSegmentNames.indexOf(Box(index).Rules().Expected)];
  }

 private:
  std::function<bool()> is_locked_;
  std::vector<const Item*> buttons_;
};

enum SegmentQuestion { kColourLonger = 1, kColourShorter = 2, kNameBoth = 3 };
// Of the problem's ProblemVariant: the segments lie or stand.
constexpr Whole kLying = 1, kStanding = 2;

// Two segments AB and CD, lying or standing. The pupil colours the longer or the shorter, or says which is longer and
// which is shorter.
class SegmentColouring final : public PaintingWindow {
 public:
  explicit SegmentColouring(Classroom& classroom)
      : PaintingWindow(classroom, {.Layout = kLayout,
                                   .Keypad = keypad::kNone,
                                   .Input = InputPanel(TeacherPanel::SegmentColouring),
                                   .MakesOwnProblems = true}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.ProblemVariant = Random().RandomBetween(kLying, kStanding);
    problem.ProblemOption = Random().RandomBetween(kColourLonger, kNameBoth);
    problem.ProblemData = QString(kPaints[Random().RandomBetween(0, 2)].Word);
    DrawLengths(problem);
  }

  void DrawLengths(Problem& problem) {
    problem.NumberList =
        problem.ProblemVariant == kStanding ? RandomPicks(Random(), 4, 1, 2) : RandomPicks(Random(), 6, 1, 2);
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    Problem& problem = Context().CurrentProblem;
    if (problem.ProblemOption == kNameBoth) problem.ProblemData = QString(kPaints[Random().RandomBetween(0, 2)].Word);
    DrawLengths(problem);
    Pose(problem);
  }

  // The two segments, or their copy moved by `shift`.
  std::vector<ColouredSegment*> AddSegments(const Problem& problem, QPointF shift, const QString& name) {
    std::vector<ColouredSegment*> segments;
    for (int i = 0; i < 2; ++i) {
      const double length = i < std::ssize(problem.NumberList) ? problem.NumberList[i] : 1;
      QPointF from, to;
      if (problem.ProblemVariant == kStanding) {
        from = {kStandingColumns[i], kStandingBase};
        to = {kStandingColumns[i], kStandingBase - length * kStandingStep};
      } else {
        from = {kLyingLeft, kLyingRows[i]};
        to = {kLyingLeft + length * kLyingStep, kLyingRows[i]};
      }
      segments.push_back(&Named(name.arg(i), Work().Add<ColouredSegment>(from + shift, to + shift, kSegmentNames[i])));
    }
    return segments;
  }

  void LayOutProblem(const Problem& problem) override {
    question_ = std::clamp<Whole>(problem.ProblemOption, kColourLonger, kNameBoth);
    const auto* word = std::get_if<QString>(&problem.ProblemData);
    const int paint = PaintOf(word ? *word : QString());
    const bool ab_longer = problem.NumberList.size() < 2 || problem.NumberList[0] > problem.NumberList[1];
    const std::vector<ColouredSegment*> segments = AddSegments(problem, {}, "Image1(%1)");
    copy_.clear();
    names_solutions_.clear();
    if (question_ != kNameBoth) {
      Frame().SetInstruction(QString("Tô màu %1 cho đoạn thẳng %2?")
                                 .arg(kPaints[paint].Word, question_ == kColourLonger ? "dài hơn" : "ngắn hơn"));
      const int asked = (question_ == kColourLonger) == ab_longer ? 0 : 1;
      auto& colouring = SetColouring({segments.begin(), segments.end()}, AddPalette(), asked, paint);
      colouring.NeedsPaint();
      // The copy of the answer, framed, which a wrong check shows.
      const QPointF shift = kCopyShift[problem.ProblemVariant == kStanding ? 1 : 0];
      QRectF extent;
      for (ColouredSegment* copy : AddSegments(problem, shift, "lineDA(%1)")) {
        copy->setAcceptedMouseButtons(Qt::NoButton);
        copy->setCursor(Qt::ArrowCursor);
        extent |= copy->Area();
        copy_.push_back(&AsSolution(*copy));
      }
      copy_[asked]->SetPaint(paint);
      // Clear of the letters, which stand out of the segments' areas.
      auto& frame = AsSolution(Work().Add<SolutionFrame>(extent.adjusted(-420, -420, 420, 420)));
      frame.setZValue(-1);
      colouring.SetCorrection(frame);
      return;
    }
    Frame().SetInstruction("Đoạn thẳng nào dài hơn, đoạn thẳng nào ngắn hơn?");
    NoPalette();
    // The name buttons stand where the paints would, and keep the rows clear of the feedback.
    Work().Add<Item>(QRectF(kPaletteLeft, 0, kPaletteWidth, kColourBox.bottom()));
    for (ColouredSegment* segment : segments) segment->setAcceptedMouseButtons(Qt::NoButton);
    const QString longer = kSegmentNames[ab_longer ? 0 : 1];
    const QString shorter = kSegmentNames[ab_longer ? 1 : 0];
    auto& names = SetAnswer<SegmentNames>([this] { return IsTypingLocked(); });
    // Standing segments keep their lower letters clear of the names shown above the first row.
    const double top = problem.ProblemVariant == kStanding ? kStandingBase + 950 : 3000;
    const char* middles[] = {"dài hơn đoạn thẳng", "ngắn hơn đoạn thẳng"};
    for (int row = 0; row < 2; ++row) {
      const double middle = top + row * kNameRowPitch;
      auto& first = Work().Add<Label>("Đoạn thẳng", kSentenceText);
      auto& left = names.AddBox(Work(), {{}, kNameBox}, NameRules(row == 0 ? longer : shorter), kNameBoxStyle);
      auto& between = Work().Add<Label>(middles[row], kSentenceText);
      auto& right = names.AddBox(Work(), {{}, kNameBox}, NameRules(row == 0 ? shorter : longer), kNameBoxStyle);
      PlaceInRow({&first, &left, &between, &right}, 0, middle, 100);
      for (AnswerBox* box : {&left, &right}) {
        Named(QString("txtDA(%1)").arg(names.Count() - (box == &left ? 2 : 1)), *box);
        Label& solution =
            box->Add<Label>(box->Rules().Expected, kNameSolutionText, box->Rect().translated(0, -kNameBox.height()));
        solution.hide();
        names_solutions_.push_back(&solution);
      }
    }
    // Up and Down lead between the rows, to the box above or below.
    for (int box = 0; box < 2; ++box) {
      names.Link(box, Qt::Key_Up, box);
      names.Link(box, Qt::Key_Down, box + 2);
      names.Link(box + 2, Qt::Key_Up, box);
      names.Link(box + 2, Qt::Key_Down, box + 2);
    }
    std::vector<const Item*> buttons;
    for (int i = 0; i < 2; ++i) {
      buttons.push_back(&Named(
          QString("cmdAB(%1)").arg(i),
          Work().Add<TextButton>(
              kSegmentNames[i],
              QRectF(QPointF(kPaletteLeft + (kPaletteWidth - kNameButton.width()) / 2, i * kPaletteStep), kNameButton),
              kNameButtonFill, [&names, i] { names.Write(kSegmentNames[i]); })));
    }
    names.SetButtons(std::move(buttons));
  }

  static BoxRules NameRules(const QString& name) {
    QString reversed = name;
    std::reverse(reversed.begin(), reversed.end());
    return {
        .Expected = name, .Accepts = NameLetters(), .MaxLength = 2, .Matches = [name, reversed](const QString& text) {
          return text.compare(name, Qt::CaseInsensitive) == 0 || text.compare(reversed, Qt::CaseInsensitive) == 0;
        }};
  }

  // The names of wrong boxes show whatever the settings say.
  std::optional<bool> CheckAnswer() override {
    const std::optional<bool> verdict = PaintingWindow::CheckAnswer();
    if (question_ == kNameBoth && verdict == false) ShowCorrectAnswer(true);
    return verdict;
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (question_ != kNameBoth) return;
    const auto& names = *static_cast<SegmentNames*>(CurrentAnswer());
    for (int i = 0; i < names.Count(); ++i) names_solutions_[i]->setVisible(shown && !names.Box(i).IsRight());
  }

  Whole question_ = kColourLonger;
  std::vector<ColouredSegment*> copy_;
  std::vector<Label*> names_solutions_;
};

}  // namespace

void AddSegmentColouring(ExerciseList& list) { list.Add<SegmentColouring>("frmToMauDT"); }

}  // namespace quorvia
