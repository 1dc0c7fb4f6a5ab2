#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "core/numbers/random_lists.h"
#include "exercises/shapes/shape_exercises.h"
#include "platform/stage/label.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"

namespace quorvia {
namespace {

// The board, with the paints to the right of the figures.
constexpr BoardLayout kLayout{
    .Board{600, 1250, 10800, 5950}, .Work{850, 2050, 10300, 4950}, .FeedbackAnimation{9350, 5350, 1600, 1300}};

constexpr double kUnit = 600;  // a size counts grid steps
constexpr double kBaseLine = 4500;
constexpr double kPostWidth = 560;
constexpr QSizeF kBulb{600, 615};
constexpr double kPostLefts[] = {580, 5840, 3500, 4670, 1750};
constexpr double kPencilTops[] = {700, 1880, 3045};
constexpr double kPencilHeight = 555;
constexpr double kTipLength = 600;
constexpr double kTipOverlap = 120;
constexpr QSizeF kCross{1275, 1125};
constexpr double kPaletteLeft = 8500;
constexpr QSizeF kBlob{1100, 850};
constexpr QRectF kColourBox{8540, 3250, 1035, 1005};
constexpr TextStyle kColourNameText{.Points = 15, .Colour = colour::kInk, .Typeface = Face::Sans};

constexpr QColor kWhite{0xFF, 0xFF, 0xFF};
constexpr QColor kPostBorder{0x80, 0x40, 0x00};
constexpr QColor kPostHatch{0xC0, 0x40, 0x00};
constexpr QColor kPencilLine{0x20, 0x20, 0x20};
constexpr QColor kWood{0xF3, 0xCF, 0x9A};
constexpr QColor kCrossInk{0xE5, 0x39, 0x35};

struct Paint {
  const char* Word;  // as the question names it
  const char* Caption;
  const char* Name;  // of its blob
  QColor Colour;
};

const Paint kPaints[] = {{"đỏ", "Đỏ", "Imgmaudo", {0xE5, 0x39, 0x35}},
                         {"vàng", "Vàng", "Imgmauvang", {0xFF, 0xD5, 0x3F}},
                         {"xanh", "Xanh", "Imgmauxanh", {0x1E, 0x88, 0xE5}}};

int PaintOf(const QString& word) {
  for (int i = 0; i < 3; ++i) {
    if (word == kPaints[i].Word) return i;
  }
  return 0;
}

// Which figures a kind shows, and which of them is asked.
struct ColouringKind {
  bool ArePencils;
  bool AsksLargest;
  std::vector<int> Shown;
  const char* Ending;
};

const ColouringKind& KindOf(Whole kind) {
  static const ColouringKind kinds[] = {{false, true, {2, 4}, " cho cột đèn cao hơn"},
                                        {false, false, {2, 4}, " cho cột đèn thấp hơn"},
                                        {true, true, {0, 1}, " cho bút chì dài hơn"},
                                        {true, false, {0, 1}, " cho bút chì ngắn hơn"},
                                        {false, true, {0, 1, 2, 3, 4}, " cho cột đèn cao nhất"},
                                        {false, false, {0, 1, 2, 3, 4}, " cho cột đèn thấp nhất"},
                                        {true, true, {0, 1, 2}, " cho bút chì dài nhất"},
                                        {true, false, {0, 1, 2}, " cho bút chì ngắn nhất"}};
  return kinds[std::clamp<Whole>(kind, 1, 8) - 1];
}

// A lamp post with its bulb, or a pencil with its tip, in the colour that the pupil gave it.
class ColouredFigure final : public Item {
 public:
  ColouredFigure(Item* parent, const QRectF& area, bool is_pencil) : Item(parent, area), is_pencil_(is_pencil) {
    setCursor(Qt::PointingHandCursor);
  }

  std::optional<int> PaintIndex() const { return paint_; }
  void SetPaint(std::optional<int> paint) {
    paint_ = paint;
    update();
  }

 private:
  QColor Fill() const { return paint_ ? kPaints[*paint_].Colour : kWhite; }

  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    is_pencil_ ? PaintPencil(painter) : PaintPost(painter);
  }

  void PaintPost(QPainter& painter) {
    const QRectF body(Rect().center().x() - kPostWidth / 2, kBulb.height(), kPostWidth,
                      Rect().height() - kBulb.height());
    // The bulb, its glow and its cap.
    const QPointF bulb(Rect().center().x(), kBulb.height() * 0.45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xF3, 0xB0, 120));
    painter.drawEllipse(bulb, kBulb.width() * 0.5, kBulb.width() * 0.5);
    painter.setBrush(QColor(0xFF, 0xE0, 0x6A));
    painter.drawEllipse(bulb, kBulb.width() * 0.3, kBulb.width() * 0.3);
    painter.setBrush(QColor(0x5A, 0x5A, 0x66));
    painter.drawRect(QRectF(bulb.x() - 120, kBulb.height() - 200, 240, 200));
    painter.setBrush(Fill());
    painter.setPen(QPen(kPostBorder, 40));
    painter.drawRect(body);
    painter.setBrush(QBrush(kPostHatch, Qt::DiagCrossPattern));
    painter.setTransform(QTransform::fromScale(12, 12), true);  // the pattern in pixels, made visible in twips
    painter.setPen(Qt::NoPen);
    const QRectF scaled(body.topLeft() / 12, body.size() / 12);
    painter.drawRect(scaled.adjusted(0.2, 0.2, -0.2, -0.2));
  }

  void PaintPencil(QPainter& painter) {
    const double body_right = Rect().width() - kTipLength + kTipOverlap;
    QPainterPath tip;
    tip.moveTo(body_right - kTipOverlap, 0);
    tip.lineTo(Rect().width(), Rect().height() / 2);
    tip.lineTo(body_right - kTipOverlap, Rect().height());
    tip.closeSubpath();
    painter.setPen(QPen(kPencilLine, 30));
    painter.setBrush(kWood);
    painter.drawPath(tip);
    QPainterPath lead;
    const double lead_start = Rect().width() - kTipLength * 0.35;
    lead.moveTo(lead_start, Rect().height() * (0.5 - 0.175));
    lead.lineTo(Rect().width(), Rect().height() / 2);
    lead.lineTo(lead_start, Rect().height() * (0.5 + 0.175));
    lead.closeSubpath();
    painter.setBrush(kPencilLine);
    painter.drawPath(lead);
    const QRectF body(0, 0, body_right - kTipOverlap, Rect().height());
    painter.setBrush(Fill());
    painter.drawRoundedRect(body, 90, 90);
    painter.setPen(QPen(kPencilLine, 20));
    for (const double y : {body.height() / 3, body.height() * 2 / 3}) {
      painter.drawLine(QPointF(body.left() + 60, y), QPointF(body.right(), y));
    }
  }

  bool is_pencil_;
  std::optional<int> paint_;
};

// A splash of paint, which the pupil takes on the brush by clicking it.
class PaintBlob final : public Item {
 public:
  PaintBlob(Item* parent, const QRectF& area, QColor colour) : Item(parent, area), colour_(colour) {
    setCursor(Qt::PointingHandCursor);
  }

 private:
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour_.darker(140), 25));
    painter.setBrush(colour_);
    const QPointF centre = Rect().center();
    const double r = Rect().height() * 0.36;
    QPainterPath blob;
    blob.addEllipse(centre, r * 1.25, r);
    for (int i = 0; i < 5; ++i) {
      const double angle = i * 1.3 + 0.4;
      blob.addEllipse(centre + QPointF(std::cos(angle) * r * 1.2, std::sin(angle) * r * 0.9), r * 0.38, r * 0.38);
    }
    painter.drawPath(blob.simplified());
  }

  QColor colour_;
};

// The colour on the brush, with its name.
class Swatch final : public Item {
 public:
  using Item::Item;

  void SetColour(QColor colour) {
    colour_ = colour;
    update();
  }

 private:
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kWhite, 40));
    painter.setBrush(colour_);
    painter.drawRoundedRect(Rect().adjusted(20, 20, -20, -20), 120, 120);
  }

  QColor colour_ = kWhite;
};

// The red cross that marks the figure that should have been coloured.
class CrossMark final : public Item {
 public:
  using Item::Item;

 private:
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kCrossInk, 120, Qt::SolidLine, Qt::RoundCap));
    const QRectF r = Rect().adjusted(150, 150, -150, -150);
    painter.drawLine(r.topLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomLeft());
  }
};

// The figures and the paint on the brush. The asked paint sits on one figure at a time; other paints on any number.
class Colouring final : public Answer {
 public:
  Colouring(std::vector<ColouredFigure*> figures, std::vector<PaintBlob*> blobs, int asked, int paint,
            std::function<bool()> is_locked, std::function<void(int)> on_pick)
      : figures_(std::move(figures)),
        blobs_(std::move(blobs)),
        asked_(asked),
        paint_(paint),
        is_locked_(std::move(is_locked)),
        on_pick_(std::move(on_pick)) {
    for (int i = 0; i < std::ssize(blobs_); ++i) blobs_[i]->OnClick([this, i] { Pick(i); });
    for (ColouredFigure* figure : figures_) figure->OnClick([this, figure] { Colour(*figure); });
  }

  bool IsEntered() const override { return true; }
  bool Mark() override {
    for (int i = 0; i < std::ssize(figures_); ++i) {
      if ((figures_[i]->PaintIndex() == paint_) != (i == asked_)) return false;
    }
    return true;
  }

  void Hint() override {
    for (int i = 0; i < std::ssize(figures_); ++i) {
      if (i == asked_) {
        figures_[i]->SetPaint(paint_);
      } else if (figures_[i]->PaintIndex() == paint_ || clears_others_) {
        figures_[i]->SetPaint(std::nullopt);
      }
    }
  }

  void Clear() override {
    for (ColouredFigure* figure : figures_) figure->SetPaint(std::nullopt);
  }

  void Demonstrate(Hand& hand, Attempt attempt) override {
    int figure = asked_;
    if (attempt == Attempt::Spoiled)
      figure = (asked_ + 1 + hand.Choose(std::ssize(figures_) - 1)) % std::ssize(figures_);
    hand.Click(*blobs_[paint_]);
    hand.Click(*figures_[figure]);
    hand.Note(QString("%1 %2").arg(kPaints[paint_].Word, figures_[figure]->objectName()));
  }

  // The hint for the lowest of five lamp posts leaves every other post white.
  void ClearOthersOnHint() { clears_others_ = true; }

 private:
  void Pick(int paint) {
    if (is_locked_()) return;
    chosen_ = paint;
    on_pick_(paint);
  }

  void Colour(ColouredFigure& figure) {
    if (is_locked_()) return;
    figure.SetPaint(chosen_);
    if (chosen_ != paint_) return;
    for (ColouredFigure* other : figures_) {
      if (other != &figure && other->PaintIndex() == paint_) other->SetPaint(std::nullopt);
    }
  }

  std::vector<ColouredFigure*> figures_;
  std::vector<PaintBlob*> blobs_;
  int asked_;
  int paint_;
  std::function<bool()> is_locked_;
  std::function<void(int)> on_pick_;
  std::optional<int> chosen_;
  bool clears_others_ = false;
};

// The pupil colours the taller, lower, longer or shorter of lamp posts or pencils in the colour asked.
class frmToMau final : public ExerciseWindow {
 public:
  explicit frmToMau(Classroom& classroom)
      : ExerciseWindow(classroom, {.Layout = kLayout,
                                   .Keypad = keypad::kNone,
                                   .Input = InputPanel(InputWindow::frmInputDiemDt, 14),
                                   .ChecksEmptyAnswer = true}) {
    for (QGraphicsItem* item : Stage().childItems()) {
      if (QGraphicsObject* object = item->toGraphicsObject(); object && object->objectName() == "swfCompany") {
        object->hide();
      }
    }
  }

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.ProblemData = QString(kPaints[Random().RandomBetween(0, 2)].Word);
    DrawSizes(problem);
  }

  void DrawSizes(Problem& problem) {
    const ColouringKind& kind = KindOf(problem.ProblemOption);
    problem.NumberList =
        kind.ArePencils ? RandomPicks(Random(), 11, 2, std::ssize(kind.Shown)) : RandomPicks(Random(), 6, 2, 5);
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    DrawSizes(Context().CurrentProblem);
    Pose(Context().CurrentProblem);
  }

  void LayOutProblem(const Problem& problem) override {
    const ColouringKind& kind = KindOf(problem.ProblemOption);
    const auto* word = std::get_if<QString>(&problem.ProblemData);
    const int paint = PaintOf(word ? *word : QString());
    Frame().SetInstruction(QString("Hãy tô màu ") + kPaints[paint].Word + kind.Ending);

    std::vector<ColouredFigure*> figures;
    int asked = 0;
    for (const int index : kind.Shown) {
      const Whole size = index < std::ssize(problem.NumberList) ? problem.NumberList[index] : 2;
      QRectF area;
      if (kind.ArePencils) {
        area = QRectF(0, kPencilTops[index], size * kUnit + kTipLength - kTipOverlap, kPencilHeight);
      } else {
        const double height = size * kUnit + kBulb.height();
        area = QRectF(kPostLefts[index] - (kBulb.width() - kPostWidth) / 2, kBaseLine - height, kBulb.width(), height);
      }
      auto& figure = Named(QString(kind.ArePencils ? "imgbutchi(%1)" : "Imgcotden(%1)").arg(index),
                           Work().Add<ColouredFigure>(area, kind.ArePencils));
      const Whole best = figures.empty() ? 0 : problem.NumberList[kind.Shown[asked]];
      if (!figures.empty() && (kind.AsksLargest ? size > best : size < best)) asked = std::ssize(figures);
      figures.push_back(&figure);
    }
    const QRectF target = figures[asked]->Area();
    const QPointF cross_at = kind.ArePencils ? target.topLeft() + QPointF(300, -200)
                                             : QPointF(target.center().x() - kCross.width() / 2, target.top() + 700);
    Named("imggachcheo", AsSolution(Work().Add<CrossMark>(QRectF(cross_at, kCross)))).setZValue(1);

    palette_ = &Work().Add<Item>(QRectF(kPaletteLeft, 0, 1300, kColourBox.bottom()));
    std::vector<PaintBlob*> blobs;
    for (int i = 0; i < 3; ++i) {
      blobs.push_back(
          &Named(kPaints[i].Name, palette_->Add<PaintBlob>(QRectF(QPointF(0, i * 1050), kBlob), kPaints[i].Colour)));
    }
    picked_.reset();
    colour_box_ = &Named("PicColorSelect", Work().Add<Swatch>(kColourBox));
    colour_name_ = &Named("LblMau", colour_box_->Add<Label>("", kColourNameText, colour_box_->Rect()));
    colour_box_->hide();
    auto& colouring = SetAnswer<Colouring>(
        figures, blobs, asked, paint, [this] { return !palette_->isVisible() || IsTypingLocked(); },
        [this](int picked) { ShowPicked(picked); });
    if (problem.ProblemOption == 6) colouring.ClearOthersOnHint();
  }

  void ShowPicked(int paint) {
    picked_ = paint;
    colour_box_->setVisible(true);
    colour_name_->SetText(kPaints[paint].Caption);
    colour_name_->SetColour(paint == 1 ? colour::kInk : colour::kWhite);
    colour_box_->SetColour(kPaints[paint].Colour);
  }

  void CheckAnswer() override {
    ExerciseWindow::CheckAnswer();
    palette_->hide();
    colour_box_->hide();
  }

  void RedoProblem() override {
    ExerciseWindow::RedoProblem();
    palette_->show();
    colour_box_->setVisible(picked_.has_value());
  }

  void ShowHint() override {
    ShowCorrectAnswer(false);
    ExerciseWindow::ShowHint();
  }

  void NextProblem() override {
    picked_.reset();
    ExerciseWindow::NextProblem();
  }

  Item* palette_ = nullptr;
  Swatch* colour_box_ = nullptr;
  Label* colour_name_ = nullptr;
  std::optional<int> picked_;
};

}  // namespace

void AddColouring(ExerciseList& list) { list.Add<frmToMau>("frmToMau"); }

}  // namespace quorvia
