#pragma once

#include <QStringList>

#include <optional>

#include "core/run_context.h"

namespace quorvia {

// Knows the exercise windows. The catalogue knows them only by id, such as "frmNgang".
class ActionHost {
 public:
  virtual ~ActionHost() = default;

  // Shows the window modally. Gives nothing when there is no such window.
  virtual std::optional<WindowEnd> ShowWindow(const QString& id) = 0;
  virtual void ShowMessage(const QString& text) = 0;
};

// Plays an action afresh: opens its window and, each time the pupil declines to go on, the next one if it has any.
// An unknown code, or a window that the host lacks, gives a message and ends the run.
void StartAction(RunContext& context, ActionHost& host, const QString& code);

// Called by a window before it draws a problem. When the running action's row draws its variant for every problem
// (DrawEveryProblem), this draws again into ProblemCode and names the variant's window; under any other action it does
// nothing and spends no draw.
std::optional<QString> RedrawVariant(RunContext& context);

// Every action code, in table order.
QStringList ActionCodes();

// Every window that the action can open; none for an unknown code.
QStringList WindowsOf(const QString& action);

// The problem codes that the action presents in the window, in the order of its entries.
QStringList ItemCodesOf(const QString& action, const QString& window);

// Of `actions`, in their order, each that opens a window that neither the `played` actions nor one taken before it
// opens: what a set of lessons that plays `played` lacks to open every window of `actions`.
QStringList ActionsForUnplayedWindows(const QStringList& actions, const QStringList& played);

}  // namespace quorvia
