#include <memory>

#include "platform/media/movie.h"
#include "services/answers/boxes/character_boxes.h"
#include "services/answers/boxes/either_order_fields.h"
#include "services/answers/boxes/single_field.h"
#include "services/answers/boxes/word_fields.h"
#include "support/testing.h"

namespace quorvia {
namespace {

// The keypad's erase key empties the current box and nothing else, whatever the kind of box, and is never written.
TEST(EraseKey, EmptiesTheCurrentBoxOfEveryKind) {
  Item page(nullptr);
  const BoxRules number{.Expected = "12", .MaxLength = 2};
  const BoxRules word{.Expected = "ab", .Accepts = {}, .MaxLength = 2};
  const auto add_two = [&](BoxAnswer& answer, const BoxRules& rules) {
    answer.AddBox(page, {0, 0, 500, 500}, rules);
    answer.AddBox(page, {600, 0, 500, 500}, rules);
  };
  const struct {
    const char* Kind;
    std::function<std::unique_ptr<BoxAnswer>()> Make;
    QString Typed;
  } kinds[] = {
      {"character boxes",
       [&] {
         auto boxes = std::make_unique<CharacterBoxes>(Order::LeftToRight);
         boxes->AddRun(page, {0, 0, 1000, 500}, "1234", kDigitsAndComma);
         return boxes;
       },
       "1"},
      {"fields",
       [&] {
         auto fields = std::make_unique<Fields>();
         add_two(*fields, number);
         return fields;
       },
       "12"},
      {"a single field", [&] { return std::make_unique<SingleField>(page, number); }, "12"},
      {"words",
       [&] {
         auto words = std::make_unique<WordFields>();
         add_two(*words, word);
         return words;
       },
       "ab"},
      {"fields in either order",
       [&] {
         auto fields = std::make_unique<EitherOrderFields>();
         add_two(*fields, number);
         fields->AllowEitherOrder(0, 1);
         return fields;
       },
       "12"},
  };
  for (const auto& kind : kinds) {
    const std::unique_ptr<BoxAnswer> answer = kind.Make();
    for (int i = 0; i < answer->Count(); ++i) {
      answer->SetCurrentBox(i);
      for (const QChar key : kind.Typed) answer->Type(key);
    }
    const int erased = answer->Count() - 1;
    answer->SetCurrentBox(erased);
    answer->KeypadKey(kEraseKey);
    for (int i = 0; i < answer->Count(); ++i) {
      EXPECT_EQ(answer->Box(i).IsEmpty(), i == erased) << kind.Kind << ", box " << i;
    }
    answer->KeypadKey(kEraseKey);
    EXPECT_TRUE(answer->Box(erased).IsEmpty()) << kind.Kind << ": an empty box stays empty";
  }
}

}  // namespace
}  // namespace quorvia
