// How the player reads the commands of a script's lines, and the faults that stop an episode
// before its first line: a scene change or an effect that does not exist, a choice without its
// lines, and a jump that leads nowhere.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

struct StoryData;

// A script that cannot be played. The message says where, for the player.
class StoryScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace StoryScript {

inline constexpr char kCurtain[] = "curtainimage";
inline constexpr char kTelop[] = "telop";
inline constexpr char kBgmMute[] = "bgm_mute";

enum class SceneChangeType { NONE, CURTAIN, TELOP, UNKNOWN };
struct SceneChange {
  SceneChangeType type = SceneChangeType::NONE;
  std::string title;  // Of a title card; empty without a bar.
};
SceneChange ReadFrontImg(std::string_view frontImg);

// The line that a plain line's `gotoId` names; none for an empty one, or for a list.
std::optional<int> ReadGotoId(std::string_view gotoId);
// One id for each choice; none for a part that is no number.
std::vector<std::optional<int>> ReadChoiceGotoIds(std::string_view gotoId);

// A line's text with its size tags.
std::string SizedMessage(const StoryData& line);
// The shortest text between a message's first "《" and the "》" after it; empty when unclosed.
std::string FindNewWord(std::string_view message);
// What the new words mean: lines of a word, a tab and its explanation.
std::map<std::string, std::string, std::less<>> ReadGlossary(std::string_view text);

// The script's first fault, with its line's id, or nothing.
std::optional<std::string> FindFault(const std::vector<StoryData>& lines);
// Throws StoryScriptError for the first fault.
void Check(const std::vector<StoryData>& lines);

}  // namespace StoryScript
}  // namespace ostrel
