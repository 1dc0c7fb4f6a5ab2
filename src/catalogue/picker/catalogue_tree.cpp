/*
 * Indexes the catalogue once and builds the picker's trees from that index. The constructor sorts
 * entry positions by topic, grade, term and level; View chooses the upper nodes from the filter
 * and goes down through GradeNodes, TermNodes and EntryNodes, where children are matched to
 * parents by ID. The tree holds only a reference to the catalogue, so the catalogue must outlive
 * it, and a changed catalogue needs a new tree.
 */
#include "catalogue/picker/catalogue_tree.h"

#include <ranges>

#include "catalogue/topics.h"
#include "core/number_text.h"

namespace quorvia {
namespace {

using Icon = CatalogueNode::Icon;

constexpr size_t kDeepestTier = 2;

template <typename Map>
std::vector<int> KeysOf(const Map& map) {
  const auto keys = std::views::keys(map);
  return {keys.begin(), keys.end()};
}

CatalogueNode Branch(const QString& text, Icon picture, CatalogueTree::Nodes children) {
  return {.Text = text, .Picture = picture, .Children = std::move(children)};
}

QString GradeText(int grade) { return QString("Lớp %1").arg(grade); }
QString TopicText(int group) { return "Nhóm chủ đề: " + TopicName(group); }

// A heading reads its name alone. In the deepest tier, where only actions belong, most views give its ID as well. The
// numbers of the name are grouped as the boards group them.
QString EntryText(const CatalogueRecord& entry, size_t tier, const CatalogueFilter& filter) {
  // In the deepest tier a heading loses its ID only when a grade is chosen together with both a
  // topic and terms, or with neither. Grade 3 with topic 2 and terms gives the bare name; without
  // terms it gives the ID too.
  const bool plain_heading = tier < kDeepestTier || (filter.Grade && filter.Group.has_value() == filter.WithTerms);
  const QString name = GroupedNumbers(entry.Name.trimmed());
  if (!entry.IsAction() && plain_heading) return name;
  return entry.ID.trimmed() + " - " + name;
}

}  // namespace

CatalogueTree::CatalogueTree(const ActionCatalogue& catalogue) : catalogue_(catalogue) {
  // Position 0 is skipped because a node's Entry uses 0 for no entry.
  for (int index = 1; index < std::ssize(catalogue); ++index) {
    const CatalogueRecord& entry = catalogue[index];
    if (std::ranges::count(grades_, entry.L) == 0) grades_.push_back(entry.L);
    Terms& terms = topic_index_[entry.Group][entry.L];
    auto term = std::ranges::find(terms, entry.K, &TermIndexEntry::Term);
    // Inserting may move the vector's storage, so the returned iterator replaces the old one.
    if (term == terms.end()) term = terms.insert(term, {.Term = entry.K});
    // Level 1 goes to tier 0 and level 2 to tier 1; levels 3, 0 and 9 would all go to tier 2.
    term->Tiers[entry.Level == 1 || entry.Level == 2 ? entry.Level - 1 : kDeepestTier].push_back(index);
  }
}

std::vector<int> CatalogueTree::Groups() const { return KeysOf(topic_index_); }

std::vector<int> CatalogueTree::Grades(std::optional<int> group) const {
  if (!group) return grades_;
  return topic_index_.contains(*group) ? KeysOf(topic_index_.at(*group)) : std::vector<int>();
}

CatalogueTree::Nodes CatalogueTree::View(const CatalogueFilter& filter) const {
  if (filter.Group && filter.Grade) return TermNodes(*filter.Group, *filter.Grade, filter);
  if (filter.Group) return {Branch(TopicText(*filter.Group), Icon::Heading, GradeNodes(*filter.Group, filter))};

  Nodes topics;
  for (const auto& [group, grades] : topic_index_) {
    if (!filter.Grade) {
      topics.push_back(Branch(TopicName(group), Icon::Heading, GradeNodes(group, filter)));
    } else if (grades.contains(*filter.Grade)) {
      topics.push_back(Branch(TopicText(group), Icon::Heading, TermNodes(group, *filter.Grade, filter)));
    }
  }
  if (filter.Grade) return {Branch(GradeText(*filter.Grade), Icon::GradeOrTerm, std::move(topics))};
  return {Branch("Nhóm chủ đề", Icon::Root, std::move(topics))};
}

CatalogueTree::Nodes CatalogueTree::GradeNodes(int group, const CatalogueFilter& filter) const {
  Nodes nodes;
  for (const int grade : Grades(group)) {
    nodes.push_back(Branch(GradeText(grade), Icon::GradeOrTerm, TermNodes(group, grade, filter)));
  }
  return nodes;
}

CatalogueTree::Nodes CatalogueTree::TermNodes(int group, int grade, const CatalogueFilter& filter) const {
  Nodes nodes;
  // at() below throws for a missing key, so a topic without this grade ends here with no nodes.
  if (std::ranges::count(Grades(group), grade) == 0) return nodes;
  for (const TermIndexEntry& term : topic_index_.at(group).at(grade)) {
    Nodes entries = EntryNodes(term, 0, {}, filter);
    if (filter.WithTerms) {
      nodes.push_back(Branch(QString("Kỳ %1").arg(term.Term), Icon::GradeOrTerm, std::move(entries)));
    } else {
      std::ranges::move(entries, std::back_inserter(nodes));
    }
  }
  return nodes;
}

// Tier 0 takes all its entries; a deeper tier keeps those whose trimmed PrevID equals the parent's
// trimmed ID. A level 3 entry that names a level 1 entry as its parent shows nowhere, because it
// is compared with tier 1 entries only.
CatalogueTree::Nodes CatalogueTree::EntryNodes(const TermIndexEntry& term, size_t tier, const QString& parent,
                                               const CatalogueFilter& filter) const {
  Nodes nodes;
  if (tier > kDeepestTier) return nodes;
  for (const int index : term.Tiers[tier]) {
    const CatalogueRecord& entry = catalogue_[index];
    if (tier > 0 && QStringView(entry.PrevID).trimmed() != parent) continue;
    nodes.push_back({.Text = EntryText(entry, tier, filter),
                     .Picture = entry.IsAction() || tier == kDeepestTier ? Icon::Action : Icon::Heading,
                     .Entry = index,
                     .Children = EntryNodes(term, tier + 1, entry.ID.trimmed(), filter)});
  }
  return nodes;
}

}  // namespace quorvia
