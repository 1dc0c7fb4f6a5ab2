#include "services/steps/stepped_rows.h"

#include "support/testing.h"

namespace quorvia {
namespace {

std::vector<bool> Marks(const SteppedRows& rows, const QString& typed) { return rows.WrongBoxes(typed.split(u'|')); }

// A wrong answer is marked where it differs from the nearest of the right answers, each order of a pair among them,
// and nowhere else.
TEST(SteppedRows, MarkTheBoxesThatDifferFromTheNearestRightAnswer) {
  SteppedRows rows;
  rows.AddRow({{"7", "+", "12"}, {"12", "+", "7"}});
  rows.AddRow({{"19"}});
  SteppedRows in_order;
  in_order.AddRow({{"7", "-", "6"}});
  SteppedRows chained;
  chained.AddRow({{"11", "+", "6"}, {"21", "-", "4"}});
  const struct {
    const SteppedRows& Rows;
    const char* Typed;
    std::vector<bool> Wrong;
  } cases[] = {
      {rows, "12|+|7|19", {false, false, false, false}},
      {rows, "7|-|12|19", {false, true, false, false}},
      {rows, "7|+|11|19", {false, false, true, false}},
      {rows, "11|+|7|19", {true, false, false, false}},  // nearer the other order
      {rows, "7|+|12|18", {false, false, false, true}},
      {rows, "07|+|12|1x", {true, false, false, true}},
      {in_order, "7|-|5", {false, false, true}},
      {in_order, "6|-|7", {true, false, true}},
      {chained, "21|-|6", {false, false, true}},
      {chained, "21||4", {false, true, false}},  // a sign left out is marked, as missing
      {in_order, "7||5", {false, true, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(Marks(c.Rows, c.Typed), c.Wrong) << c.Typed;
  EXPECT_FALSE(chained.IsRight(QString("21||4").split(u'|')));
}

TEST(SteppedRows, HintsFollowTheFormsThatTheRowsAboveHold) {
  SteppedRows rows;
  rows.AddRow({{"20", "-", "8"}, {"8", "+", "4"}});
  rows.AddRow(StepRow{.Kinds{EntryKind::Number}, .Forms{{.Entries{"12"}, .Follows{0}}, {.Entries{"13"}, .Follows{1}}}});
  const auto hint = [&](int box, const QString& typed) { return rows.HintFor(box, typed.split(u'|')); };
  EXPECT_EQ(hint(3, "20|-|8|"), "12");
  EXPECT_EQ(hint(3, "8|+|4|"), "13");
  EXPECT_EQ(hint(3, "8|||"), "13");  // the hint that the row above would take
  EXPECT_EQ(hint(1, "8|||"), "+");
  EXPECT_EQ(hint(0, "|x|4|"), "8");  // the form that agrees with most of the row
  EXPECT_EQ(hint(0, "|||"), "20");
  EXPECT_EQ(rows.DefaultEntry(3), "12");
  EXPECT_TRUE(rows.IsRight(QString("8|+|4|13").split(u'|')));
  EXPECT_FALSE(rows.IsRight(QString("8|+|4|12").split(u'|')));
}

}  // namespace
}  // namespace quorvia
