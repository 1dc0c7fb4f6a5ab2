#include "teacher_input/checks/word_problems/motion.h"
#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

using testing::ElementsAre;

const InputRequest kMotion = InputPanel(TeacherPanel::Motion);

class MotionPanel : public InputFixture {
 protected:
  // Motion is taught in the fifth grade, with decimals such as 4,5 km/giờ.
  MotionPanel() { context_.ActionGrade = 5; }

  // The panel draws a story of the kind at random; this opens it until it tells the story with these words.
  std::unique_ptr<InputDialog> OpenOnStory(const QStringList& kind, const QString& words) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      auto dialog = Open(kMotion);
      robot::FillInput(*dialog, kind);
      if (dialog->findChild<QLabel*>("LblContent")->text().contains(words)) return dialog;
    }
    ADD_FAILURE() << "no story tells of " << words.toStdString();
    return nullptr;
  }
};

const char* const kHoursAndMinutes =
    "Thời gian phải lớn hơn 1 giờ và không phải là số giờ tròn, để đổi ra giờ và phút!";

// What the check makes of the distance, the speed and the time: "accepted", or the refusal.
QString Verdict(const input::MotionEntries& entries) {
  try {
    input::CheckMotion(entries);
    return "accepted";
  } catch (const input::Refusal& refusal) {
    return refusal.Reason;
  }
}

TEST(MotionCheck, WorksOutTheAskedQuantityExactlyOrRefuses) {
  struct Case {
    input::MotionEntries Entries;  // what is asked, how a time is told, the distance, the speed and the time
    const char* Verdict;
  };
  const Case cases[] = {
      {{1, 0, "120", "", "3"}, "accepted"},
      // 100 : 3 has no end, so it is no speed.
      {{1, 0, "100", "", "3"},
       "Quãng đường chia cho thời gian phải được vận tốc là số tự nhiên hoặc số thập phân có không quá 2 chữ số ở "
       "phần thập phân!"},
      {{1, 0, "100", "", "8"}, "accepted"},
      {{1, 0, "120", "", "2,5"}, "Thời gian chỉ được phép nhập số nguyên"},
      {{1, 0, "120", "", ""}, "Bạn chưa nhập đủ dữ liệu!"},
      {{1, 0, "120", "", "0"}, "Dữ liệu không hợp lệ!"},
      {{2, 0, "", "42,5", "4"}, "accepted"},
      {{2, 0, "", "0", "4"}, "Dữ liệu không hợp lệ!"},
      {{3, 0, "120", "40", ""}, "accepted"},
      {{3, 0, "100", "40", ""}, "Quãng đường chia cho vận tốc phải được thời gian là số tự nhiên!"},
      {{3, 1, "7000", "70", ""}, "accepted"},
      {{3, 1, "4500", "100", ""}, "Giá trị thời gian phải là số nguyên ≥ 60. Bạn cần sinh lại bộ dữ liệu!"},
      // The distance at 45 km/h in 90 minutes is 67,5 km; 67 km is no whole number of minutes.
      {{3, 2, "67,5", "45", ""}, "accepted"},
      {{3, 2, "67", "45", ""}, "Dữ liệu không hợp lệ. Cần nhập lại!"},
      // A time in hours and minutes has some of each: not 50 minutes, nor 2 hours.
      {{3, 2, "37,5", "45", ""}, kHoursAndMinutes},
      {{3, 2, "90", "45", ""}, kHoursAndMinutes},
      {{3, 1, "7200", "60", ""}, kHoursAndMinutes},
  };
  for (const Case& c : cases) EXPECT_EQ(Verdict(c.Entries), c.Verdict) << c.Entries.Distance << ' ' << c.Entries.Time;
}

// Boxes: TxtInpPhysic(0) the distance, (1) the speed, (2) the time; the one asked is worked out. A bicycle goes 10 to
// 60 km at 10 to 15 km/h, a walker 4 to 20 km at 4 to 6 km/h.
TEST_F(MotionPanel, KeepsToTheRangesOfItsStory) {
  const struct {
    QStringList Kind;
    const char* Story;
    QStringList Values;
    const char* Verdict;
  } cases[] = {
      {{}, "xe đạp", {"TxtInpPhysic(0)=36", "TxtInpPhysic(2)=3"}, "accepted"},
      {{}, "xe đạp", {"TxtInpPhysic(0)=3000", "TxtInpPhysic(2)=10"}, "Với đề bài này, quãng đường phải từ 10 đến 60!"},
      {{}, "xe đạp", {"TxtInpPhysic(0)=60", "TxtInpPhysic(2)=2"}, "Với đề bài này, vận tốc phải từ 10 đến 15!"},
      {{}, "xe đạp", {"TxtInpPhysic(0)=31,5", "TxtInpPhysic(2)=2"}, "Với đề bài này, vận tốc phải từ 10 đến 15!"},
      {{"OptTphysic=1"}, "đi bộ", {"TxtInpPhysic(1)=5", "TxtInpPhysic(2)=3"}, "accepted"},
      {{"OptTphysic=1"},
       "đi bộ",
       {"TxtInpPhysic(1)=5", "TxtInpPhysic(2)=5"},
       "Với đề bài này, quãng đường phải từ 4 đến 20!"},
  };
  for (const auto& c : cases) {
    const auto dialog = OpenOnStory(c.Kind, c.Story);
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(robot::FillInput(*dialog, c.Values), testing::IsEmpty());
    EXPECT_EQ(robot::PressOk(*dialog) ? "accepted" : dialog->Message(), c.Verdict) << c.Values.join(u';');
  }
}

// The captions name the units of the story, a time asked in hours and minutes being typed in minutes; a time such as
// 2,5 stays as typed and is refused for what it is.
TEST_F(MotionPanel, NamesTheUnitsOfItsStory) {
  const struct {
    QStringList Kind;
    const char* Story;
    QStringList Captions;
  } cases[] = {
      {{}, "xe đạp", {"Quãng đường (km):", "Vận tốc (km/giờ):", "Thời gian (giờ):"}},
      {{"OptTphysic=1"}, "đi bộ", {"Quãng đường (km):", "Vận tốc (km/giờ):", "Thời gian (giờ):"}},
      {{"OptTphysic=2"}, "ốc sên", {"Quãng đường (cm):", "Vận tốc (cm/phút):", "Thời gian (phút):"}},
      {{"OptTphysic=2", "OptType=1"}, "đi bộ", {"Quãng đường (m):", "Vận tốc (m/phút):", "Thời gian (phút):"}},
      {{"OptTphysic=2", "OptType=2"}, "ca nô", {"Quãng đường (km):", "Vận tốc (km/giờ):", "Thời gian (phút):"}},
  };
  for (const auto& c : cases) {
    const auto dialog = OpenOnStory(c.Kind, c.Story);
    ASSERT_NE(dialog, nullptr);
    QStringList shown;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
      if (label->isVisibleTo(dialog.get())) shown.append(label->text());
    }
    for (const QString& caption : c.Captions) EXPECT_TRUE(shown.contains(caption)) << caption.toStdString();
  }
  const auto dialog = OpenOnStory({}, "xe đạp");
  ASSERT_NE(dialog, nullptr);
  ASSERT_THAT(robot::FillInput(*dialog, {"TxtInpPhysic(0)=30", "TxtInpPhysic(2)=2,5"}), testing::IsEmpty());
  EXPECT_EQ(dialog->findChild<QLineEdit*>("TxtInpPhysic(2)")->text(), "2,5");
  EXPECT_FALSE(robot::PressOk(*dialog));
  EXPECT_EQ(dialog->Message(), "Thời gian chỉ được phép nhập số nguyên");
}

TEST_F(MotionPanel, WritesTheThreeQuantitiesAndAStoryOfTheKind) {
  const Problem& p = problem_;
  const auto written = [&] {
    return std::array{p.ProblemVariant, p.UnitIndex, p.ProblemOption,  p.ResultValue,
                      p.ResultPlaces,   p.Operand1,  p.Operand1Places, p.AnswerBig};
  };
  auto dialog = OpenOnStory({}, "xe đạp");
  ASSERT_NE(dialog, nullptr);
  robot::FillInput(*dialog, {"TxtInpPhysic(0)=50", "TxtInpPhysic(2)=4"});
  ASSERT_TRUE(robot::PressOk(*dialog)) << dialog->Message();
  EXPECT_THAT(written(), ElementsAre(1, 0, 0, 50, 0, 125, 1, 4));
  EXPECT_THAT(p.ProblemMode, testing::AllOf(testing::Ge(0), testing::Le(1)));
  dialog = OpenOnStory({"OptTphysic=2", "OptType=2"}, "ô tô");
  robot::FillInput(*dialog, {"TxtInpPhysic(0)=67,5", "TxtInpPhysic(1)=45"});
  ASSERT_TRUE(robot::PressOk(*dialog)) << dialog->Message();
  EXPECT_THAT(written(), ElementsAre(3, 2, 0, 675, 1, 45, 0, 90));
  EXPECT_THAT(p.ProblemMode, testing::AllOf(testing::Ge(8), testing::Le(9)));

  // The worked-out box follows the typing.
  dialog = Open(kMotion);
  ASSERT_THAT(robot::FillInput(*dialog, {"OptTphysic=0", "TxtInpPhysic(0)=120", "TxtInpPhysic(2)=3"}),
              testing::IsEmpty());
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
