/*
 * Drives the map scale panel through its input dialog. Settings go in as "name=value" pairs joined
 * by semicolons, with a comma as decimal mark, and each submission gives "accepted" or the refusal
 * text. An accepted one leaves its numbers in the fixture's problem_, which the second test reads
 * back. The last test has the panel draw its own numbers and expects OK to take them.
 */
#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

using testing::ElementsAre;

const InputRequest kMapScale = InputPanel(TeacherPanel::MapScale);

using MapScalePanel = InputFixture;

// Map units 0 mm, 1 cm, 2 dm; real units 0 m, 1 km in the list.
TEST_F(MapScalePanel, AcceptsOnlyExactDistancesOnAScaleAboveZero) {
  // A map distance may have two decimals, so 5 km at 1 : 200000 passes as 2,5 cm, while 1 km at 1
  // : 300000 is refused, 100000 : 300000 having no end.
  const std::pair<const char*, const char*> cases[] = {
      {"cboDviMap=2;cboDviThuc=0;TxtTyle=3000;TxtKcBando=2,5", "accepted"},
      {"OptKieuTinhKc=1;TxtTyle=200000;TxtKcThuc=5", "accepted"},
      // 1 cm at 1 : 150 is 1,5 m, which is no whole number of kilometres, nor of metres.
      {"TxtTyle=150;TxtKcBando=1",
       "Khoảng cách trên thực tế tính ra không phải là số tự nhiên. Bạn hãy nhập lại tỉ lệ hoặc khoảng cách trên bản "
       "đồ!"},
      {"cboDviThuc=0;TxtTyle=150;TxtKcBando=1",
       "Khoảng cách trên thực tế tính ra không phải là số tự nhiên. Bạn hãy nhập lại tỉ lệ hoặc khoảng cách trên bản "
       "đồ!"},
      {"cboDviThuc=0;TxtTyle=200;TxtKcBando=1,5", "accepted"},
      {"TxtTyle=0;TxtKcBando=3", "Tỉ lệ bản đồ phải khác 0!"},
      {"OptKieuTinhKc=1;TxtTyle=0;TxtKcThuc=5", "Tỉ lệ bản đồ phải khác 0!"},
      {"OptKieuTinhKc=1;TxtTyle=300000;TxtKcThuc=1",
       "Bạn cần nhập khoảng cách thực và tỉ lệ bản đồ để tính ra khoảng cách trên bản đồ có không quá hai chữ số "
       "ở phần thập phân"},
      {"TxtTyle=200000;TxtKcBando=1,255",
       "Khoảng cách trên bản đồ không nhập số thập phân có phần thập phân vượt quá 2 chữ số"},
      {"TxtTyle=200000;TxtKcBando=0", "Khoảng cách trên bản đồ phải lớn hơn 0!"},
      {"TxtTyle=200000;TxtKcBando=1,2,", "Nhập sai khoảng cách trên bản đồ. Khoảng cách phải là số!"},
      {"TxtTyle=;TxtKcBando=3", "Bạn chưa nhập tỉ lệ bản đồ."},
      {"TxtTyle=5000;TxtKcBando=", "Bạn chưa nhập khoảng cách trên bản đồ!"},
      {"OptKieuTinhKc=1;TxtTyle=5000;TxtKcThuc=", "Bạn chưa nhập khoảng cách trên thực tế!"},
      {"OptChuDeChHet=1", "accepted"},
  };
  ExpectVerdicts(kMapScale, cases);
}

TEST_F(MapScalePanel, WritesTheWorkedOutDistance) {
  const Problem& p = problem_;
  // Reads problem_ afresh at each call, so it must follow the Submit it checks. MapDistance holds
  // the scale; the distance on the map is in ResultValue and ResultPlaces.
  const auto written = [&] {
    return std::array{p.ProblemVariant, p.ProblemMode,  p.ProblemOption, p.QuestionType, p.ProblemKind,
                      p.MapDistance,    p.RealDistance, p.ResultValue,   p.ResultPlaces};
  };
  EXPECT_EQ(Submit(kMapScale, "cboDviMap=2;cboDviThuc=0;TxtTyle=3000;TxtKcBando=2,5"), "accepted");
  // 2,5 dm x 3000 = 7500 dm = 750 m; 2,5 is kept as 25 with one decimal place.
  EXPECT_THAT(written(), ElementsAre(1, 0, 0, 2, 3, 3000, 750, 25, 1));
  EXPECT_EQ(Submit(kMapScale, "OptKieuTinhKc=1;OptKieuLoiGiai=1;TxtTyle=200000;TxtKcThuc=5"), "accepted");
  EXPECT_THAT(written(), ElementsAre(2, 0, 1, 1, 6, 200000, 5, 25, 1));
  // From the place table only the question, the source, the presentation and a row are chosen.
  EXPECT_EQ(Submit(kMapScale, "OptKieuTinhKc=1;OptChuDeChHet=1"), "accepted");
  EXPECT_EQ(p.ProblemVariant, 2);
  EXPECT_EQ(p.ProblemMode, 1);
  EXPECT_EQ(p.ProblemKind, 6);
  // The row isn't set by the input, so only its range can be checked.
  EXPECT_THAT(p.EntryIndex, testing::AllOf(testing::Ge(0), testing::Le(11)));
}

TEST_F(MapScalePanel, TheDrawnDataPassTheCheck) {
  // The remainders run through all six pairs of units, five times each.
  for (int draw = 0; draw < 30; ++draw) {
    const auto dialog = Open(kMapScale);
    ASSERT_THAT(
        robot::FillInput(*dialog, {QString("cboDviMap=%1").arg(draw % 3), QString("cboDviThuc=%1").arg(draw / 3 % 2)}),
        testing::IsEmpty());
    dialog->findChild<QPushButton*>("cmdSinhDLMapScale")->click();
    ASSERT_TRUE(robot::PressOk(*dialog)) << draw << ": " << dialog->Message();
  }
}

}  // namespace
}  // namespace quorvia
