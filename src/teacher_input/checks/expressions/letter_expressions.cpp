/*
 * Checks an expression in letters together with the values given for them, and writes it into a
 * draft problem. Run reads the numbers and signs, picks a method by form to test signs, order and
 * divisibility, then works the expression out to limit the size of its steps, and writes last. The
 * later stages depend on the earlier ones, because working the expression out needs signs that are
 * present and divisions that are exact.
 */
#include "teacher_input/checks/expressions/letter_expressions.h"

#include "teacher_input/checks/expressions/expressions.h"

namespace quorvia::input {
namespace {

using enum Operation;

// The last character belongs to the message as the teachers know it.
constexpr auto kOverflow = "Phạm vi số trong phép nhân, chia không vượt qua số có 3 chữ số\"";
constexpr auto kStepTooLong = "Kết quả phép toán phải là số không vượt quá 7 chữ số";
constexpr auto kUpperBelowLower = "Nhập sai phạm vi số. Giá trị tối đa phải ≥ giá trị tối thiểu!";
const QString kWrong = "Nhập sai dữ liệu. ";

class LetterExpressionCheck {
 public:
  LetterExpressionCheck(const LetterExpressionEntries& entries, Problem& draft)
      : form_(entries.Form), ranges_(entries.Ranges), terms_(entries.Terms), draft_(draft) {}

  void Run() {
    // Just the boxes that the form uses are tested, so whatever is left in the second sign and
    // third number does not matter below form 5.
    RequireFilled(ranges_ + terms_.mid(0, HasThree() ? 5 : 3), "Nhập thiếu dữ liệu.");
    p1_ = Term(0, kWrong + "Số thứ nhất phải là số nguyên khác 0");
    p2_ = Term(2, kWrong + "Số thứ hai phải là số nguyên khác 0");
    p3_ = HasThree() ? Term(4, kWrong + "Số thứ ba phải là nguyên khác 0") : 0;
    first_ = ExpressionSign(terms_[1]);
    second_ = HasThree() ? ExpressionSign(terms_[3]) : std::nullopt;
    switch (form_) {
      case 1:
      case 2:
        OneSum();
        break;
      case 3:
      case 4:
        OneProduct();
        break;
      case 6:
        TwoProducts();
        break;
      case 9:
        ProductOfBracket();
        break;
      default:
        // Takes forms 5, 7 and 8.
        TwoSums();
    }
    // Set by ProductOfBracket alone. Being thrown here, it gives way to a refusal from the form's
    // own tests but comes before one about size.
    if (pending_) throw *pending_;
    RequireShortSteps();
    Write();
  }

 private:
  bool HasThree() const { return form_ >= 5; }
  // Messages quote the numbers as the teacher typed them, without outer spaces. N3 needs a fifth
  // term, so it may be used just from form 5 on.
  QString N1() const { return terms_[0].trimmed(); }
  QString N2() const { return terms_[2].trimmed(); }
  QString N3() const { return terms_[4].trimmed(); }
  bool Is(Operation first, Operation second) const { return first_ == first && second_ == second; }

  // Outer spaces are ignored, so " 12 " is read as 12. A 0 is refused, as the second and third
  // numbers may become divisors.
  Whole Term(int index, const QString& reason) {
    Require(IsNaturalNumber(terms_[index].trimmed()) && terms_[index].trimmed() != "0", reason);
    return *DigitsNumber(terms_[index].trimmed());
  }

  // A product that no number of the window could hold.
  static Whole Held(Whole value) { return HeldWithin(value, kOverflow); }
  // Holding the factors first keeps their product within 64 bits, so the outer test compares a
  // true value.
  static Whole Times(Whole x, Whole y) { return Held(Held(x) * Held(y)); }

  void AdditionRange() {
    Require(IsNaturalNumber(ranges_[0]), kWrong + "Giá trị tối thiểu phép cộng, trừ phải là số tự nhiên");
    Require(IsNaturalNumber(ranges_[1]), kWrong + "Giá trị tối đa phép cộng, trừ phải là số tự nhiên");
    Require(*DigitsNumber(ranges_[1]) >= *DigitsNumber(ranges_[0]), kUpperBelowLower);
  }
  void MultiplicationRange() {
    Require(IsNaturalNumber(ranges_[2]), kWrong + "Giá trị tối thiểu phép nhân, chia phải là số tự nhiên");
    Require(IsNaturalNumber(ranges_[3]), kWrong + "Giá trị tối đa phép nhân, chia phải là số tự nhiên");
    Require(*DigitsNumber(ranges_[3]) >= *DigitsNumber(ranges_[2]), kUpperBelowLower);
  }

  void OneSum() {
    AdditionRange();
    Require(Adds(first_), "Dấu phép toán sai hoặc không khớp với dạng toán đã chọn!");
    // A difference of 0 is a whole number too.
    if (first_ == Subtract) Require(p1_ >= p2_, N1() + " phải ≥ " + N2());
    if (first_ == Add) {
      // A term is at most 10 to the 18th, so this sum fits in 64 bits without being held first.
      Require(p1_ + p2_ <= kLargestExpressionValue,
              "Tổng " + N1() + " + " + N2() + " phải là số không vượt quá 7 chữ số");
    }
  }

  void OneProduct() {
    MultiplicationRange();
    Require(Multiplies(first_), "Dấu của phép toán sai hoặc không khớp với dạng toán đã chọn!");
    if (first_ == Divide) Require(Divides(p2_, p1_), kWrong + N1() + " phải chia hết cho " + N2());
    if (first_ == Multiply) {
      // The limit is tested here because RequireShortSteps passes over the forms below 5.
      Require(Times(p1_, p2_) <= kLargestExpressionValue,
              "Tích của Số thứ nhất x Số thứ hai phải có không quá 7 chữ số");
    }
  }

  void TwoProducts() {
    MultiplicationRange();
    Require(Multiplies(first_), kFirstSignWrong);
    Require(Multiplies(second_), kSecondSignWrong);
    if (Is(Multiply, Divide)) {
      // The product as a whole must be divisible, not one of its factors: 4 x 3 : 6 passes, as 6
      // divides 12.
      Require(Divides(p3_, Times(p1_, p2_)), kWrong + N1() + " nhân với " + N2() + " phải chia hết cho " + N3());
    } else if (Is(Divide, Multiply)) {
      Require(Divides(p2_, p1_), kWrong + N1() + " phải chia hết cho " + N2());
    } else if (Is(Divide, Divide)) {
      // Dividing by both numbers in turn is whole when their product divides p1_: 24 : 2 : 3
      // passes, as 6 divides 24.
      Require(Divides(Times(p2_, p3_), p1_), kWrong + N1() + " phải chia hết cho " + N2() + " nhân " + N3());
    } else {
      Require(Times(Times(p1_, p2_), p3_) <= kLargestExpressionValue, "Tích 3 số phải là số không vượt quá 7 chữ số");
    }
  }

  void TwoSums() {
    AdditionRange();
    Require(Adds(first_), kFirstSignWrong);
    Require(Adds(second_), kSecondSignWrong);
    // Form 8 puts the last two numbers in a bracket, which changes what must not fall below 0. For
    // 5, 3 and 4, 5 - 3 + 4 passes because 5 ≥ 3, while 5 - (3 + 4) is refused because 5 < 7.
    const bool bracket = form_ == 8;
    if (Is(Subtract, Add)) {
      if (bracket) Require(p1_ >= p2_ + p3_, kWrong + N1() + " phải ≥ " + N2() + " + " + N3());
      if (!bracket) Require(p1_ >= p2_, kWrong + N1() + " phải ≥ " + N2());
    } else if (Is(Add, Subtract)) {
      if (bracket) Require(p2_ >= p3_, kWrong + N2() + " phải ≥ " + N3());
      if (!bracket) Require(p1_ + p2_ >= p3_, kWrong + N1() + " + " + N2() + " phải ≥ " + N3());
    } else if (Is(Subtract, Subtract)) {
      if (bracket) {
        // The bracket is tested first, then the whole difference: 10 - (7 - 2) passes because 7 ≥
        // 2 and 10 ≥ 5.
        Require(p2_ >= p3_ && p1_ >= p2_ - p3_,
                kWrong + N2() + " phải ≥ " + N3() + " và " + N1() + " phải ≥ (" + N2() + " - " + N3() + ")");
      } else {
        Require(p1_ >= p2_ + p3_, kWrong + N1() + " phải ≥ " + N2() + " + " + N3());
      }
    }
  }

  void ProductOfBracket() {
    AdditionRange();
    if (!IsNaturalNumber(ranges_[2])) {
      // Kept for Run to throw, so the tests below still get to speak first. The comparison of the
      // two bounds is then skipped, as it would read a value that may not exist.
      pending_ = Refusal{kWrong + "Giá trị tối thiểu phép nhân chia phải là số tự nhiên"};
    }
    Require(IsNaturalNumber(ranges_[3]), kWrong + "Giá trị tối đa phép nhân chia phải là số tự nhiên");
    if (IsNaturalNumber(ranges_[2])) Require(*DigitsNumber(ranges_[3]) >= *DigitsNumber(ranges_[2]), kUpperBelowLower);
    Require(Multiplies(first_), kFirstSignWrong);
    Require(Adds(second_), kSecondSignWrong);
    if (Is(Multiply, Subtract)) {
      // Strict, so a bracket of 0 is refused even as a factor.
      Require(p3_ < p2_, kWrong + N2() + " phải lớn hơn " + N3());
    } else if (Is(Divide, Add)) {
      Require(Divides(p2_ + p3_, p1_), kWrong + N1() + " phải chia hết cho (" + N2() + " + " + N3() + ")");
    } else if (Is(Divide, Subtract)) {
      // Ensures a divisor above 0 for the next test.
      Require(p3_ < p2_, kWrong + N2() + " phải lớn hơn " + N3());
      Require(Divides(p2_ - p3_, p1_),
              kWrong + N2() + " phải ≥ " + N3() + " và " + N1() + " phải chia hết cho (" + N2() + " - " + N3() + ")");
    }
  }

  // Every step of the expression as written fits the boxes of the window: x then :, : then x and x then - too.
  void RequireShortSteps() {
    // The shorter forms have no second sign, so reading *second_ below would be invalid for them.
    if (form_ < 5) return;
    // Forms 8 and 9 start with the bracket, the others go from left to right. In form 9, 3 x (4 +
    // 5) gives 9 and then 27; in form 6, 12 : 4 x 5 gives 3 and then 15.
    const Whole first_step = form_ >= 8 ? Apply(*second_, p2_, p3_) : Apply(*first_, Held(p1_), Held(p2_));
    // A long step is refused even when the final value is short: 5000 x 4000 : 1000 stops at
    // 20,000,000.
    Require(Held(first_step) <= kLargestExpressionValue, kStepTooLong);
    const Whole value = form_ >= 8 ? Apply(*first_, p1_, first_step) : Apply(*second_, first_step, p3_);
    Require(Held(value) <= kLargestExpressionValue, kStepTooLong);
  }

  // The ranges are tested but not written to the problem. For the forms below 5 the third number
  // and the second operation code are written as 0.
  void Write() { WriteExpression(draft_, form_, {p1_, p2_, p3_}, *first_, second_); }

  Whole form_;
  Entries ranges_;
  Entries terms_;
  Problem& draft_;
  Whole p1_ = 0, p2_ = 0, p3_ = 0;
  std::optional<Operation> first_, second_;
  std::optional<Refusal> pending_;
};

}  // namespace

void CheckLetterExpression(const LetterExpressionEntries& entries, Problem& draft) {
  // The draft can be passed without a copy because Run writes to it in its last step, after the
  // tests that may throw.
  LetterExpressionCheck(entries, draft).Run();
}

}  // namespace quorvia::input
