#include "data/rules/story_text.h"

#include <algorithm>
#include <utility>

#include "data/stores/user_info.h"
#include "engine/text/markup.h"
#include "engine/text/strings.h"

namespace ostrel::StoryUtil {
namespace {

constexpr std::string_view kFirstNameTag = "[:firstName]";
constexpr std::string_view kLastNameTag = "[:lastName]";
constexpr std::string_view kFullNameTag = "[:fullName]";
constexpr std::string_view kNickNameTag = "[:nickName]";

// The bit of the user's `tutorial` flags that the registration of the player's names sets.
constexpr int kNamesChosenTutorial = 16;
// What a line calls the player before the player has chosen a name: the first stories are told
// before that, and the name that a new player starts with on the server is nobody's choice.
constexpr std::string_view kUnnamed = "プロデューサー";

float Fraction(int percent) {
  return std::clamp(static_cast<float>(percent) / 100, 0.0f, 1.0f);
}

std::string ReplaceNames(std::string_view text, std::string_view firstName,
                         std::string_view lastName, std::string_view fullName,
                         std::string_view nickName) {
  const std::pair<std::string_view, std::string_view> names[] = {{kFirstNameTag, firstName},
                                                                 {kLastNameTag, lastName},
                                                                 {kFullNameTag, fullName},
                                                                 {kNickNameTag, nickName}};
  // In one pass, since a name may itself look like a tag.
  std::string result;
  while (!text.empty()) {
    const auto name =
        std::ranges::find_if(names, [&](const auto& each) { return text.starts_with(each.first); });
    if (name == std::end(names)) {
      result += text.front();
      text.remove_prefix(1);
    } else {
      result += EscapeMarkup(name->second);
      text.remove_prefix(name->first.size());
    }
  }
  return result;
}

}  // namespace

bool IsUserName(std::string_view text) {
  return Contains(text, kFirstNameTag) || Contains(text, kLastNameTag) ||
         Contains(text, kFullNameTag) || Contains(text, kNickNameTag);
}

std::string ReplaceUserName(std::string_view text, std::string_view firstName,
                            std::string_view lastName, std::string_view nickName) {
  return ReplaceNames(text, firstName, lastName, std::string(lastName).append(firstName), nickName);
}

bool HasChosenNames(const UserModel& user) {
  return (user.tutorial & kNamesChosenTutorial) != 0 || !user.tutorialCompletedAt.empty();
}

std::string ReplaceUserName(std::string_view text) {
  const auto user = ServerData::userInfo->user;
  if (!user) return ReplaceUserName(text, "ハル", "山田", "ニックネーム");
  if (!HasChosenNames(*user)) return ReplaceNames(text, kUnnamed, kUnnamed, kUnnamed, kUnnamed);
  return ReplaceUserName(text, user->firstName, user->lastName, user->nickName);
}

std::string ReplaceBreak(std::string_view text) {
  return Replace(text, "<br>", "\n");
}

std::string ReplaceNewWordKeyCode(std::string_view text) {
  return Replace(Replace(text, "《", "<color=#175AEB>"), "》", "</color>");
}

std::string ReplaceImportantKeyCode(std::string_view text) {
  return Replace(Replace(text, "{", "<color=#F72F77>"), "}", "</color>");
}

float GetMessageSpeed(int percent) {
  constexpr float kSlowest = 0.1f;
  constexpr float kRange = 0.08f;
  return kSlowest - kRange * Fraction(percent);
}

float GetPaginationTime(int percent) {
  constexpr float kSlowest = 3;
  constexpr float kRange = 2.9f;
  return kSlowest - kRange * Fraction(percent);
}

}  // namespace ostrel::StoryUtil
