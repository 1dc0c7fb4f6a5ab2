#include "exercises/expressions/properties/work_lines.h"

#include <QRegularExpression>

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

}  // namespace

QString PrintedWork(QString text) { return text.replace(u'x', u'×').replace(u'-', u'−'); }

WorkLayout::WorkLayout(Item& parent, const std::vector<WorkLine>& lines, SteppedFields& fields) : fields_(fields) {
  auto& work = parent.Add<StepLines>(kGiven, kPitch);
  const SteppedRows& rows = fields.Rows();
  for (const WorkLine& line : lines) {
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
      work.AddRow(before, after);
    } else {
      before.insert(before.end(), after.begin(), after.end());
      work.AddRowFromColumn(before);
    }
    correction.HasEquals = line.HasEquals;
    correction.Text =
        &work.AddCorrection(*after.back(), Corrected(correction, {}), StepLines::Beside::Right, kCorrection);
    correction.Text->hide();
    corrections_.push_back(correction);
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
