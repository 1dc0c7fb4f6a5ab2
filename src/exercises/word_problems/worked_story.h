#pragma once

#include <QString>

#include <vector>

#include "exercises/word_problems/template_work.h"
#include "platform/look.h"
#include "platform/stage/screen.h"
#include "services/blocks/lines/solution_row.h"
#include "services/classroom.h"
#include "services/frame/exercise_window.h"
#include "services/frame/frame_options.h"
#include "services/palette.h"
#include "services/type_scale.h"

// The look and the layout that the word problems solved in writing share: the story across the board, headings at the
// left, sentences and lines of boxes indented after them, from the top down.
namespace quorvia {

class Figure;
class Item;
class Label;

namespace story_look {
inline const TextStyle kStory{
    .Points = type::kDense.Story(), .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};
inline const TextStyle kHeading{.Points = type::kDense.Heading(), .Colour = palette::kHeading.OnBoard};
inline const TextStyle kWords{
    .Points = type::kDense.Story(), .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans, .Bold = false};
inline const TextStyle kNote{
    .Points = type::kDense.Note(), .Colour = palette::kSolution.OnBoard, .Typeface = Face::Sans, .Bold = false};
inline const TextStyle kEntry{
    .Points = type::kDense.Entry(), .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans};
inline constexpr double kBoxHeight = 540;
inline const SolutionRowStyle kRow{.Given = kWords, .Entry = {.Text = kEntry}, .BoxHeight = kBoxHeight, .Gap = 70};
inline constexpr double kGap = 110;
// The stories worked in lines of decimal numbers: the width of their column, the indent of its lines, and the keys
// of the numbers and of the signs; most of them take the keypad of the numbers and those signs.
inline constexpr double kDecimalColumnWidth = 9000;
inline constexpr double kDecimalIndent = 1100;
inline constexpr auto kDecimalKeys = "0123456789,";
inline constexpr auto kTimesOrDivideKeys = "x:";
inline constexpr auto kDecimalKeypad = "SoNhanChiaPhay.swf";
// A line of boxes with room under it for their solution, which stands an eighth of its size from its box, and as far
// from the boxes or the sentence of the next line.
inline constexpr double kSolutionRoom = 400;
inline constexpr double kSolutionGap = 60;
inline constexpr double kRowPitch = kBoxHeight + kSolutionRoom;
// More room under a row whose solutions may be decimals, for the tail of the comma.
inline constexpr double kCommaRoom = 100;
}  // namespace story_look

// The frame of a story solved in writing: the wide board beside the column of keys, which stays hidden until a box
// is chosen; `pictures` is the pair of feedback pictures.
inline FrameOptions WrittenStoryFrame(int background, const QString& keypad, const InputRequest& input,
                                      FeedbackPictures pictures = FeedbackPictures::Right) {
  return {.Background = background,
          .Layout = kWideBoardWithTallWork,
          .Keypad = keypad,
          .Pictures = pictures,
          .Input = input,
          .Lock = TypingLock::HiddenKeypad};
}

// A window whose story is solved in writing in `answer_`, on that frame; the solution shows under the boxes that were
// wrong.
class WrittenStoryWindow : public ExerciseWindow {
 protected:
  WrittenStoryWindow(Classroom& classroom, int background, const QString& keypad, const InputRequest& input,
                     FeedbackPictures pictures = FeedbackPictures::Right)
      : ExerciseWindow(classroom, WrittenStoryFrame(background, keypad, input, pictures)) {}

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (answer_) answer_->ShowSolution(shown);
  }

  // The instruction over the story, and the empty solution that the layout fills.
  WorkedSolution& StartSolution(const QString& instruction) {
    Frame().SetInstruction(instruction);
    answer_ = &SetAnswer<WorkedSolution>();
    answer_->SetSolutionGap(story_look::kSolutionGap);
    return *answer_;
  }

  WorkedSolution* answer_ = nullptr;  // none while the problem cannot be shown
};

// A written story drawn from a table of stories, which is read again for each problem.
template <typename Record>
class StoryTableWindow : public WrittenStoryWindow {
 protected:
  using Reader = Result<std::vector<Record>> (*)(const QString& path);

  StoryTableWindow(Classroom& classroom, int background, const QString& keypad, const InputRequest& input,
                   const char* file, Reader read, FeedbackPictures pictures = FeedbackPictures::Right)
      : WrittenStoryWindow(classroom, background, keypad, input, pictures), file_(file), read_(read) {}

  // The stories of the table; none when it cannot be read.
  std::vector<Record> Stories() { return LoadTemplates(Display().Media(), file_, read_); }

  // The teacher's problem is shown whether or not the table could be read for the last one.
  void OpenTeacherInput() override {
    missing_stories_ = false;
    ExerciseWindow::OpenTeacherInput();
  }

  bool missing_stories_ = false;  // the problem was drawn without the table

 private:
  const char* file_;
  Reader read_;
};

// The story at `top`, `width` wide and as tall as its wrapped lines; returns its height. Once the board is laid out,
// the story takes fewer lines or more, as lets the board be fitted largest.
double PlaceStory(Figure& work, const QString& text, double width, double top);

// A board laid out from the top down, whose lines stand `indent` from the left.
class StoryColumn {
 public:
  StoryColumn(Figure& work, WorkedSolution& answer, double width, double indent);

  // Why the problem is not as it would be, above the story.
  void Note(const QString& text);
  void Story(const QString& text);
  // A heading at the left whose middle stands at `middle`.
  Label& Heading(const QString& text, double middle);
  // A heading beside the sentence that follows it.
  void WorkingHeading(const QString& text) { Heading(text, SentenceTop() + story_look::kWords.LineHeight() / 2); }
  // A sentence at the indent.
  void Caption(const QString& text);
  SolutionRow Row() const { return SolutionRow(*work_, *answer_, story_look::kRow); }
  // The row at the indent, and room under it for its solution.
  void Place(SolutionRow& row);
  // "Đáp số:" and beside it the row that `fill` writes.
  template <typename Fill>
  void Answer(Fill fill) {
    const Label& heading = Heading("Đáp số:", top_ + story_look::kBoxHeight / 2);
    SolutionRow row = Row();
    fill(row);
    PlaceAnswer(row, heading);
  }

  double Indent() const { return indent_; }
  double& Top() { return top_; }

 private:
  void PlaceAnswer(SolutionRow& row, const Label& heading);
  // Where the next sentence begins: one after a row of boxes rises into the room left for the row's solution by
  // the leading over its letters, which holds no ink.
  double SentenceTop() const;

  Figure* work_;
  WorkedSolution* answer_;
  double width_;
  double indent_;
  double top_ = 0;
  bool follows_row_ = false;
};

}  // namespace quorvia
