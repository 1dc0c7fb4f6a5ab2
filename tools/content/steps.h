#pragma once

#include <QDir>

// The steps of the content builder. Each turns one folder of content/ into files of the program folder, and throws
// ContentError when a source is faulty.
namespace quorvia::content {

// Turns the outline of each topic into its catalogue file, and all of them into the catalogue in use.
void BuildCatalogue(const QDir& source, const QDir& program);
// Writes those sample lessons that the program folder lacks, or holds older than their plan or the catalogue. The
// catalogue must have been built.
void BuildLessons(const QDir& source, const QDir& program);
// Copies a tree into Common/ as it is.
void CopyTree(const QDir& source, const QDir& program);
// Writes each UTF-8 table under Common/ in TCVN3, under the name that the program reads: "A/b.txt" becomes "A/b.gif".
void BuildTables(const QDir& source, const QDir& program);
// Copies the teacher's guide beside the program.
void CopyHelp(const QDir& source, const QDir& program);
// Has espeak-ng speak the number words that words.txt lists, and the counting sounds.
void RecordSpeech(const QDir& source, const QDir& program);
// Renders the animals and objects that pictures.txt lists from the emoji font.
void RenderEmoji(const QDir& source, const QDir& program);
// Plays the notes of tunes.txt into sound files.
void SynthesiseTunes(const QDir& source, const QDir& program);

}  // namespace quorvia::content
