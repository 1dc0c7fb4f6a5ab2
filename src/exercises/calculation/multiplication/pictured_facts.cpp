/*
 * Shows one multiplication or division fact as a row of pictured groups over its written line,
 * answered in a single field. The layout reads the problem through GroupFact, adds pictures and
 * number tags where the fact is small enough, and writes the line in any case. The tags are
 * shared: the layout fills them, a hint starts them and stopping the activity resets them, so a
 * layout has to come before either.
 */
#include "core/numbers/signs.h"
#include "exercises/calculation/calculation_exercises.h"
#include "exercises/calculation/multiplication/table_facts.h"
#include "services/answers/boxes/single_field.h"
#include "services/blocks/moving/counting_tags.h"
#include "services/frame/exercise_list.h"
#include "services/palette.h"
#include "services/type_scale.h"

namespace quorvia {
namespace {

constexpr Whole kMostPictured = 6;
constexpr int kPictureSets = 2;
constexpr QSizeF kGroup{1215, 3810};
constexpr double kGroupPitch = 1600;
// The pictures have their top at y = 0, so the line's middle lies 560 under their lower edge, at
// 4370. It stays there when no pictures are shown.
constexpr double kLineMiddle = kGroup.height() + 560;
constexpr double kSpacing = 180;
constexpr TextStyle kLineText{.Points = type::kLarge.Entry()};

// One multiplication or division fact under its groups of objects. The hint counts the objects up to the result.
class PicturedFacts final : public ExerciseWindow {
 public:
  explicit PicturedFacts(Classroom& classroom)
      : ExerciseWindow(classroom, {.Background = 3,
                                   .Layout = kWideBoardWithKeyColumn,
                                   .Row{.DesignWidth = 705},
                                   .Pictures = FeedbackPictures::Exact,
                                   .Input = InputKind(EntryPanel::SmallTableFact)}) {}

 private:
  void LayOutProblem(const Problem& problem) override {
    const GroupFact fact(problem);
    Frame().SetInstruction(fact.Multiplies ? "Học bảng nhân bằng hình ảnh" : "Học bảng chia bằng hình ảnh");
    auto& pictures = Work().Add<Item>();
    tags_ = &Named("picNumber", Work().Add<CountingTags>());
    // PerGroup() is a whole quotient, so 3 : 5 gives 0 and gets no pictures; this also keeps
    // LayOutGroups from dividing by zero. A fact such as 7 x 2 is over the limit and shows its
    // line alone.
    if (fact.PerGroup() > 0 && std::max(fact.Groups, fact.PerGroup()) <= kMostPictured) LayOutGroups(fact, pictures);
    LayOutLine(fact);
  }

  // The groups and the line are centred on x = 0.
  void LayOutGroups(const GroupFact& fact, Item& pictures) {
    // The name is the set followed by the objects per group: set 2 with 4 objects is "24.jpg". The
    // set is drawn once, so the groups of one fact look alike.
    const QString path = QString("AnhDem/DivMult/%1").arg(Random().RandomBetween(1, kPictureSets)) +
                         QString::number(fact.PerGroup()) + ".jpg";
    // Three groups have their middles at -1600, 0 and 1600. Dividing by 2.0 keeps the half step of
    // an even count: two groups stand at -800 and 800.
    const auto middle_of = [&](Whole group) { return (group - (fact.Groups - 1) / 2.0) * kGroupPitch; };
    for (Whole group = 0; group < fact.Groups; ++group) {
      Named("imgDem", pictures.Add<PictureItem>(path, QRectF({middle_of(group) - kGroup.width() / 2, 0}, kGroup)));
    }
    const double share = kGroup.height() / fact.PerGroup();
    // The count ends at the result. 2 x 3 numbers the objects 1 to 6 through all three groups,
    // while 6 : 3 numbers just 1 and 2, the share of the first group.
    for (Whole object = 0; object < fact.Result(); ++object) {
      tags_->AddNumber(object + 1, {middle_of(object / fact.PerGroup()), (object % fact.PerGroup() + 0.5) * share});
    }
  }

  void LayOutLine(const GroupFact& fact) {
    const QString result = QString::number(fact.Result());
    const QString question = QString("%1 %2 %3 =").arg(fact.First).arg(PrintedSign(fact.Does())).arg(fact.Groups);
    AnswerBox& field =
        SetAnswer<SingleField>(Work(), BoxRules{.Expected = result}, BoxStyle{.Text = kLineText}).Field();
    const std::vector<Item*> line{
        &Work().Add<Label>(question, kLineText), &field,
        &AsSolution(Work().Add<Label>(result, kLineText.Coloured(palette::kSolution.OnBoard)))};
    // Half the width of question, gap and field puts their middle on x = 0. The solution follows
    // to the right and is left out of the sum, so it does not push them off centre.
    PlaceInRow(line, -(kLineText.Width(question) + kSpacing + field.Rect().width()) / 2, kLineMiddle, kSpacing);
  }

  void ShowHint() override {
    ChargeHint();
    tags_->Start();
  }

  void StopActivity() override { tags_->Reset(); }

  CountingTags* tags_ = nullptr;
};

}  // namespace

void AddPicturedFacts(ExerciseList& list) { list.Add<PicturedFacts>("frmNhanChiaHS"); }

}  // namespace quorvia
