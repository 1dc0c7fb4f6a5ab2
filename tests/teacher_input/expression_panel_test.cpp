#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

const InputRequest kExpression = InputPanel(InputWindow::frmInputTinhtoanDL, 9);

using ExpressionPanel = InputFixture;

// The kind of expression and the shape among its shapes, then the numbers and signs.
QString Typed(int kind, int shape, const QString& terms, const QString& ranges = {}) {
  QStringList values{QString("CboKieuBT=%1").arg(kind), QString("CboDangCuthe=%1").arg(shape)};
  if (!ranges.isEmpty()) values.append(ranges);
  const QStringList entries = terms.split(u' ');
  for (int i = 0; i < entries.size(); ++i) values.append(QString("txtSoBT%1=%2").arg(i).arg(entries[i]));
  return values.join(u';');
}

TEST_F(ExpressionPanel, TakesOnlyExpressionsWhoseEveryStepIsAWholeNumberOfSevenDigits) {
  const struct {
    QString Values;
    const char* Verdict;
  } cases[] = {
      {Typed(1, 0, "50 - 45"), "accepted"},
      {Typed(1, 0, "45 - 50"), "Lỗi: Số thứ nhất phải >= Số thứ hai"},
      {Typed(1, 0, "0 + 5"), "Lỗi. Số thứ nhất phải là số tự nhiên khác 0"},
      {Typed(1, 0, "5 +"), "Nhập thiếu dữ liệu."},
      {Typed(1, 1, "7 + 5 x 2"), "Lỗi: Dấu thứ hai của phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {Typed(1, 1, "7 - 9 + 2"), "Lỗi: Số thứ nhất phải >= Số thứ hai"},
      {Typed(2, 0, "1000 x 10000"), "Phải nhập hai số sao cho kết quả phép nhân là một số không vượt 7 chữ số"},
      {Typed(2, 0, "100000 x 100000"), "Phạm vi số trong phép nhân, chia không vượt qua số có 3 chữ số"},
      {Typed(2, 1, "9999 : 1 x 9999"), "Kết quả biểu thức phải là số không vượt quá 7 chữ số"},
      {Typed(2, 1, "999999 : 1 x 999999"), "Phạm vi số trong phép nhân, chia không vượt qua số có 3 chữ số"},
      {Typed(2, 1, "24 : 2 + 4"), "Lỗi: Dấu thứ hai của phép toán sai hoặc không khớp với dạng toán đã chọn!"},
      {Typed(2, 1, "6 x 5 : 4"), "Lỗi: Số thứ nhất x Số thứ hai phải chia hết cho Số thứ ba"},
      {Typed(2, 1, "6 x 5 : 3"), "accepted"},
      {Typed(3, 0, "7 - 12 : 3"), "accepted"},
      {Typed(3, 0, "3 - 12 : 3"), "Lỗi: Số thứ nhất phải >= (Số thứ hai chia Số thứ ba"},
      {Typed(5, 0, "96 : 4 : 12"),
       "Số thứ 2 phải chia hết cho Số thứ 3 đồng thời Số thứ nhất phải chia hết cho cả "
       "Số thứ 2 và Số thứ 3"},
      {Typed(5, 0, "96 : 12 : 4"), "accepted"},
      {Typed(5, 0, "9999 x 9999 : 1"), "Kết quả biểu thức phải là số không vượt quá 7 chữ số"},
      {Typed(6, 0, "60 : 12 - 12"), "Số thứ 2 phải > Số thứ 3 và Số thứ nhất phải chia hết cho ( Số thứ 2 - Số thứ 3)"},
      {Typed(6, 0, "60 : 12 - 2", "TxtPvi20=50;TxtPvi21=20"), "Lỗi: Giá trị tối đa phải >= giá trị tối thiểu!"},
      {Typed(6, 1, "25 - 5 : 4", "TxtPvi20=50;TxtPvi21=20"), "Lỗi: Giá trị tối đa phải >= giá trị tối thiểu!"},
      {Typed(6, 1, "25 - 5 : 4"), "accepted"},
  };
  for (const auto& c : cases) EXPECT_EQ(Submit(kExpression, c.Values), c.Verdict) << c.Values;
}

TEST_F(ExpressionPanel, WritesTheExpressionAndTheRangesChosen) {
  ASSERT_EQ(Submit(kExpression, Typed(3, 0, "7 + 3 x 4", "CboPvi1=2")), "accepted");
  EXPECT_EQ(std::tuple(problem_.ProblemKind, problem_.ProblemVariant, problem_.ResultValue, problem_.Operand1,
                       problem_.Operand2, problem_.FirstOperationCode, problem_.SecondOperationCode),
            std::tuple(5, 3, 7, 3, 4, 0, 2));
  // Four digits for addition.
  EXPECT_EQ(std::tuple(problem_.ToUnitIndex, problem_.EndMonth, problem_.Quantity1Big, problem_.Quantity2Big),
            std::tuple(4, 1, 1000, 9999));
}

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
