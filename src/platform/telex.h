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

}  // namespace quorvia
