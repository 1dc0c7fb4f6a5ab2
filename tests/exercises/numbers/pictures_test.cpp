/*
 * Opens exercises that show pictures, poses fixed problems and compares what a pupil could count
 * on the screen with the numbers posed. Seen and Tags read the item tree through PicturesOf, so
 * they judge what the scene holds and not what the problem says. IsAccepted types and checks as a
 * pupil would, then reads the counters in context_. A window stays open over many problems, so
 * each must be posed before it is answered, and nothing may linger from the one before.
 */
#include <QFileInfo>

#include "services/blocks/moving/counting_tags.h"
#include "services/blocks/moving/tray.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Pictures : public ExerciseFixture {
 protected:
  // The pictures under an item, in the order of their making.
  static std::vector<const PictureItem*> PicturesOf(const QGraphicsItem& item) {
    // The walk goes depth first, with a picture ahead of those nested in it. Qt sorts childItems()
    // by stacking order, so siblings come in the order of their making only while their Z values
    // are equal.
    std::vector<const PictureItem*> pictures;
    for (const QGraphicsItem* child : item.childItems()) {
      if (const auto* picture = dynamic_cast<const PictureItem*>(child)) pictures.push_back(picture);
      std::ranges::copy(PicturesOf(*child), std::back_inserter(pictures));
    }
    return pictures;
  }

  // What a pupil counts in a tray: a bundle is ten, and a picture that sticks out or lies under another is missed.
  static Whole Seen(const ExerciseWindow& window, const QString& tray_name) {
    const Item& tray = *window.Find(tray_name);
    std::vector<QRectF> seen;
    Whole count = 0;
    for (const PictureItem* picture : PicturesOf(tray)) {
      // Pictures may sit in nested items with their own coordinates, so they are mapped to the
      // tray before they are compared.
      const QRectF area = picture->mapRectToItem(&tray, picture->Rect());
      // Only earlier pictures are compared, so the first of an overlapping pair still counts: two
      // singles on one spot give 1. Rectangles that merely share an edge do not intersect.
      const bool overlaps = std::ranges::any_of(seen, [&](const QRectF& other) { return other.intersects(area); });
      if (picture->isVisible() && tray.Rect().contains(area) && !overlaps) {
        // Thirteen is one bundle and three singles: 10 + 3.
        count += picture->Path().contains("chuc") ? 10 : 1;
      }
      // A picture that was not counted is recorded too, so it still hides later ones that overlap
      // it.
      seen.push_back(area);
    }
    return count;
  }

  static QString Tags(const ExerciseWindow& window) {
    QStringList names;
    // baseName() drops the folder and everything from the first dot, which leaves names such as
    // "1" or "delete".
    for (const PictureItem* tag : PicturesOf(*window.Find("TimerDem"))) names << QFileInfo(tag->Path()).baseName();
    return names.join(u' ');
  }

  bool IsAccepted(robot::Pupil& pupil, const QString& typed) {
    pupil.Type(typed);
    pupil.Click(Command::Check);
    // The count must be exactly 1, so a second check on the same problem fails even if it is
    // right. An empty text checks an answer that was already given by other means.
    return context_.CheckCount == 1 && context_.LastCheckResult;
  }
};

TEST_F(Pictures, EveryCountIsShownAndAccepted) {
  Visit("frmDemHS", "1101", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (Whole count = 0; count <= 20; ++count) {
      window.Pose({.ResultValue = count});
      EXPECT_EQ(Seen(window, "PicDem"), count);
      EXPECT_TRUE(IsAccepted(pupil, QString::number(count))) << count;
      EXPECT_THAT(robot::LayoutFaults(window), IsEmpty());
    }
  });
}

TEST_F(Pictures, ASecondDigitIsRefusedFromTheKeyboardButReplacesTheFirstFromTheKeypad) {
  Visit("frmDemHS", "1101", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose({.ResultValue = 5});
    pupil.Type("15");
    EXPECT_EQ(Boxes(window), "1");
    pupil.ClickKeypad("5");
    EXPECT_EQ(Boxes(window), "5");
  });
}

TEST_F(Pictures, TheHintTagsPicturesOneByOneAndStopsAtRedo) {
  Visit("frmDemHS", "1101", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose({.ResultValue = 3});
    const auto& tags = dynamic_cast<CountingTags&>(*window.Find("TimerDem"));
    pupil.Click(Command::Hint);
    // The hint counts over time. Redo has to come while only one of the three pictures is tagged,
    // or the expectation that counting has stopped would prove little.
    ASSERT_TRUE(pupil.WaitUntil([&] { return tags.ShownCount() == 1; }));
    EXPECT_EQ(Boxes(window), "");
    pupil.Click(Command::Redo);
    EXPECT_FALSE(tags.IsCounting());
    EXPECT_EQ(tags.ShownCount(), 0);
  });
}

TEST_F(Pictures, SumsShowBothAddendsAndDifferencesWhatGoesAndStays) {
  // Operation 0 adds and shows the addends. Operation 1 subtracts and shows what goes, then what
  // stays: 7 - 3 gives trays of 3 and 4, with three "delete" tags before 1 to 4.
  const struct {
    Whole a, operation, b, first, second;
    const char* result;
    // Null leaves the tags uncompared.
    const char* tags;
  } cases[] = {
      {3, 0, 2, 3, 2, "5", "1 2 3 4 5"},  {7, 1, 3, 3, 4, "4", "delete delete delete 1 2 3 4"},
      {4, 1, 0, 0, 4, "4", "1 2 3 4"},    {0, 0, 0, 0, 0, "0", ""},
      {20, 0, 20, 20, 20, "40", nullptr},
  };
  Visit("frmCongHinhHS", "1103", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const auto& c : cases) {
      window.Pose({.Operand1 = c.a, .Operand2 = c.b, .OperationCode = c.operation});
      EXPECT_EQ(Seen(window, "picTH1"), c.first);
      EXPECT_EQ(Seen(window, "picTH2"), c.second);
      EXPECT_TRUE(!c.tags || Tags(window) == c.tags) << Tags(window);
      EXPECT_TRUE(IsAccepted(pupil, c.result)) << c.result;
      EXPECT_THAT(robot::LayoutFaults(window), IsEmpty());
    }
  });
}

TEST_F(Pictures, BothComparedNumbersAreWhollyInView) {
  struct Case {
    Whole a, b;
    const char* sign;
  };
  const std::pair<QString, std::vector<Case>> windows[] = {
      {"frmSoSanhHS", {{0, 5, "<"}, {0, 0, "="}, {20, 19, ">"}, {9, 9, "="}, {2, 1, ">"}}},
      {"frmSoSanh2So", {{67, 90, "<"}, {99, 10, ">"}, {50, 50, "="}, {19, 91, "<"}}},
  };
  for (const auto& [id, cases] : windows) {
    Visit(id, "1102", [&](ExerciseWindow& window, robot::Pupil& pupil) {
      for (const Case& c : cases) {
        window.Pose({.Operand1 = c.a, .Operand2 = c.b});
        EXPECT_EQ(Seen(window, "PicDem"), c.a);
        EXPECT_EQ(Seen(window, "picDem2"), c.b);
        EXPECT_TRUE(IsAccepted(pupil, QString("a/") + c.sign)) << c.a << c.sign << c.b;
        EXPECT_THAT(robot::LayoutFaults(window), IsEmpty());
      }
    });
  }
}

TEST_F(Pictures, TheTrayThatAnswersTheQuestionIsHintedAndRightToClick) {
  Visit("frmSoSanhHS", "1102", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    // The marks are read anew at each call, since hints change them. A missing Tray type would
    // throw from the reference cast.
    const auto marks = [&] {
      return std::array{dynamic_cast<Tray&>(*window.Find("PicDem")).IsMarked(),
                        dynamic_cast<Tray&>(*window.Find("picDem2")).IsMarked()};
    };
    context_.Settings.ShowReward = false;
    std::vector<bool> asked_for_more;
    // The numbers stay the same while the wording of the question may change. If both wordings
    // were equally likely, twenty alike would come up about once in 500,000 runs.
    for (int turn = 0; turn < 20; ++turn) {
      window.Pose({.Operand1 = 8, .Operand2 = 3});
      const bool more = !Texts(window).filter("nhiều hơn").isEmpty();
      asked_for_more.push_back(more);
      pupil.Click(Command::Hint);
      EXPECT_THAT(marks(), ElementsAre(more, !more));
      pupil.Click(more ? "PicDem" : "picDem2");
      EXPECT_TRUE(IsAccepted(pupil, {}));
      // Since 8 > 3 under either question, the box must keep ">" after a click on the other tray.
      pupil.Click(more ? "picDem2" : "PicDem");
      EXPECT_EQ(Boxes(window), ">") << "the feedback locks the trays";
    }
    EXPECT_THAT(asked_for_more, testing::AllOf(Contains(true), Contains(false)));

    // With equal numbers neither tray is the better answer, so both are marked.
    window.Pose({.Operand1 = 4, .Operand2 = 4});
    pupil.Click(Command::Hint);
    EXPECT_THAT(marks(), ElementsAre(true, true));
  });
}

}  // namespace
}  // namespace quorvia
