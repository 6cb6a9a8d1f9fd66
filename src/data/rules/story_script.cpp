/*
 * Turns the text columns of a script's lines into typed values, and uses the same readers to check
 * a whole script. FindFault first gathers the ids of all lines, then goes through the lines in
 * order and returns at the first fault, so later faults stay unseen until that one is gone. Check
 * turns that result into an exception. Nothing is kept between calls.
 */
#include "data/rules/story_script.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "data/common/id_list.h"
#include "data/rules/story_assets.h"
#include "data/rules/story_data.h"
#include "engine/text/strings.h"

namespace ostrel::StoryScript {

// The part before the first bar alone picks the type, and a title ends at the next bar:
// "telop|Night|x" gives a title card "Night", and what follows a curtain's bar is ignored.
SceneChange ReadFrontImg(std::string_view frontImg) {
  if (frontImg.empty()) return {};
  const std::size_t bar = frontImg.find('|');
  const std::string_view first = frontImg.substr(0, bar);
  if (first == kCurtain) return {.type = SceneChangeType::CURTAIN};
  if (first == kTelop) {
    const std::string_view title = bar == std::string_view::npos ? "" : frontImg.substr(bar + 1);
    return {.type = SceneChangeType::TELOP, .title = std::string(title.substr(0, title.find('|')))};
  }
  return {.type = SceneChangeType::UNKNOWN};
}

std::optional<int> ReadGotoId(std::string_view gotoId) {
  if (gotoId.empty()) return std::nullopt;
  return ParseInt(gotoId);
}

// A part that is no number still takes its place in the result, so the index of a target stays the
// index of its choice.
std::vector<std::optional<int>> ReadChoiceGotoIds(std::string_view gotoId) {
  std::vector<std::optional<int>> ids;
  for (const std::string& part : Split(gotoId, IdList::kSeparator)) ids.push_back(ParseInt(part));
  return ids;
}

std::string SizedMessage(const StoryData& line) {
  switch (line.messageSize) {
    case 2:
      return fmt::format("<size=43>{}</size>", line.message);
    case 3:
      return fmt::format("<size=58>{}</size>", line.message);
  }
  return line.message;
}

std::string FindNewWord(std::string_view message) {
  constexpr std::string_view kOpen = "《";
  constexpr std::string_view kClose = "》";
  const std::size_t open = message.find(kOpen);
  if (open == std::string_view::npos) return {};
  // Offsets count bytes, and the bracket takes several in UTF-8, so its whole size is skipped;
  // adding 1 would start the word inside the bracket.
  const std::size_t begin = open + kOpen.size();
  const std::size_t close = message.find(kClose, begin);
  // The word has one character at least.
  if (close == std::string_view::npos || close == begin) return {};
  return std::string(message.substr(begin, close - begin));
}

std::map<std::string, std::string, std::less<>> ReadGlossary(std::string_view text) {
  std::map<std::string, std::string, std::less<>> glossary;
  for (const std::string& row : Split(text, "\n", EmptyPieces::Drop)) {
    const std::size_t tab = row.find('\t');
    // Skips comment rows and rows without a tab.
    if (tab == std::string::npos || row.starts_with("//")) continue;
    // The first tab alone splits the row, so an explanation may hold tabs. When a word comes
    // twice, the later row wins.
    glossary.insert_or_assign(row.substr(0, tab), row.substr(tab + 1));
  }
  return glossary;
}

std::optional<std::string> FindFault(const std::vector<StoryData>& lines) {
  std::set<int> ids;
  // Needs a pass of its own, because a jump may lead forward to a line that the main loop has not
  // reached.
  for (const StoryData& line : lines) ids.insert(line.id);
  // A target that is no number counts as leading nowhere too.
  const auto leadsNowhere = [&](std::optional<int> id) { return !id || !ids.contains(*id); };

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const StoryData& line = lines[i];
    const auto fault = [&](std::string_view what) {
      // The reported row is the index plus 2, so the first line of the script is named as row 2.
      return fmt::format("{}行目（id {}）: {}", i + 2, line.id, what);
    };
    if (ReadFrontImg(line.frontImg).type == SceneChangeType::UNKNOWN) {
      return fault(fmt::format("場面転換「{}」はありません", line.frontImg));
    }
    for (const std::string* effect : {&line.bgEffectBack, &line.bgEffectFront}) {
      if (!effect->empty() && StoryUtil::GetBgEffectId(*effect) <= 0) {
        return fault(fmt::format("背景効果「{}」はありません", *effect));
      }
    }
    if (!line.choice.empty()) {
      if (line.message.empty()) return fault("選択肢の行に台詞がありません");
      const std::size_t choices = Split(line.choice, IdList::kSeparator).size();
      const auto targets = ReadChoiceGotoIds(line.gotoId);
      // Must come before the loop, which reads targets[c] for each choice. Surplus targets are not
      // a fault.
      if (targets.size() < choices) return fault("選択肢の行き先が足りません");
      for (std::size_t c = 0; c < choices; ++c) {
        if (leadsNowhere(targets[c])) {
          return fault(fmt::format("選択肢の行き先「{}」の行がありません", line.gotoId));
        }
      }
    } else if (!line.gotoId.empty() && i + 1 < lines.size() &&
               leadsNowhere(ReadGotoId(line.gotoId))) {
      // The last line's jump is never taken.
      return fault(fmt::format("行き先「{}」の行がありません", line.gotoId));
    }
  }
  return std::nullopt;
}

void Check(const std::vector<StoryData>& lines) {
  if (auto fault = FindFault(lines)) throw StoryScriptError(*fault);
}

}  // namespace ostrel::StoryScript
