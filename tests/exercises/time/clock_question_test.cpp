/*
 * Checks how a clock time becomes a question and a written Vietnamese answer. An hour, a minute
 * and a kind go into MakeClockAnswerRows, whose solution sentence is compared whole, while
 * NumbersOf sorts the numbers of its rows into asked and given ones. Tables of fixed times cover
 * the wording, and repeated draws cover the choice of kind and activity. The last tests tie the
 * hour to a scene frame and a day word, and build activity questions whose answers use the same
 * sort of rows.
 */
#include "exercises/time/clock_question.h"

#include "support/testing.h"

namespace quorvia {
namespace {

// The asked numbers of the rows in writing order, then the given ones.
struct Numbers {
  // Repeats are kept: 19:10 of kind 3 asks for its minutes twice, giving 10, 7, 10.
  std::vector<Whole> Asked;
  std::vector<Whole> Given;
};

Numbers NumbersOf(const ClockAnswerRows& rows) {
  Numbers numbers;
  for (const ClockRow& row : rows.Rows) {
    // The minute may be absent while the hour is not, so the hour is wrapped to give both the one
    // type that the list needs. Putting the hour first keeps the writing order; 15:00 of kind 1
    // yields 15 alone.
    for (const std::optional<ClockNumber>& number : {std::optional(row.Hour), row.Minute}) {
      if (number) (number->Asked ? numbers.Asked : numbers.Given).push_back(number->Value);
    }
  }
  return numbers;
}

TEST(ClockAnswerRows, TellTheTimeAsEachKindAsks) {
  struct Case {
    // Midnight is entered as hour 24, and a quarter past it as 24 with 15 minutes.
    Whole Hour, Minute, Kind;
    const char* Solution;
    std::vector<Whole> Asked;
    std::vector<Whole> Given;
  };
  // Kinds 3 and 4 write the same two wordings in opposite order, and so do 5 and 6. The "kém"
  // wording counts back from the next hour: 9:45 gives 10 and 60 - 45 = 15. In kind 7 the day word
  // follows that next hour, so 12:40 ends in "chiều", the word for 13, and not in "trưa".
  const Case cases[] = {
      {15, 0, 1, "Đồng hồ chỉ 15 giờ", {15}, {}},
      {9, 5, 1, "Đồng hồ chỉ 9 giờ 5 phút", {9, 5}, {}},
      {24, 0, 2, "Đồng hồ chỉ 12 giờ đêm", {12}, {}},
      {11, 20, 2, "Đồng hồ chỉ 11 giờ 20 phút trưa", {11, 20}, {}},
      {14, 0, 3, "Đồng hồ chỉ 14 giờ hay 2 giờ chiều", {2}, {14}},
      {19, 10, 3, "Đồng hồ chỉ 19 giờ 10 phút hay 7 giờ 10 phút tối", {10, 7, 10}, {19}},
      {18, 0, 4, "Đồng hồ chỉ 6 giờ chiều hay 18 giờ", {18}, {6}},
      // Past midnight the day's hour is 0, not 24.
      {24, 15, 3, "Đồng hồ chỉ 0 giờ 15 phút hay 12 giờ 15 phút đêm", {15, 12, 15}, {0}},
      {24, 15, 4, "Đồng hồ chỉ 12 giờ 15 phút đêm hay 0 giờ 15 phút", {15, 0, 15}, {12}},
      {24, 30, 8, "Đồng hồ chỉ 0 giờ rưỡi hay 0 giờ 30 phút", {0, 30}, {0}},
      {7, 30, 8, "Đồng hồ chỉ 7 giờ rưỡi hay 7 giờ 30 phút", {7, 30}, {7}},
      {9, 45, 5, "Đồng hồ chỉ 9 giờ 45 phút hay 10 giờ kém 15 phút", {10, 15}, {9, 45}},
      {23, 50, 5, "Đồng hồ chỉ 23 giờ 50 phút hay 24 giờ kém 10 phút", {24, 10}, {23, 50}},
      {9, 45, 6, "Đồng hồ chỉ 10 giờ kém 15 phút hay 9 giờ 45 phút", {9, 45}, {10, 15}},
      {12, 40, 7, "Đồng hồ chỉ 12 giờ 40 phút hay 1 giờ kém 20 phút chiều", {40, 1, 20}, {12}},
      {24, 40, 7, "Đồng hồ chỉ 0 giờ 40 phút hay 1 giờ kém 20 phút sáng", {40, 1, 20}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Solution);
    const ClockAnswerRows rows = MakeClockAnswerRows(c.Hour, c.Minute, c.Kind);
    EXPECT_EQ(rows.Solution, c.Solution);
    const Numbers numbers = NumbersOf(rows);
    EXPECT_EQ(numbers.Asked, c.Asked);
    EXPECT_EQ(numbers.Given, c.Given);
    // front() needs at least one row.
    EXPECT_EQ(rows.Rows.front().Lead, "Đồng hồ chỉ");
  }
}

// Each hour of the day, told by the whole day and with its part of the day: noon is 12, and past midnight the day's
// hour is 0.
TEST(ClockAnswerRows, TellEveryHourOfTheDayBothWays) {
  // The day word changes at 11, 13, 19 and 22. From 13 on, the second hour is the first argument
  // less 12, so 22 becomes 10 and 24 becomes 12. The rows with minute 0 show that exact midnight
  // keeps its 24.
  const struct {
    Whole Hour, Minute;
    const char* Solution;
  } cases[] = {
      {1, 15, "Đồng hồ chỉ 1 giờ 15 phút hay 1 giờ 15 phút sáng"},
      {2, 15, "Đồng hồ chỉ 2 giờ 15 phút hay 2 giờ 15 phút sáng"},
      {3, 15, "Đồng hồ chỉ 3 giờ 15 phút hay 3 giờ 15 phút sáng"},
      {4, 15, "Đồng hồ chỉ 4 giờ 15 phút hay 4 giờ 15 phút sáng"},
      {5, 15, "Đồng hồ chỉ 5 giờ 15 phút hay 5 giờ 15 phút sáng"},
      {6, 15, "Đồng hồ chỉ 6 giờ 15 phút hay 6 giờ 15 phút sáng"},
      {7, 15, "Đồng hồ chỉ 7 giờ 15 phút hay 7 giờ 15 phút sáng"},
      {8, 15, "Đồng hồ chỉ 8 giờ 15 phút hay 8 giờ 15 phút sáng"},
      {9, 15, "Đồng hồ chỉ 9 giờ 15 phút hay 9 giờ 15 phút sáng"},
      {10, 15, "Đồng hồ chỉ 10 giờ 15 phút hay 10 giờ 15 phút sáng"},
      {11, 15, "Đồng hồ chỉ 11 giờ 15 phút hay 11 giờ 15 phút trưa"},
      {12, 15, "Đồng hồ chỉ 12 giờ 15 phút hay 12 giờ 15 phút trưa"},
      {13, 15, "Đồng hồ chỉ 13 giờ 15 phút hay 1 giờ 15 phút chiều"},
      {14, 15, "Đồng hồ chỉ 14 giờ 15 phút hay 2 giờ 15 phút chiều"},
      {15, 15, "Đồng hồ chỉ 15 giờ 15 phút hay 3 giờ 15 phút chiều"},
      {16, 15, "Đồng hồ chỉ 16 giờ 15 phút hay 4 giờ 15 phút chiều"},
      {17, 15, "Đồng hồ chỉ 17 giờ 15 phút hay 5 giờ 15 phút chiều"},
      {18, 15, "Đồng hồ chỉ 18 giờ 15 phút hay 6 giờ 15 phút chiều"},
      {19, 15, "Đồng hồ chỉ 19 giờ 15 phút hay 7 giờ 15 phút tối"},
      {20, 15, "Đồng hồ chỉ 20 giờ 15 phút hay 8 giờ 15 phút tối"},
      {21, 15, "Đồng hồ chỉ 21 giờ 15 phút hay 9 giờ 15 phút tối"},
      {22, 15, "Đồng hồ chỉ 22 giờ 15 phút hay 10 giờ 15 phút đêm"},
      {23, 15, "Đồng hồ chỉ 23 giờ 15 phút hay 11 giờ 15 phút đêm"},
      {24, 15, "Đồng hồ chỉ 0 giờ 15 phút hay 12 giờ 15 phút đêm"},
      {12, 0, "Đồng hồ chỉ 12 giờ hay 12 giờ trưa"},
      {24, 0, "Đồng hồ chỉ 24 giờ hay 12 giờ đêm"},
  };
  for (const auto& c : cases) EXPECT_EQ(MakeClockAnswerRows(c.Hour, c.Minute, 3).Solution, QString(c.Solution));
}

TEST(ClockQuestionKind, FollowsTheTimeWhereOnlyOneKindFits) {
  RandomSource random(7);
  // A kind expected alone must come out on every draw, so a choice still left to chance would be
  // likely to show up here.
  for (int draw = 0; draw < 50; ++draw) {
    EXPECT_EQ(ChooseClockQuestionKind(random, 1, 15, 0), 1);
    EXPECT_EQ(ChooseClockQuestionKind(random, 2, 24, 0), 2);
    EXPECT_EQ(ChooseClockQuestionKind(random, 3, 8, 30), 8);
    EXPECT_EQ(ChooseClockQuestionKind(random, 4, 12, 40), 7);
    EXPECT_EQ(ChooseClockQuestionKind(random, 5, 24, 45), 7);
    // This bounds the choice only; it does not require each listed kind to turn up.
    EXPECT_THAT(ChooseClockQuestionKind(random, 4, 9, 45), testing::AnyOf(1, 2, 5, 6));
    EXPECT_THAT(ChooseClockQuestionKind(random, 2, 9, 0), testing::AnyOf(1, 2));
  }
}

TEST(DaySky, ChangesWithThePartOfTheDay) {
  // The pairs hold the first and last hour of each frame, so a border moved by one hour fails.
  // Hours 1 to 10 share the word "sáng" but are split between frames 0 and 1.
  const std::pair<Whole, int> frames[] = {{1, 0},  {5, 0},  {6, 1},  {10, 1}, {11, 2}, {12, 2},
                                          {13, 3}, {18, 3}, {19, 4}, {21, 4}, {22, 5}, {24, 5}};
  for (const auto& [hour, frame] : frames) EXPECT_EQ(DaySceneFrame(hour), frame) << hour;
  // The word carries its own leading space.
  EXPECT_EQ(DayPartWord(10), " sáng");
  EXPECT_EQ(DayPartWord(18), " chiều");
  EXPECT_EQ(DayPartWord(23), " đêm");
}

TEST(Activities, FitTheHourAndAskInTheirOwnWords) {
  RandomSource random(3);
  // Sets drop repeated pictures, so comparing them whole needs enough draws for each possible
  // picture to appear at least once.
  QSet<QString> early, later, evening;
  for (int draw = 0; draw < 200; ++draw) {
    EXPECT_EQ(DrawActivity(random, 11, 15).Sentence, "Lan đi học về lúc");
    // 6:30 still belongs to the early activities, and one minute later the choice changes
    // completely.
    early.insert(DrawActivity(random, 6, 30).Picture);
    later.insert(DrawActivity(random, 6, 31).Picture);
    evening.insert(DrawActivity(random, 22, 0).Picture);
  }
  EXPECT_EQ(early, QSet<QString>({"Khac/ToandoTG/danhrang1.gif", "Khac/ToandoTG/danhrang2.gif",
                                  "Khac/ToandoTG/thucday.gif", "Khac/ToandoTG/theduc.gif"}));
  EXPECT_EQ(later, QSet<QString>({"Khac/ToandoTG/anbanh.gif", "Khac/ToandoTG/ansang.gif", "Khac/ToandoTG/anmi.gif"}));
  EXPECT_EQ(evening.size(), 4);

  // This sentence does not end in "lúc", so the answer row opens with "Vào lúc" instead.
  const ActivityQuestion exercise = MakeActivityQuestion({"Bạn Minh đang tập thể dục", ""}, 6, 0, 1);
  EXPECT_EQ(exercise.Question, "Bạn Minh đang tập thể dục mấy giờ sáng?");
  EXPECT_EQ(exercise.Answer.Rows.front().Lead, "Vào lúc");

  // The question says "tối", so 21 is the main value and 21 - 12 = 9 is accepted too.
  const ActivityQuestion sleep = MakeActivityQuestion({"Nga đi ngủ lúc", ""}, 21, 0, 1);
  EXPECT_EQ(sleep.Question, "Nga đi ngủ lúc mấy giờ tối?");
  EXPECT_EQ(sleep.Answer.Rows.front().Hour.Value, 21);
  EXPECT_EQ(sleep.Answer.Rows.front().Hour.AlsoRight, 9);

  // At 9 in the morning both counts give 9, which leaves no second right value.
  const ActivityQuestion school = MakeActivityQuestion({"An đang học bài ở lớp lúc", ""}, 9, 15, 1);
  EXPECT_EQ(school.Answer.Solution, "An đang học bài ở lớp lúc 9 giờ 15 phút");
  EXPECT_EQ(school.Answer.Rows.front().Hour.AlsoRight, std::nullopt);
  // With 3 as the last argument the question drops the day word, though 19:00 is in the evening.
  EXPECT_EQ(MakeActivityQuestion({"Lan đang tập vẽ lúc", ""}, 19, 0, 3).Question, "Lan đang tập vẽ lúc mấy giờ?");
}

}  // namespace
}  // namespace quorvia
