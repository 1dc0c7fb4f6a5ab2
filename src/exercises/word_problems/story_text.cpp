/*
 * A later pair also replaces matches inside earlier fillers, and their "+" becomes a comma too.
 */
#include "exercises/word_problems/story_text.h"

namespace quorvia {

QString FillStory(QString text, const std::vector<std::pair<QString, QString>>& fillers) {
  for (const auto& [placeholder, filler] : fillers) text.replace(placeholder, filler, Qt::CaseSensitive);
  return text.replace(u'+', u',');
}

}  // namespace quorvia
