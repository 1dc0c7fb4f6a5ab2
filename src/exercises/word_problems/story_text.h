#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace quorvia {

// A story's text with its placeholders filled, every occurrence and in their exact case, and "+" written as ",".
QString FillStory(QString text, const std::vector<std::pair<QString, QString>>& fillers);

}  // namespace quorvia
