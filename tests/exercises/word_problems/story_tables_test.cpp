/*
 * Checks the story tables as data: object, one-step and two-step records are loaded from the
 * program's Common folder and tested for names, pictures, placeholders, masks and units. The small
 * loaders at the top unwrap a load result, and the tests then walk groups, kinds and stories,
 * asking DataSource for matching records. Where numbers are needed they are drawn from the
 * generators, put into the story by FillStory, and the text is searched for leftovers. Objects and
 * stories meet through the group mask of a story, so a change to one table can fail a test of the
 * other.
 */
#include <QFileInfo>
#include <QRegularExpression>

#include <set>

#include "core/tables/data_source.h"
#include "core/tables/object_groups.h"
#include "exercises/word_problems/story_text.h"
#include "exercises/word_problems/templates/template_story.h"
#include "generators/word_problems/one_step.h"
#include "support/testing.h"

namespace quorvia {
namespace {

QString TablePath(const char* file) { return ProgramDir() + "/Common/" + file; }

// A failed load fails the test through EXPECT_TRUE but does not stop it: the caller goes on with
// an empty vector. Loops over records then run zero times, so this expectation is what keeps a
// missing file from looking like success.
template <typename Record>
std::vector<Record> Table(const Result<std::vector<Record>>& table) {
  EXPECT_TRUE(table);
  return table ? *table : std::vector<Record>{};
}
std::vector<ThingRecord> Objects() { return Table(DataSource::LoadItems(TablePath(kObjectNameListFile))); }
std::vector<StoryRecord> OneStepStories() {
  return Table(DataSource::LoadOneStepTemplates(TablePath(kOneStepTemplateFile)));
}
std::vector<StoryRecord> TwoStepStories() {
  return Table(DataSource::LoadTwoStepTemplates(TablePath(kTwoStepTemplateFile)));
}

// The placeholders that a text still holds.
std::set<QString> Placeholders(const QString& text) {
  std::set<QString> found;
  // The inner class excludes both brackets, so "<X> and <Y>" gives two matches and not one long
  // one. The object is static, so the pattern is built once for all calls.
  static const QRegularExpression kPlaceholder("<[^<>]*>");
  for (const auto& match : kPlaceholder.globalMatch(text)) found.insert(match.captured());
  return found;
}

// A bracket that is left means that a placeholder of the text had no filler in the list given to
// FillStory. The second argument serves only the failure message.
void ExpectTold(const QString& text, const QString& what) {
  EXPECT_FALSE(text.contains(u'<') || text.contains(u'>') || text.contains(u'+')) << what << ": " << text;
}

// Walks from group to code to record and enters one picture per record in a set that spans all
// groups, so a picture shared between two groups is caught as well as one shared within a code.
TEST(StoryTables, EveryObjectOfEachGroupHasItsNameAndAPictureOfItsOwn) {
  const std::vector<ThingRecord> objects = Objects();
  std::set<QString> pictures;
  for (Whole group = 1; group <= kObjectGroupCount; ++group) {
    for (const Whole code : ObjectCodesOfGroup(group)) {
      const std::vector<ThingRecord> found = DataSource::Search(objects, code, group);
      ASSERT_FALSE(found.empty()) << code;
      for (const ThingRecord& object : found) {
        EXPECT_EQ(object.Name, found.front().Name) << code;
        // Splitting at spaces counts the words: "con mèo" gives 2 parts and passes, a bare "mèo"
        // gives 1 and fails.
        EXPECT_GE(object.Name.split(u' ').size(), 2) << "a classifier and a noun: " << object.Name;
        // Only the name without folder and last suffix is kept, so the .png looked for below need
        // not have the suffix that the record gives.
        const QString picture = QFileInfo(object.PictureFile).completeBaseName();
        EXPECT_TRUE(QFileInfo::exists(TablePath("AnhDem/50x50/") + picture + ".png")) << object.PictureFile;
        EXPECT_TRUE(pictures.insert(picture).second) << "one picture is one thing: " << object.PictureFile;
      }
    }
  }
  // Holds only if the walk reached each record and each added a new picture. A record whose code
  // is not among those of its group is never visited and leaves the set smaller than the table.
  EXPECT_EQ(pictures.size(), objects.size()) << "every record belongs to its group";
  EXPECT_GE(objects.size(), 48u);
}

TEST(StoryTables, OneStepStoriesServeEveryOperationSizeAndGroup) {
  const std::vector<StoryRecord> stories = OneStepStories();
  for (Whole type = 0; type <= 3; ++type) {
    const std::vector<StoryRecord> of_type = DataSource::Search1(stories, type, DataSource::kAny);
    EXPECT_GE(of_type.size(), 8u) << type;
    EXPECT_FALSE(DataSource::Search1(stories, type, 1).empty()) << type;
    // The test of type stands in the loop condition, so for products and sharings (2 and 3) the
    // body never runs: only sums and differences must serve each group.
    for (Whole group = 1; type <= 1 && group <= kObjectGroupCount; ++group) {
      EXPECT_FALSE(DataSource::SearchTQhs(stories, type, MaskOfGroup(group)).empty()) << type << " " << group;
      // A picture of at most twenty things tells a story of small numbers.
      const std::vector<StoryRecord> pictured = PictureStories(stories, type, group);
      EXPECT_FALSE(pictured.empty()) << type << " " << group;
      for (const StoryRecord& story : pictured) EXPECT_EQ(story.DataType, 1) << story.Content;
    }
  }
  for (const StoryRecord& story : stories) {
    EXPECT_TRUE(story.DataType >= 1 && story.DataType <= 3) << story.Content;
    const std::set<QString> used = Placeholders(story.Content);
    const bool additive = story.StoryKind <= 1;
    if (additive) {
      // The counting windows tell these stories in two lines, with the object word.
      EXPECT_EQ(used, (std::set<QString>{"<X>", "<Y>", "<Ob>"})) << story.Content;
      EXPECT_FALSE(story.SLine2.isEmpty()) << story.Content;
    } else {
      // Products and sharings carry their second number in <p>, where sums and differences use
      // <Y>. An <Ob> is allowed here and is settled by the mask below.
      EXPECT_TRUE(used.contains("<X>") && used.contains("<p>") && !used.contains("<Y>")) << story.Content;
    }
    if (story.StoryKind == 3) {
      // Sharing: the divisor counts the group that shares, which has no unit of the story's things.
      EXPECT_EQ(story.ObjectMask, "0000") << story.Content;
      EXPECT_TRUE(story.Unit2.isEmpty() && !story.SLine2.isEmpty()) << story.Content;
    }
    // Comparing two booleans makes each of these lines an "if and only if": a story with the mask
    // "0000" has no object word and needs a unit of its own in Unit1, and a story with any other
    // mask has the word and no such unit.
    EXPECT_EQ(story.ObjectMask == "0000", !used.contains("<Ob>")) << story.Content;
    EXPECT_EQ(story.ObjectMask == "0000", !story.Unit1.isEmpty()) << story.Content;
  }
}

// A story tells of each group of things that its mask names, and of no other; a farm keeps no pets, and what a child,
// a basket or a teacher holds, or a shop sells by the hundred, is counted by the dozen; a market sells no dice.
TEST(StoryTables, AStoryTellsOfTheThingsThatSuitIt) {
  // A pair that must not meet: the story is matched by how its text begins, the thing by its whole
  // name.
  struct Unsuited {
    const char* Story;  // the start of its text
    const char* Thing;
  };
  const Unsuited unsuited[] = {
      {"Nhà Lan nuôi", "con chó"},
      {"Nhà Lan nuôi", "con mèo"},
      {"Mỗi nhà nuôi", "con mèo"},
      {"Mai có", "cái trống"},
      {"Hùng có", "chiếc tàu hỏa đồ chơi"},
      {"An có", "quả dưa hấu"},
      {"Mỗi bạn có", "quả dứa"},
      {"Trong rổ", "quả dưa hấu"},
      {"Mẹ mua về", "quả dưa hấu"},
      {"Cô giáo có", "quả địa cầu"},
      {"Ngày thứ nhất", "cái cặp sách"},
      {"Tháng trước", "cái kèn"},
      {"Hùng có", "con xúc xắc"},
      {"Mai có", "con xúc xắc"},
      {"Người bán hàng", "con xúc xắc"},
      {"Người bán hàng", "cái trống"},
      {"Người bán hàng", "quả địa cầu"},
      {"Bếp ăn", "cái kẹo"},
  };

  const std::vector<ThingRecord> objects = Objects();
  RandomSource random(3);
  for (const StoryRecord& story : OneStepStories()) {
    std::set<Whole> named;
    for (Whole group = 1; group <= kObjectGroupCount; ++group) {
      // The mask is read from its right end: group 1 is the last of the kObjectGroupCount
      // characters. With four groups, "0101" names groups 1 and 3.
      if (story.ObjectMask[static_cast<int>(kObjectGroupCount - group)] == u'1') named.insert(group);
    }
    // A mask that names no group must give 0 from GroupOfMask, not the fallback passed to it.
    if (named.empty()) named.insert(0);
    std::set<Whole> drawn;
    // Drawing is random, so the set is compared after many draws. If four groups were drawn
    // evenly, 200 draws would miss one of them about 4 times in 10^25. The fallback -1 is no
    // group, so its appearance would break the equality.
    for (int draw = 0; draw < 200; ++draw) drawn.insert(GroupOfMask(story.ObjectMask, -1, random));
    EXPECT_EQ(drawn, named) << story.Content;
    for (const Whole group : drawn) {
      for (const Whole code : ObjectCodesForStory(group, story)) {
        const std::vector<ThingRecord> things = DataSource::Search(objects, code, group);
        ASSERT_FALSE(things.empty()) << code;
        // The pattern is tied to the end of the name, so a longer name that merely starts with one
        // of these words is not taken for a pet.
        const bool pet = QRegularExpression("con (mèo|chó|cá|chim)$").match(things[0].Name).hasMatch();
        EXPECT_FALSE(pet && story.Content.contains("trại")) << story.Content << ": " << things[0].Name;
        for (const Unsuited& pair : unsuited) {
          // The first record can speak for the whole code, because the first test requires all
          // records of one code to bear the same name.
          EXPECT_FALSE(story.Content.startsWith(pair.Story) && things[0].Name == pair.Thing)
              << story.Content << ": " << things[0].Name;
        }
      }
    }
  }
  // An empty mask, unlike "0000", gives back the second argument.
  EXPECT_EQ(GroupOfMask("", 3, random), 3);
}

TEST(StoryTables, EveryOneStepStoryIsToldWholeWithItsNumbersAndEveryObjectItSuits) {
  const std::vector<ThingRecord> objects = Objects();
  RandomSource random(5);
  for (const StoryRecord& story : OneStepStories()) {
    // One-step kinds count from 0 and convert directly; two-step kinds count from 1, which is why
    // the last test subtracts 1 before its cast.
    const auto operation = static_cast<Operation>(story.StoryKind);
    std::vector<QString> words;
    for (Whole group = 1; group <= kObjectGroupCount; ++group) {
      // Searching a list that holds only this story tells whether its mask admits the group.
      if (!DataSource::SearchTQhs({story}, story.StoryKind, MaskOfGroup(group)).empty()) {
        for (const ThingRecord& object : DataSource::Search(objects, 0, group)) words.push_back(object.Name);
        for (const Whole code : ObjectCodesOfGroup(group))
          words.push_back(DataSource::Search(objects, code, group)[0].Name);
      }
    }
    // A story without objects still needs one round of the loop below, or its text would never be
    // checked.
    if (words.empty()) words.push_back("");
    for (const QString& word : words) {
      const StoryCalculation numbers = MakeOneStepOfAnyOperation(random, operation, story.DataType);
      ASSERT_TRUE(numbers) << story.Content;
      const QString first = QString::number(numbers->Operand1);
      const QString second = QString::number(numbers->Operand2);
      // Both <Y> and <p> stand for the second number, so one list fills additive stories and the
      // others alike.
      const std::vector<std::pair<QString, QString>> fillers = {
          {"<Ob>", word}, {"<X>", first}, {"<Y>", second}, {"<p>", second}};
      for (const QString& text : {story.Content, story.Sline, story.Solution})
        ExpectTold(FillStory(text, fillers), word);
      EXPECT_TRUE(FillStory(story.Content, fillers).contains(second)) << story.Content;
    }
  }
}

TEST(StoryTables, TwoStepStoriesServeEveryGroupAndAreToldWhole) {
  const std::vector<StoryRecord> stories = TwoStepStories();
  for (Whole type = 1; type <= 4; ++type) {
    EXPECT_GE(DataSource::Search1(stories, type, DataSource::kAny).size(), 4u) << type;
    EXPECT_FALSE(DataSource::Search1(stories, type, 1).empty()) << type;
  }
  RandomSource random(7);
  for (const StoryRecord& story : stories) {
    // Only a story that starts with a division may go on with a difference; the rest go on with a
    // sum.
    EXPECT_TRUE(story.FirstStepKind == 1 || (story.FirstStepKind == 2 && story.StoryKind == 4)) << story.Content;
    EXPECT_EQ(Placeholders(story.Content), (std::set<QString>{"<X>", "<D>"})) << story.Content;
    EXPECT_FALSE(story.Unit1.isEmpty() || story.SLine1.isEmpty() || story.SLine2.isEmpty()) << story.Content;
    for (int draw = 0; draw < 50; ++draw) {
      const StoryCalculation numbers =
          MakeFirstStepWithin1000(random, static_cast<Operation>(story.StoryKind - 1), story.DataType);
      ASSERT_TRUE(numbers) << story.Content;
      // The second step starts again from the first number: 8 and 5 more give 13, then 8 + 13 =
      // 21; a quarter of 20 is 5, then 20 - 5 = 15. A divisor of 1 would leave 0 and fail below.
      const Whole rest = story.FirstStepKind == 1 ? numbers->Operand1 + numbers->ResultValue
                                                  : numbers->Operand1 - numbers->ResultValue;
      EXPECT_GT(rest, 0) << story.Content;
      const std::vector<std::pair<QString, QString>> fillers = {{"<X>", QString::number(numbers->Operand1)},
                                                                {"<D>", QString::number(numbers->Operand2)}};
      for (const QString& text : {story.Content, story.Sline, story.Solution, story.Solution2}) {
        ExpectTold(FillStory(text, fillers), story.Content);
      }
    }
  }
}

}  // namespace
}  // namespace quorvia
