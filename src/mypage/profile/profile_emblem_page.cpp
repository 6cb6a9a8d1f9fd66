/*
 * Lets the player choose the emblem for one of two profile slots: a tab narrows the groups, a
 * group lists its emblems, and a tap on an emblem posts it to the server. _groupDataList holds all
 * the groups and which one is chosen; the group scroll gets copies, so a change goes into
 * _groupDataList first and reaches the screen through UpdateGroupList. UpdateEmblemList rebuilds
 * the lower list from the chosen group and the player's record, and runs again whenever that
 * record changes in the store. _context->editEmblemNumber says which slot is edited.
 */
#include "mypage/profile/profile_emblem_page.h"

#include <algorithm>
#include <map>

#include "data/api/requests/profile_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/profile_tables.h"
#include "data/stores/home_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "mypage/profile/profile_rules.h"
#include "shell/overlay/refusal_toast.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/base_button.h"
#include "widgets/icon/emblem_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr char kAllTab[] = "全て";
constexpr float kTabSeconds = 0.35f;

// 0 for an emblem that the player does not own.
int RankingOf(int emblemId) {
  const auto owned = ServerData::userEmblem->GetByMasterId(emblemId);
  return owned ? owned->ranking : 0;
}

}  // namespace

OSTREL_REGISTER(ProfileEmblemTabUnit, _text, _rectTransform, OnClick);
OSTREL_REGISTER(ProfileEmblemGroupUnit, _emblemUnit, _lockObj, _removeObj, _selectedObj, _button,
                OnClick, OnLongTap);
OSTREL_REGISTER(ProfileEmblemEmblemUnit, _emblemUnit, _lockObj, _lockIconObj, _lockTextObj,
                _selectedObj, OnClick);
OSTREL_REGISTER(ProfileEmblemPrefabSceneController, _tabScroll, _selectedTabText, _groupListScroll,
                _emblemListScroll, _emblemListScrollArea, _emblemListButtonRoot,
                _groupNotSelectedObj, OnClickEmblemListNextButton, OnClickEmblemListPrevButton);
OSTREL_REGISTER(ProfileEmblemDetailUnit, _emblemUnit, _descriptionText, _lockObj);
OSTREL_REGISTER(ProfileEmblemDetailPopup, _scroll);

Task<> ProfileEmblemPrefabSceneController::OnCreate() {
  // Needed before the emblem list is built, as GetTargetEmblemId reads the slot number from it.
  _context = GetSceneContext<ProfileEmblemSceneContext>();
  _currentTabIndex = 0;
  // The order matters: the group list reads the current tab's category from _tabDataList, and the
  // emblem list looks for the chosen group in _groupDataList.
  InitializeTabScroll();
  InitializeGroupList();
  InitializeEmblemList();
  // Redraws without scrolling, so the list stays where the player left it when a new emblem is
  // accepted.
  ServerData::userInfo->userInfoObservable.Subscribe(this, [this] { UpdateEmblemList(false); });
  return {};
}

Task<> ProfileEmblemPrefabSceneController::OnClickBack() {
  // The own profile, loaded afresh, so that it shows the new emblem.
  OpenPage<ProfileTopScheduler>();
  return {};
}

// --- Tabs ---

void ProfileEmblemPrefabSceneController::InitializeTabScroll() {
  _tabDataList.clear();
  ProfileEmblemTabUnitData& all = _tabDataList.emplace_back();
  // No category is set for this tab; UpdateGroupList shows every group under category 0.
  all.text = kAllTab;
  for (const auto& category : MasterDataAccessor::emblemCategory.All()) {
    // A category that has not started yet gets no tab.
    if (!AppliDateTimeUtil::IsOver(category->startAt)) continue;
    ProfileEmblemTabUnitData& tab = _tabDataList.emplace_back();
    // The id is the tab's position and not the category's id: the first category shown gets 1, and
    // a skipped one leaves no gap. SetSelectCell and OnTabChanged both count on that.
    tab.id = static_cast<int>(_tabDataList.size()) - 1;
    tab.category = category->id;
    tab.text = category->name;
  }
  for (auto& tab : _tabDataList) {
    // A tap just moves the scroll to the tab; the lists change in OnTabChanged, through the
    // scroll's change callback.
    tab.onClick =
        Bind(this, [this](int position) { _tabScroll->SetSelectCell(position, kTabSeconds); });
  }
  _tabScroll->Initialize(_tabDataList, 0);
  // Registered after Initialize, so nothing that call reports can reach OnTabChanged while the
  // groups are still unbuilt.
  _tabScroll->SetOnChangeCallback(Bind(this, &Self::OnTabChanged));
}

void ProfileEmblemPrefabSceneController::OnTabChanged(int index) {
  _currentTabIndex = index;
  UpdateSelectedTab();
  // Comes before the emblem list, because it drops the choice of a group that the new tab hides;
  // the emblem list then finds no chosen group and empties.
  UpdateGroupList();
  UpdateEmblemList(true);
}

void ProfileEmblemPrefabSceneController::UpdateSelectedTab() {
  _selectedTabText->SetText(_tabDataList.at(_currentTabIndex).text);
}

// --- Groups ---

std::vector<ProfileEmblemGroupUnitData> ProfileEmblemPrefabSceneController::MakeGroupDataList() {
  std::vector<ProfileEmblemGroupUnitData> list;
  ProfileEmblemGroupUnitData& remove = list.emplace_back(0);
  // The first entry is the remove unit. Its single emblem id of 0 makes ProfileEmblemGroupUnit
  // show the remove mark instead of an emblem.
  remove.releasedEmblemTuples = {{0, 0}};

  // Groups in the order of their first row.
  std::vector<int> order;
  // The map sorts by group id, so the table's order is kept apart: rows of groups 7, 3, 7 give the
  // order 7, 3.
  std::map<int, std::vector<DtoPtr<DTOEmblem>>> groups;
  for (const auto& emblem : MasterDataAccessor::emblem.All()) {
    if (!groups.contains(emblem->group)) order.push_back(emblem->group);
    groups[emblem->group].push_back(emblem);
  }
  for (const int group : order) {
    std::vector<DtoPtr<DTOEmblem>>& rows = groups[group];
    // A group takes the category of its first row in the table, read before the sort below. The
    // list cannot be empty, as a group enters the order together with a row.
    const auto category = MasterDataAccessor::emblemCategory.Find(rows.front()->category);
    // A group whose category the table lacks cannot be shown under any tab.
    if (!category) continue;
    // Puts the rows in rising number, equal ones in table order, so the last released emblem is
    // the highest the player owns; the group's unit shows that one.
    std::ranges::stable_sort(rows, {}, &DTOEmblem::number);
    ProfileEmblemGroupUnitData record(static_cast<int>(list.size()));
    record.group = group;
    record.category = category->id;
    for (const auto& row : rows) {
      // With emblems 11, 12 and 13 of which 11 and 12 are owned, those two are released, and 13 is
      // listed as locked if the category's showAll is at least 1 and left out otherwise.
      if (const auto owned = ServerData::userEmblem->GetByMasterId(row->id)) {
        record.releasedEmblemTuples.emplace_back(row->id, owned->ranking);
      } else if (category->showAll >= 1) {
        record.lockedEmblemIds.push_back(row->id);
      }
    }
    // Nothing owned and nothing to show as locked: the group stays hidden.
    if (record.releasedEmblemTuples.empty() && record.lockedEmblemIds.empty()) continue;
    list.push_back(std::move(record));
  }
  return list;
}

void ProfileEmblemPrefabSceneController::InitializeGroupList() {
  _groupDataList = MakeGroupDataList();
  _groupListScroll->SetPrefabCellSize();
  UpdateGroupList();
}

void ProfileEmblemPrefabSceneController::UpdateGroupList() {
  const int category = _tabDataList.at(_currentTabIndex).category;
  std::vector<ProfileEmblemGroupUnitData> shown;
  for (auto& record : _groupDataList) {
    // Bound before the copy below is made, so that the copy in the scroll carries it.
    record.onClick = Bind(this, [this](int group) { OnClickGroupListUnit(group); });
    // A tab category of 0 takes every group, and a record category of 0 keeps the remove unit on
    // each tab.
    if (category == 0 || record.category == 0 || record.category == category) {
      shown.push_back(record);
    } else {
      // A group of another tab does not stay chosen.
      record.isSelected = false;
    }
  }
  _groupListScroll->SetItems(std::move(shown));
  _groupListScroll->ScrollToTop();
}

Task<> ProfileEmblemPrefabSceneController::OnClickGroupListUnit(int group) {
  // One group at a time is chosen. A tap on the remove unit therefore clears the others, and as
  // UpdateEmblemList wants a group of at least 1, the emblem list goes empty.
  for (auto& record : _groupDataList) record.isSelected = record.group == group;
  // An emblem id of 0 empties the slot; nothing is posted when the slot is empty already.
  if (group == 0 && GetTargetEmblemId() > 0) co_await SetCurrentSelectedEmblemId(0);
  UpdateGroupList();
  UpdateEmblemList(true);
}

// --- The emblems of the chosen group ---

int ProfileEmblemPrefabSceneController::GetEmblemIdFromData(const std::string& emblemData) {
  return ProfileRules::EmblemIdOf(emblemData);
}

int ProfileEmblemPrefabSceneController::GetTargetEmblemId() const {
  const UserModel& user = *ServerData::userInfo->user;
  // Slot 1 reads emblem1 and any other number emblem2. GetAnotherEmblemId makes the opposite
  // choice.
  return GetEmblemIdFromData(_context->editEmblemNumber == 1 ? user.emblem1 : user.emblem2);
}

// The emblem in the slot that is not being edited; the list locks it so that one emblem cannot
// fill both slots.
int ProfileEmblemPrefabSceneController::GetAnotherEmblemId() const {
  const UserModel& user = *ServerData::userInfo->user;
  return GetEmblemIdFromData(_context->editEmblemNumber == 1 ? user.emblem2 : user.emblem1);
}

void ProfileEmblemPrefabSceneController::InitializeEmblemList() {
  _emblemDataList.clear();
  UpdateEmblemList(false);
}

void ProfileEmblemPrefabSceneController::UpdateEmblemList(bool scrollToLastEmblem) {
  _emblemDataList.clear();
  const int target = GetTargetEmblemId();
  const int other = GetAnotherEmblemId();
  int scrollIndex = 0;
  // Without a chosen group the list stays empty and _groupNotSelectedObj shows.
  const auto chosen = std::ranges::find_if(
      _groupDataList, [](const auto& record) { return record.isSelected && record.group >= 1; });
  if (chosen != _groupDataList.end()) {
    for (const auto& [emblemId, ranking] : chosen->releasedEmblemTuples) {
      ProfileEmblemEmblemUnitData& record =
          _emblemDataList.emplace_back(static_cast<int>(_emblemDataList.size()));
      record.emblemId = emblemId;
      // Read from the store at each redraw; the tuple's ranking dates from when the group list was
      // built.
      record.ranking = RankingOf(emblemId);
      record.isLockedAsAssigned = emblemId == other;
      record.isSelected = emblemId == target;
      record.onClick = Bind(this, [this](int id) { OnClickEmblemListUnit(id); });
    }
    const auto& released = chosen->releasedEmblemTuples;
    if (!released.empty()) {
      // Finds the worn emblem, or else the last released one. With 11, 12 and 13 released, wearing
      // 12 gives index 1 and wearing 20 gives 2. The index fits _emblemDataList too, because the
      // released emblems are added to it first.
      const auto found = std::ranges::find(released, target, &EmblemTuple::first);
      scrollIndex = static_cast<int>(found == released.end() ? released.size() - 1
                                                             : found - released.begin());
    }
    for (const int emblemId : chosen->lockedEmblemIds) {
      ProfileEmblemEmblemUnitData& record =
          _emblemDataList.emplace_back(static_cast<int>(_emblemDataList.size()));
      record.emblemId = emblemId;
      // No onClick is set, as a locked emblem cannot be chosen.
      record.isLockedAsNotReleased = true;
    }
  }
  // Passed without a move, since OnClickEmblemListUnit later changes the marks in this same list.
  _emblemListScroll->SetItems(_emblemDataList);
  if (scrollToLastEmblem) {
    if (scrollIndex == 0) {
      _emblemListScroll->ScrollToTop();
    } else {
      _emblemListScroll->ScrollTo(scrollIndex, 0, Ease::InOutCubic, CellAlignment::Upper);
    }
  }
  // The step buttons appear when the list is longer than EMBLEM_LIST_SHOW_COUNT.
  _emblemListButtonRoot->SetActive(std::ssize(_emblemDataList) > EMBLEM_LIST_SHOW_COUNT);
  _groupNotSelectedObj->SetActive(_emblemDataList.empty());
}

// Marked only once the server has taken it: after a refusal the profile keeps the emblem it had,
// and so does the list.
Task<> ProfileEmblemPrefabSceneController::OnClickEmblemListUnit(int emblemId) {
  if (!co_await SetCurrentSelectedEmblemId(emblemId)) co_return;
  // Walks the member again after the wait, because the store's redraw may have rebuilt it
  // meanwhile.
  for (auto& record : _emblemDataList) record.isSelected = record.emblemId == emblemId;
  _emblemListScroll->SetItems(_emblemDataList);
}

Task<bool> ProfileEmblemPrefabSceneController::SetCurrentSelectedEmblemId(int emblemId) {
  // The answer's record of the player redraws the list through the store.
  const auto answer = co_await PostTellingRefusal<EmblemUpdateRequest>(
      {.index = _context->editEmblemNumber, .emblemId = emblemId});
  // A refusal leaves _currentSelectedEmblemId as it was and tells the caller not to move the mark.
  if (!answer) co_return false;
  _currentSelectedEmblemId = emblemId;
  co_return true;
}

int ProfileEmblemPrefabSceneController::GetCurrentEmblemListIndex() const {
  return _emblemListScroll->GetIndexInView(_emblemListScrollArea->Size().x);
}

void ProfileEmblemPrefabSceneController::OnClickEmblemListNextButton() {
  _emblemListScroll->StepInView(1, _emblemListScrollArea->Size().x);
}

void ProfileEmblemPrefabSceneController::OnClickEmblemListPrevButton() {
  // From index 3 this scrolls to 2; from 1 or 0 it goes to the top, so the index cannot fall below
  // 0.
  const int index = std::max(0, GetCurrentEmblemListIndex() - 1);
  if (index == 0) {
    _emblemListScroll->ScrollToTop();
  } else {
    _emblemListScroll->ScrollTo(index, ScrollRectView::kStepSeconds, Ease::InOutCubic,
                                CellAlignment::Upper);
  }
}

// --- Cells ---

void ProfileEmblemTabUnit::Initialize() {
  FocusOnCell::Initialize();
}

void ProfileEmblemTabUnit::Show(const Data& data) {
  _text->SetText(data.text);
}

void ProfileEmblemTabUnit::UpdatePosition(float position) {
  const float travel = scrollSize;
  const Vec2 place = _rectTransform->AnchoredPosition();
  // Maps the position from 0 to 1 onto a path from +scrollSize to -scrollSize: with a scrollSize
  // of 100, 0 gives 100, 0.5 gives 0 and 1 gives -100. Positions outside that range stop at the
  // ends, and x is kept.
  _rectTransform->SetAnchoredPosition(
      {place.x, travel - 2 * travel * std::min(std::max(position, 0.0f), 1.0f)});
}

void ProfileEmblemTabUnit::OnClick() {
  if (item().onClick) item().onClick(item().id);
}

// Picks the emblem that stands for the group: the last released one with its ranking, or else the
// first locked one with ranking 0. The remove unit gives 0, and no data or no emblems give -1.
int ProfileEmblemGroupUnit::GetTargetEmblemId(const Data* data, int& ranking) {
  ranking = 0;
  if (!data) return -1;
  if (!data->releasedEmblemTuples.empty()) {
    ranking = data->releasedEmblemTuples.back().second;
    return data->releasedEmblemTuples.back().first;
  }
  return data->lockedEmblemIds.empty() ? -1 : data->lockedEmblemIds.front();
}

void ProfileEmblemGroupUnit::Show(const Data& data) {
  int ranking = 0;
  const int emblemId = GetTargetEmblemId(&data, ranking);
  _emblemUnit->SetActive(emblemId > 0);
  _removeObj->SetActive(emblemId == 0);
  // SetData is skipped while the cell already shows this emblem, as the list is redrawn often. The
  // id is noted even when it is 0 or -1, so the next real emblem is set again.
  if (emblemId > 0 && emblemId != _shownEmblemId) _emblemUnit->SetData(emblemId, ranking);
  _shownEmblemId = emblemId;
  // Locked means that no emblem of the group is owned; the remove unit's own tuple keeps the lock
  // off it.
  _lockObj->SetActive(data.releasedEmblemTuples.empty());
  // The remove unit can be the chosen record, but shows no mark for it.
  _selectedObj->SetActive(data.isSelected && data.group >= 1);
  _button->buttonSe = data.group < 1 ? AppliEnum::ButtonSeList::SE_BUTTON_NEGATIVE
                                     : AppliEnum::ButtonSeList::SE_SWITCH;
}

void ProfileEmblemGroupUnit::OnClick() {
  if (item().onClick) item().onClick(item().group);
}

Task<> ProfileEmblemGroupUnit::OnLongTap() {
  // The remove unit has no emblems to describe.
  if (item().group < 1) co_return;
  // Copied before the wait, as the cell may hold another item by the time the popup is open.
  const Data data = item();
  const auto popup = co_await AppliUiPopupManager::Show<ProfileEmblemDetailPopup>(
      ProfileEmblemDetailPopup::kPrefab);
  if (popup) {
    popup->SetData({.releasedEmblemTuples = data.releasedEmblemTuples,
                    .lockedEmblemIds = data.lockedEmblemIds});
  }
}

void ProfileEmblemEmblemUnit::Show(const Data& data) {
  if (data.emblemId != _shownEmblemId) _emblemUnit->SetData(data.emblemId, data.ranking);
  _shownEmblemId = data.emblemId;
  // The lock covers both cases; the icon marks an emblem not released yet, the text one that the
  // other slot wears.
  _lockObj->SetActive(data.isLockedAsNotReleased || data.isLockedAsAssigned);
  _lockIconObj->SetActive(data.isLockedAsNotReleased);
  _lockTextObj->SetActive(data.isLockedAsAssigned);
  _selectedObj->SetActive(data.isSelected);
}

void ProfileEmblemEmblemUnit::OnClick() {
  const Data& data = item();
  // An emblem that is locked for either reason posts nothing.
  if (data.isLockedAsNotReleased || data.isLockedAsAssigned || !data.onClick) return;
  data.onClick(data.emblemId);
}

// --- The detail popup ---

void ProfileEmblemDetailPopup::SetData(Data data) {
  std::vector<ProfileEmblemDetailUnitData> records;
  const auto add = [&](int emblemId, int ranking, bool isLocked) {
    ProfileEmblemDetailUnitData& record = records.emplace_back(static_cast<int>(records.size()));
    record.emblemId = emblemId;
    record.ranking = ranking;
    const auto master = MasterDataAccessor::emblem.Find(emblemId);
    // An emblem missing from the table still gets its unit, with a blank description.
    record.description = master ? master->description : "";
    record.isLocked = isLocked;
  };
  // Released emblems come first, then the locked ones with ranking 0, in the same order as in the
  // emblem list.
  for (const auto& [emblemId, ranking] : data.releasedEmblemTuples) add(emblemId, ranking, false);
  for (const int emblemId : data.lockedEmblemIds) add(emblemId, 0, true);
  _scroll->SetPrefabCellSize();
  _scroll->SetItems(std::move(records));
  _scroll->ScrollToTop();
}

void ProfileEmblemDetailUnit::Show(const Data& data) {
  _emblemUnit->SetData(data.emblemId, data.ranking);
  _descriptionText->SetText(data.description);
  _lockObj->SetActive(data.isLocked);
}

}  // namespace ostrel
