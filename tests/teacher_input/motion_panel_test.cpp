#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

using testing::ElementsAre;

const InputRequest kMotion = InputPanel(InputWindow::frmInputData2, 7);

using MotionPanel = InputFixture;

const char* const kHoursAndMinutes =
    "Thời gian phải lớn hơn 1 giờ và không phải là số giờ tròn, để đổi ra giờ và phút!";

// Boxes: TxtInpPhysic(0) the distance, (1) the speed, (2) the time; the one asked is worked out.
TEST_F(MotionPanel, TheAskedQuantityIsWorkedOutExactlyOrRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"TxtInpPhysic(0)=120;TxtInpPhysic(2)=3", "accepted"},
      // 100 : 3 has no end, so it is no speed.
      {"TxtInpPhysic(0)=100;TxtInpPhysic(2)=3",
       "Quãng đường chia cho thời gian phải được vận tốc là số tự nhiên hoặc số thập phân có không quá 2 chữ số ở "
       "phần thập phân!"},
      {"TxtInpPhysic(0)=100;TxtInpPhysic(2)=8", "accepted"},
      {"TxtInpPhysic(0)=120;TxtInpPhysic(2)=2,5", "Thời gian chỉ được phép nhập số nguyên"},
      {"TxtInpPhysic(0)=120;TxtInpPhysic(2)=", "Bạn chưa nhập đủ dữ liệu!"},
      {"TxtInpPhysic(0)=120;TxtInpPhysic(2)=0", "Dữ liệu không hợp lệ!"},
      {"OptTphysic=1;TxtInpPhysic(1)=42,5;TxtInpPhysic(2)=4", "accepted"},
      {"OptTphysic=1;TxtInpPhysic(1)=0;TxtInpPhysic(2)=4", "Dữ liệu không hợp lệ!"},
      {"OptTphysic=2;TxtInpPhysic(0)=120;TxtInpPhysic(1)=40", "accepted"},
      {"OptTphysic=2;TxtInpPhysic(0)=100;TxtInpPhysic(1)=40",
       "Quãng đường chia cho vận tốc phải được thời gian là số tự nhiên!"},
      {"OptTphysic=2;OptType=1;TxtInpPhysic(0)=7000;TxtInpPhysic(1)=70", "accepted"},
      {"OptTphysic=2;OptType=1;TxtInpPhysic(0)=4500;TxtInpPhysic(1)=100",
       "Giá trị thời gian phải nguyên >=60. Bạn cần sinh lại bộ dữ liệu!"},
      // The distance at 45 km/h in 90 minutes is 67,5 km; 67 km is no whole number of minutes.
      {"OptTphysic=2;OptType=2;TxtInpPhysic(0)=67,5;TxtInpPhysic(1)=45", "accepted"},
      {"OptTphysic=2;OptType=2;TxtInpPhysic(0)=67;TxtInpPhysic(1)=45", "Dữ liệu không hợp lệ. Cần nhập lại!"},
      // A time in hours and minutes has some of each: not 50 minutes, nor 2 hours.
      {"OptTphysic=2;OptType=2;TxtInpPhysic(0)=37,5;TxtInpPhysic(1)=45", kHoursAndMinutes},
      {"OptTphysic=2;OptType=2;TxtInpPhysic(0)=90;TxtInpPhysic(1)=45", kHoursAndMinutes},
      {"OptTphysic=2;OptType=1;TxtInpPhysic(0)=7200;TxtInpPhysic(1)=60", kHoursAndMinutes},
  };
  ExpectVerdicts(kMotion, cases);
}

TEST_F(MotionPanel, WritesTheThreeQuantitiesAndAStoryOfTheKind) {
  const Problem& p = problem_;
  const auto written = [&] {
    return std::array{p.ProblemVariant, p.UnitIndex, p.ProblemOption,  p.ResultValue,
                      p.ResultPlaces,   p.Operand1,  p.Operand1Places, p.AnswerBig};
  };
  EXPECT_EQ(Submit(kMotion, "TxtInpPhysic(0)=100;TxtInpPhysic(2)=8"), "accepted");
  EXPECT_THAT(written(), ElementsAre(1, 0, 0, 100, 0, 125, 1, 8));
  EXPECT_THAT(p.ProblemMode, testing::AllOf(testing::Ge(0), testing::Le(1)));
  EXPECT_EQ(Submit(kMotion, "OptTphysic=2;OptType=2;TxtInpPhysic(0)=67,5;TxtInpPhysic(1)=45"), "accepted");
  EXPECT_THAT(written(), ElementsAre(3, 2, 0, 675, 1, 45, 0, 90));
  EXPECT_THAT(p.ProblemMode, testing::AllOf(testing::Ge(8), testing::Le(9)));

  // The worked-out box follows the typing.
  const auto dialog = Open(kMotion);
  ASSERT_THAT(robot::FillInput(*dialog, {"TxtInpPhysic(0)=120", "TxtInpPhysic(2)=3"}), testing::IsEmpty());
  EXPECT_EQ(dialog->findChild<QLineEdit*>("TxtInpPhysic(1)")->text(), "40");
  ASSERT_THAT(robot::FillInput(*dialog, {"TxtInpPhysic(2)=7"}), testing::IsEmpty());
  EXPECT_EQ(dialog->findChild<QLineEdit*>("TxtInpPhysic(1)")->text(), "");
}

TEST_F(MotionPanel, TheDrawnDataOfEveryKindPassTheCheck) {
  for (int draw = 0; draw < 25; ++draw) {
    const auto dialog = Open(kMotion);
    const QStringList kind = draw % 5 < 2 ? QStringList{QString("OptTphysic=%1").arg(draw % 5)}
                                          : QStringList{"OptTphysic=2", QString("OptType=%1").arg(draw % 5 - 2)};
    ASSERT_THAT(robot::FillInput(*dialog, kind), testing::IsEmpty());
    dialog->findChild<QPushButton*>("CmdTest")->click();
    ASSERT_TRUE(robot::PressOk(*dialog)) << draw << ": " << dialog->Message();
  }
}

}  // namespace
}  // namespace quorvia
