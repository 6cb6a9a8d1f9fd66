/*
 * Turns the text of a tutorial row into numbers and the parts of a navigator's figure, and throws
 * ParseFailedException on text of the wrong shape.
 */
#include "shell/tutorial/tutorial_rows.h"

#include <charconv>
#include <string>

#include "data/common/appli_string_util.h"

namespace ostrel {

int ParseDecimal(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it can't use, so "12a" would pass as 12 without the
  // check on `stop`.
  if (text.empty() || error != std::errc() || stop != end) {
    throw ParseFailedException("not a decimal number: \"" + std::string(text) + "\"");
  }
  return value;
}

NaviFigure ParseNaviFigure(std::string_view chara) {
  const auto slash = chara.find('/');
  if (slash == std::string_view::npos) {
    throw ParseFailedException("a navigator needs member/costume_pose_face: \"" +
                               std::string(chara) + "\"");
  }
  const std::string_view rest = chara.substr(slash + 1);
  const auto first = rest.find('_');
  const auto second = first == std::string_view::npos ? first : rest.find('_', first + 1);
  if (second == std::string_view::npos) {
    throw ParseFailedException("a navigator needs member/costume_pose_face: \"" +
                               std::string(chara) + "\"");
  }
  // "12/3_4_smile" gives member 12, costume 3, pose 4 and face "smile"; a further underscore stays
  // in the face.
  return {.memberId = ParseDecimal(chara.substr(0, slash)),
          .costumeId = ParseDecimal(rest.substr(0, first)),
          .poseId = ParseDecimal(rest.substr(first + 1, second - first - 1)),
          .face = std::string(rest.substr(second + 1))};
}

}  // namespace ostrel
