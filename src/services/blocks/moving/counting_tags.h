#pragma once

#include <QTimer>

#include <vector>

#include "platform/stage/item.h"

namespace quorvia {

// Tags that appear on objects one after another, as a finger counts them. Add it after the objects, so that it lies
// above them; its coordinates are its parent's.
class CountingTags : public Item {
 public:
  explicit CountingTags(Item* parent);

  // Tags appear in the order in which they are added.
  void AddNumber(qsizetype number, QPointF centre);
  // Marks an object as taken away.
  void AddCross(QPointF centre);

  // Counts from the first tag, over those that already show. Does nothing while a count is running.
  void Start();
  // Ends the count and hides every tag.
  void Reset();

  bool IsCounting() const { return timer_.isActive(); }
  qsizetype ShownCount() const;

 private:
  void AddTag(const QString& name, QPointF centre);
  void ShowNext();

  std::vector<Item*> tags_;
  std::size_t next_ = 0;
  QTimer timer_{this};
};

}  // namespace quorvia
