// Profiles, their edits and the emblems shown on them; and the history of the player's currency.
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "data/api/endpoints/profile_endpoints.h"
#include "data/api/endpoints/shop_endpoints.h"
#include "data/api/models/home_models.h"
#include "data/common/id_list.h"
#include "data/master/card_tables.h"
#include "data/master/member_tables.h"
#include "data/master/music_tables.h"
#include "data/master/profile_tables.h"
#include "data/rules/user_util.h"
#include "engine/text/date_format.h"
#include "engine/text/strings.h"
#include "server/api/route.h"
#include "server/rules/circles.h"
#include "server/rules/new_player.h"
#include "server/rules/ranking_bots.h"
#include "server/rules/written_texts.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

// The limits of the edits below. The history's page size is unsigned, like the row counts it is
// reckoned with.
constexpr int kIntroductionLimit = 60;
constexpr int kSocialIdLimit = 15;
constexpr int kFavoriteSlots = 5;
constexpr int kProfileCardSlots = 5;
constexpr std::size_t kHistoryPageSize = 20;

// The story rows of a player, as one row: the profile counts the episodes of its first row.
Rows<UserStoryMainModel> MergedStories(Player& player) {
  const auto rows = player.TableOf<UserStoryMainModel>().All();
  if (rows.empty()) return {};
  // A new row, so that joining the lists leaves the player's stored rows unchanged. It borrows the
  // id of the first.
  auto merged = std::make_shared<UserStoryMainModel>();
  merged->id = rows.front()->id;
  for (const auto& row : rows) {
    merged->releasedStoryIds = IdList::Append(merged->releasedStoryIds, row->releasedStoryIds);
    merged->readStoryIds = IdList::Append(merged->readStoryIds, row->readStoryIds);
  }
  return {merged};
}

// An empty target means the caller's own profile. An id that is neither a player nor a bot is
// refused.
ProfileInfoResponse Info(Call& call, const ProfileInfoPost& body) {
  Player* player = body.targetPlayerId.empty() ? &call.Me() : call.FindPlayer(body.targetPlayerId);
  // The ranking's bots are no players, but have profiles all the same.
  if (const auto place = BotPlace(body.targetPlayerId); !player && place) return BotProfile(*place);
  Require(player != nullptr, "no such player");
  ProfileInfoResponse answer;
  // The user is a copy, so the fields cleared below vanish from the answer and not from the
  // player's data.
  answer.profile_user = player->User();
  // Only the own profile shows them; the names that the player gave as hers are no one else's.
  if (player != &call.Me()) {
    answer.profile_user.birthday.clear();
    answer.profile_user.viewId.clear();
    answer.profile_user.lastName.clear();
    answer.profile_user.firstName.clear();
  }
  answer.profileUserCardCount = static_cast<int>(player->TableOf<UserCardModel>().All().size());
  answer.profile_user_member = player->TableOf<UserMemberModel>().All();
  answer.profile_user_music = player->TableOf<UserMusicModel>().All();
  answer.profile_user_story_main = MergedStories(*player);
  answer.profile_user_member_voice = player->TableOf<UserMemberVoiceModel>().All();
  answer.profile_user_challenge_achievement =
      player->TableOf<UserChallengeAchievementModel>().All();
  // Memberships are the world's, not the player's.
  if (const auto membership = MembershipOf(call, player->Id())) {
    answer.profile_user_guild = {membership};
  }
  return answer;
}

// All three names are checked before the first is written, so a refusal leaves none of them
// changed.
BaseAppliResponse EditName(Call& call, const ProfileEditNamePostData& body) {
  RequireName(body.nickName, kNickNameLength);
  RequireName(body.lastName, kPersonalNameLength);
  RequireName(body.firstName, kPersonalNameLength);
  UserModel& user = call.Me().User();
  user.nickName = body.nickName;
  user.lastName = body.lastName;
  user.firstName = body.firstName;
  return {};
}

BaseAppliResponse EditIntroduction(Call& call, const ProfileEditIntroductionPost& body) {
  RequireFitText(body.introduction, kIntroductionLimit);
  call.Me().User().introduction = body.introduction;
  return {};
}

BaseAppliResponse EditSocialId(Call& call, const ProfileEditTwitterPost& body) {
  RequireName(body.twitterId, kSocialIdLimit);
  call.Me().User().twitterId = body.twitterId;
  return {};
}

// "MM-DD", once. February offers its 29th in every year.
BaseAppliResponse EditBirthday(Call& call, const ProfileEditBirthdayPost& body) {
  // An empty birthday stands for one not yet given, and this handler never writes over a filled
  // one.
  UserModel& user = call.Me().User();
  Require(user.birthday.empty(), "the birthday is already set");
  // The year 2000 is a leap year, so "02-29" becomes "2000-02-29" and is a real day. The length
  // check holds the text to the full five characters, which rules out "2-9".
  const auto date = ParseDate("2000-" + body.birthday, "yyyy-MM-dd");
  Require(body.birthday.size() == 5 && date.has_value(), "no such day");
  user.birthday = body.birthday;
  return {};
}

// Cards are checked one by one against the player's holdings, and the profile is written only when
// all have passed.
BaseAppliResponse EditCards(Call& call, const ProfileEditCardPostData& body) {
  Require(IdList::Entries(body.profileCards).size() <= kProfileCardSlots, "too many cards");
  const UserUtil::ProfileCards cards = UserUtil::GetUserProfileCards(body.profileCards);
  // The first slot must be filled; a later one may hold card 0, which the loop skips as empty.
  Require(cards.front().cardId > 0, "no first card");
  for (const auto& card : cards) {
    if (card.cardId == 0) continue;
    const auto owned =
        call.Me().TableOf<UserCardModel>().FindBy(&UserCardModel::cardId, card.cardId);
    // A card may be shown at a lower exceed than the player holds, but not a higher one: held at
    // 3, it passes with 0 to 3 and fails with 4.
    Require(owned && card.exceed >= 0 && card.exceed <= owned->exceed, "a card not held");
  }
  // What is stored is written anew from the parsed cards, not taken over from the client's text.
  call.Me().User().profileCards = UserUtil::ToProfileCardsText(cards);
  return {};
}

// Ids of one table joined by "|", 0 for an empty slot, none twice.
template <class Accessor>
void RequireFavorites(std::string_view text, const Accessor& table) {
  // Empty slots count towards the limit as well: "4|0|0|0|0|9" has six entries and is refused.
  const std::vector<std::string> entries = Split(text, "|");
  Require(entries.size() <= kFavoriteSlots, "too many favourites");
  std::set<int> seen;
  for (const std::string& entry : entries) {
    const auto id = ParseInt(entry);
    Require(id.has_value(), "no id");
    // Skipped before the check for repeats, so several slots may be empty at once.
    if (*id == 0) continue;
    // The insert fails for an id already seen, so "7|0|7" is refused at its second 7. Both causes
    // give the same message.
    Require(table.IsExistsId(*id) && seen.insert(*id).second, "no such favourite");
  }
}

// The text is stored just as it was sent, empty slots included, so RequireFavorites is the one
// check of its form. The same holds for the songs.
BaseAppliResponse EditFavoriteGroups(Call& call, const ProfileEditFavoriteMemberGroupPost& body) {
  RequireFavorites(body.favoriteMemberGroup, Master::memberGroup);
  call.Me().User().favoriteMemberGroup = body.favoriteMemberGroup;
  return {};
}

BaseAppliResponse EditFavoriteSongs(Call& call, const ProfileEditFavoriteMusicPost& body) {
  RequireFavorites(body.favoriteMusic, Master::music);
  call.Me().User().favoriteMusic = body.favoriteMusic;
  return {};
}

// Background 0 needs no holding and is let through without a lookup; any other id must be among
// the player's backgrounds.
BaseAppliResponse EditBg(Call& call, const ProfileEditBgPost& body) {
  Require(body.bgId == 0 || call.Me().TableOf<UserProfileBgModel>().FindBy(
                                &UserProfileBgModel::itemId, body.bgId),
          "a background not held");
  call.Me().User().bgId = body.bgId;
  return {};
}

// Reads the id back from the text that UpdateEmblem stores: "120_3" gives 120. Empty or unreadable
// text gives 0, which equals no emblem that UpdateEmblem compares it with, as 0 has been dealt
// with before.
int EmblemIdOf(const std::string& text) {
  return text.empty() ? 0 : ParseInt(text.substr(0, text.find('_'))).value_or(0);
}

// A place holds an owned emblem, never the one of the other place.
BaseAppliResponse UpdateEmblem(Call& call, const EmblemUpdatePost& body) {
  Require(body.index == 1 || body.index == 2, "no such place");
  UserModel& user = call.Me().User();
  // Both are references into the user, so writing to place changes the profile directly, while
  // other is only read.
  std::string& place = body.index == 1 ? user.emblem1 : user.emblem2;
  const std::string& other = body.index == 1 ? user.emblem2 : user.emblem1;
  // Emblem 0 empties the place. It must return here, ahead of the ownership check, which looks for
  // a held emblem.
  if (body.emblemId == 0) {
    place.clear();
    return {};
  }
  const auto owned =
      call.Me().TableOf<UserEmblemModel>().FindBy(&UserEmblemModel::emblemId, body.emblemId);
  Require(owned != nullptr, "an emblem not held");
  Require(EmblemIdOf(other) != body.emblemId, "the emblem of the other place");
  // The ranking is the one held at this moment; the text does not follow a later change until the
  // emblem is set again.
  place = fmt::format("{}_{}", body.emblemId, owned->ranking);
  return {};
}

// The newest first, a page at a time from page 1.
HistoryCurrencyGetResponseData GetCurrencyHistory(Call& call,
                                                  const HistoryCurrencyGetPostData& body) {
  // Also guards the sum below: page 0 would give -1, which turns into a huge number when
  // multiplied by the unsigned page size.
  Require(body.page >= 1, "no such page");
  auto rows = call.Me().TableOf<UserHistoryCurrencyModel>().All();
  // Turns round a list of its own, not the table, and relies on rows being kept oldest first.
  std::ranges::reverse(rows);
  HistoryCurrencyGetResponseData answer;
  // Rounds up: 45 rows give (45 + 19) / 20 = 3 pages, and no rows give 0.
  answer.last_page = static_cast<int>((rows.size() + kHistoryPageSize - 1) / kHistoryPageSize);
  const std::size_t first = (body.page - 1) * kHistoryPageSize;
  // Page 3 of 45 rows runs from 40 to 44. A page past the end yields an empty list, not an error.
  for (std::size_t i = first; i < rows.size() && i < first + kHistoryPageSize; ++i) {
    answer.user_history_currency.push_back(rows[i]);
  }
  return answer;
}

// The handlers are local to this file, so this table is what ties each to its endpoint; a new one
// needs a row here.
const Route kRoutes[] = {
    {kProfileInfoEndpoint, Info},
    {kProfileEditNameEndpoint, EditName},
    {kProfileEditIntroductionEndpoint, EditIntroduction},
    {kProfileEditTwitterEndpoint, EditSocialId},
    {kProfileEditBirthdayEndpoint, EditBirthday},
    {kProfileEditCardEndpoint, EditCards},
    {kProfileEditFavoriteMemberGroupEndpoint, EditFavoriteGroups},
    {kProfileEditFavoriteMusicEndpoint, EditFavoriteSongs},
    {kProfileEditBgEndpoint, EditBg},
    {kEmblemUpdateEndpoint, UpdateEmblem},
    {kHistoryCurrencyGetEndpoint, GetCurrencyHistory},
};

}  // namespace
}  // namespace ostrel::server
