#include <QPainter>

#include "art/shapes/unit_pictures.h"
#include "platform/forms.h"
#include "teacher_input/checks/geometry/unit_counts.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

constexpr QSize kPreviewPixels{180, 144};

// The region picture as the exercise shows it behind its grid.
class RegionPreview final : public QWidget {
 public:
  RegionPreview() { setFixedSize(FormSize(kPreviewPixels)); }

  void Show(int picture) {
    picture_ = picture;
    update();
  }

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    unit_art::PaintRegion(painter, rect(), picture_);
  }

  int picture_ = 0;
};

// The unit of the problem on show, which the teacher's problem keeps.
QString ShownUnit(const Panel& panel, const QString& otherwise) {
  const QString& unit = panel.Context().CurrentProblem.MeasureUnitSymbol;
  return unit.isEmpty() ? otherwise : unit;
}

// How many unit cubes make the solid.
void VolumePanel(Panel& panel) {
  Box& volume = panel.AddBoxInWords("txtTheTich", "Thể tích cần đo:", "", ShownUnit(panel, "cm") + "³", Digits(2));
  volume.OnChange([&] { panel.HideMessage(); });
  panel.AddButton("CmdSinhTuDong", "Tự động sinh", [&] { volume.SetNumber(panel.Random().RandomBetween(1, 15)); });
  panel.OnAccept([&](Problem& draft) { CheckVolume(volume.text(), draft); });
}

// One of the two region pictures, and how many unit squares of the grid make the region.
void AreaPanel(Panel& panel) {
  List& figure = panel.AddList("CboDienTich", "Chọn hình:", {"Hình 1", "Hình 2"});
  auto& preview = static_cast<RegionPreview&>(panel.AddWidget("PicHinhDT", new RegionPreview));
  Box& area = panel.AddBoxInWords("txtDienTich", "Diện tích cần đo:", "", ShownUnit(panel, "m") + "²", Digits(2));
  figure.OnChoice([&] { preview.Show(figure.Index()); });
  area.OnChange([&] { panel.HideMessage(); });
  panel.AddButton("CmdSinhTDienTich", "Tự động sinh", [&] { area.SetNumber(panel.Random().RandomBetween(5, 20)); });
  panel.OnAccept([&](Problem& draft) { CheckArea(area.text(), figure.Index(), draft); });
}

}  // namespace

void AddUnitCountPanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::VolumeInUnitCubes), VolumePanel);
  list.Add(InputPanel(TeacherPanel::AreaInUnitSquares), AreaPanel);
}

}  // namespace quorvia::input
