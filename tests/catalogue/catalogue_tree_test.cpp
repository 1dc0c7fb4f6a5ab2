/*
 * Builds trees from catalogues and checks what each filter shows. A small catalogue made by hand
 * pins the texts, the nesting and the order, with Outline flattening a view into one string. The
 * program's own catalogue is then checked by count: LeavesBelowTheTop adds up the entries of the
 * views and the sums are held against the list of action codes.
 */
#include "catalogue/picker/catalogue_tree.h"

#include "catalogue/dispatcher.h"
#include "support/testing.h"

namespace quorvia {
namespace {

QString Outline(const CatalogueTree::Nodes& nodes) {
  QStringList texts;
  for (const CatalogueNode& node : nodes) {
    texts << node.Text + (node.Children.empty() ? "" : "(" + Outline(node.Children) + ")");
  }
  return texts.join(", ");
}

int LeavesBelowTheTop(const CatalogueTree::Nodes& nodes, bool is_top = true) {
  int count = 0;
  for (const CatalogueNode& node : nodes) {
    // A leaf adds 1 or 0: nothing at the top level or with Entry 0. The recursion passes false, so
    // leaves further down do count.
    count += node.Children.empty() ? !is_top && node.Entry != 0 : LeavesBelowTheTop(node.Children, false);
  }
  return count;
}

TEST(CatalogueTree, ShowsEachViewInItsOrder) {
  // L is the grade and K the term. Two records stay out of the outlines below: Lead, the first,
  // and E, which is in term 1 while its parent A is in term 2. Type 1 puts the ID before the name,
  // as in "C - Sum".
  const ActionCatalogue catalogue = {
      {.ID = "lead", .Name = "Lead", .Group = 1, .Level = 1, .L = 2, .K = 1},
      {.ID = "U", .Name = "Odd", .Group = 12, .Level = 1, .L = 3, .K = 1},
      {.ID = "A", .Name = "Late", .Group = 1, .Level = 1, .L = 2, .K = 2},
      {.ID = "B", .Name = "Sub", .Group = 1, .Level = 2, .PrevID = "A", .L = 2, .K = 2},
      {.ID = "C", .Name = "Sum", .Group = 1, .Level = 3, .PrevID = "B", .Type = 1, .L = 2, .K = 2},
      {.ID = "D", .Name = "Early", .Group = 1, .Level = 1, .L = 2, .K = 1},
      {.ID = "E", .Name = "Parent in another term", .Group = 1, .Level = 2, .PrevID = "A", .L = 2, .K = 1},
      {.ID = "F", .Name = "First", .Group = 1, .Level = 1, .Type = 1, .L = 1, .K = 1},
  };
  const CatalogueTree tree(catalogue);
  EXPECT_THAT(tree.Grades({}), testing::ElementsAre(3, 2, 1));
  const std::pair<CatalogueFilter, QString> cases[] = {
      {{}, "Nhóm chủ đề(Số - N(Lớp 1(F - First), Lớp 2(Late(Sub(C - Sum)), Early)), Không xác định(Lớp 3(Odd)))"},
      {{.Group = 12, .WithTerms = true}, "Nhóm chủ đề: Không xác định(Lớp 3(Kỳ 1(Odd)))"},
      {{.Grade = 1}, "Lớp 1(Nhóm chủ đề: Số - N(F - First))"},
      {{1, 2, true}, "Kỳ 2(Late(Sub(C - Sum))), Kỳ 1(Early)"},
      {{1, 3}, ""},
  };
  for (const auto& [filter, outline] : cases) EXPECT_EQ(Outline(tree.View(filter)), outline);
}

TEST(CatalogueTree, OffersEveryActionUnderEveryKindOfFilter) {
  const ActionCatalogue catalogue = *ReadCatalogueFile(QDir(ProgramDir()).filePath(kCatalogueFile));
  const CatalogueTree tree(catalogue);
  for (const bool terms : {false, true}) {
    // Splitting the catalogue by topic, by grade or by both must not change how many actions are
    // offered, so the four sums have to agree.
    int by_topic = 0, by_grade = 0, by_both = 0;
    for (const int grade : tree.Grades({})) by_grade += LeavesBelowTheTop(tree.View({{}, grade, terms}));
    for (const int group : tree.Groups()) {
      by_topic += LeavesBelowTheTop(tree.View({group, {}, terms}));
      for (const int grade : tree.Grades(group)) by_both += LeavesBelowTheTop(tree.View({group, grade, terms}));
    }
    const int unfiltered = LeavesBelowTheTop(tree.View({.WithTerms = terms}));
    EXPECT_THAT((std::array{unfiltered, by_topic, by_grade, by_both}), testing::Each(ActionCodes().size()));
  }
}

}  // namespace
}  // namespace quorvia
