#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/stage/figure.h"
#include "platform/stage/stage_window.h"
#include "services/answers/answer.h"
#include "services/frame/chrome.h"

namespace quorvia {

// The frame of every exercise: it makes problems, checks and scores answers, charges hints, asks whether to go on and
// takes the teacher's input. A window supplies its options and LayOutProblem, and overrides a step only where it
// departs from the frame.
class ExerciseWindow : public StageWindow {
 public:
  ExerciseWindow(Classroom& classroom, const FrameOptions& options);

  // Makes the first problem, shows the window and returns when it has ended.
  WindowEnd Run();
  // Lays out a problem that was not drawn, as a fresh try that is not counted.
  void Pose(const Problem& problem);

  const Problem& ShownProblem() const { return problem_; }
  const FrameOptions& Options() const { return options_; }
  // Null in a window that has no answer to judge.
  Answer* CurrentAnswer() const { return answer_.get(); }
  Chrome& Frame() { return chrome_; }

 protected:
  // Builds the problem on Page() or Work(), which are empty, and gives it an answer with SetAnswer.
  virtual void LayOutProblem(const Problem& problem) = 0;
  // The window's own draws for a new problem, after the generator's if there is one.
  virtual void MakeFormProblem(Problem& /*problem*/) {}
  // Before each problem is drawn, the first included: a window may clear slots or choose the problem code.
  virtual void BeforeDrawing(RunContext& /*context*/) {}

  // The buttons. OnButton sees every click first.
  virtual void OnButton(Command command);
  virtual void RedoProblem();
  // The verdict, or nothing when no check took place, as of an answer not yet entered.
  virtual std::optional<bool> CheckAnswer();
  virtual void ShowHint();
  virtual void NextProblem();
  virtual void OpenTeacherInput();

  // Shows or hides what was marked AsSolution.
  virtual void ShowCorrectAnswer(bool shown);
  // A step before the next problem is drawn, which may end the window instead, as HandOver does.
  virtual void BeforeNextProblem() {}
  // Ends the window so that the action's other window goes on with the exercise: its problem code is in the context,
  // and the count of problems and the run of right answers carry on.
  void HandOver();
  // Stops timers and speech; called at redo, before another problem and at the end.
  virtual void StopActivity() {}
  // The pupil has said no to going on.
  virtual void Decline();

  virtual void OnKeypad(const QString& command);
  void OnKey(const QKeyEvent& event) override;

  // The board's surface for this problem, in the board's coordinates.
  Item& Page() const { return *page_; }
  // A figure on the page that is fitted into the layout's work area once the problem is laid out.
  Figure& Work() const { return *work_; }
  // `room` on the page, below an instruction that takes two lines.
  QRectF BelowInstruction(const QRectF& room) const;
  // Where a problem that CentresProblem may reach with its hidden solution, in the page's coordinates.
  QRectF ProblemReach() const;
  // Hides an item of the page until a wrong check shows the solution.
  template <typename T>
  T& AsSolution(T& item) {
    item.hide();
    solution_.push_back(&item);
    return item;
  }
  // The board arranged another way for the problem being laid out, with other keys; Work() takes the layout's room.
  // The arrangement holds until another is asked for.
  void ArrangeBoard(const BoardLayout& layout, const QString& keypad_file);
  // While the solution shows, Work() withdraws into this part of the page.
  void MakeWayForSolution(const QRectF& work_room) { room_beside_solution_ = work_room; }

  template <typename T, typename... Args>
  T& SetAnswer(Args&&... args) {
    answer_ = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(*answer_);
  }

  RunContext& Context() const { return classroom_.Context; }
  RandomSource& Random() const { return classroom_.Context.Random; }
  // Whether the problem on screen came from the teacher.
  bool IsTeachersProblem() const { return teachers_problem_; }
  bool IsTypingLocked() const { return Holds(options_.Lock); }
  bool Holds(TypingLock lock) const;

  // Steps of the frame, for windows that put them together differently.
  void NewProblem();
  bool TestAnswer(bool may_score);
  void AwardPoints();
  void ChargeHint();
  void RewardIfDue();
  // True when the input dialog has changed the context's current problem.
  bool AskTeacher();
  // The same, for a panel that depends on the problem shown.
  bool AskTeacher(const InputRequest& request) { return classroom_.AskTeacher(request); }
  // Lays the problem shown out again from its start, for a redo that must undo more than the answer's Clear does. Its
  // checks stay, so that a redone problem scores no second time.
  void LayOutAgain();

 private:
  void DrawProblem();
  void StartFreshTry();
  void LayOutShownProblem();
  void CentreProblem();
  void FollowInstruction();
  void ReopenAnswer();
  // The layout's room for the problem, below an instruction that takes two lines.
  QRectF WorkRoom() const;

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void inputMethodEvent(QInputMethodEvent* event) override;

  Classroom& classroom_;
  FrameOptions options_;
  Chrome chrome_;
  Problem problem_;
  bool teachers_problem_ = false;
  Item* page_;
  Figure* work_ = nullptr;
  QRectF given_room_;  // the room that the frame gave work_
  std::vector<Item*> solution_;
  std::optional<QRectF> room_beside_solution_;
  std::unique_ptr<Answer> answer_;
  WindowEnd end_ = WindowEnd::Closed;
};

}  // namespace quorvia
