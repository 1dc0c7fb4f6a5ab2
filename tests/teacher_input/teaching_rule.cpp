/*
 * Finds the steps of a drawn problem that teach nothing, such as a division by 1. FaultsOf joins
 * two readings: FaultsOfTexts gathers the letters' values from all the texts and has a Reckoner
 * work out each text as an expression, while the stored operands, fractions and number list are
 * checked directly. Both compare exact fractions, so no rounding can hide or invent an equality.
 * The draws test counts the results per problem code and skips those that TopicOfTheCase excuses.
 */
#include "teacher_input/teaching_rule.h"

#include <QRegularExpression>

#include <map>
#include <numeric>
#include <optional>

namespace quorvia::teaching {
namespace {

using Big = __int128;

// An exact number, in lowest terms with a positive denominator.
struct Exact {
  Big Top = 0;
  Big Bottom = 1;

  // Needs a bottom other than 0. The loop is Euclid's: 6/-4 becomes -6/4, the common divisor is 2,
  // and the result is -3/2. Zero comes out as 0/1.
  static Exact Of(Big top, Big bottom) {
    if (bottom < 0) top = -top, bottom = -bottom;
    Big a = top < 0 ? -top : top, b = bottom;
    while (b != 0) a = std::exchange(b, a % b);
    return a == 0 ? Exact{0, 1} : Exact{top / a, bottom / a};
  }
  bool Is(Big whole) const { return Bottom == 1 && Top == whole; }
  // Comparing the members is enough because each value has one form: 0,5 and 0,50 are both 1/2.
  bool operator==(const Exact&) const = default;
};

// A decimal written with a comma and maybe groups, as "12 710,09".
std::optional<Exact> ReadNumber(QString text) {
  text.remove(u'\u202f').remove(u' ').remove(u'\u00a0');
  const qsizetype comma = text.indexOf(u',');
  const QString digits = QString(text).remove(u',');
  bool ok = false;
  const qlonglong value = digits.toLongLong(&ok);
  // Digits too many for 64 bits fail here as well, and the expression then counts as unreadable.
  if (!ok || digits.isEmpty()) return std::nullopt;
  Big bottom = 1;
  // Counts the digits after the comma: "12,5" gives 125 over 10, so 25/2. Without a comma the
  // bottom stays 1.
  for (qsizetype i = comma < 0 ? text.size() : comma + 1; i < text.size(); ++i) bottom *= 10;
  return Exact::Of(value, bottom);
}

// Works out an expression of + − × : and brackets, noting each step that teaches nothing. A letter without a value
// leaves the steps it stands in unknown.
class Reckoner {
 public:
  Reckoner(const QString& text, const std::map<QChar, Exact>& letters, std::set<Fault>& faults)
      : letters_(letters), faults_(faults) {
    // The last group catches whatever no other group takes, so prose such as "Kết quả là:" is
    // dropped at its first capital.
    static const QRegularExpression kToken(
        QStringLiteral("(\\d[\\d\\x{202f}]*(?:,\\d+)?)|([a-z])|([-+−×:()])|(\\s+)|(.)"));
    for (auto it = kToken.globalMatch(text); it.hasNext();) {
      const auto match = it.next();
      if (match.hasCaptured(4)) continue;
      if (match.hasCaptured(5)) {
        sound_ = false;
        return;
      }
      tokens_.append(match.captured(0) == "-" ? QStringLiteral("−") : match.captured(0));
    }
  }

  // Whether the text is an expression with at least one operation, and then its faults are noted.
  bool Reckon() {
    if (!sound_ || tokens_.size() < 3) return false;
    std::set<Fault> found;
    // Faults are gathered in an empty set and merged only once the whole text has been read. In "5
    // − 5 3" the difference of 0 is found, but the 3 is left over, so it is discarded. The second
    // swap must run before any return, or the caller's earlier faults are lost.
    std::swap(found, faults_);
    Sum();
    std::swap(found, faults_);
    if (!sound_ || at_ != tokens_.size()) return false;
    faults_.insert(found.begin(), found.end());
    return true;
  }

 private:
  using Value = std::optional<Exact>;

  QString Peek() const { return at_ < tokens_.size() ? tokens_[at_] : QString(); }

  Value Sum() {
    Value left = Product();
    while (Peek() == "+" || Peek() == "−") {
      const QString sign = tokens_[at_++];
      const Value right = Product();
      if (!left || !right) {
        // Reading goes on after an unknown value, so that later brackets are still checked and the
        // end is reached.
        left.reset();
        continue;
      }
      if (sign == "+") {
        left = Exact::Of(left->Top * right->Bottom + right->Top * left->Bottom, left->Bottom * right->Bottom);
      } else {
        // Operands are compared by value: in "45 − 5 × 9" Product has already made the right side
        // 45.
        if (*left == *right) faults_.insert(Fault::DifferenceOfZero);
        left = Exact::Of(left->Top * right->Bottom - right->Top * left->Bottom, left->Bottom * right->Bottom);
      }
    }
    return left;
  }

  Value Product() {
    Value left = Factor();
    while (Peek() == "×" || Peek() == ":") {
      const QString sign = tokens_[at_++];
      const Value right = Factor();
      if (!left || !right) {
        left.reset();
        continue;
      }
      if (sign == "×") {
        if (left->Is(1) || right->Is(1)) faults_.insert(Fault::FactorOrDivisorOfOne);
        left = Exact::Of(left->Top * right->Top, left->Bottom * right->Bottom);
      } else if (right->Is(0)) {
        // Division by 0 drops the whole text and keeps a bottom of 0 out of Exact::Of.
        sound_ = false;
        return std::nullopt;
      } else {
        if (right->Is(1)) faults_.insert(Fault::FactorOrDivisorOfOne);
        if (*left == *right) faults_.insert(Fault::NumberByItself);
        left = Exact::Of(left->Top * right->Bottom, left->Bottom * right->Top);
      }
    }
    return left;
  }

  Value Factor() {
    const QString token = Peek();
    ++at_;
    if (token == "(") {
      const Value inside = Sum();
      if (Peek() != ")") sound_ = false;
      ++at_;
      if (inside && (inside->Is(0) || inside->Is(1))) faults_.insert(Fault::BracketOfZeroOrOne);
      return inside;
    }
    if (token.size() == 1 && token[0].isLower()) {
      const auto found = letters_.find(token[0]);
      // A letter without a value is unknown, not an error, so sound_ stays true.
      return found == letters_.end() ? Value() : Value(found->second);
    }
    if (const Value number = ReadNumber(token)) return number;
    // A sign where a number is due, as in "5 × −3", or the end of the text lands here.
    sound_ = false;
    return std::nullopt;
  }

  const std::map<QChar, Exact>& letters_;
  std::set<Fault>& faults_;
  QStringList tokens_;
  qsizetype at_ = 0;
  bool sound_ = true;
};

// A fraction of the problem, both of its terms set; a whole number stored over 1 is that number, not a fraction.
bool IsWhole(Whole numerator, Whole denominator) {
  // 6/3 counts, 7/1 and 3/6 do not. The test for a denominator above 1 comes first, so the
  // remainder never divides by 0.
  return numerator > 0 && denominator > 1 && numerator % denominator == 0;
}

// Whether the window shows the operation's sign: alone, or between two numbers.
bool ShowsSign(const QStringList& texts, const QString& sign) {
  return std::ranges::any_of(texts, [&](const QString& text) {
    // The spaces matter: the colon that ends "Kết quả là:" is not a division sign.
    return text.trimmed() == sign || text.contains(' ' + sign + ' ') || text.contains(u'\u202f' + sign + ' ');
  });
}

std::optional<Exact> DecimalOf(Whole mantissa, Whole places) {
  if (places < 0 || places > 12) return std::nullopt;
  Big bottom = 1;
  for (Whole i = 0; i < places; ++i) bottom *= 10;
  return Exact::Of(mantissa, bottom);
}

}  // namespace

QString NameOf(Fault fault) {
  switch (fault) {
    case Fault::FactorOrDivisorOfOne:
      return "a factor or divisor of 1";
    case Fault::NumberByItself:
      return "a number divided by itself";
    case Fault::BracketOfZeroOrOne:
      return "a bracket worth 0 or 1";
    case Fault::DifferenceOfZero:
      return "a difference of 0";
    case Fault::LetterOfOne:
      return "a letter given the value 1";
    case Fault::FractionOfAWhole:
      return "a fraction equal to a whole number";
    case Fault::MeanOfEqualNumbers:
      return "the mean of equal numbers";
  }
  return {};
}

std::optional<QString> TopicOfTheCase(const QString& code, Fault fault) {
  struct Topic {
    const char* Codes;
    Fault Case;
    const char* Why;
  };
  static const Topic kTopics[] = {
      {"4203 4203a", Fault::FractionOfAWhole, "reduces any fraction at all, a whole number among them"},
      {"P2241", Fault::FactorOrDivisorOfOne, "is the number 1 in a product"},
      {"P2242", Fault::FactorOrDivisorOfOne, "is the number 1 in a quotient"},
      {"P2242", Fault::NumberByItself, "is the number 1 in a quotient, 1 : 1 among them"},
      {"1104", Fault::DifferenceOfZero, "is subtraction with the number 0 among its results"},
  };
  for (const Topic& topic : kTopics) {
    // Codes are compared whole, so "4203" does not cover "4203a" unless both are listed.
    if (topic.Case == fault && QString(topic.Codes).split(u' ').contains(code)) return QString(topic.Why);
  }
  return std::nullopt;
}

std::set<Fault> FaultsOfTexts(const QStringList& texts) {
  // The value must end the text or be followed by another letter's: "a = 1, b = 4" gives both,
  // while "a = 1 m" is a measure and gives none.
  static const QRegularExpression kLetterValue(
      QStringLiteral("\\b([a-z]) = (\\d[\\d\\x{202f}]*(?:,\\d+)?)(?=$|, [a-z] =)"));
  std::set<Fault> faults;
  std::map<QChar, Exact> letters;
  for (const QString& text : texts) {
    for (auto it = kLetterValue.globalMatch(text); it.hasNext();) {
      const auto match = it.next();
      if (const auto value = ReadNumber(match.captured(2))) {
        letters[match.captured(1)[0]] = *value;
        if (value->Is(1)) faults.insert(Fault::LetterOfOne);
      }
    }
  }
  // A second pass, because a letter's value may stand in a text after the expression.
  for (const QString& text : texts) Reckoner(text, letters, faults).Reckon();
  return faults;
}

std::set<Fault> FaultsOf(const Problem& p, const QStringList& texts) {
  std::set<Fault> faults = FaultsOfTexts(texts);
  // A term over 1 counts here, unlike in IsWhole, and keeps the operands from being judged as
  // plain numbers.
  const bool has_fractions = (p.Fraction1Numerator > 0 && p.Fraction1Denominator > 0) ||
                             (p.Fraction2Numerator > 0 && p.Fraction2Denominator > 0) ||
                             (p.FractionNumerator > 0 && p.FractionDenominator > 0);
  if (IsWhole(p.Fraction1Numerator, p.Fraction1Denominator) || IsWhole(p.Fraction2Numerator, p.Fraction2Denominator) ||
      IsWhole(p.FractionNumerator, p.FractionDenominator)) {
    faults.insert(Fault::FractionOfAWhole);
  }
  // Two numbers and an operation, as the calculations store them, where the window shows that operation.
  const auto a = DecimalOf(p.Operand1, p.Operand1Places), b = DecimalOf(p.Operand2, p.Operand2Places);
  // Two operands of 0 are taken as not set.
  if (!has_fractions && a && b && (p.Operand1 != 0 || p.Operand2 != 0)) {
    if (p.OperationCode == 1 && (ShowsSign(texts, "−") || ShowsSign(texts, "-")) && *a == *b) {
      faults.insert(Fault::DifferenceOfZero);
    }
    if (p.OperationCode == 2 && ShowsSign(texts, "×") && (a->Is(1) || b->Is(1))) {
      faults.insert(Fault::FactorOrDivisorOfOne);
    }
    if (p.OperationCode == 3 && ShowsSign(texts, ":")) {
      if (b->Is(1)) faults.insert(Fault::FactorOrDivisorOfOne);
      // Not an alternative to the line before: 1 : 1 has both faults.
      if (*a == *b) faults.insert(Fault::NumberByItself);
    }
  }
  const bool asks_mean = std::ranges::any_of(texts, [](const QString& text) { return text.contains("trung bình"); });
  // A single number would always equal itself, so at least two are needed.
  if (asks_mean && p.NumberList.size() >= 2 &&
      std::ranges::all_of(p.NumberList, [&](Whole n) { return n == p.NumberList.front(); })) {
    faults.insert(Fault::MeanOfEqualNumbers);
  }
  return faults;
}

}  // namespace quorvia::teaching
