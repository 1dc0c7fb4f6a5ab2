/*
 * Checks the measures typed for circles, triangles, quadrilaterals, other plane figures, solids
 * and broken lines, and writes them to the problem draft. Entries first pass through readers that
 * turn text into a whole number or a scaled decimal; the checks then test signs, ranges and
 * whether the sides can close a figure. Several checks change the order of the sides before
 * storing them, so the draft need not follow the boxes. Where several drawings fit the same sides,
 * one is drawn at random.
 */
#include "teacher_input/checks/geometry/geometry.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/text.h"
#include "generators/geometry/quadrilateral.h"

namespace quorvia::input {
namespace {

constexpr Whole kLargestRadius = 50;
constexpr Whole kLargestDiameter = 100;

// A box read as a whole number, as the panel's checks read it: anything else counts as 0.
Whole WholeOf(const QString& entry) {
  const QString text = entry.trimmed();
  return IsNaturalNumber(text) ? DigitsNumber(text).value_or(0) : 0;
}

std::optional<ScaledDecimal> DecimalOf(const QString& entry) {
  QString text = entry.trimmed();
  // Accepts a point as well as a comma, so 12.5 is read as 12,5.
  text.replace(u'.', u',');
  return IsDecimalNumber(text) ? ParseDecimal(text) : std::nullopt;
}

double RealOf(const ScaledDecimal& value) {
  // A mantissa of 125 with one place is 125 / 10 = 12.5.
  return static_cast<double>(value.Mantissa) / static_cast<double>(Pow10(value.Places));
}

}  // namespace

void CheckCircle(Whole question, Whole given, const QString& value, Problem& draft) {
  const QString text = value.trimmed();
  Require(!text.isEmpty(), "Bạn chưa nhập đủ dữ liệu!");
  // Only this pair of choices asks for a diameter; every other one reads the box as a radius.
  const bool diameter = question == 1 && given == 2;
  const QString named = diameter ? "đường kính" : "bán kính";
  // A radius is half of a whole diameter: a whole number, or one and a half, as 12,5.
  const std::optional<ScaledDecimal> radius = diameter ? std::nullopt : DecimalOf(text);
  const std::optional<ScaledDecimal> trimmed = radius ? std::optional(radius->Trimmed()) : std::nullopt;
  // 12,5 has the mantissa 125 and one place. The last digit 5 marks the half, and 125 / 5 = 25 is
  // then the diameter; 12,3 ends in 3 and fails.
  const bool half = trimmed && trimmed->Places == 1 && trimmed->Mantissa % 10 == 5;
  Require(IsNaturalNumber(text) || half,
          diameter ? QString("Đường kính phải là một số nguyên!")
                   : QString("Bán kính phải là một số nguyên, hoặc một số nguyên và một nửa như 12,5!"));
  // The diameter, twice a radius.
  const Whole size = half ? trimmed->Mantissa / 5 : DigitsNumber(text).value_or(kLargestNumber) * (diameter ? 1 : 2);
  Require(size > 0, Capitalised(named) + " phải lớn hơn 0, vì hình tròn có " + named + " bằng 0 chỉ là một điểm!");
  // The size is already a diameter here, so the limit for the radius is doubled as well.
  Require(diameter || size <= 2 * kLargestRadius, "Độ dài bán kính không lớn hơn 50!");
  Require(!diameter || size <= kLargestDiameter, "Độ dài đường kính không lớn hơn 100!");
  draft.ProblemVariant = question;
  draft.ProblemOption = diameter ? 2 : 1;
  draft.OperationCode = size;
  // Back to the radius, in floating point so that a diameter of 25 gives 12.5.
  draft.ResultReal = static_cast<double>(draft.OperationCode) / 2;
}

// Turns the sides round instead of sorting them, so that neighbours stay neighbours: 3, 5, 4, 6
// becomes 6, 3, 5, 4. The list must not be empty.
std::vector<Whole> LargestSideFirst(std::vector<Whole> sides) {
  const auto largest = std::ranges::max_element(sides);
  // A side equal to the first does not turn the figure.
  const auto first = *largest == sides.front() ? sides.begin() : largest;
  std::ranges::rotate(sides, first);
  return sides;
}

void CheckTriangle(Whole shape, Whole problem, const Entries& entries, Problem& draft, RandomSource& random) {
  draft.ProblemVariant = shape;
  draft.ProblemOption = shape == 0 ? problem : 0;
  // This problem gives a height and a base instead of three sides, so it returns before the tests
  // on sides.
  if (shape == 0 && problem == 1) {
    const std::optional<ScaledDecimal> height = DecimalOf(entries.value(0));
    const Whole base = WholeOf(entries.value(1));
    Require(height && height->Mantissa > 0 && base > 0, "Bộ dữ liệu nhập không hợp lệ!");
    // Bounds how flat or how steep the triangle gets: a base of 30 with a height of 3 gives 10 and
    // passes, with a height of 2 it gives 15 and fails.
    const double ratio = static_cast<double>(base) / RealOf(*height);
    Require(ratio <= 10 && ratio > 0.1, "Bộ dữ liệu không tạo thành các cạnh của tam giác. Bạn cần nhập lại!");
    draft.ResultReal = RealOf(*height);
    draft.SmallValues[1] = base;
    return;
  }
  const int count = shape == 0 ? 3 : 4;
  std::vector<Whole> sides;
  for (int i = 0; i < count; ++i) sides.push_back(WholeOf(entries.value(i)));
  Require(std::ranges::none_of(sides, [](Whole side) { return side <= 0; }),
          shape == 0 ? "Bộ dữ liệu không hợp lệ!" : "Bộ dữ liệu nhập không hợp lệ!");
  // With the largest side in front, one comparison with the sum of the others covers every side.
  sides = LargestSideFirst(sides);
  Whole others = 0;
  for (int i = 1; i < count; ++i) others += sides[i];
  // Equality fails too, because the figure would be flat: 5 against 2 + 3.
  Require(sides[0] < others, shape == 0 ? "Bộ dữ liệu không tạo thành các cạnh của tam giác!"
                                        : "Bộ dữ liệu không tạo thành các cạnh của tứ giác!");
  if (shape == 1) {
    // Four sides do not fix the shape of a quadrilateral, so one of the possible offsets is drawn.
    // An empty list means that no drawing was found, and must be refused before the draw.
    const std::vector<double> offsets =
        QuadrilateralOffsets({static_cast<double>(sides[0]), static_cast<double>(sides[1]),
                              static_cast<double>(sides[2]), static_cast<double>(sides[3])});
    Require(!offsets.empty(), "Bạn nên nhập lại dữ liệu hợp lý!");
    draft.Operand3Real = random.RandomItem(offsets);
  }
  // The sides start at index 1, the largest first; index 0 is left as it was.
  std::ranges::copy(sides, draft.SmallValues.begin() + 1);
  // The perimeter that the pupils work out is one of the problem's numbers, and keeps its bounds with the sides.
  draft.ResultValue = others + sides[0];
  draft.ResultPlaces = 0;
}

void CheckPlaneFigure(Whole figure, Whole question, const Entries& entries, Problem& draft) {
  struct Size {
    int Box;  // 0, 1, or 2 for the height
    QString Caption;
  };
  const bool area = question == 2;
  // The switch lists the boxes that this figure and question use, and the loops below test only
  // those, in this order.
  std::vector<Size> sizes;
  QString number_ending = " phải là số tự nhiên!";
  Whole most = area ? 100 : 250;
  QString range_ending = area ? " phải từ 10 đến 100" : " phải từ 10 đến 250";
  switch (figure) {
    case 1:
      sizes = {{0, "Cạnh dài:"}};
      range_ending = " phải từ 10 đến 250";
      most = 250;
      break;
    case 2:
      sizes = {{0, "Cạnh thứ nhất dài:"}, {1, "Cạnh thứ hai dài:"}};
      break;
    case 3:
      // The area needs the height and one side, while the other question needs both sides and
      // allows up to 1000.
      if (area) {
        sizes = {{2, "Đường cao dài:"}, {0, "Cạnh thứ nhất dài:"}};
      } else {
        sizes = {{0, "Cạnh thứ nhất dài:"}, {1, "Cạnh thứ hai dài:"}};
        most = 1000;
        range_ending = " phải từ 10 đến 1000";
      }
      break;
    case 4:
      sizes = {{0, "Đường chéo thứ nhất:"}, {1, "Đường chéo thứ hai:"}};
      number_ending = " phải là số nguyên!";
      break;
    default:
      sizes = {{0, "Cạnh thứ nhất dài:"}, {1, "Cạnh thứ hai dài:"}, {2, "Đường cao dài:"}};
      number_ending = " phải là số thập phân!";
      break;
  }
  const bool takes_decimals = figure == 5;
  // All formats are tested before any range, so a word in the second box is reported ahead of a
  // number too small in the first.
  for (const Size& size : sizes) {
    const QString text = entries.value(size.Box).trimmed();
    const bool fits = takes_decimals ? DecimalOf(text).has_value() : IsNaturalNumber(text);
    Require(fits, "Lỗi: " + size.Caption + number_ending);
  }
  for (const Size& size : sizes) {
    const double value = RealOf(DecimalOf(entries.value(size.Box)).value_or(ScaledDecimal{}));
    Require(value >= 10 && value <= static_cast<double>(most), "Lỗi: " + size.Caption + range_ending);
  }
  const auto value_of = [&](int box) { return RealOf(DecimalOf(entries.value(box)).value_or(ScaledDecimal{})); };
  draft.ProblemKind = figure;
  draft.ProblemVariant = question;
  draft.QuestionType = 0;
  // Resets the places and the operands, so that a measure the figure does not use stays 0.
  draft.Operand1Places = draft.Operand2Places = draft.Operand3Places = 0;
  draft.Operand1Real = value_of(0);
  draft.Operand2Real = draft.Operand3Real = 0;
  if (std::ranges::any_of(sizes, [](const Size& size) { return size.Box == 1; })) {
    // Two lengths are stored with the smaller first: 30 and 20 give 20 in Operand1Real and 30 in
    // Operand2Real.
    draft.Operand1Real = std::min(value_of(0), value_of(1));
    draft.Operand2Real = std::max(value_of(0), value_of(1));
  }
  if (std::ranges::any_of(sizes, [](const Size& size) { return size.Box == 2; })) draft.Operand3Real = value_of(2);
}

}  // namespace quorvia::input

namespace quorvia::input {

void CheckCuboid(Whole solid, const Entries& entries, Problem& draft) {
  constexpr double kLargest = 50;
  const bool cube = solid == 0;
  const int count = cube ? 1 : 3;
  std::vector<double> sizes;
  for (int i = 0; i < count; ++i) {
    const std::optional<ScaledDecimal> size = DecimalOf(entries.value(i));
    // An unreadable size becomes 0 and is caught by the tests for sizes above 0.
    sizes.push_back(size ? RealOf(*size) : 0);
  }
  if (cube) {
    // An empty box gets its own message for the cube; for the cuboid it counts as 0 and shares the
    // message for bad data.
    Require(!entries.value(0).trimmed().isEmpty(), "Bạn chưa nhập đủ dữ liệu!");
    Require(sizes[0] > 0, "Dữ liệu chưa hợp lệ hoặc chưa nhập đủ!");
    Require(sizes[0] <= kLargest, "Dữ liệu nhập không cho phép lớn hơn 50!");
  } else {
    Require(std::ranges::all_of(sizes, [](double size) { return size > 0; }), "Dữ liệu chưa hợp lệ hoặc chưa nhập đủ!");
    Require(std::ranges::all_of(sizes, [](double size) { return size <= kLargest; }),
            "Nhập dữ liệu không vượt quá 50!");
  }
  draft.ProblemVariant = cube ? 0 : 1;
  draft.ResultReal = sizes[0];
  // A cube has one size only, and the other two fields are cleared.
  draft.Operand1Real = cube ? 0 : sizes[1];
  draft.Operand2Real = cube ? 0 : sizes[2];
}

void CheckBrokenLine(const Entries& entries, Whole shape, Problem& draft) {
  constexpr Whole kLongestLine = 1000;
  std::vector<Whole> lengths;
  for (const QString& entry : entries) lengths.push_back(WholeOf(entry));
  Require(std::ranges::all_of(lengths, [](Whole length) { return length > 0; }),
          "Bạn chưa nhập đủ dữ liệu hoặc dữ liệu nhập chưa hợp lệ!");
  // Of the last two tests, the later one speaks when both fail.
  Require(shape == 0 || shape == 1, "Bạn chưa chọn kiểu đường gấp khúc!");
  Whole total = 0;
  for (Whole length : lengths) total += length;
  // The limit itself is refused: 400 + 599 = 999 passes, 400 + 600 does not.
  Require(total < kLongestLine, "Tổng độ dài đường gấp khúc phải nhỏ hơn 1000");
  draft.QuestionType = static_cast<Whole>(lengths.size());
  draft.ProblemVariant = shape;
  // Fills from index 1 and clears the rest, so no older length stays behind: 5 and 7 give 5, 7, 0
  // and so on. QuestionType tells how many lengths count.
  for (std::size_t i = 1; i < draft.SmallValues.size(); ++i) {
    draft.SmallValues[i] = i <= lengths.size() ? lengths[i - 1] : 0;
  }
}

}  // namespace quorvia::input
