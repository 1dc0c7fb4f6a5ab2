#include <QHash>

#include <functional>
#include <memory>

#include "platform/media/movie.h"
#include "services/answers/boxes/character_boxes.h"
#include "services/answers/boxes/either_order_fields.h"
#include "services/answers/boxes/single_field.h"
#include "services/answers/boxes/two_unit_boxes.h"
#include "support/testing.h"

namespace quorvia {
namespace {

// Three boxes of one kind, each of which holds "12" when full (one character, "1", in a row of single characters).
// Words are left out: a full box of a word waits for a tone mark before it leads on.
struct BoxKind {
  const char* Name;
  std::function<std::unique_ptr<BoxAnswer>(Item& page)> Make;
  QString Full;  // what fills a box
};

std::vector<BoxKind> Kinds() {
  const BoxRules number{.Expected = "12", .MaxLength = 2};
  const auto three = [](BoxAnswer& answer, Item& page, const BoxRules& rules) {
    for (int i = 0; i < 3; ++i) answer.AddBox(page, {i * 600.0, 0, 500, 500}, rules);
  };
  return {
      {"character boxes",
       [](Item& page) {
         auto boxes = std::make_unique<CharacterBoxes>(Order::RightToLeft);
         boxes->AddRun(page, {0, 0, 1500, 500}, "111", kDigitsAndComma);
         return std::unique_ptr<BoxAnswer>(std::move(boxes));
       },
       "1"},
      {"fields",
       [=](Item& page) {
         auto fields = std::make_unique<Fields>();
         three(*fields, page, number);
         return std::unique_ptr<BoxAnswer>(std::move(fields));
       },
       "12"},
      {"fields in either order",
       [=](Item& page) {
         auto fields = std::make_unique<EitherOrderFields>();
         three(*fields, page, number);
         fields->AllowEitherOrder(0, 1);
         return std::unique_ptr<BoxAnswer>(std::move(fields));
       },
       "12"},
      {"numbers written from their units",
       [](Item& page) {
         auto numbers = std::make_unique<TwoUnitBoxes>();
         for (int i = 0; i < 3; ++i) {
           numbers->AddNumber(page, {i * 600.0, 0, 500, 500}, 21, TwoUnitBoxes::Writing::UnitsFirst);
         }
         return std::unique_ptr<BoxAnswer>(std::move(numbers));
       },
       "12"},
  };
}

QString Texts(const BoxAnswer& answer) {
  QStringList texts;
  for (int i = 0; i < answer.Count(); ++i) texts.append(answer.Box(i).Text());
  return texts.join(u'|');
}

void TypeText(BoxAnswer& answer, const QString& text) {
  for (const QChar key : text) answer.Type(key);
}

// Runs `test` on new boxes of every kind, once erasing with Backspace and once with the keypad's erase key; `erase`
// presses that key, and `context` names the kind and the key.
void ForEachKindAndEraseKey(
    const std::function<void(const BoxKind& kind, BoxAnswer& answer, const std::function<void()>& erase,
                             const QString& context)>& test) {
  for (const bool keypad : {false, true}) {
    for (const BoxKind& kind : Kinds()) {
      Item page(nullptr);
      const std::unique_ptr<BoxAnswer> answer = kind.Make(page);
      const auto erase = [&] { keypad ? answer->KeypadKey(kEraseKey) : answer->ControlKey(Qt::Key_Backspace); };
      test(kind, *answer, erase, QString("%1, %2").arg(kind.Name, keypad ? "erase key" : "Backspace"));
    }
  }
}

// Backspace and the keypad's erase key do one thing in every kind of box: in a box with text they take one character
// back, and in an empty box, such as the one to which a full box has just led, they go back to the box before and
// take its last character back.
TEST(EraseKey, TakesBackOneCharacterAndGoesBackFromAnEmptyBox) {
  ForEachKindAndEraseKey([](const BoxKind& kind, BoxAnswer& answer, const auto& erase, const QString& context) {
    const QString less = kind.Full.chopped(1);
    TypeText(answer, kind.Full);
    ASSERT_EQ(answer.CurrentBox(), 1) << context;
    erase();
    EXPECT_EQ(Texts(answer), less + "||") << context << ": right after the full box led on";
    EXPECT_EQ(answer.CurrentBox(), 0) << context;
    TypeText(answer, kind.Full.right(1));
    EXPECT_EQ(answer.CurrentBox(), 1) << context;
    answer.ControlKey(Qt::Key_Tab);  // taken as the move that the full box made
    erase();                         // in an empty box, not right after the move
    EXPECT_EQ(Texts(answer), less + "||") << context << ": from the empty box after it";
    erase();
    erase();
    EXPECT_EQ(Texts(answer), "||") << context << ": an empty first box stays";
    EXPECT_EQ(answer.CurrentBox(), 0) << context;
  });
}

// A box mended in the middle leads on to the next empty box after it, past the filled ones; where every box after it
// is filled, to the box just after it, whose text the next key replaces. Tab pressed right after does not move again.
TEST(EraseKey, AMendedBoxLeadsOnToTheNextEmptyBoxOrReplacesTheNext) {
  for (const BoxKind& kind : Kinds()) {
    Item page(nullptr);
    const std::unique_ptr<BoxAnswer> answer = kind.Make(page);
    TypeText(*answer, kind.Full + kind.Full);
    ASSERT_EQ(answer->CurrentBox(), 2) << kind.Name;
    answer->SetCurrentBox(0);
    answer->ControlKey(Qt::Key_Backspace);  // no box before the first: it erases in its own
    TypeText(*answer, kind.Full.right(1));
    EXPECT_EQ(answer->CurrentBox(), 2) << kind.Name << ": the empty box, past the filled one";

    TypeText(*answer, kind.Full);
    answer->SetCurrentBox(0);
    answer->ControlKey(Qt::Key_Backspace);
    TypeText(*answer, kind.Full.right(1));
    EXPECT_EQ(answer->CurrentBox(), 1) << kind.Name << ": every box after it is filled";
    answer->ControlKey(Qt::Key_Tab);
    EXPECT_EQ(answer->CurrentBox(), 1) << kind.Name;
    TypeText(*answer, kind.Full.left(1));
    EXPECT_EQ(answer->Box(1).Text(), kind.Full.left(1)) << kind.Name << ": the next key replaced the text";
  }
}

// Enter goes on from a box that is not full, as Tab does, and stays in the last box. A box that Shift+Tab leads back
// to shows its text as the one that the next character replaces, in that box alone.
TEST(EnterKey, GoesOnAsTabDoesAndABoxGoneBackToIsTypedOver) {
  for (const BoxKind& kind : Kinds()) {
    Item page(nullptr);
    const std::unique_ptr<BoxAnswer> answer = kind.Make(page);
    if (kind.Full.size() > 1) {
      TypeText(*answer, kind.Full.left(1));
      answer->ControlKey(Qt::Key_Return);
      EXPECT_EQ(answer->CurrentBox(), 1) << kind.Name << ": on from a box that is not full";
      answer->SetCurrentBox(0);
      answer->ControlKey(Qt::Key_Backspace);
    }
    TypeText(*answer, kind.Full + kind.Full + kind.Full);
    answer->ControlKey(Qt::Key_Return);
    EXPECT_EQ(answer->CurrentBox(), 2) << kind.Name << ": in the last box";
    const QString full = answer->Box(0).Text();
    answer->ControlKey(Qt::Key_Backtab);
    TypeText(*answer, "0");
    EXPECT_EQ(Texts(*answer), full + "|0|" + full) << kind.Name << ": back by Shift+Tab";
  }
}

// A caret key in a box gone back to ends its band. A key that leaves the highlight there puts the caret in the box: a
// full box then takes no key and leads nowhere, as a text field of its length does, and a box with room takes the key
// at the caret. A box of one character has no caret: a key types it over. A key that leads to another box shows that
// box's text as the one to replace. No other box ever changes.
TEST(CaretKey, OnlyTheHighlightedBoxTakesTheNextKey) {
  for (const BoxKind& kind : Kinds()) {
    for (const auto& [key, name] : kCaretKeys) {
      Item page(nullptr);
      const std::unique_ptr<BoxAnswer> answer = kind.Make(page);
      TypeText(*answer, kind.Full + kind.Full + kind.Full);
      answer->ControlKey(Qt::Key_Backtab);
      answer->ControlKey(key);
      const int at = answer->CurrentBox();
      const AnswerBox& box = answer->Box(at);
      const QString context = QString("%1, %2 to box %3").arg(kind.Name, name).arg(at);
      const bool one_character = box.Rules().MaxLength == 1;
      QStringList expected = Texts(*answer).split(u'|');
      if (at != 1 || one_character) {
        expected[at] = "0";
      } else if (!box.IsFull()) {
        expected[at].insert(box.Caret(), u'0');
      }
      TypeText(*answer, "0");
      EXPECT_EQ(Texts(*answer), expected.join(u'|')) << context;
    }
  }
}

// Delete in a box whose text is shown as the one that the next key replaces, because the pupil went back to it or a
// full box led on to it, erases that text, and the next key stands alone there. Backspace there takes back one
// character, and at a caret that the pupil placed Delete erases the character after it.
TEST(DeleteKey, ErasesTheTextShownAsTheOneToReplace) {
  for (const BoxKind& kind : Kinds()) {
    Item page(nullptr);
    const std::unique_ptr<BoxAnswer> answer = kind.Make(page);
    TypeText(*answer, kind.Full + kind.Full + kind.Full);
    const QString full = answer->Box(0).Text();
    answer->ControlKey(Qt::Key_Backtab);
    answer->ControlKey(Qt::Key_Delete);
    EXPECT_EQ(Texts(*answer), full + "||" + full) << kind.Name << ": gone back to";
    TypeText(*answer, "0");
    EXPECT_EQ(Texts(*answer), full + "|0|" + full) << kind.Name << ": the key after Delete";

    answer->Clear();
    TypeText(*answer, kind.Full + kind.Full + kind.Full);
    answer->SetCurrentBox(0);
    answer->ControlKey(Qt::Key_Backspace);
    TypeText(*answer, kind.Full.right(1));
    ASSERT_EQ(answer->CurrentBox(), 1) << kind.Name << ": every box after it is filled";
    answer->ControlKey(Qt::Key_Delete);
    TypeText(*answer, "0");
    EXPECT_EQ(Texts(*answer), full + "|0|" + full) << kind.Name << ": led on to by a full box";

    if (full.size() == 1) continue;
    answer->Clear();
    TypeText(*answer, kind.Full + kind.Full + kind.Full);
    answer->ControlKey(Qt::Key_Backtab);
    answer->ControlKey(Qt::Key_Backspace);
    // One character, at the end or, in a number written from its units, at the front.
    EXPECT_EQ(answer->Box(1).Text().size(), full.size() - 1) << kind.Name << ": Backspace";
    EXPECT_EQ(Texts(*answer), full + u'|' + answer->Box(1).Text() + u'|' + full) << kind.Name << ": Backspace";
    answer->ControlKey(Qt::Key_Home);
    answer->ControlKey(Qt::Key_Delete);
    EXPECT_EQ(Texts(*answer), full + "||" + full) << kind.Name << ": Delete at the caret, after Home";
  }
}

// A key that a box keeps out, a sign where a number begins or a digit that finds a full box at its caret, leaves no
// trace, and a Backspace or the erase key right after it takes back that key and nothing else; the next one erases as
// ever.
TEST(RefusedKey, ABackspaceRightAfterItTakesBackThatKeyAlone) {
  ForEachKindAndEraseKey([](const BoxKind& kind, BoxAnswer& answer, const auto& erase, const QString& context) {
    TypeText(answer, kind.Full + "++");
    const QString full = answer.Box(0).Text();
    erase();
    erase();
    EXPECT_EQ(Texts(answer), full + "||") << context << ": two signs too soon, two taken back";
    EXPECT_EQ(answer.CurrentBox(), 1) << context;
    erase();
    EXPECT_EQ(Texts(answer), kind.Full.chopped(1) + "||") << context << ": then the digit typed last before";
    if (full.size() == 1) return;

    answer.Clear();
    TypeText(answer, kind.Full + kind.Full);
    answer.ControlKey(Qt::Key_Backtab);
    answer.ControlKey(Qt::Key_End);
    TypeText(answer, "3");
    erase();
    EXPECT_EQ(Texts(answer), full + u'|' + full + u'|') << context << ": a digit at the caret of a full box";
    EXPECT_EQ(answer.CurrentBox(), 1) << context;
    erase();
    EXPECT_EQ(Texts(answer), full + u'|' + full.chopped(1) + u'|') << context << ": then the one before the caret";
  });
}

// Presses keys as they are written to the robot: characters, and key names in braces, Shift with one or not.
void PressKeys(BoxAnswer& answer, const QString& keys) {
  static const QHash<QString, Qt::Key> kNames{{"Tab", Qt::Key_Tab},
                                              {"Shift+Tab", Qt::Key_Backtab},
                                              {"Left", Qt::Key_Left},
                                              {"Right", Qt::Key_Right},
                                              {"Home", Qt::Key_Home},
                                              {"End", Qt::Key_End},
                                              {"Backspace", Qt::Key_Backspace},
                                              {"Delete", Qt::Key_Delete}};
  for (qsizetype at = 0; at < keys.size(); ++at) {
    if (keys[at] != u'{') {
      answer.Type(keys[at]);
      continue;
    }
    const qsizetype close = keys.indexOf(u'}', at);
    const QString name = keys.mid(at + 1, close - at - 1);
    at = close;
    if (kNames.contains(name)) {
      answer.ControlKey(kNames[name]);
    } else {
      ASSERT_TRUE(name.startsWith("Shift+") && kNames.contains(name.mid(6))) << qPrintable(name);
      answer.ShiftedKey(kNames[name.mid(6)]);
    }
  }
}

struct TypingCase {
  const char* Keys;
  const char* Texts;  // of the boxes afterwards
};

// Keys as a child presses them and what the boxes then hold. A number of up to three digits, its sign and a number of
// two: the caret keys, Delete and Backspace at a caret within a box, a sign typed after a number however it was
// mended, and a selection made with Shift.
TEST(Typing, KeysLeaveTheBoxesHoldingWhatAChildMeant) {
  const TypingCase cases[] = {
      // Delete erases the character after the caret, Backspace the one before it.
      {"12{Left}{Delete}", "1||"},
      {"12{Left}{Backspace}", "2||"},
      {"12{Home}{Delete}", "2||"},
      {"12{Home}{Backspace}", "12||"},
      {"12{End}{Delete}", "12||"},
      {"12{End}{Backspace}", "1||"},
      {"12{Left}{Left}{Right}{Delete}", "1||"},
      {"12{Left}{Delete}{Delete}", "1||"},
      {"12{Left}3", "132||"},
      {"193{Shift+Tab}{End}{Left}{Delete}", "19||"},
      {"193{Shift+Tab}{Home}{Right}{Backspace}", "93||"},
      {"193{Shift+Tab}{Home}{Delete}5", "593||"},
      // A sign after a number goes on to its sign box, however the number was typed and mended.
      {"1{Backspace}93-42", "93|-|42"},
      {"19{Left}{Right}-42", "19|-|42"},
      {"19{Left}-42", "19|-|42"},
      {"12{Backspace}9-4", "19|-|4"},
      {"193{Shift+Tab}{End}{Backspace}3-42", "193|-|42"},
      {"193{Shift+Tab}{Home}+", "193|+|"},
      {"-19-4", "19|-|4"},
      // Shift with an arrow, Home or End selects, and the next key replaces the selection.
      {"41{Shift+Left}2", "42||"},
      {"41{Shift+Home}2", "2||"},
      {"41{Home}{Shift+Right}7", "71||"},
      {"41{Home}{Shift+End}7", "7||"},
      {"41{Shift+Left}{Shift+Left}{Delete}", "||"},
      {"41{Shift+Left}{Backspace}", "4||"},
      {"41{Shift+Left}a2", "42||"},
      {"41{Shift+Left}{Left}2", "241||"},
      {"41{Shift+Left}{Shift+Right}2", "412||"},
      {"41{Shift+Left}-", "41|-|"},
      {"41{Shift+Home}-", "41||"},
      {"193{Shift+Tab}{Shift+Left}5", "53||"},
      {"193{Shift+Tab}{End}{Shift+Left}5", "195||"},
      {"193-{Shift+Tab}{Shift+Left}+", "193|+|"},
  };
  for (const TypingCase& typing : cases) {
    Item page(nullptr);
    Fields fields;
    fields.AddBox(page, {0, 0, 900, 500}, {.Expected = "193", .MaxLength = 3});
    fields.AddBox(page, {1000, 0, 500, 500}, {.Expected = "-", .Accepts = "+-x:", .TranslatesSigns = true});
    fields.AddBox(page, {1600, 0, 700, 500}, {.Expected = "42", .MaxLength = 2});
    PressKeys(fields, typing.Keys);
    EXPECT_EQ(Texts(fields), QString(typing.Texts)) << typing.Keys;
  }
}

// In a number written from its units the caret starts in front of the digits: 21 as 1 and then 2.
TEST(Typing, DeleteAndBackspaceAtACaretInANumberWrittenFromItsUnits) {
  const TypingCase cases[] = {
      {"12{Right}{Delete}", "2|"}, {"12{Right}{Backspace}", "1|"}, {"12{End}{Backspace}", "2|"},
      {"12{Home}{Delete}", "1|"},  {"12{Shift+End}3", "3|"},
  };
  for (const TypingCase& typing : cases) {
    Item page(nullptr);
    TwoUnitBoxes numbers;
    for (int i = 0; i < 2; ++i)
      numbers.AddNumber(page, {i * 1000.0, 0, 900, 500}, 321, TwoUnitBoxes::Writing::UnitsFirst);
    PressKeys(numbers, typing.Keys);
    EXPECT_EQ(Texts(numbers), QString(typing.Texts)) << typing.Keys;
  }
}

}  // namespace
}  // namespace quorvia
