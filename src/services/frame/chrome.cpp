/*
 * Builds the fixed surroundings of an exercise on the stage and changes them on request. The
 * constructor places the items and passes clicks on to the window's handlers. The instruction's
 * area is worked out afresh from its whole line, less what the keys or a neighbouring problem
 * take, and each new layout goes through SetInstruction, which tells the window. Feedback and
 * title share one place, so showing the picture hides the title until HideFeedback brings it back.
 */
#include "services/frame/chrome.h"

#include <algorithm>

#include "platform/rectangles.h"
#include "platform/stage/shapes.h"
#include "platform/stage/stage_window.h"
#include "services/frame/scenery.h"
#include "services/palette.h"
#include "services/type_scale.h"
#include "services/windows/corner_images.h"
#include "services/windows/tool_tip.h"

namespace quorvia {
namespace {

constexpr QRectF kTitle{2880, 45, 6735, 960};
constexpr QRectF kBanner{45, 8535, 11895, 375};
// Wide enough for a score of five figures at full size; one of six is written a little smaller.
constexpr QRectF kScorePlate{380, 180, 2300, 690};
// The score is a number, as large as the numbers of an ordinary board.
constexpr TextStyle kScoreText{.Points = type::kOrdinary.Entry(), .Typeface = Face::Friendly};
// The words of praise or encouragement, large enough to read from the back of a class. They take the title's place,
// between the score and the corner images, where no window has its problem or its buttons.
constexpr QRectF kVerdict{2740, 40, 6800, 1120};
// The movies are numbered from 1, so both the Right and the Wrong folder need R1 or W1 up to 8.
constexpr int kFeedbackAnimations = 8;
constexpr double kBoardMargin = 330;
constexpr TextStyle kInstruction{.Points = type::kOrdinary.Story(), .Colour = palette::kHeading.OnBoard};
constexpr double kInstructionMargin = 40;  // around the two lines of a long instruction
// The title over a whole board stands a step above the instruction under it.
constexpr TextStyle kBoardHeading{
    .Points = type::kRoomy.Heading(), .Colour = colour::kWhite, .Typeface = Face::Friendly};

// A picture that nothing else may lie under.
class FeedbackPicture : public PictureItem {
 public:
  using PictureItem::PictureItem;
  // Reports its whole rectangle as taken, with the path to tell which picture it is.
  std::optional<Footprint> Occupies() const override { return Footprint{Rect(), "picture " + Path()}; }
};

QString TitleMovie(Role role, int grade) {
  return QString("Flash/Khac/%1%2.swf").arg(role == Role::Pupil ? "Mirobel" : "Sarotin").arg(grade);
}

}  // namespace

Chrome::Chrome(Item& stage, Classroom& classroom, const FrameOptions& options, const Handlers& handlers)
    : context_(classroom.Context), pictures_(options.Pictures) {
  const BoardLayout& layout = options.Layout;
  // The options may override the role for the title only; the buttons below go by the role of the
  // context.
  const Role title_role = options.TitleRole.value_or(context_.ActionRole);
  title_ = &Named("swfTitle", stage.Add<MovieItem>(TitleMovie(title_role, context_.ActionGrade), kTitle));
  if (options.IsScored) AddBanner(stage);
  AddScore(stage);
  // Sets the first instruction while `on_instruction_` is still empty, so the window isn't called
  // during its own construction.
  AddBoard(stage, options);
  on_instruction_ = handlers.OnInstruction;  // for the instructions that the window sets once it is made
  // Without a place in the layout the pointer stays null, and ChangeMascot and ShowMascot do
  // nothing.
  if (!layout.Mascot.isEmpty()) mascot_ = &Named("imgAnimal", stage.Add<PictureItem>("", layout.Mascot));

  keypad_ = &Named("swfdayso", stage.Add<MovieItem>("", layout.Keypad));
  keypad_->OnCommand = handlers.OnKeypad;
  SetKeypad(options.Keypad);
  feedback_animation_ = &Named("swfWR", stage.Add<MovieItem>("", layout.FeedbackAnimation));
  feedback_picture_ = &Named("imgWR", stage.Add<FeedbackPicture>("", kVerdict));
  // Needs the title and both feedback items, so it comes after them.
  HideFeedback();

  // Made before the corner images and buttons, which are handed a reference to it.
  tool_tip_ = &stage.Add<ToolTip>();
  AddCornerImages(stage, *tool_tip_, classroom);
  const std::vector<ButtonFace> set = GetButtonSet(context_.ActionRole, options.Buttons);
  const int count = static_cast<int>(set.size());
  for (int i = 0; i < count; ++i) {
    // Captures copies of the handler and the command, since `handlers` and `set` needn't outlive
    // the constructor.
    const auto click = [on_button = handlers.OnButton, command = set[i].Does] { on_button(command); };
    auto& button = stage.Add<Button>(set[i].Movie, options.Row.Place(i, count), *tool_tip_, set[i].Tip, click);
    buttons_[set[i].Does] = &Named(QString("btnFlash(%1)").arg(i), button);
  }
}

void Chrome::AddBoard(Item& stage, const FrameOptions& options) {
  const QRectF surface = options.Layout.Board;
  if (!surface.isEmpty()) AddBoardPicture(stage, options.BoardPicture, surface);
  // With an empty surface the board is an unpainted item over the whole stage, so the rest can be
  // laid out on it just the same.
  board_ = &Named("PicTable", stage.Add<Item>(surface.isEmpty() ? StageWindow::kStage : surface));
  const double width = board_->Rect().width() - 2 * kBoardMargin;
  QRectF instruction_area(kBoardMargin, 150, width, 580);
  if (!options.Heading.isEmpty()) {
    Named("Label1", board_->Add<Label>(options.Heading, kBoardHeading, QRectF(kBoardMargin, 110, width, 600)));
    instruction_area = QRectF(kBoardMargin, 720, width, 1000);
  }
  // Both lines start out equal and must be set before SetInstruction, which reads the first.
  instruction_line_ = whole_instruction_line_ = instruction_area;
  instruction_ = &board_->Add<Label>("", kInstruction, instruction_area, Qt::AlignLeft | Qt::AlignVCenter);
  SetInstruction(options.Instruction);
}

void Chrome::SetInstruction(const QString& text) {
  // Starts from the one-line area each time, so a short text after a long one shrinks it again.
  QRectF area = instruction_line_;
  const double two_lines = 2 * kInstruction.LineHeight() + kInstructionMargin;
  // A line already high enough for two keeps its height, and InstructionFoot then gives none even
  // for a wrapped text.
  if (area.height() < two_lines && kInstruction.Width(text) > area.width()) area.setHeight(two_lines);
  instruction_->SetArea(area);
  instruction_->SetText(text);
  // Called last, so that the handler finds the new area and InstructionFoot already in force.
  if (on_instruction_) on_instruction_();
}

std::optional<double> Chrome::InstructionFoot() const {
  if (instruction_->Rect().height() <= instruction_line_.height()) return std::nullopt;
  return instruction_->mapRectToScene(instruction_->Rect()).bottom();
}

void Chrome::AddScore(Item& stage) {
  auto& plate = stage.Add<Plate>(kScorePlate, colour::kInk, kScorePlate.height() / 2);
  plate.Add<PictureItem>("Anh/star", QRectF(130, 85, 500, 500));
  score_ = &Named("lblMark",
                  plate.Add<Label>("", kScoreText, QRectF(650, 0, kScorePlate.width() - 820, kScorePlate.height())));
  // Hidden until ShowScore decides by the context.
  plate.hide();
}

Button* Chrome::FindButton(Command command) const {
  const auto found = buttons_.find(command);
  return found == buttons_.end() ? nullptr : found->second;
}

void Chrome::SetButtonsDisabled(bool disabled) {
  // Sets differ in which of these they have, and the missing ones are skipped.
  for (const Command command : {Command::Check, Command::Hint, Command::Speak}) {
    if (Button* button = FindButton(command)) button->SetEnabled(!disabled);
  }
}

void Chrome::SetKeypad(const QString& movie_file) {
  const QString path = movie_file.isEmpty() ? QString() : "Flash/Number/" + movie_file;
  // The same movie isn't played again, so setting it twice doesn't restart it.
  if (path != keypad_->Path()) keypad_->Play(path);
}

void Chrome::Rearrange(const BoardLayout& layout, const QString& keypad_file) {
  constexpr double kGap = 150;
  if (keypad_->Area() != layout.Keypad) {
    keypad_->SetArea(layout.Keypad);
    // Emptying it also makes SetKeypad see a different path and start even the same file again.
    keypad_->Play({});  // a movie takes the size of its place as it starts
  }
  SetKeypad(keypad_file);
  feedback_animation_->SetArea(layout.FeedbackAnimation);
  const QRectF keys = board_->mapRectFromScene(layout.Keypad);
  keys_end_.reset();
  // Tested against the whole line, as one already cut short might no longer reach the keys. Keys
  // starting at 6000 on the board end the instruction at 5850.
  if (!keypad_file.isEmpty() && keys.intersects(whole_instruction_line_)) keys_end_ = keys.left() - kGap;
  LayInstructionLine();
}

void Chrome::EndInstructionAt(std::optional<double> right) {
  instruction_end_ = right;
  LayInstructionLine();
}

// Both limits apply whichever was set first: ends at 5850 and 5000 give 5000. Setting the same
// text again lets it wrap in the narrower line, and also calls `on_instruction_`, so a handler
// that called EndInstructionAt unconditionally would never return.
void Chrome::LayInstructionLine() {
  instruction_line_ = whole_instruction_line_;
  for (const std::optional<double>& end : {keys_end_, instruction_end_}) {
    if (end) instruction_line_.setRight(std::min(instruction_line_.right(), *end));
  }
  SetInstruction(instruction_->Text());
}

void Chrome::ShowScore(Whole score) {
  score_->SetText(QString::number(score));
  // The parent is the plate, so the star and the number appear or hide together.
  score_->parentItem()->setVisible(context_.ShowScore);
}

void Chrome::ChangeMascot() {
  if (mascot_) mascot_->Load(MascotPath(context_.Random.RandomHighLow(kMascots - 1, 0)));
}

void Chrome::ShowMascot(bool shown) {
  if (mascot_) mascot_->setVisible(shown);
}

void Chrome::ShowFeedback(bool right) {
  const Feedback style = context_.Settings.FeedbackStyle;
  if (style == Feedback::AnimationAndPicture || style == Feedback::Animation) {
    const Whole number = context_.Random.RandomHighLow(kFeedbackAnimations, 1);
    feedback_animation_->Play(QString(right ? "Flash/Right/R%1.swf" : "Flash/Wrong/W%1.swf").arg(number));
    feedback_animation_->show();
  }
  if (style == Feedback::AnimationAndPicture || style == Feedback::Picture) {
    const char* name =
        pictures_ == FeedbackPictures::Right ? (right ? "Dungroi" : "Sairoi") : (right ? "rightAnser" : "wrongAnser");
    feedback_picture_->Load(QString("Khac/%1.gif").arg(name));
    feedback_picture_->show();
    // Only the picture covers the title; an animation alone leaves it visible.
    title_->hide();
  }
}

void Chrome::HideFeedback() {
  // Playing an empty path drops the movie as well as hiding its item.
  feedback_animation_->Play({});
  feedback_animation_->hide();
  feedback_picture_->hide();
  title_->show();
}

void AddBanner(Item& stage) { Named("swfCompany", stage.Add<MovieItem>("Flash/Khac/congty.swf", kBanner)); }

PictureItem& AddBoardPicture(Item& parent, int picture, const QRectF& surface) {
  // The negative inset grows the picture beyond the surface by the frame's width, so the frame
  // lies outside the area used for work.
  return parent.Add<PictureItem>(QString("Anh/picbang%1").arg(picture), Inset(surface, -kBoardFrameWidth),
                                 PictureItem::Fit::Stretch);
}

}  // namespace quorvia
