#include <memory>

#include "services/answers/boxes/single_field.h"
#include "services/answers/boxes/worked_solution.h"
#include "support/exercise_fixture.h"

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

class DecimalPointInColumns : public ExerciseFixture {};

// A decimal written a character to a box, in columns, in a line or in a long division, takes "." where its comma
// goes, as every other box of a decimal does.
TEST_F(DecimalPointInColumns, IsTheCommaOfEveryDigitBoxOfADecimal) {
  const auto two = [](Whole a, Whole a_places, Whole b, Whole b_places, Operation operation = Operation::Add) {
    Problem problem{.Operand1 = a, .Operand1Places = a_places, .Operand2 = b, .Operand2Places = b_places};
    problem.SetOperation(operation);
    return problem;
  };
  const struct {
    const char* Window;
    Problem Posed;
  } cases[] = {
      {"frmAddSub2Row", two(52498, 2, 9012, 2)},  // 524,98 + 90,12 = 615,10, typed "01.516" from the units
      {"frmAddSub3Row", {.Operand1 = 15, .Operand1Places = 1, .Operand2 = 225, .Operand2Places = 2, .Operand3 = 3}},
      {"frmNhanTP", two(125, 2, 34, 1)},
      {"frmNgangChiaTP", two(2, 1, 3, 1, Operation::Multiply)},
      {"frmChiaNgTpRG", two(18, 0, 24, 1)},  // 18 : 2,4 = 7,5, typed "721.050" with its working
      {"frmChiaRuRG", two(7, 0, 4, 0)},
      {"frmChiaTPTPRG", two(1236, 2, 4, 1)},
      {"frmChiaTpNgRG", two(1250, 2, 5, 0)},
  };
  for (const auto& c : cases) {
    Visit(c.Window, "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
      window.Pose(c.Posed);
      const auto& boxes = dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer());
      for (int i = 0; i < boxes.Count(); ++i) pupil.Click(Command::Hint);
      const QString written = Boxes(window).remove(u'|');
      ASSERT_TRUE(written.contains(u',')) << c.Window;
      pupil.Click(Command::Redo);
      pupil.Enter(QString(written).replace(u',', u'.'));
      EXPECT_EQ(Boxes(window).remove(u'|'), written) << c.Window;
      EXPECT_TRUE(Check(pupil)) << c.Window << ": " << written.toStdString();
    });
  }
}

}  // namespace
}  // namespace quorvia
