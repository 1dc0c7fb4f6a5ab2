#include "art/art.h"

#include "art/games/balloon_game.h"
#include "art/games/calculator.h"
#include "art/games/rewards.h"
#include "art/measures/capacity_pictures.h"
#include "art/measures/money_pictures.h"
#include "art/measures/scales_pictures.h"
#include "art/numbers/counting.h"
#include "art/numbers/fraction_pictures.h"
#include "art/screen/buttons.h"
#include "art/screen/decorations.h"
#include "art/screen/feedback.h"
#include "art/screen/keypads.h"
#include "art/screen/surroundings.h"
#include "art/shapes/puzzle_pictures.h"
#include "art/shapes/shape_pictures.h"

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
