#pragma once

#include <QString>

class QWidget;

// What all widget forms share.
namespace quorvia {

// Called once, after the application is made. From then on every form has the program's colours and type, Qt's own
// buttons and menus speak Vietnamese, and a dialog blocks only its own family of windows, never the help viewer.
// A dialog's default button is green; a label whose property "heading" is true is a heading.
void ApplyFormStyle();

enum class MessageIcon { None, Information, Question, Warning, Error };

// The text is plain. An empty title gives the program's name.
void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::None, const QString& title = {});
// True for "Có". Enter and Esc both answer "Không".
bool AskYesNo(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::Question,
              const QString& title = {});

}  // namespace quorvia
