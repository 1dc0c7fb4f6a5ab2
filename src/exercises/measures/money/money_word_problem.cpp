#include <QFileInfo>

#include <numeric>

#include "core/files/file_faults.h"
#include "exercises/measures/measure_exercises.h"
#include "exercises/measures/measure_look.h"
#include "exercises/measures/money/money_words.h"
#include "generators/money/prices.h"
#include "platform/media/media_library.h"
#include "platform/media/picture.h"
#include "platform/stage/figure.h"
#include "platform/stage/label.h"
#include "platform/stage/screen.h"
#include "services/answers/boxes/single_field.h"
#include "services/frame/exercise_list.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr double kTextWidth = 9600;
constexpr double kQuestionHeight = 520;
constexpr double kGap = 160;
constexpr double kPictureGap = 420;
constexpr double kGoodsSide = 1500;  // 100 px
constexpr double kUnitGap = 90;
constexpr TypeScale kType = type::kOrdinary;
constexpr TextStyle kQuestionText{.Points = kType.Story(), .Colour = palette::kGiven.OnBoard};
// A price is the name under its goods.
constexpr TextStyle kPriceText{.Points = kType.Caption(), .Colour = palette::kGiven.OnBoard};
constexpr TextStyle kHeadingText{.Colour = palette::kHeading.OnBoard};
// The unit after the solution, as large as the unit after the box.
constexpr TextStyle kSolutionUnit{.Colour = palette::kSolution.OnBoard};
constexpr TextStyle kFaultText{.Points = kType.Note(), .Colour = palette::kWrong.OnBoard};

// A note, or a coin where the value has both and the draw says so.
struct Money {
  Whole Value;
  bool Coin;
};

// Puts the pictures in rows, each row centred on `middle`, the rows `top` down.
double PlacePictureRows(const std::vector<std::vector<Item*>>& rows, double middle, double top) {
  for (const auto& row : rows) {
    double width = -kPictureGap;
    double height = 0;
    for (const Item* item : row) {
      width += item->Area().width() + kPictureGap;
      height = std::max(height, item->Area().height());
    }
    double left = middle - width / 2;
    for (Item* item : row) {
      item->SetArea({QPointF(left, top + (height - item->Area().height()) / 2), item->Area().size()});
      left += item->Area().width() + kPictureGap;
    }
    top += height + kGap;
  }
  return top;
}

// Of the problem's QuestionType, else money counted; of its ProblemVariant, else the change.
constexpr Whole kShopping = 0;
constexpr Whole kAsksTheCost = 0;

// A money word problem: how much money a child has in notes and coins, or what goods cost together, or the change
// from an amount taken along. The answer is one amount in đồng.
class MoneyWordProblem final : public ExerciseWindow {
 public:
  explicit MoneyWordProblem(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 0,
                                   .Layout = kWideBoardWithKeyRow,
                                   .Instruction = "Giải bài toán sau:",
                                   .Input = InputPanel(TeacherPanel::Shopping),
                                   .Lock = TypingLock::HiddenKeypad}) {}

 private:
  // The goods are drawn with the prices: a school bag costs more than a comic.
  void MakeFormProblem(Problem& problem) override {
    if (problem.QuestionType != kShopping) return;
    const PricedGoods drawn =
        DrawPricedGoods(GoodsOf(Display().Media(), problem.MoneyLevel, problem.QuestionSubType), problem.MoneyLevel,
                        std::clamp<Whole>(problem.NumberLimit, 2, 5), Random());
    if (drawn.Prices.size() < 2) return;  // the board names the missing table
    const Whole tenth = MoneyLevelLimit(problem.MoneyLevel) / 10;
    const Whole total = std::accumulate(drawn.Prices.begin(), drawn.Prices.end(), Whole{0});
    problem.NumberLimit = std::ssize(drawn.Prices);
    problem.ItemList = drawn.Prices;
    problem.ItemList.resize(5);
    problem.ItemList.push_back(tenth * Random().RandomBetween(total / tenth + 1, 9));
  }

  void LayOutProblem(const Problem& problem) override {
    const bool counting = problem.QuestionType != kShopping;
    const double bottom = counting ? LayOutCounting(problem) : LayOutShopping(problem);
    LayOutAnswerRow(bottom + kGap, expected_);
  }

  double LayOutCounting(const Problem& problem) {
    const QString name = Random().RandomItem(QStringList{"An", "Lan", "Nga", "Bình", "Tú", "Mai"});
    Work().Add<Label>(QString("%1 có các đồng tiền sau. Hãy tính số tiền %1 có.").arg(name), kQuestionText,
                      QRectF(0, 0, kTextWidth, kQuestionHeight), Qt::AlignLeft | Qt::AlignTop);
    const Whole count = std::clamp<Whole>(problem.NumberLimit, 2, 4);
    const Whole values[] = {problem.MoneyAmount2, problem.MoneyAmount1, problem.MoneyAmount4, problem.MoneyAmount3};
    std::vector<Money> money;
    for (Whole i = 0; i < count; ++i) {
      const Whole value = values[i];
      money.push_back({value, value != 100 && value < 10000 && Random().RandomBetween(0, 1) == 0});
    }
    expected_ = std::accumulate(money.begin(), money.end(), Whole{0},
                                [](Whole sum, const Money& one) { return sum + one.Value; });

    // Four that are not all coins and would be too wide to read in one row stand in two, the coins above.
    const auto notes = std::ranges::count(money, false, &Money::Coin);
    if (count == 4 && notes >= 2) std::ranges::stable_partition(money, &Money::Coin);
    std::vector<Item*> pictures;
    double width = -kPictureGap;
    for (const Money& each : money) {
      const QString file = QString("%1%2.gif").arg(each.Value).arg(each.Coin ? "vx" : "t");
      pictures.push_back(&PictureOf(MoneyPicture(file)));
      width += pictures.back()->Area().width() + kPictureGap;
    }
    std::vector<std::vector<Item*>> rows{pictures};
    if (count == 4 && notes >= 2 && width > Work().ReadableWidth()) {
      rows = {{pictures[0], pictures[1]}, {pictures[2], pictures[3]}};
    }
    return PlacePictureRows(rows, kTextWidth / 2, kQuestionHeight + kGap);
  }

  double LayOutShopping(const Problem& problem) {
    const Whole count = std::clamp<Whole>(problem.NumberLimit, 2, 5);
    std::vector<Whole> prices(count);
    for (Whole i = 0; i < count; ++i) prices[i] = i < std::ssize(problem.ItemList) ? problem.ItemList[i] : 0;
    const Whole total = std::accumulate(prices.begin(), prices.end(), Whole{0});
    const bool asks_change = problem.ProblemVariant != kAsksTheCost;
    const Whole money = std::ssize(problem.ItemList) > 5 ? problem.ItemList[5] : 0;
    expected_ = asks_change ? money - total : total;

    const std::vector<ThingRecord> goods = DrawGoods(problem, prices);
    std::vector<QString> names;
    for (const ThingRecord& good : goods) names.push_back(good.Name);
    const ShoppingWords words = ShoppingSentences(
        {.Category = problem.QuestionSubType, .AsksChange = asks_change, .Prices = prices, .Money = money}, names,
        Random());
    // The story takes fewer lines or more, as lets the board be fitted largest, once the board is laid out.
    auto& story = Work().Add<Label>(words.Items + '\n' + words.Question, kQuestionText, QRectF(0, 0, kTextWidth, 0),
                                    Qt::AlignLeft | Qt::AlignTop);
    story.SetWidth(kTextWidth);
    Work().WrapFirst(story, kTextWidth * 0.75, Work().ReadableWidth());

    const double top = story.Area().bottom() + kGap;
    std::vector<Item*> row;
    for (Whole i = 0; i < count; ++i) {
      const QString file = i < std::ssize(goods) ? MoneyPicture(goods[i].PictureFile) : QString();
      row.push_back(&PictureOf(file, QSizeF(kGoodsSide, kGoodsSide)));
    }
    PlacePictureRows({row}, kTextWidth / 2, top);
    for (Whole i = 0; i < count; ++i) {
      auto& price = Work().Add<Label>(QString("%1 đ").arg(prices[i]), kPriceText);
      PlaceInRowAround({&price}, row[i]->Area().center().x(), top + kGoodsSide + price.Area().height() / 2);
    }
    return top + kGoodsSide + kPriceText.LineHeight();
  }

  // The goods of the problem's level and kind that a shop asks its prices for, no two alike; a missing table is named
  // on the board, and the problem goes on without names.
  std::vector<ThingRecord> DrawGoods(const Problem& problem, const std::vector<Whole>& prices) {
    const std::vector<ThingRecord> chosen =
        GoodsForPrices(GoodsOf(Work().Media(), problem.MoneyLevel, problem.QuestionSubType), prices, Random());
    if (chosen.empty()) Fault(TableFault(kMoneyItemList));
    return chosen;
  }

  // A picture, or where it is missing a frame that names its file; an empty room for no file.
  Item& PictureOf(const QString& path, std::optional<QSizeF> size = {}) {
    if (path.isEmpty()) return Work().Add<Item>(QRectF({}, size.value_or(QSizeF(kGoodsSide, kGoodsSide))));
    const Picture picture = Work().Media().FindPicture(path);
    const QSizeF area = size.value_or(picture.IsNull() ? QSizeF(kGoodsSide, kGoodsSide) : picture.Size());
    if (!picture.IsNull()) return Work().Add<PictureItem>(path, QRectF({}, area));
    return Work().Add<Label>(PictureFault(path), kFaultText, QRectF({}, area), Qt::AlignCenter);
  }

  void Fault(const QString& text) {
    Work().Add<Label>(text, kFaultText, QRectF(0, -kQuestionHeight, kTextWidth, kQuestionHeight), Qt::AlignLeft);
  }

  void LayOutAnswerRow(double top, Whole expected) {
    const QString text = QString::number(expected);
    auto& caption = Work().Add<Label>("Đáp số:", kHeadingText);
    AnswerBox& field = SetAnswer<SingleField>(Work(), BoxRules{.Expected = text}, EntryBoxStyle()).Field();
    auto& unit = Work().Add<Label>("đồng", kGivenText);
    const double middle = top + kCell.height() / 2;
    double left = PlaceInRow({&caption}, 0, middle) + kGap;
    left = PlaceInRow({&field}, left, middle) + kUnitGap;
    PlaceInRow({&unit}, left, middle);
    // Written under the box as the answer line prints it, its digits in groups: "30 000 đồng".
    auto& solution = AsSolution(Work().Add<Label>(text + " đồng", kSolutionUnit));
    PlaceInRow({&solution}, field.mapRectToItem(&Work(), field.Rect()).left(), middle + kCell.height());
  }

  Whole expected_ = 0;
};

}  // namespace

void AddMoneyWordProblem(ExerciseList& list) { list.Add<MoneyWordProblem>("frmTinhtoanTVN"); }

}  // namespace quorvia
