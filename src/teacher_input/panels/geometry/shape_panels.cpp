#include <QPainter>

#include "core/geometry/counting_pictures.h"
#include "platform/forms.h"
#include "services/blocks/figures/scene_painting.h"
#include "teacher_input/checks/geometry/counting.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

const QStringList kCountedFigures{"Chữ nhật", "Vuông", "Tam giác", "Tròn"};
const QStringList kFigureWords{"hình chữ nhật", "hình vuông", "hình tam giác", "hình tròn"};

// The number chosen, 0 while nothing is.
int ChosenNumber(const Choice& choice) {
  return choice.Index() >= 0 && choice.Index() < choice.Texts().size() ? choice.Texts()[choice.Index()].toInt() : 0;
}

// How many points the picture has and how many segments it shows.
void PointPicturePanel(Panel& panel) {
  List& points = panel.AddList("Cbodiem", "Chọn số điểm:", Numbered(3, 8));
  List& segments = panel.AddList("Cbodt", "Số đoạn thẳng: ", {});
  points.Select(-1);
  points.OnChoice([&] {
    QStringList counts;
    for (const int count : SegmentCountsOf(ChosenNumber(points))) counts << QString::number(count);
    segments.SetTexts(counts, counts.isEmpty() ? -1 : 0);
  });
  // The panel opens on the picture on the board.
  const Problem& shown = panel.Context().CurrentProblem;
  points.SelectNumber(shown.NumberLimit);
  if (const auto count = SegmentsInPicture(static_cast<int>(shown.NumberLimit), static_cast<int>(shown.QuestionType))) {
    segments.SelectNumber(*count);
  }
  panel.OnAccept(
      [&](Problem& draft) { CheckPointPicture(ChosenNumber(points), ChosenNumber(segments), draft, panel.Random()); });
}

// The kind of figure to be counted, with the question that it asks.
void CountedFigurePanel(Panel& panel) {
  List& kind = panel.AddList("Cboloaihinh", "Chọn hình đếm: ", kCountedFigures);
  QLabel& sample = panel.AddText("lblquesex");
  kind.Select(-1);
  kind.OnChoice([&] {
    sample.setVisible(kind.Index() >= 0);
    if (kind.Index() >= 0) sample.setText("Hãy đếm xem có bao nhiêu " + kFigureWords[kind.Index()] + "?");
  });
  // The panel opens on the figure that the board counts.
  kind.SelectCounted(panel.Context().CurrentProblem.FractionDenominator);
  panel.OnAccept([&](Problem& draft) { CheckCountedFigure(kind.Index() + 1, draft); });
}

// The colours that the colouring questions name, in the order of the list.
const QStringList kColourWords{"đỏ", "xanh", "vàng"};
const char* const kColouringSamples[] = {
    "Hãy tô màu đỏ cho cột đèn cao hơn",    "Hãy tô màu đỏ cho cột đèn thấp hơn",
    "Hãy tô màu xanh cho bút chì dài hơn",  "Hãy tô màu xanh cho bút chì ngắn hơn",
    "Hãy tô màu vàng cho cột đèn cao nhất", "Hãy tô màu vàng cho cột đèn thấp nhất",
    "Hãy tô màu vàng cho bút chì dài nhất", "Hãy tô màu vàng cho bút chì ngắn nhất"};

// Which lamp post or pencil is to be coloured, and in which colour.
void ColouringPanel(Panel& panel) {
  List& kind = panel.AddList("CboDang", "Chọn dạng bài:", Numbered(1, 8, "Dạng %1"));
  QLabel& sample = panel.AddText("lblVidu");
  List& colour = panel.AddList("CboMau", "Chọn màu:", {"Màu đỏ", "Màu xanh", "Màu vàng"});
  kind.OnChoice([&] { sample.setText(QString("VD: ") + kColouringSamples[kind.Index()]); });
  panel.OpenOnItem({{kind, &Problem::ProblemOption}});
  panel.OnAccept([&](Problem& draft) {
    draft.ProblemOption = kind.Index() + 1;
    draft.ProblemData = kColourWords[colour.Index()];
  });
}

// The segments lying or standing, and whether the pupil colours one of them or names both.
void SegmentColouringPanel(Panel& panel) {
  List& direction = panel.AddList("CboHuong", "Chọn hướng đoạn thẳng:", {"Nằm ngang", "Thẳng đứng"});
  List& kind = panel.AddList("CboDang", "Chọn dạng bài:", {"Dạng 1", "Dạng 2"});
  QLabel& sample = panel.AddText("lblVidu");
  List& colour = panel.AddList("CboMau", "Chọn màu:", {"Màu đỏ", "Màu xanh", "Màu vàng"});
  kind.OnChoice([&] {
    const bool colours = kind.Index() == 0;
    sample.setText(colours ? "VD: Hãy tô màu cho đoạn thẳng dài hơn (ngắn hơn)?"
                           : "VD: Đoạn thẳng nào dài hơn, đoạn thẳng nào ngắn hơn?");
    colour.setVisible(colours);
    if (colours) colour.Select(0);
  });
  panel.OnAccept([&](Problem& draft) {
    draft.ProblemVariant = direction.Index() + 1;
    if (kind.Index() == 0) {
      draft.ProblemOption = panel.Random().RandomBetween(1, 2);
      draft.ProblemData = kColourWords[colour.Index()];
    } else {
      draft.ProblemOption = 3;
    }
  });
}

constexpr QSize kScenePreviewPixels{254, 147};

// The scene as the exercise will show it.
class ScenePreview final : public QWidget {
 public:
  ScenePreview() { setFixedSize(FormSize(kScenePreviewPixels)); }

  void Show(int scene) {
    scene_ = scene;
    update();
  }

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintScene(painter, rect(), scene_);
  }

  int scene_ = 1;
};

// The kind of figure to count and the scene to count it in; both are written as soon as they are chosen.
void SceneCountingPanel(Panel& panel) {
  List& kind =
      panel.AddList("cboGroupIMG", "Chọn hình cần đếm:", {"Hình vuông", "Hình tròn", "Hình chữ nhật", "Hình tam giác"});
  List& scene = panel.AddList("cboGroupIMG1", "Chọn hình:", Numbered(1, 5, "Hình %1"));
  auto& preview = static_cast<ScenePreview&>(panel.AddWidget("imgGroupIMG", new ScenePreview));
  scene.OnChoice([&] { preview.Show(scene.Index() + 1); });
  panel.OnAccept([&](Problem& draft) {
    draft.Operand1 = kind.Index();
    draft.QuestionType = scene.Index() + 1;
  });
}

// The kind of figure to recognise among four pictures, or one drawn at random.
void FigureKindPanel(Panel& panel) {
  List& figure = panel.AddList(
      "cboChonHinh", "Chọn hình:",
      {"Chọn ngẫu nhiên", "Hình tam giác", "Hình vuông", "Hình tròn", "Hình chữ nhật", "Hình tứ giác", "Hình thang",
       "Hình bình hành", "Hình thoi", "Hình hộp chữ nhật", "Hình lập phương", "Hình cầu", "Hình trụ"});
  panel.OpenOnItem({{figure, &Problem::ProblemMode, 0}});
  panel.OnAccept([&](Problem& draft) {
    draft.ProblemMode = figure.Index() > 0 ? figure.Index() : panel.Random().RandomBetween(1, 12);
  });
}

QStringList SolidQuestions(int solid) {
  if (solid == 2) return {"Đếm hình trụ, hình cầu"};
  const QString word = solid == 0 ? "hình trụ" : "hình cầu";
  return {"Hình nào là " + word, "Hình nào không là " + word, "Đồ vật nào có dạng " + word,
          "Đồ vật nào không có dạng " + word};
}

// Cylinders, spheres or both, and the question about them; with both, the pupil counts figures or objects.
void SolidQuestionPanel(Panel& panel) {
  List& solid = panel.AddList("Cmbchonhinh", "Chọn hình:", {"Hình trụ", "Hình cầu", "Cả hai hình"});
  Options& question = panel.AddOptions("OptTypeQuest", "Câu hỏi:", SolidQuestions(0));
  solid.OnChoice([&] { question.SetTexts(SolidQuestions(solid.Index())); });
  panel.OpenOnItem({{solid, &Problem::ProblemVariant}, {question, &Problem::QuestionType}});
  panel.OnAccept([&](Problem& draft) {
    draft.ProblemVariant = solid.Index() + 1;
    draft.QuestionType = solid.Index() == 2 ? panel.Random().RandomBetween(5, 6) : question.Index() + 1;
  });
}

// How many objects of which shape the pupil finds under the flower cards.
void HiddenObjectsPanel(Panel& panel) {
  List& count = panel.AddList("CboSoLuongHinh", "Chọn số lượng hình phải tìm:", Numbered(3, 5));
  List& shape =
      panel.AddList("CboChonHinh", "Chọn hình cần tìm:", {"Hình tròn", "Hình vuông", "Hình chữ nhật", "Hình tam giác"});
  panel.OnAccept([&](Problem& draft) {
    draft.NumberLimit = count.Index() + 3;
    draft.QuestionType = shape.Index() + 1;
  });
}

// The two shapes whose objects the pupil sorts: 1 round, 2 square, 3 rectangular, 4 triangular.
void ShapePairPanel(Panel& panel) {
  static constexpr std::pair<int, int> kPairs[] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
  List& pair =
      panel.AddList("CboPhanLoai", "Chọn hình phân loại:",
                    {"Hình tròn, hình vuông", "Hình tròn, hình chữ nhật", "Hình tròn, hình tam giác",
                     "Hình vuông, hình chữ nhật", "Hình vuông, hình tam giác", "Hình chữ nhật, hình tam giác"});
  panel.OnAccept([&](Problem& draft) {
    draft.SmallValues[0] = kPairs[pair.Index()].first;
    draft.SmallValues[1] = kPairs[pair.Index()].second;
  });
}

}  // namespace

void AddShapePanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::PointsAndSegments), PointPicturePanel);
  list.Add(InputPanel(TeacherPanel::FigureCounting), CountedFigurePanel);
  list.Add(InputPanel(TeacherPanel::ObjectColouring), ColouringPanel);
  list.Add(InputPanel(TeacherPanel::SegmentColouring), SegmentColouringPanel);
  list.Add(InputPanel(TeacherPanel::FiguresInScene), SceneCountingPanel);
  list.Add(InputPanel(TeacherPanel::FigureRecognition), FigureKindPanel);
  list.Add(InputPanel(TeacherPanel::CylindersAndSpheres), SolidQuestionPanel);
  list.Add(InputPanel(TeacherPanel::HiddenShapes), HiddenObjectsPanel);
  list.Add(InputPanel(TeacherPanel::ShapeSorting), ShapePairPanel);
}

}  // namespace quorvia::input
