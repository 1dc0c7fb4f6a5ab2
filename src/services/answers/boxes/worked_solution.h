#pragma once

#include <optional>
#include <vector>

#include "services/answers/boxes/fields.h"

namespace quorvia {

// How a box's entry is compared with what belongs in it.
enum class Judged {
  AsText,           // exactly as written: 3,50 is not 3,5
  ByValue,          // as a decimal number: 12,0 is 12
  AsNaturalNumber,  // digits without a leading zero: 07 is not 7
  IgnoringCase,     // as words, whatever their case: KM is km
  AsDigits,         // digits by their value, whatever zeros lead them: 07 is 7
};

// Whether `entry` is right where `expected` belongs.
bool IsRightEntry(const QString& entry, const QString& expected, Judged judged);

// The boxes of a worked solution, one number or sign each. Groups of boxes may hold their entries in any order, as the
// terms of a sum and the factors of a product may; marking, the hint and the solution shown all follow the order that
// the pupil has begun.
class WorkedSolution : public Fields {
 public:
  WorkedSolution() : Fields(Advance::WhenFull) {}

  // A box that takes `length` characters of `accepts`; its solution appears under it.
  AnswerBox& AddEntry(Item& parent, const QRectF& area, const QString& expected, Judged judged, const QString& accepts,
                      int length, const BoxStyle& style);
  // Boxes added from now on show their solution above them, as the terms over a fraction bar do.
  void SetSolutionsAbove(bool above) { above_ = above; }
  // Between a box and the digits of its solution under or over it: a third of a digit's height, so that the
  // correction reads as a line of its own, where the rows leave no more room than `gap`.
  static constexpr double kSolutionGap = 110;
  // Of the box's text: the size of a minus shown under or over its box.
  static constexpr double kMinusShare = 1.4;
  void SetSolutionGap(double gap) { solution_gap_ = gap; }
  // The box shows its solution on its own line, starting `left` twips right of the box's left edge, where the row
  // has ended, so that it takes no room under the row.
  void PutSolutionBeside(int index, double left);
  // What a box of a group needs when its own entry is still free: that entry, or the first free one of the group, as
  // the terms of a sum are hinted in the order of the question.
  enum class Hinted { OwnFirst, InOrder };
  // The entries of these boxes may stand in any order among them; where one is a decimal, each box may hold it.
  void AllowAnyOrder(std::vector<int> boxes, Hinted hinted = Hinted::OwnFirst);

  // The two boxes hold a fraction that is right at the value of what belongs there, in natural numbers with a
  // denominator other than 0: 3 over 2 for 90 over 60, and 0 over 1 for 0 over 60. Of a wrong value, the terms that
  // differ from the right fraction nearest to it are marked, the one that belongs there first: 61 under 198 for 198
  // over 60, 10 under 18 for 18 over 60 (though 3 over 10 is right), 6 under 5 for 18 over 60 (as 6 over 20); both
  // where neither term stands in a right fraction.
  // The hint completes the pupil's own fraction if it can.
  void JudgeAsFraction(int numerator, int denominator) { fractions_.push_back({numerator, denominator}); }

  // Under every box that was found wrong, what belongs there.
  void ShowSolution(bool shown);

  // Where the entries of groups may stand in any order: the answer with the entries of each group in every order.
  std::vector<QStringList> RightAnswers() const override;

 protected:
  QString RightEntry(int index) const override;
  bool IsBoxRight(int index) const override;
  QString SpoiledEntry(int index) const override;

 private:
  struct Group {
    std::vector<int> Boxes;
    Hinted Order;
  };

  struct FractionBoxes {
    int Numerator;
    int Denominator;
  };

  const Group* GroupOf(int index) const;
  const FractionBoxes* FractionOf(int index) const;
  bool IsRightFraction(const FractionBoxes& fraction) const;
  // Whether the box's entry is a term of some fraction of the value that belongs there, with a partner in natural
  // numbers.
  bool CanStandInRightFraction(const FractionBoxes& fraction, int index) const;
  QString FractionEntry(const FractionBoxes& fraction, int index) const;
  void PlaceSolution(int index);
  bool Holds(int holder, int owner) const;
  // For each box of the group, the position in the group of the entry that it takes, or -1; each entry serves one box,
  // the first free one that it matches in the order of writing.
  std::vector<int> Taken(const std::vector<int>& group, int left_out) const;

  std::vector<Judged> judged_;
  std::vector<Group> groups_;
  std::vector<FractionBoxes> fractions_;
  std::vector<Label*> solutions_;
  std::vector<std::optional<double>> beside_;  // the left of a solution shown beside its row
  std::vector<bool> above_of_;                 // whether a solution stands over its box
  bool above_ = false;
  double solution_gap_ = kSolutionGap;
};

}  // namespace quorvia
