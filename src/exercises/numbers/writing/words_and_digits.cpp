/*
 * Poses two exercises on reading numbers: one shows digits and asks for the words, the other shows
 * and speaks the words and asks for the digits. Both windows build a WrittenNumber from the
 * problem and lay out from it, so the number shown, the expected entry and the solution come from
 * the same strings. The shared base class completes the problem, speaks the number and places the
 * captions. Rows start at x = 0 with their captions to the left of it, and each row is placed from
 * the bottom of the one above.
 */
#include "exercises/numbers/number_exercises.h"
#include "exercises/numbers/tens_and_units.h"
#include "exercises/numbers/writing/written_number.h"
#include "services/answers/boxes/word_fields.h"
#include "services/blocks/lines/fraction_label.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/speech.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

// Both windows are rows across the board: a caption, and beside it the digits or the words.
constexpr double kRowWidth = kBoardWithKeyRow.Work.width();
constexpr double kGap = 180;
constexpr TypeScale kType = type::kRoomy;
constexpr TextStyle kCaptionText{.Points = kType.Caption(), .Colour = palette::kHeading.OnBoard};
constexpr TextStyle kDigitsText{.Points = kType.Entry()};
constexpr double kDigitsHeight = 800;
constexpr double kPicturesHeight = 1125;

// A short reading is as large as the digits; a long one is set as a story, on as few lines as it can.
TextStyle WordsText(const WrittenNumber& number, QColor colour) {
  // The limit is inclusive: a reading of 24 characters still has the size of the digits, one of 25
  // is set as a story.
  constexpr qsizetype kFitsOneLine = 24;
  return {.Points = number.Words.size() <= kFitsOneLine ? kType.Entry() : kType.Story(), .Colour = colour};
}

// A long reading gets longer lines, since the whole is then reduced to fit the board's height anyway.
double RowWidth(const WrittenNumber& number) {
  constexpr double kUsualLength = 60;
  // The square root shares extra length between longer lines and more lines: 240 characters are 4
  // times the usual length, so the row is twice as wide. Up to 60 characters the factor stays 1.
  // The division is made in doubles, so nothing is cut to a whole number.
  return kRowWidth * std::sqrt(std::max(number.Words.size() / kUsualLength, 1.0));
}

double LinePitch(const TextStyle& style) { return style.LineHeight() * 1.15; }

// Enough lines for the words, wherever they happen to break.
int LinesFor(const QString& words, const TextStyle& style, double width) {
  constexpr double kLossAtBreaks = 1.15;
  // Lines end at word breaks and leave some width unused, which the factor allows for. Words
  // measuring 9000 in a width of 5000 give 9000 * 1.15 / 5000 = 2.07, so 3 lines; the bare
  // quotient would give 2.
  return static_cast<int>(std::ceil(style.Width(words) * kLossAtBreaks / width));
}

// Serves both for the number shown in one window and for the solution in the other, so a fraction
// has the same form in each.
Item& AddDigits(Item& parent, const WrittenNumber& number, const TextStyle& style) {
  if (number.IsFraction()) return parent.Add<FractionLabel>(number.Digits, number.Denominator, style);
  return parent.Add<Label>(number.Digits, style, QRectF(0, 0, style.Width(number.Digits) + kGap, style.LineHeight()));
}

// What the two windows share: the number, its speech and the captions.
class NumberReadingWindow : public ExerciseWindow {
 public:
  using ExerciseWindow::ExerciseWindow;

 protected:
  void MakeFormProblem(Problem& problem) override { CompleteNumberToRead(problem, Random()); }
  void StopActivity() override { speech_.Stop(); }
  // The words are built again from the problem on show, so there is no stored copy that has to be
  // kept in step with it.
  void SpeakNumber() { speech_.SpeakNumberText(WrittenNumber(ShownProblem()).Words); }

  // A caption that ends just left of x = 0, level with `middle`.
  void AddCaption(const QString& text, double middle) {
    PlaceInRowEndingAt({&Work().Add<Label>(text, kCaptionText)}, -kGap, middle);
  }
  // The room a caption takes to the left of x = 0, with the gap that AddCaption leaves. Rows
  // subtract it from RowWidth, so that caption and row together keep to that width.
  static double IndentFor(const QString& caption) { return kCaptionText.Width(caption) + kGap; }

 private:
  Speech speech_{Display()};
};

// The work area runs from its own top left corner to the keypad's bottom right, so it takes over
// the room of the keys.
constexpr BoardLayout kBoardWithoutKeys =
    kBoardWithKeyRow.WithWork({kBoardWithKeyRow.Work.topLeft(), kBoardWithKeyRow.Keypad.bottomRight()});

// A number is shown, and the pupil writes how it is read. The answer has no digits, so there is no keypad.
class WordsFromDigits final : public NumberReadingWindow {
 public:
  explicit WordsFromDigits(Classroom& classroom)
      : NumberReadingWindow(classroom, {.Layout = kBoardWithoutKeys,
                                        .Instruction = "Viết cách đọc bằng chữ:",
                                        .Keypad = keypad::kNone,
                                        .Buttons = ButtonStyle::SpeakButtonSet,
                                        .Input = InputKind(EntryPanel::NumberToRead),
                                        .Lock = TypingLock::FeedbackAnimation,
                                        .ChecksEmptyAnswer = true}) {}

 private:
  static constexpr int kLeastRoomForWords = 40;

  void LayOutProblem(const Problem& problem) override {
    const WrittenNumber number(problem);
    const QString digits_caption = number.IsFraction() ? "Viết phân số:" : "Viết số:";
    const double indent = IndentFor(digits_caption);
    // The pictures are for whole numbers from 10 to 100. A decimal such as 12,5 does not convert
    // because of its comma, gives 0 and so fails the range; a fraction needs its own test, since
    // its numerator alone could pass.
    if (const Whole value = number.Digits.toLongLong(); !number.IsFraction() && value >= 10 && value <= 100) {
      // The pictures stand above y = 0, ending one gap over it, so the digits keep their place
      // whether or not there are pictures.
      auto& pictures = Work().Add<Figure>(QRectF(-indent, -kPicturesHeight - kGap, kRowWidth, kPicturesHeight), 1);
      pictures.Add<TensAndUnits>(value, Random().RandomBetween(1, 2));
      pictures.Fit();
    }
    const QRectF digits = AddDigits(Work(), number, kDigitsText).Area();
    AddCaption(digits_caption, digits.center().y());
    LayOutWords(number, digits.bottom() + kGap, RowWidth(number) - indent);
  }

  void LayOutWords(const WrittenNumber& number, double top, double width) {
    const TextStyle text = WordsText(number, palette::kEntry.OnBoard);
    const int lines = LinesFor(number.Words, text, width);
    const QRectF area(0, top, width, lines * LinePitch(text));
    // The caption is level with the first line of the words, not with the middle of the whole
    // area, which may be several lines high.
    AddCaption(number.IsFraction() ? "Đọc phân số:" : "Đọc số:", top + LinePitch(text) / 2);

    const int length = static_cast<int>(number.Words.size());
    // A reading of 20 characters still gets room for 40; one of 50 gets 53, so a slightly longer
    // wrong answer can be typed too.
    const BoxRules rules = ReadingRules(number.Words, std::max(length + 3, kLeastRoomForWords));
    const BoxStyle style{.Text = text, .Alignment = Qt::AlignLeft, .Lines = lines};
    Named("txtVietSo", SetAnswer<WordFields>().AddBox(Work(), area, rules, style));
    // The solution starts 60 below the answer's area. Moving the left edge alone by 110 indents it
    // and leaves the right edge in line.
    const QRectF below = area.translated(0, area.height() + 60).adjusted(110, 0, 0, 0);
    AsSolution(Work().Add<Label>(number.Words, text.Coloured(palette::kSolution.OnBoard), below,
                                 Qt::AlignLeft | Qt::AlignTop));
  }

  void OnButton(Command command) override {
    command == Command::Speak ? SpeakNumber() : ExerciseWindow::OnButton(command);
  }
};

// One field, or a numerator over a denominator, each marked on its own.
class NumberFields final : public Fields {
 public:
  NumberFields() : Fields(Advance::Never) {}

  // The first box decides for both: with a numerator entered, a fraction counts as entered even
  // while its denominator is empty.
  bool IsEntered() const override { return !Box(0).IsEmpty(); }
  bool Mark() override {
    // Marking starts from the first box, wherever the pupil stopped typing.
    SetCurrentBox(0);
    return Fields::Mark();
  }

 private:
  // The next box is the current one, in keeping with Advance::Never, so a filled numerator does
  // not lead on to the denominator.
  int NextBoxIndex(int index) const override { return index; }
};

// A number is shown in words and spoken, and the pupil writes it in digits.
class DigitsFromWords final : public NumberReadingWindow {
 public:
  explicit DigitsFromWords(Classroom& classroom)
      : NumberReadingWindow(classroom, {.Instruction = "Nghe, đọc rồi viết bằng chữ số:",
                                        .Input = InputKind(EntryPanel::NumberToWrite)}) {}

 private:
  static constexpr double kSpeakButtonSize = 700;
  static constexpr double kBarClearance = 90;
  static constexpr auto kDigitsCaption = "Viết số:";

  void LayOutProblem(const Problem& problem) override {
    const WrittenNumber number(problem);
    // The choice follows the formatted digits, not the problem's mode: a number that ends up
    // without a comma gets the plain digits.
    Frame().SetKeypad(number.IsDecimal() ? keypad::kDecimals : keypad::kDigits);
    LayOutFields(number, LayOutWords(number) + kGap);
    SpeakNumber();
  }

  // Returns the bottom of the row.
  double LayOutWords(const WrittenNumber& number) {
    const TextStyle text = WordsText(number, palette::kGiven.OnBoard);
    // The words take what the caption, the speak button and the gap leave of the row, or just
    // their own width if that is less. The 1 added makes the next test true when they fit: words
    // of 3000 in room for 6000 get a width of 3001 and one line, without the allowance of
    // LinesFor.
    const double width =
        std::min(RowWidth(number) - IndentFor(kDigitsCaption) - kSpeakButtonSize - kGap, text.Width(number.Words) + 1);
    const int lines = width > text.Width(number.Words) ? 1 : LinesFor(number.Words, text, width);
    // The row is at least as high as the speak button, which is centred on it, so the button does
    // not reach into the fields below.
    const QRectF area(0, 0, width, std::max(lines * LinePitch(text), kSpeakButtonSize));
    AddCaption("Đọc số:", area.center().y());
    Named("EditText", Work().Add<Label>(number.Words, text, area, Qt::AlignLeft | Qt::AlignVCenter));

    auto& button = Work().Add<Button>("btnSpeak.swf", QRectF(0, 0, kSpeakButtonSize, kSpeakButtonSize), Frame().Tips(),
                                      "Đọc số", [this] { SpeakNumber(); });
    PlaceInRow({&Named("swfRead", button)}, area.right() + kGap, area.center().y());
    return area.bottom();
  }

  void LayOutFields(const WrittenNumber& number, double top) {
    auto& fields = SetAnswer<NumberFields>();
    // Both boxes of a fraction share one width, set by the longer term: 3 over 10 gives 2 + 1 = 3
    // characters. For other numbers the denominator is empty and adds nothing.
    const qsizetype characters = std::max(number.Digits.size(), number.Denominator.size()) + 1;
    QRectF area(0, top, characters * kDigitsText.Width("0") + kGap, kDigitsHeight);
    const auto add_field = [&](const QString& digits) -> AnswerBox& {
      // MaxLength leaves room for one character too many, so 45 may be answered with three digits.
      const BoxRules rules{.Expected = digits,
                           .Accepts = kDigitsAndComma,
                           .MaxLength = static_cast<int>(digits.size()) + 1,
                           .TranslatesSigns = true};
      return fields.AddBox(Work(), area, rules, {.Text = kDigitsText});
    };
    AnswerBox& first = Named("NumberText", add_field(number.Digits));
    Item& solution = AsSolution(AddDigits(Work(), number, kDigitsText.Coloured(palette::kSolution.OnBoard)));
    if (number.IsFraction()) {
      AnswerBox& second = Named("txtMS", add_field(number.Denominator));
      StackAsFraction(first, second, kBarClearance);
      // Both boxes are added at the same area, so the union is taken after StackAsFraction has set
      // them apart. The solution then stands to the right of the whole fraction.
      area |= second.Area();
      PlaceInRow({&solution}, area.right() + 2 * kGap, area.center().y());
    } else {
      solution.setPos(area.center().x() - solution.Rect().width() / 2, area.bottom());
    }
    AddCaption(kDigitsCaption, area.center().y());
  }
};

}  // namespace

void AddWordsAndDigits(ExerciseList& list) {
  list.Add<WordsFromDigits>("frmVietDocSo");
  list.Add<DigitsFromWords>("frmDocVietSo");
}

}  // namespace quorvia
