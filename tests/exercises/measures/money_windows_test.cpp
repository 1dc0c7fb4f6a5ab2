#include <QDir>

#include <cmath>

#include "core/numbers/two_unit_number.h"
#include "core/tables/data_source.h"
#include "exercises/measures/measure_look.h"
#include "exercises/measures/shown_points.h"
#include "exercises/measures/units/unit_conversion.h"
#include "generators/measures/units.h"
#include "generators/money/money_comparisons.h"
#include "platform/media/picture.h"
#include "platform/stage/figure.h"
#include "platform/stage/label.h"
#include "services/answers/boxes/box_answer.h"
#include "services/blocks/lines/unit_label.h"
#include "services/long_division/two_unit_division_boxes.h"
#include "support/exercise_fixture.h"

namespace quorvia {
namespace {

using MoneyWindows = ExerciseFixture;

TEST_F(MoneyWindows, MoneyIsCalculatedInOneLine) {
  context_.Settings.ShowReward = false;
  const auto money = [](Operation sign, Whole entry_index, Whole a, Whole b, Whole c, Whole factor = 0) {
    return Problem{.Operand1 = a,
                   .Operand2 = b,
                   .Operand3 = c,
                   .OperationCode = static_cast<Whole>(sign),
                   .QuestionType = factor,
                   .EntryIndex = entry_index};
  };
  using enum Operation;
  ExpectVerdicts("frmPhepToanTVN", {
                                       {money(Add, 0, 2500, 1200, 300), "4000"},
                                       {money(Add, 1, 2500, 1200, 300), "3700"},
                                       {money(Add, 1, 2500, 1200, 300), "4000", false},
                                       {money(Subtract, 1, 9000, 2500, 0), "6500"},
                                       {money(Subtract, 0, 9000, 2500, 500), "6000"},
                                       {money(Subtract, 1, 500, 500, 0), "0"},
                                       {money(Multiply, 0, 1250, 0, 0, 4), "5000"},
                                       {money(Divide, 0, 4800, 0, 0, 6), "800"},
                                       {money(Divide, 0, 4800, 0, 0, 6), "080", false},
                                   });
}

Problem Change(Whole level, Whole set, Whole amount, bool fewest = false) {
  return Problem{.ResultValue = amount, .ProblemOption = set, .UnitIndex = level, .ClockFace = fewest ? 1 : 0};
}

// Any counts that make the amount are right, unless the teacher asks for the fewest notes; a count is a natural number.
TEST_F(MoneyWindows, NotesChangeAnAmount) {
  context_.Settings.ShowReward = false;
  ExpectVerdicts("frmDoiTienTVN", {
                                      {Change(1, 1, 900), "1|2|"},
                                      {Change(1, 1, 900), "|4|1"},
                                      {Change(1, 1, 900), "|4|2", false},
                                      {Change(1, 1, 900), "|04|1", false},
                                      {Change(1, 1, 900, true), "|4|1", false},
                                      {Change(1, 1, 900, true), "1|2|"},
                                      {Change(1, 1, 900, true), "1|2|0"},
                                      // 9 notes of 500 + 5 of 100, rows from the largest note.
                                      {Change(2, 2, 5000), "|||9||5"},
                                      {Change(3, 3, 99900), "1|2||1|2||1|2"},
                                      // The largest amount of the largest board, counted in the smallest note.
                                      {Change(3, 3, 100000), "||||||||1000"},
                                  });
}

// The story asks for notes of the listed kinds, any of them and as many of each as need be, and the teacher's rule for
// the fewest notes in words of its own.
TEST_F(MoneyWindows, TheStoryAsksForNotesOfTheListedKinds) {
  const struct {
    Problem Posed;
    const char* Story;
  } cases[] = {
      {Change(1, 1, 700),
       "Mẹ của An có 700 đồng. Mẹ An cần đổi số tiền đó thành các tờ tiền loại 100 đ, 200 đ và 500 đ. Em hãy giúp "
       "mẹ của An đổi số tiền trên."},
      {Change(2, 2, 5500, true),
       "Mẹ của An có 5500 đồng. Mẹ An cần đổi số tiền đó thành các tờ tiền loại 100 đ, 200 đ, 500 đ, 1000 đ, 2000 đ "
       "và 5000 đ. Em hãy giúp mẹ của An đổi số tiền trên sao cho số tờ tiền đổi được là ít nhất."},
  };
  Visit("frmDoiTienTVN", "", [&](ExerciseWindow& window, robot::Pupil&) {
    for (const auto& c : cases) {
      window.Pose(c.Posed);
      EXPECT_THAT(Texts(window), testing::Contains(QString(c.Story)));
    }
  });
}

// Up and Down go from row to row. Right at the end of a count crosses to the row beside it, Left at the end back;
// elsewhere they move the caret. A count gone back to shows its text as the one that the next key replaces. The fifth
// of nine rows has none beside it, and three rows stand in one column.
TEST_F(MoneyWindows, NoteRowsCrossBetweenTheirColumns) {
  const struct {
    Problem Posed;
    const char* Keys;
    const char* Rows;
  } cases[] = {
      {Change(1, 1, 900), "1{Right}2{Down}{Left}3", "12|3|"},
      {Change(2, 2, 5000), "1{Right}4{Left}7", "7|||4||"},
      {Change(2, 2, 5000), "12{Left}{Right}{Right}3{Up}{Left}4", "12||4|3||"},
      {Change(2, 2, 5000), "{Down}{Down}1{Right}4{Down}5", "||1|||45"},
      {Change(3, 3, 99900), "{Down}{Down}{Down}1{Right}2{Left}3", "|||3|||||2"},
      {Change(3, 3, 99900), "{Down}{Down}{Down}{Down}1{Right}2", "||||12||||"},
  };
  Visit("frmDoiTienTVN", "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const auto& c : cases) {
      window.Pose(c.Posed);
      PressKeys(pupil, c.Keys);
      EXPECT_EQ(Boxes(window), c.Rows) << c.Keys;
    }
  });
}

// A wrong answer is marked where it differs from the nearest right one: under the first rule counts that make the
// amount with the fewest boxes changed, a box that holds no count among them; under the second the fewest notes.
TEST_F(MoneyWindows, NoteCountsMarkWhatIsWrong) {
  const struct {
    Problem Posed;
    const char* Typed;
    const char* Wrong;  // a mark for each row
  } cases[] = {
      {Change(1, 1, 800), "00|1", "xx-"},  // 4 notes of 200, or 500 + 200 + 100 after the first
      {Change(1, 1, 800), "|4|00", "--x"},
      {Change(1, 1, 800, true), "1|05|1", "-x-"},
      {Change(1, 1, 800), "1|1", "--x"},                        // 100 is missing
      {Change(3, 3, 99900), "9|9|9|9|9|9|9|9|9", "xxx-----x"},  // far too much: four counts change
      {Change(1, 1, 800, true), "1|2|", "-xx"},
  };
  Visit("frmDoiTienTVN", "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const auto& c : cases) {
      window.Pose(c.Posed);
      EXPECT_FALSE(Check(pupil, c.Typed)) << c.Typed;
      const auto& answer = dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer());
      QString wrong;
      for (int i = 0; i < answer.Count(); ++i) {
        wrong += answer.Box(i).CurrentState() == AnswerBox::State::Wrong ? u'x' : u'-';
      }
      EXPECT_EQ(wrong, c.Wrong) << c.Typed;
    }
  });
}

// The story of the largest change, with its nine rows and their solutions, and the question under the fullest board
// of money read about as large as their boxes: the story wraps and the money gives way before a text shrinks.
TEST_F(MoneyWindows, MoneyTextsKeepTheirSizeBesideTheirSolutions) {
  context_.Settings.ShowReward = false;
  Problem drags{.ProblemVariant = 1, .CalendarMonth = 1, .CalendarYear = 1};
  drags.NumberList = {200, 500, 1000, 2000, 5000};
  drags.ItemList = {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000};
  Problem shown{.ProblemMode = 1, .ProblemVariant = 2};
  shown.NumberList = {5000};
  shown.ItemList = {500000};
  const struct {
    const char* Window;
    Problem Posed;
    const char* Typed;
  } cases[] = {
      {"frmDoiTienTVN", Change(3, 3, 99900), "1"},
      {"frmDoiTienTVN", Change(3, 3, 100000, true), "1|2"},
      {"frmDoiTienTVN", Change(1, 1, 900), "1"},
      {"frmLamquenTVN", drags, "1"},
      {"frmLamquenTVN", shown, "1"},
  };
  for (const auto& c : cases) {
    Visit(c.Window, "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
      window.Pose(c.Posed);
      EXPECT_FALSE(Check(pupil, c.Typed)) << c.Window;
      EXPECT_GE(robot::SmallestTextScale(window), 0.85) << c.Window << ' ' << c.Posed.ResultValue;
      EXPECT_EQ(robot::LayoutFaults(window), QStringList()) << c.Window;
    });
  }
}

// Notes and coins are counted, goods added up, or their sum taken from the amount taken along; no answer is longer
// than the right one.
TEST_F(MoneyWindows, MoneyWordProblemsAskForOneAmount) {
  context_.Settings.ShowReward = false;
  const auto counting = [](Whole count, Whole a, Whole b, Whole c, Whole d) {
    Problem problem;
    problem.MoneyAmount2 = a;
    problem.MoneyAmount1 = b;
    problem.MoneyAmount4 = c;
    problem.MoneyAmount3 = d;
    problem.MoneyLevel = 2;
    problem.NumberLimit = count;
    problem.QuestionType = 1;
    return problem;
  };
  const auto shopping = [](Whole level, bool change, std::vector<Whole> prices, Whole money = 0) {
    const auto count = static_cast<Whole>(prices.size());
    prices.resize(5);
    prices.push_back(money);
    Problem problem;
    problem.MoneyLevel = level;
    problem.NumberLimit = count;
    problem.ProblemVariant = change ? 1 : 0;
    problem.QuestionSubType = 3;
    problem.ItemList = prices;
    return problem;
  };
  ExpectVerdicts("frmTinhtoanTVN", {
                                       {counting(2, 5000, 2000, 1000, 1000), "7000"},
                                       {counting(4, 5000, 2000, 1000, 10000), "18000"},
                                       {counting(4, 5000, 2000, 1000, 10000), "8000", false},
                                       {counting(3, 100, 200, 500, 0), "800"},
                                       {shopping(1, false, {300, 400}), "700"},
                                       {shopping(1, true, {300, 400}, 700), "0"},
                                       {shopping(2, true, {1500, 2500, 1000}, 9000), "4000"},
                                       {shopping(2, true, {1500, 2500, 1000}, 9000), "5000", false},
                                       {shopping(3, false, {21410, 23583, 2835, 17675, 18299}), "83802"},
                                   });
  // The goods are named with their prices, each once.
  Visit("frmTinhtoanTVN", "TVN3211", [&](ExerciseWindow& window, robot::Pupil&) {
    for (int i = 0; i < 20; ++i) {
      window.Pose(shopping(3, false, {21410, 23583, 2835, 17675, 18299}));
      const QString sentence = Texts(window).filter("mua ").value(0);
      const QStringList pieces = sentence.section(" mua ", 1).chopped(1).split(", ");
      ASSERT_EQ(pieces.size(), 5) << sentence;
      QStringList names;
      for (const QString& piece : pieces) names << piece.section(" hết ", 0, 0);
      names.removeDuplicates();
      EXPECT_EQ(names.size(), 5) << sentence;
      EXPECT_TRUE(pieces[0].endsWith(" hết 21410 đồng")) << sentence;
    }
  });
}

// Drawn goods cost what a shop asks for them, in round sums: a dictionary costs more than a comic, and nothing below
// 10 000 đồng costs 3700 đồng.
TEST_F(MoneyWindows, DrawnGoodsCostWhatAShopAsks) {
  const auto goods = DataSource::LoadGoods(QDir(ProgramDir()).filePath(QString("Common/") + kMoneyItemList));
  ASSERT_TRUE(goods);
  for (const auto& [code, level, step] :
       {std::tuple("TVN2202", 1, 100), std::tuple("TVN3202", 2, 500), std::tuple("TVN3211", 3, 1000)}) {
    Visit("frmTinhtoanTVN", code, [&](ExerciseWindow& window, robot::Pupil& pupil) {
      for (int i = 0; i < 150; ++i, pupil.Click(Command::Next)) {
        const QString sentence = Texts(window).filter(" mua ").value(0);
        const QStringList pieces = sentence.section(" mua ", 1).section('.', 0, 0).split(", ");
        ASSERT_GE(pieces.size(), 2) << sentence;
        Whole total = 0;
        for (const QString& piece : pieces) {
          // "từ điển hết 48000 đồng"
          const Whole price = piece.section(" hết ", 1).section(' ', 0, 0).toLongLong();
          const QString name = piece.section(" hết ", 0, 0);
          const auto good = std::ranges::find_if(
              *goods, [&](const ThingRecord& one) { return one.Name.trimmed() == name && one.PriceLevel == level; });
          ASSERT_NE(good, goods->end()) << sentence;
          EXPECT_TRUE(good->LeastPrice <= price && price <= good->MostPrice) << sentence;
          EXPECT_EQ(price % step, 0) << sentence;
          total += price;
        }
        EXPECT_LT(total, 9 * Pow10(level + 2) / 10) << sentence;
      }
    });
  }
}

// Amounts in figures are compared as they stand; coins and notes by what the pictures on each side add up to.
TEST_F(MoneyWindows, MoneyIsCompared) {
  context_.Settings.ShowReward = false;
  const auto amounts = [](Whole left, Whole right) {
    Problem problem;
    problem.UnitIndex = 3;
    problem.ClockFace = 4;
    problem.AnswerBig = left;
    problem.AnswerSmall = right;
    return problem;
  };
  ExpectVerdicts("frmSoSanhTVN", {
                                     {amounts(47852, 47852), "="},
                                     {amounts(47852, 47853), "<"},
                                     {amounts(47852, 47853), ">", false},
                                     {amounts(99999, 10000), ">"},
                                 });
  // One coin against five: the right side holds at least 1000 more whenever the left is a level-1 coin.
  Visit("frmSoSanhTVN", "TVN2203a", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const auto& [left, right, sign] : {std::tuple(1, 5, "<"), std::tuple(5, 0, ">"), std::tuple(0, 0, "=")}) {
      Problem problem;
      problem.UnitIndex = 1;
      problem.ClockFace = 1;
      problem.AnswerBig = left;
      problem.AnswerSmall = right;
      window.Pose(problem);
      EXPECT_EQ(Verdict(pupil, sign), true) << left << " " << right;
    }
  });
}

// Pieces are let go so that their corner lands on the corner of a place of the board.
void DropOn(robot::Pupil& pupil, const StageWindow& window, const QString& source, QPointF place_corner) {
  const Item& piece = *window.Find(source);
  pupil.Drag(piece, *window.Find("Pic"), place_corner + piece.Rect().center());
}

// A note covers two coin cells of its row, and a row holds one note; an empty board is worth 0.
TEST_F(MoneyWindows, MoneyOnTheBoardIsCounted) {
  context_.Settings.ShowReward = false;
  Problem drags{.ProblemVariant = 1, .CalendarMonth = 1, .CalendarYear = 1};
  drags.NumberList = {200, 500, 500};
  drags.ItemList = {100, 200, 500};
  constexpr QPointF kCoinCell0{270, 70};
  constexpr QPointF kLeftNoteOfRow0{60, 70};
  constexpr QPointF kRightNoteOfRow1{2340, 1570};
  Visit("frmLamquenTVN", "TVN2201", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(drags);
    EXPECT_EQ(Verdict(pupil), std::nullopt);
    EXPECT_EQ(Verdict(pupil, "0"), true);
    // A piece let go over a taken place, or off its place, lands on the nearest free one of the board.
    window.Pose(drags);
    DropOn(pupil, window, "ImgDragx(1)", kCoinCell0 + QPointF(600, 300));
    EXPECT_NE(window.Find("Imgvx(0)"), nullptr) << "off the circle, but nearer it than any other";
    DropOn(pupil, window, "ImgDragx(1)", kCoinCell0);
    EXPECT_NE(window.Find("Imgvx(1)"), nullptr) << "over the taken circle, the one under it";
    DropOn(pupil, window, "ImgDragG(2)", kLeftNoteOfRow0);
    EXPECT_NE(window.Find("Imgvg(0)"), nullptr) << "over the coins, the free place of its row";
    const auto fill = [&] {
      window.Pose(drags);
      DropOn(pupil, window, "ImgDragx(1)", kCoinCell0);
      DropOn(pupil, window, "ImgDragG(2)", kRightNoteOfRow1);
    };
    fill();
    EXPECT_EQ(Verdict(pupil, "99999"), false);  // the box takes four digits
    EXPECT_EQ(Boxes(window), "9999");
    // From the check on, nothing changes the board.
    DropOn(pupil, window, "ImgDragx(0)", {1950, 70});
    pupil.Click(*window.Find("Imgvx(0)"));
    EXPECT_EQ(window.Find("Imgvx(3)"), nullptr);
    EXPECT_NE(window.Find("Imgvx(0)"), nullptr);
    fill();
    EXPECT_EQ(Verdict(pupil, "1000"), true);
    // A piece clicked off empties the box.
    fill();
    pupil.Type("10");
    pupil.Click(*window.Find("Imgvx(0)"));
    EXPECT_EQ(Boxes(window), "");
    EXPECT_EQ(Verdict(pupil, "500"), true);
  });
  // The coins move along their list place by place, round the 500 that it holds twice.
  Visit("frmLamquenTVN", "TVN2201", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    window.Pose(drags);
    const auto shown = [&] {
      QStringList values;
      for (int i = 0; i < 3; ++i) {
        const QGraphicsItem* picture = window.Find(QString("ImgDragx(%1)").arg(i))->childItems().value(0);
        values << dynamic_cast<const PictureItem&>(*picture).Path();
      }
      return values.join(' ').remove("Khac/TienVN/").remove("xx.gif");
    };
    EXPECT_EQ(shown(), "200 500 500");
    pupil.Click(*window.Find("ImgNextx"));
    EXPECT_EQ(shown(), "500 500 200");
    pupil.Click(*window.Find("ImgNextx"));
    EXPECT_EQ(shown(), "500 200 500");
  });
  // The shown kind lays out nine coins.
  Visit("frmLamquenTVN", "MO2216", [&](ExerciseWindow& window, robot::Pupil&) {
    Problem shown{.ProblemMode = 3, .ProblemVariant = 2};
    shown.NumberList = {1000};
    window.Pose(shown);
    for (int cell = 0; cell < 9; ++cell) EXPECT_NE(window.Find(QString("Imgvx(%1)").arg(cell)), nullptr) << cell;
  });
}

// The value on every note and coin, and the "đồng" of a note, read from the back of the class where the money windows
// crowd their boards most: the most pieces, the widest values, notes and coins together.
TEST_F(MoneyWindows, MoneyReadsFromTheBackOfTheClass) {
  context_.Settings.ShowReward = false;
  const auto compared = [](MoneyCompared kind, Whole each_side) {
    Problem problem;
    SetCompared(problem, kind);
    problem.UnitIndex = 3;
    problem.AnswerBig = problem.AnswerSmall = each_side;
    return problem;
  };
  Problem dragged;
  dragged.ProblemVariant = 1;
  dragged.CalendarMonth = dragged.CalendarYear = 1;
  dragged.NumberList = {200, 1000, 5000};
  dragged.ItemList = {500000, 200000, 20000};
  Problem shown;
  shown.ProblemMode = 1;
  shown.ProblemVariant = 2;
  shown.NumberList = {200, 1000};
  shown.ItemList = {500000, 100};
  Problem counted;
  counted.QuestionType = 1;
  counted.NumberLimit = 4;
  counted.MoneyLevel = 3;
  counted.MoneyAmount1 = 500000;
  counted.MoneyAmount2 = 200;
  counted.MoneyAmount3 = 1000;
  counted.MoneyAmount4 = 200000;
  const std::tuple<const char*, const char*, Problem> cases[] = {
      {"frmSoSanhTVN", "TVN3203b", compared(MoneyCompared::Notes, 3)},
      {"frmSoSanhTVN", "TVN3203b", compared(MoneyCompared::Notes, 5)},
      {"frmSoSanhTVN", "TVN3203a", compared(MoneyCompared::Coins, 5)},
      {"frmLamquenTVN", "MO2215", dragged},
      {"frmLamquenTVN", "MO2216", shown},
      {"frmTinhtoanTVN", "TVN3202a", counted},
  };
  for (const auto& [window_id, code, problem] : cases) {
    Visit(window_id, code, [&](ExerciseWindow& window, robot::Pupil&) {
      // The pieces and whether a value is a coin or a note are drawn anew each time.
      for (int draw = 0; draw < 4; ++draw) {
        window.Pose(problem);
        EXPECT_EQ(UnreadableTexts(window), QStringList()) << window_id << ' ' << draw;
      }
    });
  }
}

}  // namespace
}  // namespace quorvia
