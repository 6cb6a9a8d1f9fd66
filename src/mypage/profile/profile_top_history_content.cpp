/*
 * Fills the history tab from the profile held in the shared context: the time as a fan, the counts
 * of what was collected and played, and the favourite groups and songs. Initialize stores the
 * context, draws everything once and then listens to the player store. A change in the store
 * redraws the favourites, and only on the player's own profile. The same test of ownership decides
 * whether a favourite slot can be clicked and which mark an empty one shows.
 */
#include "mypage/profile/profile_top_history_content.h"

#include <map>

#include "data/common/appli_date_time_util.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/master/event_tables.h"
#include "data/master/music_tables.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "mypage/profile/profile_rules.h"
#include "mypage/profile/profile_top_group_edit_popup.h"
#include "mypage/profile/profile_top_music_edit_popup.h"
#include "mypage/profile/profile_top_page.h"
#include "shell/loaders/sprite_loader.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/base_button.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr char kYearsFormat[] = "{0}年";
constexpr char kDaysFormat[] = "{0}日({1}〜)";
constexpr char kDateFormat[] = "yyyy/MM/dd";

// The tallies of one difficulty. They are raised independently, so one record can add to all
// three.
struct MusicCounters {
  int cleared = 0;
  int fullCombo = 0;
  int perfectFullCombo = 0;
};

}  // namespace

OSTREL_REGISTER_RECORD(ProfileTopHistoryContent::FavoriteGroup, _button, _logo, _notSetUser,
                       _notSetOther);
OSTREL_REGISTER_RECORD(ProfileTopHistoryContent::FavoriteMusic, _button, _jacket, _notSetUser,
                       _notSetOther);
OSTREL_REGISTER(ProfileTopHistoryContent, _fanHisotryText, _eventCount, _releaseCountTexts,
                _clearMusicCounts, _fullComboMusicCounts, _perfecFullComboMusicCounts,
                _favoriteGroups, _favoriteMusics, OnClickFavoriteGroup, OnClickFavoriteMusic);

Task<> ProfileTopHistoryContent::Initialize(std::shared_ptr<ProfileTopSceneContext> context,
                                            CancellationToken ct) {
  // Stored first, because the methods called below read the profile from _context.
  _context = std::move(context);
  HistorySetting();
  ReleaseCountSetting();
  MusicCountSetting();
  Task<> groups = UpdateFavoriteGroup(ct);
  Task<> songs = UpdateFavoriteMusic(ct);
  // Subscribed before the wait, so that a change arriving while the logos load is still noticed.
  ServerData::userInfo->userInfoObservable.Subscribe(this, &Self::OnUserInfoChanged);
  co_await WhenAll(std::move(groups), std::move(songs));
}

void ProfileTopHistoryContent::OnUserInfoChanged() {
  // The store holds the player's own record, which must not replace the record of another player
  // whose profile is shown.
  if (!ProfileTop::IsOwn(*_context)) return;
  _context->user = ServerData::userInfo->user;
  // Only the favourites are redrawn. The fan history and the counts stay as Initialize drew them.
  UpdateFavoriteGroup(DestroyToken());
  UpdateFavoriteMusic(DestroyToken());
}

std::pair<int, int> ProfileTopHistoryContent::CalculateFanHistory() const {
  return ProfileRules::CalculateFanHistory(
      AppliDateTimeUtil::StringToDateTime(_context->user->createdAt),
      ConstantMasterAccessor::GetIntValue(ConstantId::kDayResetHour), ServerData::Now());
}

void ProfileTopHistoryContent::HistorySetting() {
  const auto [years, days] = CalculateFanHistory();
  // With 2 years and 15 days the text begins "2年15日(" and goes on with the date of creation; with
  // 0 years it begins "15日(".
  std::string text = years > 0 ? Format(kYearsFormat, years) : "";
  const DateTime created = AppliDateTimeUtil::StringToDateTime(_context->user->createdAt);
  text += Format(kDaysFormat, days, AppliDateTimeUtil::DateTimeTostring(created, kDateFormat));
  _fanHisotryText->SetText(text);

  // First gives null when no event has begun, and the unit for events is then hidden.
  const bool anyEventBegun = MasterDataAccessor::events.All().First([](const DTOEvents& event) {
    return AppliDateTimeUtil::IsOver(event.startAt);
  }) != nullptr;
  _eventCount->SetActive(anyEventBegun);
  // The profile's answer has no count of events.
  _eventCount->SetValueText("0");
}

void ProfileTopHistoryContent::ReleaseCountSetting() {
  // The order has to match that of _releaseCountTexts: voices, main stories, cards. An empty story
  // list counts as 0, since front() needs at least one row.
  const int counts[] = {
      static_cast<int>(_context->userMemberVoiceList.size()),
      _context->userStoryMainList.empty()
          ? 0
          : ProfileRules::EntryCount(_context->userStoryMainList.front()->releasedStoryIds),
      _context->profileUserCardCount,
  };
  // Stops at the shorter of the two lists, so fewer than three texts are allowed and further ones
  // are left alone.
  for (std::size_t i = 0; i < 3 && i < _releaseCountTexts.size(); ++i) {
    _releaseCountTexts[i]->SetText(counts[i]);
  }
}

void ProfileTopHistoryContent::MusicCountSetting() {
  const auto difficulties = MasterDataAccessor::musicDifficult.All();
  std::map<int, MusicCounters> counters;
  // Each difficulty of the table starts at zero, so one that was never played shows 0, and the
  // lookup below can tell an unknown difficulty from an unplayed one.
  for (const auto& difficulty : difficulties) counters[difficulty->id] = {};
  for (const auto& song : _context->userMusicList) {
    // A difficulty that the table lacks is not counted.
    const auto found = counters.find(song->difficult);
    if (found == counters.end()) continue;
    // A record counts once, however often the song was cleared: a clearCount of 5 with a full
    // combo that is not perfect adds 1 to cleared, 1 to fullCombo and nothing to perfectFullCombo.
    if (song->clearCount > 0) found->second.cleared += 1;
    if (song->isFullCombo) found->second.fullCombo += 1;
    if (song->isPerfectFullCombo) found->second.perfectFullCombo += 1;
  }
  for (std::size_t i = 0; i < _clearMusicCounts.size(); ++i) {
    // A unit beyond the table's rows stays hidden.
    const bool released =
        i < difficulties.size() && AppliDateTimeUtil::IsOver(difficulties[i]->releaseDate);
    // The three lists are read at the same index, so the other two must be at least as long as
    // _clearMusicCounts.
    const Ref<ProfileTopTagValueUnit> units[] = {_clearMusicCounts[i], _fullComboMusicCounts[i],
                                                 _perfecFullComboMusicCounts[i]};
    for (const auto& unit : units) unit->SetActive(released);
    if (!released) continue;
    const MusicCounters& counter = counters[difficulties[i]->id];
    // In the same order as units, since kind picks from both.
    const int values[] = {counter.cleared, counter.fullCombo, counter.perfectFullCombo};
    for (int kind = 0; kind < 3; ++kind) {
      units[kind]->SetTagText(difficulties[i]->name);
      units[kind]->SetValueText(std::to_string(values[kind]));
    }
  }
}

Task<> ProfileTopHistoryContent::UpdateFavoriteGroup(CancellationToken ct) {
  const bool own = ProfileTop::IsOwn(*_context);
  // One id is requested per slot, because the loop reads ids[slot] without checking the length.
  const std::vector<int> ids = ProfileRules::SlotIds(_context->user->favoriteMemberGroup,
                                                     static_cast<int>(_favoriteGroups.size()));
  std::vector<Task<>> loads;
  for (std::size_t slot = 0; slot < _favoriteGroups.size(); ++slot) {
    _favoriteGroups[slot]._button->SetEnabled(own);
    loads.push_back(_favoriteGroups[slot].SetGroup(ids[slot], own, ct));
  }
  co_await WhenAll(std::move(loads));
}

Task<> ProfileTopHistoryContent::UpdateFavoriteMusic(CancellationToken ct) {
  const bool own = ProfileTop::IsOwn(*_context);
  const std::vector<int> ids = ProfileRules::SlotIds(_context->user->favoriteMusic,
                                                     static_cast<int>(_favoriteMusics.size()));
  // The jackets load by themselves: the tab does not wait for them.
  for (std::size_t slot = 0; slot < _favoriteMusics.size(); ++slot) {
    _favoriteMusics[slot]._button->SetEnabled(own);
    _favoriteMusics[slot].SetJacket(ids[slot], own, ct);
  }
  return {};
}

// Shows exactly one of three nodes: id 4 shows the logo, id 0 shows _notSetUser on the player's
// own profile and _notSetOther on another's. An empty slot has nothing to load.
Task<> ProfileTopHistoryContent::FavoriteGroup::SetGroup(int memberGroupId, bool isUser,
                                                         CancellationToken ct) {
  _button->SetEnable(isUser);
  const bool isSet = memberGroupId >= 1;
  _logo->SetActive(isSet);
  _notSetUser->SetActive(!isSet && isUser);
  _notSetOther->SetActive(!isSet && !isUser);
  (void)ct;
  return isSet ? SpriteLoader::member.LoadUnitLogo(memberGroupId, _logo) : Task<>{};
}

Task<> ProfileTopHistoryContent::FavoriteMusic::SetJacket(int musicId, bool isUser,
                                                          CancellationToken ct) {
  _button->SetEnable(isUser);
  const bool isSet = musicId >= 1;
  _jacket->SetActive(isSet);
  _notSetUser->SetActive(!isSet && isUser);
  _notSetOther->SetActive(!isSet && !isUser);
  return isSet ? SpriteLoader::music.LoadJacket(musicId, _jacket, ct) : Task<>{};
}

// The clicked slot is passed on as the one to edit first. Nothing is redrawn after the popup,
// since OnUserInfoChanged does that when the store reports a change.
Task<> ProfileTopHistoryContent::OnClickFavoriteGroup(int index) {
  if (!ProfileTop::IsOwn(*_context)) co_return;
  co_await AppliUiPopupManager::Show<ProfileTopGroupEditPopup>(
      ProfileTopGroupEditPopup::kPrefab,
      [index](ProfileTopGroupEditPopup& popup) { popup.SetData(index); });
}

Task<> ProfileTopHistoryContent::OnClickFavoriteMusic(int index) {
  if (!ProfileTop::IsOwn(*_context)) co_return;
  co_await AppliUiPopupManager::Show<ProfileTopMusicEditPopup>(
      ProfileTopMusicEditPopup::kPrefab,
      [index](ProfileTopMusicEditPopup& popup) { popup.SetData(index); });
}

}  // namespace ostrel
