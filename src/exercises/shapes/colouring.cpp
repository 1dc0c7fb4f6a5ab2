/*
 * Poses two exercises with clickable paints: colouring the asked one of several lamp posts or
 * pencils, and colouring or naming the longer and shorter of two segments. A problem carries a
 * colour word and a list of sizes; LayOutProblem turns the sizes into figures and works out which
 * is asked. The answer, Colouring, joins blobs and figures: a click on a blob loads the brush, a
 * click on a figure applies it, and Mark compares the paints. PaintingWindow shows and hides the
 * palette around checks, so each layout calls AddPalette or NoPalette. Naming uses text boxes
 * instead.
 */
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "core/numbers/random_lists.h"
#include "exercises/shapes/shape_exercises.h"
#include "platform/media/picture.h"
#include "platform/stage/label.h"
#include "platform/stage/shapes.h"
#include "services/answers/boxes/fields.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"
#include "services/windows/button.h"

namespace quorvia {
namespace {

constexpr TypeScale kType = type::kOrdinary;

// The board, with the paints to the right of the figures.
constexpr BoardLayout kLayout{
    .Board{600, 1250, 10800, 5950}, .Work{850, 2050, 10300, 4950}, .FeedbackAnimation{9350, 5350, 1600, 1300}};

constexpr double kUnit = 600;  // a size counts grid steps
constexpr double kBaseLine = 4500;
constexpr double kPostWidth = 560;
constexpr QSizeF kBulb{600, 615};
// Indexed by the numbers in ColouringKind::Shown, which do not run from left to right: post 4
// stands at 1750, between post 0 at 580 and post 2 at 3500.
constexpr double kPostLefts[] = {580, 5840, 3500, 4670, 1750};
constexpr double kPencilTops[] = {700, 1880, 3045};
constexpr double kPencilHeight = 555;
constexpr double kTipLength = 600;
constexpr double kTipOverlap = 120;
constexpr QSizeF kCross{1275, 1125};
constexpr double kPaletteLeft = 8500;
constexpr double kPaletteWidth = 1300;
constexpr double kPaletteStep = 1050;  // from one paint to the next
constexpr QSizeF kBlob{1100, 850};
constexpr QRectF kColourBox{8540, 3250, 1035, 1005};
constexpr TextStyle kColourNameText{.Points = kType.Caption(), .Colour = colour::kInk, .Typeface = Face::Sans};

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

// The position in this table is the paint's number everywhere else: for the blobs, the figures,
// the brush and the caption. ShowPicked relies on yellow being 1, so a change of order has to be
// carried through there.
const Paint kPaints[] = {{"đỏ", "Đỏ", "Imgmaudo", {0xE5, 0x39, 0x35}},
                         {"vàng", "Vàng", "Imgmauvang", {0xFF, 0xD5, 0x3F}},
                         {"xanh", "Xanh", "Imgmauxanh", {0x1E, 0x88, 0xE5}}};

int PaintOf(const QString& word) {
  for (int i = 0; i < 3; ++i) {
    if (word == kPaints[i].Word) return i;
  }
  // A word that matches no paint counts as red, so callers can use the result as an index without
  // a test.
  return 0;
}

// Which figures a kind shows, and which of them is asked.
struct ColouringKind {
  bool ArePencils;
  bool AsksLargest;
  // Indices into kPostLefts or kPencilTops, and also into the problem's NumberList.
  std::vector<int> Shown;
  // Completes the instruction, after the word for the paint.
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
  // Kinds count from 1 in the order of the table, and a number outside it takes the nearest end: 0
  // gives the first entry, 12 the eighth. The table is static, so the returned reference stays
  // valid.
  return kinds[std::clamp<Whole>(kind, 1, 8) - 1];
}

// A figure that takes the paint on the brush when it is clicked.
class Colourable : public Item {
 public:
  Colourable(Item* parent, const QRectF& area) : Item(parent, area) { setCursor(Qt::PointingHandCursor); }

  std::optional<int> PaintIndex() const { return paint_; }
  void SetPaint(std::optional<int> paint) {
    paint_ = paint;
    update();
  }

 protected:
  QColor Fill(QColor unpainted = kWhite) const { return paint_ ? kPaints[*paint_].Colour : unpainted; }
  // What the figure's rendering is kept under: its kind, its size and its paint.
  QString KeptKey(const QString& kind) const {
    // An unpainted figure is kept under -1, apart from paint 0. Whatever changes the picture has
    // to be part of the key, or a figure would show the stored picture of another.
    return QString("%1 %2x%3 %4").arg(kind).arg(Rect().width()).arg(Rect().height()).arg(paint_ ? *paint_ : -1);
  }

 private:
  // An index into kPaints; empty while the figure is unpainted.
  std::optional<int> paint_;
};

// A lamp post with its bulb, or a pencil with its tip, in the colour that the pupil gave it.
class ColouredFigure final : public Colourable {
 public:
  ColouredFigure(Item* parent, const QRectF& area, bool is_pencil) : Colourable(parent, area), is_pencil_(is_pencil) {}

 private:
  // Drawing a post's pattern or a pencil's outline costs more than a copy of its pixels.
  void Paint(QPainter& painter) override {
    PaintKept(
        painter, KeptKey(is_pencil_ ? "pencil" : "lamp post"), boundingRect(),
        [this](QPainter& kept) {
          kept.setRenderHint(QPainter::Antialiasing);
          is_pencil_ ? PaintPencil(kept) : PaintPost(kept);
        },
        Placing::OnWholePixels);
  }

  void PaintPost(QPainter& painter) {
    // The post is 560 wide in an area of 600, which the bulb needs, so it stands 20 in from either
    // side and begins below the bulb.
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
    // Dividing by the same 12 brings the rectangle back onto the body, and the inset of 0.2 is 2.4
    // there. The pattern covers just its lines, so the paint laid down before shows between them.
    // The scale stays on the painter, so this has to be the last thing drawn.
    const QRectF scaled(body.topLeft() / 12, body.size() / 12);
    painter.drawRect(scaled.adjusted(0.2, 0.2, -0.2, -0.2));
  }

  void PaintPencil(QPainter& painter) {
    // The overlap is added here and taken off again below, so the wooden tip and the body meet at
    // the width less 600. For size 2 the area is 2 * 600 + 600 - 120 = 1680 wide and the body ends
    // at 1080.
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
    // The lead takes the last 35 percent of the tip's length, 210 of 600, and 35 percent of its
    // height, twice 0.175. A triangle narrows evenly, so both back corners of the lead lie on the
    // edges of the wood.
    const double lead_start = Rect().width() - kTipLength * 0.35;
    lead.moveTo(lead_start, Rect().height() * (0.5 - 0.175));
    lead.lineTo(Rect().width(), Rect().height() / 2);
    lead.lineTo(lead_start, Rect().height() * (0.5 + 0.175));
    lead.closeSubpath();
    painter.setBrush(kPencilLine);
    painter.drawPath(lead);
    // The body is drawn after the tip, so its outline covers the base of the wood.
    const QRectF body(0, 0, body_right - kTipOverlap, Rect().height());
    painter.setBrush(Fill());
    painter.drawRoundedRect(body, 90, 90);
    painter.setPen(QPen(kPencilLine, 20));
    for (const double y : {body.height() / 3, body.height() * 2 / 3}) {
      painter.drawLine(QPointF(body.left() + 60, y), QPointF(body.right(), y));
    }
  }

  bool is_pencil_;
};

constexpr QColor kSegmentGrey{0x80, 0x80, 0x80};
constexpr QColor kEndDot{0xE5, 0x39, 0x35};
constexpr TextStyle kEndLetterText{.Points = kType.Label(), .Colour = {0x9F, 0xDC, 0xFF}, .Typeface = Face::Sans};
constexpr double kSegmentReach = 260;  // of the click area round the line

// A segment with its lettered ends, grey until it is painted. Its area reaches round the line for clicks.
class ColouredSegment final : public Colourable {
 public:
  ColouredSegment(Item* parent, QPointF from, QPointF to, QString letters)
      : Colourable(parent, QRectF(from, to).normalized().adjusted(-kSegmentReach, -kSegmentReach, kSegmentReach,
                                                                  kSegmentReach)),
        from_(from - pos()),
        to_(to - pos()),
        letters_(std::move(letters)) {}

 private:
  void Paint(QPainter& painter) override {
    // Size and paint alone do not tell two segments apart: AB and CD of equal length would share
    // one picture and show the same letters.
    const QString key = KeptKey(
        QString("segment %1 %2,%3 %4,%5").arg(letters_).arg(from_.x()).arg(from_.y()).arg(to_.x()).arg(to_.y()));
    PaintKept(
        painter, key, boundingRect(), [this](QPainter& kept) { PaintSegment(kept); }, Placing::OnWholePixels);
  }

  void PaintSegment(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Fill(kSegmentGrey), 90, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from_, to_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kEndDot);
    // Lying segments have their letters above the ends, standing ones to the left, so that the
    // letters keep off the line.
    const bool lying = std::abs(to_.y() - from_.y()) < 1;
    for (int i = 0; i < 2; ++i) {
      const QPointF end = i == 0 ? from_ : to_;
      painter.drawEllipse(end, 70, 70);
      const QPointF away = lying ? QPointF(0, -170) : QPointF(-190, 0);
      DrawLine(painter, QRectF(end + away - QPointF(150, 150), QSizeF(300, 300)), letters_.mid(i, 1), kEndLetterText);
    }
  }

  QPointF from_;
  QPointF to_;
  QString letters_;
};

// A splash of paint: an oval with five drops round it, where an overlap leaves a hole. Drawn as it is, with the
// even-odd rule, it costs a fraction of what joining the circles into one outline would.
const QPainterPath& BlobShape() {
  // Built at the first use and shared by all blobs, which have the same size and differ in colour
  // alone. With r = 850 * 0.36 = 306 the oval reaches 382.5 sideways and 306 up and down, and each
  // drop has a radius of about 116.
  static const QPainterPath shape = [] {
    const QPointF centre = QRectF({}, kBlob).center();
    const double r = kBlob.height() * 0.36;
    QPainterPath blob;
    blob.addEllipse(centre, r * 1.25, r);
    for (int i = 0; i < 5; ++i) {
      const double angle = i * 1.3 + 0.4;
      blob.addEllipse(centre + QPointF(std::cos(angle) * r * 1.2, std::sin(angle) * r * 0.9), r * 0.38, r * 0.38);
    }
    return blob;
  }();
  return shape;
}

// A splash of paint, which the pupil takes on the brush by clicking it.
class PaintBlob final : public Item {
 public:
  PaintBlob(Item* parent, QPointF top_left, QColor colour) : Item(parent, {top_left, kBlob}), colour_(colour) {
    setCursor(Qt::PointingHandCursor);
  }

 private:
  void Paint(QPainter& painter) override {
    PaintKept(
        painter, QString("paint blob %1").arg(colour_.rgb(), 0, 16), boundingRect(),
        [this](QPainter& kept) {
          kept.setRenderHint(QPainter::Antialiasing);
          kept.setPen(QPen(colour_.darker(140), 25));
          kept.setBrush(colour_);
          kept.drawPath(BlobShape());
        },
        Placing::OnWholePixels);
  }

  QColor colour_;
};

// The colour on the brush, with its name.
class Swatch final : public Tinted {
 public:
  Swatch(Item* parent, const QRectF& area) : Tinted(parent, area, kWhite) {}

 private:
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kWhite, 40));
    painter.setBrush(colour_);
    painter.drawRoundedRect(Rect().adjusted(20, 20, -20, -20), 120, 120);
  }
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
  // The lists hold plain pointers to items that live on the board, and the click handlers hold
  // this object, so the items and the answer have to last equally long. A blob's position in its
  // list is taken as the number of its paint. asked is a position in figures.
  Colouring(std::vector<Colourable*> figures, std::vector<PaintBlob*> blobs, int asked, int paint,
            std::function<bool()> is_locked, std::function<void(int)> on_pick)
      : figures_(std::move(figures)),
        blobs_(std::move(blobs)),
        asked_(asked),
        paint_(paint),
        is_locked_(std::move(is_locked)),
        on_pick_(std::move(on_pick)) {
    for (int i = 0; i < std::ssize(blobs_); ++i) blobs_[i]->OnClick([this, i] { Pick(i); });
    for (Colourable* figure : figures_) figure->OnClick([this, figure] { Colour(*figure); });
  }

  // Where an answer needs some paint on a figure.
  void NeedsPaint() { needs_paint_ = true; }
  bool IsEntered() const override {
    // Without NeedsPaint a board with no paint on it counts as entered, so it can be checked and
    // is marked wrong.
    return !needs_paint_ ||
           std::ranges::any_of(figures_, [](const Colourable* f) { return f->PaintIndex().has_value(); });
  }
  bool Mark() override {
    for (int i = 0; i < std::ssize(figures_); ++i) {
      // The asked figure must have the asked paint and no other figure may have it. An unpainted
      // figure compares unequal to any paint, and other colours do no harm: with figure 1 asked in
      // red, blue and red is right, red and red is wrong.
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
    // The brush keeps its paint, so the pupil can go on colouring without picking it again.
    for (Colourable* figure : figures_) figure->SetPaint(std::nullopt);
  }

  void Demonstrate(Hand& hand, Attempt attempt) override {
    int figure = asked_;
    if (attempt == Attempt::Spoiled)
      figure = (asked_ + 1 + hand.Choose(std::ssize(figures_) - 1)) % std::ssize(figures_);
    // The blob comes first, because a figure takes what is on the brush at the time of the click.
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

  void Colour(Colourable& figure) {
    if (is_locked_()) return;
    // Before the first pick the brush is empty, so a click leaves the figure unpainted and the
    // next test returns.
    figure.SetPaint(chosen_);
    if (chosen_ != paint_) return;
    // Putting the asked paint on a figure takes it off the others, so a second choice corrects the
    // first without further clicks.
    for (Colourable* other : figures_) {
      if (other != &figure && other->PaintIndex() == paint_) other->SetPaint(std::nullopt);
    }
  }

  std::vector<Colourable*> figures_;
  std::vector<PaintBlob*> blobs_;
  int asked_;
  int paint_;
  std::function<bool()> is_locked_;
  std::function<void(int)> on_pick_;
  // The paint on the brush, empty until the first pick; paint_ is the one that the question asks
  // for.
  std::optional<int> chosen_;
  bool clears_others_ = false;
  bool needs_paint_ = false;
};

// A window in which the pupil takes paint from the blobs beside the figures. A check puts the paints away until the
// redo; every new problem starts with no paint on the brush.
class PaintingWindow : public ExerciseWindow {
 public:
  using ExerciseWindow::ExerciseWindow;

 protected:
  std::vector<PaintBlob*> AddPalette() {
    // The item is the parent of the blobs, so hiding it hides them together. It reaches down to
    // the bottom of the colour box, 3250 + 1005 = 4255, although the last blob ends at 2950.
    palette_ = &Work().Add<Item>(QRectF(kPaletteLeft, 0, kPaletteWidth, kColourBox.bottom()));
    std::vector<PaintBlob*> blobs;
    for (int i = 0; i < 3; ++i) {
      blobs.push_back(
          &Named(kPaints[i].Name, palette_->Add<PaintBlob>(QPointF(0, i * kPaletteStep), kPaints[i].Colour)));
    }
    picked_.reset();
    // The colour box is added to the work area and not to the palette, so it has to be shown and
    // hidden separately.
    colour_box_ = &Named("PicColorSelect", Work().Add<Swatch>(kColourBox));
    colour_name_ = &Named("LblMau", colour_box_->Add<Label>("", kColourNameText, colour_box_->Rect()));
    colour_box_->hide();
    return blobs;
  }

  // For a problem that is not answered in paint.
  void NoPalette() {
    // A null palette_ tells CheckAnswer and RedoProblem that there is nothing to hide or show.
    palette_ = nullptr;
    colour_box_ = nullptr;
  }

  // AddPalette must have run for this problem, since the lock test reads palette_. Callers see to
  // it by passing its result as the blobs.
  Colouring& SetColouring(std::vector<Colourable*> figures, std::vector<PaintBlob*> blobs, int asked, int paint) {
    return SetAnswer<Colouring>(
        std::move(figures), std::move(blobs), asked, paint,
        [this] { return !palette_->isVisible() || IsTypingLocked(); }, [this](int picked) { ShowPicked(picked); });
  }

  std::optional<bool> CheckAnswer() override {
    const std::optional<bool> verdict = ExerciseWindow::CheckAnswer();
    // Without a verdict the paints stay out, and the pupil can go on colouring.
    if (verdict && palette_) {
      palette_->hide();
      colour_box_->hide();
    }
    return verdict;
  }

  void RedoProblem() override {
    ExerciseWindow::RedoProblem();
    if (!palette_) return;
    palette_->show();
    // The colour box returns only if a paint had been picked, in step with the brush, which also
    // kept its paint.
    colour_box_->setVisible(picked_.has_value());
  }

 private:
  void ShowPicked(int paint) {
    picked_ = paint;
    colour_box_->setVisible(true);
    colour_name_->SetText(kPaints[paint].Caption);
    // Paint 1 is yellow, too pale for a white caption, so its name is in ink.
    colour_name_->SetColour(paint == 1 ? colour::kInk : colour::kWhite);
    colour_box_->SetColour(kPaints[paint].Colour);
  }

  // These point at items of the current problem and are set anew by every layout.
  Item* palette_ = nullptr;
  Swatch* colour_box_ = nullptr;
  Label* colour_name_ = nullptr;
  std::optional<int> picked_;
};

// The pupil colours the taller, lower, longer or shorter of lamp posts or pencils in the colour asked.
class TallerShorterColouring final : public PaintingWindow {
 public:
  explicit TallerShorterColouring(Classroom& classroom)
      : PaintingWindow(classroom, {.Layout = kLayout,
                                   .Keypad = keypad::kNone,
                                   .Input = InputPanel(TeacherPanel::ObjectColouring),
                                   .ChecksEmptyAnswer = true}) {
    for (QGraphicsItem* item : Stage().childItems()) {
      // Plain graphics items have no object name; toGraphicsObject gives null for them, and the
      // test passes them over.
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
    // Sizes are read by figure index, so five are drawn for posts even where only posts 2 and 4
    // are shown. Pencils are shown from 0 upwards, so as many sizes as pencils are enough.
    problem.NumberList =
        kind.ArePencils ? RandomPicks(Random(), 11, 2, std::ssize(kind.Shown)) : RandomPicks(Random(), 6, 2, 5);
  }

  void OpenTeacherInput() override {
    // If the teacher gives no problem, the one on the board stays. Otherwise the sizes are drawn
    // again, since their number depends on the kind that was chosen.
    if (!AskTeacher()) return;
    DrawSizes(Context().CurrentProblem);
    Pose(Context().CurrentProblem);
  }

  void LayOutProblem(const Problem& problem) override {
    const ColouringKind& kind = KindOf(problem.ProblemOption);
    // ProblemData can hold other types than text; then word is null, and PaintOf falls back to
    // red.
    const auto* word = std::get_if<QString>(&problem.ProblemData);
    const int paint = PaintOf(word ? *word : QString());
    Frame().SetInstruction(QString("Hãy tô màu ") + kPaints[paint].Word + kind.Ending);

    std::vector<Colourable*> figures;
    int asked = 0;
    for (const int index : kind.Shown) {
      const Whole size = index < std::ssize(problem.NumberList) ? problem.NumberList[index] : 2;
      QRectF area;
      if (kind.ArePencils) {
        area = QRectF(0, kPencilTops[index], size * kUnit + kTipLength - kTipOverlap, kPencilHeight);
      } else {
        const double height = size * kUnit + kBulb.height();
        // Posts stand on a common base line: size 3 is 3 * 600 + 615 = 2415 high, so its top is at
        // 2085. The shift of 20 to the left centres the wider bulb area on the post, whose own
        // edge then lies at kPostLefts.
        area = QRectF(kPostLefts[index] - (kBulb.width() - kPostWidth) / 2, kBaseLine - height, kBulb.width(), height);
      }
      auto& figure = Named(QString(kind.ArePencils ? "imgbutchi(%1)" : "Imgcotden(%1)").arg(index),
                           Work().Add<ColouredFigure>(area, kind.ArePencils));
      // asked counts positions among the shown figures, not figure indices, so it goes through
      // Shown to reach a size. With posts 2 and 4 of sizes 3 and 5 and the larger asked, it ends
      // as 1. Of equal sizes the first is kept.
      const Whole best = figures.empty() ? 0 : problem.NumberList[kind.Shown[asked]];
      if (!figures.empty() && (kind.AsksLargest ? size > best : size < best)) asked = std::ssize(figures);
      figures.push_back(&figure);
    }
    const QRectF target = figures[asked]->Area();
    const QPointF cross_at = kind.ArePencils ? target.topLeft() + QPointF(300, -200)
                                             : QPointF(target.center().x() - kCross.width() / 2, target.top() + 700);
    // The raised z value keeps the cross in front of the figure that it marks.
    Named("imggachcheo", AsSolution(Work().Add<CrossMark>(QRectF(cross_at, kCross)))).setZValue(1);
    auto& colouring = SetColouring(figures, AddPalette(), asked, paint);
    if (problem.ProblemOption == 6) colouring.ClearOthersOnHint();
  }

  void ShowHint() override {
    // The cross is taken off first, because the hint is about to colour the figure that it
    // crosses.
    ShowCorrectAnswer(false);
    ExerciseWindow::ShowHint();
  }
};

constexpr double kLyingLeft = 600;
constexpr double kLyingRows[] = {900, 1800};
constexpr double kLyingStep = 825;
constexpr double kStandingColumns[] = {2000, 2870};
constexpr double kStandingBase = 3700;
constexpr double kStandingStep = 780;
constexpr QPointF kCopyShift[] = {{0, 2500}, {4000, 0}};  // where the answer's copy stands, by layout
constexpr QColor kCopyFrame{0x4D, 0xD0, 0xE1};
constexpr TextStyle kSentenceText{.Points = kType.Story(), .Colour = palette::kGiven.OnBoard, .Typeface = Face::Sans};
constexpr TextStyle kNameSolutionText{
    .Points = kType.Correction(), .Colour = palette::kSolution.OnBoard, .Typeface = Face::Sans};
const BoxStyle kNameBoxStyle{.Text{.Points = kType.Entry(), .Colour = palette::kEntry.OnBoard, .Typeface = Face::Sans}};
constexpr QSizeF kNameBox{750, 520};
// From one row of names to the next, so that the name shown above a wrong box of the second row stands clear of the
// first row.
constexpr double kNameRowPitch = 1100;
constexpr QSizeF kNameButton{1150, 700};  // its name at about the size of the sentences
constexpr QColor kNameButtonFill{0x2F, 0x80, 0xC9};
// The order is relied on throughout: index i belongs to segment i and to button i, and 1 - i gives
// the other name.
const QStringList kSegmentNames{"AB", "CD"};

// The letters that a name box takes; the pupil names segments, so digits have no place.
QString NameLetters() {
  QString letters;
  // Both cases are let in, as NameRules compares without regard to case.
  for (char c = 'A'; c <= 'Z'; ++c) letters += QChar(c) + QString(QChar(c).toLower());
  return letters;
}

// A frame round the copy of the answer.
class CopyFrame final : public Item {
 public:
  using Item::Item;

 private:
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kCopyFrame, 30));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(Rect().adjusted(15, 15, -15, -15), 100, 100);
  }
};

// The names of the longer and the shorter segment, typed or written by the buttons; a name may be read either way.
class SegmentNames final : public Fields {
 public:
  explicit SegmentNames(std::function<bool()> is_locked) : is_locked_(std::move(is_locked)) {}

  void Write(const QString& name) {
    if (is_locked_()) return;
    Current().SetText(name);
    // The last box stays current after it is filled, so one more click on a button replaces its
    // name instead of running past the end.
    SetCurrentBox(std::min(CurrentBox() + 1, Count() - 1));
  }

  // The buttons come in the order of kSegmentNames and are needed before a demonstration by mouse.
  void SetButtons(std::vector<const Item*> buttons) { buttons_ = std::move(buttons); }

  void Demonstrate(Hand& hand, Attempt attempt) override {
    if (!hand.PrefersMouse()) return Fields::Demonstrate(hand, attempt);
    // With -1 no box is spoiled, since it equals no index.
    const int spoiled = attempt == Attempt::Spoiled ? hand.Choose(Count()) : -1;
    for (int i = 0; i < Count(); ++i) {
      const int right = static_cast<int>(kSegmentNames.indexOf(Box(i).Rules().Expected));
      const int name = i == spoiled ? 1 - right : right;
      // The boxes are not clicked: each button writes into the current box and moves on, so the
      // names have to come in box order.
      hand.Click(*buttons_[name]);
      hand.Note(kSegmentNames[name]);
    }
  }

 protected:
  QString SpoiledEntry(int index) const override {
    // The wrong entry is the other segment's name. The same letters turned round would still be
    // marked right.
    return kSegmentNames[1 - kSegmentNames.indexOf(Box(index).Rules().Expected)];
  }

 private:
  std::function<bool()> is_locked_;
  std::vector<const Item*> buttons_;
};

// The values of ProblemOption.
enum SegmentQuestion { kColourLonger = 1, kColourShorter = 2, kNameBoth = 3 };

// Two segments AB and CD, lying or standing. The pupil colours the longer or the shorter, or says which is longer and
// which is shorter.
class SegmentColouring final : public PaintingWindow {
 public:
  explicit SegmentColouring(Classroom& classroom)
      : PaintingWindow(classroom, {.Layout = kLayout,
                                   .Keypad = keypad::kNone,
                                   .Input = InputPanel(TeacherPanel::SegmentColouring),
                                   .MakesOwnProblems = true}) {}

 private:
  void MakeFormProblem(Problem& problem) override {
    problem.ProblemVariant = Random().RandomBetween(1, 2);
    problem.ProblemOption = Random().RandomBetween(1, 3);
    problem.ProblemData = QString(kPaints[Random().RandomBetween(0, 2)].Word);
    // The variant is chosen before the lengths, because DrawLengths reads it.
    DrawLengths(problem);
  }

  void DrawLengths(Problem& problem) {
    // Standing segments, variant 2, have less room: they rise 780 a step from 3700, so 4 steps end
    // at 580, while 6 would end at -980.
    problem.NumberList = problem.ProblemVariant == 2 ? RandomPicks(Random(), 4, 1, 2) : RandomPicks(Random(), 6, 1, 2);
  }

  void OpenTeacherInput() override {
    if (!AskTeacher()) return;
    Problem& problem = Context().CurrentProblem;
    // The naming question asks for no colour, so a word is drawn at random, as in MakeFormProblem.
    if (problem.ProblemOption == kNameBoth) problem.ProblemData = QString(kPaints[Random().RandomBetween(0, 2)].Word);
    DrawLengths(problem);
    Pose(problem);
  }

  // The two segments, or their copy moved by `shift`.
  std::vector<ColouredSegment*> AddSegments(const Problem& problem, QPointF shift, const QString& name) {
    std::vector<ColouredSegment*> segments;
    for (int i = 0; i < 2; ++i) {
      const double length = i < std::ssize(problem.NumberList) ? problem.NumberList[i] : 1;
      QPointF from, to;
      if (problem.ProblemVariant == 2) {
        from = {kStandingColumns[i], kStandingBase};
        // The y axis points down, so a standing segment grows by subtraction from the common base.
        to = {kStandingColumns[i], kStandingBase - length * kStandingStep};
      } else {
        from = {kLyingLeft, kLyingRows[i]};
        to = {kLyingLeft + length * kLyingStep, kLyingRows[i]};
      }
      segments.push_back(&Named(name.arg(i), Work().Add<ColouredSegment>(from + shift, to + shift, kSegmentNames[i])));
    }
    return segments;
  }

  void LayOutProblem(const Problem& problem) override {
    question_ = std::clamp<Whole>(problem.ProblemOption, 1, 3);
    const auto* word = std::get_if<QString>(&problem.ProblemData);
    const int paint = PaintOf(word ? *word : QString());
    const bool ab_longer = problem.NumberList.size() < 2 || problem.NumberList[0] > problem.NumberList[1];
    const std::vector<ColouredSegment*> segments = AddSegments(problem, {}, "Image1(%1)");
    // Both lists point at items of the problem before, so they are emptied first.
    // ShowCorrectAnswer also counts on names_solutions_ starting again at box 0.
    copy_.clear();
    names_solutions_.clear();
    if (question_ != kNameBoth) {
      Frame().SetInstruction(QString("Tô màu %1 cho đoạn thẳng %2?")
                                 .arg(kPaints[paint].Word, question_ == kColourLonger ? "dài hơn" : "ngắn hơn"));
      // Segment 0 is asked when the question and the lengths agree. If the shorter is asked and AB
      // is longer, false == true fails and CD, number 1, is asked.
      const int asked = (question_ == kColourLonger) == ab_longer ? 0 : 1;
      SetColouring({segments.begin(), segments.end()}, AddPalette(), asked, paint).NeedsPaint();
      // The copy of the answer, framed, which a wrong check shows.
      const QPointF shift = kCopyShift[problem.ProblemVariant == 2 ? 1 : 0];
      QRectF extent;
      for (ColouredSegment* copy : AddSegments(problem, shift, "lineDA(%1)")) {
        // The copies are of the same class as the segments, so the clicks and the hand cursor that
        // invite painting are taken from them.
        copy->setAcceptedMouseButtons(Qt::NoButton);
        copy->setCursor(Qt::ArrowCursor);
        extent |= copy->Area();
        copy_.push_back(&AsSolution(*copy));
      }
      // Only the copy of the asked segment is painted; the other stays grey.
      copy_[asked]->SetPaint(paint);
      // The negative z value puts the frame behind the copies that it surrounds.
      AsSolution(Work().Add<CopyFrame>(extent.adjusted(-150, -150, 150, 150))).setZValue(-1);
      return;
    }
    Frame().SetInstruction("Đoạn thẳng nào dài hơn, đoạn thẳng nào ngắn hơn?");
    NoPalette();
    // The name buttons stand where the paints would, and keep the rows clear of the feedback.
    Work().Add<Item>(QRectF(kPaletteLeft, 0, kPaletteWidth, kColourBox.bottom()));
    for (ColouredSegment* segment : segments) segment->setAcceptedMouseButtons(Qt::NoButton);
    const QString longer = kSegmentNames[ab_longer ? 0 : 1];
    const QString shorter = kSegmentNames[ab_longer ? 1 : 0];
    // There is no palette for this question, so the lock depends on typing alone.
    auto& names = SetAnswer<SegmentNames>([this] { return IsTypingLocked(); });
    // Standing segments keep their lower letters clear of the names shown above the first row.
    const double top = problem.ProblemVariant == 2 ? kStandingBase + 950 : 3000;
    const char* middles[] = {"dài hơn đoạn thẳng", "ngắn hơn đoạn thẳng"};
    for (int row = 0; row < 2; ++row) {
      const double middle = top + row * kNameRowPitch;
      auto& first = Work().Add<Label>("Đoạn thẳng", kSentenceText);
      // The second row turns the expected names round. If AB is longer, boxes 0 to 3 expect AB,
      // CD, CD and AB.
      auto& left = names.AddBox(Work(), {{}, kNameBox}, NameRules(row == 0 ? longer : shorter), kNameBoxStyle);
      auto& between = Work().Add<Label>(middles[row], kSentenceText);
      auto& right = names.AddBox(Work(), {{}, kNameBox}, NameRules(row == 0 ? shorter : longer), kNameBoxStyle);
      PlaceInRow({&first, &left, &between, &right}, 0, middle, 100);
      for (AnswerBox* box : {&left, &right}) {
        // Gives the box its own index: after the first row Count() is 2, so left is 0 and right is
        // 1; the second row gives 2 and 3.
        Named(QString("txtDA(%1)").arg(names.Count() - (box == &left ? 2 : 1)), *box);
        Label& solution =
            box->Add<Label>(box->Rules().Expected, kNameSolutionText, box->Rect().translated(0, -kNameBox.height()));
        solution.hide();
        names_solutions_.push_back(&solution);
      }
    }
    // Up and Down lead between the rows, to the box above or below.
    for (int box = 0; box < 2; ++box) {
      // Boxes 0 and 1 form the upper row, 2 and 3 the lower. At the edges a box leads to itself,
      // so the key leaves the pupil where he is.
      names.Link(box, Qt::Key_Up, box);
      names.Link(box, Qt::Key_Down, box + 2);
      names.Link(box + 2, Qt::Key_Up, box);
      names.Link(box + 2, Qt::Key_Down, box + 2);
    }
    std::vector<const Item*> buttons;
    for (int i = 0; i < 2; ++i) {
      buttons.push_back(&Named(
          QString("cmdAB(%1)").arg(i),
          Work().Add<TextButton>(
              kSegmentNames[i],
              QRectF(QPointF(kPaletteLeft + (kPaletteWidth - kNameButton.width()) / 2, i * kPaletteStep), kNameButton),
              kNameButtonFill, [&names, i] { names.Write(kSegmentNames[i]); })));
    }
    names.SetButtons(std::move(buttons));
  }

  static BoxRules NameRules(const QString& name) {
    QString reversed = name;
    std::reverse(reversed.begin(), reversed.end());
    return {
        .Expected = name, .Accepts = NameLetters(), .MaxLength = 2, .Matches = [name, reversed](const QString& text) {
          return text.compare(name, Qt::CaseInsensitive) == 0 || text.compare(reversed, Qt::CaseInsensitive) == 0;
        }};
  }

  // The names of wrong boxes show whatever the settings say.
  std::optional<bool> CheckAnswer() override {
    const std::optional<bool> verdict = PaintingWindow::CheckAnswer();
    // The comparison holds for a wrong answer but not for a missing verdict, so the names stay
    // hidden when nothing was marked.
    if (question_ == kNameBoth && verdict == false) ShowCorrectAnswer(true);
    return verdict;
  }

  void ShowCorrectAnswer(bool shown) override {
    ExerciseWindow::ShowCorrectAnswer(shown);
    if (question_ != kNameBoth) return;
    // The cast rests on question_: LayOutProblem sets a SegmentNames answer for the naming
    // question, and the other questions have returned above.
    const auto& names = *static_cast<SegmentNames*>(CurrentAnswer());
    // Labels and boxes were added in the same order, so one index serves both. Boxes that are
    // right show no name.
    for (int i = 0; i < names.Count(); ++i) names_solutions_[i]->setVisible(shown && !names.Box(i).IsRight());
  }

  Whole question_ = kColourLonger;
  std::vector<ColouredSegment*> copy_;
  std::vector<Label*> names_solutions_;
};

}  // namespace

void AddColouring(ExerciseList& list) {
  list.Add<TallerShorterColouring>("frmToMau");
  list.Add<SegmentColouring>("frmToMauDT");
}

}  // namespace quorvia
