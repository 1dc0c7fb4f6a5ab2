#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

class QLayout;
class QPushButton;

// Controls that several forms use. Each is made with the name by which tests find it.
namespace quorvia {

template <typename Widget, typename... Args>
Widget* MakeControl(const QString& name, Args&&... args) {
  auto* widget = new Widget(std::forward<Args>(args)...);
  widget->setObjectName(name);
  return widget;
}

// Enter does not press it until it is made the default button.
QPushButton* MakeCommandButton(const QString& name, const QString& caption, std::function<void()> command);

// The buttons at the right end of a row.
QLayout* MakeButtonRow(std::initializer_list<QWidget*> buttons);

// Takes the characters that cannot be seen, such as a zero-width space that came along with a number copied from a
// web page, out of a text that is typed or pasted into a box, and keeps the cursor where it was among the others.
void DropInvisibleCharacters(QString& text, int& cursor);

// The box's text with its no-break spaces, such as those between the groups of "100 000", which toPlainText turns into
// spaces that may break a line.
QString StoredText(const QPlainTextEdit& box);

// Where Telex marks letters: in every word, or only in a word that may be Vietnamese, as in a name, where "Desktop"
// and "Documents" keep the keys that typed them.
enum class TelexWords { All, VietnameseOnly };

// From now on the box takes a name typed the Telex way, as a lesson's file name box does, where it is a box that
// belongs to another, such as the file name box of a file dialog.
void TypeNameTelexIn(QLineEdit& box);

// The boxes below are for texts that go into a file. They join letters with their tone marks, and take neither a
// character that the files' code page lacks, nor a control character or one that cannot be seen, nor more marks on a
// letter than Vietnamese puts there, nor more than the `width` codes that the file holds (a code a letter, but for the
// few that are spelt with two): what they show is what is stored. They take Vietnamese typed the Telex way, as the
// pupils' word boxes do; an input method of the system, when one is at work, sends its letters composed.

class StoredLine : public QLineEdit {
 public:
  explicit StoredLine(int width, const QString& dropped = {});

  QString Text() const { return text().trimmed(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

  bool types_telex_ = true;
  TelexWords telex_words_ = TelexWords::All;
};

// The name of a lesson's file, without its folder. Only its Vietnamese words take Telex marks.
class FileNameLine final : public StoredLine {
 public:
  FileNameLine();
};

// Shows an asterisk for each character.
class PasswordLine final : public StoredLine {
 public:
  PasswordLine();
};

// Wraps a long text, but leaves Enter and Tab to its window.
class StoredParagraph final : public QPlainTextEdit {
 public:
  explicit StoredParagraph(int width);

  QString Text() const { return StoredText(*this).trimmed(); }

 private:
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quorvia
