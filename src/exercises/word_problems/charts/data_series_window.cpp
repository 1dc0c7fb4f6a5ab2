/*
 * Shows a series of numbers with one question below it, answered in a typed field or by putting
 * the numbers in order. Each number is a draggable piece, but it can be picked up only when the
 * question is an ordering. OrderingSlots then takes drops, keys and demonstrations alike and
 * writes the number's text into a slot, while the piece stays a source that can be used again. The
 * boxes must exist before their covers are added, since the covers are laid over the boxes counted
 * at that moment.
 */
#include <QGraphicsSceneMouseEvent>

#include "exercises/word_problems/charts/data_series.h"
#include "exercises/word_problems/word_problem_exercises.h"
#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/answers/boxes/fields.h"
#include "services/answers/boxes/single_field.h"
#include "services/blocks/moving/draggable.h"
#include "services/frame/exercise_list.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// The problem is laid out at its natural size, since a dragged number leaves the figure for the stage while it moves.
constexpr double kWidth = 9800;
constexpr double kNumbersMiddle = 350;
constexpr double kQuestionTop = 900;
constexpr double kLineHeight = 700;
constexpr double kSlotsTop = 1900;
constexpr double kCardWidth = 1150;
constexpr double kCardHeight = 620;
constexpr double kSeparatorWidth = 200;
constexpr double kSlotGap = 120;
constexpr double kAnswerGap = 150;
constexpr int kLongestAnswer = 8;
constexpr TypeScale kType = type::kDense;
const TextStyle kNumberText{.Points = kType.Entry(), .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};
const TextStyle kQuestionText{.Points = kType.Story(), .Colour = palette::kHeading.OnBoard, .Typeface = Face::Sans};
const TextStyle kCardText{.Points = kType.Entry(), .Colour = palette::kGiven.OnLight, .Typeface = Face::Sans};
const TextStyle kSlotText{.Points = kType.Entry(), .Typeface = Face::Sans};

// A number of the series, which the pupil drags into a slot.
struct Card {
  // Piece and Face point to items that are placed on the stage and are not owned here. Text is
  // compared as a string with the slots' entries, so both must come from the same QString::number
  // form.
  Draggable* Piece;
  Label* Face;
  QString Text;
};

// Lies over a slot: a click makes the slot current, a double click empties it.
class SlotCover final : public Item {
 public:
  SlotCover(Item* parent, const QRectF& area, std::function<void()> emptied)
      : Item(parent, area), emptied_(std::move(emptied)) {}

 private:
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override {
    // The cover only reports the double click; what emptying means, and whether it is allowed, is
    // left to the callback.
    emptied_();
    event->accept();
  }

  std::function<void()> emptied_;
};

// The numbers of the series put in order in a row of slots: dragged there with the mouse, or chosen with Left and
// Right and put into the current slot with Enter or Space. Backspace or Delete empties the current slot.
class OrderingSlots final : public Fields {
 public:
  // The fields do not advance by themselves, because Put moves to the next slot. The lock is a
  // function, so that its state is read at each action and not once at construction.
  explicit OrderingSlots(std::function<bool()> is_locked) : Fields(Advance::Never), is_locked_(std::move(is_locked)) {}

  void AddCard(const Card& card) {
    const int index = static_cast<int>(cards_.size());
    cards_.push_back(card);
    // The callbacks keep the index and not the card, whose reference may end with the caller's
    // loop and whose copy in cards_ may move as the vector grows.
    card.Piece->OnPick = [this] { return !is_locked_(); };
    card.Piece->OnHover([this, index](bool hovered) {
      // Hovering changes the same choice as Left and Right, so Enter puts the number last pointed
      // at. Leaving a card keeps it chosen.
      if (hovered) Choose(index);
    });
    // The number is the one that was picked up, whatever lies under the pointer on the way.
    card.Piece->OnDrop = [this, index](const Draggable::Drop& drop) {
      // A number dropped away from the slots changes none of them.
      if (const std::optional<int> slot = SlotAt(drop)) Put(index, *slot);
    };
    // The first card is chosen at once, so the keyboard works from the start and the highlight
    // agrees with chosen_.
    if (index == 0) Choose(0);
  }

  void AddCovers() {
    // One cover is made for each box present now; a box added later would have none.
    for (int i = 0; i < Count(); ++i) {
      Box(i)
          .Add<SlotCover>(Box(i).Rect(),
                          [this, i] {
                            // The lock is asked at the time of the double click, since it can
                            // change after the cover is made.
                            if (is_locked_()) return;
                            SetCurrentBox(i);
                            Box(i).SetText({});
                          })
          .OnClick([this, i] { SetCurrentBox(i); });
    }
  }

  void TypeCharacter(QChar character) override {
    // Digits and letters are dropped here, so a slot can only be filled with a number of the
    // series and not by typing.
    if (character == u' ') PutChosen();
  }
  void KeypadKey(const QString& /*command*/) override {}
  void PressKey(Qt::Key key) override {
    const int cards = static_cast<int>(cards_.size());
    switch (key) {
      case Qt::Key_Left:
        // Adding the count before the remainder keeps the value from going negative: from card 0
        // of 5, (0 + 5 - 1) % 5 = 4, the last card. The remainders here need at least one card and
        // one slot.
        return Choose((chosen_ + cards - 1) % cards);
      case Qt::Key_Right:
        return Choose((chosen_ + 1) % cards);
      case Qt::Key_Up:
      case Qt::Key_Backtab:
        return SetCurrentBox((CurrentBox() + Count() - 1) % Count());
      case Qt::Key_Down:
      case Qt::Key_Tab:
        return SetCurrentBox((CurrentBox() + 1) % Count());
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return PutChosen();
      case Qt::Key_Backspace:
      case Qt::Key_Delete:
        return Current().SetText({});
      default:
        return;
    }
  }

  void Hint() override {
    // Every slot is overwritten, including those that the pupil has already filled correctly.
    for (int i = 0; i < Count(); ++i) Box(i).SetText(RightEntry(i), AnswerBox::State::Hinted);
  }
  bool HasHint() const override {
    for (int i = 0; i < Count(); ++i) {
      // One slot with a different text is enough, so an empty slot counts as well and the hint
      // ends only when the whole order stands.
      if (Box(i).Text() != RightEntry(i)) return true;
    }
    return false;
  }

  void Demonstrate(Hand& hand, Attempt attempt) override {
    // A spoiled attempt changes a single slot, chosen by the hand; -1 matches no slot and leaves
    // every entry right.
    const int spoiled = attempt == Attempt::Spoiled ? hand.Choose(Count()) : -1;
    QStringList entries;
    for (int i = 0; i < Count(); ++i) {
      QString entry = RightEntry(i);
      if (i == spoiled) entry = SpoiledEntry(i);
      entries.append(entry);
    }
    Give(hand, entries);
  }
  bool TypeEntries(Hand& hand, const QStringList& entries) override {
    Give(hand, entries);
    return true;
  }

 protected:
  // Another number of the series, or none when every number is the same.
  QString SpoiledEntry(int index) const override {
    // In 15, 15, 40 the first slot expects 15; the second card has the same text and is passed
    // over, so 40 is given. If all cards are equal the entry is empty and Give leaves the slot
    // unfilled.
    for (const Card& card : cards_) {
      if (card.Text != RightEntry(index)) return card.Text;
    }
    return {};
  }

 private:
  void Choose(int index) {
    chosen_ = index;
    // All cards are recoloured, which clears the earlier highlight without remembering which card
    // had it.
    for (int i = 0; i < std::ssize(cards_); ++i) {
      cards_[i].Face->SetColour(i == index ? palette::kEntry.OnLight : kCardText.Colour);
    }
  }

  void PutChosen() {
    if (!cards_.empty()) Put(chosen_, CurrentBox());
  }

  void Put(int card, int slot) {
    // Drops and the Enter and Space keys meet here, so this one test stops them all while typing
    // is locked.
    if (is_locked_()) return;
    Box(slot).SetText(cards_[card].Text);
    // The current slot moves on by one but stays on the last: with five slots, slot 4 is followed
    // by slot 4 again.
    SetCurrentBox(std::min(slot + 1, Count() - 1));
  }

  // The slot under the middle of the dropped number, else the one that it nearly covers.
  std::optional<int> SlotAt(const Draggable::Drop& drop) const {
    std::vector<Draggable::Place> places;
    for (int i = 0; i < Count(); ++i) {
      // The slot is mapped to the scene because the dropped area is compared with it there,
      // outside the slot's own coordinates.
      const QRectF slot = Box(i).mapRectToScene(Box(i).Rect());
      if (slot.contains(drop.Area.center())) return i;
      // Every slot passed over is added in turn, so a place's index in this list is also its slot
      // number, and the result of LandingPlace can be returned directly.
      places.push_back({slot});
    }
    if (const auto place = Draggable::LandingPlace(drop.Area, places)) return static_cast<int>(*place);
    return std::nullopt;
  }

  // Empty entries leave their slots empty; an entry that is no number of the series is not given.
  void Give(Hand& hand, const QStringList& entries) {
    for (int slot = 0; slot < std::min<int>(Count(), static_cast<int>(entries.size())); ++slot) {
      // Equal numbers have equal texts, so taking the first matching card gives the right entry
      // for each of them.
      const auto card = std::ranges::find(cards_, entries[slot], &Card::Text);
      if (card == cards_.end()) {
        // Only putting a number moves the current slot on, so with the keyboard a skipped slot has
        // to be passed with Tab. The mouse needs no such step, since each drag names its slot.
        if (!hand.PrefersMouse() && slot + 1 < Count()) hand.Press(Qt::Key_Tab);
        hand.Note(entries[slot]);
        continue;
      }
      const int index = static_cast<int>(card - cards_.begin());
      if (hand.PrefersMouse()) {
        hand.Drag(*card->Piece, Box(slot));
      } else {
        const int cards = static_cast<int>(cards_.size());
        // Counts the presses of Right, going round past the end if needed: from card 4 to card 1
        // of 5, (1 - 4 + 5) % 5 = 2.
        const int steps = (index - chosen_ + cards) % cards;
        for (int step = 0; step < steps; ++step) hand.Press(Qt::Key_Right);
        // Return puts the number and also moves to the next slot, so no Tab follows here.
        hand.Press(Qt::Key_Return);
      }
      hand.Note(entries[slot]);
    }
  }

  std::function<bool()> is_locked_;
  std::vector<Card> cards_;
  int chosen_ = 0;
};

// Questions on a short series of numbers: typed, or answered by dragging the numbers into order.
class DataSeriesWindow final : public ExerciseWindow {
 public:
  explicit DataSeriesWindow(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kWideBoardWithKeyRow,
                                   .Instruction = "Cho dãy số liệu sau:",
                                   .Input = InputPanel(TeacherPanel::DataSeries),
                                   .ChecksEmptyAnswer = true,
                                   .RewardsAfterCheck = false}) {}

 private:
  void MakeFormProblem(Problem& problem) override { DrawSeriesProblem(problem, Random()); }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    Problem problem = Context().CurrentProblem;
    // Numbers typed by the teacher are kept, and the positions that the question names are drawn
    // for them.
    CompleteSeriesProblem(problem, Random());
    Pose(problem);
  }

  void LayOutProblem(const Problem& problem) override {
    Work().SetLargestZoom(1);
    const SeriesQuestion asked = AskAboutSeries(problem);
    // An ordering has no keypad, as its slots ignore keypad keys.
    Frame().SetKeypad(asked.IsOrdering() ? keypad::kNone : keypad::kDigits);

    std::vector<Card> cards;
    std::vector<Item*> row;
    for (std::size_t i = 0; i < asked.Numbers.size(); ++i) {
      if (i > 0) row.push_back(&Work().Add<Label>(";", kNumberText, QRectF(0, 0, kSeparatorWidth, kCardHeight)));
      auto& piece = Named(QString("lbldayso(%1)").arg(i), Work().Add<Draggable>(QRectF(0, 0, kCardWidth, kCardHeight)));
      // Numbers that are to be dragged look like cards that can be picked up.
      piece.Add<Plate>(piece.Rect(), asked.IsOrdering() ? colour::kCream : colour::kBoardShade, 120);
      const QString text = QString::number(asked.Numbers[i]);
      auto& face = piece.Add<Label>(text, asked.IsOrdering() ? kCardText : kNumberText, piece.Rect());
      // In the other questions the numbers are only there to be read, so they refuse to be picked
      // up.
      if (!asked.IsOrdering()) piece.OnPick = [] { return false; };
      cards.push_back({&piece, &face, text});
      row.push_back(&piece);
    }
    // Seven numbers take 7 * 1150 + 6 * 200 = 9250 units, which fits in 9800 and leaves 275 on
    // either side.
    const double row_width = std::ssize(cards) * kCardWidth + (std::ssize(cards) - 1) * kSeparatorWidth;
    PlaceInRow(row, (kWidth - row_width) / 2, kNumbersMiddle);

    auto& question = Work().Add<Label>(asked.Question, kQuestionText, QPointF(0, kQuestionTop));
    if (asked.IsOrdering()) {
      LayOutSlots(asked, cards, question);
    } else {
      LayOutField(asked, question);
    }
  }

  void LayOutSlots(const SeriesQuestion& asked, const std::vector<Card>& cards, Label& question) {
    question.setPos((kWidth - question.Area().width()) / 2, kQuestionTop);
    auto& slots = SetAnswer<OrderingSlots>([this] { return IsTypingLocked(); });
    const auto count = static_cast<double>(asked.Ordered.size());
    // The gaps are one fewer than the slots: seven slots take 8050 + 720 = 8770 units, and the row
    // starts at 515.
    const double left = (kWidth - count * kCardWidth - (count - 1) * kSlotGap) / 2;
    for (int i = 0; i < std::ssize(asked.Ordered); ++i) {
      AnswerBox& slot =
          Named(QString("lbldaysoDA(%1)").arg(i),
                slots.AddBox(Work(), {left + i * (kCardWidth + kSlotGap), kSlotsTop, kCardWidth, kCardHeight},
                             BoxRules{.Expected = asked.Accepted[i], .Accepts = kDigits, .MaxLength = kLongestAnswer},
                             {.Text = kSlotText}));
      AsSolution(slot.AddSolution());
    }
    // This comes after the loop above because the number of covers is taken from the boxes that
    // exist by then.
    slots.AddCovers();
    for (const Card& card : cards) slots.AddCard(card);
  }

  void LayOutField(const SeriesQuestion& asked, Label& question) {
    // The matcher keeps its own copy of the list, because the question it comes from is local to
    // LayOutProblem and is gone by the time the pupil types.
    const QStringList accepted = asked.Accepted;
    auto& answer = SetAnswer<SingleField>(
        Work(),
        BoxRules{.Expected = asked.Expected,
                 .MaxLength = kLongestAnswer,
                 .Matches = [accepted](const QString& typed) { return accepted.contains(typed); }},
        BoxStyle{.Text = kSlotText});
    AnswerBox& field = Named("TxtKetQua(0)", answer.Field());
    // A difference has its field below whatever its width; other questions move it there only when
    // both do not fit in one row of 9800 units.
    const bool below = asked.Kind == SeriesQuestionKind::Difference ||
                       question.Area().width() + kAnswerGap + field.Area().width() > kWidth;
    if (below) {
      question.setPos((kWidth - question.Area().width()) / 2, kQuestionTop);
      field.setPos((kWidth - field.Area().width()) / 2, kQuestionTop + kLineHeight + kAnswerGap);
    } else {
      // Question, gap and field are centred as one group, so the left edge depends on all three
      // widths.
      const double left = (kWidth - question.Area().width() - kAnswerGap - field.Area().width()) / 2;
      PlaceInRow({&question, &field}, left, kQuestionTop + kLineHeight / 2, kAnswerGap);
    }
    AsSolution(field.AddSolution());
  }
};

}  // namespace

void AddDataSeriesWindow(ExerciseList& list) { list.Add<DataSeriesWindow>("frmThongkeDL"); }

}  // namespace quorvia
