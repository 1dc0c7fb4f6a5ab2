#include "platform/form_controls.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QValidator>

#include "core/files/tcvn3.h"

namespace quorvia {
namespace {

// Far more than a password may have, so that a long one is refused with a message rather than cut unseen.
constexpr int kPasswordBoxWidth = 255;

QString Storable(const QString& text) {
  return Compose(text).removeIf([](QChar character) { return !FitsTcvn3(character); });
}

// What is too much is taken from before the cursor, where it has just been typed or pasted.
void MakeStorable(QString& text, int& cursor, int width) {
  const QString before_cursor = Storable(text.left(cursor));
  text = Storable(text);
  cursor = static_cast<int>(std::min(before_cursor.size(), text.size()));
  const int excess = std::clamp(static_cast<int>(text.size()) - width, 0, cursor);
  cursor -= excess;
  text.remove(cursor, excess).truncate(width);
}

class StorableValidator final : public QValidator {
 public:
  StorableValidator(QObject* parent, int width) : QValidator(parent), width_(width) {}

  State validate(QString& text, int& cursor) const override {
    MakeStorable(text, cursor, width_);
    return Acceptable;
  }

 private:
  int width_;
};

class VisibleValidator final : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& text, int& cursor) const override {
    const auto is_invisible = [](QChar character) { return character.category() == QChar::Other_Format; };
    cursor -= static_cast<int>(std::count_if(text.begin(), text.begin() + cursor, is_invisible));
    text.removeIf(is_invisible);
    return Acceptable;
  }
};

}  // namespace

void DropInvisibleCharacters(QLineEdit& box) { box.setValidator(new VisibleValidator(&box)); }

QPushButton* MakeCommandButton(const QString& name, const QString& caption, std::function<void()> command) {
  auto* button = MakeControl<QPushButton>(name, caption);
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, button, std::move(command));
  return button;
}

QLayout* MakeButtonRow(std::initializer_list<QWidget*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QWidget* button : buttons) row->addWidget(button);
  return row;
}

StoredLine::StoredLine(int width) { setValidator(new StorableValidator(this, width)); }

PasswordLine::PasswordLine() : StoredLine(kPasswordBoxWidth) { setEchoMode(Password); }

StoredParagraph::StoredParagraph(int width) {
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, [this, width] {
    QString text = toPlainText();
    int position = textCursor().position();
    MakeStorable(text, position, width);
    if (text == toPlainText()) return;
    setPlainText(text);
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
  });
}

QSize StoredParagraph::sizeHint() const {
  constexpr int kLines = 2;
  constexpr int kMargins = 16;
  return {QPlainTextEdit::minimumSizeHint().width(), kLines * fontMetrics().lineSpacing() + kMargins};
}

void StoredParagraph::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return event->ignore();
  QPlainTextEdit::keyPressEvent(event);
}

}  // namespace quorvia
