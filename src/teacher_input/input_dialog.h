#pragma once

#include <QDialog>

#include <optional>

#include "core/source_place.h"
#include "services/classroom.h"

namespace quorvia {

namespace input {
class Panel;
}

// The teacher's input: one panel above OK and Cancel. The panel writes into a draft of the current problem, which
// takes the current problem's place only when OK accepts it.
class InputDialog final : public QDialog {
 public:
  InputDialog(QWidget& screen, RunContext& context, const InputRequest& request);

  // The note or the reason of a refusal that is showing.
  QString Message() const;

  void accept() override;

 private:
  bool event(QEvent* event) override;
  void FitAndPlace();

  RunContext& context_;
  // The draft's ProblemMode is 0 unless the panel sets it.
  bool resets_mode_;
  input::Panel* panel_;
};

bool HasInputPanel(const InputRequest& request);
// Whether the panel keeps the bounds of the numbers that the item's generator draws.
bool KeepsItemBounds(const InputRequest& request);
// Every request that a panel answers.
std::vector<InputRequest> InputPanelRequests();
// Where the panel that answers the request is entered in the list of panels; none when no panel answers it.
std::optional<SourcePlace> InputPanelPlace(const InputRequest& request);

// Shows the dialog; true when the teacher's problem has become the current one.
bool AskTeacher(QWidget& screen, RunContext& context, const InputRequest& request);

}  // namespace quorvia
