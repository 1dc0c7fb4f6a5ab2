#include <QFileInfo>

#include <numeric>

#include "core/files/file_faults.h"
#include "core/numbers/random_lists.h"
#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "exercises/measures/money/money_words.h"
#include "generators/money/money_comparisons.h"
#include "platform/media/media_library.h"
#include "platform/media/picture.h"
#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/answers/boxes/fields.h"
#include "services/answers/boxes/sign_box.h"
#include "services/frame/exercise_list.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr double kSideWidth = 4300;
constexpr double kSideMargin = 150;
constexpr double kSignRoom = 1200;  // between the two sides
constexpr double kGap = 160;
constexpr double kQuestionHeight = 480;
constexpr double kGoodsSide = 1500;
constexpr double kTextsKept = 0.8;  // the share of their size that the texts keep at the least, where they can
constexpr TypeScale kType = type::kOrdinary;
constexpr TextStyle kQuestionText{.Points = kType.Story(), .Colour = palette::kGiven.OnBoard};
// What a side's sentence says is the name over its column of money.
constexpr TextStyle kSideText{.Points = kType.Caption(), .Colour = palette::kHeading.OnBoard};
constexpr TextStyle kPriceText{.Points = kType.Caption(), .Colour = palette::kGiven.OnBoard};
// Two amounts in figures are the whole problem, beside the sign between them.
constexpr TextStyle kAmountText{.Points = kType.Display(), .Colour = palette::kGiven.OnBoard};
constexpr TextStyle kFaultText{.Points = kType.Note(), .Colour = palette::kWrong.OnBoard};

// The board has no instruction: the question heads the problem, which takes the instruction's room too, so that the
// money reads large.
constexpr BoardLayout kLayout = kWideBoardWithKeyRow.WithWork({1060, 1600, 9880, 4050});

// What a side may hold: both children's money follows the level, so that a grade-2 pupil meets no note of 50 000 đồng.
std::vector<Whole> ValuesFor(MoneyCompared compared, Whole level) {
  if (compared == MoneyCompared::Coins) {
    return level == 1 ? std::vector<Whole>{200, 500, 1000} : std::vector<Whole>{200, 500, 1000, 2000, 5000};
  }
  const std::vector<Whole> notes{100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000};
  return {notes.begin(), notes.begin() + (level == 1 ? 4 : level == 2 ? 7 : 9)};
}

// Two children's money, or goods, side by side, or two amounts in figures; the pupil writes <, = or > between them.
class MoneyComparison final : public ExerciseWindow {
 public:
  explicit MoneyComparison(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kLayout,
                                   .Keypad = keypad::kComparison,
                                   .Input = InputPanel(TeacherPanel::MoneyComparison),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    const MoneyCompared compared = ComparedOf(problem);
    const Whole level = std::clamp<Whole>(problem.UnitIndex, 1, 3);
    const QString first = Random().RandomItem(QStringList{"An", "Nga", "Lan", "Hậu", "Hai"});
    const QString second = Random().RandomItem(QStringList{"Bình", "Hà", "Nam", "Liên", "Chi"});
    if (compared == MoneyCompared::Amounts) return LayOutAmounts(problem);
    const bool goods = compared == MoneyCompared::Goods;
    const QString has = goods ? "có các đồ vật sau:" : "có các đồng tiền sau:";
    Work().Add<Label>(
        QString(goods ? "Hãy so sánh giá trị các đồ vật của %1 và %2." : "Hãy so sánh số tiền của %1 và %2.")
            .arg(first, second),
        kQuestionText, QRectF(0, 0, Width(), kQuestionHeight), Qt::AlignHCenter | Qt::AlignTop);
    std::vector<ThingRecord> matching;
    if (goods) {
      matching = GoodsOf(Work().Media(), level, problem.ProblemMode);
      const Whole most = std::max(problem.AnswerBig, problem.AnswerSmall);
      if (std::ssize(matching) < std::min<Whole>(most, 5)) {
        Work().Add<Label>(TableFault(kMoneyItemList), kFaultText, QRectF(0, -kQuestionHeight, Width(), kQuestionHeight),
                          Qt::AlignLeft);
        matching.clear();
      }
    }
    const double top = kQuestionHeight + kGap;
    const double pictures_top = top + kGap + kQuestionHeight;
    const Held first_side = HeldOf(compared, level, matching, problem.AnswerBig, problem.NumberList);
    const Held second_side = HeldOf(compared, level, matching, problem.AnswerSmall, problem.ItemList);
    const Arrangement arrangement = ArrangementOf(goods, first_side, second_side, pictures_top);

    const auto [left_sum, left_plate] = LayOutSide(0, first + " " + has, first_side, goods, arrangement, top);
    const auto [right_sum, right_plate] = LayOutSide(1, second + " " + has, second_side, goods, arrangement, top);
    // Both plates are as high as the higher.
    const double height = std::max(left_plate->Area().height(), right_plate->Area().height());
    for (Plate* plate : {left_plate, right_plate})
      plate->SetArea({plate->Area().topLeft(), QSizeF(kSideWidth, height)});
    AnswerBox& box = SignBox(left_sum, right_sum);
    PlaceInRowAround({&box}, Width() / 2, top + height / 2);
  }

  static double Width() { return 2 * kSideWidth + kSignRoom; }

  struct Arrangement {
    int Columns = 2;
    double Scale = 1;  // of the pictures
  };

  // As many pictures to a row as lets the board keep its texts near their size and its pictures as large as it can:
  // five notes in one column would shrink every text on the board to half.
  // `price` is the room of the widest price under a picture.
  Arrangement Arranged(Whole count, QSizeF largest, QSizeF price, double pictures_top) const {
    const QSizeF room = kLayout.Work.size();
    const double width = kSideWidth - 2 * kSideMargin;
    Arrangement best;
    double best_size = -1;
    bool best_keeps_texts = false;
    for (int columns = 1; columns <= count; ++columns) {
      if (columns > 1 && width / columns - kGap < price.width()) break;
      const Whole rows = (count + columns - 1) / columns;
      const double scale = std::min(1.0, (width / columns - kGap) / std::max(largest.width(), 1.0));
      const double height = pictures_top + rows * (largest.height() * scale + kGap + price.height()) + 2 * kGap;
      const double zoom = std::min({1.0, room.height() / height, room.width() / Width()});
      const bool keeps_texts = zoom >= kTextsKept;
      const double size = keeps_texts ? zoom * scale : zoom;
      if (keeps_texts < best_keeps_texts || (keeps_texts == best_keeps_texts && size <= best_size)) continue;
      best = {columns, scale};
      best_size = size;
      best_keeps_texts = keeps_texts;
    }
    return best;
  }

  AnswerBox& SignBox(Whole left, Whole right) {
    auto& answer = SetAnswer<Fields>();
    answer.LetKeypadWriteOver();
    AnswerBox& box = answer.AddBox(Work(), {{}, kSignBox}, SignRules(left <=> right), kSignStyle);
    AsSolution(box.AddSolution()).SetColour(palette::kSolution.OnBoard);
    return box;
  }

  // A picture, or where it is missing a frame that names its file; an empty room for no file.
  Item& PictureOf(const QString& path, std::optional<QSizeF> size, double scale = 1) {
    const QSizeF fallback = size.value_or(QSizeF(kGoodsSide, kGoodsSide));
    if (path.isEmpty()) return Work().Add<Item>(QRectF({}, fallback));
    const Picture picture = Work().Media().FindPicture(path);
    if (picture.IsNull()) {
      return Work().Add<Label>(PictureFault(path), kFaultText, QRectF({}, fallback), Qt::AlignCenter);
    }
    return Work().Add<PictureItem>(path, QRectF({}, size.value_or(picture.Size() * scale)));
  }

  // Two amounts of money, each in đồng, with the sign between them.
  void LayOutAmounts(const Problem& problem) {
    Work().Add<Label>("Hãy so sánh hai giá trị tiền sau:", kQuestionText, QRectF(0, 0, Width(), kQuestionHeight),
                      Qt::AlignHCenter | Qt::AlignTop);
    auto& left = Work().Add<Label>(QString("%1 đồng").arg(problem.AnswerBig), kAmountText);
    auto& right = Work().Add<Label>(QString("%1 đồng").arg(problem.AnswerSmall), kAmountText);
    AnswerBox& box = SignBox(problem.AnswerBig, problem.AnswerSmall);
    PlaceInRowAround({&left, &box, &right}, Width() / 2, kQuestionHeight + kSignBox.height(), kGap * 2);
  }

  using Held = std::pair<std::vector<Whole>, std::vector<QString>>;

  // What a side holds, `count` values and their pictures: goods of `matching` at the prices after the first of
  // `prices`, or coins or notes drawn for the side.
  Held HeldOf(MoneyCompared compared, Whole level, const std::vector<ThingRecord>& matching, Whole count,
              const std::vector<Whole>& prices) {
    const bool goods = compared == MoneyCompared::Goods;
    count = std::clamp<Whole>(count, 0, 5);
    std::pair<std::vector<Whole>, std::vector<QString>> held;
    auto& [values, files] = held;
    if (goods) {
      const std::vector<Whole> picks =
          matching.empty() ? std::vector<Whole>() : RandomPicks(Random(), std::ssize(matching) - 1, 0, count);
      for (Whole i = 0; i < count; ++i) {
        values.push_back(i + 1 < std::ssize(prices) ? prices[i + 1] : 0);
        files.push_back(i < std::ssize(picks) ? MoneyPicture(matching[picks[i]].PictureFile) : QString());
      }
    } else {
      const std::vector<Whole> pool = ValuesFor(compared, level);
      for (Whole i = 0; i < count; ++i) {
        values.push_back(Random().RandomItem(pool));
        files.push_back(
            MoneyPicture(QString("%1%2.gif").arg(values.back()).arg(compared == MoneyCompared::Coins ? "vx" : "t")));
      }
    }
    return held;
  }

  // The rows and the scale of the pictures of both sides: the largest picture, and under goods the widest price.
  Arrangement ArrangementOf(bool goods, const Held& first, const Held& second, double pictures_top) {
    const double price_height = goods ? kPriceText.LineHeight() : 0;
    QSizeF largest(kGoodsSide, kGoodsSide);
    if (!goods) {
      largest = {};
      for (const auto* held : {&first, &second}) {
        for (const QString& file : held->second) largest = largest.expandedTo(Work().Media().FindPicture(file).Size());
      }
    }
    const Whole most = std::max<Whole>({std::ssize(first.first), std::ssize(second.first), 1});
    double widest_price = 0;
    if (goods) {
      for (const auto* held : {&first, &second}) {
        for (const Whole value : held->first)
          widest_price = std::max(widest_price, kPriceText.Width(QString("%1 đ").arg(value)));
      }
    }
    return Arranged(most, largest, {widest_price, price_height}, pictures_top);
  }

  // A side's plate, its sentence `says` and its pictures in rows, their prices under goods; the sum of its values.
  std::pair<Whole, Plate*> LayOutSide(int index, const QString& says, const Held& held, bool goods,
                                      const Arrangement& arrangement, double top) {
    const double pictures_top = top + kGap + kQuestionHeight;
    const auto& [values, files] = held;
    const double left = index == 0 ? 0 : kSideWidth + kSignRoom;
    auto& plate = Work().Add<Plate>(QRectF(left, top, kSideWidth, 100), colour::kBoardShade, 200);
    Work().Add<Label>(says, kSideText,
                      QRectF(left + kSideMargin, top + kGap, kSideWidth - 2 * kSideMargin, kQuestionHeight),
                      Qt::AlignLeft | Qt::AlignTop);
    const int columns = arrangement.Columns;
    const double cell_width = (kSideWidth - 2 * kSideMargin) / columns;
    double row_top = pictures_top;
    double row_height = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i % columns == 0) {
        row_top += row_height;
        row_height = 0;
      }
      const std::optional<QSizeF> size =
          goods ? std::optional(QSizeF(kGoodsSide, kGoodsSide) * arrangement.Scale) : std::nullopt;
      Item& picture = PictureOf(files[i], size, arrangement.Scale);
      const double centre = left + kSideMargin + cell_width * (i % columns + 0.5);
      picture.SetArea({QPointF(centre - picture.Area().width() / 2, row_top), picture.Area().size()});
      double height = picture.Area().height() + kGap;
      if (goods) {
        auto& price = Work().Add<Label>(QString("%1 đ").arg(values[i]), kPriceText);
        PlaceInRowAround({&price}, centre, picture.Area().bottom() + price.Area().height() / 2);
        height += price.Area().height();
      }
      row_height = std::max(row_height, height);
    }
    const double bottom = row_top + row_height + kGap;
    plate.SetArea({plate.Area().topLeft(), QSizeF(kSideWidth, bottom - top)});
    return std::pair(std::accumulate(values.begin(), values.end(), Whole{0}), &plate);
  }
};

}  // namespace

void AddMoneyComparison(ExerciseList& list) { list.Add<MoneyComparison>("frmSoSanhTVN"); }

}  // namespace quorvia
