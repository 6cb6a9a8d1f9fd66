/*
 * Turns a text such as "SHOP|12|3" into a call that opens a screen. Parse splits it into a key and
 * parameters, DoTransition looks the key up in kJumps, and the function found there reads the
 * parameters by position. Missing or unreadable numbers arrive as 0, so the functions treat 0 as
 * "none given". Some jumps first check the tables or whether a feature is released.
 */
#include "shell/transition_util.h"

#include "data/api/requests/profile_requests.h"
#include "data/common/appli_enum/lives.h"
#include "data/master/constant_tables.h"
#include "data/master/quest_tables.h"
#include "data/master/shop_tables.h"
#include "data/rules/release_conditions_util.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "shell/destinations.h"
#include "shell/device/browser.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel::TransitionUtil {
namespace {

using Data = const TransitionData&;
using ChallengeDataUtil::ChallengeType;

constexpr PageOpening kReload = PageOpening::Rebuild;
constexpr int kStaminaMovieTab = 2;

void OpenShop(Data data) {
  const int shopId = data.IntAt(0);
  // A shop that is named but not in the table opens nothing. With 0, as for a plain "SHOP", the
  // check is skipped and the page opens without a chosen shop.
  if (shopId >= 1 && !MasterDataAccessor::shopCommon.IsExists(shopId)) return;
  Destination::Shop(shopId, ShopCommonIdOf(data), kReload);
}

// Gives the first chapter with that music, or 0 when none has it. The callers still open the list
// with 0.
template <class Chapters>
int ChapterOfMusic(const Chapters& chapters, int musicId) {
  if (musicId == 0) return 0;
  for (const auto& chapter : chapters.All()) {
    if (chapter->musicId == musicId) return chapter->id;
  }
  return 0;
}

void OpenLive(AppliEnum::QuestType type, int chapterId) {
  Destination::QuestMusicList(static_cast<int>(type), chapterId, kReload);
}

void OpenMainLive(Data data) {
  OpenLive(AppliEnum::QuestType::MAIN,
           ChapterOfMusic(MasterDataAccessor::questMainChapter, data.IntAt(0)));
}

void OpenTryLive(Data data) {
  OpenLive(AppliEnum::QuestType::TRY,
           ChapterOfMusic(MasterDataAccessor::questTryChapter, data.IntAt(0)));
}

// The type is a template argument so that each instance has the plain signature that Jump needs.
template <ChallengeType kType>
void OpenChallenge(Data) {
  Destination::ChallengeTop(kType, kReload);
}

void OpenTalk(Data data) {
  if (ReleaseContentUtil::IsTalkReleased()) return Destination::TalkTop(kReload);
  // The popup gets the key of the jump, so it can tell which content is still locked.
  AppliUiPopupManager::ShowReleaseContentConditionPopup(data.sceneName);
}

void OpenCircle(Data data) {
  if (ReleaseContentUtil::IsGuildReleased()) return Destination::Guild();
  AppliUiPopupManager::ShowReleaseContentConditionPopup(data.sceneName);
}

// The url is taken by value because the callers do not wait: their strings are gone while this is
// still suspended. The browser opens after the request has finished, so one that throws opens no
// page.
Task<> Follow(SnsFollowRequest::Type type, std::string url) {
  co_await PostRequest<SnsFollowRequest>({.typeId = static_cast<int>(type)});
  co_await OpenInBrowser(url);
}

void FollowAccount(Data) {
  Follow(SnsFollowRequest::Type::TWITTER,
         Format(ConstantMasterAccessor::GetStrValue(ConstantId::kSnsProfileUrlFormat),
                ConstantMasterAccessor::GetStrValue(ConstantId::kOfficialSnsAccount)));
}

void FollowChannel(Data) {
  Follow(SnsFollowRequest::Type::LINE,
         ConstantMasterAccessor::GetStrValue(ConstantId::kOfficialChannelUrl));
}

struct Jump {
  std::string_view key;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*go)(Data);
};

// Keys are compared letter for letter. One that is changed here no longer answers to texts that
// carry the old form.
constexpr Jump kJumps[] = {
    {"MYPAGE", [](Data) { Destination::Mypage(kReload); }},
    {"PROFILE", [](Data) { Destination::Profile(); }},
    // The tables use this key for the data transfer, not for the settings popup.
    {"SETTING", [](Data) { Destination::DataTransfer(kReload); }},
    {"CARD", [](Data) { Destination::CardList(kReload); }},
    {"CARD_DETAIL", [](Data data) { Destination::CardDetail(data.IntAt(0), kReload); }},
    {"GACHA", [](Data data) { Destination::GachaTop(data.IntAt(0), kReload); }},
    {"SHOP", OpenShop},
    {"SHOP_PAY", [](Data) { Destination::ShopPay(kReload); }},
    {"LIVE_MAIN", OpenMainLive},
    {"LIVE_TRY", OpenTryLive},
    {"LIVE_DAILY", [](Data) { OpenLive(AppliEnum::QuestType::DAILY, 0); }},
    {"STORY_EPISODE_LIST",
     [](Data data) { Destination::StoryEpisodeList(data.IntAt(0), data.IntAt(1), kReload); }},
    {"CHALLENGE_DAILY", OpenChallenge<ChallengeType::DAILY>},
    {"CHALLENGE_WEEKLY", OpenChallenge<ChallengeType::WEEKLY>},
    {"CHALLENGE_GUIDE", OpenChallenge<ChallengeType::GUIDE>},
    {"CHALLENGE_ACHEIVEMENT", OpenChallenge<ChallengeType::ACHIEVEMENT>},
    {"CHALLENGE_SPECIAL", OpenChallenge<ChallengeType::SPECIAL>},
    {"ROOM", [](Data) { Destination::RoomTop(kReload); }},
    {"TALK", OpenTalk},
    {"CIRCLE", OpenCircle},
    {"TWITTER", FollowAccount},
    {"LINE", FollowChannel},
    {"STAMINA_MOVIE",
     [](Data) { AppliUiPopupManager::ShowStaminaRecoveryPopup(kStaminaMovieTab); }},
};

}  // namespace

// "SHOP|12|3" gives the key "SHOP" and the parameters "12" and "3", so index 0 is the first value
// after the key. An empty key matches no jump.
TransitionData TransitionData::Parse(std::string_view text) {
  const std::vector<std::string> parts = Split(text, "|");
  if (parts.empty()) return {};
  return {parts.front(), {parts.begin() + 1, parts.end()}};
}

int TransitionData::IntAt(std::size_t index) const {
  return index < paramList.size() ? ParseInt(paramList[index]).value_or(0) : 0;
}

int ShopCommonIdOf(const TransitionData& data) {
  // A second parameter wins even when it is no number: "SHOP|12|x" gives 0, not the first tab of
  // shop 12. The shop itself is not checked on this path.
  if (data.paramList.size() >= 2) return data.IntAt(1);
  const int shopId = data.IntAt(0);
  if (shopId < 1 || !MasterDataAccessor::shopCommon.IsExists(shopId)) return 0;
  // For "SHOP|12" this takes the id of the first row of shop 12.
  const auto tabs = MasterDataAccessor::shopCommon.All(shopId);
  return tabs.empty() ? 0 : tabs.front()->id;
}

void DoTransition(std::string_view text) {
  DoTransition(TransitionData::Parse(text));
}

void DoTransition(const TransitionData& data) {
  const auto jump = std::ranges::find(kJumps, data.sceneName, &Jump::key);
  if (jump != std::end(kJumps)) jump->go(data);
}

}  // namespace ostrel::TransitionUtil
