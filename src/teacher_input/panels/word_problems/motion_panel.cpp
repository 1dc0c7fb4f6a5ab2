#include <QRegularExpression>

#include "core/files/file_faults.h"
#include "core/tables/data_source.h"
#include "generators/word_problems/motion.h"
#include "teacher_input/checks/word_problems/motion.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// The stories of the table; none when it cannot be read.
std::vector<MotionRecord> ReadStories(const RunContext& context) {
  auto stories = DataSource::LoadMotionTemplates(context.AppDir + "/Common/" + kMotionTemplateFile);
  return stories ? std::move(*stories) : std::vector<MotionRecord>{};
}

// The units in which a story tells its distance, speed and time, "<S> km", "<V> km/giờ", "<t> giờ", for the captions
// of the boxes; a story that names no speed goes at its distance's unit per its time's, one that names no distance or
// time takes it from the speed's, and a time asked in hours and minutes is typed in minutes.
struct MotionUnits {
  QString Distance;
  QString Speed;
  QString Time;
};

MotionUnits UnitsOf(const QString& story, bool in_minutes) {
  const auto unit_after = [&story](const char* placeholder) {
    const QRegularExpression pattern(QRegularExpression::escape(placeholder) + R"(\s+([^\s.,+?]+))");
    return pattern.match(story).captured(1);
  };
  MotionUnits units{unit_after("<S>"), unit_after("<V>"), unit_after("<t>")};
  if (units.Distance.isEmpty()) units.Distance = units.Speed.section(u'/', 0, 0);
  if (units.Time.isEmpty()) units.Time = units.Speed.section(u'/', 1);
  if (units.Speed.isEmpty() && !units.Distance.isEmpty() && !units.Time.isEmpty()) {
    units.Speed = units.Distance + "/" + units.Time;
  }
  if (in_minutes) units.Time = "phút";
  return units;
}

QString WithUnit(const QString& caption, const QString& unit) {
  return unit.isEmpty() ? caption + ":" : QString("%1 (%2):").arg(caption, unit);
}

// A motion problem: what is asked, how a time is asked, a story of that kind, and two of the distance, the speed and
// the time; the third is worked out as they are typed.
void MotionPanel(Panel& panel) {
  Options& question =
      panel.AddOptions("OptTphysic", "Bài toán:", {"tính vận tốc", "tính quãng đường", "tính thời gian"});
  Options& form = panel.AddOptions("OptType", "Thời gian được tính theo:",
                                   {"Số nguyên (ví dụ: 120 phút)", "Quy đổi (ví dụ 100 phút = 1 giờ 40 phút)",
                                    "Số thập phân (ví dụ 7/6 giờ = 1 giờ 10 phút)"});
  QLabel& content = panel.AddText("LblContent");
  content.setWordWrap(true);
  Box& distance = panel.AddBox("TxtInpPhysic(0)", "Quãng đường:", Digits(8, ",."));
  Box& speed = panel.AddBox("TxtInpPhysic(1)", "Vận tốc:", Digits(8, ",."));
  // A time box takes the comma too, so that a time such as 2,5 is refused for what it is, not read as 25.
  Box& time = panel.AddBox("TxtInpPhysic(2)", "Thời gian:", Digits(6, ",."));

  struct Chosen {
    std::vector<MotionRecord> Stories;
    std::vector<Whole> Suitable;
    Whole Story = -1;
  };
  auto chosen = std::make_shared<Chosen>();
  chosen->Stories = ReadStories(panel.Context());
  const auto entries = [&] {
    return MotionEntries{.Question = question.Index() + 1,
                         .TimeForm = question.Index() == 2 ? form.Index() : 0,
                         .Distance = distance.text(),
                         .Speed = speed.text(),
                         .Time = time.text()};
  };
  Box* const boxes[] = {&speed, &distance, &time};  // by the question that asks for each
  const auto asked = [&, boxes] { return boxes[question.Index()]; };
  const auto draw_story = [&, chosen] {
    chosen->Story = chosen->Suitable.empty() ? -1 : panel.Random().RandomItem(chosen->Suitable);
    const QString story =
        chosen->Story < 0 ? QString() : chosen->Stories[chosen->Story].Content.trimmed().replace(u'+', u',');
    content.setText(chosen->Story < 0 ? TableFault(kMotionTemplateFile) : story);
    const MotionUnits units = UnitsOf(story, question.Index() == 2 && form.Index() != 0);
    panel.SetCaption(distance, WithUnit("Quãng đường", units.Distance));
    panel.SetCaption(speed, WithUnit("Vận tốc", units.Speed));
    panel.SetCaption(time, WithUnit("Thời gian", units.Time));
  };
  const auto choose_kind = [&, chosen, boxes, draw_story] {
    const Whole type = question.Index() + 1;
    chosen->Suitable.clear();
    for (std::size_t i = 0; i < chosen->Stories.size(); ++i) {
      const MotionRecord& story = chosen->Stories[i];
      if (story.QuestionType == type && (type != 3 || story.SubType == form.Index())) {
        chosen->Suitable.push_back(static_cast<Whole>(i));
      }
    }
    form.setVisible(type == 3);
    for (Box* box : boxes) {
      box->clear();
      box->setReadOnly(box == boxes[question.Index()]);
    }
    draw_story();
    panel.HideMessage();
  };
  question.OnChoice(choose_kind);
  form.OnChoice(choose_kind);
  // The panel opens on the kind of the problem on the board.
  const Problem& shown = panel.Context().CurrentProblem;
  question.SelectCounted(shown.ProblemVariant);
  if (question.Index() == 2) form.SelectCounted(shown.UnitIndex + 1);
  for (Box* given : boxes) {
    given->OnChange([&, entries, asked, given] {
      if (given != asked()) asked()->setText(WorkedOutEntry(entries()));
    });
  }
  panel.AddButton("cmdRD", "Chuyển mẫu bài toán-->", draw_story);
  const auto bounds_of_story = [chosen] {
    Require(chosen->Story >= 0, TableFault(kMotionTemplateFile));
    const MotionRecord& story = chosen->Stories[chosen->Story];
    return MotionBoundsOf(story);
  };
  // Draws until the story's own ranges take the problem: a drawn speed may have tenths above the story's fastest.
  panel.AddButton("CmdTest", "Sinh dữ liệu tự động", [&, entries, bounds_of_story] {
    constexpr int kMostDraws = 1000;
    const MotionBounds bounds = bounds_of_story();
    for (int draw = 0; draw < kMostDraws; ++draw) {
      const std::optional<Motion> drawn = question.Index() != 2 ? MakeMotionForDistance(panel.Random(), bounds)
                                          : form.Index() == 1   ? MakeMotionAtSpeedPerMinute(panel.Random(), bounds)
                                          : form.Index() == 2   ? MakeMotionInMinutes(panel.Random(), bounds)
                                                                : MakeMotionForSpeed(panel.Random(), bounds);
      Require(drawn.has_value(), kInvalidData);
      distance.setText(FormatTrimmed(drawn->Distance));
      speed.setText(FormatTrimmed(drawn->Speed));
      time.SetNumber(drawn->Time);
      if (panel.Try([&] { CheckStoryBounds(CheckMotion(entries()), bounds); })) break;
    }
    panel.HideMessage();
  });
  panel.AddButton("CmdTestPhysic", "Kiểm tra dữ liệu", [&, entries, bounds_of_story] {
    CheckStoryBounds(CheckMotion(entries()), bounds_of_story());
    panel.ShowApproval("Dữ liệu hợp lệ");
  });
  panel.OnAccept([&, entries, chosen, bounds_of_story](Problem& draft) {
    CheckMotionDraft(entries(), chosen->Story, bounds_of_story(), draft);
  });
}

}  // namespace

void AddMotionPanel(PanelList& list) { list.Add(InputPanel(TeacherPanel::Motion), MotionPanel); }

}  // namespace quorvia::input
