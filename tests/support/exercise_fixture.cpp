/*
 * Opens exercise windows under a test, acts as the pupil in them and measures what they mark and
 * paint. Visit carries most of it: it hooks the screen, shows one window, runs a script there from
 * the event loop and closes the window. ExpectVerdicts and ExpectMoves are loops around Visit,
 * while Play hands whole actions to the robot. Verdicts are read from the check count and last
 * result in context_, and the remaining helpers inspect the window's scene, turning places into
 * scene coordinates before comparing them.
 */
#include "support/exercise_fixture.h"

#include <QPainter>
#include <QTimer>

#include <cmath>

#include "catalogue/dispatcher.h"
#include "platform/media/picture.h"
#include "services/answers/boxes/box_answer.h"
#include "services/blocks/columns/digit_row.h"
#include "services/blocks/drawing/point_letters.h"

namespace quorvia {
namespace {

// How much larger than its own twips an item is drawn on the stage.
double Zoom(const QGraphicsItem& item) { return std::sqrt(std::abs(item.sceneTransform().determinant())); }

}  // namespace

WindowEnd ExerciseFixture::Visit(const QString& window_id, const QString& problem_code, const Script& script) {
  Screen& screen = program_.Room().Display;
  // The hook stays in place until ShowWindow returns, so small windows that the script causes to
  // open pass through it too and are closed in the same way.
  screen.OnWindowShown = [&](StageWindow& window) {
    QTimer::singleShot(0, &window, [&] {
      robot::Pupil pupil(window);
      if (auto* exercise = dynamic_cast<ExerciseWindow*>(&window)) {
        script(*exercise, pupil);
      } else {
        popups_.append(window.objectName());
        if (window.Find(continue_button_)) pupil.Click(continue_button_);
      }
      window.Close();
    });
  };
  context_.ProblemCode = problem_code;
  // The window shows the item of the action being played, as a run of the action would give it.
  context_.ItemCodes = ItemCodesOf(context_.ActionCode, window_id);
  // With the item codes B1 and B2, asking for B2 keeps both, while asking for C7 leaves C7 alone
  // in the list.
  if (!context_.ItemCodes.contains(problem_code)) context_.ItemCodes = {problem_code};
  const WindowEnd end = program_.ShowWindow(window_id).value();
  // The hook refers to this call's script and must not outlive it.
  screen.OnWindowShown = nullptr;
  return end;
}

std::vector<robot::Outcome> ExerciseFixture::Play(const QStringList& actions, Whole count) {
  std::vector<robot::Outcome> outcomes;
  robot::Robot robot(program_, {.Count = count}, [&](const robot::Outcome& outcome) {
    // The expectation does not stop the run: a faulty outcome is still recorded and the remaining
    // actions are still played.
    EXPECT_FALSE(outcome.IsFaulty()) << outcome.Action << ' ' << outcome.Window << ' '
                                     << (outcome.Layout + outcome.Marking).join("; ");
    outcomes.push_back(outcome);
  });
  for (const QString& action : actions) robot.Play(action);
  return outcomes;
}

void ExerciseFixture::PressKeys(robot::Pupil& pupil, const QString& keys) {
  const bool prefers_mouse = pupil.PrefersMouse();
  // Keys are what is under test here, so a liking for the mouse is set aside and put back
  // afterwards. "12|5" is entered as "12{Tab}5".
  pupil.PreferMouse(false);
  pupil.Enter(QString(keys).replace(u'|', "{Tab}"));
  pupil.PreferMouse(prefers_mouse);
}

std::optional<bool> ExerciseFixture::Verdict(robot::Pupil& pupil, const QString& typed) {
  // Read before the typing, so a check set off by the keys themselves counts as well. If the count
  // is still the same after the click, the last result belongs to an earlier check and is not
  // returned.
  const int checks = context_.CheckCount;
  PressKeys(pupil, typed);
  pupil.Click(Command::Check);
  return context_.CheckCount == checks ? std::nullopt : std::optional(context_.LastCheckResult);
}

bool ExerciseFixture::Check(robot::Pupil& pupil, const QString& typed) {
  const std::optional<bool> verdict = Verdict(pupil, typed);
  EXPECT_TRUE(verdict.has_value()) << "the check was ignored after " << typed;
  // False stands for a wrong answer and for an ignored check alike; only the latter also records a
  // failure.
  return verdict == true;
}

void ExerciseFixture::ExpectVerdicts(const QString& window_id, const std::vector<Case>& cases) {
  Visit(window_id, "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
    for (const Case& c : cases) {
      // All cases share one window, so each problem is posed over whatever the case before it left
      // there.
      window.Pose(c.Posed);
      // Comparing optionals makes an ignored check fail even where the case expects a wrong
      // answer.
      EXPECT_EQ(Verdict(pupil, c.Typed), std::optional(c.IsRight)) << c.Typed << " became " << Boxes(window);
      EXPECT_THAT(robot::LayoutFaults(window), testing::IsEmpty()) << c.Typed;
    }
  });
}

void ExerciseFixture::ExpectMoves(const std::vector<BoxMove>& moves) {
  for (const BoxMove& move : moves) {
    // Each move gets a window of its own, so no highlight is carried over from the move before.
    Visit(move.Window, "", [&](ExerciseWindow& window, robot::Pupil& pupil) {
      window.Pose(move.Posed);
      // Casting to a reference throws when the window's answer is not made of boxes, where a
      // pointer would be null.
      pupil.Click(dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer()).Box(move.From));
      pupil.Press(move.Key);
      EXPECT_EQ(CurrentBox(window), move.To) << move.Window << " from " << move.From << " by " << move.Key;
    });
  }
}

QString ExerciseFixture::Boxes(const ExerciseWindow& window) {
  const auto& answer = dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer());
  QStringList texts;
  for (int i = 0; i < answer.Count(); ++i) texts.append(answer.Box(i).Text());
  // An empty box keeps its place: 1, nothing and 3 give "1||3".
  return texts.join(u'|');
}

int ExerciseFixture::CurrentBox(const ExerciseWindow& window) {
  return dynamic_cast<const BoxAnswer&>(*window.CurrentAnswer()).CurrentBox();
}

QColor ExerciseFixture::PaintedColour(StageWindow& window, const Item& item, QPointF at) {
  // Four pixels across a square of forty twips: the pixel at its middle is of what is painted there alone.
  constexpr int kPixels = 4;
  constexpr double kSide = 40;
  QImage image(kPixels, kPixels, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels; black is what remains where the scene paints nothing.
  image.fill(Qt::black);
  QPainter painter(&image);
  const QPointF middle = item.mapToScene(at);
  window.scene()->render(&painter, QRectF(0, 0, kPixels, kPixels),
                         QRectF(middle - QPointF(kSide / 2, kSide / 2), QSizeF(kSide, kSide)));
  painter.end();
  // Each pixel covers 10 twips, so pixel 2 spans the 10 to the right of the point and the 10 below
  // it.
  return image.pixelColor(kPixels / 2, kPixels / 2);
}

void ExerciseFixture::ExpectFeedbackOnTheBoard(const StageWindow& window, const QString& what) {
  const Item* board = window.Find("PicTable");
  const Item* feedback = window.Find("swfWR");
  ASSERT_TRUE(board && feedback && feedback->isVisible()) << what;
  const QRectF place = feedback->mapRectToScene(feedback->Rect());
  EXPECT_TRUE(board->mapRectToScene(board->Rect()).contains(place)) << what;
  for (const QGraphicsItem* item : window.scene()->items(place)) {
    const auto* picture = dynamic_cast<const PictureItem*>(item);
    // The board is not its own ancestor, so only pictures placed inside it, at any depth, count as
    // covered.
    if (picture && picture->isVisible() && board->isAncestorOf(picture))
      ADD_FAILURE() << what << ' ' << picture->Path();
  }
}

QStringList ExerciseFixture::Texts(const StageWindow& window) {
  QStringList texts;
  // Ascending order runs from the bottom of the stack to the top, which need not be the order of
  // reading.
  for (const QGraphicsItem* item : window.scene()->items(Qt::AscendingOrder)) {
    if (!item->isVisible()) continue;
    if (const auto* label = dynamic_cast<const Label*>(item)) texts.append(label->Text());
    if (const auto* digits = dynamic_cast<const DigitRow*>(item)) texts.append(digits->Text());
  }
  return texts;
}

QStringList ExerciseFixture::UnreadableTexts(StageWindow& window) {
  QStringList texts;
  for (const robot::PaintedText& text : robot::SmallTexts(window)) {
    texts.append(QString("%1 at %2 pt").arg(text.Text).arg(text.Points, 0, 'f', 1));
  }
  return texts;
}

double ExerciseFixture::DrawnPoints(const ExerciseWindow& window, const QString& label) {
  const auto* found = dynamic_cast<const Label*>(window.Find(label));
  // Zero makes a test for a least size fail when the label is missing.
  if (!found) return 0;
  const std::optional<Footprint> footprint = found->Occupies();
  // A 20 point label shrunk to 0.5 on a stage zoomed 1.5 times is drawn at 15 points.
  return found->Style().Points * (footprint ? footprint->Shrink : 1) * Zoom(*found);
}

void ExerciseFixture::ExpectReadableLetters(const ExerciseWindow& window, double ordinary, const QString& what) {
  // What the window shows besides its drawings: its texts, boxes and buttons.
  std::vector<std::pair<QRectF, QString>> placed;
  for (const QGraphicsItem* graphics_item : window.scene()->items()) {
    // The cast is unchecked and relies on everything in the scene being an Item.
    const auto* item = static_cast<const Item*>(graphics_item);
    const std::optional<Footprint> footprint = item->Occupies();
    if (item->isVisible() && footprint && !footprint->Area.isEmpty()) {
      placed.emplace_back(item->mapRectToScene(footprint->Area), footprint->Description);
    }
  }
  int letters = 0;
  for (const QGraphicsItem* item : window.scene()->items()) {
    const auto* drawing = dynamic_cast<const LetteredDrawing*>(item);
    if (!drawing || !item->isVisible()) continue;
    const LetterPlaces& places = drawing->Letters();
    // The margin absorbs rounding: for 12 points, 11.96 passes and 11.9 does not.
    EXPECT_GE(places.Style().Points * Zoom(*item), ordinary - 0.05) << what.toStdString();
    // The count of letters runs on across the drawings, while the index starts anew in each.
    for (int i = 0; i < places.Count(); ++i, ++letters) {
      const std::string letter = what.toStdString() + ": " + places.Letter(i).toStdString();
      EXPECT_TRUE(places.IsClear(i)) << letter;
      const QRectF ink = item->mapRectToScene(places.Ink(i));
      for (const auto& [area, description] : placed) {
        EXPECT_FALSE(area.intersects(ink)) << letter << " on " << description.toStdString();
      }
    }
  }
  // Without this, a window that shows no letters would pass, as the loops above would have nothing
  // to test.
  EXPECT_GT(letters, 0) << what.toStdString();
}

}  // namespace quorvia
