/*
 * Builds clickable toys and a ribbon for the number games. The two toy builders work out each
 * position, make one tool cursor for the whole call, and return the toggles in the order they were
 * added, which is also their numbering. Each toy sends its clicks to OnToggle and changes its look
 * in ShowChosen, so picture and cursor follow the chosen state, not the click itself.
 */
#include "exercises/numbers/games/playthings.h"

#include <QCursor>
#include <QPainter>
#include <QVariantAnimation>

#include "core/random.h"
#include "platform/media/media_library.h"
#include "platform/stage/shapes.h"

namespace quorvia {
namespace {

constexpr QRectF kRibbon{780, 1080, 10440, 760};

constexpr int kCandleLooks = 5;
constexpr QRectF kFlame{0, 0, 1050, 960};
constexpr QRectF kCandleBody{0, 840, 1050, 1500};
constexpr double kCakeWidth = 9000;
// From the top of the cake's picture to the feet of the candles on each tier.
constexpr double kTierLevels[] = {370, 2770};
constexpr double kWidestCandleStep = 1280;
constexpr double kLongestCandleRow = 8400;

constexpr QSizeF kSleeperSize{1245, 1560};
constexpr QSizeF kSleeperStep{1300, 1760};
constexpr int kSleepersPerRow = 7;
constexpr double kHopHeight = 130;
constexpr int kHopMilliseconds = 280;

QCursor ToolPointer(MediaLibrary& media, const QString& path) {
  constexpr int kSide = 56;
  constexpr int kTip = 8;
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  media.FindPicture(path).Paint(painter, pixmap.rect());
  // Painting has to finish before the cursor takes its copy of the pixmap.
  painter.end();
  return QCursor(pixmap, kTip, kTip);
}

class Candle final : public Toggle {
 public:
  Candle(Item* parent, QPointF top_left, Whole look, const QCursor& lighter)
      : Toggle(parent, (kFlame | kCandleBody).translated(top_left)),
        body_(Add<PictureItem>(QString("Games/candle%1").arg(look), kCandleBody)),
        flame_(Add<PictureItem>("Games/flame", kFlame)),
        lighter_(lighter) {
    // Without the IsChosen guard, a click on the body of a lit candle would put it out.
    OnClick([this] {
      if (!IsChosen()) OnToggle();
    });
    flame_.OnClick([this] { OnToggle(); });
    // Comes last because it needs the flame and the stored lighter; it hides the flame, so a new
    // candle starts unlit.
    ShowChosen(false);
  }

  void Number(int index) {
    Named(QString("imgThan(%1)").arg(index), body_);
    Named(QString("imgNgon(%1)").arg(index), flame_);
  }

 private:
  void ShowChosen(bool lit) override {
    flame_.setVisible(lit);
    setCursor(lit ? Qt::ArrowCursor : lighter_);
  }

  PictureItem& body_;
  PictureItem& flame_;
  QCursor lighter_;
};

class SleeperToggle final : public Toggle {
 public:
  SleeperToggle(Item* parent, QPointF top_left, const Sleeper& kind, const QCursor& tool)
      : Toggle(parent, {top_left, kSleeperSize}),
        kind_(kind),
        picture_(Add<PictureItem>(kind.Asleep, Rect().adjusted(40, 40, -40, -40))),
        tool_(tool) {
    OnClick([this] { OnToggle(); });
    setCursor(tool_);
    hop_.setDuration(kHopMilliseconds);
    // Heights are relative to the picture's resting place: up 130 at 0.4 of 280 ms, that is 112
    // ms, then back. The last key equals the first, so a finished hop leaves no offset.
    hop_.setKeyValues({{0, picture_.y()}, {0.4, picture_.y() - kHopHeight}, {1, picture_.y()}});
    connect(&hop_, &QVariantAnimation::valueChanged, this, [this](const QVariant& y) { picture_.setY(y.toDouble()); });
  }

 private:
  void ShowChosen(bool awake) override {
    picture_.Load(awake ? kind_.Awake : kind_.Asleep);
    setCursor(awake ? Qt::PointingHandCursor : tool_);
    if (awake) hop_.start();
  }

  Sleeper kind_;
  PictureItem& picture_;
  QCursor tool_;
  QVariantAnimation hop_;
};

}  // namespace

std::vector<Toggle*> AddCakeWithCandles(Item& parent, int count, RandomSource& random) {
  parent.Add<PictureItem>("Games/cake");
  const QCursor lighter = ToolPointer(parent.Media(), "Games/lighter");
  // The lower row takes the odd candle, so 7 splits into 3 and 4. It is never the shorter row, so
  // a step that fits it fits both.
  const int row_lengths[] = {count / 2, count - count / 2};
  // Up to six in the lower row keep the full 1280; ten are squeezed to 8400 / 10 = 840.
  const double step = std::min(kWidestCandleStep, kLongestCandleRow / row_lengths[1]);
  std::vector<Toggle*> candles;
  for (const int row : {0, 1}) {
    // Centres the row, counting the last candle's own width: four at 1280 start at (9000 - 3840 -
    // 1050) / 2 = 2055.
    const double left = (kCakeWidth - (row_lengths[row] - 1) * step - kCandleBody.width()) / 2;
    for (int column = 0; column < row_lengths[row]; ++column) {
      // The body ends 2340 below the candle's top, so on the upper tier the top lies at 370 - 2340
      // = -1970.
      const QPointF top_left(left + column * step, kTierLevels[row] - kCandleBody.bottom());
      auto& candle = parent.Add<Candle>(top_left, random.RandomBetween(0, kCandleLooks - 1), lighter);
      candle.Number(static_cast<int>(candles.size()));
      candles.push_back(&candle);
    }
  }
  return candles;
}

std::vector<Toggle*> AddSleepers(Item& parent, int count, const Sleeper& kind) {
  const QCursor tool = kind.Tool ? ToolPointer(parent.Media(), kind.Tool) : Qt::PointingHandCursor;
  std::vector<Toggle*> sleepers;
  for (int index = 0; index < count; ++index) {
    const int row = index / kSleepersPerRow;
    // Index 9 falls in row 1, column 2, at (2600, 1760).
    const QPointF top_left(index % kSleepersPerRow * kSleeperStep.width(), row * kSleeperStep.height());
    sleepers.push_back(&Named(QString("imgTRung(%1)").arg(index), parent.Add<SleeperToggle>(top_left, kind, tool)));
  }
  return sleepers;
}

Item& AddRibbon(Item& page) { return page.Add<Plate>(kRibbon, colour::kCream, kRibbon.height() / 2); }

}  // namespace quorvia
