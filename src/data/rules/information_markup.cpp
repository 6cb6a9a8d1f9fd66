/*
 * Splits an article into blocks line by line and turns inline marks into rich text tags. Parse
 * only sorts and gathers lines; taking the tag off a line and converting marks are separate steps
 * for the caller, applied to a block's text.
 */
#include "data/rules/information_markup.h"

#include <utility>

namespace ostrel::InformationMarkup {
namespace {

// The first matching prefix wins. No tag here begins with another one; a new tag that does must
// stand before the shorter one.
constexpr std::pair<std::string_view, BlockKind> kTags[] = {{"##", BlockKind::MiddleHeader},
                                                            {"#banner", BlockKind::Banner},
                                                            {"#link_text", BlockKind::LinkText},
                                                            {"#link_button", BlockKind::LinkButton},
                                                            {"#card", BlockKind::Card}};

struct TagConverter {
  std::string_view mark;
  std::string_view start;
  std::string_view end;
};

constexpr TagConverter kConverters[] = {{"**", "<color=#ff259b>", "</color>"},
                                        {"__", "<size=18>", "</size>"},
                                        {"$$", "<size=22>", "</size>"}};

BlockKind KindOf(std::string_view line) {
  for (const auto& [tag, kind] : kTags) {
    if (line.starts_with(tag)) return kind;
  }
  return BlockKind::PlainText;
}

std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(line.size());
  // A CR LF pair counts as one break, while a lone CR or LF takes one character. At the end of the
  // text nothing is left to remove.
  text.remove_prefix(text.starts_with("\r\n") ? 2 : text.empty() ? 0 : 1);
  return line;
}

}  // namespace

std::vector<Block> Parse(std::string_view content) {
  std::vector<Block> blocks;
  while (!content.empty()) {
    const std::string_view line = TakeLine(content);
    const BlockKind kind = KindOf(line);
    const bool isPlain = kind == BlockKind::PlainText;
    // Only a plain line after a plain block joins it. Lines "a", "b", "## c" give one plain block
    // of two lines and one header, and two banners in a row stay two blocks.
    if (!isPlain || blocks.empty() || blocks.back().kind != kind) blocks.push_back({kind});
    blocks.back().text.append(line).append(isPlain ? "\n" : "");
  }
  return blocks;
}

std::string GetTagRemovedText(std::string_view origin) {
  const std::size_t space = origin.find(' ');
  return space == origin.npos ? "" : std::string(origin.substr(space + 1));
}

std::string ConvertTag(std::string text) {
  for (const auto& [mark, start, end] : kConverters) {
    bool isStart = true;
    // The search resumes inside the inserted tag, which contains none of the marks. Marks
    // alternate, so three of them become start, end, start.
    for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at + mark.size())) {
      text.replace(at, mark.size(), isStart ? start : end);
      isStart = !isStart;
    }
  }
  return text;
}

}  // namespace ostrel::InformationMarkup
