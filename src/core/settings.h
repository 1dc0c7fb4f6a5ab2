#pragma once

namespace quorvia {

// How a checked answer is greeted. The values are those of the settings file.
enum class Feedback { None = 0, AnimationAndPicture = 1, Picture = 2, Animation = 3 };

// What the teacher chooses in the options window, with the values of a new settings file.
struct UserSettings {
  bool ShowReward = true;
  int RewardPoints = 30;  // the growth of the score that earns a reward
  bool ShowSolution = true;
  Feedback FeedbackStyle = Feedback::AnimationAndPicture;
  int ProblemLimit = 4;  // the continue question comes once the count of problems exceeds it
  int DefaultItemMinutes = 10;
  int ListColouring = 2;    // 2 colours the player's list by the kind of item
  int DefaultItemKind = 2;  // 1 pupil practice, 2 teacher-led
  bool ShowItemDetails = false;

  bool operator==(const UserSettings&) const = default;
};

}  // namespace quorvia
