/*
 * Drives the expression panel as a teacher would and checks both the text it shows and the problem
 * it stores. TypedExpression turns a kind, a shape and spaced terms into "name=value" entries;
 * Submit opens a new dialog, fills them in, presses OK and gives "accepted" or the refusal. What
 * an accepted dialog writes is read from problem_, a reference to the current problem of the
 * fixture's context.
 */
#include "teacher_input/expression_typing.h"
#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

const InputRequest kExpression = InputPanel(TeacherPanel::NumericExpression);

using ExpressionPanel = InputFixture;

// The limits hold for steps on the way as well as for the result: 6 x 5 : 4 is refused because 30
// leaves 2 over, and 9999 : 1 x 9999 because 99980001 has eight digits. Ranges are checked even
// when numbers are typed: 25 - 5 : 4 passes alone but not with 50 and 20 as its range.
TEST_F(ExpressionPanel, TakesOnlyExpressionsWhoseEveryStepIsAWholeNumberOfSevenDigits) {
  const struct {
    QString Values;
    // Compared as written, without AsShown, so a number of five digits or more would have to be
    // grouped here as the panel shows it.
    const char* Verdict;
  } cases[] = {
      {TypedExpression(1, 0, "50 - 45"), "accepted"},
      {TypedExpression(1, 0, "45 - 50"), "Lỗi: Số thứ nhất phải ≥ Số thứ hai"},
      {TypedExpression(1, 0, "0 + 5"), "Lỗi. Số thứ nhất phải là số tự nhiên khác 0"},
      {TypedExpression(1, 0, "5 +"), "Nhập thiếu dữ liệu."},
      {TypedExpression(1, 1, "7 + 5 x 2"), "Lỗi: Dấu thứ hai của phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {TypedExpression(1, 1, "7 - 9 + 2"), "Lỗi: Số thứ nhất phải ≥ Số thứ hai"},
      {TypedExpression(2, 0, "1000 x 10000"),
       "Phải nhập hai số sao cho kết quả phép nhân là một số không vượt 7 chữ số"},
      {TypedExpression(2, 0, "100000 x 100000"), "Phạm vi số trong phép nhân, chia không vượt qua số có 3 chữ số"},
      {TypedExpression(2, 1, "9999 : 1 x 9999"), "Kết quả biểu thức phải là số không vượt quá 7 chữ số"},
      {TypedExpression(2, 1, "999999 : 1 x 999999"), "Phạm vi số trong phép nhân, chia không vượt qua số có 3 chữ số"},
      {TypedExpression(2, 1, "24 : 2 + 4"),
       "Lỗi: Dấu thứ hai của phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {TypedExpression(2, 1, "6 x 5 : 4"), "Lỗi: Số thứ nhất x Số thứ hai phải chia hết cho Số thứ ba"},
      {TypedExpression(2, 1, "6 x 5 : 3"), "accepted"},
      {TypedExpression(3, 0, "7 - 12 : 3"), "accepted"},
      {TypedExpression(3, 0, "3 - 12 : 3"), "Lỗi: Số thứ nhất phải ≥ (Số thứ hai chia Số thứ ba"},
      {TypedExpression(5, 0, "96 : 4 : 12"),
       "Số thứ 2 phải chia hết cho Số thứ 3 đồng thời Số thứ nhất phải chia hết cho cả "
       "Số thứ 2 và Số thứ 3"},
      {TypedExpression(5, 0, "96 : 12 : 4"), "accepted"},
      {TypedExpression(5, 0, "9999 x 9999 : 1"), "Kết quả biểu thức phải là số không vượt quá 7 chữ số"},
      {TypedExpression(6, 0, "60 : 12 - 12"),
       "Số thứ 2 phải lớn hơn số thứ 3 và số thứ nhất phải chia hết cho (số thứ 2 - số thứ 3)"},
      {TypedExpression(6, 0, "60 : 12 - 2", "TxtPvi20=50;TxtPvi21=20"),
       "Lỗi: Giá trị tối đa phải ≥ giá trị tối thiểu!"},
      {TypedExpression(6, 1, "25 - 5 : 4", "TxtPvi20=50;TxtPvi21=20"), "Lỗi: Giá trị tối đa phải ≥ giá trị tối thiểu!"},
      {TypedExpression(6, 1, "25 - 5 : 4"), "accepted"},
  };
  for (const auto& c : cases) EXPECT_EQ(Submit(kExpression, c.Values), c.Verdict) << c.Values;
}

TEST_F(ExpressionPanel, WritesTheExpressionAndTheRangesChosen) {
  ASSERT_EQ(Submit(kExpression, TypedExpression(3, 0, "7 + 3 x 4", "CboPvi1=2")), "accepted");
  // ResultValue holds the first term, 7, not the value 19; the signs + and x are stored as 0 and
  // 2.
  EXPECT_EQ(std::tuple(problem_.ProblemKind, problem_.ProblemVariant, problem_.ResultValue, problem_.Operand1,
                       problem_.Operand2, problem_.FirstOperationCode, problem_.SecondOperationCode),
            std::tuple(5, 3, 7, 3, 4, 0, 2));
  // Four digits for addition.
  EXPECT_EQ(std::tuple(problem_.ToUnitIndex, problem_.EndMonth, problem_.Quantity1Big, problem_.Quantity2Big),
            std::tuple(4, 1, 1000, 9999));
}

// One dialog serves both attempts, so the second supplies only the missing lower bound, which the
// first term must then respect.
TEST_F(ExpressionPanel, DrawsNothingWithoutARange) {
  const auto dialog = Open(kExpression);
  robot::FillInput(*dialog, QString("CboKieuBT=1;TxtPvi10=;Command7").split(u';'));
  EXPECT_EQ(dialog->Message(), "Bạn chưa nhập đúng phạm vi dữ liệu!");
  robot::FillInput(*dialog, QString("TxtPvi10=10;Command7").split(u';'));
  EXPECT_TRUE(robot::PressOk(*dialog)) << dialog->Message();
  EXPECT_GE(problem_.ResultValue, 10);
}

}  // namespace
}  // namespace quorvia
