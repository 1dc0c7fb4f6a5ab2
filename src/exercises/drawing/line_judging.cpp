#include <QPainter>

#include "exercises/drawing/drawing_exercises.h"
#include "exercises/drawing/drawing_layout.h"
#include "platform/telex.h"
#include "services/answers/boxes/word_fields.h"
#include "services/blocks/drawing/drawing_tools.h"
#include "services/blocks/drawing/point_letters.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"
#include "services/windows/button.h"

namespace quorvia {
namespace {

// The board below its question, in the design's twips moved up by its top: the figures are drawn at two thirds of the
// design's size, from its top left, and the board is wider by a column on the right for the set squares, so that
// the rows and the buttons below the figures can be written larger. The feedback shows between the figures and the
// set squares.
constexpr BoardLayout kLinesLayout{.Board{600, 1250, 10900, 5950}, .FeedbackAnimation{7300, 2300, 1900, 1600}};
constexpr QRectF kRoom{120, 760, 10660, 5080};
constexpr QRectF kView{0, 600, 13000, 6030};
constexpr double kFigureScale = 0.65;
// Right of the figures, one above the other, clear of the lines and the rows.
constexpr QPointF kSetSquares[] = {{11200, 600}, {11200, 1950}};
// The rows of the two pairs, apart enough that each row's solution stands on its outer side, above the first row
// clear of the lines and below the second.
constexpr double kRowMiddles[] = {3340, 4000};
constexpr double kSolutionGap = 20;
constexpr double kRowLeft = 300;
constexpr double kGap = 140;
constexpr QSizeF kBox{4150, 600};
constexpr int kLongestAnswer = 15;  // "không vuông góc" fits exactly
constexpr QRectF kButtons[] = {{1000, 5000, 4800, 1000}, {6200, 5000, 4800, 1000}};
// The board is fitted to its room at about four fifths of its size; its texts are written larger by as much. A box
// completes its row's sentence at the sentence's size, which its width holds.
constexpr TypeScale kType = type::kOrdinary;
constexpr double kFit = kRoom.width() / kView.width();
constexpr TextStyle kRowText{.Points = kType.Story() / kFit, .Colour = colour::kHeading, .Typeface = Face::Sans};
constexpr TextStyle kNameText{.Points = kType.Label() / kFit, .Colour = colour::kWhite, .Typeface = Face::Sans};
constexpr TextStyle kAnswerText{
    .Points = kType.Story() / kFit, .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans};
constexpr QColor kButtonFill{0x2F, 0x80, 0xC9};
constexpr double kChalkWidth = 36;

struct NamedLine {
  QLineF Line;
  QPointF NameAt;
  const char* Name;
};

// A figure: its lines, of which the first two are named; a third line of a parallel pair crosses them.
struct LineFigure {
  std::vector<NamedLine> Lines;
  bool IsRelated;  // parallel, or perpendicular, as the figure's kind says
};

QLineF L(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2}; }

// The parallel pairs by number, the first pair's on the left and the second's on the right.
const std::map<int, LineFigure>& ParallelFigures() {
  static const std::map<int, LineFigure> figures{
      {1,
       {{{L(4200, 3000, 600, 3000), {600, 3120}, "d1"},
         {L(4320, 1680, 600, 1680), {600, 1320}, "d2"},
         {L(2400, 840, 2400, 3720), {}, ""}},
        true}},
      {4,
       {{{L(4440, 1800, 1680, 3840), {1440, 3480}, "d1"},
         {L(3360, 840, 600, 2880), {360, 2400}, "d2"},
         {L(1080, 960, 3240, 3840), {}, ""}},
        true}},
      {7,
       {{{L(4320, 1680, 1800, 3840), {1560, 3480}, "d1"},
         {L(3480, 840, 720, 2880), {480, 2400}, "d2"},
         {L(1200, 960, 3360, 3840), {}, ""}},
        false}},
      {10,
       {{{L(2520, 3960, 840, 1560), {960, 1440}, "d1"},
         {L(4080, 1560, 1200, 3600), {2160, 840}, "d2"},
         {L(2040, 960, 3840, 3480), {}, ""}},
        true}},
      {13,
       {{{L(3000, 3960, 840, 1560), {960, 1440}, "d1"},
         {L(4080, 1560, 1200, 3600), {2160, 840}, "d2"},
         {L(2040, 960, 3840, 3480), {}, ""}},
        false}},
      {16,
       {{{L(3120, 3960, 1080, 1680), {1200, 1320}, "d1"},
         {L(4200, 1560, 1560, 3480), {2400, 720}, "d2"},
         {L(2280, 840, 4080, 3360), {}, ""}},
        false}},
      {19,
       {{{L(7680, 960, 9480, 3480), {7800, 840}, "d3"},
         {L(9720, 1560, 6960, 3600), {6600, 1440}, "d4"},
         {L(8640, 3960, 6600, 1680), {}, ""}},
        false}},
      {22,
       {{{L(7440, 1080, 9240, 3600), {7560, 960}, "d4"},
         {L(9480, 1680, 6600, 3720), {6360, 1560}, "d3"},
         {L(8400, 4080, 6240, 1680), {}, ""}},
        false}},
      {25,
       {{{L(7440, 1080, 9240, 3600), {7560, 960}, "d3"},
         {L(9480, 1680, 6600, 3720), {6360, 1560}, "d4"},
         {L(7920, 4080, 6240, 1680), {}, ""}},
        true}},
      {28,
       {{{L(6600, 1080, 8760, 3960), {5880, 2520}, "d3"},
         {L(9000, 840, 6120, 3000), {6960, 3600}, "d4"},
         {L(9720, 1800, 7200, 3960), {}, ""}},
        false}},
      {31,
       {{{L(6480, 1080, 8640, 3960), {5760, 2520}, "d3"},
         {L(8880, 840, 6000, 3000), {6840, 3600}, "d4"},
         {L(9720, 2040, 7080, 3960), {}, ""}},
        true}},
      {34,
       {{{L(7800, 960, 7800, 3840), {}, ""},
         {L(9600, 1800, 6120, 1800), {6000, 1440}, "d3"},
         {L(9600, 3120, 6000, 3120), {6000, 3240}, "d4"}},
        true}},
  };
  return figures;
}

// The perpendicular pairs, 0 to 7 on the left and 8 to 15 on the right.
const LineFigure& PerpendicularFigure(int number) {
  static const LineFigure figures[] = {
      {{{L(2160, 1080, 2160, 3600), {1860, 1230}, "d1"}, {L(960, 2280, 3480, 2280), {930, 1950}, "d2"}}, true},
      {{{L(3120, 1200, 3120, 3480), {960, 1080}, "d1"}, {L(960, 1440, 3480, 1440), {3120, 2880}, "d2"}}, true},
      {{{L(1440, 1200, 1440, 3480), {1050, 3030}, "d1"}, {L(960, 1440, 3480, 1440), {3090, 1110}, "d2"}}, true},
      {{{L(1440, 1080, 3120, 3360), {1200, 1080}, "d1"}, {L(840, 3360, 3600, 1320), {3240, 1440}, "d2"}}, true},
      {{{L(1200, 1200, 3720, 3360), {960, 1080}, "d1"}, {L(840, 3240, 3480, 1320), {3240, 1440}, "d2"}}, false},
      {{{L(2040, 960, 2520, 3480), {1680, 960}, "d1"}, {L(840, 3240, 3480, 1320), {3240, 1680}, "d2"}}, false},
      {{{L(2280, 1080, 2280, 3600), {3210, 1590}, "d2"}, {L(840, 3360, 3480, 1440), {1800, 1080}, "d1"}}, false},
      {{{L(2280, 1080, 2280, 3600), {3240, 1680}, "d2"}, {L(720, 2760, 3720, 2040), {1800, 1080}, "d1"}}, false},
      {{{L(7440, 960, 7440, 3480), {8520, 1800}, "d4"}, {L(6240, 2160, 8760, 2160), {7080, 960}, "d3"}}, true},
      {{{L(8400, 1080, 8400, 3360), {8520, 3000}, "d4"}, {L(6240, 1320, 8760, 1320), {6240, 960}, "d3"}}, true},
      {{{L(6720, 1080, 6720, 3360), {6360, 3120}, "d4"}, {L(6240, 1320, 8760, 1320), {8520, 960}, "d3"}}, true},
      {{{L(6720, 960, 8400, 3240), {8640, 1320}, "d4"}, {L(6240, 3120, 8880, 1200), {6480, 960}, "d3"}}, true},
      {{{L(6480, 1080, 9000, 3240), {8520, 1320}, "d4"}, {L(6120, 3120, 8760, 1200), {6240, 960}, "d3"}}, false},
      {{{L(7320, 840, 7800, 3360), {8520, 1320}, "d4"}, {L(6120, 3120, 8760, 1200), {6960, 840}, "d3"}}, false},
      {{{L(7560, 960, 7560, 3480), {8520, 1560}, "d4"}, {L(6120, 3240, 8760, 1320), {7080, 960}, "d3"}}, false},
      {{{L(7560, 960, 7560, 3480), {8520, 1560}, "d4"}, {L(6000, 2640, 9000, 1920), {7080, 960}, "d3"}}, false},
  };
  return figures[std::clamp(number, 0, 15)];
}

bool IsPerpendicularKind(Whole kind) { return kind != 0; }

const LineFigure& FigureOf(Whole kind, Whole number) {
  if (IsPerpendicularKind(kind)) return PerpendicularFigure(static_cast<int>(number));
  const auto& figures = ParallelFigures();
  const auto found = figures.find(static_cast<int>(number));
  return found == figures.end() ? figures.begin()->second : found->second;
}

QStringList AnswerWords(Whole kind) {
  return IsPerpendicularKind(kind) ? QStringList{"vuông góc", "không vuông góc"}
                                   : QStringList{"song song", "không song song"};
}

// Where a point of a figure's design is drawn on the board.
QPointF OnBoard(QPointF design) { return (design - kView.topLeft()) * kFigureScale; }

// A line's name, larger than the design's, beside the line where the design puts the middle of its name and clear of
// every line and of the names put before it.
void AddName(Item& board, LetterPlaces& places, const NamedLine& named) {
  constexpr double kDesignPoints = 14;
  const TextStyle design = kNameText.Resized(kDesignPoints);
  const QPointF middle = OnBoard(named.NameAt + QPointF(design.Width(named.Name), design.LineHeight()) / 2);
  const QLineF line(OnBoard(named.Line.p1()), OnBoard(named.Line.p2()));
  const QPointF direction = line.p2() - line.p1();
  const double along = QPointF::dotProduct(middle - line.p1(), direction) / QPointF::dotProduct(direction, direction);
  const QPointF anchor = line.pointAt(std::clamp(along, 0.0, 1.0));
  const int index = places.Place(anchor, named.Name, middle - anchor);
  auto& label = board.Add<Label>(named.Name, kNameText);
  label.setPos(places.Ink(index).center() - LineInk(label.Rect(), named.Name, kNameText).center());
}

// The lines of the figures in chalk.
class ChalkLines final : public Item {
 public:
  ChalkLines(Item* parent, const QRectF& area, std::vector<QLineF> lines) : Item(parent, area), lines_(lines) {}

 private:
  void Paint(QPainter& painter) override {
    painter.setPen(QPen(palette::kGiven.OnBoard, kChalkWidth, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& line : lines_) painter.drawLine(line);
  }

  std::vector<QLineF> lines_;
};

// The relation words, typed in Telex into a box a pair or written by the two buttons.
class RelationFields final : public WordFields {
 public:
  RelationFields(QStringList words, std::vector<int> pairs, std::function<bool()> is_locked)
      : words_(std::move(words)), pairs_(std::move(pairs)), is_locked_(std::move(is_locked)) {}

  void Write(int word) {
    if (is_locked_()) return;
    Current().SetText(words_[word]);
    SetCurrentBox(std::min(CurrentBox() + 1, Count() - 1));
  }

  // Enter leads from the first box to the second.
  void PressKey(Qt::Key key) override {
    const bool is_enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (is_enter && CurrentBox() + 1 < Count()) return SetCurrentBox(CurrentBox() + 1);
    WordFields::PressKey(key);
  }

  // Typed with Enter between the boxes, or by mouse with the buttons of the words after trying the set squares.
  void Demonstrate(Hand& hand, Attempt attempt) override {
    const int spoiled = attempt == Attempt::Spoiled ? hand.Choose(Count()) : -1;
    if (!hand.PrefersMouse()) {
      for (int i = 0; i < Count(); ++i) {
        const QString entry = i == spoiled ? SpoiledEntry(i) : RightEntry(i);
        Enter(hand, entry);
        hand.Note(entry);
        if (i + 1 < Count()) hand.Press(Qt::Key_Return);
      }
      return;
    }
    if (tool_) {
      hand.DoubleClick(*tool_, QPointF(1500, 1000));
      hand.DragAlong(*tool_, {{1500, 1000}, {1300, 1100}, {1100, 1200}});
    }
    for (int i = 0; i < Count(); ++i) {
      const int right = static_cast<int>(words_.indexOf(Box(i).Rules().Expected));
      const int word = i == spoiled ? 1 - right : right;
      hand.Click(*buttons_[word]);
      hand.Note(words_[word]);
    }
  }

  // A letter that finds its box full goes on into the next one, unless the pupil has put the caret there; a tone or a
  // hat still goes onto the full box.
  void TypeCharacter(QChar character) override {
    const AnswerBox& box = Current();
    const bool is_mark = ComposeTelex(box.Text().left(box.Caret()), character).size() == box.Caret();
    if (box.IsFull() && !is_mark && !CaretPlaced() && CurrentBox() + 1 < Count()) SetCurrentBox(CurrentBox() + 1);
    WordFields::TypeCharacter(character);
  }

  void SetControls(std::vector<const Item*> buttons, const Item* tool) {
    buttons_ = std::move(buttons);
    tool_ = tool;
  }

 private:
  QStringList words_;
  std::vector<int> pairs_;
  std::function<bool()> is_locked_;
  std::vector<const Item*> buttons_;
  const Item* tool_ = nullptr;
};

// Of the problem's ProblemVariant.
constexpr Whole kOnePair = 1, kTwoPairs = 2;

// One or two pairs of lines, which the pupil judges parallel or perpendicular, with set squares at hand.
class LineJudging final : public ExerciseWindow {
 public:
  explicit LineJudging(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = kLinesLayout,
                                   .Keypad = keypad::kNone,
                                   .Input = InputPanel(TeacherPanel::ParallelOrPerpendicularPairs)}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.ProblemVariant = Random().RandomBetween(kOnePair, kTwoPairs);
    DrawFigures(problem);
  }

  // The figures' numbers, and for one pair which of the two is shown.
  void DrawFigures(Problem& problem) {
    if (IsPerpendicularKind(problem.ProblemKind)) {
      problem.Operand1 = Random().RandomBetween(0, 7);
      problem.Operand2 = Random().RandomBetween(8, 15);
    } else {
      problem.Operand1 = Random().RandomItem({1, 4, 7, 10, 13, 16});
      problem.Operand2 = Random().RandomItem({19, 22, 25, 28, 31, 34});
    }
    problem.QuestionType = Random().RandomBetween(0, 1);
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    Problem& problem = Context().CurrentProblem;
    problem.ProblemKind = problem.ProblemOption;
    DrawFigures(problem);
    Pose(problem);
  }

  void LayOutProblem(const Problem& problem) override {
    const Whole kind = problem.ProblemKind;
    Frame().SetInstruction(QString("Dùng eke để kiểm tra hai đường thẳng có %1 với nhau hay không?")
                               .arg(IsPerpendicularKind(kind) ? "vuông góc" : "song song"));
    auto& board = Named("Pic", Page().Add<Item>(QRectF({}, kView.size())));
    board.setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    std::vector<int> pairs;
    if (problem.ProblemVariant == kTwoPairs)
      pairs = {0, 1};
    else
      pairs = {static_cast<int>(std::clamp<Whole>(problem.QuestionType, 0, 1))};

    std::vector<QLineF> lines;
    LetterPlaces names(kNameText);
    names.Clear(board.Rect());
    for (const int pair : pairs) {
      for (const NamedLine& named : FigureOf(kind, pair == 0 ? problem.Operand1 : problem.Operand2).Lines) {
        lines.push_back(QLineF(OnBoard(named.Line.p1()), OnBoard(named.Line.p2())));
        names.AddLine(lines.back(), kChalkWidth);
      }
    }
    solutions_.clear();
    const QStringList words = AnswerWords(kind);
    auto& fields = SetAnswer<RelationFields>(words, pairs, [this] { return IsTypingLocked(); });
    for (const int pair : pairs) {
      const LineFigure& figure = FigureOf(kind, pair == 0 ? problem.Operand1 : problem.Operand2);
      for (const NamedLine& named : figure.Lines) {
        if (*named.Name) AddName(board, names, named);
      }
      const QString first = pair == 0 ? "d1" : "d3";
      const QString second = pair == 0 ? "d2" : "d4";
      auto& before = board.Add<Label>("Đường thẳng " + first, kRowText);
      auto& box =
          Named(QString("txtda(%1)").arg(pair),
                fields.AddBox(board, QRectF({}, kBox), WordRules(words[figure.IsRelated ? 0 : 1], kLongestAnswer),
                              {.Text = kAnswerText}));
      auto& after = board.Add<Label>("với đường thẳng " + second, kRowText);
      PlaceInRow({&before, &box, &after}, kRowLeft, kRowMiddles[pair], kGap);
      const double shift = (pair == 0 ? -1 : 1) * (kBox.height() + kSolutionGap);
      solutions_.push_back(&AsSolution(board.Add<Label>(
          box.Rules().Expected, kAnswerText.Coloured(palette::kSolution.OnBoard), box.Area().translated(0, shift))));
    }
    board.Add<ChalkLines>(board.Rect(), lines).setZValue(-1);

    std::vector<const Item*> buttons;
    for (int word = 0; word < 2; ++word) {
      auto& button =
          board.Add<TextButton>(words[word], kButtons[word], kButtonFill, [&fields, word] { fields.Write(word); });
      buttons.push_back(&Named(QString("Cmdda(%1)").arg(word), button));
    }
    tools_.clear();
    for (const QPointF place : kSetSquares) {
      tools_.push_back(&board.Add<DrawingTool>(DrawingTool::Kind::SetSquare, place, kView.topLeft(), set_square_));
    }
    fields.SetControls(buttons, tools_.front());
    drawing::FitIntoRoom(board, BelowInstruction(kRoom));
  }

  std::optional<bool> CheckAnswer() override {
    if (CurrentAnswer() && CurrentAnswer()->IsEntered()) {
      for (DrawingTool* tool : tools_) tool->hide();
    }
    return ExerciseWindow::CheckAnswer();
  }

  void RedoProblem() override {
    for (DrawingTool* tool : tools_) tool->show();
    ExerciseWindow::RedoProblem();
  }

  // Only by the boxes that are wrong.
  void ShowCorrectAnswer(bool shown) override {
    auto& fields = *static_cast<RelationFields*>(CurrentAnswer());
    for (int i = 0; i < std::ssize(solutions_) && i < fields.Count(); ++i) {
      solutions_[i]->setVisible(shown && !fields.Box(i).IsRight());
    }
  }

  int set_square_ = 4;  // kept from problem to problem
  std::vector<DrawingTool*> tools_;
  std::vector<Item*> solutions_;
};

}  // namespace

void AddLineJudging(ExerciseList& list) { list.Add<LineJudging>("frmsongsong_vuonggoc"); }

}  // namespace quorvia
