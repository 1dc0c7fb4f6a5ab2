/*
 * Types expressions into the letter expression panel and checks three things: the verdict on OK,
 * the fields written to problem_, and the numbers that the panel draws itself. TypedExpression
 * turns a type, a form within it and an expression into the values that Submit takes, with further
 * settings appended when given. The drawing tests instead fill an open dialog through
 * robot::FillInput, read or accept what Command7 produced, and press OK.
 */
#include "teacher_input/expression_typing.h"
#include "teacher_input/form/controls.h"
#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

// The one request that all the tests below submit or open.
const InputRequest kLetters = InputPanel(TeacherPanel::LetterExpression);

using LetterExpressionPanel = InputFixture;

// The expressions are typed without brackets, and the type and form decide the grouping. With (2,
// 2), "60 : 12 - 2" means 60 : (12 - 2) = 6 and is accepted, while "60 : 12 + 4" needs 60 to be
// divisible by 16 and is refused. With (1, 1), "100 : 5 : 4" runs from left to right.
TEST_F(LetterExpressionPanel, TakesOnlyExpressionsWhoseEveryStepIsAWholeNumberOfSevenDigits) {
  // Shared by rows in which a step passes 9999999, even if it is not the last step. 9999 x 999 =
  // 9989001 still has seven digits, but 9999 x 9999 = 99980001 has eight. Other rows spell out the
  // wording of their own form.
  const char* too_long = "Kết quả phép toán phải là số không vượt quá 7 chữ số";
  const struct {
    QString Values;
    // Either "accepted" or the full refusal, so a row also fixes which rule answers when an
    // expression breaks one.
    const char* Verdict;
  } cases[] = {
      {TypedExpression(0, 0, "50 - 45"), "accepted"},
      {TypedExpression(0, 0, "12 - 12"), "accepted"},  // a difference of 0 is a whole number
      {TypedExpression(0, 0, "12 - 15"), "12 phải ≥ 15"},
      {TypedExpression(0, 1, "0 + 5"), "Nhập sai dữ liệu. Số thứ nhất phải là số nguyên khác 0"},
      {TypedExpression(0, 0, "5 x 3"), "Dấu phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {TypedExpression(0, 0, "5000000 + 5000000"), "Tổng 5000000 + 5000000 phải là số không vượt quá 7 chữ số"},
      {TypedExpression(0, 2, "3000 x 4000"), "Tích của Số thứ nhất x Số thứ hai phải có không quá 7 chữ số"},
      {TypedExpression(0, 3, "100 : 7"), "Nhập sai dữ liệu. 100 phải chia hết cho 7"},
      {TypedExpression(0, 3, "100 + 7"), "Dấu của phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {TypedExpression(1, 0, "5 + 9 +"), "Nhập thiếu dữ liệu."},
      {TypedExpression(1, 0, "5 - 9 + 2"), "Nhập sai dữ liệu. 5 phải ≥ 9"},
      {TypedExpression(1, 0, "5 + 4 - 12"), "Nhập sai dữ liệu. 5 + 4 phải ≥ 12"},
      {TypedExpression(1, 0, "9 + 4 - 12"), "accepted"},
      {TypedExpression(1, 1, "100 : 5 : 4"), "accepted"},
      {TypedExpression(1, 1, "100 : 3 : 4"), "Nhập sai dữ liệu. 100 phải chia hết cho 3 nhân 4"},
      {TypedExpression(1, 1, "7 x 5 : 3"), "Nhập sai dữ liệu. 7 nhân với 5 phải chia hết cho 3"},
      {TypedExpression(1, 1, "100 : 3 x 4"), "Nhập sai dữ liệu. 100 phải chia hết cho 3"},
      {TypedExpression(1, 1, "999999 x 999999 x 999999"),
       "Phạm vi số trong phép nhân, chia không vượt qua số có 3 chữ số\""},
      {TypedExpression(1, 1, "9999 x 9999 x 1"), "Tích 3 số phải là số không vượt quá 7 chữ số"},
      {TypedExpression(1, 1, "9999 x 9999 : 1"), too_long},  // the product, before the division
      {TypedExpression(1, 1, "999999 : 1 x 999"), too_long},
      {TypedExpression(1, 1, "7 + 5 x 3"), "Dấu thứ nhất của phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {TypedExpression(2, 0, "7 + 5 x 3"), "Dấu thứ hai của phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {TypedExpression(2, 0, "9999999 + 1 + 1"), too_long},
      {TypedExpression(2, 1, "10 - 4 + 9"), "Nhập sai dữ liệu. 10 phải ≥ 4 + 9"},
      {TypedExpression(2, 1, "3 - 9 - 2"), "Nhập sai dữ liệu. 9 phải ≥ 2 và 3 phải ≥ (9 - 2)"},
      {TypedExpression(2, 1, "30 + 2 - 9"), "Nhập sai dữ liệu. 2 phải ≥ 9"},
      {TypedExpression(2, 2, "5 x 7 - 7"), "Nhập sai dữ liệu. 7 phải lớn hơn 7"},
      {TypedExpression(2, 2, "65 : 12 - 2"), "Nhập sai dữ liệu. 12 phải ≥ 2 và 65 phải chia hết cho (12 - 2)"},
      {TypedExpression(2, 2, "60 : 12 + 4"), "Nhập sai dữ liệu. 60 phải chia hết cho (12 + 4)"},
      {TypedExpression(2, 2, "9999 x 9999 - 1"), too_long},
      {TypedExpression(2, 2, "9999 x 999 + 1"), "accepted"},
      {TypedExpression(2, 2, "9999 x 9999 + 1"), too_long},
      {TypedExpression(2, 2, "60 : 12 - 2"), "accepted"},
      {TypedExpression(2, 2, "60 : 12 - 2", "TxtPvi20=50;TxtPvi21=20"),
       "Nhập sai phạm vi số. Giá trị tối đa phải ≥ giá trị tối thiểu!"},
      {TypedExpression(0, 2, "6 X 3"), "Dấu của phép toán sai hoặc không khớp với dạng toán đã chọn!"},
  };
  // The expected text goes through AsShown before it is compared. Mismatches are only recorded, so
  // one changed message does not hide the others.
  for (const auto& c : cases) EXPECT_EQ(Submit(kLetters, c.Values), AsShown(c.Verdict)) << c.Values;
}

TEST_F(LetterExpressionPanel, WritesTheExpressionAndTheRangeOfEachChoice) {
  // Read as 6 x (4 + 3). Entry 1 of CboPvi1 stands for 100 to 999 and entry 0 of CboPvi2 for 1 to
  // 9.
  ASSERT_EQ(Submit(kLetters, TypedExpression(2, 2, "6 x 4 + 3", "CboPvi1=1;CboPvi2=0")), "accepted");
  // ResultValue holds the number outside the bracket, 6, and not the value 42 of the expression;
  // the operands are the two inside it. The codes 2 and 0 are multiplication and addition, in the
  // order typed.
  EXPECT_EQ(std::tuple(problem_.ProblemKind, problem_.ProblemVariant, problem_.ResultValue, problem_.Operand1,
                       problem_.Operand2, problem_.FirstOperationCode, problem_.SecondOperationCode),
            std::tuple(9, 3, 6, 4, 3, 2, 0));
  // Each range keeps to its own digits: three for addition, one for multiplication.
  EXPECT_EQ(std::tuple(problem_.ToUnitIndex, problem_.EndMonth, problem_.Quantity1Big, problem_.Quantity2Big,
                       problem_.Quantity1Small, problem_.Quantity2Small),
            std::tuple(3, 1, 100, 999, 1, 9));
}

// a x/: (b +/- c), drawn with the ranges that the panel opens with: b, c and b +/- c have two digits, and a, or the
// quotient, has one.
TEST_F(LetterExpressionPanel, DrawsEachNumberWithinTheRangeOfItsOperation) {
  // Boxes are numbered along the expression: 0, 2 and 4 hold the numbers, 1 and 3 the signs. The
  // result of findChild is used directly, so all five names must exist.
  const auto term = [](const InputDialog& dialog, int index) {
    return dialog.findChild<input::Box*>(QString("txtSoBT%1").arg(index))->text();
  };
  // The numbers and signs are random, so one draw would show little; each round opens a new dialog
  // with its opening ranges.
  for (int draw = 0; draw < 20; ++draw) {
    const auto dialog = Open(kLetters);
    // Command7 comes last because it draws for the type and form chosen before it.
    robot::FillInput(*dialog, QString("CboKieuBT=2;CboDangCuthe=2;Command7").split(u';'));
    const Whole a = term(*dialog, 0).toLongLong();
    const Whole b = term(*dialog, 2).toLongLong();
    const Whole c = term(*dialog, 4).toLongLong();
    const Whole bracket = term(*dialog, 3) == "+" ? b + c : b - c;
    // The one-digit range applies to a in a product but to the quotient in a division: 60 : (12 +
    // 8) gives 3, though 60 itself has two digits.
    const Whole factor = term(*dialog, 1) == "x" ? a : a / bracket;
    const QString drawn = QString("%1 %2 (%3 %4 %5)").arg(a).arg(term(*dialog, 1)).arg(b).arg(term(*dialog, 3)).arg(c);
    // The bracket is checked as well as its terms: 40 - 35 has terms of two digits but leaves 5,
    // which fails.
    for (const Whole number : {b, c, bracket}) EXPECT_TRUE(number >= 10 && number <= 99) << drawn.toStdString();
    EXPECT_TRUE(factor >= 1 && factor <= 9) << drawn.toStdString();
    // Integer division above drops a remainder, so 65 : 10 would pass as 6; this catches it.
    EXPECT_EQ(a % bracket == 0 || term(*dialog, 1) == "x", true) << drawn.toStdString();
    // What the panel draws must also pass its own checks on OK.
    EXPECT_TRUE(robot::PressOk(*dialog)) << drawn.toStdString() << dialog->Message().toStdString();
  }
}

TEST_F(LetterExpressionPanel, DrawsWithinTheRanges) {
  const auto dialog = Open(kLetters);
  // Form 1 groups as a +/- (b +/- c), and CboPvi1=1 asks for three digits in place of the opening
  // range.
  robot::FillInput(*dialog, QString("CboKieuBT=2;CboDangCuthe=1;CboPvi1=1;Command7").split(u';'));
  // OK has to come before the checks below, which read the problem it writes.
  EXPECT_TRUE(robot::PressOk(*dialog)) << dialog->Message();
  // Form 1 gives 8 where form 2 of the same type gives 9.
  EXPECT_EQ(problem_.ProblemKind, 8);
  // Only the number outside the bracket is held to 100 to 999 here.
  EXPECT_GE(problem_.ResultValue, 100);
  EXPECT_LE(problem_.ResultValue, 999);
}

}  // namespace
}  // namespace quorvia
