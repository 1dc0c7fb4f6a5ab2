/*
 * Creates hidden pictures in the order added and lets a timer reveal them one at a time, the first
 * after a full interval of 600 ms.
 */
#include "services/blocks/moving/counting_tags.h"

#include <algorithm>

#include "platform/media/picture.h"

namespace quorvia {
namespace {

constexpr int kStepMs = 600;
constexpr QRectF kTag{-225, -225, 450, 450};

}  // namespace

CountingTags::CountingTags(Item* parent) : Item(parent) {
  timer_.setInterval(kStepMs);
  connect(&timer_, &QTimer::timeout, this, [this] { ShowNext(); });
}

void CountingTags::AddNumber(qsizetype number, QPointF centre) { AddTag(QString::number(number), centre); }

void CountingTags::AddCross(QPointF centre) { AddTag("delete", centre); }

void CountingTags::AddTag(const QString& name, QPointF centre) {
  tags_.push_back(&Add<PictureItem>("AnhDem/Number/" + name + ".gif", kTag.translated(centre)));
  tags_.back()->hide();
}

// Hides nothing, so a repeated count leaves the tags of the last one visible unless Reset came
// before.
void CountingTags::Start() {
  if (IsCounting() || tags_.empty()) return;
  next_ = 0;
  timer_.start();
}

void CountingTags::Reset() {
  timer_.stop();
  for (Item* tag : tags_) tag->hide();
}

qsizetype CountingTags::ShownCount() const { return std::ranges::count_if(tags_, &Item::isVisible); }

// The index has no check of its own: Start refuses an empty list, and the timer stops at the last
// tag.
void CountingTags::ShowNext() {
  tags_[next_++]->show();
  if (next_ == tags_.size()) timer_.stop();
}

}  // namespace quorvia
