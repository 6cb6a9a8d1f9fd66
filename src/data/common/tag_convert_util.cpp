/*
 * Replaces markers in place, one changer after another, so a later changer also sees the tags
 * inserted earlier.
 */
#include "data/common/tag_convert_util.h"

namespace ostrel::TagConvertUtil {

void Convert(std::string& text, std::vector<TagChanger>& changers) {
  for (TagChanger& changer : changers) {
    // An empty marker would match everywhere and never let the loop end.
    if (changer.targetTag.empty()) continue;
    for (std::size_t at = text.find(changer.targetTag); at != std::string::npos;) {
      const std::string& tag = changer.isFirst ? changer.startTag : changer.endTag;
      text.replace(at, changer.targetTag.size(), tag);
      changer.isFirst = !changer.isFirst;
      // Resumes behind the inserted tag, so a tag containing its own marker is not replaced again.
      at = text.find(changer.targetTag, at + tag.size());
    }
  }
}

}  // namespace ostrel::TagConvertUtil
