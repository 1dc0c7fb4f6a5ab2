#include <QPainter>

#include "art/shapes/puzzle_pictures.h"
#include "core/geometry/added_segments.h"
#include "core/geometry/compass.h"
#include "platform/forms.h"
#include "platform/look.h"
#include "teacher_input/panels/panels.h"

namespace quorvia::input {
namespace {

// The figures that the teacher may ask to be joined, with the counts that the dots allow of each.
const QStringList kFigures{"Tam giác", "Hình vuông", "Chữ nhật", "Hình thoi"};
const QStringList kFigureCounts[] = {
    {"1", "2", "3", "4", "5", "8"}, Numbered(1, 6), {"1", "2", "3", "5", "9"}, Numbered(1, 7)};

// Each figure of the list, with the question that goes with it. Figures 2 and 3 are one figure asked two ways.
const char* const kAddingQuestions[] = {
    "Kẻ thêm hai đoạn thẳng để có ba hình vuông.",
    "Kẻ thêm một đoạn thẳng để có hai hình tam giác.",
    "Kẻ thêm một đoạn thẳng để có một hình tam giác và một hình vuông.",
    "Kẻ thêm hai đoạn thẳng để có một hình chữ nhật và hai hình tam giác.",
    "Kẻ thêm hai đoạn thẳng để có một hình vuông và hai hình tam giác.",
    "Kẻ thêm một đoạn thẳng để có một hình tam giác và một hình chữ nhật.",
    "Kẻ thêm hai đường thẳng để có hai hình tam giác và một hình chữ nhật.",
    "Kẻ thêm một đoạn thẳng để có một tam giác và một hình bình hanh.",
    "Kẻ thêm một đoạn thẳng để có hai hình vuông.",
    "Kẻ thêm một đoạn thẳng để có hai hình chữ nhật.",
};
constexpr QSize kPreviewPixels{260, 170};

// The exercise's layout and question of a figure of the list, counted from 1.
std::pair<int, int> AddingLayoutOfChoice(int figure) {
  if (figure <= 2) return {figure, 1};
  if (figure == 3) return {2, 2};
  return {figure - 1, 1};
}

// The figure as the exercise will show it, before the pupil adds to it.
class FigurePreview final : public QWidget {
 public:
  FigurePreview() { setFixedSize(FormSize(kPreviewPixels)); }

  void Show(int layout) {
    layout_ = layout;
    update();
  }

 private:
  void paintEvent(QPaintEvent*) override {
    const AddingLayout& layout = AddingLayoutOf(layout_);
    QRectF extent;
    for (const QPointF place : layout.Places) extent |= QRectF(place, QSizeF(1, 1));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = std::min((width() - 20) / extent.width(), (height() - 20) / extent.height());
    const auto at = [&](QPointF place) {
      return QPointF(width() / 2.0, height() / 2.0) + (place - extent.center()) * scale;
    };
    painter.setPen(QPen(colour::kPurple, 3));
    const int count = static_cast<int>(layout.Places.size());
    for (int i = 0; i < count; ++i) painter.drawLine(at(layout.Places[i]), at(layout.Places[(i + 1) % count]));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::kRed);
    for (const QPointF place : layout.Places) painter.drawEllipse(at(place), 4, 4);
  }

  int layout_ = 1;
};

// How many figures of a kind the pupil is to make by joining dots.
void FigureJoiningPanel(Panel& panel) {
  List& figure = panel.AddList("CboHinh", "Nối hình:", kFigures);
  List& count = panel.AddList("CboSoH", "Số hình: ", kFigureCounts[0]);
  figure.OnChoice([&] { count.SetTexts(kFigureCounts[figure.Index()], 0); });
  panel.OnAccept([&](Problem& draft) {
    draft.ProblemVariant = figure.Index() + 1;
    draft.QuestionType = count.Number();
  });
}

// How many segments the pupil is to draw between the points.
void SegmentCountPanel(Panel& panel) {
  List& segments = panel.AddList("cboNosegment", "Số đoạn thẳng: ", Numbered(1, 5));
  panel.OnAccept([&](Problem& draft) { draft.ProblemVariant = segments.Number(); });
}

// The figure to which the pupil adds segments.
void SegmentAddingPanel(Panel& panel) {
  List& figure = panel.AddList("CboHinhKeThem", "Chọn hình để nối thêm đường:", Numbered(1, 10));
  auto& preview = static_cast<FigurePreview&>(panel.AddWidget("mau", new FigurePreview));
  QLabel& question = panel.AddText("LblHoi");
  question.setWordWrap(true);
  figure.OnChoice([&] {
    preview.Show(AddingLayoutOfChoice(figure.Index() + 1).first);
    question.setText(kAddingQuestions[figure.Index()]);
  });
  panel.OnAccept([&](Problem& draft) {
    const auto [layout, question_kind] = AddingLayoutOfChoice(figure.Index() + 1);
    draft.ProblemVariant = layout;
    if (layout == 2) draft.QuestionType = question_kind;
  });
}

// Perpendicular or parallel segments, drawn through a point or joined from dots.
void LineDrawingPanel(Panel& panel) {
  List& relation = panel.AddList("CboSSVG", "Chọn song song hoặc vuông góc:", {"Vuông góc", "Song song"});
  List& kind = panel.AddList("CboDangBai", "Chọn dạng bài:", {"Vẽ đoạn thẳng qua điểm", "Nối điểm tạo 2 đoạn thẳng"});
  panel.OpenOnItem({{relation, &Problem::ProblemKind}});
  panel.OnAccept([&](Problem& draft) {
    draft.ProblemKind = relation.Index() + 1;
    draft.QuestionType = kind.Index() + 1;
  });
}

// Pairs of lines to be judged parallel or perpendicular, one pair or two.
void LineJudgingPanel(Panel& panel) {
  Options& relation = panel.AddOptions(
      "OptChon", "Chọn bài toán thể hiện:", {"Cặp đường thẳng song song", "Cặp đường thẳng vuông góc"});
  List& pairs = panel.AddList("Cmbchon", "Chọn số cặp thể hiện:", {"1", "2"});
  // The window reads the relation from the kind, as the item sets it.
  panel.OpenOnItem({{relation, &Problem::ProblemKind, 0}});
  panel.OnAccept([&](Problem& draft) {
    draft.ProblemOption = relation.Index();
    draft.ProblemVariant = pairs.Number();
  });
}

// A figure, and how many points the pupil places inside and outside it.
void PointsInFigurePanel(Panel& panel) {
  List& figure = panel.AddList("CboHinh2", "Chọn hình:", {"Hình tam giác", "Hình vuông", "Hình tròn"});
  List& inside = panel.AddList("CboDiemtrong", "Chọn số điểm trong: ", Numbered(1, 5));
  List& outside = panel.AddList("CboDiemngoai", "Chọn số điểm ngoài: ", Numbered(1, 5));
  // The panel opens on the figure on the board, and on none where the board has none.
  figure.Select(-1);
  figure.SelectCounted(panel.Context().CurrentProblem.ProblemVariant);
  panel.OnAccept([&](Problem& draft) {
    Require(figure.IsChosen(), "Bạn chưa chọn hình");
    draft.ProblemVariant = figure.Index() + 1;
    draft.FirstOperationCode = inside.Number();
    draft.SecondOperationCode = outside.Number();
  });
}

// The figure about which the pupil judges statements; the points and statements are drawn.
void FigureOfPointsPanel(Panel& panel) {
  List& figure = panel.AddList("CboInOutHinh", "Chọn hình", {"Hình tam giác", "Hình vuông", "Hình tròn"});
  panel.OnAccept([&](Problem& draft) { draft.ProblemVariant = figure.Index() + 1; });
}

// A line or a segment, and whether the points on it or those off it are counted.
void PointsOnLinePanel(Panel& panel) {
  List& line =
      panel.AddList("CboDuongThangDoanThang", "Chọn đường thẳng hoặc đoạn thẳng:", {"Đường thẳng", "Đoạn thẳng"});
  List& place = panel.AddList("CboDiemTrenNgoai", "Chọn vị trí:", {"Nằm trên", "Không nằm trên"});
  panel.OnAccept([&](Problem& draft) {
    draft.ProblemVariant = line.Index() + 1;
    draft.ProblemKind = place.Index() + 1;
  });
}

// How the angles are asked about, and how many there are.
void AnglePanel(Panel& panel) {
  Options& question = panel.AddOptions("OptHoiGoc", "Chọn dạng bài:",
                                       {"Nhận biết góc vuông, góc không vuông", "Kể tên góc vuông, góc không vuông",
                                        "Nhận biết góc vuông, góc nhọn, góc tù, góc bẹt"});
  List& count = panel.AddList("CboSoGoc", "Số góc đo:", {"1", "2", "3"});
  panel.OpenOnItem({{question, &Problem::ProblemOption}});
  panel.OnAccept([&](Problem& draft) {
    draft.ProblemOption = question.Index() + 1;
    draft.QuestionType = count.Number();
  });
}

// The model of the puzzle that the teacher chose, as the exercise shows it.
class PuzzlePreview final : public QWidget {
 public:
  PuzzlePreview() { setFixedSize(FormSize(kPreviewPixels)); }

  void Show(int puzzle) {
    puzzle_ = puzzle;
    update();
  }

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const Picture model = puzzle_art::Model(puzzle_);
    model.Paint(painter, model.FittedInto(QRectF(rect()).adjusted(6, 6, -6, -6)));
  }

  int puzzle_ = 1;
};

// The figure that the pupil lays of triangles. Entries 5 and 12 have no figure of their own and give the first.
void TrianglePuzzlePanel(Panel& panel) {
  QStringList entries;
  for (int entry = 1; entry <= puzzle::kBoards; ++entry) entries << QString("Hình số %1").arg(entry);
  List& figure = panel.AddList("CboXepHinh", "Chọn hình:", entries);
  auto& preview = static_cast<PuzzlePreview&>(panel.AddWidget("ImgXepHinh", new PuzzlePreview));
  const auto chosen = [&figure] { return puzzle::PuzzleOfEntry(figure.IsChosen() ? figure.Index() + 1 : 0); };
  figure.OnChoice([&preview, chosen] { preview.Show(chosen()); });
  panel.OnAccept([chosen](Problem& draft) { draft.QuestionType = chosen(); });
}

// The radius of the circle that the pupil draws, in centimetres.
void CircleRadiusPanel(Panel& panel) {
  QStringList texts;
  for (const double centimetres : compass::kRadii) texts.append(compass::RadiusText(centimetres));
  List& radius = panel.AddList("CboDrawCircle", "Chọn bán kính:", texts);
  panel.OnAccept([&radius](Problem& draft) { draft.Operand1Real = compass::kRadii[radius.Index()]; });
}

}  // namespace

void AddDrawingPanels(PanelList& list) {
  list.Add(InputPanel(TeacherPanel::FiguresFromDots), FigureJoiningPanel);
  list.Add(InputPanel(TeacherPanel::SegmentsBetweenPoints), SegmentCountPanel);
  list.Add(InputPanel(TeacherPanel::SegmentAdding), SegmentAddingPanel);
  list.Add(InputPanel(TeacherPanel::PointsInAndOutOfFigure), PointsInFigurePanel);
  list.Add(InputPanel(TeacherPanel::PointStatements), FigureOfPointsPanel);
  list.Add(InputPanel(TeacherPanel::PointsOnLine), PointsOnLinePanel);
  list.Add(InputPanel(TeacherPanel::ParallelOrPerpendicularDrawing), LineDrawingPanel);
  list.Add(InputPanel(TeacherPanel::ParallelOrPerpendicularPairs), LineJudgingPanel);
  list.Add(InputPanel(TeacherPanel::AngleKinds), AnglePanel);
  list.Add(InputPanel(TeacherPanel::TrianglePuzzle), TrianglePuzzlePanel);
  list.Add(InputPanel(TeacherPanel::CircleDrawing), CircleRadiusPanel);
}

}  // namespace quorvia::input
