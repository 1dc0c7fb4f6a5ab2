/*
 * Puts the teacher's input panels through refusals, acceptances, typing, pasting, cancelling and
 * drawing, and compares messages and the fields of problem_ with worked values. Most tests go
 * through Submit, which fills a panel from a semicolon-separated string and gives "accepted" or
 * the refusal. Those that need the widgets themselves open the dialog, fill it and press OK in
 * separate steps. problem_ and context_ are shared state: panels read their starting choices from
 * them, and values written by one submission are still there at the next, so the order of
 * statements within a test matters.
 */
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "teacher_input/form/controls.h"
#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

using Panels = InputFixture;
using testing::ElementsAre;

struct Refused {
  InputRequest Request;
  // Semicolons part the entries. Name=value addresses a named control, a bare value goes to a box,
  // and an empty entry leaves its box empty: "10;20;12;" is refused as incomplete because nothing
  // follows the last semicolon.
  const char* Values;
  const char* Reason;  // a telling part of it
};

TEST_F(Panels, RefuseBadEntriesWithTheirReason) {
  const auto kind = InputKind;
  // Many rows lie one step past a limit. 999999999 + 1 has ten digits where nine are allowed.
  // Twelve numbers in steps of 5 span 11 × 5 = 55, so the sequence may start at 9944 at most and
  // 9945 is refused. The range 10 to 16 is one short of the width of 7 that the mean asks for, and
  // 10 + 11 + 13 = 34 has no whole third. 99 × 999 = 98901 is consistent as a product but has five
  // digits where four are the limit.
  const Refused cases[] = {
      {kind(EntryPanel::AddSubOfTwo), "1,25;-;1,3", "Lỗi: Số thứ 1 phải ≥ Số thứ 2"},
      {kind(EntryPanel::AddSubOfTwo), "00;+;1", "Dữ liệu không hợp lệ!"},
      {kind(EntryPanel::AddSubOfTwo), "999999999;+;1", "số tự nhiên không vượt quá 9 chữ số"},
      {kind(EntryPanel::AddSubOfTwo), "1.5.2;+;1", "1,5,2 không phải là một số"},
      {kind(EntryPanel::AddSubOfTwo), "1;x;1", "Phép toán không hợp lệ"},
      {kind(EntryPanel::SumOfThree), "1; ;3", "Chưa nhập đủ dữ liệu"},
      {kind(EntryPanel::SumOfThree), "1;2;12345,67891", "Số thứ 3 phải có không quá 9 chữ số"},
      {kind(EntryPanel::DivisionTable), "11", "≤ 10"},
      {kind(EntryPanel::FullDivision), "999999999;9", "≤ 8"},
      {kind(EntryPanel::ShortDivision), "5;7", "Số bị chia phải ≥ Số chia"},
      {kind(EntryPanel::WholeOperation), "7;:;0", "Số thứ 2 phải khác 0"},
      {kind(EntryPanel::WholeOperation), "7;3;9", "Số thứ 1 phải ≥ Số thứ 2"},
      {kind(EntryPanel::WholeOperation), "123456;x;98765", "số chữ số ≤ 9"},
      {kind(EntryPanel::WholeOperation), "1,5;+;1", "1,5 không phải là một số tự nhiên"},
      {kind(EntryPanel::AddSubOfThree), "1;-;5;+;3", "số nguyên âm"},
      {kind(EntryPanel::AddSubOfThree), "1,23456;+;12345,6;+;1", "sau dấu thập phân nhỏ hơn hoặc bằng 9"},
      {kind(EntryPanel::TwoFactors), "123456789;12", "số chữ số ≤ 9"},
      {kind(EntryPanel::WholesToCompare), "12345678901;1", "vượt quá 10 chữ số"},
      {kind(EntryPanel::NumberToRead), "3,00", "Phần thập phân phải nhập khác không!"},
      {kind(EntryPanel::NumberToRead), "0,123456", "vượt quá 5 chữ số"},
      {kind(EntryPanel::FractionToReduce), "0;5", "Lỗi: Tử số phải khác 0."},
      {kind(EntryPanel::FractionToReduce), "3;0", "Lỗi: Mẫu số phải khác 0."},
      {kind(EntryPanel::FractionsToCompare), "1;0;3;4", "Lỗi: Mẫu số của phân số 1 phải khác 0."},
      {kind(EntryPanel::FractionsToCompare), "1;2;3;00", "Lỗi: Mẫu số của phân số 2 phải khác 0."},
      {kind(EntryPanel::FractionsToCompare), "1;2;3;123456", "Mẫu số của phân số 2 không được vượt quá 5"},
      {kind(EntryPanel::FractionSum), "1;3;-;1;2", "Phân số thứ 1 phải lớn hơn"},
      {kind(EntryPanel::FractionProduct), "0;5;:;3;4", "Trong phép chia"},
      {kind(EntryPanel::FractionAndWholeNumber), "1;2;:;0", "Số chia phải khác 0"},
      {kind(EntryPanel::RoundDivision), "3600;125", "tận cùng"},
      {kind(EntryPanel::PicturesToCount), "21", "Số ảnh phải ≤ 20"},
      {kind(EntryPanel::DecimalOperation), "1;:;99999999", "nhỏ hơn hoặc bằng 10"},
      {kind(EntryPanel::DecimalOperation), "1;:;0,0", "Số thứ 2 phải khác 0"},
      {kind(EntryPanel::DecimalProduct), "12;3", "12 không phải là một số thập phân"},
      {kind(EntryPanel::DivisionToDecimal), "8;4", "kết quả là một số thập phân"},
      {kind(EntryPanel::DivisionToDecimal), "1;3", "nhỏ hơn hoặc bằng 8"},
      {kind(EntryPanel::WholeByDecimal), "6;0,0", "Số chia phải khác 0!"},
      {kind(EntryPanel::WholeByDecimal), "0;0,5", "Số bị chia phải khác 0!"},
      {kind(EntryPanel::WholeByDecimal), "999999999;0,001", "Dữ liệu không hợp lệ!"},
      {kind(EntryPanel::DecimalByDecimal), "1,5;0,5", "kết quả là một số thập phân"},
      {kind(EntryPanel::DecimalByDecimal), "1,5;0,0", "Số chia phải khác 0!"},
      {kind(EntryPanel::PictureSum), "3;-;5", "Số ảnh bên trái phải ≥ số ảnh bên phải"},
      {kind(EntryPanel::SmallTableFact), "7;:;2", "7 không chia hết cho 2"},
      {kind(EntryPanel::TwoDigitNumbers), "9;10", "Số thứ nhất phải từ 10 đến 99"},
      {kind(EntryPanel::DecimalByWhole), "0,0;7", "Số bị chia phải khác 0!"},
      {kind(EntryPanel::FractionToPicture), "3;0", "tử số nhỏ hơn mẫu số"},
      {kind(EntryPanel::CandlesToLight), "13;cmbPhamVi=2", "từ 1 đến 12!!"},
      {kind(EntryPanel::ChicksOrFlowers), "0", "từ 1 đến 10!!"},
      {kind(EntryPanel::PlaceValue), "1234567890123", "vượt quá 12 chữ số"},
      {kind(EntryPanel::PlaceValue), "", "Lỗi: Chưa nhập đủ dữ liệu"},
      {kFindX, "CboDangToan=3;6;40", "b chia hết cho a"},
      {kFindX, "CboDangToan=4;9999;9999999", "lớn quá"},
      {kFindX, "CboDangToan=2;012;3", "a, b phải là số tự nhiên khác 0"},
      {kMean, "10;16;1;1", "ít nhất 7"},
      {kMean, "CmbTBC='3';10;20;10;11;13", "giá trị nguyên"},
      {kMean, "10;20;12;", "chưa nhập đủ"},
      {kTripleRows, "1;1;2;2;2;5;1;1;2;1;1;2;1;1;2", "không hợp lệ"},
      {kTripleRows, "Cboopt=3;4;0;0;1;1;1;1;1;1;1;1;1;1;1;1", "chia hết"},
      {kTripleRows, "Cboopt=2;99;999;98901;1;1;1;1;1;1;1;1;1;1;1;1", "4 chữ số"},
      {kCalculator, "1;0.3;CmbPT=3", "vô hạn tuần hoàn"},
      {kCalculator, "99999999;.0000001", "quá lớn"},
      {kCalculator, "1,2,3;4", "1,2,3 không phải là một số"},
      {kCalculator, "OptMTinhMode=2;30;2", "1 ≤ Tỉ số phần trăm ≤ 1001"},
      {kCalculator, "OptMTinhMode=2;1;3", "vô hạn tuần hoàn"},
      {kSequence, "05", "phải là số tự nhiên"},
      {kSequence, "CboArr='12';cboBuocNhay='5';9945", "từ 0 đến 9944"},
      {kRoman, "1001", "từ 1 đến 1000"},
      {kOrdering, "3;98", "Số thứ 2 phải"},
      {kOrdering, "1;2", "Số thứ 1 phải"},
      {kDivisibility, "3;100;1000", "≤ 999"},
      {kDivisibility, "2;50;40", "phải ≥ giá trị nhỏ nhất"},
      {kDivisibility, "6", "Số chữ số phải là số tự nhiên từ 1 đến 5"},
      {kDivisibility, "x", "Số chữ số phải là số tự nhiên từ 1 đến 5"},
      {kDivisibility, "1", "Hỗn hợp số chữ số phải ≥ 2"},
      {kCommonDenominators, "5;6;0;5", "Các giá trị tử, mẫu phải ≥ 1!"},
      {kCommonDenominators, "5;6;3;3", "Không cho phép nhập phân số =1!"},
      {kCommonDenominators, "5;6;3;", "Bạn chưa nhập đủ dữ liệu!"},
      {kMixedNumbers, "chkNhapPS=0;0", "Phạm vi số phải ≥ 3"},
      {kMixedNumbers, "chkNhapPS=0;2", "Phạm vi số phải ≥ 3"},
      {kMixedNumbers, ";7;5", "Bạn chưa nhập phạm vi số!"},
      {kMixedNumbers, "05;7;5", "05 không phải là một số tự nhiên"},
      {kMixedNumbers, "50;5;7", "Tử số phải lớn hơn mẫu số"},
      {kMixedNumbers, "50;60;7", "Tử số phải nằm trong phạm vi số đã nhập ở trên"},
      {kMixedNumbers, "50;7;", "Bạn chưa nhập đủ dữ liệu!"},
      {kMixedNumbers, "optChuyenPsHs=1;50;2;5;4", "Tử số không được lớn hơn mẫu số"},
      {kMixedNumbers, "optChuyenPsHs=1;50;51;1;2", "Phần hỗn số phải nằm trong phạm vi số đã nhập ở trên"},
      {kMixedNumbers, "optChuyenPsHs=1;50;0;1;2", "Phần hỗn số phải ≥ 1"},
  };
  for (const Refused& refused : cases) {
    // Only a part of the message is compared, so a row needs a fragment that tells its reason from
    // the panel's other refusals.
    EXPECT_THAT(Submit(refused.Request, refused.Values).toStdString(), testing::HasSubstr(refused.Reason))
        << input::NameOf(refused.Request) << ' ' << refused.Values;
  }
}

// A number copied from a web page may bring a zero-width space along, which made "7" not a number.
TEST_F(Panels, DropInvisibleCharactersFromWhatIsTypedOrPasted) {
  // The 7 stands between four invisible code points, one before it and three after it, so both
  // leading and trailing ones are covered.
  const QString text = QString::fromUtf16(u"\u200B7\u200D\uFEFF\u2060");
  // Both ways in are tried because they reach the box differently: insert hands over the whole
  // text at once, while typing sends a key press for each character.
  for (const bool pasted : {false, true}) {
    const auto dialog = Open(InputKind(EntryPanel::ChicksOrFlowers));
    input::Box* box = input::UsableWidgets<input::Box>(*dialog).front();
    box->clear();
    box->setFocus();
    if (pasted) box->insert(text);
    // For the pasted turn the loop runs over an empty string, so that the text is not entered
    // twice.
    for (const QChar key : pasted ? QString() : text) {
      // The key code is 0, so the character reaches the box only through the text of the event.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
      QApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(box->text(), "7") << pasted;
    // The cursor has to stand right behind the 7; a position above 1 would mean that a dropped
    // character had still been counted.
    EXPECT_EQ(box->cursorPosition(), 1) << pasted;
    EXPECT_TRUE(robot::PressOk(*dialog)) << dialog->Message();
  }
}

// A pasted number keeps to the length of its box, as a typed one does; a panel's own text is left to its check.
TEST_F(Panels, APasteKeepsToTheLengthOfTheBox) {
  const auto dialog = Open(InputPanel(TeacherPanel::MeasureConversion));
  input::Box* box = input::UsableWidgets<input::Box>(*dialog).front();
  // The box holds 8 characters. With "12" already there, six of the pasted digits fit, which gives
  // 12123456; a full box takes none.
  const std::pair<const char*, const char*> cases[] = {
      {"", "12345678"},
      {"12", "12123456"},
      {"12345678", "12345678"},
  };
  for (const auto& [before, shown] : cases) {
    box->setText(before);
    box->setFocus();
    // Moves the cursor to the end without selecting, so that the paste adds to the text instead of
    // replacing it.
    box->end(false);
    QApplication::clipboard()->setText("12345678901234567890");
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(box, &paste);
    EXPECT_EQ(box->text(), shown) << before;
  }
  // Text set by the program is not cut to the box's length, and editing it afterwards must not cut
  // it either: one backspace on 20 digits leaves 19, not 8.
  box->setText("12345678901234567890");
  EXPECT_EQ(box->text(), "12345678901234567890");
  QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(box, &backspace);
  EXPECT_EQ(box->text(), "1234567890123456789");
}

TEST_F(Panels, TakeAClockTimeThatTheLevelAndTheActivitiesAllow) {
  const InputRequest clock = InputPanel(TeacherPanel::ClockReading);
  // CmbLevel counts from 0 while the messages name the level one higher, so CmbLevel=2 is refused
  // as level 3. In the last row both the hour 30 and the empty minute are wrong, and the message
  // about the minute is the one that remains.
  const std::pair<const char*, const char*> refused[] = {
      {"CmbLevel=1;0", "Lỗi: Giờ chỉ từ 1 đến 24"},
      {"CmbLevel=1;07", "Lỗi: Chưa nhập giờ"},
      {"Cmbisclock=1;12", "Lỗi: Chỉ nhập giờ từ 6 đến 11 hoặc từ 14 đến 22"},
      {"Cmbisclock=1;23", "Lỗi: Chỉ nhập giờ từ 6 đến 11 hoặc từ 14 đến 22"},
      {"CmbLevel=2;8;31", "Lỗi: Với mức 3, phút chỉ từ 0 đến 30"},
      {"CmbLevel=3;8;60", "Lỗi: Với mức 4, phút chỉ từ 0 đến 59"},
      {"CmbLevel=4;8;", "Lỗi: Nhập phút sai"},
      // The last test that fails is told.
      {"CmbLevel=3;30;", "Lỗi: Chưa nhập phút"},
  };
  for (const auto& [values, reason] : refused) EXPECT_EQ(Submit(clock, values), reason) << values;

  const Problem& p = problem_;
  // Reads the fields anew at each call through the reference p, so every check sees what the
  // latest Submit wrote.
  const auto slots = [&] {
    return std::array{p.ClockHour, p.ClockMinute, p.ProblemVariant, p.ClockLevel, p.ClockFace, p.ClockWindowFlag};
  };
  EXPECT_EQ(Submit(clock, "CmbLevel=1;24"), "accepted");
  // With CmbLevel=1 only the hour is entered and the minute is stored as 0. The level is stored as
  // 2, one above its place.
  EXPECT_THAT(slots(), ElementsAre(24, 0, 1, 2, 2, 1));
  EXPECT_EQ(Submit(clock, "CmbLevel=3;cmbClock=0;12;59"), "accepted");
  // cmbClock=0 is stored as face 1 and, below, cmbClock=3 as face 4. The row above names no clock
  // and gets face 2.
  EXPECT_THAT(slots(), ElementsAre(12, 59, 1, 4, 1, 1));
  EXPECT_EQ(Submit(clock, "Cmbisclock=1;CmbLevel=2;cmbClock=3;14;30"), "accepted");
  // Cmbisclock=1 turns ProblemVariant to 2 and narrows the hours; 14 is the first hour of its
  // afternoon span.
  EXPECT_THAT(slots(), ElementsAre(14, 30, 2, 3, 4, 1));
}

TEST_F(Panels, DivisionsGiveTheExactQuotient) {
  const std::tuple<EntryPanel, const char*, const char*> cases[] = {
      {EntryPanel::DecimalOperation, "1;:;4", "0,25"},    {EntryPanel::DivisionToDecimal, "7;4", "1,75"},
      {EntryPanel::DecimalByWhole, "0,35;7", "0,05"},     {EntryPanel::DecimalByWhole, "21474,9;3", "7158,3"},
      {EntryPanel::WholeByDecimal, "6;1,5", "4"},         {EntryPanel::DecimalByDecimal, "1,5;0,25", "6"},
      {EntryPanel::DecimalByDecimal, "0,125;2,5", "0,05"}};
  for (const auto& [kind, values, quotient] : cases) {
    EXPECT_EQ(Submit(InputKind(kind), values), "accepted") << values;
    // The quotient is held as a whole number and a count of decimal places, so the comparison is
    // exact: 0,25 is 25 with 2 places. 0,125 : 2,5 must come out as 0,05, with the zero after the
    // comma kept.
    EXPECT_EQ(FormatAllPlaces({problem_.ResultValue, problem_.ResultPlaces}), quotient);
  }
  EXPECT_EQ(Submit(InputKind(EntryPanel::RoundDivision), "3600;120"), "accepted");
  // One zero is struck from each number, 3600 : 120 becoming 360 : 12, and QuestionType holds 1.
  // The quotient is 30 either way.
  EXPECT_THAT((std::array{problem_.Operand1, problem_.Operand2, problem_.QuestionType}), ElementsAre(360, 12, 1));
}

TEST_F(Panels, FollowTheSelectorsOfTheAskingExercise) {
  // The mode is set before the panel opens, as the asking exercise would have it. In mode 3 the
  // two entries are a numerator and a denominator, which is why "3;0" is refused for its
  // denominator.
  problem_.ProblemMode = 3;
  EXPECT_EQ(Submit(InputKind(EntryPanel::NumberToWrite), "3;0"), "Lỗi: Mẫu số của phân số phải ≥ 1");
  EXPECT_EQ(Submit(InputKind(EntryPanel::NumberToRead), "3;7"), "accepted");
  // The numerator of the fraction goes to ResultReal and the denominator to Operand2Real.
  EXPECT_EQ(std::pair(problem_.ResultReal, problem_.Operand2Real), std::pair(3.0, 7.0));
  problem_.ProblemMode = 1;
  EXPECT_EQ(Submit(InputKind(EntryPanel::NumberToWrite), "9876543210"), "accepted");
  // 9876543210 does not fit in 32 bits, but a double holds it exactly, so plain equality is right
  // here.
  EXPECT_EQ(problem_.ResultReal, 9876543210.0);

  problem_.QuestionType = 2;
  // Only the end of the message is compared, the part that names the range.
  EXPECT_TRUE(
      Submit(InputKind(EntryPanel::FractionAndWholeNumber), "100000;10000;1").endsWith(AsShown("phạm vi 99999")));
  EXPECT_EQ(Submit(InputKind(EntryPanel::FractionAndWholeNumber), "111111111;2;9"), "accepted");
  // The accepted entry leaves 1 in QuestionType where the test had set 2. A further check that
  // depends on 2 would have to set it again.
  EXPECT_THAT((std::array{problem_.ResultValue, problem_.FractionNumerator, problem_.QuestionType}),
              ElementsAre(111111111, 2, 1));
}

TEST_F(Panels, WriteChoicesAndNumbersIntoTheirSlots) {
  const Problem& p = problem_;
  EXPECT_EQ(Submit(kFindX, "CboDangToan=3;OptViTriBien=1;OptKieuBien='z';6;42"), "accepted");
  // Places are stored one higher, so CboDangToan=3 gives kind 4 and OptViTriBien=1 gives layout 2.
  // The result is worked out from the entries: 42 : 6 = 7.
  EXPECT_THAT((std::array{p.EquationKind, p.LayoutMode, p.ProblemKind, p.ProblemVariant, p.ResultValue}),
              ElementsAre(4, 2, 3, 1, 7));
  EXPECT_EQ(Submit(kRelation, "'Dạng 3';1;'7'"), "accepted");
  EXPECT_THAT((std::array{p.ProblemKind, p.QuestionType}), ElementsAre(3, 7));
  EXPECT_EQ(Submit(kMean, "CmbTBC='3';10;17;10;11;15"), "accepted");
  // The list starts with a 0 that is not one of the teacher's numbers; those begin at index 1.
  // Here 10 + 11 + 15 = 36 has the whole mean 12.
  EXPECT_THAT(p.NumberList, ElementsAre(0, 10, 11, 15));
  EXPECT_EQ(Submit(kDivisibility, "OptKieuChiaHet=1;OptChuDeChHet=1;CboChuDeChHet=2;3"), "accepted");
  // The entry 3 is a number of digits, stored as the bounds 100 and 999.
  EXPECT_THAT((std::array{p.ProblemKind, p.ProblemVariant, p.ProblemOption, p.Quantity1Big, p.Quantity2Big}),
              ElementsAre(1, 3, 2, 100, 999));

  const auto reals = [&] { return std::array{p.Operand1Real, p.Operand2Real, p.ResultReal}; };
  EXPECT_EQ(Submit(kCalculator, "7;0.4;CmbPT='Chia'"), "accepted");
  // The result is computed and stored with the operands: 7 : 0.4 = 17.5.
  EXPECT_THAT(reals(), ElementsAre(7, 0.4, 17.5));
  EXPECT_EQ(Submit(kCalculator, "OptMTinhMode=2;optTypePercent=2;30;60"), "accepted");
  // The typed values are the part 30 and the percentage 60, and the panel finds the whole, 30 :
  // 0.6 = 50, which goes into the first slot.
  EXPECT_THAT(reals(), ElementsAre(50, 30, 60));
  EXPECT_EQ(Submit(kCalculator, "OptMTinhMode=1"), "accepted");
  // Nothing is typed in this submission, and the three values must be cleared to 0; otherwise 50,
  // 30 and 60 would remain from the one before.
  EXPECT_THAT(reals(), ElementsAre(0, 0, 0));

  EXPECT_EQ(Submit(kSequence, "CboSoVTthieu='5';0"), "accepted");
  EXPECT_EQ(p.NumberList.size(), 5u);
  // adjacent_find looks for a neighbour pair whose left number is greater or equal, so finding
  // none means that the drawn sequence rises strictly, without duplicates.
  EXPECT_EQ(std::ranges::adjacent_find(p.NumberList, std::greater_equal()), p.NumberList.end());
  EXPECT_EQ(Submit(kOrdering, "3;5"), "accepted");
  using testing::Gt, testing::Lt;
  // The range 3 to 5 is written out in full between two numbers below it and two above it. That is
  // why a range beginning at 1 is refused: only 0 lies below 1.
  EXPECT_THAT(std::get<std::vector<Whole>>(p.ProblemData), ElementsAre(Lt(3), Lt(3), 3, 4, 5, Gt(5), Gt(5)));

  const auto fractions = [&] {
    return std::array{p.Fraction1Numerator, p.Fraction1Denominator, p.Fraction2Numerator, p.Fraction2Denominator};
  };
  EXPECT_EQ(Submit(kCommonDenominators, "OptTypeQDMS=2;cmbPvqd='100';5;6;3;8"), "accepted");
  EXPECT_THAT(fractions(), ElementsAre(5, 6, 3, 8));
  // Place 2 of OptTypeQDMS is stored as 3, whereas the range '100' is stored as the number itself,
  // not as its place.
  EXPECT_THAT((std::array{p.UnitIndex, p.ProblemMode}), ElementsAre(3, 100));
  EXPECT_EQ(Submit(kMixedNumbers, "optChuyenPsHs=1;50;3;2;5"), "accepted");
  // A mixed number is stored as an improper fraction: 3 and 2/5 becomes (3 × 5 + 2) / 5 = 17/5.
  // The limit 50 is kept beside it.
  EXPECT_THAT((std::array{p.FractionNumerator, p.FractionDenominator, p.ProblemKind, p.NumberLimit}),
              ElementsAre(17, 5, 2, 50));
  EXPECT_EQ(Submit(kMixedNumbers, "50;5;5"), "accepted");
  // A numerator equal to the denominator is accepted, so 5/5 is the border case; 5/7 is refused.
  EXPECT_THAT((std::array{p.FractionNumerator, p.FractionDenominator, p.ProblemKind}), ElementsAre(5, 5, 1));
  EXPECT_EQ(Submit(kMixedNumbers, "chkNhapPS=0;3"), "accepted");
  // Without typed numbers the fraction is drawn. Under the limit 3 the numerator has to exceed the
  // denominator and stay at 3 or below, as in 3/2.
  EXPECT_GT(p.FractionNumerator, p.FractionDenominator);
  EXPECT_LE(p.FractionNumerator, 3);
}

// The drawing panels only choose; the exercises draw the rest.
TEST_F(Panels, ChooseWhatIsDrawn) {
  const Problem& p = problem_;
  EXPECT_EQ(Submit(InputPanel(TeacherPanel::FiguresFromDots), "'Chữ nhật';'9'"), "accepted");
  EXPECT_THAT((std::array{p.ProblemVariant, p.QuestionType}), ElementsAre(3, 9));
  EXPECT_EQ(Submit(InputPanel(TeacherPanel::SegmentsBetweenPoints), "'4'"), "accepted");
  EXPECT_EQ(p.ProblemVariant, 4);
  EXPECT_EQ(Submit(InputPanel(TeacherPanel::PointsInAndOutOfFigure), "CboDiemtrong='2'"), "Bạn chưa chọn hình")
      << "no figure is chosen at first";
  // The refused panel must leave problem_ untouched, so the 4 written by the segments panel is
  // still there.
  EXPECT_EQ(p.ProblemVariant, 4);
  EXPECT_EQ(Submit(InputPanel(TeacherPanel::PointsInAndOutOfFigure), "'Hình tròn';'3';'5'"), "accepted");
  EXPECT_THAT((std::array{p.ProblemVariant, p.FirstOperationCode, p.SecondOperationCode}), ElementsAre(3, 3, 5));
  EXPECT_EQ(Submit(InputPanel(TeacherPanel::PointStatements), "'Hình vuông'"), "accepted");
  EXPECT_EQ(p.ProblemVariant, 2);
  EXPECT_EQ(Submit(InputPanel(TeacherPanel::PointsOnLine), "'Đoạn thẳng';'Không nằm trên'"), "accepted");
  EXPECT_THAT((std::array{p.ProblemVariant, p.ProblemKind}), ElementsAre(2, 2));
  const InputRequest angles = InputPanel(TeacherPanel::AngleKinds);
  EXPECT_EQ(Submit(angles, "CboSoGoc=0"), "accepted");
  // CboSoGoc=0 picks by place and is stored as 1, while '3' below picks by caption and is stored
  // as 3.
  EXPECT_THAT((std::array{p.ProblemOption, p.QuestionType}), ElementsAre(1, 1));
  EXPECT_EQ(Submit(angles, "OptHoiGoc=2;'3'"), "accepted");
  EXPECT_THAT((std::array{p.ProblemOption, p.QuestionType}), ElementsAre(3, 3));
  // The figure chosen is split into a layout and a question. Figures 2 and 3 share layout 2 and
  // differ only in the question, and figure 10 uses layout 9, so the number in the list can't
  // serve as the layout.
  for (const auto& [figure, layout, question] :
       {std::tuple{"'2'", 2, 1}, {"'3'", 2, 2}, {"'10'", 9, 2}, {"'1'", 1, 2}}) {
    EXPECT_EQ(Submit(InputPanel(TeacherPanel::SegmentAdding), figure), "accepted");
    EXPECT_THAT((std::array{p.ProblemVariant, p.QuestionType}), ElementsAre(layout, question)) << figure;
  }
  EXPECT_EQ(Submit(InputPanel(TeacherPanel::ParallelOrPerpendicularDrawing), "'Song song';'Nối điểm tạo 2 đoạn thẳng'"),
            "accepted");
  EXPECT_THAT((std::array{p.ProblemKind, p.QuestionType}), ElementsAre(2, 2));
  const InputRequest pairs = InputPanel(TeacherPanel::ParallelOrPerpendicularPairs);
  EXPECT_EQ(Submit(pairs, "Cmbchon=0"), "accepted");
  // OptChon keeps its place from 0 in ProblemOption, unlike Cmbchon, whose place 0 is stored as
  // variant 1.
  EXPECT_THAT((std::array{p.ProblemOption, p.ProblemVariant}), ElementsAre(0, 1));
  EXPECT_EQ(Submit(pairs, "OptChon=1;'2'"), "accepted");
  EXPECT_THAT((std::array{p.ProblemOption, p.ProblemVariant}), ElementsAre(1, 2));
  const InputRequest puzzle = InputPanel(TeacherPanel::TrianglePuzzle);
  // Not every entry keeps its number: 2 and 15 do, while 5 and 12 are stored as figure 1.
  for (const auto& [entry, figure] :
       {std::pair{"'Hình số 2'", 2}, {"'Hình số 5'", 1}, {"'Hình số 15'", 15}, {"'Hình số 12'", 1}}) {
    EXPECT_EQ(Submit(puzzle, entry), "accepted");
    EXPECT_EQ(p.QuestionType, figure) << entry;
  }
  EXPECT_EQ(Submit(InputPanel(TeacherPanel::CircleDrawing), "'2,5'"), "accepted");
  EXPECT_EQ(p.Operand1Real, 2.5);

  // The copy has to be taken before the dialogs open, since problem_ itself is what a panel would
  // change. Each dialog is filled with valid choices and then rejected, so a panel that wrote its
  // choices before OK would show here.
  const Problem before = problem_;
  for (const auto& [panel, entries] : {std::pair{TeacherPanel::SegmentAdding, QStringList{"'3'"}},
                                       {TeacherPanel::PointsInAndOutOfFigure, QStringList{"'Hình tròn'", "4", "1"}}}) {
    const auto dialog = Open(InputPanel(panel));
    robot::FillInput(*dialog, entries);
    dialog->reject();
    EXPECT_EQ(problem_.ProblemVariant, before.ProblemVariant)
        << "Cancel on " << input::NameOf(InputPanel(panel)) << " changes nothing";
    EXPECT_EQ(problem_.QuestionType, before.QuestionType);
    EXPECT_EQ(problem_.FirstOperationCode, before.FirstOperationCode);
  }
}

// Problems of the textbooks: 0 : 5 = 0 in grade 3, 25 : 5 of the table of 5, and a mean whose numbers the panel
// draws at OK when they are not typed.
TEST_F(Panels, TakeTheProblemsOfTheTextbooks) {
  const Problem& p = problem_;
  EXPECT_EQ(Submit(InputKind(EntryPanel::WholeOperation), "0;:;5"), "accepted");
  EXPECT_EQ(std::tuple(p.Operand1, p.Operand2, p.OperationCode), std::tuple(0, 5, 3));
  EXPECT_EQ(Submit(InputKind(EntryPanel::WholeOperation), "0;-;5"), "Lỗi: Số thứ 1 phải ≥ Số thứ 2");
  EXPECT_EQ(Submit(InputKind(EntryPanel::SmallTableFact), "25;:;5"), "accepted");
  // The numbers are random, so one accepted draw would prove little; ten are checked for the range
  // and for a whole mean.
  for (int draw = 0; draw < 10; ++draw) {
    ASSERT_EQ(Submit(kMean, "CmbTBC=1;10;17"), "accepted");
    // Three numbers follow the leading 0, hence a size of 4. The assertion is fatal because the
    // next lines index up to 3.
    ASSERT_THAT(p.NumberList, testing::SizeIs(4));
    EXPECT_EQ((p.NumberList[1] + p.NumberList[2] + p.NumberList[3]) % 3, 0);
    // Skips the leading 0, which is below the range and would fail the check.
    for (const Whole number : std::span(p.NumberList).subspan(1))
      EXPECT_THAT(number, testing::AllOf(testing::Ge(10), testing::Le(17)));
  }
  // 10 + 11 = 21 has no whole half, so the mean of these two is refused even though both lie in
  // the range.
  EXPECT_THAT(Submit(kMean, "Check4=1;10;17;10;11").toStdString(), testing::HasSubstr("giá trị nguyên"));
  // Numbers typed directly need no range.
  ASSERT_EQ(Submit(kMean, "Check4=1;;;10;12"), "accepted");
  EXPECT_EQ(p.NumberList, std::vector<Whole>({0, 10, 12}));

  // A refusal names the number as the teacher typed it.
  problem_.ProblemMode = 1;
  EXPECT_EQ(Submit(InputKind(EntryPanel::NumberToRead), "3,05"), "Lỗi: 3,05 không phải là một số tự nhiên");
}

// A window that serves several kinds of problem opens its panel on the kind of the problem on the board.
TEST_F(Panels, OpenOnTheKindOfTheProblemOnTheBoard) {
  // The choice expected follows from different fields: a variant of 2 opens the second option at
  // index 1, while an operation of 3 opens index 3. The two Motion rows pose the same problem and
  // look at two selectors of the panel, one set by the variant and one by the unit.
  const struct {
    InputRequest Request;
    Whole Variant;
    Whole Operation;
    Whole Unit;
    const char* Choice;
    int Chosen;
  } cases[] = {
      {InputPanel(TeacherPanel::Percentage), 2, 0, 0, "OptTypeQue", 1},        // P % of A
      {InputPanel(TeacherPanel::TwoNumbers), 2, 0, 0, "OptItype", 1},          // a sum and a ratio
      {InputPanel(TeacherPanel::TwoNumbers), 3, 0, 0, "OptItype", 2},          // a difference and a ratio
      {InputPanel(TeacherPanel::UnitReduction), 2, 0, 0, "OptDangBai", 1},     // how many come to Y
      {InputPanel(TeacherPanel::Motion), 3, 0, 2, "OptTphysic", 2},            // a time
      {InputPanel(TeacherPanel::Motion), 3, 0, 2, "OptType", 2},               // in a fraction of an hour
      {InputPanel(TeacherPanel::TimeAmountStory), 0, 3, 0, "OptPhepToan", 3},  // a division of time
  };
  for (const auto& c : cases) {
    // Starts each row from an empty problem, so that a field of the row before can't decide the
    // choice.
    problem_ = {};
    problem_.ProblemVariant = c.Variant;
    problem_.OperationCode = c.Operation;
    problem_.UnitIndex = c.Unit;
    const auto dialog = Open(c.Request);
    const auto* choice = dialog->findChild<input::Choice*>(c.Choice);
    // Stops the test if the panel has no such control, because the next line uses the pointer.
    ASSERT_NE(choice, nullptr) << c.Choice;
    EXPECT_EQ(choice->Index(), c.Chosen) << c.Choice;
  }
}

// A panel that offers the forms of several items opens on the form of the item being played, so that OK without a
// change keeps the item what it is.
TEST_F(Panels, OpenOnTheFormOfTheItem) {
  const std::tuple<InputRequest, const char*, const char*, int> cases[] = {
      {kRelation, "P3181", "cboDangTQheSo", 0},  {kRelation, "P3182", "cboDangTQheSo", 1},
      {kRelation, "P3184", "cboDangTQheSo", 2},  {kRelation, "P3185", "cboDangTQheSo", 3},
      {kRelation, "P3186", "cboDangTQheSo", 4},  {kCalculator, "C5101", "OptMTinhMode", 0},
      {kCalculator, "C5102", "OptMTinhMode", 1}, {kCalculator, "C5103", "OptMTinhMode", 2},
  };
  for (const auto& [request, code, name, chosen] : cases) {
    // Must be set before Open, as the panel takes its form from the item's code while it is being
    // built.
    context_.ProblemCode = code;
    const auto dialog = Open(request);
    EXPECT_EQ(dialog->findChild<input::Choice*>(name)->Index(), chosen) << code;
    ASSERT_TRUE(robot::PressOk(*dialog)) << code;
    // The relation panel stores its choice from 1 and the calculator from 0. The comparison with
    // kRelation adds the missing 1, so P3181 at index 0 is expected as kind 1.
    EXPECT_EQ(request == kRelation ? problem_.ProblemKind : problem_.ProblemVariant, chosen + (request == kRelation))
        << code;
  }
}

// The numbers are typed key by key, as the teacher does: a decimal takes either sign, a typed number is never
// dropped for one drawn, and the operation that the teacher chose is the one asked.
TEST_F(Panels, TheCalculatorTakesWhatTheTeacherTypes) {
  // Sends one key event for each character to the boxes that are usable at that moment, pairing
  // the first box with the first number and so on. It has to run after the choices are made, since
  // they decide which boxes can be used.
  const auto type = [](InputDialog& dialog, const QStringList& numbers) {
    const std::vector<input::Box*> boxes = input::UsableWidgets<input::Box>(dialog);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      boxes[i]->setFocus();
      // value gives an empty string past the end of the list, so a box without a number simply
      // receives no keys.
      for (const QChar key : numbers.value(static_cast<qsizetype>(i))) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(key));
        QApplication::sendEvent(boxes[i], &press);
      }
    }
  };
  const struct {
    const char* Choices;
    QStringList Numbers;
    const char* Verdict;
    // The two operands and the result, in the order stored. 12.5 × 3.4 = 42.5 fills them in turn,
    // but for a percentage the middle one is computed: 12.5 percent of 80 is 10. Refused rows
    // leave this at zeros and it is not read.
    std::array<double, 3> Reals;
  } cases[] = {
      {"OptMTinhMode=1;Check1=1;CmbPT=0", {"12,5", "3,4"}, "accepted", {12.5, 3.4, 15.9}},
      {"OptMTinhMode=1;Check1=1;CmbPT=2", {"12.5", "3,4"}, "accepted", {12.5, 3.4, 42.5}},
      {"OptMTinhMode=1;Check1=1;CmbPT=1", {"2,5", "2,5"}, "accepted", {2.5, 2.5, 0}},
      {"OptMTinhMode=1;Check1=1;CmbPT=0", {"", ""}, "Bạn chưa nhập đủ dữ liệu"},
      {"OptMTinhMode=1;Check1=1;CmbPT=3", {"7,5", ""}, "Bạn chưa nhập đủ dữ liệu"},
      {"OptMTinhMode=1;Check1=1;CmbPT=0", {"", "3,4"}, "Bạn chưa nhập đủ dữ liệu"},
      {"OptMTinhMode=2;Check2=1;optTypePercent=1", {"80", "12,5"}, "accepted", {80, 10, 12.5}},
      {"OptMTinhMode=2;Check2=1;optTypePercent=1", {"80", ""}, "Bạn chưa nhập đủ dữ liệu"},
  };
  for (const auto& c : cases) {
    const auto dialog = Open(kCalculator);
    EXPECT_THAT(robot::FillInput(*dialog, QString(c.Choices).split(u';')), testing::IsEmpty());
    type(*dialog, c.Numbers);
    EXPECT_EQ(robot::PressOk(*dialog) ? "accepted" : dialog->Message(), c.Verdict)
        << c.Choices << ' ' << c.Numbers.join(u' ');
    // After a refusal there is nothing of this row in problem_ to compare, so the loop moves on.
    if (dialog->result() != QDialog::Accepted) continue;
    // Compares with DoubleEq because sums such as 12.5 + 3.4 need not be exact in binary.
    EXPECT_THAT((std::array{problem_.Operand1Real, problem_.Operand2Real, problem_.ResultReal}),
                testing::Pointwise(testing::DoubleEq(), c.Reals));
  }

  // Without direct entry the numbers are drawn, for the operation chosen.
  for (int operation = 0; operation < 4; ++operation) {
    EXPECT_EQ(Submit(kCalculator, QString("OptMTinhMode=1;CmbPT=%1").arg(operation)), "accepted");
    EXPECT_EQ(problem_.OperationCode, operation);
    // A zero operand shows that no number was typed, even though the operation is already fixed by
    // the teacher's choice.
    EXPECT_EQ(problem_.Operand1Real, 0);
  }
}

TEST_F(Panels, AcceptWhatTheyDraw) {
  std::vector<std::pair<InputRequest, QString>> draws;
  for (int kind = 0; kind < 6; ++kind) draws.emplace_back(kFindX, QString("CboDangToan=%1;Command6").arg(kind));
  // The range 0 to 7 has the smallest width that the mean panel takes, which leaves the draw the
  // least room.
  for (int count = 2; count <= 6; ++count) draws.emplace_back(kMean, QString("CmbTBC='%1';0;7;cmdAutoTBC").arg(count));
  for (int relation = 0; relation < 16; ++relation) {
    // The remainder and the quotient by 4 run through the 16 pairs of a relation and a range.
    draws.emplace_back(kCommonDenominators,
                       QString("Check3=1;OptTypeQDMS=%1;cmbPvqd=%2;cmdAutDL").arg(relation % 4).arg(relation / 4));
  }
  for (int row = 0; row < 24; ++row) {
    // Each half of the 24 rows belongs to one value of OptChon. As 4 and 3 have no common factor,
    // the 12 rows of a half meet each pair of Cboopt and CmbPv exactly once.
    draws.emplace_back(kTripleRows,
                       QString("OptChon=%1;Cboopt=%2;CmbPv=%3;Command5").arg(1 + row / 12).arg(row % 4).arg(row % 3));
  }
  for (const auto& [request, values] : draws) {
    const auto dialog = Open(request);
    for (int turn = 0; turn < 40; ++turn) {
      // An accepted dialog is hidden, so it is shown again before the next turn; the same dialog
      // serves all 40 draws.
      dialog->show();
      // The first turn makes the choices and draws. Later turns press only the last entry, the
      // drawing button, so that a draw over an earlier one is tried as well.
      robot::FillInput(*dialog, turn == 0 ? values.split(u';') : QStringList{values.section(u';', -1)});
      robot::PressOk(*dialog);
      // An empty message means that OK did not refuse the drawn numbers; the first refusal ends
      // the test and names the row.
      ASSERT_EQ(dialog->Message(), "") << values;
    }
  }
}

}  // namespace
}  // namespace quorvia
