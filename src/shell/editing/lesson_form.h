#pragma once

#include <QDialog>

#include "lessons/lesson.h"
#include "platform/form_controls.h"

class QCheckBox;
class QFormLayout;
class QGroupBox;

namespace quorvia {

// What the new-lesson window and the lesson-information window share: the lesson's texts and its passwords.
class LessonForm : public QDialog {
 protected:
  struct TypedTwice {
    PasswordLine* Password;
    PasswordLine* Confirmation;

    void Fill(const QString& password) const;
    bool Agrees() const { return Password->Text() == Confirmation->Text(); }
  };

  // The form begins as an empty frame of that heading, over an empty frame of passwords.
  LessonForm(QWidget* parent, const QString& name, const QString& caption, const QString& heading);

  void AddTextRows(const QString& title_name, const QString& description_name);
  PasswordLine* AddPasswordRow(const QString& name, const QString& label);
  void AddNewPasswordRows(const QString& read_label, const QString& read_confirmation_label);
  // Puts the form together once it has all its rows; Tab then goes from the top to the bottom.
  void LayOut(QLayout* buttons);

  // The message for what is wrong with the new passwords; empty when nothing is.
  QString NewPasswordFault(const QString& too_long_message) const;
  // The lesson with the texts and passwords that are typed, dated `today`.
  LessonHeader Filled(LessonHeader lesson, QDate today) const;

  QFormLayout* rows_;
  StoredLine* title_;
  StoredParagraph* description_;
  StoredLine* author_;
  QCheckBox* use_passwords_;
  TypedTwice read_password_;
  TypedTwice edit_password_;

 private:
  QFormLayout* password_rows_;
};

}  // namespace quorvia
