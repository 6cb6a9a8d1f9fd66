/*
 * Runs a message list in a recycling scroller: it asks for pages of messages, shows a loading row
 * while older ones are fetched, and redraws the posts' ages as time passes. Initialize connects
 * the pull handler, the timer callback and the scroller before it awaits the first page, so they
 * are in place when rows arrive. Later pages come through OnPullToRefresh, whose isTop chooses
 * between older messages and newer ones.
 */
#include "circle/board/guild_home_bbs_base_controller.h"

#include <algorithm>

#include "circle/board/guild_home_bbs_base_drag_controller.h"
#include "circle/facade/guild_requests.h"
#include "circle/facade/guild_texts.h"
#include "data/api/requests/guild_board_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/stores/user_info.h"
#include "engine/core/scoped.h"
#include "engine/core/timer.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/ui/recycling_list.h"

namespace ostrel {

OSTREL_REGISTER(GuildHomeBbsBaseController, _dragController, _scroller, _footerMessageMode,
                _footerDeleteMode, _footerDeleteDisable);

std::string BbsElapsedTimeText(DateTime now, const std::string& postedAt) {
  return GuildUtil::GetBbsElapsedTimeText(now, AppliDateTimeUtil::StringToDateTime(postedAt));
}

Task<> GuildHomeBbsBaseController::Initialize(Rows<GuildUserModel> guildUsers,
                                              GuildInfoUpdate onGuildInfoUpdate,
                                              bool isDeleteMode) {
  _guildUsers = std::move(guildUsers);
  _onGuildInfoUpdate = std::move(onGuildInfoUpdate);
  _dragController->SetOnPullToRefreshStart(
      Bind(this, [this](bool isTop, std::function<void()> onEnd) {
        OnPullToRefresh(isTop, std::move(onEnd));
      }));
  SetFooters(isDeleteMode);
  SetUpdateTimer(Bind(this, &GuildHomeBbsBaseController::OnUpdateTime));
  BindScroller();
  co_await UpdateBbsMessages(SelectType::LATEST, true);
}

void GuildHomeBbsBaseController::SetFooters(bool) {
  // Trades are put up on the trade page and requests on the donation page; here the footer writes
  // messages, and nothing is deleted.
  _footerMessageMode->SetActive(true);
  _footerDeleteMode->SetActive(false);
}

void GuildHomeBbsBaseController::OnClickUpdate() {
  // At the end of the list the refresh starts at once. Elsewhere the list first travels to its
  // last row, number 29 of 30 rows, and the refresh waits for the jump to complete.
  if (IsScrollTop()) {
    _dragController->StartRefresh(false);
    return;
  }
  JumpToDataIndex(_scroller->RowCount() - 1,
                  Bind(this, [this] { _dragController->StartRefresh(false); }));
}

// This and the two success handlers below only run the callback they are given, which may be
// empty.
void GuildHomeBbsBaseController::OnClickDelete(SwitchingMessage switchingMessage) {
  if (switchingMessage) switchingMessage();
}

void GuildHomeBbsBaseController::OnSuccessStamp(SwitchingMessage switchingMessage) {
  if (switchingMessage) switchingMessage();
}

void GuildHomeBbsBaseController::OnSuccessEnter(SwitchingMessage switchingMessage) {
  if (switchingMessage) switchingMessage();
}

void GuildHomeBbsBaseController::UpdateElapsedTime() {
  _ageClock->now = ServerData::Now();
  ++_ageClock->generation;
}

void GuildHomeBbsBaseController::OnUpdateTime() {
  // The clock moves before the redraw; the other way round the cells would show the ages of the
  // previous tick.
  UpdateElapsedTime();
  _scroller->RefreshActiveCellViews();
}

Task<> GuildHomeBbsBaseController::OnPullToRefresh(bool isTop, std::function<void()> onRefreshEnd) {
  // However the page request ends, the mark stops, and a page that did not come takes its
  // loading row with it.
  bool isMerged = false;
  // Declared after isMerged because locals are destroyed in reverse order, and the guard still
  // reads that flag by reference as it runs.
  const ScopeExit end([this, isTop, &isMerged, &onRefreshEnd] {
    if (isTop && !isMerged) RemoveLoadingRow();
    if (onRefreshEnd) onRefreshEnd();
  });
  if (isTop) {
    InsertLoadingRow();
    co_await UpdateBbsMessages(SelectType::OLD_RANGE, false);
  } else {
    // The list stays where the player left it; what came lies below.
    co_await UpdateBbsMessages(SelectType::LATEST_RANGE, false);
  }
  // Reached only if the awaited update returned normally. An exception skips it, and the guard
  // then sees false.
  isMerged = true;
}

std::string GuildHomeBbsBaseController::MyPlayerId() {
  const auto& user = ServerData::userInfo->user;
  return user ? user->playerId : std::string();
}

GuildHomeBbsBaseController::SelectType GuildHomeBbsBaseController::TakePage(
    bool ok, const ResponseCommonData& common, SelectType selectType) {
  GuildUtil::CheckRequestError(common);
  // A failed LATEST goes on as LATEST_RANGE. A failed OLD_RANGE stays as it is, and a page that
  // succeeded keeps its type.
  return !ok && selectType == SelectType::LATEST ? SelectType::LATEST_RANGE : selectType;
}

void GuildHomeBbsBaseController::StopUpdateTimer() {
  _updateTimerRoutine.Cancel();
  _updateTimerRoutine = {};
}

void GuildHomeBbsBaseController::StartUpdateTimer() {
  // Cancels a running timer first, so that calling this twice leaves one timer and not two.
  StopUpdateTimer();
  _updateTimerRoutine = Timer::Every(this, _UpdateTimerInterval, [this] {
    // Tested at each tick, so the timer may run while no callback is set.
    if (_onTime) _onTime();
  });
}

void GuildHomeBbsBaseController::JumpToDataIndex(int index, std::function<void()> jumpComplete) {
  _scroller->JumpToDataIndex(index, 0.3f, std::move(jumpComplete), Ease::OutQuad, 1);
}

void GuildHomeBbsBaseController::BindScroller() {
  // Lets Initialize run again without a second subscription, which would report each scroll to the
  // drag controller twice.
  if (_isBound) return;
  _isBound = true;
  _scroller->SetDataSource(
      Ref<RecyclingListSource>(*this, static_cast<RecyclingListSource*>(this)));
  _scroller->onValueChanged.Subscribe(this,
                                      [this] { _dragController->OnScrollerScrolled(*_scroller); });
}

float GuildHomeBbsBaseController::CellHeight(const AssetPtr<Template>* prefab) {
  if (!prefab) return 0;
  // Heights are kept by template, so each is measured once. A new key goes in with 0 and gets its
  // real height below through the same iterator.
  const auto [known, isNew] = _cellHeights.try_emplace(prefab->get(), 0.0f);
  if (!isNew) return known->second;
  if (!_measureRoot) {
    // Kept inactive: these only tell the heights of their rows.
    _measureRoot = Node::Create("measure", Ref<Node>(GetNode()));
    _measureRoot->SetActive(false);
  }
  // The row is measured as the template lays it out, with no message in it, and destroyed at once;
  // only its height is kept.
  const auto node = (*prefab)->Instantiate(Ref<Node>(_measureRoot));
  known->second = node->Size().y;
  node->Destroy();
  return known->second;
}

bool GuildHomeBbsBaseController::IsScrollTop() const {
  // True at the far end of the offset, where the last row is, and for a list too short to scroll.
  // With a maximum of 500, an offset of 500 counts and 499 does not.
  return !_scroller->IsScrollable() || _scroller->Offset() >= _scroller->MaxOffset();
}

void GuildHomeBbsBaseController::SetDeleteEnable(bool enable) {
  _isDeleteEnable = enable;
  // The disabling node shows the inverse of the flag, so both are changed here together.
  _footerDeleteDisable->SetActive(!enable);
}

}  // namespace ostrel
