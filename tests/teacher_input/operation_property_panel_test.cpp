/*
 * Drives the panels for the laws of multiplication and addition through InputFixture, checking
 * what they refuse and what an accepted entry writes. Typed turns a law, a kind and some numbers
 * into the semicolon-separated string that Submit takes, while the addition cases spell theirs
 * out. Submit answers with "accepted" or with the message shown to the teacher, and the codes and
 * numbers are then read from problem_. The tests that read problem_ therefore establish the
 * acceptance first.
 */
#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

const InputRequest kAdditions = InputPanel(TeacherPanel::AdditionProperties);
const InputRequest kProperties = InputPanel(TeacherPanel::MultiplicationProperties);

// The laws of the operations are taught in the fourth grade, with numbers of any size.
class OperationPropertyPanel : public InputFixture {
 protected:
  OperationPropertyPanel() { context_.ActionGrade = 4; }
};

// The law and its kind by their places in the lists, then the numbers on the page of values.
QString Typed(int law, int kind, const QString& numbers) {
  // Command12 has to come before the numbers, because it opens the page that holds their boxes.
  // Typed(1, 1, "12 99") gives Cbophamvi=1;CboDangtoan=1;Command12;TxtDOpr20=12;TxtDOpr21=99, the
  // last digit of each box name counting from 0.
  QStringList values{QString("Cbophamvi=%1").arg(law), QString("CboDangtoan=%1").arg(kind), "Command12"};
  const QStringList entries = numbers.split(u' ', Qt::SkipEmptyParts);
  for (int i = 0; i < entries.size(); ++i) values.append(QString("TxtDOpr2%1=%2").arg(i).arg(entries[i]));
  return values.join(u';');
}

TEST_F(OperationPropertyPanel, TakesOnlyNumbersThatTheLawCanBeShownOn) {
  // Several rows sit just beside a limit. 1000 × 1000 × 1000 is one over 999999999, while 99999 ×
  // 9999 = 999890001 fits. For law 8, 4 × 6 = 24 divides by 8 though neither 4 nor 6 does, which
  // kind 2 refuses and kind 3 requires; 8 6 8 fails kind 3 because its first number divides by
  // itself. With 999999 three times the divisors multiply to 999998000001, beyond 32 bits, and the
  // answer must still be the divisibility message.
  const struct {
    QString Values;
    const char* Verdict;
  } cases[] = {
      {"Cbophamvi=5;CboDangtoan=1", "Bạn nhập chưa đủ dữ liệu!"},  // the values were never opened
      {Typed(1, 1, "12 99"), "accepted"},
      {Typed(1, 1, "12 123"), "Số chữ số phải ≤ 2"},
      {Typed(1, 1, "12"), "Bạn nhập chưa đủ dữ liệu!"},
      {Typed(1, 1, "0 12"), "Các giá trị nhập phải là số nguyên khác 0!"},
      {Typed(2, 2, "25 7 4"), "accepted"},
      {Typed(2, 2, "12 13 14"),
       "Phải có hai số có tích là một số như 40, 300 hay 5000 (một chữ số khác 0, sau nó toàn chữ số 0)."},
      {Typed(2, 1, "1000 1000 1000"), "Số thứ 1 nhân số thứ 2 nhân số thứ 3 phải ≤ 999999999"},
      {Typed(4, 1, "100000 10000 9998"), "Số thứ 1 nhân số thứ 2 phải ≤ 999999999"},
      {Typed(4, 1, "99999 9999 9998"), "accepted"},
      {Typed(4, 1, "12 5 7"), "Số thứ 2 phải ≥ số thứ 3"},
      {Typed(5, 1, "12 18 5"), "Số thứ 1 và số thứ 2 đều phải chia hết cho số thứ 3!"},
      {Typed(5, 1, "12 19 5"), "(Số thứ 1 + số thứ 2 ) phải chia hết cho số thứ 3!"},
      {Typed(5, 1, "12 18 6"), "accepted"},
      {Typed(6, 1, "12 18 6"), "Số thứ 1 phải ≥ số thứ 2"},
      {Typed(6, 1, "18 12 6"), "accepted"},
      {Typed(7, 1, "72 3 5"), "Số thứ 1 phải chia hết cho (số thứ 2 nhân số thứ 3)"},
      {Typed(7, 3, "999999 999999 999999"), "Số thứ 1 phải chia hết cho (số thứ 2 nhân số thứ 3)"},
      {Typed(8, 2, "4 6 8"), "Số thứ 1 chia hết cho số thứ 3 hoặc số thứ 2 chia hết cho số thứ 3"},
      {Typed(8, 2, "16 6 8"), "accepted"},
      {Typed(8, 3, "4 6 8"), "accepted"},
      {Typed(8, 3, "8 6 8"),
       "(Số thứ 1 nhân số thứ 2) phải chia hết cho số thứ 3, nhưng số thứ 1 không chia hết cho số thứ 3 và số thứ 2 "
       "không chia hết cho số thứ 3"},
  };
  for (const auto& c : cases) EXPECT_EQ(Submit(kProperties, c.Values), AsShown(c.Verdict)) << c.Values;
}

TEST_F(OperationPropertyPanel, WritesTheKindTheNumbersAndTheRoundPair) {
  ASSERT_EQ(Submit(kProperties, Typed(2, 2, "7 25 4")), "accepted");
  // Law 2 is stored as its place, kind 2 as 3, and the numbers in the order typed. The closing 2
  // marks the round pair as the second and third numbers, since 25 × 4 = 100.
  EXPECT_EQ(std::tuple(problem_.ProblemVariant, problem_.ProblemOption, problem_.AnswerBig, problem_.AnswerSmall,
                       problem_.Quantity1Big, problem_.Quantity1Small),
            std::tuple(2, 3, 7, 25, 4, 2));
  // A mixed law is settled when the values open, and the draw fits it.
  ASSERT_EQ(Submit(kProperties, "Cbophamvi=7;Command12;CmdAutoOPR2"), "accepted");
  EXPECT_THAT((std::vector<Whole>{10, 11, 15}), testing::Contains(problem_.ProblemOption));
}

TEST_F(OperationPropertyPanel, TakesAdditionsWithinTheirRangeAndThreeNumbersWithARoundPair) {
  const struct {
    QString Values;
    const char* Verdict;
    // 1 stands for the first and second numbers, 2 for the second and third, 3 for the first and
    // third: 45, 37, 63 gives 2 through 37 + 63 = 100. Accepted rows without OptTinhchat=1 expect
    // 0.
    Whole Pair = 0;
  } cases[] = {
      {"OptTinhchat=1;25;75;13", "accepted", 1},
      {"OptTinhchat=1;45;37;63", "accepted", 2},
      {"OptTinhchat=1;37;45;63", "accepted", 3},
      {"OptTinhchat=1;OptPhamvi=1;Combo3=0;50;50;250", "accepted", 1},  // the first round pair wins
      {"OptTinhchat=1;12;13;14",
       "Phải có hai số có tổng là một số như 40, 300 hay 5000 (một chữ số khác 0, sau nó toàn chữ số 0), không quá "
       "1\u202F000\u202F000."},
      {"OptTinhchat=1;OptPhamvi=1;Combo3=0;60;50;45",
       "Phải có hai số có tổng là một số như 40, 300 hay 5000 (một chữ số khác 0, sau nó toàn chữ số 0), không quá "
       "100."},
      {"OptTinhchat=1;25;75", "Bạn chưa nhập đủ dữ liệu!"},
      {"OptPhamvi=1;Combo3=0;150;20", "Các số phải bé hơn 100."},
      {"OptPhamvi=1;Combo3=0;99;20", "accepted"},
      {"OptPhamvi=1;25", "Bạn chưa nhập đủ dữ liệu!"},
      {"OptDangtoan=1;31;50;36", "accepted"},
      {"OptDangtoan=1;OptPhamvi=1;Combo3=1;31;50;1036", "Các số phải bé hơn 1000."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Submit(kAdditions, c.Values), AsShown(c.Verdict)) << c.Values;
    if (QString(c.Verdict) == "accepted") {
      // problem_ carries over between submissions, so a row that expects 0 also shows that the
      // pair of an earlier row was overwritten.
      EXPECT_EQ(problem_.QuestionType, c.Pair) << c.Values;
    }
  }
}

TEST_F(OperationPropertyPanel, WritesTheAdditionKindAndItsRange) {
  ASSERT_EQ(Submit(kAdditions, "OptDangtoan=1;OptPhamvi=1;Combo3=2;31;50;36"), "accepted");
  // Place 2 of Combo3 is stored as 3 in UnitIndex, one more than its place.
  EXPECT_EQ(std::tuple(problem_.ProblemVariant, problem_.ProblemOption, problem_.UnitIndex, problem_.AnswerBig,
                       problem_.AnswerSmall, problem_.Quantity1Big),
            std::tuple(1, 2, 3, 31, 50, 36));
  // The associative law fills in numbers only, and a draw has its round pair.
  ASSERT_EQ(Submit(kAdditions, "OptDangtoan=1;OptTinhchat=1;CmdAuto"), "accepted");
  // OptDangtoan=1 gave option 2 above, but together with OptTinhchat=1 the option is 1.
  EXPECT_EQ(std::tuple(problem_.ProblemVariant, problem_.ProblemOption), std::tuple(2, 1));
  EXPECT_NE(problem_.QuestionType, 0);
}

}  // namespace
}  // namespace quorvia
