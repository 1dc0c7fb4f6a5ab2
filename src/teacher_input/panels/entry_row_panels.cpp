/*
 * Builds the panels where a teacher types the few values of one exercise, and registers them by
 * kind. Most kinds are rows of one table: an EntryRows value is itself callable, and calling it on
 * a panel adds its boxes and note and leaves an accept handler behind. On accept, that handler
 * trims the texts, refuses blanks and hands them to the row's check together with the draft. Kinds
 * whose layout depends on the current problem or item, or which need a list or options, have a
 * callable of their own that either picks an EntryRows or builds its widgets directly.
 */
#include "teacher_input/checks/calculation/decimals.h"
#include "teacher_input/checks/calculation/division.h"
#include "teacher_input/checks/calculation/whole_numbers.h"
#include "teacher_input/checks/fractions/fractions.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// The notes tell the teacher that an operation may be typed as a sign or as a digit: 0 for +, 1
// for -, 2 for x and 3 for :. The expression panels number their operations the same way.
constexpr auto kAddSubNote = "Phép toán chỉ là cộng (+ hoặc 0); trừ (- hoặc 1)";
constexpr auto kMulDivNote = "Phép toán chỉ là nhân (x hoặc 2); chia (: hoặc 3)";
constexpr auto kFourOperationsNote =
    "Phép toán chỉ là cộng (+ hoặc 0); trừ (- hoặc 1); nhân (x hoặc 2); chia (: hoặc 3)";
constexpr auto kNumerator1 = "Tử số của phân số thứ 1";
constexpr auto kDenominator1 = "Mẫu số của phân số thứ 1";
constexpr auto kNumerator2 = "Tử số của phân số thứ 2";
constexpr auto kDenominator2 = "Mẫu số của phân số thứ 2";
constexpr int kLongestNumber = 10;

// The values of ProblemMode in the exercises that read and write numbers; any other means a decimal.
constexpr Whole kWholeNumberMode = 1;
constexpr Whole kFractionMode = 3;

// A column of captioned boxes and their check.
struct EntryRows {
  // One box per caption, in this order. The check gets the texts in the same order, so moving a
  // caption means changing the check as well.
  QStringList Captions;
  EntryCheck Check;
  QString Note;
  // Passed to Digits for all boxes of the row.
  int Length = 0;
  bool IsSecret = false;  // the entry is the answer, and the class is watching

  // Being callable with a Panel lets a row go to PanelList::Add just like a plain function or a
  // lambda.
  void operator()(Panel& panel) const {
    Boxes boxes;
    for (const QString& caption : Captions) {
      // The size is read before the new box joins, so names count from 0: three captions give
      // txtValue0, txtValue1 and txtValue2.
      boxes.push_back(&panel.AddBox(QString("txtValue%1").arg(boxes.size()), caption, Digits(Length, ",.+-x:")));
      // Password echo masks only what is displayed; QLineEdit::text() still returns what was
      // typed.
      if (IsSecret) boxes.back()->setEchoMode(QLineEdit::Password);
    }
    if (!Note.isEmpty()) panel.ShowNote("Chú ý: " + Note);
    panel.PrefixRefusals();
    // The handler runs later, when this EntryRows may be gone: NumberInWords calls a temporary
    // one. Hence it keeps its own copies of the check and of the box pointers instead of reaching
    // back through this.
    panel.OnAccept([boxes, check = Check](Problem& draft) {
      // The checks read "," and "." alike as the decimal sign, and a refusal names an entry as the teacher typed it.
      QStringList texts = boxes.Texts();
      for (QString& text : texts) {
        // Trimming first makes an entry of spaces count as empty. The check comes after the loop,
        // when all entries have been tested.
        text = text.trimmed();
        Require(!text.isEmpty(), "Chưa nhập đủ dữ liệu");
      }
      check(texts, draft);
    });
  }
};

// A whole number, a decimal or a fraction, whichever the exercise is about.
struct NumberInWords {
  QString Caption;
  QString FractionNote;
  EntryCheck WholeNumberCheck;
  bool IsSecret = false;

  void operator()(Panel& panel) const {
    const Whole mode = panel.Context().CurrentProblem.ProblemMode;
    // Matters only for the single box. Mode 1 takes WholeNumberCheck, mode 3 ignores this value
    // and asks for numerator and denominator, and another mode such as 2 takes the decimal check.
    const EntryCheck check = mode == kWholeNumberMode ? WholeNumberCheck : CheckDecimalToRead;
    // Only the chosen arm runs, so just one set of boxes is added. The note goes with the fraction
    // alone.
    mode == kFractionMode
        ? EntryRows{{"Tử số", "Mẫu số"}, CheckFractionToRead, FractionNote, kLongestNumber, IsSecret}(panel)
        : EntryRows{{Caption}, check, {}, kLongestNumber, IsSecret}(panel);
  }
};

// The whole number stands first where the problem has it first: a product k × a/b, or, where the item divides so,
// k : a/b. An item that divides gives the order; a product's order is the one on the board.
void FractionAndWholeNumberPanel(Panel& panel) {
  const std::optional<Problem> item = panel.DrawOfItem();
  // False without an item, and then the problem on the board decides the order and the exercise is
  // a product.
  const bool divides = item && item->MainOperation() == Operation::Divide;
  // A QuestionType other than 0 puts the whole number first. That layout has no operation box, so
  // the choice of check fixes the operation: a dividing item with QuestionType 1 gets
  // CheckWholeByFraction, while no item and a board value of 1 gives CheckWholeTimesFraction.
  if ((divides ? item->QuestionType : panel.Context().CurrentProblem.QuestionType) != 0) {
    return EntryRows{{"Số tự nhiên", kNumerator1, kDenominator1},
                     divides ? CheckWholeByFraction : CheckWholeTimesFraction}(panel);
  }
  // With the fraction first the operation is typed, so one check serves both products and
  // quotients.
  EntryRows{{kNumerator1, kDenominator1, "Phép toán", "Số tự nhiên"}, CheckFractionByWhole, kMulDivNote}(panel);
}

// A count within a range of 5, 10, 15 or 20, but never more than the picture has room for.
void CountPanel(Panel& panel, const QString& caption, Whole room) {
  constexpr Whole kRangeStep = 5;
  QStringList ranges;
  // The last range is the room rounded up to a multiple of 5: room 12 offers 5, 10 and 15 (15 <
  // 17, but 20 is not), and room 20 offers 5, 10, 15 and 20.
  for (Whole limit = kRangeStep; limit < room + kRangeStep; limit += kRangeStep) {
    ranges.append(QString("Phạm vi %1 ").arg(limit));
  }
  Box& count = panel.AddBox("txtValueCount", caption, {});
  List& range = panel.AddList("cmbPhamVi", "Chọn phạm vi:", ranges);
  // Starts at the second range, up to 10. This needs a room above 5, which both callers give.
  range.Select(1);
  // The room is a parameter that ends with this call, so it is copied; count and range refer to
  // widgets obtained from the panel.
  panel.OnAccept([&, room](Problem& draft) {
    // Caps the rounded range at the real room: the third range with room 12 gives min(15, 12) =
    // 12. It is set first because the bound and the message below both use it.
    draft.NumberLimit = std::min(kRangeStep * (range.Index() + 1), room);
    RequireFilled({count.text()}, "Chưa nhập đủ dữ liệu!!");
    Require(IsNaturalNumber(count.text()), "Nhập sai số đếm!!");
    // The count itself is stored in QuestionType.
    draft.QuestionType = NaturalWithin(count.text(), 1, draft.NumberLimit,
                                       QString("Chỉ nhập số đếm từ 1 đến %1!!").arg(draft.NumberLimit));
  });
}

void PlaceValuePanel(Panel& panel) {
  Box& number = panel.AddBox("txtSoPtCt", "Nhập số cần phân tích", {});
  Options& analysis =
      panel.AddOptions("optKieuPhantich",
                       "Chọn phạm vi:", {"Phân tích theo hàng", "Phân tích theo lớp", "Phân tích theo cả hàng và lớp"});
  // Both places and classes, unless OpenOnItem sets the item's own choice.
  analysis.Select(2);
  // The item analyses by places, by classes or by both, as its draws do.
  panel.OpenOnItem({{analysis, &Problem::ProblemKind}});
  panel.PrefixRefusals();
  panel.OnAccept([&](Problem& draft) {
    RequireFilled({number.text()}, "Chưa nhập đủ dữ liệu");
    CheckNumberToAnalyse({number.text()}, draft);
    // Options count from 0 and ProblemKind from 1: places 1, classes 2, both 3.
    draft.ProblemKind = analysis.Index() + 1;
  });
}

}  // namespace

void AddEntryRowPanels(PanelList& list) {
  const QStringList two_numbers{"Số thứ 1", "Số thứ 2"};
  const QStringList calculation{"Số thứ 1", "Phép toán", "Số thứ 2"};
  const QStringList division{"Số bị chia", "Số chia"};
  const QStringList fraction{"Tử số", "Mẫu số"};
  // The operation sits between the fractions, at index 2 of the five entries.
  const QStringList fraction_calculation{kNumerator1, kDenominator1, "Phép toán", kNumerator2, kDenominator2};
  // QString::arg replaces every occurrence of %1, so one call fills the word into both lines.
  const QString table_note = "k = 0: %1 hỗn hợp từ 6 đến 10\nk = 1: %1 hỗn hợp từ 1 đến 10; k ≤ 10";
  // Values follow the field order of EntryRows: captions, check, note, length, secrecy. Fields
  // left out keep their defaults, and two rows name their fields in order to skip the note.
  const std::pair<EntryPanel, EntryRows> kinds[] = {
      {EntryPanel::AddSubOfTwo, {calculation, CheckAddSubOfTwo, kAddSubNote}},
      {EntryPanel::SumOfThree, {{"Số thứ 1", "Số thứ 2", "Số thứ 3"}, CheckSumOfThree}},
      {EntryPanel::DivisionTable, {{"Bảng chia với số k = "}, CheckTableNumber, table_note.arg("chia"), 2}},
      {EntryPanel::MultiplicationTable, {{"Bảng nhân với số k = "}, CheckTableNumber, table_note.arg("nhân"), 2}},
      {EntryPanel::FullDivision, {division, CheckQuotientOfEightDigits}},
      {EntryPanel::ShortDivision, {division, CheckWholeQuotient}},
      {EntryPanel::WholeOperation, {calculation, CheckWholeOperation, kFourOperationsNote}},
      {EntryPanel::AddSubOfThree,
       {{"Số thứ 1", "Phép toán thứ nhất", "Số thứ 2", "Phép toán thứ hai", "Số thứ 3"},
        CheckAddSubOfThree,
        kAddSubNote}},
      {EntryPanel::TwoFactors, {two_numbers, CheckTwoFactors}},
      {EntryPanel::NumberToAnalyse,
       {.Captions{"Nhập số cần phân tích"}, .Check = CheckNumberToAnalyse, .Length = kLongestNumber}},
      {EntryPanel::DecimalsToCompare, {two_numbers, CheckDecimalsToCompare}},
      {EntryPanel::WholesToCompare, {two_numbers, CheckWholesToCompare}},
      {EntryPanel::FractionToReduce, {fraction, CheckFractionToReduce}},
      {EntryPanel::FractionsToCompare,
       {{kNumerator1, kDenominator1, kNumerator2, kDenominator2}, CheckFractionsToCompare}},
      {EntryPanel::FractionSum, {fraction_calculation, CheckFractionSum, kAddSubNote}},
      {EntryPanel::FractionProduct, {fraction_calculation, CheckFractionProduct, kMulDivNote}},
      {EntryPanel::RoundDivision, {division, CheckRoundDivision}},
      {EntryPanel::PicturesToCount, {{"Số ảnh để đếm"}, CheckPicturesToCount}},
      {EntryPanel::PicturesToCompare, {{"Số ảnh bên trái", "Số ảnh bên phải"}, CheckPicturesToCompare}},
      {EntryPanel::DecimalOperation, {calculation, CheckDecimalOperation, kFourOperationsNote}},
      {EntryPanel::DecimalProduct, {two_numbers, CheckDecimalProduct}},
      {EntryPanel::DivisionToDecimal, {division, CheckDivisionToDecimal}},
      {EntryPanel::WholeByDecimal, {division, CheckWholeByDecimal}},
      {EntryPanel::DecimalByDecimal, {division, CheckDecimalByDecimal}},
      {EntryPanel::PictureSum, {{"Số ảnh bên trái", "Phép toán", "Số ảnh bên phải"}, CheckPictureSum, kAddSubNote}},
      {EntryPanel::SmallTableFact,
       {calculation, CheckSmallTableFact,
        kMulDivNote + QString("\nNhân: hai số từ 1 đến 5. Chia: số bị chia từ 1 đến 25, số chia từ 1 đến 5")}},
      {EntryPanel::TwoDigitNumbers, {two_numbers, CheckTwoDigitNumbers}},
      {EntryPanel::DecimalByWhole, {division, CheckDecimalByWhole}},
      {EntryPanel::FractionToPicture, {.Captions = fraction, .Check = CheckFractionToPicture, .IsSecret = true}},
  };
  for (const auto& [kind, rows] : kinds) list.Add(InputKind(kind), rows);

  list.Add(InputKind(EntryPanel::NumberToRead),
           NumberInWords{"Nhập vào số để đọc", "Nhập vào phân số để đọc", CheckNumberToAnalyse});
  list.Add(InputKind(EntryPanel::FractionAndWholeNumber), FractionAndWholeNumberPanel);
  // Here the typed number is the answer pupils must write, so the boxes are masked, unlike those
  // of NumberToRead.
  list.Add(InputKind(EntryPanel::NumberToWrite),
           NumberInWords{"Nhập số cần Viết", "Nhập số cần Viết", CheckNumberToWrite, true});
  list.Add(InputKind(EntryPanel::CandlesToLight), [](Panel& panel) { CountPanel(panel, "Nhập số nến muốn châm", 12); });
  // The turn is read when the panel is built, because the caption depends on it: turn 2 asks for
  // chicks, another turn for flowers.
  list.Add(InputKind(EntryPanel::ChicksOrFlowers), [](Panel& panel) {
    CountPanel(panel, panel.Context().PresentationTurn == 2 ? "Nhập số gà" : "Nhập số hoa", 20);
  });
  list.Add(InputKind(EntryPanel::PlaceValue), PlaceValuePanel);
}

}  // namespace quorvia::input
