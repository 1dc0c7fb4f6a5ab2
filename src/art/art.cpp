#include "art/art.h"

#include "art/buttons.h"
#include "art/capacity_pictures.h"
#include "art/counting.h"
#include "art/decorations.h"
#include "art/feedback.h"
#include "art/fraction_pictures.h"
#include "art/games/balloon_game.h"
#include "art/games/calculator.h"
#include "art/games/rewards.h"
#include "art/keypads.h"
#include "art/money_pictures.h"
#include "art/puzzle_pictures.h"
#include "art/scales_pictures.h"
#include "art/shape_pictures.h"
#include "art/surroundings.h"

namespace quorvia {

void AddArt(MediaLibrary& media) {
  AddBalloonGame(media);
  AddButtons(media);
  AddCapacityPictures(media);
  AddKeypads(media);
  AddCalculator(media);
  AddCountingPictures(media);
  AddDecorations(media);
  AddFeedbackArt(media);
  AddFractionPictures(media);
  AddMoneyPictures(media);
  AddPuzzlePictures(media);
  AddRewards(media);
  AddShapePictures(media);
  AddScalesPictures(media);
  AddSurroundings(media);
}

}  // namespace quorvia
