#pragma once

#include <QRectF>

#include <optional>

#include "services/classroom.h"
#include "services/frame/button_sets.h"
#include "services/frame/keypads.h"

namespace quorvia {

// Where things stand on the stage. An empty rectangle leaves its thing out.
struct BoardLayout {
  QRectF Board;  // the dark surface; its wooden frame lies around it
  QRectF Work;   // the room for the problem, below the instruction
  QRectF Keypad;
  QRectF FeedbackAnimation;
  QRectF Mascot;

  // The same board with another room for the problem.
  constexpr BoardLayout WithWork(const QRectF& work) const {
    BoardLayout layout = *this;
    layout.Work = work;
    return layout;
  }
  // The same board for a window that sets no instruction: its problem takes the instruction's line too.
  constexpr BoardLayout WithoutInstruction() const {
    constexpr double kTopMargin = 250;
    QRectF work = Work;
    work.setTop(Board.top() + kTopMargin);
    return WithWork(work);
  }
};

// A board with the feedback animation and an animal beside it, and the keys along its foot or down its side. The words
// of praise or encouragement stand in one place in every window, across the head of the stage.
inline constexpr BoardLayout kBoardWithKeyRow{.Board{960, 1400, 8100, 5480},
                                              .Work{1210, 2200, 7600, 3500},
                                              .Keypad{1210, 5900, 7600, 760},
                                              .FeedbackAnimation{9500, 1350, 2250, 1750},
                                              .Mascot{9550, 5100, 2150, 2150}};
inline constexpr BoardLayout kBoardWithKeyColumn{.Board = kBoardWithKeyRow.Board,
                                                 .Work{1210, 2280, 6150, 4420},
                                                 .Keypad{7530, 2300, 1350, 4250},
                                                 .FeedbackAnimation = kBoardWithKeyRow.FeedbackAnimation,
                                                 .Mascot = kBoardWithKeyRow.Mascot};
// A board across the stage. The feedback animation takes the place of the keys, which a check hides.
inline constexpr BoardLayout kWideBoardWithKeyRow{.Board{810, 1400, 10380, 5600},
                                                  .Work{1060, 2200, 9880, 3450},
                                                  .Keypad{1900, 6020, 8200, 780},
                                                  .FeedbackAnimation{4150, 5720, 1450, 1120}};
inline constexpr BoardLayout kWideBoardWithKeyColumn{.Board = kWideBoardWithKeyRow.Board,
                                                     .Work{1060, 2300, 8000, 4500},
                                                     .Keypad{9330, 2300, 1650, 4400},
                                                     .FeedbackAnimation{9260, 3000, 1740, 1400}};
// The same with the problem's room reaching down to the foot of the board and across to the keys, for a long working.
inline constexpr BoardLayout kWideBoardWithTallWork = kWideBoardWithKeyColumn.WithWork({1060, 2150, 8180, 4840});

// What keeps the pupil from typing after a check.
enum class TypingLock { FeedbackPicture, FeedbackAnimation, HiddenKeypad, None };

// The pair of feedback pictures: "Khac/Dungroi" and "Khac/Sairoi", which say "Đúng rồi!" and "Chưa đúng", or
// "Khac/rightAnser" and "Khac/wrongAnser", which say "Chính xác!" and "Chưa đúng".
enum class FeedbackPictures { Right, Exact };

// The ways in which exercise windows differ that need no code of their own.
struct FrameOptions {
  // The landscape behind the board, "Anh/picBG0" to "Anh/picBG3" (see scenery.h); with none the window sets its own.
  std::optional<int> Background = 1;
  BoardLayout Layout = kBoardWithKeyRow;
  // The board, "Anh/picbang0" to "Anh/picbang4": 0 to 2 framed in three woods, 3 the board of the columns of time and
  // 4 the slate on which time is divided.
  int BoardPicture = 0;
  QString Instruction;  // at the head of the board
  // A fixed title centred across the head of the board; the instruction then takes two lines below it.
  QString Heading;
  QString Keypad = keypad::kDigits;
  ButtonStyle Buttons = ButtonStyle::HelpButtonSet;
  ButtonRow Row;
  std::optional<Role> TitleRole;  // for a title that does not follow the lesson item
  FeedbackPictures Pictures = FeedbackPictures::Right;
  std::optional<InputRequest> Input;

  // The window makes its problems without the generators' dispatcher; the first one is then not counted.
  bool MakesOwnProblems = false;
  TypingLock Lock = TypingLock::FeedbackPicture;
  bool KeepsKeypadAfterCheck = false;
  // The problem stands in the middle of its room, and its hidden solution around it, reaching into the keys' room,
  // which a check clears, but never under the feedback animation.
  bool CentresProblem = false;
  bool ChecksEmptyAnswer = false;
  // Next grades a problem that was never checked even when nothing was entered, so that skipping it counts as wrong.
  bool GradesEmptyAnswerAtNext = false;
  // Next grades an answer that was entered but never checked; without this, only a check judges.
  bool GradesUncheckedAtNext = true;
  bool AlwaysShowsSolution = false;  // of a wrong answer, whatever the settings say
  // A wrong answer is told, with its solution, only where the settings show solutions; else its marks alone tell it.
  bool WrongFeedbackOnlyWithSolution = false;
  // Where the settings show no solutions a check tells no verdict, right or wrong, and gives no reward; the marks and
  // the score still tell it.
  bool FeedbackOnlyWithSolution = false;
  bool RewardsAfterCheck = true;
  // A teacher's board has no score, no reward and no buttons that a check disables.
  bool IsScored = true;
};

}  // namespace quorvia
