// The tags in the texts of stories and talks, and the speed at which those texts are read.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {
struct UserModel;
}  // namespace ostrel

namespace ostrel::StoryUtil {

// Whether the text holds one of the tags for the player's name.
bool IsUserName(std::string_view text);
// Gives rich text that shows the names as the player wrote them. It comes after the colouring
// below, which would take a name's brackets for its own.
std::string ReplaceUserName(std::string_view text, std::string_view firstName,
                            std::string_view lastName, std::string_view nickName);
// Whether the player has registered names of their own, which the tutorial asks for after its
// first stories.
bool HasChosenNames(const UserModel& user);
// With the player's names; before the player has chosen them, "プロデューサー" for each, and
// stand-ins before there is a player.
std::string ReplaceUserName(std::string_view text);
std::string ReplaceBreak(std::string_view text);
// These colour "《a new word》" and "{an important word}".
std::string ReplaceNewWordKeyCode(std::string_view text);
std::string ReplaceImportantKeyCode(std::string_view text);

// Seconds per typed character.
float GetMessageSpeed(int percent);
// Seconds that the auto mode waits after a message.
float GetPaginationTime(int percent);

}  // namespace ostrel::StoryUtil
