/*
 * Runs an exercise as a loop of drawing a problem, laying it out, judging the answer and moving
 * on. Run draws the first problem and waits in Exec, while clicks, keypad commands, keys and
 * composed text arrive as events; Next leads back through NewProblem. Score, streak and counts
 * live in the shared RunContext and so outlast the window, whereas the answer, the solution list
 * and the page's items are rebuilt at every layout.
 */
#include "services/frame/exercise_window.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

#include "generators/problem_data.h"
#include "platform/stage/screen.h"
#include "services/frame/scenery.h"
#include "services/windows/message_windows.h"
#include "services/windows/reward_card.h"

namespace quorvia {

// Members are built in the order of their declaration, so chrome_ must stay declared before page_,
// whose initialiser adds an item to its board.
ExerciseWindow::ExerciseWindow(Classroom& classroom, const FrameOptions& options)
    : StageWindow(classroom.Display, {}),
      classroom_(classroom),
      options_(options),
      chrome_(Stage(), classroom, options,
              {.OnButton =
                   [this](Command command) {
                     QGuiApplication::inputMethod()->commit();  // a word that is still being composed counts
                     OnButton(command);
                   },
               .OnKeypad = [this](const QString& command) { OnKeypad(command); },
               .OnInstruction = [this] { FollowInstruction(); }}),
      page_(&chrome_.Board().Add<Item>(chrome_.Board().Rect())) {
  if (options.Background) {
    SetBackground(BackgroundPicture(Display(), *options.Background));
  }
}

WindowEnd ExerciseWindow::Run() {
  RunContext& context = Context();
  // The flag is read and cleared in one step, so a takeover keeps the counts for this run alone.
  if (!std::exchange(context.TakesOverExercise, false)) {
    context.ProblemCount = 0;
    context.RightStreak = 0;
  }
  // NextProblem declines while this is false, so a no from an earlier run must not linger.
  context.RepeatAction = true;
  DrawProblem();
  StartFreshTry();
  Exec();
  StopActivity();
  return end_;
}

void ExerciseWindow::Pose(const Problem& problem) {
  StopActivity();
  problem_ = problem;
  teachers_problem_ = true;
  StartFreshTry();
}

void ExerciseWindow::NewProblem() {
  // Stopped first, so that nothing still running for the old problem acts on a page that is about
  // to be emptied.
  StopActivity();
  if (options_.MakesOwnProblems) ++Context().ProblemCount;
  DrawProblem();
  StartFreshTry();
}

// BeforeDrawing comes first because it may choose the code that MakeProblemData reads. The window
// keeps its own copy of the result, so a later change to the context's problem does not alter the
// one shown.
void ExerciseWindow::DrawProblem() {
  RunContext& context = Context();
  BeforeDrawing(context);
  if (!options_.MakesOwnProblems) MakeProblemData(context, context.ProblemCode);
  MakeFormProblem(context.CurrentProblem);
  problem_ = context.CurrentProblem;
  teachers_problem_ = false;
}

// Clearing CheckCount is what lets the next check score; LayOutAgain leaves this step out.
void ExerciseWindow::StartFreshTry() {
  Context().CheckCount = 0;
  chrome_.ChangeMascot();
  LayOutShownProblem();
}

void ExerciseWindow::LayOutAgain() {
  StopActivity();
  LayOutShownProblem();
}

void ExerciseWindow::LayOutShownProblem() {
  if (options_.IsScored) chrome_.ShowScore(Context().Score);
  chrome_.SetButtonsDisabled(false);
  ReopenAnswer();

  // solution_ holds plain pointers to items of the page, so it must be emptied along with the
  // page.
  answer_.reset();
  solution_.clear();
  room_beside_solution_.reset();
  page_->RemoveChildren();
  // Recorded before LayOutProblem, which may set an instruction or another room; FollowInstruction
  // compares with this value to tell whose room it is.
  given_room_ = WorkRoom();
  work_ = &page_->Add<Figure>(given_room_);
  LayOutProblem(problem_);
  options_.CentresProblem ? CentreProblem() : work_->Fit();
  // The new answer may differ from the last in taking words, so the input method is made to ask
  // inputMethodQuery again.
  QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

// The problem's room goes below the instruction that the problem has set, unless the window chose a room of its own.
void ExerciseWindow::FollowInstruction() {
  if (!work_ || work_->Room() != given_room_) return;
  given_room_ = WorkRoom();
  work_->SetRoom(given_room_);
}

// The foot is mapped from the scene to the page, and the top only ever moves down. With a room top
// of 800, a foot at 950 gives 950 and takes 150 off the height; a foot at 700 changes nothing.
QRectF ExerciseWindow::BelowInstruction(const QRectF& room) const {
  const std::optional<double> foot = chrome_.InstructionFoot();
  if (!foot) return room;
  QRectF below = room;
  below.setTop(std::max(room.top(), page_->mapFromScene(0, *foot).y()));
  return below;
}

// WorkRoom reads options_ and the instruction's foot, so both the layout and the chrome change
// before it is called. Unlike FollowInstruction, this also replaces a room that the window chose.
void ExerciseWindow::ArrangeBoard(const BoardLayout& layout, const QString& keypad_file) {
  options_.Layout = layout;
  options_.Keypad = keypad_file;
  chrome_.Rearrange(layout, keypad_file);
  given_room_ = WorkRoom();
  if (work_) work_->SetRoom(given_room_);
}

QRectF ExerciseWindow::WorkRoom() const { return BelowInstruction(page_->mapRectFromScene(options_.Layout.Work)); }

// The union is one rectangle that includes the gap between room and keys. For kBoardWithKeyRow it
// runs from 2200 to 6660 on the stage; an empty keypad rectangle adds nothing.
QRectF ExerciseWindow::ProblemReach() const {
  const BoardLayout& layout = options_.Layout;
  const QRectF keys = options_.KeepsKeypadAfterCheck ? QRectF() : layout.Keypad;
  return WorkRoom() | page_->mapRectFromScene(keys);
}

void ExerciseWindow::CentreProblem() {
  const BoardLayout& layout = options_.Layout;
  work_->FitAround(WorkRoom(), ProblemReach());
  // Tested only after the first fit, which settles where the items stand. Children are included
  // since they may reach beyond their item's own rectangle.
  const bool meets_animation = std::ranges::any_of(solution_, [&](const Item* item) {
    return item->mapRectToScene(item->Rect() | item->childrenBoundingRect()).intersects(layout.FeedbackAnimation);
  });
  if (meets_animation) work_->FitAround(WorkRoom(), WorkRoom());
}

void ExerciseWindow::ReopenAnswer() {
  chrome_.HideFeedback();
  chrome_.Keypad().show();
}

void ExerciseWindow::OnButton(Command command) {
  if (IsClosed()) return;  // a click that was on its way when the window ended
  switch (command) {
    case Command::Close:
      return Close();
    case Command::Redo:
      return RedoProblem();
    case Command::Check:
      CheckAnswer();
      return;
    case Command::Hint:
      return ShowHint();
    case Command::Next:
      return NextProblem();
    case Command::TeacherInput:
      return OpenTeacherInput();
    case Command::Speak:
    case Command::Recycle:
    case Command::Sound:
      return;  // up to the windows that have them
  }
}

// CheckCount is left alone, so a right answer after a redo earns no points.
void ExerciseWindow::RedoProblem() {
  StopActivity();
  ReopenAnswer();
  ShowCorrectAnswer(false);
  if (answer_) answer_->Clear();
}

std::optional<bool> ExerciseWindow::CheckAnswer() {
  if (!answer_ || !(answer_->IsEntered() || options_.ChecksEmptyAnswer)) return std::nullopt;
  RunContext& context = Context();
  // Only the first check of a try may score. Wrong and then right takes the count from 0 to 2: the
  // second check tells the right verdict but adds no points.
  const bool is_first_check = context.CheckCount++ == 0;
  const bool right = TestAnswer(is_first_check);
  if (!options_.KeepsKeypadAfterCheck) chrome_.Keypad().hide();
  // With AlwaysShowsSolution a right answer passes false here, which hides a solution left by an
  // earlier wrong check.
  if (options_.AlwaysShowsSolution || (!right && context.Settings.ShowSolution)) ShowCorrectAnswer(!right);
  const bool tells = context.Settings.ShowSolution || !options_.FeedbackOnlyWithSolution;
  if (tells && (right || !options_.WrongFeedbackOnlyWithSolution || context.Settings.ShowSolution)) {
    chrome_.ShowFeedback(right);
  }
  if (options_.IsScored && context.ButtonsOnNewProblem) chrome_.SetButtonsDisabled(true);
  if (tells && right && options_.RewardsAfterCheck) RewardIfDue();
  return right;
}

// Needs an answer_, which callers must test for. A wrong answer breaks the streak at any check,
// while a right one counts only if may_score is set.
bool ExerciseWindow::TestAnswer(bool may_score) {
  RunContext& context = Context();
  context.LastCheckResult = answer_->Mark();
  if (!context.LastCheckResult) {
    context.RightStreak = 0;
  } else if (may_score && options_.IsScored) {
    AwardPoints();
  }
  return context.LastCheckResult;
}

void ExerciseWindow::AwardPoints() {
  Context().Score += RunContext::PointsPerRight;
  ++Context().RightStreak;
  chrome_.ShowScore(Context().Score);
}

void ExerciseWindow::RewardIfDue() {
  if (options_.IsScored && Context().Settings.ShowReward) ShowRewardIfDue(classroom_);
}

void ExerciseWindow::ShowHint() {
  // Tested before the charge, so an answer without a hint costs nothing.
  if (answer_ && !answer_->HasHint()) return;
  ChargeHint();
  if (answer_) answer_->Hint();
}

void ExerciseWindow::ChargeHint() {
  Whole& score = Context().Score;
  if (score > 0) score -= RunContext::HintCost;
  chrome_.ShowScore(score);
}

void ExerciseWindow::NextProblem() {
  RunContext& context = Context();
  if (options_.IsScored && options_.GradesUncheckedAtNext && context.CheckCount == 0 && answer_ &&
      (answer_->IsEntered() || options_.GradesEmptyAnswerAtNext)) {
    // An answer that was never checked is graded silently, and only once.
    context.CheckCount = 1;
    TestAnswer(true);
    RewardIfDue();
  }
  // With a limit of 10 and a window that makes its own problems, the count is 11 on the twelfth
  // problem, and Next then asks. A dialog that gives no reply leaves RepeatAction as it was.
  if (context.ProblemLimitOn && context.ProblemCount > context.Settings.ProblemLimit) {
    StopActivity();
    context.ProblemCount = 0;
    context.RepeatAction = AskToContinue(Display()).value_or(context.RepeatAction);
  }
  if (!context.RepeatAction) return Decline();
  BeforeNextProblem();
  // BeforeNextProblem may have closed the window, and then no further problem is drawn.
  if (!IsClosed()) NewProblem();
}

void ExerciseWindow::HandOver() {
  // Set before closing, because Run returns end_ once Exec is over.
  end_ = WindowEnd::HandedOver;
  Close();
}

void ExerciseWindow::Decline() {
  end_ = WindowEnd::Declined;
  Close();
}

void ExerciseWindow::OpenTeacherInput() {
  if (AskTeacher()) Pose(Context().CurrentProblem);
}

bool ExerciseWindow::AskTeacher() { return options_.Input && classroom_.AskTeacher(*options_.Input); }

void ExerciseWindow::ShowCorrectAnswer(bool shown) {
  for (Item* item : solution_) item->setVisible(shown);
  if (room_beside_solution_) work_->FitInto(shown ? *room_beside_solution_ : WorkRoom());
}

// The lock is read from what is on screen, with no flag of its own, so ReopenAnswer lifts it by
// hiding the feedback and showing the keys.
bool ExerciseWindow::Holds(TypingLock lock) const {
  switch (lock) {
    case TypingLock::FeedbackPicture:
      return chrome_.ShowsFeedbackPicture();
    case TypingLock::FeedbackAnimation:
      return chrome_.ShowsFeedbackAnimation();
    case TypingLock::HiddenKeypad:
      return !chrome_.Keypad().isVisible();
    case TypingLock::None:
      break;
  }
  return false;
}

void ExerciseWindow::OnKeypad(const QString& command) {
  if (answer_ && !IsTypingLocked()) answer_->KeypadKey(command);
}

void ExerciseWindow::OnKey(const QKeyEvent& event) {
  if (!answer_) return;
  const auto key = static_cast<Qt::Key>(event.key());
  // Shift held for a capital or a sign, and the other modifiers and locks, are no key of their own: the box keeps
  // its text marked as the one to replace, and a full box that moved the highlight on keeps that move.
  static constexpr Qt::Key kModifiers[] = {Qt::Key_Shift,   Qt::Key_Control,  Qt::Key_Alt,     Qt::Key_AltGr,
                                           Qt::Key_Meta,    Qt::Key_Super_L,  Qt::Key_Super_R, Qt::Key_Hyper_L,
                                           Qt::Key_Hyper_R, Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock};
  if (std::ranges::find(kModifiers, key) != std::end(kModifiers)) return;
  const QString text = event.text();
  const bool writes = !text.isEmpty() && text[0].isPrint();
  const bool erases = key == Qt::Key_Backspace || key == Qt::Key_Delete;
  // Only writing and erasing are locked; keys that move about still reach the answer. Shift with
  // an arrow has no printable text and goes to ShiftedKey, whereas Shift with a letter is typed as
  // a capital.
  if ((writes || erases) && IsTypingLocked()) return;
  if (!writes) return event.modifiers() & Qt::ShiftModifier ? answer_->ShiftedKey(key) : answer_->ControlKey(key);
  for (const QChar character : text) answer_->Type(character);
}

QVariant ExerciseWindow::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled) return answer_ && answer_->TakesWords();
  return StageWindow::inputMethodQuery(query);
}

void ExerciseWindow::inputMethodEvent(QInputMethodEvent* event) {
  if (answer_ && !IsTypingLocked()) answer_->TypeComposed(event->commitString(), event->preeditString());
}

}  // namespace quorvia
