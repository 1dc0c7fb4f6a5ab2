#include <memory>

#include "services/answers/boxes/single_field.h"
#include "services/answers/boxes/worked_solution.h"
#include "support/testing.h"

namespace quorvia {
namespace {

// "." is the decimal comma in a box of a decimal. In a box of a whole number it parts the thousands, as in 771.203,
// and is dropped as the blank is; a box that may hold a decimal of its group, as a factor that changes places with
// another, takes it as the comma.
TEST(DecimalPoint, IsTheCommaOfADecimalAndDroppedFromAWholeNumber) {
  Item page(nullptr);
  const auto field = [](const QString& expected) {
    return BoxRules{.Expected = expected,
                    .Accepts = kDigitsAndComma,
                    .MaxLength = static_cast<int>(expected.size()) + 1,
                    .TranslatesSigns = true};
  };
  const auto worked = [&](const QStringList& group) {
    auto answer = std::make_unique<WorkedSolution>();
    std::vector<int> boxes;
    for (const QString& expected : group) {
      boxes.push_back(answer->Count());
      answer->AddEntry(page, {0, 0, 500, 500}, expected, Judged::ByValue, kDigitsAndComma, 8, {});
    }
    if (boxes.size() > 1) answer->AllowAnyOrder(boxes);
    return answer;
  };
  const struct {
    const char* Kind;
    std::function<std::unique_ptr<BoxAnswer>()> Make;
    QString Typed;
    QString Shown;
  } cases[] = {
      {"a field of a whole number", [&] { return std::make_unique<SingleField>(page, field("771203")); }, "771.203",
       "771203"},
      {"the blank alike", [&] { return std::make_unique<SingleField>(page, field("771203")); }, "771 203", "771203"},
      {"a field of a decimal", [&] { return std::make_unique<SingleField>(page, field("12,5")); }, "12.5", "12,5"},
      {"a worked whole number", [&] { return worked({"4500"}); }, "4.500", "4500"},
      {"a worked decimal", [&] { return worked({"3,14"}); }, "3.14", "3,14"},
      {"a whole factor beside a decimal one",
       [&] {
         return worked({"452600", "25,5"});
       },
       "25.5", "25,5"},
      {"whole factors",
       [&] {
         return worked({"452600", "25"});
       },
       "452.600", "452600"},
      {"a box that takes no comma",
       [&] {
         return std::make_unique<SingleField>(
             page, BoxRules{.Expected = "12", .Accepts = "0123456789+-x:", .MaxLength = 3, .TranslatesSigns = true});
       },
       "1.2", "12"},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<BoxAnswer> answer = c.Make();
    for (const QChar key : c.Typed) answer->Type(key);
    EXPECT_EQ(answer->Box(0).Text(), c.Shown) << c.Kind;
  }
}

}  // namespace
}  // namespace quorvia
