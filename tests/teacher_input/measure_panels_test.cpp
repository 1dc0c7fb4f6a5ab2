#include <numeric>
#include <ranges>

#include "generators/measures/units.h"
#include "teacher_input/form/controls.h"
#include "teacher_input/input_fixture.h"

namespace quorvia {
namespace {

using testing::ElementsAre;

const InputRequest kSum = InputPanel(TeacherPanel::MeasureSum);
const InputRequest kQuotient = InputPanel(TeacherPanel::MeasureQuotient);
const InputRequest kConversion = InputPanel(TeacherPanel::MeasureConversion);
const InputRequest kMeasureComparison = InputPanel(TeacherPanel::MeasureComparison);

using MeasurePanels = InputFixture;

// Grade 2: the larger count below 1000. Metres and decimetres are unit 3 of the lengths.
TEST_F(MeasurePanels, AcceptAndRefuseMeasures) {
  context_.ActionGrade = 2;
  const std::pair<const char*, const char*> cases[] = {
      {"cmbDVdo=3;optKDTT=1;3;4;2;5", "accepted"},
      {"cmbDVdo=3;optKDTT=1;3;6;2;5", "Lỗi: Không nhập phép toán có nhớ."},
      {"cmbDVdo=3;optKDTT=1;optPTDL=1;3;6;2;5", "accepted"},
      {"cmbDVdo=3;optKDTT=1;cmbPT=1;5;3;5;3", "Lỗi: Không thực hiện được phép tính này, tham số đầu vào chưa hợp lệ"},
      {"cmbDVdo=3;optKDTT=1;cmbPT=1;optPTDL=1;5;3;2;7", "accepted"},
      {"cmbDVdo=3;optKDTT=1;cmbPT=1;2;3;5;3", "Lỗi: Dữ liệu m của bộ dữ liệu thứ nhất phải ≥ m của bộ dữ liệu thứ 2"},
      // A smaller part at the ratio or above would leave the answer row no normal form.
      {"cmbDVdo=3;optKDTT=1;cmbPT=1;optPTDL=1;5;25;2;3", "Lỗi: Dữ liệu dm phải từ 0 đến 9"},
      {"cmbDVdo=3;0;2", "Lỗi: Dữ liệu m phải từ 1 đến 999"},
      {"cmbDVdo=3;999;2", "accepted"},
      {"cmbDVdo=3;1000;2", "Lỗi: Dữ liệu m phải từ 1 đến 999"},
      {"cmbDVdo=3;optKDTT=1;3;;2;5", "Lỗi: Chưa nhập đủ dữ liệu !"},
      {"optTime=1;cmbDVdo=3;optKDTT=1;4;40;2;60", "Lỗi: Không nhập phép toán có nhớ."},
      {"optTime=1;cmbDVdo=3;optKDTT=1;optPTDL=1;4;40;2;60", "accepted"},
      // Numbers that a panel may set beyond its boxes are compared without a product beyond a Whole.
      {"cmbDVdo=3;optKDTT=1;cmbPT=1;99999999999999999999;3;999999999999999999;3", "Lỗi: Dữ liệu m phải từ 1 đến 999"},
      {"cmbDVdo=3;optKDTT=1;cmbPT=1;999999999999999999;3;999999999999999999;5",
       "Lỗi: Không thực hiện được phép tính này, tham số đầu vào chưa hợp lệ"},
  };
  ExpectVerdicts(kSum, cases);

  const std::pair<const char*, const char*> quotients[] = {
      {"cmbDVdo=3;optKDTT=1;optPTDL=1;7;0;2", "accepted"},
      // With no smaller unit nothing could take the remainder of 7 m : 2.
      {"cmbDVdo=3;optPTDL=1;7;2", "Lỗi: Dữ liệu m phải chia hết cho 2"},
      {"cmbDVdo=3;optKDTT=1;8;2;2", "accepted"},
      {"cmbDVdo=3;optKDTT=1;8;3;2", "Lỗi: Dữ liệu dm phải chia hết cho 2"},
      {"cmbDVdo=3;optKDTT=1;optPTDL=1;8;2;2", "Lỗi: Dữ liệu m phải không chia hết cho 2"},
      {"cmbDVdo=3;optKDTT=1;optPTDL=1;7;1;2", "Lỗi: Dữ liệu m x 10 + dm phải chia hết cho 2"},
      {"cmbDVdo=3;optKDTT=1;8;2;1", "Lỗi: Số chia phải từ 2 đến 9"},
      {"cmbDVdo=3;optKDTT=1;cmbPT=2;8;2;1", "Lỗi: Thừa số phải từ 2 đến 9"},
      {"cmbDVdo=3;optKDTT=1;cmbPT=2;8;6;2", "Lỗi: Phải nhập phép nhân không nhớ"},
      {"cmbDVdo=3;optKDTT=1;cmbPT=2;optPTDL=1;8;6;2", "accepted"},
  };
  for (const auto& [values, verdict] : quotients) EXPECT_EQ(Submit(kQuotient, values), verdict) << values;
}

TEST_F(MeasurePanels, WriteTheNormalisedAnswer) {
  context_.ActionGrade = 2;
  const Problem& p = problem_;
  const auto written = [&] {
    return std::array{p.OperationCode, p.ProblemKind,    p.UnitIndex, p.LayoutMode,
                      p.Quantity1Big,  p.Quantity1Small, p.AnswerBig, p.AnswerSmall};
  };
  EXPECT_EQ(Submit(kSum, "cmbDVdo=3;optKDTT=1;cmbPT=1;optPTDL=1;5;3;2;7"), "accepted");
  EXPECT_THAT(written(), ElementsAre(1, 1, 3, 1, 5, 3, 2, 6));
  EXPECT_EQ(Submit(kSum, "optTime=1;cmbDVdo=3;optKDTT=1;optPTDL=1;4;40;2;60"), "accepted");
  EXPECT_THAT(written(), ElementsAre(0, 2, 3, 1, 4, 40, 7, 0));
  EXPECT_EQ(Submit(kQuotient, "cmbDVdo=3;optKDTT=1;optPTDL=1;7;0;2"), "accepted");
  EXPECT_THAT(written(), ElementsAre(3, 1, 3, 1, 7, 0, 3, 5));
  EXPECT_EQ(Submit(kQuotient, "optTime=1;Check1=1;600;3"), "accepted");
  EXPECT_THAT(written(), ElementsAre(3, 2, 5, 0, 600, 0, 200, 0));
  EXPECT_EQ(p.HectareLitreFlag, 1);
}

// A difference of 0 is taken; the first amount of a difference has no range of its own.
TEST_F(MeasurePanels, AcceptAndRefuseAmountsOfMoney) {
  const InputRequest money = InputPanel(TeacherPanel::MoneyCalculation);
  const std::pair<const char*, const char*> cases[] = {
      {"500;200;300", "accepted"},
      {"500;200;", "Bạn chưa nhập đủ dữ liệu!"},
      {"optKPT=1;500;99", "Giá trị tiền phải từ 100 đến 999"},
      {"cmbPTTien=1;optKPT=1;500;500", "accepted"},
      {"cmbPTTien=1;optKPT=1;400;500", "Giá trị thứ nhất phải ≥ giá trị thứ hai."},
      {"cmbPTTien=1;5000;500;600", "accepted"},
      {"cmbPTTien=1;1000;500;600", "Giá trị thứ nhất phải ≥ giá trị thứ hai + giá trị thứ ba."},
      {"cmbPTTien=3;900;3", "accepted"},
      {"cmbPTTien=3;800;3", "Giá trị thứ nhất phải chia hết cho số chia."},
      {"cmbPTTien=2;500;1", "Thừa số phải là số tự nhiên từ 2 đến 9"},
      {"cmbPTTien=3;500;1", "Số chia phải là số tự nhiên từ 2 đến 9"},
      {"cmbPTTien=2;optTien=2;99999;9", "accepted"},
      {"cmbPTTien=2;optTien=2;9999;9", "Giá trị tiền phải từ 10000 đến 99999"},
  };
  ExpectVerdicts(money, cases);
  EXPECT_EQ(Submit(money, "cmbPTTien=1;optKPT=1;900;250"), "accepted");

  // A product has one amount: the words of the others hide with their boxes.
  const auto dialog = Open(money);
  ASSERT_THAT(robot::FillInput(*dialog, {"cmbPTTien=2"}), testing::IsEmpty());
  QStringList shown;
  for (const QLabel* label : dialog->findChildren<QLabel*>()) {
    if (label->isVisibleTo(dialog.get())) shown.append(label->text());
  }
  EXPECT_THAT(shown, testing::AllOf(testing::Contains("Giá trị thứ nhất:"), testing::Contains("Thừa số:"),
                                    testing::Not(testing::Contains("Giá trị thứ hai:")),
                                    testing::Not(testing::Contains("Giá trị thứ ba:"))));
  EXPECT_EQ(shown.count("đồng"), 1);
  EXPECT_THAT((std::array{problem_.OperationCode, problem_.EntryIndex, problem_.Operand1, problem_.Operand2}),
              ElementsAre(1, 1, 900, 250));
}

// No counts of the notes 1000, 2000 and 5000 make 1500; a set of more levels than the amount's is lowered to it.
TEST_F(MeasurePanels, AcceptAndRefuseAnAmountToChange) {
  const InputRequest change = InputPanel(TeacherPanel::MoneyChange);
  const std::pair<const char*, const char*> cases[] = {
      {"1000", "accepted"},
      {"1100", "Số tiền phải từ 100 đến 1000"},
      {"150", "Số tiền phải là số tròn trăm."},
      {"", "Bạn phải nhập số tiền cần đổi."},
      {"OptMucTD=1;1500", "Số tiền phải là số tròn nghìn."},
      {"OptMucTD=1;OptMoneyLevel=1;1500", "accepted"},
      {"OptMucTD=2;OptMoneyLevel=1;15000", "accepted"},
      {"OptMucTD=2;15000", "Số tiền phải là số tròn chục nghìn."},
      {"OptMucTD=2;OptMoneyLevel=2;100", "Số tiền phải từ 10000 đến 100000"},
  };
  ExpectVerdicts(change, cases);
  EXPECT_EQ(Submit(change, "OptMucTD=2;OptMoneyLevel=2;OptMoneyLevel=0;OptMucTD=0;OptKieuDoi=1;700"), "accepted");
  EXPECT_THAT((std::array{problem_.UnitIndex, problem_.ProblemOption, problem_.ResultValue, problem_.ClockFace}),
              ElementsAre(1, 1, 700, 1));
  for (int level = 0; level < 3; ++level) {
    for (int notes = 0; notes < 3; ++notes) {
      const auto dialog = Open(change);
      robot::FillInput(*dialog, QString("OptMucTD=%1;OptMoneyLevel=%2;CmdSinhMoney").arg(level).arg(notes).split(u';'));
      EXPECT_TRUE(robot::PressOk(*dialog)) << level << notes;
    }
  }
}

// Goods below the level's limit, at most three at level 1 and four at level 2, and money that pays for them.
TEST_F(MeasurePanels, AcceptAndRefuseAShoppingList) {
  const InputRequest shopping = InputPanel(TeacherPanel::Shopping);
  const std::pair<const char*, const char*> cases[] = {
      {"OptPri=0;300;400;800", "accepted"},
      {"OptPri=0;300;400;600", "Giá trị tiền hiện có phải ≥ tổng các mệnh giá tiền cụ thể!"},
      // Money is left after shopping, and each good costs something.
      {"OptPri=0;300;400;700", "Số tiền mang theo phải nhiều hơn số tiền mua hàng, để còn lại tiền!"},
      {"OptPri=0;300;0;700", "Giá mỗi món hàng phải lớn hơn 0!"},
      {"OptPri=0;Cmbsoluong='4';100;100;100;100;900", "số lượng tối đa là 3!"},
      {"OptPri=1;Cmbsoluong='5';100;100;100;100;100;900", "số lượng tối đa là 4!"},
      {"OptPri=1;10000;1;20000", "Chỉ được nhập giá dưới 10000!"},
      {"OptPri=1;9900;100;20000", "accepted"},
      // A shop asks whole hundreds of đồng, and a parent carries them in notes.
      {"OptPri=0;291;102;800", "Giá mỗi món hàng phải là số tròn trăm!"},
      {"OptPri=1;9999;100;20000", "Giá mỗi món hàng phải là số tròn trăm!"},
      {"OptPri=0;300;400;798", "Số tiền mang theo phải là số tròn trăm!"},
      {"05;400;700", "Bạn chưa nhập đủ dữ liệu!"},
      {";400;700", "Bạn chưa nhập đủ dữ liệu!"},
      {"300;400", "Bạn chưa nhập Giá trị tiền hiện có!"},
      {"OptProbT=0;OptHAnhHien=0;OptPri=0;300;400", "accepted"},
      {"OptPri=0;Cmbsoluong='4';Command6;100;100;100;100;900", "số lượng tối đa là 3!"},
  };
  ExpectVerdicts(shopping, cases);
  EXPECT_EQ(Submit(shopping, "OptPri=0;300;400;800"), "accepted");
  EXPECT_THAT(problem_.ItemList, ElementsAre(300, 400, 0, 0, 0, 800));
  EXPECT_EQ(Submit(shopping, "OptProbT=0;OptHAnhHien=0;OptPri=0;300;400"), "accepted");
  EXPECT_THAT(problem_.ItemList, ElementsAre(300, 400, 0, 0, 0, 0));
  EXPECT_THAT((std::array{problem_.QuestionType, problem_.ProblemVariant, problem_.NumberLimit}), ElementsAre(0, 0, 2));
  // A total may count notes and coins instead, which the panel draws.
  for (int level = 0; level < 3; ++level) {
    ASSERT_EQ(Submit(shopping, QString("OptPri=%1;OptProbT=0").arg(level)), "accepted");
    EXPECT_EQ(problem_.QuestionType, 1);
    EXPECT_EQ(problem_.ItemList.size(), level == 0 ? 3U : 4U);
    EXPECT_LE(problem_.NumberLimit, level == 0 ? 3 : 4);
  }
  // What the panel draws it accepts: no carry at level 1, money to spare at every level.
  for (int level = 0; level < 3; ++level) {
    for (int count = 2; count <= level + 3; ++count) {
      for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(Submit(shopping, QString("OptPri=%1;Cmbsoluong='%2';Command6").arg(level).arg(count)), "accepted");
        if (level == 0) {
          Whole sum = 0;
          for (const Whole price : problem_.ItemList | std::views::take(count)) {
            for (Whole place = 1; place <= 100; place *= 10) {
              EXPECT_LE(sum / place % 10 + price / place % 10, 9) << sum << " " << price;
            }
            sum += price;
          }
        }
      }
    }
  }
}

// Pieces a side within their kind's bounds, or amounts of the level; goods get prices whose total has a bound.
TEST_F(MeasurePanels, AcceptAndRefuseAComparison) {
  const InputRequest comparison = InputPanel(TeacherPanel::MoneyComparison);
  const std::pair<const char*, const char*> cases[] = {
      {"5;1", "accepted"},
      {"6;1", "Số lượng tiền xu mỗi bên phải từ 1 đến 5"},
      {"0;1", "Số lượng tiền xu mỗi bên phải từ 1 đến 5"},
      {"5;", "Bạn chưa nhập đủ giá trị so sánh."},
      {"OptSsKieu=1;3;3", "accepted"},
      {"OptSsKieu=1;4;3", "Số lượng tờ tiền mỗi bên phải từ 1 đến 3"},
      {"OptSsKieu=2;4;1", "Số lượng đồ vật thể hiện mỗi bên phải từ 1 đến 3"},
      {"OptSsKieu=2;OptMucTien=1;4;1", "accepted"},
      {"OptSsKieu=2;OptMucTien=1;5;1", "Số lượng đồ vật thể hiện mỗi bên phải từ 1 đến 4"},
      {"OptSsKieu=3;100;999", "accepted"},
      {"OptSsKieu=3;99;999", "Giá trị tiền so sánh mỗi bên phải từ 100 đến 999"},
      {"OptSsKieu=3;100;1000", "Giá trị tiền so sánh mỗi bên phải từ 100 đến 999"},
  };
  ExpectVerdicts(comparison, cases);
  for (int level = 0; level < 3; ++level) {
    for (int count = 1; count <= (level == 0 ? 3 : 4); ++count) {
      for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(Submit(comparison, QString("OptSsKieu=2;OptMucTien=%1;%2;%2").arg(level).arg(count)), "accepted");
        for (const auto* prices : {&problem_.NumberList, &problem_.ItemList}) {
          ASSERT_EQ(std::ssize(*prices), count + 1);
          const Whole total = std::accumulate(prices->begin(), prices->end(), Whole{0});
          // Two or three level-1 goods cost thousands, and add up without a carry.
          const Whole limit = level == 0 && count > 1 ? 10000 : 100 * Pow10(level + 1);
          EXPECT_LT(total, limit) << level << " " << count;
          EXPECT_TRUE(std::ranges::all_of(*prices | std::views::drop(1), [](Whole price) { return price >= 100; }));
        }
      }
    }
  }
}

// A conversion is worked out again at OK from the side of the larger unit, whatever the other box shows. Units are
// indexed from the smallest: 0 mm, 1 cm, 2 dm, 3 m.
TEST_F(MeasurePanels, AConversionIsWorkedOutAtOkFromTheLargerUnit) {
  const Problem& p = problem_;
  const auto written = [&] { return std::array{p.Operand1, p.Operand1Places, p.Operand2, p.ResultValue}; };
  const struct {
    const char* Values;
    const char* Verdict;
    std::array<Whole, 4> Written = {};
  } cases[] = {
      {"OptMT=0;CmbLevel0=3;CmbLevel1=1;TxtX0=5", "accepted", {5, 0, 500, 0}},
      {"OptMT=0;CmbLevel0=3;CmbLevel1=1;TxtX0=5;TxtX0=0", "accepted", {0, 0, 0, 0}},
      {"OptMT=0;OptCT=2;CmbLevel0=3;CmbLevel1=2;TxtX0=3;TxtX1=5;TxtX1=0", "accepted", {3, 0, 30, 0}},
      {"OptMT=0;OptCT=2;CmbLevel0=3;CmbLevel1=2;TxtX0=3;TxtX1=5", "accepted", {3, 0, 35, 5}},
      // At two units both counts are natural numbers, the smaller below the ratio.
      {"OptMT=0;OptCT=2;CmbLevel0=3;CmbLevel1=2;TxtX0=3,5;TxtX1=2", "3,5 không phải là số nguyên"},
      {"OptMT=0;OptCT=2;CmbLevel0=3;CmbLevel1=2;TxtX0=3;TxtX1=25", "Số đo của đơn vị bé phải bé hơn 10"},
      {"OptMT=0;OptCT=2;CmbLevel0=3;CmbLevel1=1;TxtX0=3;TxtX1=100", "Số đo của đơn vị bé phải bé hơn 100"},
      {"OptMT=2;OptCT=1;CmbLevel0=2;CmbLevel1=1;TxtX0=2,5", "accepted", {25, 1, 2500, 0}},
      {"OptMT=0;CmbLevel0=3;CmbLevel1=0;TxtX0=5", "accepted", {5, 0, 5000, 0}},  // 5 m = 5000 mm, as km and m
      {"OptMT=0;CmbLevel0=5;CmbLevel1=1;TxtX0=5",
       "Chọn hai đơn vị đo khác nhau, cách nhau không quá ba bậc (như km và m)."},
      {"OptMT=2;CmbLevel0=3;CmbLevel1=1;TxtX0=1000", "Dữ liệu chưa hợp lệ!"},
      // Set in the box, as a panel may, numbers beyond a Whole once converted are refused, shown or not.
      {"OptMT=0;CmbLevel0=3;CmbLevel1=1;TxtX0=99999999999999999999", "Dữ liệu chưa hợp lệ!"},
      {"OptMT=0;OptCT=1;CmbLevel0=3;CmbLevel1=1;TxtX0=99999999999999999,9", "Dữ liệu chưa hợp lệ!"},
  };
  for (const auto& c : cases) {
    problem_.HectareLitreFlag = 1;  // as a problem of litres left it
    ASSERT_EQ(Submit(kConversion, c.Values), c.Verdict) << c.Values;
    if (QString(c.Verdict) != "accepted") continue;
    EXPECT_EQ(written(), c.Written) << c.Values;
    EXPECT_EQ(p.HectareLitreFlag, 0) << c.Values;
  }
}

// At grades 3 to 5 what the panel draws for any two units fits its boxes, so that its own OK takes it.
TEST_F(MeasurePanels, AConversionThatThePanelDrawsIsAccepted) {
  for (int grade = 3; grade <= 5; ++grade) {
    context_.ActionGrade = grade;
    for (int kind = 0; kind < 4; ++kind) {
      const int units = static_cast<int>(MeasureUnitNames(static_cast<MeasureKind>(kind + 1)).size());
      for (int first = 0; first < units; ++first) {
        for (const int apart : {-2, -1, 1, 2}) {
          const int second = first + apart;
          if (second < 0 || second >= units) continue;
          for (const int level : {0, kind == 2 ? 1 : 2}) {
            const QString values = QString("OptMT=%1;OptCT=%2;CmbLevel0=%3;CmbLevel1=%4;Command4")
                                       .arg(kind)
                                       .arg(level)
                                       .arg(first)
                                       .arg(second);
            EXPECT_EQ(Submit(kConversion, values), "accepted") << grade << ' ' << values.toStdString();
          }
        }
      }
    }
  }
}

// Totals are left to the window, which compares them exactly; the panel clears the litre flag.
TEST_F(MeasurePanels, AMeasureComparisonTakesFiveDigitsASide) {
  const std::pair<const char*, const char*> cases[] = {
      {"OptMTSS=1;CmbLeve0=6;CmbLeve1=0;3;99999", "accepted"},
      {"OptMTSS=1;CmbLeve0=6;CmbLeve1=0;3;123456", "Không nhập số tự nhiên vượt quá 5 chữ số"},
      {"OptMTSS=0;CmbLeve0=3;CmbLeve1=2;3;", "Bạn chưa nhập đủ dữ liệu!"},
      {"OptMTSS=0;OptCTSS=2;CmbLeve0=3;CmbLeve1=2;3;0;30;0", "Dữ liệu không được đồng thời bằng 0!"},
      {"OptMTSS=0;OptCTSS=2;CmbLeve0=3;CmbLeve1=2;3;5;35;", "accepted"},
  };
  for (const auto& [values, verdict] : cases) {
    problem_.HectareLitreFlag = 1;
    ASSERT_EQ(Submit(kMeasureComparison, values), verdict) << values;
    if (QString(verdict) == "accepted") {
      EXPECT_EQ(problem_.HectareLitreFlag, 0) << values;
    }
  }
  EXPECT_THAT((std::array{problem_.ProblemMode, problem_.UnitIndex, problem_.ProblemOption, problem_.Quantity1Big,
                          problem_.Quantity1Small, problem_.Quantity2Big}),
              ElementsAre(3, 3, 2, 3, 5, 35));
}

// The symbols of the units of a problem that a panel of measures took.
QString UnitsTaken(const InputRequest& panel, const Problem& p) {
  const auto symbol = [&](Whole kind, Whole unit) {
    return MeasureUnitName(static_cast<MeasureKind>(kind), unit, p.HectareLitreFlag != 0).Symbol;
  };
  if (panel == kSum) return symbol(p.ProblemKind, p.UnitIndex);
  if (panel == kMeasureComparison)
    return symbol(p.ProblemVariant, p.UnitIndex) + ' ' + symbol(p.ProblemVariant, p.ProblemOption);
  return symbol(p.ProblemVariant, p.FromUnitIndex) + ' ' + symbol(p.ProblemVariant, p.ToUnitIndex);
}

// The panel of an item opens on the item's own measure, units and form, so that the numbers of a textbook's problem,
// typed alone, give a problem of the item's kind: litres for a sum of litres, kilograms to compare, a conversion
// between two units written in both.
TEST_F(MeasurePanels, OpenOnTheMeasureUnitsAndFormOfTheirItem) {
  const Problem& p = problem_;
  const struct {
    const char* Code;
    InputRequest Panel;
    const char* Values;
    const char* Units;  // a pattern of the units of the problem taken
  } cases[] = {
      {"FTU2108", kSum, "5;2", "lít"},
      {"1242", kSum, "5;2", "cm"},
      {"FTU2107", kSum, "5;2", "kg"},
      {"FSU2106", kMeasureComparison, "5;2", "kg kg"},
      {"1243", kMeasureComparison, "5;2", "cm cm"},
      {"FSU2107", kMeasureComparison, "5;2", "lít lít"},
      {"FCU4104", kConversion, "5", "(kg|yến|tạ|tấn) (kg|yến|tạ|tấn)"},
      {"FCU5109", kConversion, "5", "(ha (m|dam|km))|((m|dam|km) ha)"},
  };
  for (const auto& c : cases) {
    problem_ = {};
    context_.ProblemCode = c.Code;
    context_.ActionGrade = robot::GradeOf(context_.AppDir, c.Code);
    ASSERT_EQ(Submit(c.Panel, c.Values), "accepted") << c.Code;
    EXPECT_THAT(UnitsTaken(c.Panel, p).toStdString(), testing::MatchesRegex(c.Units)) << c.Code;
  }

  // The boxes open empty, the side that the panel works out too; both numbers of a measure in two units are taken,
  // as 5 m 2 cm.
  problem_ = {};
  context_.ProblemCode = "FCU3104";
  context_.ActionGrade = 3;
  const auto opened = Open(kConversion);  // kept open while its boxes are read
  for (const input::Box* box : opened->findChildren<input::Box*>()) EXPECT_EQ(box->text(), "");
  ASSERT_EQ(Submit(kConversion, "5;2"), "accepted");
  EXPECT_EQ(p.ProblemOption, 3);
  EXPECT_EQ(std::max(p.ResultValue, p.Operand3), 2);
}

}  // namespace
}  // namespace quorvia
