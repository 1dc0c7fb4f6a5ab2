#include <QPushButton>
#include <QRegularExpression>

#include <map>
#include <set>

#include "generators/invariants.h"
#include "generators/problem_data.h"
#include "generators/word_problems/one_step.h"
#include "teacher_input/input_fixture.h"
#include "teacher_input/panel_draw_presses.h"
#include "teacher_input/panel_items.h"
#include "teacher_input/teaching_rule.h"

namespace quorvia {
namespace {

// What the invariants of the pupil's problems leave unsaid of the kind: the operation of a story, the distance asked,
// the level of money, the type and the size of a percentage.
struct KindRule {
  const char* Codes;
  const char* Name;
  std::function<bool(const Problem&)> Holds;
};

const KindRule kKindRules[] = {
    {"1251 FTQ1_2102 FTQ1_220a FTQ1_220b FTQ1_310a FTQ1_310b FTQ1_3200 FTQ1_320a FTQ1_320b",
     "the story's operation is one of the item's family",
     [](const Problem& p) { return OneStepFamilyOf(p.ProblemKind).Tells(static_cast<Operation>(p.OperationCode)); }},
    {"FTQ1_220b", "a fact of the tables of 2 to 5",
     [](const Problem& p) {
       return p.QuestionType > 0 && (Within(p.QuestionType, 2, 5) || Within(p.AnswerBig / p.QuestionType, 2, 5));
     }},
    {"FTQ2_3101 FTQ2_3102 FTQ2_3201", "the first step's operation is one of the item's family",
     [](const Problem& p) {
       return TwoStepFamilyOf(p.ProblemVariant).Tells(static_cast<Operation>(p.OperationCode - 1));
     }},
    {"C4201", "the real distance is asked", [](const Problem& p) { return p.ProblemVariant == 1; }},
    {"C4202", "the distance on the map is asked", [](const Problem& p) { return p.ProblemVariant == 2; }},
    {"TVN2204", "an amount below 1000 đồng in notes of its level",
     [](const Problem& p) { return p.UnitIndex == 1 && p.ProblemOption == 1; }},
    {"TVN3204", "an amount below 10 000 đồng in notes of its level",
     [](const Problem& p) { return p.UnitIndex == 2 && p.ProblemOption == 1; }},
    {"TVN3205", "an amount below 10 000 đồng in notes of two levels",
     [](const Problem& p) { return p.UnitIndex == 2 && p.ProblemOption == 2; }},
    {"TVN3213", "an amount below 100 000 đồng in notes of its level",
     [](const Problem& p) { return p.UnitIndex == 3 && p.ProblemOption == 1; }},
    {"TVN3214", "an amount below 100 000 đồng in notes of two or three levels",
     [](const Problem& p) { return p.UnitIndex == 3 && Within(p.ProblemOption, 2, 3); }},
    {"TVN2202 TVN2202a", "money below 1000 đồng", [](const Problem& p) { return p.MoneyLevel == 1; }},
    {"TVN3202 TVN3202a TVN3211a", "money below 10 000 đồng", [](const Problem& p) { return p.MoneyLevel == 2; }},
    {"TVN3211", "money below 100 000 đồng", [](const Problem& p) { return p.MoneyLevel == 3; }},
    {"TQ5101", "the percentage of two numbers", [](const Problem& p) { return p.ProblemVariant == 1; }},
    {"TQ5102", "a percentage of a number", [](const Problem& p) { return p.ProblemVariant == 2; }},
    {"TQ5103", "a number from a percentage of it", [](const Problem& p) { return p.ProblemVariant == 3; }},
    {"TQ5101 TQ5102 TQ5103", "a whole up to a thousand and a percentage below a hundred",
     [](const Problem& p) {
       return Within(p.FirstDecimal().Mantissa, 1, 1000 * Pow10(p.Operand1Places)) &&
              p.ResultDecimal().Mantissa < 100 * Pow10(p.ResultPlaces);
     }},
};

// Where the panel states the item's problem otherwise than its window's draw does, and so an invariant of the draw
// does not hold of it.
const std::set<std::pair<QString, QString>> kStatedOtherwise = {
    // A total of prices asks for no money carried along, which the panel leaves out.
    {"TVN2202", "prices a shop asks, and money carried that covers them"},
    {"TVN3202", "prices a shop asks, and money carried that covers them"},
    {"TVN3211", "prices a shop asks, and money carried that covers them"},
    {"TVNS5204", "prices a shop asks, and money carried that covers them"},
    // The panel counts the terms of an equation as 2 where the draw marks 3; the window reads neither.
    {"FFX2102", "x is one of three terms"},
};

// Items whose problems the panel cannot state: it converts between units at most two apart, and 2203 asks for
// kilometres in metres only.
const std::set<QString> kBeyondThePanel = {"FCU2203"};

// The panels that draw, on every item that opens one.
class DrawingPanels : public InputFixture {
 protected:
  using ItemVisit = std::function<void(const QString& window, const InputRequest& panel, const PanelDraw& draw)>;

  // Visits each item whose window has a panel of kDraws, with the item in the context as the first of a lesson, as
  // the invariants are stated. Gives the names of the panels met.
  std::set<QString> ForEachItem(const ItemVisit& visit) {
    std::set<QString> met;
    for (const auto& [id, codes] : CodesOfWindows(ProgramDir())) {
      const std::optional<InputRequest> request = program_.Exercises().Make(id, program_.Room())->Options().Input;
      if (!request) continue;
      const auto draw = std::ranges::find(kDraws, *request, &PanelDraw::Panel);
      if (draw == std::end(kDraws)) continue;
      met.insert(input::NameOf(*request));
      for (const auto& [code, action] : codes) {
        if (kBeyondThePanel.contains(code)) continue;
        context_.CurrentProblem = {};
        context_.ActionCode = action;
        context_.ProblemCode = code;
        context_.ActionGrade = robot::GradeOf(context_.AppDir, action);
        visit(id, *request, *draw);
      }
    }
    return met;
  }

  const QStringList generated_ = ProblemCodes();
};

using PanelDraws = DrawingPanels;

// Every panel's draw, on every item that opens it, gives a problem of the item's own kind and ranges: the teacher's
// problem keeps each invariant of the pupil's problems of that item.
TEST_F(PanelDraws, GiveAProblemOfTheItemsKindAndRanges) {
  constexpr int kDrawsPerItem = 3;
  const InvariantTable invariants = AllInvariants();
  const std::set<QString> drawn_panels =
      ForEachItem([&](const QString& id, const InputRequest& request, const PanelDraw& draw) {
        const QString code = context_.ProblemCode;
        for (int turn = 0; turn < kDrawsPerItem; ++turn) {
          if (generated_.contains(code)) MakeProblemData(context_, code);
          const auto dialog = Open(request);
          EXPECT_THAT(robot::FillInput(*dialog, draw.Presses), testing::IsEmpty()) << code;
          if (!robot::PressOk(*dialog)) {
            ADD_FAILURE() << code << " in " << id << " is refused: " << dialog->Message();
            continue;
          }
          const Problem& posed = context_.CurrentProblem;
          if (invariants.ByCode().contains(code)) {
            for (const Invariant& invariant : invariants.ByCode().at(code)) {
              if (kStatedOtherwise.contains({code, invariant.Name})) continue;
              EXPECT_TRUE(invariant.Holds(context_))
                  << code << " in " << id << " breaks \"" << invariant.Name << "\": " << Describe(posed);
            }
          }
          for (const KindRule& rule : kKindRules) {
            if (QString(rule.Codes).split(u' ').contains(code)) {
              EXPECT_TRUE(rule.Holds(posed)) << code << ": " << rule.Name << ": " << Describe(posed);
            }
          }
        }
      });
  // Each panel of the table is met, so that none is left out by a misspelt request.
  EXPECT_EQ(drawn_panels.size(), std::size(kDraws));
}

using PanelTeaching = DrawingPanels;

// A panel's draws teach as its item's own do: none multiplies or divides by 1, divides a number by itself, has a
// bracket worth 0 or 1, a difference of 0, a letter worth 1, a fraction equal to a whole number or the mean of equal
// numbers, in more than 2 of 100 draws, but where the item's topic is that case. Each draw is laid out in the item's
// window and read as the pupil sees it.
TEST_F(PanelTeaching, DrawProblemsThatTeachAsTheItemsOwnDo) {
  constexpr int kDrawsPerItem = 50;
  ForEachItem([&](const QString& id, const InputRequest& request, const PanelDraw& draw) {
    const QString code = context_.ProblemCode;
    std::vector<Problem> posed;
    for (int turn = 0; turn < kDrawsPerItem; ++turn) {
      if (generated_.contains(code)) MakeProblemData(context_, code);
      const auto dialog = Open(request);
      robot::FillInput(*dialog, draw.Presses);
      if (robot::PressOk(*dialog)) posed.push_back(context_.CurrentProblem);
    }
    std::map<teaching::Fault, std::pair<int, QString>> faults;
    Visit(id, code, [&](ExerciseWindow& window, robot::Pupil&) {
      for (const Problem& problem : posed) {
        window.Pose(problem);
        const QStringList texts = Texts(window);
        for (const teaching::Fault fault : teaching::FaultsOf(problem, texts)) {
          auto& [count, example] = faults[fault];
          if (count++ == 0) example = texts.join(" | ");
        }
      }
    });
    for (const auto& [fault, found] : faults) {
      if (teaching::TopicOfTheCase(code, fault)) continue;
      EXPECT_LE(found.first, 0.02 * std::ssize(posed))
          << input::NameOf(request) << " on " << code << " in " << id << ": " << teaching::NameOf(fault) << " in "
          << found.first << " of " << posed.size() << " draws, as " << found.second;
    }
  });
}

// The table holds every panel that has a button that draws.
TEST_F(PanelDraws, ListEveryPanelThatDraws) {
  static const QRegularExpression kDrawCaption("sinh|ngẫu nhiên", QRegularExpression::CaseInsensitiveOption);
  for (const QString& id : program_.Exercises().Ids()) {
    const std::optional<InputRequest> request = program_.Exercises().Make(id, program_.Room())->Options().Input;
    if (!request || std::ranges::find(kDraws, *request, &PanelDraw::Panel) != std::end(kDraws)) continue;
    const auto dialog = Open(*request);
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
      EXPECT_FALSE(button->text().contains(kDrawCaption))
          << input::NameOf(*request) << " draws by " << button->objectName();
    }
  }
}

}  // namespace
}  // namespace quorvia
