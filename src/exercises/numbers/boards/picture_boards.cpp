/*
 * Defines three boards on which dragged pictures set the numbers and the class types a result into
 * one box. The first asks for a count, the second for a sum or difference, and the third for the
 * sign between two counts. The right entry is never stored: each board hands BoardField a function
 * that works it out from the boxes when it is asked for, so it stays right after any drop. The
 * boards with two boxes share a base class that also keeps two number labels up to date.
 */
#include "core/numbers/signs.h"
#include "exercises/numbers/boards/teacher_board.h"
#include "exercises/numbers/number_exercises.h"
#include "exercises/numbers/pictures/comparison_layout.h"
#include "exercises/numbers/pictures/pictured_sum.h"
#include "services/answers/boxes/sign_box.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr TypeScale kType = type::kOrdinary;

// Either box of a board with two holds twenty pictures.
constexpr int kBoxColumns = 4;
constexpr int kBoxRows = 5;

// The teacher fills a box with pictures, which the class counts.
class PictureCountBoard final : public TeacherBoard {
 public:
  explicit PictureCountBoard(Classroom& classroom)
      : TeacherBoard(classroom,
                     {.Layout = kLayout,
                      .Buttons = ButtonStyle::BoardSoundButtonSet,
                      .Row{.Span = 10000},
                      .TitleRole = Role::Teacher,
                      .MakesOwnProblems = true},
                     {.CheckHidesSoundButton = true}) {}

 private:
  // The feedback stands beside the count it judges, between the question and the count's box.
  static constexpr BoardLayout kLayout{
      .Board = kWideBoardWithKeyRow.Board, .Keypad{1900, 6100, 8200, 780}, .FeedbackAnimation{8100, 1480, 1300, 1000}};
  static constexpr QRectF kBox{250, 1130, 7800, 3400};
  static constexpr QRectF kPalette{8280, 1130, 1850, 3400};
  static constexpr QRectF kAnswerBox{8730, 230, 950, 740};
  // The count is the whole problem.
  static constexpr TextStyle kAnswerText{.Points = kType.Display()};

  // The palette and the box come before the answer, because SetAnswer is given the drag board that
  // AddDragBoard creates.
  void LayOutProblem(const Problem&) override {
    Page().Add<Label>("Có bao nhiêu ảnh trên màn hình",
                      TextStyle{.Points = kType.Story(), .Colour = palette::kHeading.OnBoard}, QPointF(330, 130));
    Page().Add<Label>("(Dùng chuột kéo thả ảnh vào khung hình và học đếm)",
                      TextStyle{.Points = kType.Note(), .Bold = false}, QPointF(330, 690));
    // Eight columns by four rows hold 32 pictures, so a count has at most two digits, which is the
    // length the answer box accepts.
    AddDragBoard(kPalette, 4).AddBox(kBox, 8, 4);
    auto& answer = SetAnswer<BoardField>(Pictures(), [this] { return QString::number(Pictures().Count(0)); });
    Named("txtKetQua", answer.AddBox(Page(), kAnswerBox, {.MaxLength = 2}, {.Text = kAnswerText}));
  }
};

// A board with two boxes, and a line whose two numbers follow their pictures.
class TwoBoxBoard : public TeacherBoard {
 public:
  using TeacherBoard::TeacherBoard;

 protected:
  // The line shows the plain counts unless a board overrides this, as the sum board does.
  // ShowCounts goes through it, so an override changes both labels.
  virtual std::pair<Whole, Whole> Numbers() const { return {Pictures().Count(0), Pictures().Count(1)}; }

  void LayOutBoxes(const QRectF& palette, const QRectF (&boxes)[2]) {
    AddDragBoard(palette, 2);
    // The order of adding matters: the first box is read as Count(0) and the second as Count(1).
    // Pictures() is valid here only because AddDragBoard has just run.
    for (const QRectF& box : boxes) Pictures().AddBox(box, kBoxColumns, kBoxRows);
  }

  // Must be called while the problem is laid out, before any drop: ShowCounts writes to both
  // labels without a test, and they are null until then.
  void AddNumbers(const QRectF& first, const QRectF& second, const TextStyle& style) {
    first_number_ = &Named("lblSS", Page().Add<Label>("0", style, first));
    second_number_ = &Named("lblSS1", Page().Add<Label>("0", style, second));
  }

 private:
  void ShowCounts() override {
    first_number_->SetText(QString::number(Numbers().first));
    second_number_->SetText(QString::number(Numbers().second));
  }

  Label* first_number_ = nullptr;
  Label* second_number_ = nullptr;
};

// The two boxes show a sum or a difference, whose result the class finds.
class PictureSumBoard final : public TwoBoxBoard {
 public:
  explicit PictureSumBoard(Classroom& classroom)
      : TwoBoxBoard(classroom,
                    {.Background = 3,
                     .Layout = kLayout,
                     .Buttons = ButtonStyle::BoardButtonSet,
                     .Row{.Span = 8000, .DesignWidth = 705, .Left = 500},
                     .TitleRole = Role::Teacher},
                    {.CrossesBoxes = true, .BinLock = TypingLock::FeedbackPicture}) {}

 private:
  static constexpr BoardLayout kLayout{
      .Board = kWideBoardWithKeyRow.Board, .Keypad{8150, 4850, 2850, 1950}, .FeedbackAnimation{8800, 4800, 1550, 1130}};
  static constexpr QRectF kBoxes[] = {{220, 820, 3400, 4560}, {3740, 820, 3400, 4560}};
  static constexpr QRectF kPalette{7890, 820, 1750, 1700};
  static constexpr TextStyle kText{.Points = kType.Entry()};

  // The parts of the line share one top and height and follow each other from left to right: 7300
  // + 620 = 7920 for the sign, 7920 + 380 = 8300 for the second number, 8300 + 620 = 8920 for the
  // equals sign.
  static QRectF OnLine(double left, double width) { return {left, 2630, width, 700}; }

  // Every operation other than Add is treated as a subtraction, in the instruction as well as in
  // the sum.
  bool Adds() const { return ShownProblem().MainOperation() == Operation::Add; }

  // Built anew from the two counts at each call, so the numbers on the line and the expected
  // result come from the same state of the boxes.
  PicturedSum Sum() const { return PicturedSum::OfGroups(Adds(), Pictures().Count(0), Pictures().Count(1)); }
  std::pair<Whole, Whole> Numbers() const override { return {Sum().First, Sum().Second}; }

  void LayOutProblem(const Problem&) override {
    // The wording depends on the problem's operation, so it is set with each layout and not in the
    // constructor's options.
    Frame().SetInstruction(QString("Học %1 2 số bằng hình ảnh:").arg(Adds() ? "cộng" : "trừ"));
    LayOutBoxes(kPalette, kBoxes);
    AddNumbers(OnLine(7300, 620), OnLine(8300, 620), kText);
    // The sign is written once, at layout; only the two numbers beside it are rewritten when
    // pictures move.
    Page().Add<Label>(PrintedSign(Sum().Does()), kText, OnLine(7920, 380));
    Page().Add<Label>("=", kText, OnLine(8920, 380));
    auto& answer = SetAnswer<BoardField>(Pictures(), [this] { return QString::number(Sum().Result()); });
    Named("txtKetQua", answer.AddBox(Page(), OnLine(9390, 800), {.MaxLength = 2}, {.Text = kText}));
  }
};

// The class finds the sign between the numbers of pictures in the two boxes.
class PictureComparisonBoard final : public TwoBoxBoard {
 public:
  explicit PictureComparisonBoard(Classroom& classroom)
      : TwoBoxBoard(classroom,
                    {.Background = 3,
                     .Layout = comparison::kLayout,
                     .Instruction = "Học so sánh 2 số bằng hình ảnh:",
                     .Keypad = keypad::kComparison,
                     .Buttons = ButtonStyle::BoardSoundButtonSet,
                     .Row{.Span = 10000, .Left = 600},
                     .TitleRole = Role::Teacher},
                    {}) {
    // The banner goes on the stage in the constructor, apart from the page that LayOutProblem
    // fills.
    AddBanner(Stage());
  }

 private:
  static constexpr QRectF kPalette{4315, 820, 1750, 1700};
  static constexpr double kLineTop = 2620;

  // Compares the same numbers that the labels show: 3 and 5 pictures give less, and equal counts,
  // two empty boxes among them, give equal.
  std::strong_ordering Comparison() const { return Numbers().first <=> Numbers().second; }

  void LayOutProblem(const Problem&) override {
    using namespace comparison;
    LayOutBoxes(kPalette, kTrays);
    AddNumbers(LeftNumber(kLineTop), RightNumber(kLineTop), kText);
    // BoardField compares the entry with this sign when it is marked, so moving a picture can
    // change which sign is right.
    auto& answer = SetAnswer<BoardField>(Pictures(), [this] { return ComparisonSign(Comparison()); });
    answer.LetKeypadWriteOver();
    Named("txtKetQua", answer.AddBox(Page(), Sign(kLineTop), SignRules(Comparison()), kSignStyle));
  }
};

}  // namespace

void AddPictureBoards(ExerciseList& list) {
  list.Add<PictureCountBoard>("frmDemGV");
  list.Add<PictureSumBoard>("frmCongHinhGV");
  list.Add<PictureComparisonBoard>("frmSoSanhGV");
}

}  // namespace quorvia
