/*
 * Makes the number and sign boxes of a calculation and marks them in two passes, by their entries
 * in the base class and then by the form rules, which can turn a result wrong but not right.
 */
#include "exercises/calculation/reasoning/working_fields.h"

namespace quorvia {
namespace {

constexpr double kHeight = 525;
constexpr double kSignWidth = 480;
constexpr double kPadding = 140;

}  // namespace

AnswerBox& WorkingFields::AddNumber(Item& parent, BoxRules rules) {
  const double width = style_.Text.Width(QString(rules.MaxLength, u'0')) + kPadding;
  // Replaces any Accepts that the caller has set. Signs can be entered in a number box too, so it
  // is left to the marking to turn them down.
  rules.Accepts = "0123456789+-x:";
  return AddField(parent, width, std::move(rules));
}

AnswerBox& WorkingFields::AddSign(Item& parent, const QString& sign) {
  return AddField(parent, kSignWidth, {.Expected = sign, .Accepts = "+-x:"});
}

AnswerBox& WorkingFields::AddField(Item& parent, double width, BoxRules rules) {
  rules.TranslatesSigns = true;
  return AddBox(parent, {0, 0, width, kHeight}, std::move(rules), style_);
}

bool WorkingFields::Mark() {
  // The base class marks first, so that the Wrong set below has the last word on a box.
  bool right = EitherOrderFields::Mark();
  for (const auto& [index, has_form] : form_rules_) {
    if (has_form(Box(index).Text())) continue;
    Box(index).SetState(AnswerBox::State::Wrong);
    right = false;
  }
  return right;
}

}  // namespace quorvia
