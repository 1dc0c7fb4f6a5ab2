#include <QPainter>

#include <array>

#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "exercises/measures/money/money_words.h"
#include "platform/look.h"
#include "platform/media/picture.h"
#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/answers/boxes/fields.h"
#include "services/blocks/moving/draggable.h"
#include "services/frame/exercise_list.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// The board has three rows of three coin cells. A note lies over two neighbouring cells of a row, on its left or its
// right, so the two note places of a row overlap and a row holds one note at most.
constexpr int kCoinCells = 9;
constexpr int kNotePlaces = 6;
constexpr double kCell = 1500;
constexpr QSizeF kBoardSize{5415, 4635};
constexpr QSizeF kNoteSize{3000, 1425};  // as a note's picture
constexpr double kRowTops[] = {70, 1570, 3070};
constexpr double kCoinLefts[] = {270, 1950, 3600};
constexpr double kNoteLefts[] = {60, 2340};  // left and right place of a row
constexpr double kSourceWidth = 3000;        // the room of the note sources
constexpr double kColumnGap = 200;
constexpr double kHomeGap = 60;  // between the home frames of a column
constexpr double kArrowHeight = 560;
constexpr double kArrowGap = 60;  // between the last source and its arrow
constexpr double kAnswerGap = 180;
constexpr double kUnitGap = 90;
constexpr double kSolutionGap = 40;
constexpr int kMostDigits = 7;  // three notes of 500 000 and three coins of 5000
constexpr int kLastDraw = 21;   // tries at a free note place
constexpr TypeScale kType = type::kOrdinary;
constexpr TextStyle kQuestionText{.Points = kType.Story(), .Colour = palette::kHeading.OnBoard};
constexpr TextStyle kAnswerText{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard};
constexpr TextStyle kSolutionText{.Points = kType.Correction(), .Colour = palette::kSolution.OnBoard};
// The money's part of the figure, from the coin sources to the note sources.
constexpr double kMoneyWidth = kCell + kColumnGap + kBoardSize.width() + kColumnGap + kSourceWidth;

enum class Piece { Coin, Note };

// A note place: its row, whether it is the row's right one, and the two coin cells under it. Places 0 to 2 lie on the
// right of rows 0 to 2, places 3 to 5 on the left of rows 2 to 0.
struct NotePlace {
  int Row;
  bool IsRight;
  std::array<int, 2> Cells;
};

NotePlace NotePlaceOf(int place) {
  if (place < 3) return {place, true, {3 + place, 6 + place}};
  return {5 - place, false, {5 - place, 8 - place}};
}

// The other note place of the same row.
int NeighbourOf(int place) { return 5 - place; }

QString PictureOf(Piece piece, Whole value) {
  return MoneyPicture(QString("%1%2.gif").arg(value).arg(piece == Piece::Coin ? "xx" : "t"));
}

int DigitsOf(Whole total) { return static_cast<int>(QString::number(total).size()); }

// The board, with what lies on it. A click on a piece takes it off again.
class MoneyBoard final : public Item {
 public:
  MoneyBoard(Item* parent, QPointF top_left) : Item(parent, {top_left, kBoardSize}) {}

  std::function<void()> OnChange;
  std::function<bool()> IsLocked;
  bool TakesPiecesOff = false;

  Whole Total() const {
    Whole total = 0;
    for (const Whole value : coins_) total += value;
    for (const Whole value : notes_) total += value;
    return total;
  }
  bool IsEmpty() const { return Total() == 0; }

  QRectF CoinCell(int cell) const { return {kCoinLefts[cell / 3], kRowTops[cell % 3], kCell, kCell}; }
  QRectF NoteArea(int place) const {
    const NotePlace note = NotePlaceOf(place);
    return {kNoteLefts[note.IsRight ? 1 : 0], kRowTops[note.Row], kNoteSize.width(), kNoteSize.height()};
  }

  bool IsCoinCellFree(int cell) const {
    if (coins_[cell] != 0) return false;
    for (int place = 0; place < kNotePlaces; ++place) {
      const std::array<int, 2> under = NotePlaceOf(place).Cells;
      if (notes_[place] != 0 && (under[0] == cell || under[1] == cell)) return false;
    }
    return true;
  }
  bool IsNotePlaceFree(int place) const {
    if (notes_[place] != 0 || notes_[NeighbourOf(place)] != 0) return false;
    return std::ranges::none_of(NotePlaceOf(place).Cells, [&](int cell) { return coins_[cell] != 0; });
  }

  // The places of a kind of piece in index order, with the area that a piece of `size` takes there: a coin in the
  // middle of its cell, a note at its place's corner. The whole board takes either.
  std::vector<Draggable::Place> PlacesFor(Piece piece, QSizeF size) const {
    std::vector<Draggable::Place> places;
    const int count = piece == Piece::Coin ? kCoinCells : kNotePlaces;
    for (int i = 0; i < count; ++i) {
      const QRectF room = piece == Piece::Coin ? CoinCell(i) : NoteArea(i);
      const QRectF area = piece == Piece::Coin ? QRectF(room.center() - QPointF(size.width(), size.height()) / 2, size)
                                               : QRectF(room.topLeft(), size);
      places.push_back({area, piece == Piece::Coin ? IsCoinCellFree(i) : IsNotePlaceFree(i), Rect()});
    }
    return places;
  }

  // Where a piece let go at `dropped`, in the board's coordinates, lands; false when it lands nowhere.
  bool Drop(Piece piece, Whole value, const QRectF& dropped) {
    const std::vector<Draggable::Place> places = PlacesFor(piece, dropped.size());
    const std::optional<std::size_t> place = Draggable::LandingPlace(dropped, places);
    if (!place) return false;
    Put(piece, static_cast<int>(*place), value);
    return true;
  }

  void Put(Piece piece, int index, Whole value) {
    (piece == Piece::Coin ? coins_ : notes_)[index] = value;
    const QRectF room = piece == Piece::Coin ? CoinCell(index) : NoteArea(index);
    auto& picture = Named(QString(piece == Piece::Coin ? "Imgvx(%1)" : "Imgvg(%1)").arg(index),
                          Add<PictureItem>(PictureOf(piece, value), room.topLeft()));
    if (piece == Piece::Coin) {
      picture.setPos(room.center() - picture.Rect().center());
    }
    picture.OnClick([this, &picture, piece, index] { TakeOff(picture, piece, index); });
    (piece == Piece::Coin ? coin_pictures_ : note_pictures_)[index] = &picture;
    update();
  }

  // For the robot pupil: a free place and where a piece of `size` is let go over it, in the board's coordinates, as a
  // child aims: a little off the middle of the place.
  std::optional<QPointF> FreeDropPoint(Piece piece, QSizeF size, int choice) const {
    std::vector<QRectF> free;
    for (const Draggable::Place& place : PlacesFor(piece, size)) {
      if (place.Free) free.push_back(place.Area);
    }
    if (free.empty()) return std::nullopt;
    return Draggable::AimOver(free[choice % free.size()], choice);
  }

  const PictureItem* AnyPiece() const {
    for (const PictureItem* picture : note_pictures_) {
      if (picture) return picture;
    }
    for (const PictureItem* picture : coin_pictures_) {
      if (picture) return picture;
    }
    return nullptr;
  }

 private:
  void TakeOff(PictureItem& picture, Piece piece, int index) {
    if (!TakesPiecesOff || IsLocked()) return;
    (piece == Piece::Coin ? coins_ : notes_)[index] = 0;
    (piece == Piece::Coin ? coin_pictures_ : note_pictures_)[index] = nullptr;
    picture.deleteLater();
    picture.hide();
    update();
    OnChange();
  }

  void Paint(QPainter& painter) override {
    painter.setPen(QPen(colour::kCream, 30));
    painter.setBrush(QColor(255, 255, 255, 22));
    painter.drawRoundedRect(Rect().adjusted(15, 15, -15, -15), 160, 160);
    // A faint ring marks each coin cell, so the board shows where money may lie. Cutting a ring into dashes costs
    // more than all else on the board, so it is done once for a place on the screen.
    for (int cell = 0; cell < kCoinCells; ++cell) {
      if (coins_[cell] != 0 || !IsCoinCellFree(cell)) continue;
      const QPointF centre = CoinCell(cell).center();
      const double reach = kCell * 0.42 + 20;
      PaintKept(painter, "free coin cell", QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)),
                [centre](QPainter& ring) {
                  ring.setPen(QPen(QColor(255, 255, 255, 40), 20, Qt::DashLine));
                  ring.setBrush(Qt::NoBrush);
                  ring.drawEllipse(centre, kCell * 0.42, kCell * 0.42);
                });
    }
  }

  std::vector<Whole> coins_ = std::vector<Whole>(kCoinCells);
  std::vector<Whole> notes_ = std::vector<Whole>(kNotePlaces);
  std::vector<PictureItem*> coin_pictures_ = std::vector<PictureItem*>(kCoinCells);
  std::vector<PictureItem*> note_pictures_ = std::vector<PictureItem*>(kNotePlaces);
};

// A source of endless notes or coins of one value, in its home frame.
class Source final : public Draggable {
 public:
  Source(Item* parent, const QRectF& home, Piece piece, Whole value)
      : Draggable(parent, home), piece_(piece), value_(value) {
    auto& picture = Add<PictureItem>(PictureOf(piece, value));
    SetArea({home.center() - picture.Rect().center(), picture.Rect().size()});
  }

  Piece Kind() const { return piece_; }
  Whole Value() const { return value_; }

 private:
  Piece piece_;
  Whole value_;
};

// A round key with an arrow that moves a column of sources along its list.
class NextArrow final : public Item {
 public:
  using Item::Item;

 private:
  void Paint(QPainter& painter) override {
    const QRectF key = Rect().adjusted(20, 20, -20, -20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(IsHovered() ? colour::kGold : colour::kCream);
    painter.drawRoundedRect(key, key.height() / 2, key.height() / 2);
    const QPointF middle = key.center();
    const double half = key.height() * 0.28;
    painter.setBrush(colour::kInk);
    painter.drawPolygon(QPolygonF(
        {middle + QPointF(-half * 0.8, -half), middle + QPointF(half * 1.1, 0), middle + QPointF(-half * 0.8, half)}));
  }
};

// The total of the money on the board, typed into one box; an empty box counts 0. The box takes no more digits
// than the total has.
class BoardTotal final : public Fields {
 public:
  BoardTotal(const MoneyBoard& board, std::function<void(Hand&, Attempt)> handle)
      : board_(board), handle_(std::move(handle)) {}

  bool IsEntered() const override { return Fields::IsEntered() || !board_.IsEmpty(); }
  void TypeCharacter(QChar character) override {
    if (Box(0).Text().size() < DigitsOf(board_.Total())) Fields::TypeCharacter(character);
  }

  void Demonstrate(Hand& hand, Attempt attempt) override {
    if (handle_) handle_(hand, attempt);
    Fields::Demonstrate(hand, attempt);
  }

 protected:
  QString RightEntry(int) const override { return QString::number(board_.Total()); }
  bool IsBoxRight(int) const override {
    const QString& text = Box(0).Text();
    return (text.isEmpty() || IsNaturalNumber(text)) && text.toLongLong() == board_.Total();
  }

 private:
  const MoneyBoard& board_;
  std::function<void(Hand&, Attempt)> handle_;
};

// Of the problem's ProblemVariant: the pupil drags the money or reads it; and of its ProblemMode, what is read.
constexpr Whole kDragsMoney = 1, kReadsMoney = 2;
constexpr Whole kNotesAndCoins = 1, kNotes = 2, kCoins = 3;

// Notes and coins on a board: the pupil drags them onto it from the sources and says how much lies there, or says
// how much the window has laid out.
class MoneyCounting final : public ExerciseWindow {
 public:
  explicit MoneyCounting(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kWideBoardWithKeyColumn.WithoutInstruction(),
                                   .BoardPicture = 1,
                                   .Keypad = keypad::kDigitColumn,
                                   .Pictures = FeedbackPictures::Exact,
                                   .Input = InputPanel(TeacherPanel::MoneyCounting),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.CalendarMonth = problem.CalendarYear = 1;
    if (problem.ProblemVariant == kReadsMoney) problem.ProblemMode = Random().RandomBetween(kNotesAndCoins, kCoins);
  }

  void LayOutProblem(const Problem& problem) override {
    const bool drags = problem.ProblemVariant == kDragsMoney;
    const double board_left = kCell + kColumnGap;
    // The money gives way before the texts under it shrink: it is drawn as large as leaves the answer row and its
    // solution their size in the room.
    // Only the money that is dragged has sources beside the board, and arrows under them.
    const QSizeF money = drags ? QSizeF(kMoneyWidth, kRowTops[2] + kCell + kArrowGap + kArrowHeight) : kBoardSize;
    const double row_height = kAnswerText.LineHeight() * 1.15 + kSolutionGap + kSolutionText.LineHeight();
    const QSizeF room = Work().Room().size();
    money_ = &Work().Add<Item>();
    money_->setScale(
        std::min({1.0, room.width() / money.width(), (room.height() - kAnswerGap - row_height) / money.height()}));
    board_ = &Named("Pic", money_->Add<MoneyBoard>(QPointF(board_left, 0)));
    board_->TakesPiecesOff = drags;
    board_->IsLocked = [this] { return IsTypingLocked(); };
    board_->OnChange = [this] {
      answer_->Box(0).SetText({});
      FitBox();
    };
    coin_sources_.clear();
    note_sources_.clear();
    first_shown_ = {};
    const double notes_left = board_left + kBoardSize.width() + kColumnGap;
    if (drags) {
      AddColumn(Piece::Coin, problem.CalendarMonth != 0 ? problem.NumberList : std::vector<Whole>{}, 0);
      AddColumn(Piece::Note, problem.CalendarYear != 0 ? problem.ItemList : std::vector<Whole>{}, notes_left);
    } else {
      ShowRandomMoney(problem);
    }

    const double answer_top = MoneyExtent().bottom() + kAnswerGap;
    auto& question = Named("lblCauhoi(0)", Work().Add<Label>("Có tất cả bao nhiêu tiền:", kQuestionText));
    answer_ = &SetAnswer<BoardTotal>(*board_, [this, drags](Hand& hand, Attempt) {
      if (drags) Handle(hand);
    });
    const double height = kAnswerText.LineHeight() * 1.15;
    answer_->AddBox(Work(), {0, 0, BoxWidth(kMostDigits), height},
                    {.Expected = QString::number(board_->Total()), .MaxLength = kMostDigits},
                    {.Text = kAnswerText, .Fill = colour::kBoardShade});
    Named("txtda(0)", answer_->Box(0));
    unit_ = &Named("lblda(0)", Work().Add<Label>("đồng", kQuestionText));
    question_ = &question;
    answer_top_ = answer_top + height / 2;
    solution_ = &AsSolution(Work().Add<Label>("", kSolutionText));
    FitBox();
  }

  // The answer row under the board: the question, the box as wide as the total's digits, and "đồng".
  void FitBox() {
    AnswerBox& box = answer_->Box(0);
    const double width = BoxWidth(DigitsOf(board_->Total()));
    const double row_width = question_->Area().width() + kUnitGap + width + kUnitGap + unit_->Area().width();
    // Under the board, as far as the money reaches, so that a long total does not widen the figure.
    const QRectF money = MoneyExtent();
    const double left = std::clamp(money_->mapToParent(board_->Area().center()).x() - row_width / 2, money.left(),
                                   std::max(money.right() - row_width, money.left()));
    const double right = PlaceInRow({question_}, left, answer_top_) + kUnitGap;
    box.SetArea({{right, answer_top_ - box.Area().height() / 2}, QSizeF(width, box.Area().height())});
    PlaceInRow({unit_}, box.Area().right() + kUnitGap, answer_top_);
    // The total, shown under the box after a wrong check.
    solution_->SetText(QString("%1 đồng").arg(board_->Total()));
    solution_->SetArea({{box.Area().left(), box.Area().bottom() + kSolutionGap}, solution_->Area().size()});
  }

  static double BoxWidth(int digits) { return kAnswerText.Width(QString(digits, u'0')) + 260; }

  QRectF MoneyExtent() const { return money_->mapRectToParent(money_->childrenBoundingRect()); }

  // A column of three sources and the arrow under it; a value missing from the list leaves its place empty.
  void AddColumn(Piece piece, const std::vector<Whole>& values, double left) {
    auto& sources = piece == Piece::Coin ? coin_sources_ : note_sources_;
    const QString name = piece == Piece::Coin ? "ImgDragx(%1)" : "ImgDragG(%1)";
    const double width = piece == Piece::Coin ? kCell : kSourceWidth;
    const double frame_left = left;
    if (values.empty()) return;  // the teacher left this kind of money out
    for (int i = 0; i < 3; ++i) {
      const QRectF home(frame_left, kRowTops[i] + kHomeGap / 2, width, kCell - kHomeGap);
      money_->Add<Plate>(home, colour::kBoardShade, 160);
      homes_[piece == Piece::Coin ? 0 : 1][i] = home;
      sources.push_back(i < std::ssize(values) ? &AddSource(name.arg(i), home, piece, values[i]) : nullptr);
    }
    auto& arrow = Named(piece == Piece::Coin ? "ImgNextx" : "ImgNextg",
                        money_->Add<NextArrow>(QRectF(frame_left + (width - 1100) / 2, kRowTops[2] + kCell + kArrowGap,
                                                      1100, kArrowHeight)));
    arrow.OnClick([this, piece, values] {
      if (!IsTypingLocked()) MoveAlong(piece, values);
    });
  }

  Source& AddSource(const QString& name, const QRectF& home, Piece piece, Whole value) {
    auto& source = Named(name, money_->Add<Source>(home, piece, value));
    source.OnPick = [this] { return !IsTypingLocked(); };
    source.OnDrop = [this, &source](const Draggable::Drop& drop) {
      if (board_->Drop(source.Kind(), source.Value(), board_->mapRectFromScene(drop.Area))) FitBox();
    };
    return source;
  }

  // The column moves one place along its list, round from the end to the start. It counts places, not values, so a
  // list that holds a value twice (200, 500, 500) goes round too.
  void MoveAlong(Piece piece, const std::vector<Whole>& values) {
    auto& sources = piece == Piece::Coin ? coin_sources_ : note_sources_;
    if (std::ranges::find(sources, nullptr) != sources.end()) return;
    int& first = first_shown_[piece == Piece::Coin ? 0 : 1];
    first = (first + 1) % static_cast<int>(values.size());
    const QString name = piece == Piece::Coin ? "ImgDragx(%1)" : "ImgDragG(%1)";
    for (int i = 0; i < 3; ++i) {
      delete sources[i];
      const Whole value = values[(first + i) % values.size()];
      sources[i] = &AddSource(name.arg(i), homes_[piece == Piece::Coin ? 0 : 1][i], piece, value);
    }
  }

  // The shown kind: three notes and three coins, three notes, or nine coins, drawn from the lists.
  void ShowRandomMoney(const Problem& problem) {
    const Whole mode = problem.ProblemMode;
    const bool notes = (mode == kNotesAndCoins || mode == kNotes) && !problem.ItemList.empty();
    const bool coins = (mode == kNotesAndCoins || mode == kCoins) && !problem.NumberList.empty();
    if (notes) {
      for (int n = 0; n < 3; ++n) {
        const Whole value = Random().RandomItem(problem.ItemList);
        for (int tries = 0; tries < kLastDraw; ++tries) {
          const auto place = static_cast<int>(Random().RandomBetween(0, kNotePlaces - 1));
          if (!board_->IsNotePlaceFree(place)) continue;
          board_->Put(Piece::Note, place, value);
          break;
        }
      }
    }
    if (coins) {
      for (int n = 0; n < (mode == kCoins ? kCoinCells : 3); ++n) {
        const Whole value = Random().RandomItem(problem.NumberList);
        for (int cell = 0; cell < kCoinCells; ++cell) {
          if (!board_->IsCoinCellFree(cell)) continue;
          board_->Put(Piece::Coin, cell, value);
          break;
        }
      }
    }
  }

  // For the robot pupil: drags a few pieces onto the board, moves a column along, and takes a piece off again.
  void Handle(Hand& hand) {
    for (int drags = hand.Choose(5); drags > 0; --drags) {
      std::vector<Source*> sources;
      for (Source* source : coin_sources_) {
        if (source) sources.push_back(source);
      }
      for (Source* source : note_sources_) {
        if (source) sources.push_back(source);
      }
      if (sources.empty()) return;
      const Source& source = *sources[hand.Choose(static_cast<int>(sources.size()))];
      const std::optional<QPointF> point = board_->FreeDropPoint(source.Kind(), source.Area().size(), hand.Choose(9));
      if (!point) continue;
      hand.Drag(source, *board_, point);
      if (hand.Choose(4) == 0) {
        if (const Item* arrow = Find(source.Kind() == Piece::Coin ? "ImgNextx" : "ImgNextg")) {
          hand.Click(*arrow);
        }
      }
    }
    if (hand.Choose(4) == 0) {
      if (const PictureItem* piece = board_->AnyPiece()) hand.Click(*piece);
    }
  }

  Item* money_ = nullptr;
  MoneyBoard* board_ = nullptr;
  BoardTotal* answer_ = nullptr;
  Label* question_ = nullptr;
  Label* unit_ = nullptr;
  Label* solution_ = nullptr;
  double answer_top_ = 0;
  std::vector<Source*> coin_sources_;
  std::vector<Source*> note_sources_;
  std::array<std::array<QRectF, 3>, 2> homes_;
  std::array<int, 2> first_shown_{};  // the place in its list of each column's first source
};

}  // namespace

void AddMoneyCounting(ExerciseList& list) { list.Add<MoneyCounting>("frmLamquenTVN"); }

}  // namespace quorvia
