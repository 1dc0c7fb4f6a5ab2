#pragma once

#include <QString>

// Vietnamese typed on a plain keyboard, the Telex way: aa, ee, oo, aw, ow, uw and dd give â, ê, ô, ă, ơ, ư and đ;
// s, f, r, x and j give the five tones and z removes one. A mark may be typed anywhere after its letter, and typing it
// again takes it back.
namespace quorvia {

// What a text becomes when one more key is typed at its end. Only its last word can change.
QString ComposeTelex(const QString& text, QChar key);

// The keys that type a text: "bayr trawm" for "bảy trăm".
QString TelexKeys(const QString& text);

// Whether a word, as far as it is typed, may be or begin a Vietnamese syllable: a consonant that begins syllables, one
// run of vowels, and the beginning of a consonant that ends them. "Desk" and "Documents" may not.
bool MayBeVietnamese(const QString& word);

// What a text becomes when one more key is typed at its end where only Vietnamese words take marks: a word that may be
// no Vietnamese syllable shows the keys that typed it, as "Desktop" does. `keys` are those that typed the text's last
// word, and take the key; keys that do not give that word are taken for the word's own.
QString ComposeTelexInVietnamese(const QString& text, QChar key, QString& keys);

}  // namespace quorvia
