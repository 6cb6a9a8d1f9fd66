// The pages of the circle: the door that asks the server where the player stands, and the changes
// to the plaza, the home, the trade and the donation pages.
#pragma once

namespace ostrel {

// The tabs of the circle's trade page.
enum class GuildTradeTabType { REQUEST, APPLY, APPROVAL_PENDING };

}  // namespace ostrel

namespace ostrel::GuildUtil {

// Asks the server whether the player is in a circle, then opens its home or the plaza.
void ChangeSceneGuild();
void ChangeSceneToTop(bool isClearHistory);
void ChangeSceneToHome(bool isClearHistory);
void ChangeSceneToTrade(GuildTradeTabType tabType, bool isClearHistory);
void ChangeSceneToDonation(bool isClearHistory);

}  // namespace ostrel::GuildUtil
