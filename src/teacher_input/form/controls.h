#pragma once

#include <QLineEdit>
#include <QStringList>

#include <functional>
#include <vector>

#include "core/arithmetic.h"
#include "platform/form_controls.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;

// What panels are made of.
namespace quorvia::input {

// What can be typed into a box. Its length binds pasting too; what a panel sets, such as a drawn number, is left to its
// check.
struct Typing {
  QString Keys;    // empty for any
  int Length = 0;  // 0 for any
};
inline Typing Digits(int length = 0, const QString& signs = {}) { return {"0123456789" + signs, length}; }

// An entry box. At either end of its text the arrow keys go on to the neighbouring box.
class Box final : public QLineEdit {
 public:
  explicit Box(Typing typing);

  void SetNumber(Whole number) { setText(QString::number(number)); }
  // A box of whole numbers: of digits and no decimal comma or point. It takes a typed comma all the same, which the
  // panel then refuses with a reason, rather than drop it and read "2,5" as 25.
  bool TakesWholeNumbers() const;
  void OnChange(std::function<void()> handler);
  void OnLeave(std::function<void()> handler) { on_leave_ = std::move(handler); }

 private:
  friend class BoxValidator;

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool MayType(const QString& typed) const;
  void GoToNeighbour(int step);

  Typing typing_;
  std::function<void()> on_leave_;
  bool takes_teachers_edit_ = false;  // while a key, a click or a drop of the teacher's is handled
  qsizetype shown_length_ = 0;        // before the change that is under way
};

// Boxes that are read and emptied together.
struct Boxes : std::vector<Box*> {
  using vector::vector;

  // Of the boxes that are not hidden.
  QStringList Texts() const;
  // As many as there are of both.
  void SetNumbers(const std::vector<Whole>& numbers) const;
  void Clear() const;
  void Enable(bool enabled) const;
  // Shows the first `count` and hides the rest.
  void ShowFirst(Whole count) const;
};

// The texts of a choice among the numbers from `first` to `last`.
QStringList Numbered(int first, int last, const QString& pattern = "%1");

// The widget's room stays in its layout while it is hidden, so that showing or hiding it moves no button.
void KeepRoomWhenHidden(QWidget& widget);

// One of several texts, the first to begin with. Choosing in code does all that the teacher's click does.
class Choice : public QWidget {
 public:
  int Index() const { return index_; }
  // A list may stand with nothing chosen, its index -1, until the teacher chooses.
  bool IsChosen() const { return index_ >= 0; }
  const QStringList& Texts() const { return texts_; }
  // For a choice among numbers; 0 while nothing is chosen.
  Whole Number() const { return IsChosen() ? texts_[index_].toLongLong() : 0; }

  void Select(int index);
  // Chooses the entry of a number counted from 1, such as the kind of the problem on the board; a number that has no
  // entry leaves the choice as it stands.
  void SelectCounted(Whole number) {
    if (number >= 1 && number <= texts_.size()) Select(static_cast<int>(number - 1));
  }
  // Chooses the entry that reads the number, in a choice among numbers; a number that has no entry leaves the choice
  // as it stands.
  void SelectNumber(Whole number) {
    if (const auto found = texts_.indexOf(QString::number(number)); found >= 0) Select(static_cast<int>(found));
  }
  // The handler runs at once, for the choice as it stands, and after every later one.
  void OnChoice(std::function<void()> handler);

 protected:
  explicit Choice(QStringList texts) : texts_(std::move(texts)) {}
  virtual void ShowSelected() = 0;

  QStringList texts_;

 private:
  int index_ = 0;
  std::vector<std::function<void()>> handlers_;
};

class List final : public Choice {
 public:
  explicit List(const QStringList& texts);

  // Offers these instead and selects one of them.
  void SetTexts(const QStringList& texts, int selected);

 private:
  void ShowSelected() override;

  QComboBox* list_;
};

// Short options stand side by side, long ones under one another.
class Options final : public Choice {
 public:
  explicit Options(const QStringList& texts);

  // Offers these instead, no more than it began with, and selects the first.
  void SetTexts(const QStringList& texts);
  void EnableOption(int index, bool enabled);

 private:
  void ShowSelected() override;

  QButtonGroup* buttons_;
};

// A check box: the choice between 0 and 1.
class Tick final : public Choice {
 public:
  explicit Tick(const QString& caption);

  bool IsTicked() const { return Index() == 1; }

 private:
  void ShowSelected() override;

  QCheckBox* box_;
};

// The widgets of one kind in a form that the teacher can use just now, in the order in which they were added.
template <typename Widget>
std::vector<Widget*> UsableWidgets(const QWidget& form) {
  std::vector<Widget*> usable;
  for (QWidget* child : form.findChildren<QWidget*>()) {
    auto* widget = dynamic_cast<Widget*>(child);
    if (widget && widget->isVisibleTo(&form) && widget->isEnabled()) usable.push_back(widget);
  }
  return usable;
}

}  // namespace quorvia::input
