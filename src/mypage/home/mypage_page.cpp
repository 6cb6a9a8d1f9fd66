/*
 * Sets up the home page from its scene context and keeps its badges, buttons and background in
 * step with what the player does. OnCreate draws the background first, then the controls, and
 * finally starts the entry popups. Many click handlers simply pass on to a Destination. News and
 * presents open over the page instead, and when they close, the badges are refreshed and the
 * background learns what its members may mention.
 */
#include "mypage/home/mypage_page.h"

#include <algorithm>

#include "data/master/challenge_tables.h"
#include "data/rules/release_conditions_util.h"
#include "data/rules/story_util.h"
#include "data/saves/local_save_information.h"
#include "data/stores/challenge_stores.h"
#include "data/stores/home_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/user_info.h"
#include "engine/core/bind.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "mypage/home/banner_list.h"
#include "mypage/home/campaign_list.h"
#include "mypage/home/guide_mission.h"
#include "mypage/home/mypage_bg.h"
#include "mypage/information_popup.h"
#include "mypage/mypage_screens.h"
#include "shell/destinations.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/base_button.h"
#include "widgets/gauge/badge_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using Page = MypagePrefabsSceneController;

bool HasBeginnerMissionsLeft() {
  // With no groups in the table the answer is false, which hides the beginner button.
  return std::ranges::any_of(
      MasterDataAccessor::challengeBeginnerGroup.All(), [](const auto& group) {
        return !ServerData::userChallengeBeginnerComplete->IsGroupCompleted(group->id);
      });
}

}  // namespace

OSTREL_REGISTER(MypagePrefabsSceneController, _bg, _campaignList, _bannerList, _challengeBannerText,
                _bgChangeButton, _topLeft, _topRight, _bottomLine, _bottomLeft, _bottomRight,
                _returnButton, _badgePresent, _badgeBeginner, _badgeChallenge, _badgeTalk,
                _badgeShop, _badgeNews, _badgeStory, _badgeCard, _buttonGuild, _buttonTalk,
                _buttonBeginner, OnClickQuest, OnClickGuild, OnClickGuildAtDisable, OnClickRoom,
                OnClickShop, OnClickCharacter, OnClickStory, OnClickGacha, OnClickNews,
                OnClickPresentBox, OnClickTalk, OnClickTalkAtDisable, OnClickMission,
                OnClickMissionIcon, OnClickBeginnerChallenge, OnClickZoom, OnClickMypageSetting,
                OnClickBgChange);

Task<> Page::OnCreate() {
  // Comes first, since the badges, the news check and the entry popups all read the context.
  _context = GetSceneContext<MypageSceneContext>();
  // The badge counts can be absent; that is treated as having no presents.
  const bool isExistPresent = _context->homeBadge && _context->homeBadge->presentCount > 0;
  co_await _bg->Initialize(IsExistNewInformation(), isExistPresent,
                           Bind(this, &Page::ShowBgChangeButton));
  _bannerList->Initialize();
  UpdateBadge();
  ChallengeBannerSetting();
  SetButtonEnable();
  // Not awaited, or OnCreate would last until the player had closed the last popup. The destroy
  // token ends the waits along with the page.
  if (ServerData::userInfo->IsCompleteTutorial()) ShowMypagePopups(DestroyToken());
}

bool Page::IsExistNewInformation() const {
  const auto& news = _context->informationLoader;
  return news &&
         LocalSaveInformation::Instance().GetUnReadInformationCount(news->informationList) > 0;
}

void Page::UpdateBadge() {
  // Without the counts no badge is touched, not even those for news, stories and cards, which draw
  // on other data.
  if (!_context->homeBadge) return;
  const HomeBadgeModel& counts = *_context->homeBadge;
  _badgePresent->SetNumber(counts.presentCount);
  _badgeBeginner->SetAction(counts.beginnerCount > 0);
  _badgeChallenge->SetAction(counts.hasReceivableChallenge > 0);
  // Unread messages alone do not light this badge; talk must also be released, so it stays off
  // while the button is disabled.
  _badgeTalk->SetAction(counts.hasUnReadTalk > 0 && ReleaseContentUtil::IsTalkReleased());
  _badgeShop->SetAction(counts.hasFreeShop > 0);
  _badgeNews->SetAction(IsExistNewInformation());
  _badgeStory->SetAction(StoryUtil::IsExistUnreadStory());
  _badgeCard->SetAction(ServerData::userItem->IsExistsFanUpItem());
}

void Page::ChallengeBannerSetting() {
  _challengeBannerText->SetText(GuideMissionText());
}

void Page::SetButtonEnable() {
  _buttonGuild->SetEnable(ReleaseContentUtil::IsGuildReleased());
  // A tap on a locked guild or talk button is answered by its AtDisable handler, which explains
  // the condition. The beginner button disappears altogether instead.
  _buttonTalk->SetEnable(ReleaseContentUtil::IsTalkReleased());
  _buttonBeginner->SetActive(HasBeginnerMissionsLeft());
}

// --- The ways to other pages ---

void Page::OnClickQuest() {
  Destination::QuestMusicList();
}

void Page::OnClickGuild() {
  Destination::Guild();
}

void Page::OnClickGuildAtDisable() {
  // The condition's key is "CIRCLE", although the page's own names say guild.
  AppliUiPopupManager::ShowReleaseContentConditionPopup("CIRCLE");
}

void Page::OnClickRoom() {
  Destination::RoomTop();
}

void Page::OnClickShop() {
  Destination::Shop();
}

void Page::OnClickCharacter() {
  Destination::CardTop();
}

void Page::OnClickStory() {
  Destination::StoryTop();
}

void Page::OnClickGacha() {
  Destination::GachaTop();
}

void Page::OnClickTalk() {
  Destination::TalkTop();
}

void Page::OnClickTalkAtDisable() {
  AppliUiPopupManager::ShowReleaseContentConditionPopup("TALK");
}

void Page::OnClickMission() {
  // Leads to the same screen as OnClickMissionIcon, which asks for DAILY instead.
  Destination::ChallengeTop(ChallengeDataUtil::ChallengeType::GUIDE);
}

void Page::OnClickMissionIcon() {
  Destination::ChallengeTop(ChallengeDataUtil::ChallengeType::DAILY);
}

void Page::OnClickBeginnerChallenge() {
  Destination::ChallengeBeginner();
}

// --- What opens over the page ---

Task<> Page::OnClickNews() {
  const auto popup =
      co_await ShowPopup<InformationPopup>(std::make_shared<ApiInformationLoader>(), true);
  popup->SetCallbackClose(Bind(this, &Page::OnNewsClosed));
}

void Page::OnNewsClosed() {
  UpdateBadge();
  // The background holds its own copy of this flag, so refreshing the badge alone would leave
  // members mentioning news already read.
  _bg->SetExistInformation(IsExistNewInformation());
}

void Page::OnClickPresentBox() {
  OpenPresentBox(Bind(this, &Page::OnPresentBoxClosed));
}

void Page::OnPresentBoxClosed(int presentCount) {
  // Has to precede UpdateBadge, which takes the number from this model.
  if (_context->homeBadge) _context->homeBadge->presentCount = presentCount;
  UpdateBadge();
  _bg->SetExistPresent(presentCount > 0);
}

// --- The picture behind the controls ---

void Page::OnClickZoom() {
  _isShowUi = !_isShowUi;
  for (const Ref<Node>& group : {_topLeft, _topRight, _bottomLine, _bottomLeft, _bottomRight})
    group->SetActive(_isShowUi);
  // Takes the opposite state to the control groups, so it shows only while they are hidden.
  _returnButton->SetActive(!_isShowUi);
  SetHeader(_isShowUi);
  SetMenuButton(_isShowUi);
}

void Page::OnClickMypageSetting() {
  ShowMypageSettingPopup(ServerData::userMypage->mypageSetting, Bind(this, &Page::OnDesignSaved));
}

void Page::OnDesignSaved() {
  // The number of designs may have changed, so the change button's visibility is decided again as
  // well.
  _bg->UpdateInfo(Bind(this, &Page::ShowBgChangeButton));
}

Task<> Page::OnClickBgChange() {
  // Taps during a fade are dropped. The background has only two cells, so a second change would
  // draw into the one still fading out.
  if (_isBgChange) co_return;
  // Tied to the scope, so the flag is released however the coroutine ends, also when the change is
  // cancelled.
  const ScopedFlag changing(_isBgChange);
  co_await _bg->ChangeNext();
}

}  // namespace ostrel
