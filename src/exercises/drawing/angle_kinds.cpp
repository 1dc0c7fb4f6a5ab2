#include <QPainter>

#include "core/numbers/points.h"
#include "core/numbers/random_lists.h"
#include "core/text.h"
#include "exercises/drawing/chosen_words.h"
#include "exercises/drawing/drawing_exercises.h"
#include "exercises/drawing/drawing_layout.h"
#include "platform/rectangles.h"
#include "platform/telex.h"
#include "services/answers/boxes/fields.h"
#include "services/answers/boxes/word_fields.h"
#include "services/blocks/drawing/drawing_tools.h"
#include "services/blocks/drawing/point_letters.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"
#include "services/windows/button.h"

namespace quorvia {
namespace {

enum class AngleKind { Right, Acute, Obtuse, Straight };
const QStringList kKindWords{"vuông", "nhọn", "tù", "bẹt"};

// An angle ABC, its vertex B.
struct AngleFigure {
  QPointF A, B, C;
  AngleKind Kind;
};
constexpr int kFiguresPerSet = 9;
// Two sets; in each, figures 0 to 2 stand in the middle of the board, 3 to 5 on its left and 6 to 8 on its right.
const AngleFigure kFigures[2][kFiguresPerSet] = {
    {{{4200, 1710}, {4620, 2685}, {6030, 2670}, AngleKind::Obtuse},
     {{3810, 2190}, {5400, 1050}, {6210, 2160}, AngleKind::Right},
     {{5100, 1170}, {4380, 2400}, {5970, 2400}, AngleKind::Acute},
     {{1140, 1140}, {1140, 2910}, {2850, 2340}, AngleKind::Acute},
     {{1500, 870}, {1500, 2160}, {1500, 3630}, AngleKind::Straight},
     {{2430, 1080}, {2430, 2610}, {660, 2610}, AngleKind::Right},
     {{6990, 2730}, {8250, 1830}, {9900, 1530}, AngleKind::Obtuse},
     {{9120, 2640}, {7680, 2640}, {7680, 1410}, AngleKind::Right},
     {{9000, 2190}, {8160, 1050}, {7530, 2430}, AngleKind::Acute}},
    {{{5280, 870}, {3960, 2730}, {6150, 2730}, AngleKind::Acute},
     {{6300, 1350}, {4620, 1350}, {3480, 2340}, AngleKind::Obtuse},
     {{3420, 2490}, {4950, 2490}, {6510, 2490}, AngleKind::Straight},
     {{480, 2370}, {1770, 1590}, {1770, 3030}, AngleKind::Acute},
     {{390, 1980}, {1830, 1980}, {2700, 3030}, AngleKind::Obtuse},
     {{660, 2190}, {2010, 1200}, {2940, 2520}, AngleKind::Right},
     {{7050, 2460}, {8550, 2460}, {7530, 1200}, AngleKind::Acute},
     {{9060, 1680}, {7080, 1680}, {7080, 3030}, AngleKind::Right},
     {{7470, 840}, {7470, 2220}, {9300, 2220}, AngleKind::Right}},
};

enum class Question { IsItRight = 1, WhichAreRight = 2, WhatKind = 3 };
constexpr Whole Numbered(Question question) { return static_cast<Whole>(question); }

// The board below the heading, in the twips of the design, which is fitted to the board at about four fifths of its
// size: its texts are written larger by as much, so that they read at their sizes on the board.
constexpr QRectF kView{0, 600, 10320, 5430};
constexpr double kFit = drawing::kRoom.width() / kView.width();
constexpr TypeScale kType = type::kOrdinary;
constexpr double kLineWidth = 34;
constexpr double kDotRadius = 40;
constexpr QPointF kLetterSide{-150, 170};
// The questions, and the letters of the points that they name, read at the instruction's size, and so do the words
// and names in the boxes that complete the questions, as their widths hold them.
constexpr TextStyle kQuestionText{.Points = kType.Story() / kFit};
constexpr BoxStyle kBoxStyle{.Text = kQuestionText};
// Under the angles: a row for each, its question ending at the left of its box, and the buttons beside the boxes,
// where the solutions take their place.
constexpr double kRowTops[] = {4080, 4700, 5320};
constexpr double kRowHeight = 560;
constexpr double kQuestionLeft = 150;
constexpr QSizeF kWordBox{1500, kRowHeight};
constexpr double kBoxGap = 100;
constexpr QSizeF kButton{1500, 1000};
constexpr double kButtonGap = 100;
constexpr double kButtonTops[] = {3900, 4980};
constexpr double kButtonsRight = 10250;
constexpr QColor kButtonFill{0x2F, 0x80, 0xC9};
constexpr double kNameLefts[] = {4700, 6130, 7560};
constexpr double kNameTops[] = {3800, 4920};
constexpr QSizeF kNameBox{1350, 540};  // three of the widest capitals at their full size
constexpr double kCaptionGap = 100;
constexpr int kWordLength = 5;
constexpr int kNameLength = 3;
// The set squares rest right of the angles and the questions, where they hide none, and come back there after a
// check.
constexpr QPointF kSetSquareStarts[] = {{11130, 2530}, {11130, 4230}};
constexpr auto kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

QRectF OnBoard(QPointF design, QSizeF size) { return QRectF(design - kView.topLeft(), size); }

// The angles, their lettered points and the squares of the board.
class AngleBoard final : public Item, public LetteredDrawing {
 public:
  AngleBoard(Item* parent, std::vector<const AngleFigure*> figures, const QStringList& letters)
      : Item(parent, QRectF({}, kView.size())),
        figures_(std::move(figures)),
        names_(letters),
        letters_(kPointLetterText.Resized(kQuestionText.Points)) {
    PlaceLetters();
  }

  // Places the letters again clear of what the board holds now: the questions, boxes and buttons.
  void KeepLettersClearOfRows() {
    std::vector<QRectF> taken;
    for (const QGraphicsItem* child : childItems()) {
      const auto* item = static_cast<const Item*>(child);
      if (const std::optional<Footprint> footprint = item->Occupies()) {
        taken.push_back(item->mapRectToParent(footprint->Area));
      }
    }
    PlaceLetters(taken);
  }

  const LetterPlaces& Letters() const override { return letters_; }

 private:
  static QPointF Local(QPointF design) { return design - kView.topLeft(); }

  void PlaceLetters(const std::vector<QRectF>& taken = {}) {
    letters_.Clear(Rect());
    for (const QRectF& area : taken) letters_.AddArea(area);
    for (const AngleFigure* figure : figures_) {
      letters_.AddLine(QLineF(Local(figure->A), Local(figure->B)), kLineWidth);
      letters_.AddLine(QLineF(Local(figure->B), Local(figure->C)), kLineWidth);
      for (const QPointF point : {figure->A, figure->B, figure->C}) letters_.AddDot(Local(point), kDotRadius);
    }
    for (int i = 0; i < std::ssize(figures_); ++i) {
      const QPointF points[] = {figures_[i]->A, figures_[i]->B, figures_[i]->C};
      for (int p = 0; p < 3; ++p) letters_.Place(Local(points[p]), names_[3 * i + p], kLetterSide);
    }
    update();
  }

  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour::kBoardShade.lighter(140), 8));
    for (double x = 240; x < kView.width(); x += 480) painter.drawLine(QLineF(x, 0, x, 3300));
    for (double y = 120; y < 3300; y += 480) painter.drawLine(QLineF(0, y, kView.width(), y));
    for (const AngleFigure* figure : figures_) {
      painter.setPen(QPen(palette::kGiven.OnBoard, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.setBrush(Qt::NoBrush);
      painter.drawPolyline(QPolygonF({Local(figure->A), Local(figure->B), Local(figure->C)}));
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour::kRed);
      for (const QPointF point : {figure->A, figure->B, figure->C}) {
        painter.drawEllipse(Local(point), kDotRadius, kDotRadius);
      }
    }
    letters_.DrawAll(painter, letters_.Style().Colour);
  }

  std::vector<const AngleFigure*> figures_;
  QStringList names_;
  LetterPlaces letters_;
};

// A word for each angle: "Có" or "Không", or the angle's kind.
class AngleWords final : public ChosenWords {
 public:
  using ChosenWords::ChosenWords;
  using ChosenWords::Write;

  void SetButtons(std::vector<std::pair<QString, const Item*>> buttons) { buttons_ = std::move(buttons); }

 private:
  QString SpoiledEntry(int index) const override {
    for (const auto& [word, button] : buttons_) {
      if (NormalizeAnswerText(word) != NormalizeAnswerText(RightEntry(index))) return word;
    }
    return WordFields::SpoiledEntry(index);
  }

  // By mouse with the buttons; by keyboard typed, with Enter to go on.
  void Enter(Hand& hand, const QString& entry) const override {
    if (hand.PrefersMouse()) {
      for (const auto& [word, button] : buttons_) {
        if (NormalizeAnswerText(word) == NormalizeAnswerText(entry)) return hand.Click(*button);
      }
    }
    TypeEntry(hand, entry);
  }

  std::vector<std::pair<QString, const Item*>> buttons_;
};

// The names of the right angles in one row of boxes and of the others in a second row, in any order, each angle by
// ABC or CBA. Names are letters only and show in capitals; a full box or Enter leads on.
class AngleNames final : public Fields {
 public:
  // Per row, the names of its angles with the vertex in the middle.
  AngleNames(std::array<QStringList, 2> rows, int columns) : rows_(std::move(rows)), columns_(columns) {}

  // A box is wrong when it names no angle of its row, or one named before it: the nearest right answer names there
  // an angle that the row lacks, or nothing. Where the row lacks more names than such boxes can take, as many of its
  // empty boxes as the names left over, the first ones, are wrong too.
  bool Mark() override {
    bool right = true;
    for (int row = 0; row < 2; ++row) {
      QStringList named;
      std::vector<int> empty;
      int strays = 0;
      for (int column = 0; column < columns_; ++column) {
        const int index = row * columns_ + column;
        const QString text = Box(index).Text().trimmed().toUpper();
        if (text.isEmpty()) {
          empty.push_back(index);
          continue;
        }
        const auto found = std::ranges::find_if(
            rows_[row], [&](const QString& name) { return text == name || text == Reversed(name); });
        const bool names_one = found != rows_[row].end() && !named.contains(*found);
        if (names_one) named.append(*found);
        strays += names_one ? 0 : 1;
        right = right && names_one;
        MarkBox(index, names_one);
      }
      const auto lacking = static_cast<int>(std::ssize(rows_[row]) - std::ssize(named));
      right = right && lacking == 0;
      for (int i = 0; i < std::ssize(empty); ++i) MarkBox(empty[i], i >= lacking - strays);
    }
    return right;
  }

  void Hint() override {
    for (int i = 0; i < Count(); ++i) Box(i).SetText(RightEntry(i), AnswerBox::State::Hinted);
  }

  void MarkBox(int index, bool right) {
    if (Box(index).CurrentState() == AnswerBox::State::Hinted && right) return;
    if (right && Box(index).IsEmpty()) return;  // an empty box that should be empty shows no verdict
    Box(index).SetState(right ? AnswerBox::State::Right : AnswerBox::State::Wrong);
  }

  void TypeCharacter(QChar character) override { Fields::TypeCharacter(character.toUpper()); }

  void PressKey(Qt::Key key) override {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return SetCurrentBox(NextBoxIndex(CurrentBox()));
    Fields::PressKey(key);
  }

  // Each name typed in its row, with Enter after it, which a full box has already taken as its move on, and on each
  // box left empty; spoiled, one name has its vertex first.
  void Demonstrate(Hand& hand, Attempt attempt) override {
    const int named = static_cast<int>(rows_[0].size() + rows_[1].size());
    const int spoiled = attempt == Attempt::Spoiled ? hand.Choose(named) : -1;
    int name = 0;
    for (int i = 0; i < Count(); ++i) {
      QString entry = RightEntry(i);
      if (!entry.isEmpty() && name++ == spoiled) entry = entry.mid(1, 1) + entry.left(1) + entry.right(1);
      if (!entry.isEmpty()) hand.Enter(entry);
      hand.Note(entry);
      if (i + 1 < Count()) hand.Press(Qt::Key_Return);
    }
  }

 private:
  static QString Reversed(const QString& name) {
    QString reversed = name;
    std::ranges::reverse(reversed);
    return reversed;
  }

  std::array<QStringList, 2> rows_;
  int columns_;
};

// One to three angles on a squared board, with set squares to check them: whether each is right, which are right and
// which are not, or what kind each is.
class AngleKinds final : public ExerciseWindow {
 public:
  explicit AngleKinds(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = drawing::kLayoutWithToolColumn,
                                   .Instruction = "Dùng thước kiểm tra các góc dưới đây:",
                                   .Keypad = keypad::kNone,
                                   .Input = InputPanel(TeacherPanel::AngleKinds),
                                   .Lock = TypingLock::FeedbackAnimation}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    if (problem.ProblemOption < Numbered(Question::IsItRight) || problem.ProblemOption > Numbered(Question::WhatKind)) {
      problem.ProblemOption = Random().RandomBetween(Numbered(Question::IsItRight), Numbered(Question::WhichAreRight));
    }
    problem.QuestionType = Random().RandomBetween(1, 3);
    DrawAngles(problem);
  }

  // The set, one figure from each part of the board as many as asked, and the letters of their points.
  void DrawAngles(Problem& problem) {
    problem.ProblemVariant = Random().RandomBetween(1, 2);
    const Whole count = std::clamp<Whole>(problem.QuestionType, 1, 3);
    problem.ItemList.clear();
    for (Whole i = 0; i < count; ++i) problem.ItemList.push_back(Random().RandomBetween(3 * i, 3 * i + 2));
    problem.NumberList = RandomPicks(Random(), PointLetters().size() - 1, 0, 3 * count);
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    DrawAngles(Context().CurrentProblem);
    Pose(Context().CurrentProblem);
  }

  void LayOutProblem(const Problem& problem) override {
    Problem shown = problem;
    const bool drawn =
        !shown.ItemList.empty() && shown.ItemList.size() <= 3 && shown.NumberList.size() == 3 * shown.ItemList.size();
    if (!drawn) DrawAngles(shown);
    constexpr Whole kSecondSet = 2;  // of ProblemVariant, else the first
    const int set = shown.ProblemVariant == kSecondSet ? 1 : 0;
    const auto question = static_cast<Question>(
        std::clamp(shown.ProblemOption, Numbered(Question::IsItRight), Numbered(Question::WhatKind)));
    std::vector<const AngleFigure*> figures;
    for (int i = 0; i < std::ssize(shown.ItemList); ++i) {
      figures.push_back(&kFigures[set][std::clamp<Whole>(shown.ItemList[i], 3 * i, 3 * i + 2)]);
    }
    QStringList letters;
    for (const Whole letter : shown.NumberList) letters.append(PointLetters()[letter % PointLetters().size()]);
    const auto name_of = [&](int i) { return letters[3 * i] + letters[3 * i + 1] + letters[3 * i + 2]; };

    board_ = &Named("Pic", Page().Add<AngleBoard>(figures, letters));
    buttons_.clear();
    if (question == Question::WhichAreRight) {
      LayOutNames(figures, name_of);
    } else {
      LayOutWords(question, figures, name_of);
    }
    board_->KeepLettersClearOfRows();
    set_square_ = 1;
    set_squares_.clear();
    const bool has_straight = std::ranges::any_of(figures, [](auto* f) { return f->Kind == AngleKind::Straight; });
    for (int i = 0; i < 2; ++i) {
      auto& tool =
          board_->Add<DrawingTool>(DrawingTool::Kind::SetSquare, kSetSquareStarts[i], kView.topLeft(), set_square_);
      tool.SetRelease(AngleSetSquareRelease);
      tool.setVisible(i == 0 || has_straight);
      set_squares_.push_back(&Named(QString("ImgEke%1").arg(i), tool));
    }
    drawing::FitIntoRoom(*board_, BelowInstruction(drawing::kRoom));
  }

  void LayOutWords(Question question, const std::vector<const AngleFigure*>& figures,
                   const std::function<QString(int)>& name_of) {
    auto& answer = SetAnswer<AngleWords>([this] { return IsTypingLocked(); });
    const QStringList words =
        question == Question::IsItRight ? QStringList{"Có", "Không"} : QStringList{"Vuông", "Nhọn", "Tù", "Bẹt"};
    // Two buttons in a column, four in two.
    const int columns = std::ssize(words) > 2 ? 2 : 1;
    const double buttons_left = kButtonsRight - columns * kButton.width() - (columns - 1) * kButtonGap;
    const double box_left = buttons_left - 1.5 * kButtonGap - kWordBox.width();
    for (int i = 0; i < std::ssize(figures); ++i) {
      const QString text =
          question == Question::IsItRight ? "Góc " + name_of(i) + " có vuông không?" : "Góc " + name_of(i) + " là góc";
      const QPointF left(kQuestionLeft, kRowTops[i]);
      Named(QString("LblYc%1").arg(i),
            board_->Add<Label>(text, kQuestionText, OnBoard(left, {box_left - kBoxGap - kQuestionLeft, kRowHeight}),
                               Qt::AlignRight | Qt::AlignVCenter));
      const AngleKind kind = figures[i]->Kind;
      const QString expected = question == Question::IsItRight ? (kind == AngleKind::Right ? "Có" : "Không")
                                                               : kKindWords[static_cast<int>(kind)];
      AnswerBox& box = answer.AddBox(*board_, OnBoard({box_left, kRowTops[i]}, kWordBox),
                                     WordRules(expected, kWordLength), kBoxStyle);
      Named(QString("txtDA%1").arg(i), box);
      AsSolution(box.AddSolution(AnswerBox::Side::Right));
    }
    std::vector<std::pair<QString, const Item*>> buttons;
    for (int b = 0; b < std::ssize(words); ++b) {
      const QString word = words[b];
      const QPointF at(buttons_left + (b / 2) * (kButton.width() + kButtonGap), kButtonTops[b % 2]);
      auto& button =
          board_->Add<TextButton>(word, OnBoard(at, kButton), kButtonFill, [&answer, word] { answer.Write(word); });
      Named(QString("CmdGoc%1").arg(b), button);
      buttons.emplace_back(word, &button);
      buttons_.push_back(&button);
    }
    answer.SetButtons(std::move(buttons));
  }

  void LayOutNames(const std::vector<const AngleFigure*>& figures, const std::function<QString(int)>& name_of) {
    std::array<QStringList, 2> rows;
    for (int i = 0; i < std::ssize(figures); ++i) rows[figures[i]->Kind == AngleKind::Right ? 0 : 1].append(name_of(i));
    const int columns = static_cast<int>(figures.size());
    auto& answer = SetAnswer<AngleNames>(rows, columns);
    const char* const captions[] = {"Các góc vuông:", "Các góc không vuông:"};
    for (int row = 0; row < 2; ++row) {
      const QPointF left(kQuestionLeft, kNameTops[row]);
      const QSizeF caption(kNameLefts[0] - kCaptionGap - kQuestionLeft, kNameBox.height());
      Named(QString("LblHoi3%1").arg(row), board_->Add<Label>(captions[row], kQuestionText, OnBoard(left, caption),
                                                              Qt::AlignRight | Qt::AlignVCenter));
      for (int column = 0; column < columns; ++column) {
        const QString expected = column < rows[row].size() ? rows[row][column] : QString();
        AnswerBox& box =
            answer.AddBox(*board_, OnBoard({kNameLefts[column], kNameTops[row]}, kNameBox),
                          {.Expected = expected, .Accepts = kCapitals, .MaxLength = kNameLength}, kBoxStyle);
        Named(QString("txtHoi3%1").arg(row * 3 + column), box);
        if (!expected.isEmpty()) AsSolution(box.AddSolution(AnswerBox::Side::Below));
      }
    }
    // Up and Down lead between the rows, to the box above or below.
    for (int column = 0; column < columns; ++column) {
      answer.Link(column, Qt::Key_Up, column);
      answer.Link(column, Qt::Key_Down, columns + column);
      answer.Link(columns + column, Qt::Key_Up, column);
      answer.Link(columns + column, Qt::Key_Down, columns + column);
    }
  }

  // A check puts the set squares back at the foot of the board, so that they cover no answer.
  std::optional<bool> CheckAnswer() override {
    const std::optional<bool> verdict = ExerciseWindow::CheckAnswer();
    if (verdict) {
      for (int i = 0; i < 2; ++i) set_squares_[i]->SetTopLeft(kSetSquareStarts[i]);
    }
    return verdict;
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    for (Item* button : buttons_) button->setVisible(!shown);
  }

  AngleBoard* board_ = nullptr;
  int set_square_ = 1;
  std::vector<DrawingTool*> set_squares_;
  std::vector<Item*> buttons_;
};

}  // namespace

void AddAngleKinds(ExerciseList& list) { list.Add<AngleKinds>("frmNhanBietGoc"); }

}  // namespace quorvia
