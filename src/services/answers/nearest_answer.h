#pragma once

#include <QStringList>

#include <functional>
#include <vector>

namespace quorvia {

// Where a refused answer is wrong. Of the right answers that the boxes may hold, such as each order in which the
// window lets two terms stand, the nearest to what the pupil wrote is the first of those that agree with it in the
// most boxes; the boxes that differ from it are wrong, and no other. `agrees(answer, box)` says whether a box holds
// what a right answer has there.
inline std::vector<bool> BoxesOffNearest(int answers, int boxes,
                                         const std::function<bool(int answer, int box)>& agrees) {
  int nearest = -1;
  int most = -1;
  for (int answer = 0; answer < answers; ++answer) {
    int agreeing = 0;
    for (int box = 0; box < boxes; ++box) agreeing += agrees(answer, box) ? 1 : 0;
    if (agreeing > most) {
      nearest = answer;
      most = agreeing;
    }
  }
  std::vector<bool> off(boxes, true);
  for (int box = 0; nearest >= 0 && box < boxes; ++box) off[box] = !agrees(nearest, box);
  return off;
}

// The same for right answers given as the texts of their boxes, which a box agrees with when it holds that text.
inline std::vector<bool> BoxesOffNearest(const std::vector<QStringList>& answers, const QStringList& written) {
  return BoxesOffNearest(static_cast<int>(answers.size()), static_cast<int>(written.size()),
                         [&](int answer, int box) { return answers[answer].value(box) == written[box]; });
}

}  // namespace quorvia
