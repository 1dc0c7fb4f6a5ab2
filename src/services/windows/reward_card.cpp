/*
 * Decides whether a reward is due and, if so, runs a card with a randomly picked tune and scene.
 * The score at the last reward, kept in the run context, is what spaces the rewards out.
 */
#include "services/windows/reward_card.h"

#include "platform/stage/label.h"
#include "services/windows/button.h"
#include "services/windows/card_window.h"

namespace quorvia {
namespace {

constexpr int kTunes = 10;
constexpr int kScenes = 7;
constexpr QSizeF kCard{7200, 6500};
constexpr QRectF kScene{150, 150, 6900, 5505};
constexpr QRectF kPraise{400, 5770, 4800, 600};
constexpr QRectF kCloseButton{5385, 5770, 1600, 600};

class RewardCard final : public CardWindow {
 public:
  RewardCard(Screen& screen, RandomSource& random) : CardWindow(screen, "frmThuong", kCard) {
    const QString tune = QString("Flash/Sound/sound%1.swf").arg(random.RandomHighLow(kTunes, 1));
    const QString scene = QString("Flash/Game/%1.swf").arg(random.RandomBetween(1, kScenes));
    OnEnter = [this] { Close(); };
    // The tune is a movie too; its empty area gives it no room on the card.
    Named("swfNhac", Card().Add<MovieItem>(tune, QRectF()));
    Named("swfGame", Card().Add<MovieItem>(scene, kScene));
    Card().Add<Label>("Phần thưởng dành cho em!", TextStyle{17, colour::kInk, Face::Friendly}, kPraise,
                      Qt::AlignLeft | Qt::AlignVCenter);
    Named("Command1", Card().Add<TextButton>("Đóng", kCloseButton, colour::kRed, OnEnter));
  }

 private:
  void OnBackgroundPress() override { Close(); }
};

}  // namespace

void ShowRewardIfDue(Classroom& classroom) {
  RunContext& context = classroom.Context;
  // With RewardPoints at 50 and the last reward at 40, a score of 85 brings nothing and 92 brings
  // a reward; the next is then due at 142.
  if (context.Score - context.ScoreAtLastReward < context.Settings.RewardPoints) return;
  // Recorded before the card opens, so the same reward is no longer due while Exec runs.
  context.ScoreAtLastReward = context.Score;
  RewardCard(classroom.Display, context.Random).Exec();
}

}  // namespace quorvia
