#include "teacher_input/checks/geometry.h"

#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

Problem Plane(Whole figure, Whole question, double a, double b = 0, double h = 0) {
  return {.Operand1Real = a,
          .Operand2Real = b,
          .Operand3Real = h,
          .ProblemKind = figure,
          .ProblemVariant = question,
          .UnitIndex = 1};
}

Problem Circle(Whole variant, Whole option, Whole diameter) {
  return {.ResultReal = diameter / 2.0,
          .OperationCode = diameter,
          .ProblemOption = option,
          .ProblemVariant = variant,
          .UnitIndex = 1};
}

Problem Triangle(Whole variant, Whole option, std::array<Whole, 7> sides, double height = 0) {
  Problem problem{.ResultReal = height, .QuestionType = 3, .ProblemOption = option, .ProblemVariant = variant};
  problem.SmallValues = sides;
  return problem;
}

class Geometry : public ExerciseFixture {
 protected:
  Geometry() { context_.Settings.ShowReward = false; }
};

// "|" is Tab, for an entry shorter than its box.
TEST_F(Geometry, PlaneFiguresTakeTheirTermsInEitherOrderAndNumbersByValue) {
  ExpectVerdicts("frmGeomRectangle", {{Plane(1, 1, 12), "4|x124848"},
                                      {Plane(1, 1, 12), "12x4|4848"},
                                      {Plane(1, 1, 12), "4|+124848", false},
                                      {Plane(2, 1, 12, 30), "12+30x28484"},
                                      {Plane(2, 1, 12, 30), "30+12*28484"},
                                      {Plane(2, 1, 12, 30), "12+30x28480", false},
                                      {Plane(5, 2, 11, 20, 8), "11+202x815,5x8|124124"},
                                      {Plane(5, 2, 11, 20, 8), "11+202x815.5x8|124124"},
                                      {Plane(5, 2, 11, 20, 8), "20+112x88|x15,5124124"},
                                      {Plane(5, 2, 11, 20, 8), "11+202x815|x8|124124", false},
                                      {Plane(4, 2, 12, 30), "30x122180180"},
                                      {Plane(3, 2, 20, 0, 15), "15x20300300"}});
}

TEST_F(Geometry, CirclesAreJudgedAsWrittenWithTheFactorsOfTheRadiusInEitherOrder) {
  ExpectVerdicts("frmGeomCircle", {{Circle(1, 1, 7), "3,52|21,98"},
                                   {Circle(1, 1, 7), "2|3,521,98"},
                                   {Circle(1, 1, 7), "3,52|21,97", false},
                                   {Circle(1, 2, 100), "100314"},
                                   {Circle(2, 0, 99), "49,549,57693,785"},
                                   {Circle(2, 0, 1), "0,50,50,785"}});
}

TEST_F(Geometry, TrianglePerimetersAreNaturalNumbersAndAreasAreValues) {
  ExpectVerdicts("frmGeomTriangle", {{Triangle(0, 0, {0, 13, 5, 12}), "30"},
                                     {Triangle(0, 0, {0, 13, 5, 12}), "030", false},
                                     {Triangle(0, 0, {0, 13, 5, 12}), "31", false},
                                     {Triangle(1, 0, {0, 999, 998, 997, 996}), "3990"},
                                     {Triangle(0, 1, {0, 5}, 3), "7,5"},
                                     {Triangle(0, 1, {0, 5}, 3), "7.5"},
                                     {Triangle(0, 1, {0, 5}, 3), "8", false},
                                     {Triangle(0, 1, {0, 999}, 999), "499000,5"}});
}

TEST(GeometryInput, PanelsAcceptAndRefuseAsTheFiguresAllow) {
  RandomSource random(3);
  const auto triangle = [&](Whole shape, Whole problem, const QStringList& entries) -> QString {
    Problem draft;
    try {
      input::TestInpTriangle(shape, problem, entries, draft, random);
    } catch (const input::Refusal& refusal) {
      return refusal.Reason;
    }
    return "accepted";
  };
  EXPECT_EQ(triangle(0, 0, {"3", "4", "5"}), "accepted");
  EXPECT_EQ(triangle(0, 0, {"2", "3", "5"}), "Bộ dữ liệu không tạo thành các cạnh của tam giác!");
  EXPECT_EQ(triangle(1, 0, {"10", "2", "3", "4"}), "Bộ dữ liệu không tạo thành các cạnh của tứ giác!");
  // Sides that no offset can draw are refused, once and for all.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(triangle(1, 0, {"7", "5", "1", "5"}), "Bạn nên nhập lại dữ liệu hợp lý!");
  EXPECT_EQ(triangle(1, 0, {"5", "4", "4", "4"}), "accepted");
  EXPECT_EQ(triangle(0, 1, {"5", "100"}), "Bộ dữ liệu không tạo thành các cạnh của tam giác. Bạn cần nhập lại!");
  EXPECT_EQ(triangle(0, 1, {"2", "20"}), "accepted");
  EXPECT_EQ(input::LargestSideFirst({4, 5, 3}), (std::vector<Whole>{5, 3, 4}));

  const auto circle = [](Whole question, Whole given, const QString& value) -> QString {
    Problem draft;
    try {
      input::TestInpCircle(question, given, value, draft);
    } catch (const input::Refusal& refusal) {
      return refusal.Reason;
    }
    return QString::number(draft.OperationCode);
  };
  EXPECT_EQ(circle(1, 1, "50"), "100");
  EXPECT_EQ(circle(1, 1, "51"), "Độ dài bán kính không lớn hơn 50!");
  EXPECT_EQ(circle(1, 2, "20"), "20");
  EXPECT_EQ(circle(2, 2, "20"), "40");  // the area is asked from the radius
  EXPECT_EQ(circle(1, 1, "0"), "Đường kính phải là một số nguyên!");
  EXPECT_EQ(circle(1, 1, "12.5"), "Đường kính phải là một số nguyên!");
}

}  // namespace
}  // namespace quorvia
