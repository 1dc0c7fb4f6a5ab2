#pragma once

#include <map>
#include <optional>

#include "catalogue/catalogue_file.h"

namespace quorvia {

struct CatalogueFilter {
  std::optional<int> Group;
  std::optional<int> Grade;
  bool WithTerms = false;
};

struct CatalogueNode {
  enum class Icon { Root, GradeOrTerm, Heading, Action };

  QString Text;
  Icon Picture;
  int Entry = 0;  // its index in the catalogue; 0 for the root, a topic, a grade or a term
  std::vector<CatalogueNode> Children;
};

// The catalogue by topic, grade, term and level, as the picker shows it.
class CatalogueTree {
 public:
  using Nodes = std::vector<CatalogueNode>;

  explicit CatalogueTree(const ActionCatalogue& catalogue);

  std::vector<int> Groups() const;
  // The grades of a topic in ascending order, or those of all topics as the catalogue first names them.
  std::vector<int> Grades(std::optional<int> group) const;
  // The top-level nodes. An entry shows only under a parent of its own topic, grade and term.
  Nodes View(const CatalogueFilter& filter) const;

 private:
  struct TermIndexEntry {
    int Term;
    std::array<std::vector<int>, 3> Tiers;  // the entries of level 1, of level 2, and of any other level
  };
  using Terms = std::vector<TermIndexEntry>;

  Nodes GradeNodes(int group, const CatalogueFilter& filter) const;
  Nodes TermNodes(int group, int grade, const CatalogueFilter& filter) const;
  Nodes EntryNodes(const TermIndexEntry& term, size_t tier, const QString& parent, const CatalogueFilter& filter) const;

  const ActionCatalogue& catalogue_;
  std::map<int, std::map<int, Terms>> topic_index_;  // by group, then by grade
  std::vector<int> grades_;
};

}  // namespace quorvia
