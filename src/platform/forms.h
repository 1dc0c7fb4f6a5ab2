#pragma once

#include <QSize>
#include <QString>

class QWidget;

// What all widget forms share.
namespace quorvia {

// Called after the application is made and before the first form shows; a later call does nothing. From then on every
// form has the program's colours and type, Qt's own buttons and menus speak Vietnamese, and a dialog blocks only its
// own family of windows, never the help viewer. A dialog's default button is green; a label whose property "heading" is
// true is a heading.
void ApplyFormStyle();

// Forms are drawn for a work area of 1024 by 768 pixels, and grow and shrink with it as the stage does: their type,
// lengths, margins and signs. The desktop window tells the size it covers; until it does, forms fit the main screen's
// work area. Forms that are open keep the lengths that they were made with.
void FitFormsTo(QSize work_area);
// How much larger than on 1024 by 768 forms are drawn now.
double FormScale();
// A length in a form, given as it is on 1024 by 768.
int FormPixels(double pixels);
QSize FormSize(QSize pixels);
// A style sheet with every length ("12px") given as it is on 1024 by 768.
QString FormStyleSheet(const QString& sheet);

enum class MessageIcon { None, Information, Question, Warning, Error };

// The text is plain. An empty title gives the program's name.
void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::None, const QString& title = {});
// True for "Có". Enter and Esc both answer "Không".
bool AskYesNo(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::Question,
              const QString& title = {});
enum class Reply { Yes, No, Cancel };
// Enter and Esc both answer "Hủy bỏ".
Reply AskYesNoCancel(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::Question,
                     const QString& title = {});
// The same with buttons that say what they do, such as "Lưu với tên khác"; an empty word keeps the usual one.
struct ReplyWords {
  QString Yes;
  QString No;
  QString Cancel;
};
Reply AskYesNoCancel(QWidget* parent, const QString& text, const ReplyWords& words,
                     MessageIcon icon = MessageIcon::Question, const QString& title = {});

// The path of a file that the user chooses, empty if none. The dialog starts in the folder `start`, or where `start` is
// a file, in its folder with its name. Its name box takes Vietnamese typed the Telex way, as the program's own boxes
// do. A file chosen to save into may exist; the caller asks before it writes over one. A name typed without a suffix
// gets the `suffix`, when one is given, so that a file is found by its name alone.
enum class FileChoice { Open, Save };
QString ChooseFile(QWidget* parent, FileChoice choice, const QString& title, const QString& start,
                   const QString& filter, const QString& suffix = {});

}  // namespace quorvia
