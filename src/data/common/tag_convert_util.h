// Turns paired markers in a text into start and end tags.
#pragma once

#include <string>
#include <vector>

namespace ostrel::TagConvertUtil {

struct TagChanger {
  std::string targetTag;
  std::string startTag;
  std::string endTag;
  // The next marker starts a pair. It carries over from one text to the next.
  bool isFirst = true;
};

void Convert(std::string& text, std::vector<TagChanger>& changers);

}  // namespace ostrel::TagConvertUtil
