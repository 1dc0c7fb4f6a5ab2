/*
 * Builds the teacher's panel for map-scale problems, in which one of two distances is asked and
 * the other is given with the scale. Changing the question, the data source or a unit empties the
 * three number boxes and then sets anew which controls can be used. On acceptance, typed numbers
 * go through the check of the draft, while the place table gives only a randomly drawn entry
 * index.
 */
#include "core/files/file_faults.h"
#include "core/tables/data_source.h"
#include "generators/word_problems/map_scales.h"
#include "teacher_input/checks/word_problems/map_scales.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

const QStringList kMapUnits{"mm", "cm", "dm"};
const QStringList kRealUnits{"m", "km"};
// Runs parallel to kRealUnits and is indexed by the same list choice, so both must keep their
// order and length: "m" gives 3, "km" gives 6. The same value is also cast to GroundUnit for the
// draw.
constexpr Whole kRealUnitPowers[] = {3, 6};

// The number of places in the place table, 0 when it cannot be read.
Whole CountPlaces(const RunContext& context) {
  const auto table = LoadMapScaleRecords(context.AppDir + "/Common/" + kMapPlaceFile);
  if (!table) return 0;
  // Records whose distance is zero or negative do not count, so a table that is read but has no
  // usable place also gives 0.
  return std::ranges::count_if(table->Records, [](const MapPlaceRecord& place) { return place.Distance > 0; });
}

// A map-scale problem: what is asked, where the data come from, the units, the scale and the given distance.
void MapScalePanel(Panel& panel) {
  Options& question = panel.AddOptions(
      "OptKieuTinhKc",
      "Dạng toán:", {"Dạng toán tính khoảng cách trên thực tế", "Dạng toán tính khoảng cách trên bản đồ"});
  Options& source = panel.AddOptions("OptChuDeChHet", "Dữ liệu:", {"Tự động", "Lấy dữ liệu từ bảng địa danh"});
  Options& style = panel.AddOptions("OptKieuLoiGiai", "Kiểu lời giải:", {"Đầy đủ", "Ngắn gọn"});
  List& map_unit = panel.AddList("cboDviMap", "Đơn vị trên bản đồ:", kMapUnits);
  List& real_unit = panel.AddList("cboDviThuc", "Đơn vị trên thực tế:", kRealUnits);
  Box& scale = panel.AddBoxInWords("TxtTyle", "Tỉ lệ bản đồ:", "1 :", "", Digits(7));
  Box& on_map = panel.AddBox("TxtKcBando", "Khoảng cách trên bản đồ:", Digits(5, ",."));
  Box& real = panel.AddBox("TxtKcThuc", "Khoảng cách trên thực tế:", Digits(11));
  map_unit.Select(1);
  real_unit.Select(1);

  const auto entries = [&] {
    // The question is counted from 1, but the map unit from 0: with cm and km chosen, MapUnit is 1
    // and RealUnit is 6.
    return MapScaleEntries{.Question = question.Index() + 1,
                           .MapUnit = map_unit.Index(),
                           .RealUnit = kRealUnitPowers[real_unit.Index()],
                           .Scale = scale.text(),
                           .OnMap = on_map.text(),
                           .Real = real.text()};
  };
  const auto empty = [&] {
    scale.clear();
    on_map.clear();
    real.clear();
    panel.HideMessage();
  };
  const auto refresh = [&] {
    const bool typed = source.Index() == 0;
    for (QWidget* control : std::initializer_list<QWidget*>{&map_unit, &real_unit, &scale}) {
      control->setEnabled(typed);
    }
    // The distance that is asked stays disabled, and with the table as source both are.
    on_map.setEnabled(typed && question.Index() == 0);
    real.setEnabled(typed && question.Index() == 1);
    panel.SetCaption(on_map, QString("Khoảng cách trên bản đồ (%1):").arg(kMapUnits[map_unit.Index()]));
    panel.SetCaption(real, QString("Khoảng cách trên thực tế (%1):").arg(kRealUnits[real_unit.Index()]));
  };
  // Handlers run after this function has returned, so local lambdas and values such as `asked` are
  // captured by copy; the controls are references to objects that outlive it.
  QPushButton& check = panel.AddButton("CmdKiemTraDLMap", "Kiểm tra DL", [&, entries] {
    const MapScaleWorked worked = CheckMapScale(entries());
    if (question.Index() == 0) real.SetNumber(worked.Real);
    panel.ShowApproval("Dữ liệu hợp lệ!");
  });
  // The item asks for the real distance (1) or for that on the map (2); a panel opened without one leaves the choice
  // to the teacher.
  const std::optional<Problem> item = panel.DrawOfItem();
  const Whole asked = item ? item->ProblemVariant : 0;
  QPushButton& draw = panel.AddButton("cmdSinhDLMapScale", "Sinh dữ liệu tự động", [&, asked] {
    // Comes before the numbers are set, because a change of question empties the boxes.
    question.SelectCounted(asked);
    const MapScale map = MakeMapScaleInUnits(panel.Random(), static_cast<MapUnit>(map_unit.Index()),
                                             static_cast<GroundUnit>(kRealUnitPowers[real_unit.Index()]));
    scale.SetNumber(map.Scale);
    real.SetNumber(map.OnGround);
    on_map.setText(FormatTrimmed(map.OnMap));
    panel.HideMessage();
  });
  question.OnChoice([&, empty, refresh] {
    empty();
    refresh();
  });
  source.OnChoice([&, empty, refresh] {
    empty();
    refresh();
    check.setEnabled(source.Index() == 0);
    draw.setEnabled(source.Index() == 0);
  });
  map_unit.OnChoice([&, empty, refresh] {
    empty();
    refresh();
  });
  real_unit.OnChoice([&, empty, refresh] {
    empty();
    refresh();
  });
  question.SelectCounted(asked);
  panel.OnAccept([&, entries](Problem& draft) {
    if (source.Index() == 0) return CheckMapScaleDraft(entries(), style.Index(), draft);
    const Whole places = CountPlaces(panel.Context());
    // Refuses before the draft is touched, and keeps the upper bound below from falling to -1.
    Require(places > 0, TableFault(kMapPlaceFile));
    draft.ProblemVariant = question.Index() + 1;
    draft.ProblemMode = 1;
    draft.ProblemOption = style.Index();
    draft.ProblemKind = 6;
    // Both ends can be drawn: 12 places give an index from 0 to 11.
    draft.EntryIndex = panel.Random().RandomBetween(0, static_cast<double>(places) - 1);
  });
}

}  // namespace

void AddMapScalePanel(PanelList& list) { list.Add(InputPanel(TeacherPanel::MapScale), MapScalePanel); }

}  // namespace quorvia::input
