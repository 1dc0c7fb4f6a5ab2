#pragma once

#include "services/answers/boxes/either_order_fields.h"

namespace quorvia {

// The numbers and signs of a calculation that the pupil sets up alone. Their form is checked before their values.
class WorkingFields : public EitherOrderFields {
 public:
  using FormRule = std::function<bool(const QString&)>;

  explicit WorkingFields(const BoxStyle& style) : style_(style) {}

  // A field is as wide as its longest entry; the caller places it.
  AnswerBox& AddNumber(Item& parent, BoxRules rules);
  AnswerBox& AddSign(Item& parent, const QString& sign);
  // A field that breaks its rule is wrong, whatever it holds; the others are judged by their entries.
  void RequireForm(int index, FormRule rule) { form_rules_[index] = std::move(rule); }

  bool Mark() override;

 private:
  AnswerBox& AddField(Item& parent, double width, BoxRules rules);

  BoxStyle style_;
  std::map<int, FormRule> form_rules_;
};

}  // namespace quorvia
