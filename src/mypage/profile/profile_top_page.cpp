/*
 * Loads one player's profile and fills the page's two tabs from it. ProfileTopTask puts the
 * server's answer into a ProfileTopSceneContext, which the page controller then shares with both
 * tab contents. On the player's own profile, the controller and the profile tab each listen to the
 * user store, put the fresh row into that shared context and redraw from it. The edit handlers
 * open popups or the emblem page and write nothing into the context themselves, so an edit shows
 * up here once the store reports a change.
 */
#include "mypage/profile/profile_top_page.h"

#include "data/api/requests/guild_requests.h"
#include "data/api/requests/profile_requests.h"
#include "data/common/appli_string_util.h"
#include "data/master/card_tables.h"
#include "data/master/challenge_tables.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/rules/user_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/core/wait.h"
#include "engine/os/desktop.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "mypage/profile/profile_rules.h"
#include "mypage/profile/profile_top_bg_edit_popup.h"
#include "mypage/profile/profile_top_card_edit_popup.h"
#include "mypage/profile/profile_top_edit_popups.h"
#include "mypage/profile/profile_top_history_content.h"
#include "shell/device/browser.h"
#include "shell/loaders/sprite_loader.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/overlay/refusal_toast.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/base_button.h"
#include "widgets/button/tab_controller.h"
#include "widgets/card/card_unit.h"
#include "widgets/icon/emblem_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr char kLevelFormat[] = "Lv.{0}";
constexpr char kNotSet[] = "未設定";
constexpr char kNoCircle[] = "所属なし";
constexpr char kCopied[] = "IDをクリップボードにコピーしました";
constexpr char kNotLoaded[] = "プロフィールを読み込めませんでした";
// These are the indices that OnClickTab receives, so they have to agree with the order of the tab
// controller's tabs.
constexpr int kProfileTab = 0;
constexpr int kHistoryTab = 1;

}  // namespace

OSTREL_REGISTER_RECORD(ProfileTopProfileContent::FavoriteCard, _cardUnit, _notSet);
OSTREL_REGISTER_RECORD(ProfileTopProfileContent::SettingEmblem, _button, _emblemUnit, _notSetUser,
                       _notSetOther);
OSTREL_REGISTER(ProfileTopTagValueUnit, _tagText, _valueText);
OSTREL_REGISTER(ProfileTopProfileContent, _playerTrophyImage, _playerLevelText, _playerNameText,
                _playerNameEditButton, _favoriteCards, _favoriteMemberGradeImage,
                _favoriteCardEditButton, _playerIdRoot, _playerIdText, _birthdayRoot, _birthdayText,
                _birthdayEditButton, _logoObj, _guildNameText, _emblems, _achievementRankIcons,
                _introductionText, _introductionEditText, _twitterText, _twitterEditButton,
                _twitterLinkButton, OnCLickFavoriteCardEditButton, OnClickEmblem,
                OnClickNameEditButton, OnClickPlayerIdCopyButton, OnClickBirthdayEditButton,
                OnClickIntroductionEditButton, OnClickTwitterEditButton, OnClickTwitterLinkButton);
OSTREL_REGISTER(ProfileTopPrefabSceneController, _tabController, _profileContent, _historyContent,
                _bgImage, _buttonRoot, OnClickBgEditButton, OnClickShareButton);

// Compares the context's user with the logged-in one by playerId. A context whose user is not
// loaded yet counts as not own instead of being dereferenced.
bool ProfileTop::IsOwn(const ProfileTopSceneContext& context) {
  return context.user && ServerData::userInfo->IsSelf(context.user->playerId);
}

Task<> ProfileTopTask::Run() {
  ProfileInfoPost body;
  // An empty target means the player's own profile, but the request always names a player, so the
  // id is filled in from the user store.
  body.targetPlayerId = !context->targetPlayerId.empty() ? context->targetPlayerId
                                                         : ServerData::userInfo->user->playerId;
  const auto answer = co_await PostTellingRefusal<ProfileInfoRequest>(std::move(body), kNotLoaded);
  // A refusal answers without a body: the page is not built, and the player stays where she was.
  if (!answer) throw Cancelled("the profile was refused");
  context->user = MakeRow(answer->profile_user);
  context->userCardList = answer->profile_user_card;
  context->profileUserCardCount = answer->profileUserCardCount;
  context->userMemberList = answer->profile_user_member;
  context->userMusicList = answer->profile_user_music;
  context->userStoryMainList = answer->profile_user_story_main;
  context->userMemberVoiceList = answer->profile_user_member_voice;
  // The answer carries a list, of which only the first row is used. Null stands for a player
  // without a record, and ChallengeInfoSetting depends on that to choose its fallback ranks.
  context->userChallengeAchievement = answer->profile_user_challenge_achievement.empty()
                                          ? nullptr
                                          : answer->profile_user_challenge_achievement.front();
  // Cleared first, so that having no guild row and getting no guild detail both end in null,
  // whatever the context held before. GuildInfoSetting tests for exactly that.
  context->guild = nullptr;
  if (!answer->profile_user_guild.empty()) {
    // The profile names the circle only by its id here; the row with its name takes this second
    // request, which is skipped for a player without a circle.
    const auto circle = co_await PostRequest<GuildDetailRequest>(
        {.guildId = answer->profile_user_guild.front()->guildId});
    // A circle that the server no longer knows answers without a body: the player is in none.
    if (circle && !circle->guild.empty()) context->guild = circle->guild.front();
  }
}

// --- The page ---

Task<> ProfileTopPrefabSceneController::OnCreate() {
  _context = GetSceneContext<ProfileTopSceneContext>();
  _currentTabindex = kProfileTab;
  _tabController->Initialize(
      {.initIndex = kProfileTab, .onClickTab = Bind(this, &Self::OnClickTab)});
  // The tasks are collected and awaited together at the end, so the tabs and the background do not
  // wait for one another. OnCreate finishes only when all three have.
  std::vector<Task<>> steps;
  steps.push_back(_profileContent->Initialize(_context, DestroyToken()));
  steps.push_back(_historyContent->Initialize(_context, DestroyToken()));
  steps.push_back(UpdateBg());
  _buttonRoot->SetActive(ProfileTop::IsOwn(*_context));
  // Called by hand to set the first state of both contents: one active, the other hidden.
  OnClickTab(kProfileTab);
  // Subscribed before the wait below, so a change of the user's record during loading already
  // reaches the background.
  ServerData::userInfo->userInfoObservable.Subscribe(this, &Self::OnUserInfoChanged);
  co_await WhenAll(std::move(steps));
}

void ProfileTopPrefabSceneController::OnClickTab(int index) {
  _currentTabindex = index;
  // An index other than these two is remembered but leaves both contents as they are.
  if (index == kProfileTab || index == kHistoryTab) {
    _profileContent->SetActive(index == kProfileTab);
    _historyContent->SetActive(index == kHistoryTab);
  }
}

Task<> ProfileTopPrefabSceneController::UpdateBg() {
  return SpriteLoader::profile.LoadProfileBg(_context->user->bgId, _bgImage);
}

void ProfileTopPrefabSceneController::OnUserInfoChanged() {
  // The store reports on the logged-in player only. Without this check, a change there would put
  // the player's own row, and background, into another player's page.
  if (!ProfileTop::IsOwn(*_context)) return;
  // The row has to be replaced before UpdateBg, which takes bgId from the context. The profile
  // tab's handler stores the same row in the same shared context, so it does not matter which of
  // the two runs first.
  _context->user = ServerData::userInfo->user;
  UpdateBg();
}

Task<> ProfileTopPrefabSceneController::OnClickBgEditButton() {
  co_await AppliUiPopupManager::Show<ProfileTopBgEditPopup>(ProfileTopBgEditPopup::kPrefab);
}

Task<> ProfileTopPrefabSceneController::OnClickShareButton() {
  co_await AppliUiPopupManager::Show<ProfileTopSharePopup>(ProfileTopSharePopup::kPrefab);
}

// --- The profile tab ---

void ProfileTopTagValueUnit::SetTagText(std::string text) {
  _tagText->SetText(std::move(text));
}

void ProfileTopTagValueUnit::SetValueText(std::string text) {
  _valueText->SetText(std::move(text));
}

Task<> ProfileTopProfileContent::Initialize(std::shared_ptr<ProfileTopSceneContext> context,
                                            CancellationToken ct) {
  // Stored before anything else, since the three steps below take all their data from _context.
  _context = std::move(context);
  Task<> user = UpdateUserInfo(ct);
  Task<> challenge = ChallengeInfoSetting(ct);
  GuildInfoSetting();
  co_await WhenAll(std::move(user), std::move(challenge));
  // Subscribed only after the first fill has finished, so a redraw set off by the store does not
  // overlap it.
  ServerData::userInfo->userInfoObservable.Subscribe(this, &Self::OnUserInfoChanged);
}

bool ProfileTopProfileContent::IsOwn() const {
  return ProfileTop::IsOwn(*_context);
}

void ProfileTopProfileContent::OnUserInfoChanged() {
  if (!IsOwn()) return;
  _context->user = ServerData::userInfo->user;
  // Only the user's part is redrawn. Challenge ranks and the circle come from the server's answer
  // in the context, which a change in the store does not renew.
  UpdateUserInfo(DestroyToken());
}

Task<> ProfileTopProfileContent::UpdateUserInfo(CancellationToken ct) {
  // This reference points into the context's current row, which OnUserInfoChanged may replace
  // while the loads are running. All uses of it therefore have to stay before the co_await at the
  // end.
  const UserModel& user = *_context->user;
  const bool own = IsOwn();
  std::vector<Task<>> loads;

  _playerLevelText->SetFormatText(kLevelFormat, user.level);
  // What players write is shown as written, never read as markup: the template's texts are literal.
  _playerNameText->SetText(user.nickName);
  loads.push_back(SpriteLoader::common.LoadArtistRankIcon(user.rank, _playerTrophyImage, ct));

  _playerNameEditButton->SetActive(own);
  _playerIdRoot->SetActive(own);
  if (own) _playerIdText->SetText(user.viewId);

  _birthdayRoot->SetActive(own);
  if (own) {
    _birthdayText->SetText(ProfileRules::BirthdayText(user.birthday));
    // The edit button is offered only while no birthday is set; once there is one, this page gives
    // no way to change it.
    _birthdayEditButton->SetActive(user.birthday.empty());
  }
  _logoObj->SetActive(!own);

  const std::string emblemTexts[] = {user.emblem1, user.emblem2};
  // The user row has two emblems, while the number of slots comes from the component. A third
  // slot, index 2, would get an empty string and show as not set rather than read past the array.
  for (std::size_t slot = 0; slot < _emblems.size(); ++slot) {
    loads.push_back(_emblems[slot].SetEmblem(slot < 2 ? emblemTexts[slot] : "", own, ct));
  }

  const std::string introduction =
      user.introduction.empty()
          ? MessageClientMasterAccessor::GetMessage(MessageId::kDefaultIntroduction)
          : user.introduction;
  // Line breaks are removed for display only. The edit popup gets the text from the user row, with
  // its breaks intact.
  _introductionText->SetText(StringUtil::RemoveNewLineCode(introduction));
  _introductionEditText->SetActive(own);

  const UserUtil::ProfileCards cards = UserUtil::GetUserProfileCards(user.profileCards);
  for (std::size_t slot = 0; slot < _favoriteCards.size(); ++slot) {
    // A slot beyond the returned cards gets a default ProfileCard, so each slot is written on each
    // redraw and keeps no card from an earlier one.
    const UserUtil::ProfileCard card = slot < cards.size() ? cards[slot] : UserUtil::ProfileCard{};
    loads.push_back(_favoriteCards[slot].SetProfileCard(card.cardId, card.exceed, ct));
  }
  // The grade shown belongs to the member on the first favourite card; the other slots have no
  // influence on it.
  if (cards.front().cardId >= 1) loads.push_back(LoadGrade(cards.front().cardId, ct));
  _favoriteCardEditButton->SetActive(own);

  _twitterText->SetText(user.twitterId.empty() ? kNotSet : user.twitterId);
  _twitterEditButton->SetActive(own);
  // Without an id there is no page to open.
  _twitterLinkButton->SetActive(!user.twitterId.empty());

  co_await WhenAll(std::move(loads));
}

Task<> ProfileTopProfileContent::LoadGrade(int cardId, CancellationToken ct) {
  const auto card = MasterDataAccessor::card.Find(cardId);
  if (!card) co_return;
  int grade = 0;
  // The player's own grade is read from the member store, so a redraw sees its present state. For
  // anyone else the only source is the member list that came with the profile.
  if (IsOwn()) {
    if (const auto member = ServerData::userMember->GetByMasterId(card->memberId)) {
      grade = member->gradeMemberRankId;
    }
  } else {
    for (const auto& member : _context->userMemberList) {
      if (member->memberId != card->memberId) continue;
      grade = member->gradeMemberRankId;
      break;
    }
  }
  // Grade 0 means that no matching member was found or that it has no grade. The image is then
  // hidden, and no icon is requested for it.
  _favoriteMemberGradeImage->SetActive(grade > 0);
  if (grade > 0) {
    co_await SpriteLoader::common.LoadMemberRankIcon(grade, _favoriteMemberGradeImage, ct);
  }
}

Task<> ProfileTopProfileContent::ChallengeInfoSetting(CancellationToken ct) {
  using Category = ChallengeDataUtil::ChallengeAchievementCategory;
  const auto& achievement = _context->userChallengeAchievement;
  // Without an achievement record the exp is ignored, and each category falls back to the first
  // rank of the master table. With one, the rank is looked up from that category's exp.
  const auto rankOf = [&](int exp) {
    if (achievement) return ChallengeAchievementRankMasterAccessor::GetRank(exp)->id;
    return MasterDataAccessor::challengeAchievementRank.All().front()->id;
  };
  const int ranks[] = {rankOf(achievement ? achievement->collectionExp : 0),
                       rankOf(achievement ? achievement->liveExp : 0),
                       rankOf(achievement ? achievement->trainingExp : 0)};
  // Matched by index with ranks and with the icons: index 1 is liveExp, LIVE and the second icon.
  // A change of order has to be made in all three places.
  const Category categories[] = {Category::COLLECTION, Category::LIVE, Category::TRAINING};
  std::vector<Task<>> loads;
  for (std::size_t i = 0; i < 3 && i < _achievementRankIcons.size(); ++i) {
    loads.push_back(SpriteLoader::challenge.LoadAchievementRankIcon(ranks[i], categories[i],
                                                                    _achievementRankIcons[i]));
  }
  (void)ct;
  co_await WhenAll(std::move(loads));
}

void ProfileTopProfileContent::GuildInfoSetting() {
  _guildNameText->SetText(_context->guild ? _context->guild->name : kNoCircle);
}

Task<> ProfileTopProfileContent::FavoriteCard::SetProfileCard(int cardId, int exceed,
                                                              CancellationToken ct) {
  // Card ids start at 1, so 0 marks an empty slot. Exactly one of the two nodes is active
  // afterwards.
  const bool isSet = cardId >= 1;
  _cardUnit->SetActive(isSet);
  _notSet->SetActive(!isSet);
  if (!isSet) return {};
  // The profile gives only a card id and its exceed, whereas CardUnit takes a whole UserCardModel.
  // A temporary one is built with just these values, and the selected exceed equals the reached
  // one.
  auto card = std::make_shared<UserCardModel>();
  card->cardId = cardId;
  card->exceed = exceed;
  card->selectedExceed = exceed;
  return _cardUnit->SetData({.userCardModel = std::move(card),
                             .displayParamType = AppliEnum::CardDisplayParamType::TYPE_1},
                            ct);
}

Task<> ProfileTopProfileContent::SettingEmblem::SetEmblem(std::string emblemData, bool isUser,
                                                          CancellationToken ct) {
  // Only the owner can press the slot to change its emblem. An empty slot has two looks, one for
  // the owner and one for visitors; a set emblem hides both.
  _button->SetEnable(isUser);
  const bool isSet = !emblemData.empty();
  _emblemUnit->SetActive(isSet);
  _notSetUser->SetActive(!isSet && isUser);
  _notSetOther->SetActive(!isSet && !isUser);
  return isSet ? _emblemUnit->SetData({.emblemData = std::move(emblemData)}, ct) : Task<>{};
}

// --- The buttons of the player's own profile ---

Task<> ProfileTopProfileContent::OnClickNameEditButton() {
  // Copied before the co_await, because the context's row can be replaced while the popup is
  // opening.
  const UserModel user = *_context->user;
  const auto popup =
      co_await AppliUiPopupManager::Show<ProfileTopNameEditPopup>(ProfileTopNameEditPopup::kPrefab);
  if (popup) popup->SetData(user.nickName, user.lastName, user.firstName);
}

Task<> ProfileTopProfileContent::OnClickBirthdayEditButton() {
  co_await AppliUiPopupManager::Show<ProfileTopBirthdayEditPopup>(
      ProfileTopBirthdayEditPopup::kPrefab);
}

Task<> ProfileTopProfileContent::OnClickIntroductionEditButton() {
  // The popup starts from the same default text that the page shows, so a player without an
  // introduction edits that instead of an empty field.
  const std::string introduction =
      _context->user->introduction.empty()
          ? MessageClientMasterAccessor::GetMessage(MessageId::kDefaultIntroduction)
          : _context->user->introduction;
  const auto popup = co_await AppliUiPopupManager::Show<ProfileTopIntroductionEditPopup>(
      ProfileTopIntroductionEditPopup::kPrefab);
  if (popup) popup->SetData(introduction);
}

Task<> ProfileTopProfileContent::OnClickTwitterEditButton() {
  const std::string screenName = _context->user->twitterId;
  const auto popup = co_await AppliUiPopupManager::Show<ProfileTopTwitterEditPopup>(
      ProfileTopTwitterEditPopup::kPrefab);
  if (popup) popup->SetData(screenName);
}

Task<> ProfileTopProfileContent::OnCLickFavoriteCardEditButton() {
  co_await AppliUiPopupManager::Show<ProfileTopCardEditPopup>(ProfileTopCardEditPopup::kPrefab);
}

void ProfileTopProfileContent::OnClickEmblem(int emblemNumber) {
  const auto scheduler = std::make_shared<ProfileEmblemScheduler>();
  // The emblem page learns from its scene context which place it edits, so the number has to be
  // set before OpenPage.
  scheduler->GetSceneContext()->editEmblemNumber = emblemNumber;
  scheduler->recordHistory = false;
  OpenPage(scheduler);
}

void ProfileTopProfileContent::OnClickPlayerIdCopyButton() {
  // The copied id is viewId, the one shown on the page, not the playerId that requests and IsOwn
  // work with.
  Desktop::SetClipboardText(_context->user->viewId);
  AppliTooltipManager::instance->ShowPopTooltip(kCopied);
}

Task<> ProfileTopProfileContent::OnClickTwitterLinkButton() {
  const std::string socialId = _context->user->twitterId;
  if (socialId.empty()) co_return;
  // SocialUrl may yield no address. The question is still asked then, but confirming it opens
  // nothing.
  const std::optional<std::string> url = ProfileRules::SocialUrl(
      ConstantMasterAccessor::GetStrValue(ConstantId::kSnsProfileUrlFormat), socialId);
  co_await AppliUiPopupManager::ShowSimpleMessagePopup(
      "確認", MessageClientMasterAccessor::GetMessage(MessageId::kOpenSnsConfirm), true, true,
      "キャンセル", "OK", {}, [url] {
        if (url) OpenInBrowser(*url);
      });
}

}  // namespace ostrel
