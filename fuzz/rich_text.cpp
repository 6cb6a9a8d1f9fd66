// Rich text, from markup to lines. What a player wrote must come through its escaping unchanged.
#include "engine/text/markup.h"
#include "engine/text/text_block.h"
#include "fuzz/target.h"

namespace ostrel {

OSTREL_FUZZ(input) {
  const std::string_view text = AsText(input);
  Insist(ParseMarkup(EscapeMarkup(text), 24).characters == LiteralText(text, 24).characters,
         "escaped text was read as markup");
  TextBlock block;
  block.Set(text, {.size = 24});
  block.LayOut({.width = 200, .height = 60, .overflow = TextOverflow::Ellipsis});
}

}  // namespace ostrel
