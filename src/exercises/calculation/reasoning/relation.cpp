/*
 * Turns the numbers of a relation problem into a Vietnamese question and the one calculation that
 * answers it. The constructor starts from one reading for all kinds: Operand1 as the first number,
 * NumberLimit as the second and Operand2 as the result, with division as the default step. The
 * switch then words the question and changes only what differs for the kind.
 */
#include "exercises/calculation/reasoning/relation.h"

#include "core/numbers/random_lists.h"
#include "core/words/word_lists.h"

namespace quorvia {
namespace {

// What a child has some tens of, the number nine times another's at most: small things kept and swapped.
constexpr auto kChildrensThings = std::to_array<CountedObject>({
    {"viên", "bi"},
    {"", "que tính"},
    {"con", "tem"},
    {"cái", "kẹo"},
    {"bông", "hoa"},
    {"cái", "nhãn vở"},
});

// What a mother takes to the market by the tens and sells.
constexpr auto kMarketGoods = std::to_array<CountedObject>({
    {"quả", "trứng"},
    {"quả", "cam"},
    {"quả", "bưởi"},
    {"quả", "chanh"},
    {"", "bó rau"},
    {"bông", "hoa"},
    {"cái", "bánh"},
});

}  // namespace

Relation::Relation(const Problem& problem, RandomSource& random)
    : Kind(static_cast<RelationKind>(problem.ProblemKind)),
      First(problem.Operand1),
      Second(problem.NumberLimit),
      Result(problem.Operand2) {
  const QString a = QString::number(problem.Operand1);
  const QString b = QString::number(problem.Operand2);
  const QString ratio = QString::number(problem.NumberLimit);
  switch (Kind) {
    case RelationKind::TimesLarger: {
      const std::vector<Whole> pupils = RandomPicks(random, std::ssize(kPupilNames) - 1, 0, 2);
      const CountedObject thing = random.RandomItem(kChildrensThings);
      // The one kind that multiplies: 6 things and a ratio of 4 give 6 x 4 = 24, so First is the
      // smaller number here.
      Does = Operation::Multiply;
      Unit = thing.Unit();
      Question = QString("Bạn %1 có %3 %4. Số %5 của bạn %2 gấp %6 lần số %5 của bạn %1. Hỏi bạn %2 có bao nhiêu %4?")
                     .arg(kPupilNames[pupils[0]], kPupilNames[pupils[1]], a, Unit, thing.Noun, ratio);
      break;
    }
    case RelationKind::TimesSmaller: {
      const CountedObject object = random.RandomItem(kMarketGoods);
      Unit = object.Unit();
      Question = QString("Mẹ có %1 %2. Sau khi đem bán, số %3 giảm đi %4 lần. Hỏi mẹ còn lại bao nhiêu %2?")
                     .arg(a, Unit, object.Noun, ratio);
      break;
    }
    case RelationKind::HowManyTimes:
      // The ratio is what is asked for, so it trades places with Operand2: 24, 4 and 6 read as 24
      // : 4 = 6 before the swap and as 24 : 6 = 4 after it.
      std::swap(Second, Result);
      Unit = "lần";
      Question = QString("Cho hai số %1 và %2. Hỏi số thứ hai gấp mấy lần số thứ nhất?").arg(b, a);
      break;
    case RelationKind::WhatPart:
      std::swap(Second, Result);
      // The division is the same as for HowManyTimes, but its 4 is read as the part 1/4.
      BeforeAnswer = "1/";
      Question = QString("Cho hai số %1 và %2. Hỏi số bé bằng một phần mấy số lớn?").arg(b, a);
      break;
    case RelationKind::GivenPart:
      Question = QString("Cho số %1. Hỏi 1/%2 của số này là bao nhiêu?").arg(a, ratio);
      break;
  }
}

}  // namespace quorvia
