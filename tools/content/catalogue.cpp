// Builds the catalogue from the outlines that content/catalogue/README.md describes.

#include <QRegularExpression>

#include "catalogue/catalogue_file.h"
#include "catalogue/topics.h"
#include "content/files.h"
#include "content/steps.h"
#include "core/files/tcvn3.h"
#include "core/number_text.h"

namespace quorvia::content {
namespace {

// Numbers of five digits or more as textbooks print them, "100 000", with the blank that the catalogue file holds, so
// that the titles and notes that a lesson copies from it keep their groups.
QString Printed(const QString& text) { return GroupedNumbers(text, kStoredGroupSeparator); }

// Turns the lines of one topic's outline into its catalogue.
class Outline {
 public:
  explicit Outline(const Topic& topic) : topic_(topic) {}

  void Read(const QString& line) {
    static const QRegularExpression kTerm(R"(^\[Lớp ([1-5]), học kỳ ([12])\]$)");
    static const QRegularExpression kHeading("^(##?) (.+)$");
    static const QRegularExpression kAction(R"(^(\w+) \| ([^|]+) \| ([^|]+)$)");

    if (!FitsTcvn3(line)) throw ContentError("a character that TCVN3 cannot hold");
    if (const auto term = kTerm.match(line); term.hasMatch()) {
      StartTerm(term.captured(1).toInt(), term.captured(2).toInt());
    } else if (const auto heading = kHeading.match(line); heading.hasMatch()) {
      AddHeading(heading.capturedLength(1) - 1, Printed(heading.captured(2)));
    } else if (const auto action = kAction.match(line); action.hasMatch()) {
      if (headings_.empty()) throw ContentError("an action without a heading");
      Add({.Name = Printed(action.captured(2)),
           .Type = 1,
           .ActionID = action.captured(1),
           .Notes = Printed(action.captured(3))});
    } else if (!line.isEmpty()) {
      throw ContentError("neither a term, a heading nor an action");
    }
  }

  const ActionCatalogue& Entries() const { return entries_; }

  // The editor's join keeps the leading record of every topic file. At level 0, in a term that has entries, and with
  // an ID of its own, it is then neither shown by the picker nor a fault to the logic check.
  CatalogueRecord LeadingRecord() const {
    if (entries_.empty()) throw ContentError(TopicName(topic_.Group) + " has no entries");
    const CatalogueRecord& first = entries_.front();
    return {.ID = topic_.CodeLetters, .Name = topic_.Name, .Group = topic_.Group, .L = first.L, .K = first.K};
  }

 private:
  void StartTerm(int grade, int term) {
    if (std::pair(grade, term) <= std::pair(grade_, term_)) throw ContentError("a term out of order");
    grade_ = grade;
    term_ = term;
    running_number_ = 0;
    headings_.clear();
  }

  void AddHeading(qsizetype depth, const QString& name) {
    if (grade_ == 0 || depth > std::ssize(headings_)) throw ContentError("a heading with nothing above it");
    headings_.resize(depth);
    Add({.Name = name});
    headings_.push_back(entries_.back());
    if (headings_.back().ID.size() > CatalogueRecord::kPrevIdWidth) throw ContentError("too many entries in the term");
  }

  // Places the entry under the open headings.
  void Add(CatalogueRecord entry) {
    QStringList path = {QString(topic_.Name).section(" - ", 0, 0), QString("Lớp %1").arg(grade_),
                        QString("Học kỳ %1").arg(term_)};
    for (const CatalogueRecord& heading : headings_) {
      path << heading.Name;
      entry.PrevID = heading.ID;
    }
    entry.ID = topic_.CodeLetters + QString("%1%2%3").arg(grade_).arg(term_).arg(++running_number_);
    entry.Group = topic_.Group;
    entry.Level = static_cast<int>(headings_.size()) + 1;
    entry.Path = path.join(" > ");
    entry.L = grade_;
    entry.K = term_;
    entries_.push_back(std::move(entry));
  }

  const Topic& topic_;
  int grade_ = 0;
  int term_ = 0;
  int running_number_ = 0;
  std::vector<CatalogueRecord> headings_;  // those that are open, the outer one first
  ActionCatalogue entries_;
};

Outline ReadOutline(const Topic& topic, const QString& path) {
  Outline outline(topic);
  int line_number = 0;
  for (const QString& line : QString::fromUtf8(ReadFile(path)).split('\n')) {
    ++line_number;
    try {
      outline.Read(line.trimmed());
    } catch (const ContentError& error) {
      throw ContentError(QString("%1:%2: %3").arg(path).arg(line_number).arg(error.what()));
    }
  }
  return outline;
}

void Write(const QString& path, const ActionCatalogue& catalogue) {
  QDir().mkpath(QFileInfo(path).path());
  if (const Result<> written = WriteCatalogueFile(path, catalogue); !written) throw ContentError(written.Reason());
}

}  // namespace

void BuildCatalogue(const QDir& source, const QDir& program) {
  const QStringList files = source.entryList({"*.txt"}, QDir::Files, QDir::Name);
  if (files.size() != std::ssize(kTopics)) throw ContentError(source.path() + ": there must be one file a topic");

  ActionCatalogue whole(1);
  for (const Topic& topic : kTopics) {
    const Outline outline = ReadOutline(topic, source.filePath(files[topic.Group - 1]));
    ActionCatalogue own = {outline.LeadingRecord()};
    std::ranges::copy(outline.Entries(), std::back_inserter(own));
    std::ranges::copy(outline.Entries(), std::back_inserter(whole));
    Write(QDir(program.filePath(kTopicFolder)).filePath(topic.FileName), own);
  }
  Write(program.filePath(kCatalogueFile), whole);
}

}  // namespace quorvia::content
