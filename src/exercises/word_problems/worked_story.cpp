/*
 * Places the parts of a written story down the board. StoryColumn keeps a running top_, which
 * notes, stories, captions and rows move down, while headings and the answer row leave it alone.
 * It also remembers whether a row came last, since a caption then starts higher.
 */
#include "exercises/word_problems/worked_story.h"

#include <algorithm>
#include <cmath>

#include "platform/stage/figure.h"
#include "platform/stage/label.h"

namespace quorvia {

using namespace story_look;

namespace {
// The narrowest that a story may be wrapped, as a share of its width.
constexpr double kNarrowestShare = 0.75;
constexpr double kSentenceRise = 30;
}  // namespace

double PlaceStory(Figure& work, const QString& text, double width, double top) {
  auto& story = Named("LblDeB", work.Add<Label>(text, kStory, QRectF(0, top, width, 0), Qt::AlignLeft | Qt::AlignTop));
  story.SetWidth(width);
  // Lets the wrap width range from 0.75 of the given width up to the readable width, if that is
  // larger.
  work.WrapFirst(story, width * kNarrowestShare, std::max(width, work.ReadableWidth()));
  return story.Rect().height();
}

StoryColumn::StoryColumn(Figure& work, WorkedSolution& answer, double width, double indent)
    : work_(&work), answer_(&answer), width_(width), indent_(indent) {}

void StoryColumn::Note(const QString& text) {
  auto& note = work_->Add<Label>(text, kNote);
  note.setPos(0, top_);
  top_ += note.Rect().height() + kGap;
}

void StoryColumn::Story(const QString& text) { top_ += PlaceStory(*work_, text, width_, top_) + kGap; }

Label& StoryColumn::Heading(const QString& text, double middle) {
  auto& label = work_->Add<Label>(text, kHeading);
  label.setPos(0, middle - label.Rect().height() / 2);
  return label;
}

void StoryColumn::Caption(const QString& text) {
  auto& label = work_->Add<Label>(text, kWords);
  label.setPos(indent_, SentenceTop());
  // Measured from the label's real bottom, so the rise is not carried further down.
  top_ = label.Area().bottom() + kGap / 2;
  follows_row_ = false;
}

double StoryColumn::SentenceTop() const { return follows_row_ ? top_ - kSentenceRise : top_; }

// Advances 940, or 1040 when the row holds a decimal.
void StoryColumn::Place(SolutionRow& row) {
  row.Place(indent_, top_ + kBoxHeight / 2);
  top_ += kRowPitch + (row.HoldsDecimal() ? kCommaRoom : 0);
  follows_row_ = true;
}

// Starts at the indent, or further right if the heading would reach into the row.
void StoryColumn::PlaceAnswer(SolutionRow& row, const Label& heading) {
  row.Place(std::max(indent_, heading.Area().right() + kGap), top_ + kBoxHeight / 2);
}

}  // namespace quorvia
