#include "platform/form_controls.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCompleter>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QValidator>

#include <numeric>
#include <optional>

#include "core/files/tcvn3.h"
#include "platform/telex.h"

namespace quorvia {
namespace {

// Far more than a password may have, so that a long one is refused with a message rather than cut unseen.
constexpr int kPasswordBoxWidth = 255;
// A disk takes names of 255 bytes, a Vietnamese letter takes up to three of them, ".math" may be added, and a save
// writes first under the name with 16 bytes more.
constexpr int kFileNameWidth = 75;

constexpr QStringView kToneMarks = u"\u0300\u0301\u0303\u0309\u0323";

// A letter keeps at most one tone mark and one other mark, such as those of ă, â and ơ, as Vietnamese writes it: a run
// of marks would stack up into a column. Only a letter that marks follow is taken apart.
QString WithVietnameseMarks(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  for (qsizetype start = 0, end = 0; start < text.size(); start = end) {
    end = start + 1;
    while (end < text.size() && text[end].isMark()) ++end;
    if (end == start + 1) {
      kept += text[start];
      continue;
    }
    bool has_tone = false;
    bool has_shape = false;
    QString letter;
    for (const QChar part : text.sliced(start, end - start).normalized(QString::NormalizationForm_D)) {
      if (!part.isMark()) {
        has_tone = has_shape = false;
        letter += part;
        continue;
      }
      bool& has = kToneMarks.contains(part) ? has_tone : has_shape;
      if (!has) letter += part;
      has = true;
    }
    kept += letter.normalized(QString::NormalizationForm_C);
  }
  return kept;
}

// Neither a control character nor one that cannot be seen, such as a zero-width space or a mark of writing direction,
// goes into a file; a tab or a line break that came along with a pasted text leaves a space.
QString Storable(const QString& text, QStringView dropped) {
  QString visible = text;
  for (QChar& character : visible) {
    if (character.category() == QChar::Other_Control && character.isSpace()) character = u' ';
  }
  visible.removeIf([](QChar character) {
    return character.category() == QChar::Other_Control || character.category() == QChar::Other_Format;
  });
  return WithVietnameseMarks(Compose(visible).removeIf(
      [dropped](QChar character) { return dropped.contains(character) || !FitsTcvn3(character); }));
}

// A file holds `width` codes, one for most letters. What is too much is taken from before the cursor, where it has just
// been typed or pasted.
void MakeStorable(QString& text, int& cursor, int width, QStringView dropped = {}) {
  const QString before_cursor = Storable(text.left(cursor), dropped);
  text = Storable(text, dropped);
  cursor = static_cast<int>(std::min(before_cursor.size(), text.size()));
  qsizetype excess = std::accumulate(text.begin(), text.end(), qsizetype(-width),
                                     [](qsizetype sum, QChar character) { return sum + Tcvn3Size(character); });
  int kept_before = cursor;
  while (excess > 0 && kept_before > 0) excess -= Tcvn3Size(text[--kept_before]);
  text.remove(kept_before, cursor - kept_before);
  cursor = kept_before;
  while (excess > 0) {
    excess -= Tcvn3Size(text.back());
    text.chop(1);
  }
}

// How the text before the cursor changes when the key is typed, the Telex way: from `From` on it becomes `Text`. None
// where the key is only added, or is no letter.
struct TelexChange {
  int From = 0;
  QString Text;
};

std::optional<TelexChange> TelexChangeOf(const QString& before, const QKeyEvent& event, QString* word_keys = nullptr) {
  const QString typed = event.text();
  if (typed.size() != 1 || !typed[0].isLetter() || (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
    return std::nullopt;
  }
  const QString composed =
      word_keys ? ComposeTelexInVietnamese(before, typed[0], *word_keys) : ComposeTelex(before, typed[0]);
  if (composed == before + typed) return std::nullopt;
  int same = 0;
  while (same < before.size() && same < composed.size() && before[same] == composed[same]) ++same;
  return TelexChange{same, composed.mid(same)};
}

// The keys that typed the last word of a name box, kept with the box.
constexpr char kWordKeys[] = "telexWordKeys";

// Makes the change that the key makes, the Telex way, and says whether there was one. A key that replaces a selection
// is taken as it is. In a name only Vietnamese words take marks.
bool TypeTelex(QLineEdit& box, const QKeyEvent& event, TelexWords words) {
  if (box.hasSelectedText()) return false;
  const bool in_name = words == TelexWords::VietnameseOnly;
  QString keys = in_name ? box.property(kWordKeys).toString() : QString();
  const std::optional<TelexChange> change =
      TelexChangeOf(box.text().left(box.cursorPosition()), event, in_name ? &keys : nullptr);
  if (in_name) box.setProperty(kWordKeys, keys);
  if (!change) return false;
  box.setSelection(change->From, box.cursorPosition() - change->From);
  box.insert(change->Text);
  return true;
}

// Telex for a name box that belongs to another, such as that of a file dialog. The keys that the box's list of
// completions takes while it shows are the box's too.
class TelexTyping final : public QObject {
 public:
  explicit TelexTyping(QLineEdit& box) : QObject(&box), box_(box) {}

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    return event->type() == QEvent::KeyPress &&
           TypeTelex(box_, static_cast<const QKeyEvent&>(*event), TelexWords::VietnameseOnly);
  }

 private:
  QLineEdit& box_;
};

class StorableValidator final : public QValidator {
 public:
  StorableValidator(QObject* parent, int width, QString dropped)
      : QValidator(parent), width_(width), dropped_(std::move(dropped)) {}

  State validate(QString& text, int& cursor) const override {
    MakeStorable(text, cursor, width_, dropped_);
    return Acceptable;
  }

 private:
  int width_;
  QString dropped_;
};

}  // namespace

QString StoredText(const QPlainTextEdit& box) {
  QString text = box.document()->toRawText();
  for (QChar& character : text) {
    if (character == QChar::ParagraphSeparator || character == QChar::LineSeparator) character = u'\n';
  }
  return text;
}

void DropInvisibleCharacters(QString& text, int& cursor) {
  const auto is_invisible = [](QChar character) { return character.category() == QChar::Other_Format; };
  cursor -= static_cast<int>(std::count_if(text.begin(), text.begin() + cursor, is_invisible));
  text.removeIf(is_invisible);
}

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

StoredLine::StoredLine(int width, const QString& dropped) { setValidator(new StorableValidator(this, width, dropped)); }

void TypeNameTelexIn(QLineEdit& box) {
  auto* telex = new TelexTyping(box);
  box.installEventFilter(telex);
  if (QCompleter* completer = box.completer()) completer->popup()->installEventFilter(telex);
}

void StoredLine::keyPressEvent(QKeyEvent* event) {
  if (!types_telex_ || !TypeTelex(*this, *event, telex_words_)) QLineEdit::keyPressEvent(event);
}

// Neither a slash, which parts folders, nor a character of another code page than the lesson's.
FileNameLine::FileNameLine() : StoredLine(kFileNameWidth, "/") { telex_words_ = TelexWords::VietnameseOnly; }

// A password is typed letter by letter, as it was set.
PasswordLine::PasswordLine() : StoredLine(kPasswordBoxWidth) {
  types_telex_ = false;
  setEchoMode(Password);
}

StoredParagraph::StoredParagraph(int width) {
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, [this, width] {
    QString text = StoredText(*this);
    int position = textCursor().position();
    MakeStorable(text, position, width);
    if (text == StoredText(*this)) return;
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
  QTextCursor cursor = textCursor();
  const std::optional<TelexChange> change =
      cursor.hasSelection() ? std::nullopt
                            : TelexChangeOf(cursor.block().text().left(cursor.positionInBlock()), *event);
  if (!change) return QPlainTextEdit::keyPressEvent(event);
  cursor.setPosition(cursor.block().position() + change->From, QTextCursor::KeepAnchor);
  cursor.insertText(change->Text);
  setTextCursor(cursor);
}

}  // namespace quorvia
