// A news article, from its lines to its rich text.
#include "data/rules/information_markup.h"
#include "engine/text/markup.h"
#include "fuzz/target.h"

namespace ostrel {

OSTREL_FUZZ(input) {
  for (const auto& [kind, text] : InformationMarkup::Parse(AsText(input))) {
    const bool isPlain = kind == InformationMarkup::BlockKind::PlainText;
    ParseMarkup(
        isPlain ? InformationMarkup::ConvertTag(text) : InformationMarkup::GetTagRemovedText(text),
        20);
  }
}

}  // namespace ostrel
