/*
 * Registers three groups of art straight away and hands the media library twelve more as plain
 * functions that it can call later.
 */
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
  // What the main window shows, at once; the rest when an exercise first looks for it.
  AddButtons(media);
  AddDecorations(media);
  AddSurroundings(media);
  // The list has one element type, so its functions must share a signature: a new group joins by
  // taking a MediaLibrary& and nothing else.
  for (const auto adding :
       {AddBalloonGame, AddCapacityPictures, AddKeypads, AddCalculator, AddCountingPictures, AddFeedbackArt,
        AddFractionPictures, AddMoneyPictures, AddPuzzlePictures, AddRewards, AddShapePictures, AddScalesPictures}) {
    media.AddWhenWanted(adding);
  }
}

}  // namespace quorvia
