#include "exercises/expressions/properties/work_lines.h"

#include <QRegularExpression>

#include "core/number_text.h"
#include "platform/stage/figure.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr double kPitch = 620;
constexpr double kBoxHeight = 555;
constexpr double kBoxPadding = 130;
constexpr double kSmallestBox = 555;

constexpr TypeScale kType = type::kOrdinary;
constexpr TextStyle kGiven{.Points = kType.Entry(), .Colour = palette::kGiven.OnBoard};
constexpr TextStyle kHeading{.Points = kType.Heading(), .Colour = palette::kHeading.OnBoard};
// A correction beside or under its line is written a step smaller, so that the longest work and its corrections still
// fit the board at a size that reads from the back of the class.
constexpr TypeScale kCorrectionType = type::kDense;
constexpr TextStyle kCorrection{.Points = kCorrectionType.Correction(), .Colour = palette::kSolution.OnBoard};
const BoxStyle kBoxes{.Text{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard}};

const QRegularExpression kBox(R"(\[(\d+)\])");
const QString kComparisonSigns = "<>=";

// What the items cover, in their parent's coordinates.
QRectF Cover(const std::vector<Item*>& items) {
  QRectF cover;
  for (const Item* item : items) cover |= item->Area();
  return cover;
}

// The width of items chained `StepLines::kGap` apart.
double Chained(const std::vector<double>& widths) {
  double width = 0;
  for (const double each : widths) width += each + StepLines::kGap;
  return widths.empty() ? 0 : width - StepLines::kGap;
}

double BoxWidth(int longest) { return std::max(kSmallestBox, kBoxes.Text.Width(QString(longest, u'0')) + kBoxPadding); }

}  // namespace

// The signs as books print them, and the long numbers in groups, as they are shown, so that they are measured so.
QString PrintedWork(QString text) { return GroupedNumbers(text.replace(u'x', u'×').replace(u'-', u'−')); }

// Whether the expression of each way stands on a line of its own, above its first "=", so that the lines with their
// corrections are narrower; that is chosen where the work would be reduced otherwise, and is fitted larger so.
bool WorkLayout::ExpressionsApart(const Figure& parent, const std::vector<PropertyLine>& lines) const {
  if (lines.size() == 1) return false;  // its correction stands under it
  const SteppedRows& rows = fields_.Rows();
  int box = 0;
  double left = 0;  // before the "=" column, in one row and apart
  double right = 0;
  double left_apart = 0;
  double right_apart = 0;
  int apart_rows = 0;
  for (const PropertyLine& line : lines) {
    std::vector<double> after;
    qsizetype from = 0;
    const auto add_text = [&](qsizetype to) {
      const QString text = line.After.mid(from, to - from).trimmed();
      if (!text.isEmpty()) after.push_back(kGiven.Width(PrintedWork(text)));
    };
    for (const QRegularExpressionMatch& match : kBox.globalMatch(line.After)) {
      add_text(match.capturedStart());
      after.push_back(BoxWidth(std::max(rows.LongestEntry(box++), 1)));
      from = match.capturedEnd();
    }
    add_text(line.After.size());
    const double correction =
        StepLines::kGap + kCorrection.Width(Corrected({.After = line.After, .HasEquals = line.HasEquals}, {}));
    const double heading = line.Heading.isEmpty() ? 0 : kHeading.Width(line.Heading) + StepLines::kGap;
    const double expression = line.Before.isEmpty() ? 0 : kGiven.Width(PrintedWork(line.Before)) + StepLines::kGap;
    if (!line.HasEquals) {
      const double whole = heading + expression + Chained(after) + correction;
      right = std::max(right, whole);
      right_apart = std::max(right_apart, whole);
      continue;
    }
    after.insert(after.begin(), kGiven.Width("="));
    left = std::max(left, heading + expression);
    right = std::max(right, Chained(after) + correction);
    left_apart = std::max(left_apart, heading);
    right_apart = std::max({right_apart, expression, Chained(after) + correction});
    if (!line.Before.isEmpty()) ++apart_rows;
  }
  const QSizeF room = parent.Room().size();
  const auto zoom = [&](double width, double height) {
    return std::min({parent.LargestZoom(), room.width() / width, room.height() / height});
  };
  const auto count = static_cast<double>(lines.size());
  const double in_one_row = zoom(left + right, count * kPitch);
  return in_one_row < 1 && zoom(left_apart + right_apart, (count + apart_rows) * kPitch) > in_one_row * 1.01;
}

WorkLayout::WorkLayout(Figure& parent, const std::vector<PropertyLine>& lines, SteppedFields& fields)
    : fields_(fields) {
  const bool apart = ExpressionsApart(parent, lines);
  auto& work = parent.Add<StepLines>(kGiven, kPitch);
  std::vector<Item*> written;
  std::vector<const Item*> line_ends;
  const SteppedRows& rows = fields.Rows();
  for (const PropertyLine& line : lines) {
    std::vector<Item*> before;
    if (!line.Heading.isEmpty()) before.push_back(&work.AddText(line.Heading, kHeading));
    if (!line.Before.isEmpty()) before.push_back(&work.AddText(PrintedWork(line.Before)));
    std::vector<Item*> after;
    Correction correction{.After = line.After};
    qsizetype from = 0;
    const auto add_text = [&](qsizetype to) {
      const QString text = line.After.mid(from, to - from).trimmed();
      if (!text.isEmpty()) after.push_back(&work.AddText(PrintedWork(text)));
    };
    for (const QRegularExpressionMatch& match : kBox.globalMatch(line.After)) {
      add_text(match.capturedStart());
      const int index = fields.Count();
      const int longest = std::max(rows.LongestEntry(index), 1);
      const double width = BoxWidth(longest);
      BoxRules rules{.MaxLength = longest};
      if (rows.KindOf(index) == EntryKind::Sign) rules.Accepts = kComparisonSigns;
      after.push_back(&fields.AddNext(work, {width, kBoxHeight}, std::move(rules), kBoxes));
      correction.Boxes.push_back(index);
      from = match.capturedEnd();
    }
    add_text(line.After.size());
    if (apart && line.HasEquals && !line.Before.isEmpty()) {
      Item* expression = before.back();
      before.pop_back();
      work.AddRowFromColumn({expression}, before);
      written.push_back(&work.AddRow({}, after));
      before.push_back(expression);
    } else if (line.HasEquals) {
      written.push_back(&work.AddRow(before, after));
    } else {
      before.insert(before.end(), after.begin(), after.end());
      work.AddRowFromColumn(before);
    }
    written.insert(written.end(), before.begin(), before.end());
    written.insert(written.end(), after.begin(), after.end());
    line_ends.push_back(after.back());
    correction.HasEquals = line.HasEquals;
    corrections_.push_back(correction);
  }

  // The zoom of the lines alone, lowered until every correction has room beside its line; the correction of a single
  // line stands under it.
  const QRectF lines_cover = Cover(written);
  const QSizeF room = parent.Room().size();
  const bool under = lines.size() == 1;
  const double height = lines_cover.height() + (under ? kCorrection.LineHeight() : 0);
  double zoom = std::min({parent.LargestZoom(), room.width() / lines_cover.width(), room.height() / height});
  std::vector<QRectF> places;
  for (std::size_t i = 0; i < corrections_.size(); ++i) {
    const QRectF end = line_ends[i]->Area();
    const QString text = Corrected(corrections_[i], {});
    if (under) {
      places.emplace_back(written.front()->Area().left(), lines_cover.bottom(), kCorrection.Width(text),
                          kCorrection.LineHeight());
      zoom = std::min(zoom, room.width() / std::max(lines_cover.width(), places.back().width()));
      continue;
    }
    places.emplace_back(end.right() + StepLines::kGap, end.center().y() - kCorrection.LineHeight() / 2,
                        kCorrection.Width(text), kCorrection.LineHeight());
    const double needed = places.back().right() - lines_cover.left();
    zoom = std::min(zoom, room.width() / needed);
  }
  const double right = lines_cover.left() + room.width() / zoom;
  for (std::size_t i = 0; i < corrections_.size(); ++i) {
    QRectF& place = places[i];
    // The zoom keeps every correction within the room; a place that reaches its edge only by a rounding of the
    // zoom keeps its width, so that its correction is not set smaller.
    if (place.right() > right + 1) place.setRight(right);
    corrections_[i].Text =
        &work.Add<Label>(Corrected(corrections_[i], {}), kCorrection, place, Qt::AlignLeft | Qt::AlignVCenter);
    corrections_[i].Text->hide();
  }
}

QString WorkLayout::Corrected(const Correction& correction, const QStringList& texts) const {
  const QString& after = correction.After;
  const SteppedRows& rows = fields_.Rows();
  QStringList all = texts;
  while (all.size() < rows.BoxCount()) all.append(QString());
  QString corrected;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& match : kBox.globalMatch(after)) {
    corrected += after.mid(from, match.capturedStart() - from);
    const auto [row, column] = rows.Place(match.captured(1).toInt());
    corrected += rows.Row(row).Forms[rows.FormOfRow(row, all)].Entries[column];
    from = match.capturedEnd();
  }
  return PrintedWork((correction.HasEquals ? "= " : "") + corrected + after.mid(from));
}

void WorkLayout::ShowCorrections(bool shown) {
  const QStringList texts = fields_.Texts();
  for (const Correction& correction : corrections_) {
    const bool wrong = std::ranges::any_of(
        correction.Boxes, [&](int box) { return fields_.Box(box).CurrentState() == AnswerBox::State::Wrong; });
    if (shown && wrong) correction.Text->SetText(Corrected(correction, texts));
    correction.Text->setVisible(shown && wrong);
  }
}

}  // namespace quorvia
