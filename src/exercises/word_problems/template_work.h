#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

#include "core/arithmetic.h"
#include "core/result.h"
#include "platform/media/media_library.h"
#include "services/answers/boxes/worked_solution.h"

// The board of a word problem told from a template and solved in writing: the story, a summary, lines of calculation
// each under its sentence, and the answer, laid out from the top down.
namespace quorvia {

class Figure;
class Item;

inline constexpr char kTemplateKeypad[] = "daysodoc.swf";

// The records of a table under Common/; none when it is missing or cannot be read.
template <typename Record>
std::vector<Record> LoadTemplates(MediaLibrary& media, const char* file,
                                  Result<std::vector<Record>> (*load)(const QString& path)) {
  const QString path = media.FindFile(file);
  if (path.isEmpty()) return {};
  auto records = load(path);
  return records ? std::move(*records) : std::vector<Record>{};
}

// Tells in place of the problem that a table is missing or holds nothing that the problem needs.
void ShowTableFault(Item& work, const QString& file);

// The digits of the longest of the numbers, and at least 3, which the boxes of the problem take.
int DigitsOf(std::initializer_list<Whole> numbers);

// A line of the summary: its caption, the box of its number and the words after it.
struct SummaryLine {
  QString Caption;
  Whole Value = 0;
  QString After;
};

// A line of calculation: left, sign, right, "=", result.
struct CalculationLine {
  Whole Left = 0;
  Operation Op = Operation::Add;
  Whole Right = 0;
  Whole Result = 0;
};

class TemplateBoard {
 public:
  TemplateBoard() = default;
  // Number boxes take `length` digits and are judged as `judged` says. With `beside`, the summary stands on the left
  // and what follows it on the right, under a story as wide as both.
  TemplateBoard(Figure& work, WorkedSolution& answer, Judged judged, int length, bool beside = false);

  void Story(const QString& text);
  // A heading at the left, beside what follows it.
  void Heading(const QString& text);
  // Lines whose boxes stand in one column after their captions. A wrong box's solution stands beside its line, or
  // under its box where the lines would be too wide with it beside them.
  enum class Solutions { Beside, Under };
  void Summary(const std::vector<SummaryLine>& lines, Solutions solutions = Solutions::Beside);
  // A line of words, such as the question of a summary.
  void Line(const QString& text);
  // What follows stands to the right of the summary, from its top.
  void BesideSummary();
  // The sentence, then the line in which a sum or a product may be written in either order.
  void Calculation(const QString& sentence, const CalculationLine& line, const QString& unit);
  void Answer(Whole result, const QString& unit);

  // Under every box that was found wrong, what belongs there.
  void ShowSolution(bool shown);

 private:
  // Places a heading that waits for its line beside a line whose middle is `middle`.
  void PlaceHeading(double middle);
  void Reach(const Item& item);
  double Indent() const;
  int NumberBox(class SolutionRow& row, Whole value) const;

  Figure* work_ = nullptr;
  WorkedSolution* answer_ = nullptr;
  Judged judged_ = Judged::AsNaturalNumber;
  int length_ = 3;
  bool beside_ = false;
  double left_ = 0;  // of the column in use
  double top_ = 0;
  double summary_top_ = 0;
  double summary_right_ = 0;
  double line_width_ = 0;  // of the words of the column in use; 0 for that of the board
  QString heading_;
};

}  // namespace quorvia
