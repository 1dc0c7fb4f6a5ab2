#pragma once

#include <QLabel>
#include <QPushButton>

#include <optional>

#include "core/run_context.h"
#include "teacher_input/checks/entries.h"
#include "teacher_input/form/controls.h"

class QGridLayout;
class QHBoxLayout;

namespace quorvia::input {

// The form on which one kind of problem is entered: captioned rows, a row of buttons and a message. A panel is written
// as a function that adds its rows and says what OK does with them. Controls live as long as the panel, so handlers
// may hold them by reference; a caption is hidden and greyed together with its control.
class Panel final : public QWidget {
 public:
  explicit Panel(RunContext& context);

  // For the selectors that the asking exercise has set. The current problem is never written from here.
  const RunContext& Context() const { return context_; }
  RandomSource& Random() const { return context_.Random; }
  // A problem of the item being played, drawn by the generator of its problem code as the pupil's next one is, so
  // that a panel's draw gives the item's kind and ranges; none for an item whose window makes its own problems.
  std::optional<Problem> DrawOfItem() const;
  // Draws of the item, each set into the controls by `set`, until `check` takes the entries into a trial problem;
  // false for an item without draws, or where none of many draws is taken, whose last refusal is then shown.
  bool SetDrawOfItem(const std::function<void(const Problem& drawn)>& set,
                     const std::function<void(Problem& trial)>& check);
  // A choice of the panel that stands for a slot of the problem, its first entry for the number `First` there.
  struct ItemSlot {
    Choice& Control;
    Whole Problem::*Slot;
    Whole First = 1;
  };
  // Opens the panel on the item's own form, figure, question, unit and operation, so that OK on the numbers alone
  // gives a problem of the item's kind: each choice in turn, a later one after those that change its entries, takes
  // the entry that a draw of the item has in its slot. A slot that the draw leaves outside the choice's entries, and
  // every slot of a panel opened without an item, leaves the choice as it stands. Returns the draw.
  std::optional<Problem> OpenOnItem(std::initializer_list<ItemSlot> slots);
  // The same for a panel whose choices a draw sets through a setter of its own, and whose check chooses among draws:
  // as SetDrawOfItem, and then every box is emptied, so that the teacher who types only her numbers gets a problem of
  // the item's kind. A panel opened without an item keeps its first choices. Without `check`, the first draw is taken.
  void OpenOnDrawOfItem(
      const std::function<void(const Problem& drawn)>& set,
      const std::function<void(Problem& trial)>& check = [](Problem&) {});

  Box& AddBox(const QString& name, const QString& caption, const Typing& typing);
  // A small box between two words, such as a number before its unit.
  Box& AddBoxInWords(const QString& name, const QString& caption, const QString& before, const QString& after,
                     const Typing& typing);
  // Two small boxes with a word between them, such as the terms of a ratio. Their parent is the row, which shows and
  // hides with its caption.
  Boxes AddBoxPair(const QString& first, const QString& second, const QString& caption, const QString& between,
                   const Typing& typing);
  // Small boxes in rows under the heads of their columns; heads may be empty.
  Boxes AddBoxTable(const QString& name, const QString& caption, int rows, const QStringList& heads,
                    const Typing& typing);
  List& AddList(const QString& name, const QString& caption, const QStringList& texts);
  Options& AddOptions(const QString& name, const QString& caption, const QStringList& texts);
  Tick& AddTick(const QString& name, const QString& caption);
  QLabel& AddText(const QString& name, const QString& caption = {});
  // A widget of the panel's own, such as a picture of what the teacher chose, across the row.
  QWidget& AddWidget(const QString& name, QWidget* widget);
  // The action draws entries or checks them; a Refusal that it throws is shown.
  QPushButton& AddButton(const QString& name, const QString& caption, std::function<void()> action);
  // Of a row's control, or of the column of a box in the first row of a table.
  void SetCaption(const QWidget& control, const QString& caption);

  // What OK does: it checks the entries and writes them into the draft, or throws a Refusal.
  void OnAccept(std::function<void(Problem& draft)> accept) { accept_ = std::move(accept); }
  // The numbers of the teacher's problem keep the bounds of those that the item's generator draws, or where the window
  // draws them, the bounds of the item's grade.
  enum class Bounds { None, OfItem, OfGrade };
  void KeepBounds(Bounds bounds) { bounds_ = bounds; }
  // True when the draft now holds the entries, and keeps the item's bounds where it should; otherwise the reason is
  // shown.
  bool Accept(Problem& draft);

  // False when the step was refused, which is then shown.
  bool Try(const std::function<void()>& step);
  void PrefixRefusals() { refusal_prefix_ = "Lỗi: "; }
  void ShowNote(const QString& text);
  void ShowApproval(const QString& text);
  void ShowRefusal(const QString& reason);
  void HideMessage() { ShowNote({}); }
  QString Message() const { return message_->text(); }

 private:
  template <typename Control>
  Control& AddRow(const QString& name, const QString& caption, Control* control);
  QLabel* MakeCaption(QWidget& control, const QString& text);
  void ShowMessage(const QString& text, const QColor& ink, const QColor& ground);
  bool eventFilter(QObject* control, QEvent* event) override;

  RunContext& context_;
  QGridLayout* rows_;
  QHBoxLayout* buttons_;
  QLabel* message_;
  std::map<const QObject*, QLabel*> captions_;
  QString refusal_prefix_;
  std::function<void(Problem&)> accept_;
  Bounds bounds_ = Bounds::None;
};

}  // namespace quorvia::input
