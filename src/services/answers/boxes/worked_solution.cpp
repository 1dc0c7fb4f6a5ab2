#include "services/answers/boxes/worked_solution.h"

#include <algorithm>
#include <numeric>

#include "core/number_text.h"
#include "services/palette.h"

namespace quorvia {
namespace {

// A sign of an operation, as a box of one sign holds it.
bool IsSign(const QString& entry) { return entry.size() == 1 && QString("+-x:×−").contains(entry); }
bool IsMinus(const QString& entry) { return entry == u"-" || entry == u"−"; }

}  // namespace

bool IsRightEntry(const QString& entry, const QString& expected, Judged judged) {
  const QString text = entry.trimmed();
  switch (judged) {
    case Judged::AsText:
      return text == expected;
    case Judged::ByValue:
      if (text == expected) return true;
      return IsDecimalNumber(text) && IsDecimalNumber(expected) && ParseDecimal(text) == ParseDecimal(expected);
    case Judged::AsNaturalNumber:
      return IsNaturalNumber(text) && text == expected;
    case Judged::IgnoringCase:
      return text.compare(expected, Qt::CaseInsensitive) == 0;
    case Judged::AsDigits: {
      const bool digits = !text.isEmpty() && text.size() <= 18 &&
                          std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
      return digits && IsNaturalNumber(expected) && text.toLongLong() == expected.toLongLong();
    }
  }
  return false;
}

AnswerBox& WorkedSolution::AddEntry(Item& parent, const QRectF& area, const QString& expected, Judged judged,
                                    const QString& accepts, int length, const BoxStyle& style) {
  BoxRules rules{.Expected = expected,
                 .Accepts = accepts,
                 .MaxLength = std::max(length, 1),
                 .TranslatesSigns = true,
                 .Matches = [expected, judged](const QString& text) { return IsRightEntry(text, expected, judged); }};
  AnswerBox& box = AddBox(parent, area, std::move(rules), style);
  judged_.push_back(judged);
  // What belongs in the box reads from as far as the box's own text does, so it is set at the same size, and a sign
  // is printed as the box prints it; a minus a size larger, since at the digits' size it is a short thin dash, which
  // no one at the back reads as a sign. Its long numbers stand in groups, as the program writes every number.
  TextStyle shown = style.Text.Coloured(palette::kSolution.OnBoard);
  if (IsMinus(expected)) shown.Points *= kMinusShare;
  Label& solution = box.Add<Label>(box.Printed(expected), shown);
  solution.hide();
  solutions_.push_back(&solution);
  beside_.emplace_back();
  above_of_.push_back(above_);
  PlaceSolution(Count() - 1);
  return box;
}

void WorkedSolution::AllowAnyOrder(std::vector<int> boxes, Hinted hinted) {
  if (std::ranges::any_of(boxes, [&](int box) { return Box(box).HoldsDecimal(); })) {
    for (const int box : boxes) Box(box).LetHoldDecimal();
  }
  groups_.push_back({std::move(boxes), hinted});
}

void WorkedSolution::PutSolutionBeside(int index, double left) {
  beside_[index] = left;
  PlaceSolution(index);
}

void WorkedSolution::PlaceSolution(int index) {
  Label& solution = *solutions_[index];
  const QRectF box = Box(index).Rect();
  if (beside_[index]) {
    solution.setPos(box.left() + *beside_[index], box.center().y() - solution.Rect().height() / 2);
    return;
  }
  // The line's leading is no room that the digits need: they stand a small gap from the box, and a sign on their
  // line, its middle where theirs would be.
  if (IsSign(Box(index).Rules().Expected)) {
    const TextStyle digit_style = Box(index).Style().Text;
    const double digits = LineInk(QRectF(0, 0, box.width(), digit_style.LineHeight()), "0", digit_style).height();
    const double middle =
        above_of_[index] ? box.top() - solution_gap_ - digits / 2 : box.bottom() + solution_gap_ + digits / 2;
    const QRectF sign = LineInk(solution.Rect(), solution.Shown(), solution.Style());
    solution.setPos(box.center().x() - solution.Rect().width() / 2, middle - sign.center().y());
    return;
  }
  const QRectF digits = LineInk(solution.Rect(), "0", solution.Style());
  const double top =
      above_of_[index] ? box.top() - solution_gap_ - digits.bottom() : box.bottom() + solution_gap_ - digits.top();
  solution.setPos(box.center().x() - solution.Rect().width() / 2, top);
}

const WorkedSolution::Group* WorkedSolution::GroupOf(int index) const {
  for (const Group& group : groups_) {
    if (std::ranges::find(group.Boxes, index) != group.Boxes.end()) return &group;
  }
  return nullptr;
}

bool WorkedSolution::Holds(int holder, int owner) const {
  return IsRightEntry(Box(holder).Text(), Box(owner).Rules().Expected, judged_[holder]);
}

std::vector<int> WorkedSolution::Taken(const std::vector<int>& group, int left_out) const {
  std::vector<int> taken(group.size(), -1);
  std::vector<bool> used(group.size(), false);
  for (std::size_t box = 0; box < group.size(); ++box) {
    if (group[box] == left_out || Box(group[box]).IsEmpty()) continue;
    for (std::size_t entry = 0; entry < group.size(); ++entry) {
      if (!used[entry] && Holds(group[box], group[entry])) {
        used[entry] = true;
        taken[box] = static_cast<int>(entry);
        break;
      }
    }
  }
  return taken;
}

const WorkedSolution::FractionBoxes* WorkedSolution::FractionOf(int index) const {
  for (const FractionBoxes& fraction : fractions_) {
    if (fraction.Numerator == index || fraction.Denominator == index) return &fraction;
  }
  return nullptr;
}

namespace {

// A natural number, as a fraction's term may be written.
std::optional<Whole> TermValue(const QString& text) {
  const QString term = text.trimmed();
  if (!IsNaturalNumber(term) || term.size() > 9) return std::nullopt;
  return term.toLongLong();
}

}  // namespace

bool WorkedSolution::IsRightFraction(const FractionBoxes& fraction) const {
  const auto numerator = TermValue(Box(fraction.Numerator).Text());
  const auto denominator = TermValue(Box(fraction.Denominator).Text());
  const auto wanted_numerator = TermValue(Box(fraction.Numerator).Rules().Expected);
  const auto wanted_denominator = TermValue(Box(fraction.Denominator).Rules().Expected);
  if (!numerator || !denominator || *denominator == 0 || !wanted_numerator || !wanted_denominator) return false;
  return *numerator * *wanted_denominator == *wanted_numerator * *denominator;
}

QString WorkedSolution::FractionEntry(const FractionBoxes& fraction, int index) const {
  const bool is_numerator = index == fraction.Numerator;
  const int partner = is_numerator ? fraction.Denominator : fraction.Numerator;
  const QString own = Box(index).Rules().Expected;
  const auto held = TermValue(Box(partner).Text());
  const auto wanted_own = TermValue(own);
  const auto wanted_partner = TermValue(Box(partner).Rules().Expected);
  if (!held || *held == 0 || !wanted_own || !wanted_partner || *wanted_partner == 0) return own;
  // own : partner = wanted own : wanted partner.
  const Whole product = *wanted_own * *held;
  if (product % *wanted_partner != 0) return own;
  return QString::number(product / *wanted_partner);
}

bool WorkedSolution::CanStandInRightFraction(const FractionBoxes& fraction, int index) const {
  const auto term = TermValue(Box(index).Text());
  const auto wanted_numerator = TermValue(Box(fraction.Numerator).Rules().Expected);
  const auto wanted_denominator = TermValue(Box(fraction.Denominator).Rules().Expected);
  if (!term || !wanted_numerator || !wanted_denominator || *wanted_denominator == 0) return false;
  if (index == fraction.Numerator) {
    if (*wanted_numerator == 0) return *term == 0;
    return *term > 0 && *term * *wanted_denominator % *wanted_numerator == 0;
  }
  return *term > 0 && (*wanted_numerator == 0 || *term * *wanted_numerator % *wanted_denominator == 0);
}

bool WorkedSolution::IsBoxRight(int index) const {
  if (const FractionBoxes* fraction = FractionOf(index)) {
    if (IsRightFraction(*fraction)) return true;
    // Of a wrong fraction, the term that differs from the right fraction nearest to it is wrong: the one that
    // belongs there where the other term is its own, else one that keeps the numerator, else one that keeps the
    // denominator; where neither term can stand in a right fraction, both are wrong.
    const bool is_numerator = index == fraction->Numerator;
    const auto holds_own = [&](int box) {
      const auto term = TermValue(Box(box).Text());
      return term && term == TermValue(Box(box).Rules().Expected);
    };
    if (holds_own(fraction->Numerator) || holds_own(fraction->Denominator)) return holds_own(index);
    if (CanStandInRightFraction(*fraction, fraction->Numerator)) return is_numerator;
    return !is_numerator && CanStandInRightFraction(*fraction, fraction->Denominator);
  }
  const Group* group = GroupOf(index);
  if (!group) return Fields::IsBoxRight(index);
  const std::vector<int>& boxes = group->Boxes;
  const std::vector<int> taken = Taken(boxes, -1);
  return taken[std::ranges::find(boxes, index) - boxes.begin()] >= 0;
}

QString WorkedSolution::RightEntry(int index) const {
  if (const FractionBoxes* fraction = FractionOf(index)) return FractionEntry(*fraction, index);
  const Group* group = GroupOf(index);
  if (!group) return Fields::RightEntry(index);
  const std::vector<int>& boxes = group->Boxes;
  const std::vector<int> taken = Taken(boxes, index);
  const auto is_free = [&](int entry) { return std::ranges::find(taken, entry) == taken.end(); };
  const int own = static_cast<int>(std::ranges::find(boxes, index) - boxes.begin());
  if (group->Order == Hinted::OwnFirst && is_free(own)) return Box(index).Rules().Expected;
  for (int entry = 0; entry < static_cast<int>(boxes.size()); ++entry) {
    if (is_free(entry)) return Box(boxes[entry]).Rules().Expected;
  }
  return Box(index).Rules().Expected;
}

QString WorkedSolution::SpoiledEntry(int index) const {
  if (const FractionBoxes* fraction = FractionOf(index); fraction && index == fraction->Numerator) {
    // A spoiled numerator must not make a fraction that a denominator could still complete.
    const auto wanted = TermValue(Box(index).Rules().Expected);
    const auto below = TermValue(Box(fraction->Denominator).Rules().Expected);
    QString entry = Box(index).Rules().Expected;
    for (QChar digit = u'1'; digit <= u'9'; digit = QChar(digit.unicode() + 1)) {
      entry.back() = digit;
      const auto spoiled = TermValue(entry);
      if (spoiled && wanted && below && spoiled != wanted && (*wanted == 0 || *spoiled * *below % *wanted != 0)) {
        return entry;
      }
    }
    return entry + u'1';
  }
  if (const FractionBoxes* fraction = FractionOf(index); fraction && index == fraction->Denominator) {
    // Over a numerator of 0 every other denominator gives the same value.
    if (TermValue(Box(fraction->Numerator).Rules().Expected) == 0) return "0";
  }
  const Group* group = GroupOf(index);
  QString entry = Fields::SpoiledEntry(index);
  const auto is_right_anywhere = [&](const QString& text) {
    if (!group) return IsRightEntry(text, Box(index).Rules().Expected, judged_[index]);
    return std::ranges::any_of(
        group->Boxes, [&](int owner) { return IsRightEntry(text, Box(owner).Rules().Expected, judged_[index]); });
  };
  // A spoiled factor must not be another factor; digits are tried in turn.
  for (QChar digit = u'1'; is_right_anywhere(entry) && digit <= u'9'; digit = QChar(digit.unicode() + 1)) {
    entry = RightEntry(index);
    entry.back() = digit;
  }
  return entry;
}

std::vector<QStringList> WorkedSolution::RightAnswers() const {
  // Beyond this many orders the answers would be more than any one problem needs to name.
  constexpr std::size_t kMostAnswers = 5040;
  if (groups_.empty()) return {};
  QStringList expected;
  for (int i = 0; i < Count(); ++i) expected.append(Box(i).Rules().Expected);
  std::vector<QStringList> answers{expected};
  for (const Group& group : groups_) {
    std::vector<QStringList> orders;
    for (const QStringList& answer : answers) {
      std::vector<int> order(group.Boxes.size());
      std::iota(order.begin(), order.end(), 0);
      do {
        QStringList ordered = answer;
        for (std::size_t k = 0; k < order.size(); ++k) ordered[group.Boxes[k]] = expected[group.Boxes[order[k]]];
        orders.push_back(ordered);
        if (orders.size() > kMostAnswers) return {};
      } while (std::ranges::next_permutation(order).found);
    }
    answers = std::move(orders);
  }
  return answers;
}

void WorkedSolution::ShowSolution(bool shown) {
  for (int i = 0; i < Count(); ++i) solutions_[i]->hide();
  if (!shown) return;
  std::vector<QString> texts(Count());
  for (int i = 0; i < Count(); ++i) {
    if (!IsBoxRight(i)) texts[i] = Box(i).Rules().Expected;
  }
  // The wrong boxes of a group show, in the order of writing, the entries that no right box has taken.
  for (const Group& each : groups_) {
    const std::vector<int>& group = each.Boxes;
    const std::vector<int> taken = Taken(group, -1);
    std::size_t next = 0;
    for (std::size_t box = 0; box < group.size(); ++box) {
      if (taken[box] >= 0) continue;
      while (std::ranges::find(taken, static_cast<int>(next)) != taken.end()) ++next;
      texts[group[box]] = Box(group[next]).Rules().Expected;
      ++next;
    }
  }
  for (int i = 0; i < Count(); ++i) {
    if (texts[i].isEmpty()) continue;
    solutions_[i]->SetText(Box(i).Printed(texts[i]));
    PlaceSolution(i);
    solutions_[i]->show();
  }
}

}  // namespace quorvia
