/*
 * Checks what a player has written and refuses it at the first rule broken. RequireName and
 * RequireFitText both begin with RequireText and leave mayBeEmpty false, so neither takes an empty
 * text.
 */
#include "server/rules/written_texts.h"

#include <algorithm>

#include "data/common/appli_string_util.h"
#include "engine/text/utf.h"
#include "server/api/refusal.h"

namespace ostrel::server {

void RequireText(std::string_view text, int limit, bool mayBeEmpty) {
  Require(mayBeEmpty || !text.empty(), "an empty text");
  // The limit is inclusive: 10 units pass a limit of 10, and 11 do not.
  Require(Utf16Length(text) <= limit, "a text that is too long");
  // What the client refuses while typing; it would break on older devices.
  Require(std::ranges::none_of(ToUtf16(text),
                               [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }),
          "a character outside the basic plane");
  // Thrown directly, so that the refusal carries kNgWordRefusal as its code.
  if (StringUtil::IsNgWord(text)) throw Refusal(kNgWordRefusal, "a refused word");
}

void RequireName(std::string_view name, int limit) {
  RequireText(name, limit);
  Require(StringUtil::IsFitName(name),
          "a name that shows nothing, or that holds a control, format or direction character");
}

void RequireFitText(std::string_view text, int limit) {
  RequireText(text, limit);
  Require(StringUtil::IsFitText(text),
          "a text that holds a control, format or direction character other than a line break");
}

}  // namespace ostrel::server
