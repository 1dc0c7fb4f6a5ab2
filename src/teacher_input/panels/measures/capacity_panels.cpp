#include <QPainter>

#include "art/measures/capacity_pictures.h"
#include "generators/measures/units.h"
#include "platform/forms.h"
#include "teacher_input/checks/measures/capacity.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// The kind of litre exercise and, for a sum or a difference, how many numbers it takes.
void LitreKindPanel(Panel& panel) {
  List& kind =
      panel.AddList("CboLitType", "Chọn dạng bài:", {"Khái niệm lít", "So sánh lít", "Phép cộng lít", "Phép trừ lít"});
  List& count = panel.AddList("CboSoPTinh", "Số số hạng:", {"2", "3"});
  count.setVisible(false);
  kind.OnChoice([&] {
    const bool adds = kind.Index() == 2;
    const bool subtracts = kind.Index() == 3;
    count.setVisible(adds || subtracts);
    if (adds) {
      panel.SetCaption(count, "Số số hạng:");
      count.SetTexts({"2", "3"}, 0);
    } else if (subtracts) {
      panel.SetCaption(count, "Số số trừ:");
      count.SetTexts({"1", "2", "3"}, 0);
    }
  });
  // The counts begin at 2 numbers added, and at 1 subtracted.
  const auto first_count = [&] { return kind.Index() == 2 ? 2 : 1; };
  panel.OnAccept([&, first_count](Problem& draft) {
    draft.ProblemVariant = kind.Index() + 1;
    if (kind.Index() >= 2) draft.ProblemMode = count.Index() + first_count();
  });
  panel.OpenOnDrawOfItem([&, first_count](const Problem& p) {
    kind.SelectCounted(p.ProblemVariant);
    if (kind.Index() >= 2) count.Select(static_cast<int>(p.ProblemMode) - first_count());
  });
}

// The unit of the weights and whether the pupil weighs the item.
void ScalesPanel(Panel& panel) {
  Options& unit = panel.AddOptions("Optdv", "Chọn đơn vị cân:", {"đơn vị kg", "đơn vị gam"});
  Options& weighing =
      panel.AddOptions("OptThaoTacCan", "Kiểu cân:", {"Không yêu cầu thao tác khi cân", "Yêu cầu thao tác khi cân"});
  // A draw keeps its unit in the kind; OK writes it in the variant, from which the window sets the kind.
  panel.OpenOnItem({{unit, &Problem::ProblemKind, 0}, {weighing, &Problem::QuestionType, 0}});
  panel.OnAccept([&](Problem& draft) {
    draft.ProblemVariant = unit.Index() == 0 ? kWeighsInKilograms : kWeighsInGrams;
    draft.QuestionType = weighing.Index();
  });
  // An item's draw names the gram by its kind, which the window reads from the unit chosen here.
  panel.OpenOnDrawOfItem([&](const Problem& p) {
    unit.Select(p.ProblemKind == kWeighsInKilograms ? 0 : 1);
    weighing.Select(static_cast<int>(p.QuestionType));
  });
}

constexpr QSize kContainerPreviewPixels{90, 115};

// The big container as the pouring game will show it.
class ContainerPreview final : public QWidget {
 public:
  ContainerPreview() { setFixedSize(FormSize(kContainerPreviewPixels)); }

  void Show(int kind) {
    kind_ = kind;
    update();
  }

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    capacity_art::PaintBigContainer(painter, rect(), kind_);
  }

  int kind_ = 1;
};

// The big container of the pouring game and the litres it holds.
void PouringPanel(Panel& panel) {
  List& container = panel.AddList("CboBinhChua", "Chọn bình chứa:", {"Bình số 1", "Bình số 2", "Bình số 3"});
  auto& preview = static_cast<ContainerPreview&>(panel.AddWidget("ImgBinhChua", new ContainerPreview));
  Box& litres = panel.AddBoxInWords("txtBinhChua", "Nhập dung lượng bình đổ:", {}, "Lít", Digits(5));
  container.OnChoice([&] { preview.Show(container.Index() + 1); });
  panel.AddButton("CmdSinhTuDong", "Tự động sinh", [&] {
    litres.setText(QString::number(panel.Random().RandomBetween(static_cast<double>(kFewestPouredLitres),
                                                                static_cast<double>(kMostPouredLitres))));
    panel.HideMessage();
  });
  panel.OnAccept([&](Problem& draft) { CheckLitreContainer(litres.text(), container.Index() + 1, draft); });
}

}  // namespace

void AddCapacityPanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::Litres), LitreKindPanel);
  list.Add(InputPanel(TeacherPanel::Weighing), ScalesPanel);
  list.Add(InputPanel(TeacherPanel::Pouring), PouringPanel);
}

}  // namespace quorvia::input
