#include "exercises/expressions/properties/work_lines.h"

#include <QRegularExpression>

#include "platform/stage/figure.h"
#include "services/palette.h"

namespace quorvia {
namespace {

constexpr double kPitch = 720;
constexpr double kBoxHeight = 555;
constexpr double kBoxPadding = 170;
constexpr double kSmallestBox = 555;

constexpr TextStyle kGiven{.Points = 24, .Colour = palette::kGiven.OnBoard};
constexpr TextStyle kHeading{.Points = 20, .Colour = palette::kHeading.OnBoard};
constexpr TextStyle kCorrection{.Points = 20, .Colour = palette::kSolution.OnBoard};
const BoxStyle kBoxes{.Text{.Points = 24, .Colour = palette::kEntry.OnBoard}};

const QRegularExpression kBox(R"(\[(\d+)\])");
const QString kComparisonSigns = "<>=";

// The least share of its size at which a correction is set, to let the lines be larger.
constexpr double kLeastCorrectionShare = 0.85;

// What the items cover, in their parent's coordinates.
QRectF Cover(const std::vector<Item*>& items) {
  QRectF cover;
  for (const Item* item : items) cover |= item->Area();
  return cover;
}

}  // namespace

QString PrintedWork(QString text) { return text.replace(u'x', u'×').replace(u'-', u'−'); }

WorkLayout::WorkLayout(Figure& parent, const std::vector<PropertyLine>& lines, SteppedFields& fields)
    : fields_(fields) {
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
      const double width = std::max(kSmallestBox, kBoxes.Text.Width(QString(longest, u'0')) + kBoxPadding);
      BoxRules rules{.MaxLength = longest};
      if (rows.KindOf(index) == EntryKind::Sign) rules.Accepts = kComparisonSigns;
      after.push_back(&fields.AddNext(work, {width, kBoxHeight}, std::move(rules), kBoxes));
      correction.Boxes.push_back(index);
      from = match.capturedEnd();
    }
    add_text(line.After.size());
    if (line.HasEquals) {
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

  // The zoom of the lines alone, lowered until every correction has room for its share beside its line.
  const QRectF lines_cover = Cover(written);
  const QSizeF room = parent.Room().size();
  double zoom =
      std::min({parent.LargestZoom(), room.width() / lines_cover.width(), room.height() / lines_cover.height()});
  std::vector<QRectF> places;
  for (std::size_t i = 0; i < corrections_.size(); ++i) {
    const QRectF end = line_ends[i]->Area();
    const QString text = Corrected(corrections_[i], {});
    places.emplace_back(end.right() + StepLines::kGap, end.center().y() - kCorrection.LineHeight() / 2,
                        kCorrection.Width(text), kCorrection.LineHeight());
    const double needed = places.back().left() - lines_cover.left() + places.back().width() * kLeastCorrectionShare;
    zoom = std::min(zoom, room.width() / needed);
  }
  const double right = lines_cover.left() + room.width() / zoom;
  for (std::size_t i = 0; i < corrections_.size(); ++i) {
    QRectF& place = places[i];
    place.setRight(std::min(place.right(), right));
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
