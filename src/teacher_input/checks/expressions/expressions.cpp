/*
 * Checks an expression of two or three numbers and writes it into a draft problem.
 * CheckNumericExpression hands a copy of the draft to an ExpressionCheck, whose Run reads the
 * numbers and signs into members, lets the method for the shape test them, and writes last. The
 * shape methods rely on those members being set and report failure by throwing a Refusal. One
 * refusal about the ranges is put off in pending_ until the shape method has finished.
 */
#include "teacher_input/checks/expressions/expressions.h"

namespace quorvia::input {
namespace {

using enum Operation;

constexpr auto kOverflow = "Phạm vi số trong phép nhân, chia không vượt qua số có 3 chữ số";
constexpr auto kValueTooLong = "Kết quả biểu thức phải là số không vượt quá 7 chữ số";
const QString N1 = "Số thứ nhất", N2 = "Số thứ hai", N3 = "Số thứ ba";

// A sum or product that no number of the window could hold.
Whole Held(Whole value) { return HeldWithin(value, kOverflow); }
// Both factors are held to kLargestNumber before they are multiplied, so the product stays below 2
// to the 62nd and the outer test sees its true value. Unheld terms may be as large as 10 to the
// 18th, and their product would overflow.
Whole Times(Whole x, Whole y) { return Held(Held(x) * Held(y)); }
Whole Plus(Whole x, Whole y) { return Held(Held(x) + Held(y)); }

void RequireShort(Whole value, const QString& reason) { Require(value <= kLargestExpressionValue, reason); }

// Serves for a single Run. The numbers x_, y_ and z_ stand in writing order, and a sign that is
// absent or not recognised is an empty optional.
class ExpressionCheck {
 public:
  ExpressionCheck(const ExpressionEntries& entries, Problem& draft)
      : shape_(entries.Shape), ranges_(entries.Ranges), terms_(entries.Terms), draft_(draft) {}

  void Run() {
    // The ranges take part in this test for every shape, although shapes 1 to 4 and 6 use them
    // nowhere else but in Write.
    RequireFilled(ranges_ + terms_, "Nhập thiếu dữ liệu.");
    x_ = Term(0, N1);
    y_ = Term(2, N2);
    // Shapes 1 and 3 may come with just three terms, so index 4 must not be read for them; z_ is
    // then 0.
    z_ = HasThreeNumbers() ? Term(4, N3) : 0;
    // An unknown sign is not refused here. Adds and Multiplies are false for an empty optional, so
    // the shape method refuses it with its own message.
    first_ = ExpressionSign(terms_[1]);
    second_ = HasThreeNumbers() ? ExpressionSign(terms_[3]) : std::nullopt;
    RunShape();
    // Must come before Write, so that a put-off refusal still stops the problem from being
    // written.
    if (pending_) throw *pending_;
    Write();
  }

 private:
  bool HasThreeNumbers() const { return shape_ != 1 && shape_ != 3; }

  // Refuses 0 because y_ and z_ serve as divisors later on. The text is not trimmed, unlike that
  // of a sign.
  Whole Term(int index, const QString& name) {
    Require(IsNaturalNumber(terms_[index]) && terms_[index] != "0",
            QString("Lỗi. %1 phải là số tự nhiên khác 0").arg(name));
    return *DigitsNumber(terms_[index]);
  }

  bool Is(Operation first, Operation second) const { return first_ == first && second_ == second; }

  void RunShape() {
    switch (shape_) {
      case 1:
      case 2:
        return Sums();
      case 3:
      case 4:
        return Products();
      case 5:
        return TermAndProduct();
      case 6:
        return ProductAndTerm();
      case 7:
        return BracketedSum();
      case 8:
        return BracketedProduct();
      case 9:
        return ProductOfBracket();
      default:
        return BracketThenProduct();
    }
  }

  void Sums() {
    Require(Adds(first_), "Lỗi: Dấu phép toán sai hoặc không khớp với dạng toán đã chọn!");
    // Shape 1 ends here, since it has no second sign for the tests below.
    if (shape_ == 1) return Require(first_ == Add || x_ >= y_, "Lỗi: " + N1 + " phải ≥ " + N2);
    Require(Adds(second_), QString("Lỗi: ") + kSecondSignWrong);
    if (Is(Subtract, Add)) Require(x_ >= y_, "Lỗi: " + N1 + " phải ≥ " + N2);
    // Comparing with the sum covers both steps: 9 - 4 - 3 passes because 9 ≥ 7, so neither 9 - 4
    // nor 5 - 3 falls below 0.
    if (Is(Subtract, Subtract)) Require(x_ >= Plus(y_, z_), "Lỗi: " + N1 + " phải ≥ " + N2 + " + " + N3);
    if (Is(Add, Subtract)) Require(Plus(x_, y_) >= z_, "Lỗi: " + N1 + " + " + N2 + " phải ≥ " + N3);
  }

  void Products() {
    Require(Multiplies(first_), "Lỗi: Dấu của phép toán sai hoặc không khớp với dạng toán đã chọn!");
    if (shape_ == 3) {
      if (first_ == Multiply) {
        return RequireShort(Times(x_, y_), "Phải nhập hai số sao cho kết quả phép nhân là một số không vượt 7 chữ số");
      }
      // The first argument of Divides is the divisor: for 12 : 4 this asks whether 4 divides 12.
      return Require(Divides(y_, x_), "Lỗi: " + N1 + " phải chia hết cho " + N2);
    }
    Require(Multiplies(second_), QString("Lỗi: ") + kSecondSignWrong);
    if (Is(Multiply, Divide)) {
      RequireShort(Times(x_, y_),
                   "Phải nhập Số thứ nhất và Số thứ hai sao cho kết quả phép nhân là một số không "
                   "vượt 7 chữ số");
      Require(Divides(z_, x_) || Divides(z_, y_), "Lỗi: " + N1 + " x " + N2 + " phải chia hết cho " + N3);
    } else if (Is(Divide, Divide)) {
      // If the product of the divisors divides x_, both steps come out whole: in 24 : 2 : 3, 6
      // divides 24, giving 12 and then 4.
      Require(Divides(Times(z_, y_), x_), "Lỗi: " + N1 + " phải chia hết cho " + N2 + " và " + N3);
    } else if (Is(Divide, Multiply)) {
      Require(Divides(y_, x_), "Lỗi: " + N1 + " phải chia hết cho " + N2);
      // As z_ is at least 1, limiting the final value limits the quotient before it as well. The
      // division is exact thanks to the test above.
      RequireShort(Times(x_ / y_, z_), kValueTooLong);
    } else {
      RequireShort(Times(Times(x_, y_), z_), "Tích 3 số phải là số không vượt quá 7 chữ số");
    }
  }

  void ProductAndTerm() {
    Require(Multiplies(first_), QString("Lỗi: ") + kFirstSignWrong);
    Require(Adds(second_), QString("Lỗi: ") + kSecondSignWrong);
    if (Is(Multiply, Subtract)) {
      Require(Times(x_, y_) >= z_, "Lỗi: " + N1 + " x " + N2 + " phải ≥ " + N3);
      RequireShort(Times(x_, y_), "Tích 2 số thứ nhất và số thứ 2 phải là số không vượt quá 7 chữ số");
    } else if (first_ == Divide) {
      Require(Divides(y_, x_), "Lỗi: " + N1 + " phải chia hết cho " + N2);
      if (second_ == Subtract) Require(z_ <= x_ / y_, "Lỗi: " + N1 + " chia cho " + N2 + " phải ≥ " + N3);
    } else {
      // What remains here is x_ x y_ + z_, as the other sign pairs are taken above. The sum bounds
      // the product inside it too.
      RequireShort(Plus(Times(x_, y_), z_), kValueTooLong);
    }
  }

  // Equal bounds pass. Both texts must be proven natural before the last line, which reads the
  // optionals without testing them. The caller supplies the message for bounds in the wrong order.
  void AdditionRange(const QString& upper_below_lower) {
    Require(IsNaturalNumber(ranges_[0]), "Lỗi: Giá trị tối thiểu phép cộng, trừ phải là số tự nhiên");
    Require(IsNaturalNumber(ranges_[1]), "Lỗi: Giá trị tối đa phép cộng, trừ phải là số tự nhiên");
    Require(*DigitsNumber(ranges_[1]) >= *DigitsNumber(ranges_[0]), upper_below_lower);
  }

  void BothRanges() {
    const QString upper_below_lower = "Lỗi: Giá trị tối đa phải ≥ giá trị tối thiểu!";
    AdditionRange(upper_below_lower);
    // This one does not end the check; a later refusal is told in its place.
    if (!IsNaturalNumber(ranges_[2])) pending_ = Refusal{"Lỗi: Giá trị tối thiểu phép nhân chia phải là số tự nhiên"};
    Require(IsNaturalNumber(ranges_[3]), "Lỗi: Giá trị tối đa phép nhân chia phải là số tự nhiên");
    // The bounds are compared just when the lower one is a number, since a bad one got past the
    // test above and may have no value to read.
    if (IsNaturalNumber(ranges_[2])) Require(*DigitsNumber(ranges_[3]) >= *DigitsNumber(ranges_[2]), upper_below_lower);
  }

  void TermAndProduct() {
    AdditionRange("Nhập sai phạm vi số. Giá trị tối đa phải ≥ giá trị tối thiểu!");
    Require(Adds(first_), kFirstSignWrong);
    Require(Multiplies(second_), kSecondSignWrong);
    if (second_ == Divide) {
      Require(Divides(z_, y_), "Lỗi: " + N2 + " phải chia hết cho " + N3);
      // The quotient is exact after the test above, so 5 - 12 : 4 compares 3 with 5.
      if (first_ == Subtract) Require(y_ / z_ <= x_, "Lỗi: " + N1 + " phải ≥ (" + N2 + " chia " + N3);
    } else if (first_ == Subtract) {
      Require(x_ >= Times(y_, z_), "Lỗi: Số thứ nhất phải ≥ ( Số thứ 2 nhân Số thứ 3)");
      RequireShort(Times(y_, z_), "Tích số thứ 2 và số thứ 3 phải là số không vượt quá 7 chữ số");
    } else {
      RequireShort(Plus(Times(y_, z_), x_), "Kết quả phép tính phải là số không vượt quá 7 chữ số");
    }
  }

  void BracketedSum() {
    AdditionRange("Nhập sai phạm vi số. Giá trị tối đa phải ≥ giá trị tối thiểu!");
    Require(Adds(first_), kFirstSignWrong);
    Require(Adds(second_), kSecondSignWrong);
    // Tested for either first sign, because the bracket is worked out first. It also keeps y_ - z_
    // in the next line from being negative.
    if (second_ == Subtract) Require(y_ >= z_, "Lỗi: " + N2 + " phải ≥ " + N3);
    if (Is(Subtract, Subtract)) Require(x_ >= y_ - z_, "Lỗi: " + N1 + " phải ≥ (" + N2 + " - " + N3 + ")");
    if (Is(Subtract, Add)) Require(x_ >= Plus(y_, z_), "Lỗi: " + N1 + " phải ≥ (" + N2 + " + " + N3 + ")");
  }

  void BracketedProduct() {
    AdditionRange("Nhập sai phạm vi số. Giá trị tối đa phải ≥ giá trị tối thiểu!");
    Require(Multiplies(first_), kFirstSignWrong);
    Require(Multiplies(second_), kSecondSignWrong);
    if (Is(Multiply, Divide)) {
      Require(Divides(z_, y_), "Số thứ hai phải chia hết cho Số thứ 3");
      RequireShort(Times(x_, y_ / z_), kValueTooLong);
    } else if (Is(Divide, Divide)) {
      // The order of the two tests matters. If z_ divides y_, the quotient is exact and at least
      // 1, so it can serve as a divisor; otherwise, as in 2 : 3, it could be 0 and the second test
      // is skipped. For 12 : (6 : 2) the bracket is 3, which divides 12.
      Require(Divides(z_, y_) && Divides(y_ / z_, x_),
              "Số thứ 2 phải chia hết cho Số thứ 3 đồng thời Số thứ nhất "
              "phải chia hết cho cả Số thứ 2 và Số thứ 3");
    } else if (Is(Divide, Multiply)) {
      Require(Divides(Times(y_, z_), x_), "Lỗi: " + N1 + " phải chia hết cho " + N2 + " nhân với " + N3);
    } else {
      RequireShort(Times(Times(x_, y_), z_), "Tích 3 số phải có không quá 7 chữ số");
    }
  }

  void ProductOfBracket() {
    BothRanges();
    Require(Multiplies(first_), kFirstSignWrong);
    Require(Adds(second_), kSecondSignWrong);
    if (Is(Multiply, Subtract)) {
      // Equal numbers are allowed here, as a bracket of 0 is a valid factor.
      Require(y_ >= z_, "Lỗi: Số thứ 2 phải ≥ Số thứ 3");
      RequireShort(Times(x_, y_ - z_), kValueTooLong);
    } else if (Is(Divide, Add)) {
      Require(Divides(Plus(y_, z_), x_), "Lỗi: " + N1 + " phải chia hết cho (" + N2 + " + " + N3 + ")");
    } else if (Is(Divide, Subtract)) {
      // The bracket is the divisor in this case, so it must be above 0; the strict comparison
      // comes first and keeps Divides from getting a divisor of 0.
      Require(z_ < y_ && Divides(y_ - z_, x_),
              "Số thứ 2 phải lớn hơn số thứ 3 và số thứ nhất phải chia hết cho (số thứ 2 - số thứ 3)");
    } else {
      RequireShort(Times(x_, Plus(y_, z_)), kValueTooLong);
    }
  }

  void BracketThenProduct() {
    BothRanges();
    Require(Adds(first_), kFirstSignWrong);
    Require(Multiplies(second_), kSecondSignWrong);
    if (Is(Add, Divide)) {
      Require(Divides(z_, Plus(x_, y_)), "Lỗi: (" + N1 + " + " + N2 + ") phải chia hết cho " + N3);
    } else if (Is(Subtract, Divide)) {
      // Has to precede the next test, which works with x_ - y_. Equal numbers pass: 0 is divisible
      // by z_.
      Require(x_ >= y_, "Lỗi: " + N1 + " phải ≥ " + N2);
      Require(Divides(z_, x_ - y_), "Lỗi: (" + N1 + " - " + N2 + ") phải chia hết cho " + N3);
    } else if (Is(Subtract, Multiply)) {
      Require(x_ >= y_, "Lỗi: Số thứ nhất phải ≥ Số thứ 2");
      RequireShort(Times(x_ - y_, z_), kValueTooLong);
    } else {
      RequireShort(Times(Plus(x_, y_), z_), kValueTooLong);
    }
  }

  // Runs after the shape method has refused a missing sign, which is what makes reading *first_
  // valid.
  void Write() {
    WriteExpression(draft_, shape_, {x_, y_, z_}, *first_, second_);
    // Paired by index with ranges_: lower and upper bound for adding, then lower and upper bound
    // for multiplying. A bound that is no number, possible in shapes that do not test the ranges,
    // is written as 0.
    Whole* const bounds[] = {&draft_.Quantity1Big, &draft_.Quantity2Big, &draft_.Quantity1Small,
                             &draft_.Quantity2Small};
    for (int i = 0; i < 4; ++i) *bounds[i] = DigitsNumber(ranges_[i]).value_or(0);
  }

  Whole shape_;
  Entries ranges_;
  Entries terms_;
  Problem& draft_;
  Whole x_ = 0;
  Whole y_ = 0;
  Whole z_ = 0;
  std::optional<Operation> first_;
  std::optional<Operation> second_;
  std::optional<Refusal> pending_;
};

}  // namespace

std::optional<Operation> ExpressionSign(const QString& entry) {
  const QString sign = entry.trimmed();
  // The position in this text is the operation's code, so the order of the characters must match
  // the values of Operation: "x" is at 2, the code of Multiply. The size test keeps longer texts
  // from being judged by their first character.
  const qsizetype at = sign.size() == 1 ? QStringView(u"+-x:").indexOf(sign.front()) : -1;
  if (at < 0) return std::nullopt;
  return static_cast<Operation>(at);
}

void CheckNumericExpression(const ExpressionEntries& entries, Problem& draft) {
  // The check writes to a copy, so the caller's draft is unchanged when a Refusal is thrown.
  Problem checked = draft;
  ExpressionCheck(entries, checked).Run();
  draft = checked;
}

}  // namespace quorvia::input
