#include "circle/board/guild_home_bbs_base_controller.h"

#include <algorithm>

#include "circle/facade/guild_util.h"
#include "data/api/requests/guild_board_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/stores/user_stores.h"
#include "engine/core/scoped.h"
#include "engine/core/timer.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/ui/recycling_list.h"
#include "widgets/animation_controller.h"

namespace ostrel {

OSTREL_REGISTER(GuildHomeBbsCommonRefresh, _iconObj, _loadingAnimation, _rectTransform);
OSTREL_REGISTER(GuildHomeBbsBaseDragController, refreshBorder, _scroller, _refreshTop,
                _refreshButtom);
OSTREL_REGISTER(GuildHomeBbsBaseController, _dragController, _scroller, _footerMessageMode,
                _footerDeleteMode, _footerDeleteDisable);
OSTREL_REGISTER(GuildHomeBbsDeleteConfirmPopup);

std::string BbsElapsedTimeText(DateTime now, const std::string& postedAt) {
  return GuildUtil::GetBbsElapsedTimeText(now, AppliDateTimeUtil::StringToDateTime(postedAt));
}

// --- The mark of a pull ---

void GuildHomeBbsCommonRefresh::SetPosition(float position) {
  _rectTransform->SetAnchoredPosition({_rectTransform->AnchoredPosition().x, position});
}

void GuildHomeBbsCommonRefresh::AnimationStart(bool isLoading) {
  _iconObj->SetActive(!isLoading);
  _loadingAnimation->SetActive(isLoading);
  if (isLoading) _loadingAnimation->AnimationStart();
}

// --- Pulls ---

void GuildHomeBbsBaseDragController::Awake() {
  // The list takes the drags itself; its state each frame tells when one begins and ends.
  _dragWatch = Timer::Watch(
      this, [this] { return _scroller->IsDragging(); },
      [this](bool isDragging) {
        if (isDragging) {
          OnBeginDrag();
        } else if (_isDragging) {
          OnEndDrag();
        }
      });
  _refreshTop->SetActive(false);
  _refreshButtom->SetActive(false);
}

Ref<GuildHomeBbsCommonRefresh> GuildHomeBbsBaseDragController::Indicator() const {
  return _pullDirection == PullDirection::Top ? _refreshTop : _refreshButtom;
}

void GuildHomeBbsBaseDragController::OnBeginDrag() {
  // Also during a refresh: a second release beyond the border asks again.
  _isDragging = true;
  _isRefresh = false;
  _pullStep = PullStep::None;
}

void GuildHomeBbsBaseDragController::OnScrollerScrolled(RecyclingList& scroller) {
  if (_pullStep == PullStep::Refresh) return;
  const float y = scroller.Offset();
  const float scrollSize = scroller.MaxOffset();
  if (_isDragging) {
    if (y > scrollSize) {
      _pullDirection = PullDirection::Buttom;
    } else if (y < 0) {
      _pullDirection = PullDirection::Top;
    }
  }
  float offset = 0;
  if (_pullDirection == PullDirection::Buttom) {
    offset = y - scrollSize;
    _isRefresh = _isDragging && offset >= refreshBorder;
  } else {
    offset = y;
    _isRefresh = _isDragging && offset <= -refreshBorder;
  }
  if (_pullStep == PullStep::Pull) {
    OnPulling(offset);
  } else {
    OnPullStart(offset);
    _pullStep = PullStep::Pull;
  }
}

void GuildHomeBbsBaseDragController::OnPullStart(float offset) {
  const auto indicator = Indicator();
  indicator->SetPosition(offset);
  indicator->SetActive(true);
  indicator->AnimationStart(false);
}

void GuildHomeBbsBaseDragController::OnPulling(float offset) {
  if (_pullDirection == PullDirection::Buttom) {
    _refreshButtom->SetPosition(std::min(offset, refreshBorder));
  } else {
    _refreshTop->SetPosition(std::max(offset, -refreshBorder));
  }
}

void GuildHomeBbsBaseDragController::OnEndDrag() {
  _isDragging = false;
  if (_pullStep == PullStep::None) return;
  if (!_isRefresh) {
    // The mark stays and follows the list as it springs back.
    _pullStep = PullStep::None;
    return;
  }
  OnRefreshStart();
  _pullStep = PullStep::Refresh;
  if (_onPullToRefreshStart) {
    _onPullToRefreshStart(_pullDirection == PullDirection::Top,
                          Bind(this, &GuildHomeBbsBaseDragController::OnRefreshEnd));
  }
}

void GuildHomeBbsBaseDragController::OnRefreshStart() {
  const auto indicator = Indicator();
  indicator->SetPosition(_pullDirection == PullDirection::Top ? -refreshBorder : refreshBorder);
  indicator->SetActive(true);
  indicator->AnimationStart(true);
}

void GuildHomeBbsBaseDragController::StartRefresh(bool isTop) {
  _pullStep = PullStep::Refresh;
  _pullDirection = isTop ? PullDirection::Top : PullDirection::Buttom;
  OnRefreshStart();
  if (_onPullToRefreshStart) {
    _onPullToRefreshStart(isTop, Bind(this, &GuildHomeBbsBaseDragController::OnRefreshEnd));
  }
}

void GuildHomeBbsBaseDragController::OnRefreshEnd() {
  const auto indicator = Indicator();
  indicator->SetPosition(0);
  indicator->SetActive(false);
  _pullStep = PullStep::None;
  _isRefresh = false;
}

// --- The tabs' base ---

Task<> GuildHomeBbsBaseController::Initialize(Rows<GuildUserModel> guildUsers,
                                              GuildInfoUpdate onGuildInfoUpdate,
                                              bool isDeleteMode) {
  _guildUsers = std::move(guildUsers);
  _onGuildInfoUpdate = std::move(onGuildInfoUpdate);
  MeasureCells();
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
  if (IsScrollTop()) {
    _dragController->StartRefresh(false);
    return;
  }
  JumpToDataIndex(_scroller->RowCount() - 1,
                  Bind(this, [this] { _dragController->StartRefresh(false); }));
}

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
  UpdateElapsedTime();
  _scroller->RefreshActiveCellViews();
}

Task<> GuildHomeBbsBaseController::OnPullToRefresh(bool isTop, std::function<void()> onRefreshEnd) {
  // However the page request ends, the mark stops, and a page that did not come takes its
  // loading row with it.
  bool isMerged = false;
  const ScopeExit end([this, isTop, &isMerged, &onRefreshEnd] {
    if (isTop && !isMerged) RemoveLoadingRow();
    if (onRefreshEnd) onRefreshEnd();
  });
  if (isTop) {
    InsertLoadingRow();
    co_await UpdateBbsMessages(SelectType::OLD_RANGE, false);
  } else {
    // A player who stands at the newest post, as after sending a stamp, goes on to what came.
    co_await UpdateBbsMessages(SelectType::LATEST_RANGE, IsScrollTop());
  }
  isMerged = true;
}

std::string GuildHomeBbsBaseController::MyPlayerId() {
  const auto& user = ServerData::userInfo->user;
  return user ? user->playerId : std::string();
}

GuildHomeBbsBaseController::SelectType GuildHomeBbsBaseController::TakePage(
    bool ok, const ResponseCommonData& common, SelectType selectType) {
  GuildUtil::CheckRequestError(common);
  return !ok && selectType == SelectType::LATEST ? SelectType::LATEST_RANGE : selectType;
}

void GuildHomeBbsBaseController::StopUpdateTimer() {
  _updateTimerRoutine.Cancel();
  _updateTimerRoutine = {};
}

void GuildHomeBbsBaseController::StartUpdateTimer() {
  StopUpdateTimer();
  _updateTimerRoutine = Timer::Every(this, _UpdateTimerInterval, [this] {
    if (_onTime) _onTime();
  });
}

void GuildHomeBbsBaseController::JumpToDataIndex(int index, std::function<void()> jumpComplete) {
  _scroller->JumpToDataIndex(index, 0.3f, std::move(jumpComplete), Ease::OutQuad, 1);
}

void GuildHomeBbsBaseController::BindScroller() {
  if (_isBound) return;
  _isBound = true;
  _scroller->SetDataSource(
      Ref<RecyclingListSource>(*this, static_cast<RecyclingListSource*>(this)));
  _scroller->onValueChanged.Subscribe(this,
                                      [this] { _dragController->OnScrollerScrolled(*_scroller); });
}

float GuildHomeBbsBaseController::MeasureHeight(const AssetPtr<Template>& prefab) {
  if (!_measureRoot) {
    // Kept inactive: these only tell the heights of their rows.
    _measureRoot = Node::Create("measure", Ref<Node>(GetNode()));
    _measureRoot->SetActive(false);
  }
  const auto node = prefab->Instantiate(Ref<Node>(_measureRoot));
  const float height = node->Size().y;
  node->Destroy();
  return height;
}

bool GuildHomeBbsBaseController::IsScrollTop() const {
  return !_scroller->IsScrollable() || _scroller->Offset() >= _scroller->MaxOffset();
}

void GuildHomeBbsBaseController::SetDeleteEnable(bool enable) {
  _isDeleteEnable = enable;
  _footerDeleteDisable->SetActive(!enable);
}

// --- Deleting ---

void GuildHomeBbsDeleteConfirmPopup::Initialize(std::vector<std::string> deleteIds,
                                                Callback onSuccess) {
  _deleteIds = std::move(deleteIds);
  _onSuccess = std::move(onSuccess);
}

Task<std::shared_ptr<GuildBbsDeleteResponse>> GuildHomeBbsDeleteConfirmPopup::BbsDeleteRequest(
    std::vector<std::string> bbsIds) {
  const auto request = std::make_shared<GuildBbsDeleteRequest>();
  request->requestBody.bbsIds = std::move(bbsIds);
  const auto answer = co_await request->Post();
  GuildUtil::CheckRequestError(request->GetResultCommon());
  co_return request->ok ? answer : nullptr;
}

Task<> GuildHomeBbsDeleteConfirmPopup::OnClickPositive() {
  if (_isSending) co_return;
  _isSending = true;
  std::shared_ptr<GuildBbsDeleteResponse> answer;
  // A refusal keeps the posts on the server, so they stay on the board too; a refusal that the
  // player could only close closes this as well.
  const ScopeExit close([this, &answer] { Close(answer != nullptr); });
  answer = co_await BbsDeleteRequest(_deleteIds);
  if (answer) CallIfSet(_onSuccess);
}

}  // namespace ostrel
