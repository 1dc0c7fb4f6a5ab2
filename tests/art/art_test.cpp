/*
 * Shows the drawn art on a real stage window and clicks on it. The fixture adds the art to the
 * screen's media library and opens one window. Play empties the stage, puts one movie on it and
 * routes the movie's commands into sent_; Click then clicks in the middle of a command's area and
 * returns what arrived there. A movie must therefore come from Play before Click can report on it.
 */
#include "art/art.h"

#include "platform/media/movie.h"
#include "platform/stage/screen.h"
#include "platform/stage/stage_window.h"
#include "robot/pupil.h"
#include "support/testing.h"

namespace quorvia {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both ends are included, so 1 to 7 gives seven paths; a first above last gives none.
QStringList Numbered(const QString& pattern, int first, int last) {
  QStringList paths;
  for (int number = first; number <= last; ++number) paths << pattern.arg(number);
  return paths;
}

// Names are split at commas and not trimmed, so "Chuot hoa" stays one name, and a space after a
// comma would end up in the path.
QStringList Each(const QString& pattern, const QString& names) {
  QStringList paths;
  for (const QString& name : names.split(u',')) paths << pattern.arg(name);
  return paths;
}

class ArtTest : public testing::Test {
 protected:
  ArtTest() {
    AddArt(screen_.Media());
    window_.setGeometry(screen_.rect());
    screen_.show();
    window_.show();
  }

  MovieItem& Play(const QString& path, QSizeF size) {
    window_.Stage().RemoveChildren();
    auto& item = window_.Stage().Add<MovieItem>(path, QRectF({1000, 1000}, size));
    item.OnCommand = [this](const QString& command) { sent_ << command; };
    return item;
  }

  // What the movie sends for a click on the place of a command.
  QStringList Click(const MovieItem& item, const QString& command) {
    const QRectF area = item.Playing()->AreaOf(command).value();
    EXPECT_TRUE(item.Rect().contains(area)) << item.Path() << ' ' << command;
    // Commands from earlier clicks are dropped, but those sent as the pointer arrives are kept: a
    // button reports kEntered before kClicked.
    sent_.clear();
    robot::Pupil(window_).Click(item, area.center());
    return sent_;
  }

  // window_ is built on screen_, so screen_ has to be declared first; it then also outlives the
  // window.
  Screen screen_{ProgramDir(), QSize(800, 600)};
  StageWindow window_{screen_, "art"};
  QStringList sent_;
};

// Most of these are drawn at random, so playing the exercises would not be sure to meet a missing one.
TEST_F(ArtTest, EveryPictureAndMovieShowsWithAllItsParts) {
  QStringList paths =
      Numbered("Anh/picBG%1.svg", 0, 3) + Numbered("Anh/picbang%1", 0, 2) + Numbered("Anh/picAnimal%1", 0, 9) +
      Numbered("Anh/imgPic%1", 1, 5) + Numbered("Flash/Khac/Mirobel%1.swf", 1, 5) +
      Numbered("Flash/Khac/Sarotin%1.swf", 1, 5) + Numbered("Flash/Right/R%1.swf", 1, 8) +
      Numbered("Flash/Wrong/W%1.swf", 1, 8) + Numbered("Flash/Game/%1.swf", 1, 7) +
      Numbered("AnhDem/Number/%1.gif", 0, 40) + Numbered("AnhDem/Number/so%1.gif", 1, 20) +
      Each("NenCongTru/%1.jpg", "1,2,3,11,21,31") + Each("Khac/%1.gif", "Dungroi,Sairoi,rightAnser,wrongAnser") +
      Each("Flash/Khac/%1.swf", "congty,veskaro,Tavirel,Chuot hoa,star,starxanh") +
      Each("AnhDem/100x100/%1.gif", "1chuc,1donvi,2chuc,2donvi") + Each("AnhDem/%1", "AddSub/0.jpg,Number/delete.gif") +
      Each("Flash/Button/img%1.swf", "Help,Infor,Close,Option,Back") +
      Each("Flash/Button/btn%1.swf",
           "New,Open,Save,Edit,Play,Close,Reset,Check,Help,Continue,InputData,Speak,WriteN,Tay,"
           "Recycle,SoundOnOff");
  // Kind and variant are simply joined: kind 0 with variant 3 gives 03.gif, kind 14 with variant 2
  // gives 142.gif. Two sizes of 15 kinds in 4 variants make 120 paths.
  for (const QString& kind : Numbered("AnhDem/50x50/%1", 0, 14) + Numbered("AnhDem/100x100/%1", 0, 14)) {
    for (const char* variant : {"1", "2", "3", "4"}) paths << kind + variant + ".gif";
  }
  for (const QString& set : Numbered("AnhDem/AddSub/%1", 1, 6)) paths << set + "1.jpg" << set + "10.jpg";
  for (const QString& set : Numbered("AnhDem/DivMult/%1", 1, 2)) paths << set + "1.jpg" << set + "6.jpg";

  // Taken while the stage is still empty, so a path that draws nothing gives an equal image and
  // fails below.
  const QImage empty_stage = window_.grab().toImage();
  for (const QString& path : paths) {
    const bool is_movie = path.endsWith(".swf");
    MovieItem& item = Play(is_movie ? path : QString(), {2000, 2000});
    if (!is_movie) item.Add<PictureItem>(path, item.Rect());
    EXPECT_TRUE(window_.grab().toImage() != empty_stage) << path;
  }
  for (const QString& tune : Numbered("Flash/Sound/sound%1", 1, 10)) {
    Play(tune + ".swf", {});
    EXPECT_NE(screen_.Media().FindFile(tune + ".wav"), "") << tune;
  }
  EXPECT_THAT(screen_.Media().TakeMissing(), IsEmpty());
}

TEST_F(ArtTest, KeypadsSendTheirKeysInAnyShapeOfRoom) {
  const QString digits = QString("0 1 2 3 4 5 6 7 8 9 ") + kEraseKey;
  // Keys are parted by spaces because the comma is itself a key on some keypads. Whatever is added
  // to digits starts with a space, or its first key would run into kEraseKey.
  const std::pair<QString, QString> keypads[] = {
      {"mangso,mangsoBe,mangso2", digits},
      {"mangsophay,mangsophayBe", digits + " ,"},
      {"daysodoc,SoDauNgang", digits + " + - x :"},
      {"SoNhanChiaPhay", digits + " , + - x :"},
      {"daysodonvi", digits + " , x : km m dm cm mm"},
      {"SoSanh", "< > ="},
      {"solama3", QString("I V X L C D M ") + kEraseKey},
      {"YN,DSNgang", "0 1"},
      {"button", "0 1 2 3 4 5 6"},
      {"DaydunganDoc", "D N"},
  };
  for (const auto& [names, keys] : keypads) {
    for (const QString& path : Each("Flash/Number/%1.swf", names)) {
      // One room is ten times as wide as it is high, the other more than twice as high as it is
      // wide.
      for (const QSizeF room : {QSizeF(7400, 740), QSizeF(1500, 3600)}) {
        const MovieItem& keypad = Play(path, room);
        for (const QString& key : keys.split(u' ')) EXPECT_THAT(Click(keypad, key), ElementsAre(key)) << path;
      }
    }
  }
}

TEST_F(ArtTest, OnlyTheSoundSwitchTakesClicksInItsSecondFrame) {
  constexpr auto kClicked = button_command::kClicked;
  MovieItem& button = Play("Flash/Button/btnSave.swf", {750, 750});
  EXPECT_THAT(Click(button, kClicked), ElementsAre(button_command::kEntered, kClicked));
  button.GotoFrame(kDisabledFrame);
  EXPECT_THAT(Click(button, kClicked), IsEmpty());

  // The item stays and only its movie changes, so OnCommand still fills sent_.
  button.Play("Flash/Button/btnSoundOnOff.swf");
  button.GotoFrame(kDisabledFrame);
  EXPECT_THAT(Click(button, kClicked), ElementsAre(button_command::kEntered, kClicked));
}

}  // namespace
}  // namespace quorvia
