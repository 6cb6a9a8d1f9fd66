/*
 * Looks up what a reward is called, how many the player holds and how many may be held, and parses
 * reward strings. Names and limits come from the master tables, holdings from the server stores,
 * and nothing is kept between calls. The reward type decides which table or store the master id
 * belongs to, so the same id means different things under different types. The short name is
 * chosen through the type's category row, while the other lookups by master id switch on the type
 * itself.
 */
#include "data/rules/reward_util.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/common/appli_const.h"
#include "data/common/appli_enum/rewards.h"
#include "data/common/appli_string_util.h"
#include "data/master/card_tables.h"
#include "data/master/item_tables.h"
#include "data/master/message_tables.h"
#include "data/master/mypage_tables.h"
#include "data/master/room_tables.h"
#include "data/master/talk_tables.h"
#include "data/rules/card_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/home_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/room_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/story_stores.h"
#include "data/stores/user_currency.h"
#include "engine/text/strings.h"

namespace ostrel::RewardUtil {
namespace {

namespace Master = MasterDataAccessor;
using Texts = std::pair<std::string, std::string>;

// The columns are passed as member pointers, so tables that keep their texts under other names
// share one null check. A null row gives two empty strings.
template <class Dto>
Texts TextsOf(const DtoPtr<Dto>& row, std::string Dto::* name = &Dto::name,
              std::string Dto::* description = &Dto::description) {
  return row ? Texts((*row).*name, (*row).*description) : Texts();
}

template <class Dto>
int UpperLimitOf(const DtoPtr<Dto>& row) {
  return row ? row->upperLimit : 0;
}

// The id is checked first, so an unknown card gives an empty name without reaching CardUtil.
std::string CardNameOrEmpty(int cardId) {
  return Master::card.IsExistsId(cardId) ? CardUtil::GetCardName(cardId) : "";
}

// For kinds where having a row is all that counts: the number is 1 or 0, never more.
template <class Store>
int OneIfOwned(const Store& store, int masterId) {
  return store->GetByMasterId(masterId) ? 1 : 0;
}

// The same for kinds whose store hands out a plain list of owned ids.
int OneIfAmong(const std::vector<int>& ids, int masterId) {
  return std::ranges::find(ids, masterId) != ids.end() ? 1 : 0;
}

}  // namespace

// Branches on the category row's `type` text, so a change of that text in the master data changes
// which name is shown. A text other than the four below falls back to the category's own name.
std::string GetRewardName(RewardType rewardType, int masterId, int, int) {
  const auto category = Master::rewardType.Find(static_cast<int>(rewardType));
  if (!category) return "";
  // Currency is named from one fixed row, whatever master id was passed; GetItemNameAndDescription
  // uses the id it is given.
  if (category->type == "Currency")
    return TextsOf(Master::currency.Find(AppliConst::kCurrencyId)).first;
  if (category->type == "Card") return CardNameOrEmpty(masterId);
  // The master id is read as an item id here, even if the caller's reward type is not ITEM itself.
  if (category->type == "Item") return GetItemNameAndDescription(RewardType::ITEM, masterId).first;
  if (category->type == "Recovery") return TextsOf(Master::recovery.Find(masterId)).first;
  return category->name;
}

std::string GetRewardCategoryName(RewardType rewardType, int, int, int) {
  const auto category = Master::rewardType.Find(static_cast<int>(rewardType));
  return category ? category->name : "";
}

Texts GetItemNameAndDescription(RewardType rewardType, int masterId) {
  switch (rewardType) {
    case RewardType::CURRENCY:
      return TextsOf(Master::currency.Find(masterId));
    case RewardType::CARD:
      // Cards have no description of their own here, so the name fills both places.
      return {CardNameOrEmpty(masterId), CardNameOrEmpty(masterId)};
    case RewardType::RECOVERY:
      return TextsOf(Master::recovery.Find(masterId));
    case RewardType::ITEM:
      // An item's description is its effect text.
      return TextsOf(Master::item.Find(masterId), &DTOItem::name, &DTOItem::itemEffect);
    case RewardType::TICKET:
      return TextsOf(Master::ticket.Find(masterId));
    case RewardType::SELECTTICKET:
      return TextsOf(Master::selectticket.Find(masterId));
    case RewardType::TALK:
      return TextsOf(Master::talk.Find(masterId), &DTOTalk::title, &DTOTalk::title);
    case RewardType::TALKICON:
      // Only the name column is replaced, and the other keeps its default, so both texts are the
      // description. Themes below work the same way.
      return TextsOf(Master::talkIcon.Find(masterId), &DTOTalkIcon::description);
    case RewardType::TALKTHEME:
      return TextsOf(Master::talkTheme.Find(masterId), &DTOTalkTheme::description);
    case RewardType::ROOMBG:
      return TextsOf(Master::roomBg.Find(masterId));
    case RewardType::ROOMDISPLAY:
      return TextsOf(Master::roomDisplay.Find(masterId));
    case RewardType::ROOMITEM:
      return TextsOf(Master::roomItem.Find(masterId));
    case RewardType::MYPAGEBG:
      return TextsOf(Master::mypageBg.Find(masterId), &DTOMypageBg::name, &DTOMypageBg::name);
    // The name stands in for the description as well.
    default:
      return {};
  }
}

std::string GetExtraRewardName(AppliEnum::ExtraRewardType extraRewardType) {
  using enum AppliEnum::ExtraRewardType;
  switch (extraRewardType) {
    case CHALLENGE_EXP_COLLECTION:
      return MessageClientMasterAccessor::GetMessage(MessageId::kCollectionExp);
    case CHALLENGE_EXP_LIVE:
      return MessageClientMasterAccessor::GetMessage(MessageId::kLiveExp);
    case CHALLENGE_EXP_TRAINING:
      return MessageClientMasterAccessor::GetMessage(MessageId::kTrainingExp);
    case CHALLENGE_EXP_SPECIAL:
      return MessageClientMasterAccessor::GetMessage(MessageId::kSpecialPoint);
    default:
      return "";
  }
}

int GetPossessionNumber(RewardType rewardType, int masterId, int, int) {
  switch (rewardType) {
    // The total does not depend on the master id.
    case RewardType::CURRENCY:
      return ServerData::userCurrency->GetTotalCurrency();
    case RewardType::CARD:
      return OneIfOwned(ServerData::userCard, masterId);
    case RewardType::ITEM:
      return ServerData::userItem->GetNumberByItemId(masterId);
    case RewardType::TICKET:
      return ServerData::userTicket->GetTicketCount(masterId);
    case RewardType::SELECTTICKET:
      return ServerData::userSelectticket->GetTicketCount(masterId);
    case RewardType::EMBLEM:
      return OneIfOwned(ServerData::userEmblem, masterId);
    case RewardType::TALK:
      return OneIfOwned(ServerData::userTalk, masterId);
    case RewardType::TALKICON:
      return OneIfAmong(ServerData::userTalkItem->GetIconIds(), masterId);
    case RewardType::TALKTHEME:
      return OneIfAmong(ServerData::userTalkItem->GetThemeIds(), masterId);
    case RewardType::ROOMBG:
      return OneIfOwned(ServerData::userRoomBg, masterId);
    case RewardType::ROOMDISPLAY:
      return OneIfOwned(ServerData::userRoomDisplay, masterId);
    case RewardType::ROOMITEM:
      return ServerData::userRoomItem->GetNumberByMasterId(masterId);
    default:
      return 0;
  }
}

int GetPossessionMaxNumber(RewardType rewardType, int masterId, int, int) {
  switch (rewardType) {
    case RewardType::CURRENCY:
      return UpperLimitOf(Master::currency.Find(masterId));
    case RewardType::ITEM:
      return UpperLimitOf(Master::item.Find(masterId));
    case RewardType::TICKET:
      return UpperLimitOf(Master::ticket.Find(masterId));
    case RewardType::SELECTTICKET:
      return UpperLimitOf(Master::selectticket.Find(masterId));
    case RewardType::ROOMITEM:
      return UpperLimitOf(Master::roomItem.Find(masterId));
    // These kinds are held once, in line with the 0 or 1 that GetPossessionNumber gives for them.
    // No table is asked, so even an unknown id has a maximum of 1.
    case RewardType::CARD:
    case RewardType::EMBLEM:
    case RewardType::TALK:
    case RewardType::TALKICON:
    case RewardType::TALKTHEME:
    case RewardType::ROOMBG:
    case RewardType::ROOMDISPLAY:
      return 1;
    default:
      return 0;
  }
}

// The parts are type, master id, count, event id and relation id, in that order: "4-1001-2" gives
// type 4, id 1001, count 2 and zeros for the last two. Parts after the fifth are not read.
ConvertedReward ConvertReward(std::string_view reward) {
  constexpr std::size_t kRequiredParts = 3;
  const std::vector<std::string> parts = Split(reward, "-");
  // This comes before any parsing, so a text that is too short gives zeros and does not throw,
  // even if its parts are no numbers.
  if (parts.size() < kRequiredParts) return {};
  const auto part = [&](std::size_t index) {
    // A part left off the end is 0, while one that is present but unreadable throws: "4-1001-x"
    // fails as a whole and yields no half-filled reward.
    if (index >= parts.size()) return 0;
    if (const auto number = ParseInt(parts[index])) return *number;
    throw ParseFailedException(fmt::format("\"{}\" is not a reward", reward));
  };
  return {part(0), part(1), part(2), part(3), part(4)};
}

}  // namespace ostrel::RewardUtil
