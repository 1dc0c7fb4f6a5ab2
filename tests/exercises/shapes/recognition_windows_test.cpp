#include "exercises/shapes/picture_choice.h"
#include "platform/stage/label.h"
#include "services/answers/drag_board.h"
#include "services/answers/toggled_objects.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using RecognitionWindows = ExerciseFixture;

template <typename T>
T* Find(const ExerciseWindow& window, const QString& name) {
  for (QGraphicsItem* item : window.scene()->items()) {
    auto* object = item->toGraphicsObject();
    if (object && object->objectName() == name && object->isVisible()) return dynamic_cast<T*>(object);
  }
  return nullptr;
}

// The corrections that the places show, as "." for none, "v" for one rightly chosen, "+" for a missing one and "x" for
// one too many.
QString Corrections(const ExerciseWindow& window, const QString& pattern, int count) {
  QString marks;
  for (int i = 0; i < count; ++i) {
    switch (Find<Toggle>(window, pattern.arg(i))->Corrected()) {
      case Toggle::Correction::None:
        marks += '.';
        break;
      case Toggle::Correction::Right:
        marks += 'v';
        break;
      case Toggle::Correction::Missing:
        marks += '+';
        break;
      case Toggle::Correction::Extra:
        marks += 'x';
        break;
    }
  }
  return marks;
}

int Stars(const ExerciseWindow& window) {
  int stars = 0;
  for (QGraphicsItem* item : window.scene()->items()) {
    const auto* picture = dynamic_cast<const ChoosablePicture*>(item->toGraphicsObject());
    stars += picture && picture->ShowsStar();
  }
  return stars;
}

Problem FourPictures(Whole kind, std::vector<Whole> pictures, std::vector<Whole> right) {
  Problem problem;
  problem.ProblemMode = kind;
  problem.NumberList = std::move(pictures);
  problem.ItemList = std::move(right);
  return problem;
}

// Exactly the right pictures are to be chosen; a check with none is wrong and shows them, whatever the settings say;
// only a check judges.
TEST_F(RecognitionWindows, FiguresAreRightWithTheirKindChosenAlone) {
  context_.Settings.ShowSolution = false;
  Visit("frmNhanbietHinh", "G5222", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const Problem triangles = FourPictures(1, {18, 102, 19, 4}, {1, 0, 1, 0});
    window.Pose(triangles);
    EXPECT_FALSE(Check(pupil)) << "nothing chosen";
    EXPECT_EQ(Corrections(window, "imgHinh(%1)", 4), "+.+.");
    window.Pose(triangles);
    EXPECT_EQ(Corrections(window, "imgHinh(%1)", 4), "....");
    for (const char* name : {"imgHinh(0)", "imgHinh(2)", "imgHinh(1)", "imgHinh(3)", "imgHinh(3)"}) pupil.Click(name);
    EXPECT_FALSE(Check(pupil));
    EXPECT_EQ(Corrections(window, "imgHinh(%1)", 4), "vxv.") << "a picture clicked twice is not chosen";

    window.Pose(triangles);
    pupil.Click("imgHinh(0)");
    pupil.Click("imgHinh(2)");
    EXPECT_TRUE(Check(pupil));
    EXPECT_EQ(Corrections(window, "imgHinh(%1)", 4), "v.v.") << "the right pictures turn green";

    // A choice that is never checked is not judged on the way to the next problem.
    window.Pose(triangles);
    pupil.Click("imgHinh(0)");
    pupil.Click("imgHinh(2)");
    const Whole score = context_.Score;
    pupil.Click(Command::Next);
    EXPECT_EQ(context_.Score, score);
    EXPECT_EQ(context_.CheckCount, 0);
  });
}

// The hint puts a star on each right picture; its answer still scores on a first check.
TEST_F(RecognitionWindows, TheHintStarsTheRightPictures) {
  Visit("frmNhanbietHinh", "G5231", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(FourPictures(9, {83, 5, 10, 4}, {0, 1, 1, 0}));
    EXPECT_EQ(Stars(window), 0);
    pupil.Click(Command::Hint);
    EXPECT_EQ(Stars(window), 2);
    pupil.Click("imgHinh(1)");
    pupil.Click("imgHinh(2)");
    const Whole score = context_.Score;
    EXPECT_TRUE(Check(pupil));
    EXPECT_GT(context_.Score, score);
    EXPECT_TRUE(Texts(window).contains("Hình nào dưới đây là hình hộp chữ nhật?"));
  });
}

Problem Solids(Whole group, Whole question, std::vector<Whole> items) {
  Problem problem;
  problem.ProblemVariant = group;
  problem.QuestionType = question;
  problem.ItemList = std::move(items);
  return problem;
}

TEST_F(RecognitionWindows, CylindersAndSpheresAreChosenOrCounted) {
  Visit("frmHTruCau", "G5212", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Solids(1, 1, {1, 3, 5, 6, 7}));
    EXPECT_FALSE(Verdict(pupil).has_value()) << "nothing chosen";
    pupil.Click("ImgMinhHoa(0)");
    EXPECT_FALSE(Check(pupil)) << "one cylinder of two";
    EXPECT_EQ(Corrections(window, "ImgMinhHoa(%1)", 5), "v.+..");
    window.Pose(Solids(1, 1, {1, 3, 5, 6, 7}));
    pupil.Click("ImgMinhHoa(0)");
    pupil.Click("ImgMinhHoa(2)");
    EXPECT_TRUE(Check(pupil));

    // The hint takes away what is wrongly chosen and stars what is to be chosen.
    window.Pose(Solids(2, 2, {8, 10, 11, 12, 13}));
    pupil.Click("ImgMinhHoa(0)");
    pupil.Click("ImgMinhHoa(1)");
    pupil.Click(Command::Hint);
    EXPECT_EQ(Stars(window), 4);
    for (const char* name : {"ImgMinhHoa(2)", "ImgMinhHoa(3)", "ImgMinhHoa(4)"}) pupil.Click(name);
    EXPECT_EQ(Stars(window), 1) << "a click takes its star away";
    EXPECT_TRUE(Check(pupil));

    const Problem figures = Solids(3, 5, {1, 5, 8, 2, 14});
    for (const auto& [typed, right] :
         std::vector<std::pair<QString, bool>>{{"21", true}, {"2", false}, {"11", false}}) {
      window.Pose(figures);
      EXPECT_EQ(Check(pupil, typed), right) << typed.toStdString();
    }
    window.Pose(Solids(3, 5, {2, 3, 4, 6, 7}));
    EXPECT_FALSE(Check(pupil, "|0")) << "an empty box is no count";
    window.Pose(Solids(3, 5, {2, 3, 4, 6, 7}));
    EXPECT_TRUE(Check(pupil, "00"));

    // A full box is corrected with Backspace or the erase key, also from the empty box that typing moved on to; two
    // hints fill both boxes.
    window.Pose(figures);
    pupil.Type("3");
    EXPECT_EQ(Boxes(window), "3|");
    pupil.Press(Qt::Key_Backspace);
    EXPECT_EQ(Boxes(window), "|");
    pupil.ClickKeypad("4");
    pupil.ClickKeypad("5");
    EXPECT_EQ(Boxes(window), "4|5");
    pupil.ClickKeypad(kEraseKey);
    pupil.ClickKeypad(kEraseKey);
    EXPECT_EQ(Boxes(window), "|");
    window.Pose(figures);
    pupil.Click(Command::Hint);
    pupil.Click(Command::Hint);
    EXPECT_EQ(Boxes(window), "2|1");
  });
}

TEST_F(RecognitionWindows, TheObjectsQuestionsReadTheirTable) {
  Visit("frmHTruCau", "G5212", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(Solids(3, 6, {0, 1, 10, 11, 6}));
    const QStringList texts = Texts(window);
    EXPECT_TRUE(texts.contains("Số đồ vật có dạng hình trụ là:"));
    EXPECT_TRUE(texts.contains("Đáp số:"));
    EXPECT_FALSE(texts.join(' ').contains("Trong các trong các"));
    EXPECT_TRUE(Check(pupil, "22")) << "two cylinders and two balls, and a box of neither form";
  });
}

// Every name of the table reads as large as the question, the longest on two lines under its picture.
TEST_F(RecognitionWindows, TheObjectsNamesAreAsLargeAsTheQuestion) {
  Visit("frmHTruCau", "G5212", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const Whole first : {0, 5, 10, 15}) {
      window.Pose(Solids(3, 6, {first, first + 1, first + 2, first + 3, first + 4}));
      const auto& question = dynamic_cast<const Label&>(*window.Find("lblcauhoi"));
      for (int i = 0; i < 5; ++i) {
        const auto& name = dynamic_cast<const Label&>(*window.Find(QString("lblminhhoa(%1)").arg(i)));
        EXPECT_GE(name.Style().Points * name.Occupies()->Shrink, question.Style().Points) << name.Text().toStdString();
      }
      EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty());
    }
  });
}

Problem Cards(Whole count, Whole shape, std::vector<Whole> faces) {
  Problem problem;
  problem.NumberLimit = count;
  problem.QuestionType = shape;
  problem.NumberList = std::move(faces);
  problem.ItemList.assign(12, 2);
  return problem;
}

// The question of two lines leaves the cards under it as much room as a line leaves its problem. It tells the pupil
// what to do, and ends as such a sentence does, with a full stop.
TEST_F(RecognitionWindows, TheCardsStandClearOfTheQuestion) {
  Visit("frmClickIMG", "1130", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const Whole shape : {1, 3, 4}) {
      window.Pose(Cards(5, shape, {21, 11, 22, 41, 23, 31, 24, 12, 42, 32, 13, 43}));
      double question_foot = 0;
      for (const QGraphicsItem* item : window.scene()->items()) {
        const auto* label = dynamic_cast<const Label*>(item);
        if (label && label->Text().startsWith("Bạn hãy lật")) {
          question_foot = label->mapRectToScene(label->Occupies()->Area).bottom();
          EXPECT_TRUE(label->Text().endsWith(u'.')) << label->Text().toStdString();
        }
      }
      const Item& card = *window.Find("PicIMG(0)");
      EXPECT_GE(card.mapRectToScene(card.Rect()).top() - question_foot, 100) << shape;
    }
  });
}

// No more cards than there are objects to find can be up at once.
TEST_F(RecognitionWindows, TheCardsHideTheObjectsToFind) {
  Visit("frmClickIMG", "1130", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    const Problem squares = Cards(4, 2, {21, 11, 22, 41, 23, 31, 24, 12, 42, 32, 13, 43});
    const auto click = [&](std::initializer_list<int> cards) {
      for (const int card : cards) pupil.Click(QString("PicIMG(%1)").arg(card));
    };
    window.Pose(squares);
    EXPECT_FALSE(Verdict(pupil).has_value()) << "no card touched";
    click({0, 0});
    EXPECT_FALSE(Check(pupil)) << "a card turned up and down again";

    window.Pose(squares);
    pupil.Click(Command::Hint);
    EXPECT_EQ(Corrections(window, "PicIMG(%1)", 12), "+.+.+.+.....");
    click({0, 2, 4, 1, 5});
    EXPECT_EQ(Corrections(window, "PicIMG(%1)", 12), "......+.....") << "the fifth card stays down";
    EXPECT_FALSE(Check(pupil));
    EXPECT_EQ(Corrections(window, "PicIMG(%1)", 12), "vxv.v.+.....");
    // The card missed is turned, to show the square it hides; the cards left alone stay down.
    const auto shows = [&](int card) {
      for (const QGraphicsItem* child : Find<Toggle>(window, QString("PicIMG(%1)").arg(card))->childItems()) {
        if (const auto* picture = dynamic_cast<const PictureItem*>(child->toGraphicsObject())) return picture->Path();
      }
      return QString();
    };
    EXPECT_EQ(shows(6), "HinhHoc/24.gif");
    EXPECT_TRUE(shows(7).startsWith("HinhHoc/H")) << shows(7).toStdString();
    click({6});
    EXPECT_EQ(Corrections(window, "PicIMG(%1)", 12), "vxv.v.+.....") << "a checked card stays";

    pupil.Click(Command::Redo);
    EXPECT_EQ(Corrections(window, "PicIMG(%1)", 12), "............");
    window.Pose(squares);
    click({0, 2, 4, 6});
    EXPECT_TRUE(Check(pupil));
  });
}

Problem Sorting(Whole first, Whole second) {
  Problem problem;
  problem.SmallValues[0] = first;
  problem.SmallValues[1] = second;
  problem.NumberList = {1, 2, 3, 4, 5, 6, 4, 5, 6, 7, 8, 9};
  return problem;
}

// Each box holds one shape, whichever; the check waits for the pool to be empty and shows no solution.
TEST_F(RecognitionWindows, SortingPutsEachShapeInABox) {
  Visit("frmPhanLoai", "1133", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    // Every picture of the shape into the first box, the others into the second, and the last one left out.
    const auto sort = [&](int first_shape, bool all) {
      auto& board = *Find<DragBoard>(window, "PicAnh");
      int filled[] = {0, 0, 0};
      const QStringList pool = board.PicturesIn(0);
      for (int cell = 0; cell < 12 - (all ? 0 : 1); ++cell) {
        const int box = pool[cell].section('/', -1).startsWith(QString::number(first_shape)) ? 1 : 2;
        pupil.Drag(*board.PieceAt(0, cell), board.BoxItem(box), board.CellMiddle(box, filled[box]++));
      }
    };
    window.Pose(Sorting(1, 4));
    sort(1, false);
    EXPECT_FALSE(Verdict(pupil).has_value()) << "a picture is left in the pool";
    window.Pose(Sorting(1, 4));
    sort(1, true);
    EXPECT_TRUE(Check(pupil));
    window.Pose(Sorting(1, 4));
    sort(4, true);
    EXPECT_TRUE(Check(pupil)) << "the classes either way round";
    window.Pose(Sorting(1, 4));
    window.CurrentAnswer()->Demonstrate(pupil, Attempt::Spoiled);
    EXPECT_FALSE(Check(pupil));
    // After a check nothing moves.
    auto& board = *Find<DragBoard>(window, "PicAnh");
    const QStringList first = board.PicturesIn(1);
    pupil.Drag(*board.PieceAt(1, 0), board.BoxItem(2), board.CellMiddle(2, 0));
    EXPECT_EQ(board.PicturesIn(1), first);

    // A picture let go over a taken cell takes the nearest free one of the box.
    window.Pose(Sorting(1, 4));
    auto& pool = *Find<DragBoard>(window, "PicAnh");
    for (int cell = 0; cell < 3; ++cell) pupil.Drag(*pool.PieceAt(0, cell), pool.BoxItem(1), pool.CellMiddle(1, 0));
    EXPECT_EQ(pool.Count(1), 3);

    // The hint sorts them all, and a first check then scores.
    window.Pose(Sorting(2, 3));
    pupil.Click(Command::Hint);
    const Whole score = context_.Score;
    EXPECT_TRUE(Check(pupil));
    EXPECT_GT(context_.Score, score);
  });
}

}  // namespace
}  // namespace quorvia
