/*
 * Spends fan-up items on one member. Tapping a portrait selects it in the strip and opens the item
 * popup, whose cells write the chosen quantities into records shared with the popup's list. On OK
 * the page copies that list, asks for confirmation and posts it; only when the server accepts do
 * the animation and the rank-up views follow, with touches blocked meanwhile. The later steps are
 * not handed a member: they ask CurrentMember, which reads the strip.
 */
#include "card/list/card_artist_rank_fan_up_page.h"

#include <algorithm>

#include "data/api/requests/card_requests.h"
#include "data/common/reward_type.h"
#include "data/stores/card_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/temp_data.h"
#include "data/stores/user_info.h"
#include "engine/anim/animator.h"
#include "engine/core/completion_source.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "service/core/string_util.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/loaders/common_loaders.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/number/selection_input_number_unit.h"
#include "widgets/popup/message_popup.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr std::string_view kFanUpItemType = "FanUp";
// The seconds in which a tapped portrait scrolls to the middle.
constexpr float kSelectSeconds = 0.35f;

}  // namespace

// Sums effect times quantity, so an item at 0 adds nothing: 3 of effect 100 and 1 of effect 500
// give 800. The popup's total and the confirmation text both use it and so agree.
int SumFanUpValue(const std::vector<std::shared_ptr<FanUpItemCellData>>& dataList) {
  int total = 0;
  for (const auto& data : dataList) total += data->master->effect * data->quantity;
  return total;
}

OSTREL_REGISTER(CardArtistRankFanUpMemberCell, _scrollAnimator, _memberImage,
                _memberImageForAnimation, _fanUpAnimationCtrl, OnClick);

void CardArtistRankFanUpMemberCell::UpdateContent(const std::shared_ptr<CellItemData>& item) {
  const auto next = std::dynamic_pointer_cast<Data>(item);
  // The same member again only swaps the record, which keeps the loaded pictures and takes the new
  // onClick.
  if (_data && next && _data->master->id == next->master->id) {
    _data = next;
    return;
  }
  _data = next;
  UpdateView();
}

Task<> CardArtistRankFanUpMemberCell::UpdateView() {
  // Both pictures hang on one token, renewed for each new member and tied to the cell's
  // destruction, since a cell can be given another member while loads still run.
  const CancellationToken ct = _cancellation.Renew({DestroyToken()});
  const int memberId = _data->master->id;
  LoaderMember::LoadImageL(memberId, "a", _memberImage, ct);
  co_await LoaderMember::LoadImageL(memberId, "b", _memberImageForAnimation, ct);
}

// The state is sampled at the cell's place in the strip, never run.
void CardArtistRankFanUpMemberCell::UpdatePosition(float position) {
  FocusOnCell::UpdatePosition(position);
  if (!_scrollAnimator) return;
  if (_scrollAnimator->IsActiveAndEnabled()) _scrollAnimator->Play("scroll", position);
  _scrollAnimator->SetSpeed(0);
}

void CardArtistRankFanUpMemberCell::OnClick() {
  if (_data && _data->onClick) _data->onClick(*_data);
}

void CardArtistRankFanUpMemberCell::FanUpAnimation(std::function<void()> onEnd) {
  _fanUpAnimationCtrl->AnimationStart(std::move(onEnd));
}

OSTREL_REGISTER(FanUpItemCell, _iconUnit, _textName, _selectionInputNumberUnit);

void FanUpItemCell::UpdateContent(const std::shared_ptr<CellItemData>& item) {
  const auto next = std::dynamic_pointer_cast<Data>(item);
  if (_data && next && _data->master->id == next->master->id) return;
  _data = next;
  const int held = ServerData::userItem->GetNumberByItemId(_data->master->id);
  _iconUnit->SetData(
      {.rewardType = RewardType::ITEM, .masterId = _data->master->id, .count = held});
  _textName->SetText(_data->master->name);
  _selectionInputNumberUnit->callBackInteger = Bind(this, &Self::OnChangeNumber);
  _selectionInputNumberUnit->SetMinMax(0, static_cast<float>(held), false, true);
  // The number is put back from the record, since a cell that now serves another item must show
  // what was chosen for that one.
  _selectionInputNumberUnit->SetCurrentNumber(static_cast<float>(_data->quantity), false, true);
}

// The record is the same object that the popup keeps in dataList, so a choice outlives the cell's
// reuse. quantity has to be written before onChange, which recounts the total from the records.
void FanUpItemCell::OnChangeNumber(int number) {
  if (!_data) return;
  _data->quantity = number;
  if (_data->onChange) _data->onChange();
}

OSTREL_REGISTER(ArtistRankItemUsePopup, _scrollRectView, _textUpValue);

// Hands the same shared records to the list and to dataList. Indexes count only the matching rows:
// if rows 2 and 5 of the table match, they get 0 and 1. The last call shows a total of 0 and so
// starts with the OK button disabled.
void ArtistRankItemUsePopup::Initialize(std::function<void()> onClickOk) {
  _onClickOk = std::move(onClickOk);
  dataList.clear();
  CellItems items;
  for (const auto& item : MasterDataAccessor::item.All()) {
    if (item->type != kFanUpItemType) continue;
    auto data = std::make_shared<FanUpItemCellData>(static_cast<int>(dataList.size()));
    data->master = item;
    data->onChange = Bind(this, &Self::UpdateFanUpValueView);
    dataList.push_back(data);
    items.push_back(data);
  }
  _scrollRectView->UpdateContents(std::move(items));
  UpdateFanUpValueView();
}

void ArtistRankItemUsePopup::UpdateFanUpValueView() {
  const int total = SumFanUpValue(dataList);
  _textUpValue->SetFormatText("ファン数+{0}人", total);
  SetPositiveButtonEnable(total > 0);
}

Task<> ArtistRankItemUsePopup::OnClickPositive() {
  if (_onClickOk) _onClickOk();
  return BasePopup::OnClickPositive();
}

OSTREL_REGISTER(CardArtistRankFanUpPrefabSceneController, _scrollView, _listParent, _imageName,
                _artistRankIcon, _textFanNumber, _touchLimitMask);

Task<> CardArtistRankFanUpPrefabSceneController::OnCreate() {
  _dataList.clear();
  for (const auto& member : MemberMasterAccessor::GetAvailableList()) {
    CardArtistRankFanUpMemberCellData& record = _dataList.emplace_back();
    // index and id are both the position in the list, 0 for the first member, and not the member's
    // id; OnClick passes id to SetSelectCell.
    record.index = static_cast<int>(_dataList.size()) - 1;
    record.id = record.index;
    record.master = member;
    record.onClick = Bind(this, &Self::OnClick);
  }
  _touchLimitMask->SetActive(false);
  _scrollView->SetOnChangeCallback(Bind(this, &Self::OnChangeDeck));
  _scrollView->Initialize(_dataList, 0);
  UpdateMemberInfoView();
  return {};
}

void CardArtistRankFanUpPrefabSceneController::OnChangeDeck(int /*index*/) {
  UpdateMemberInfoView();
}

const DTOMember& CardArtistRankFanUpPrefabSceneController::CurrentMember() const {
  // Keeps the strip's index inside the list: with 3 members, -1 gives 0 and 3 gives 2. The inner
  // max stops the upper bound from falling below the lower one, which std::clamp does not allow.
  // An empty list makes at() throw, so callers need at least one member.
  const int index = std::clamp(_scrollView->CurrentIndex(), 0,
                               std::max(0, static_cast<int>(_dataList.size()) - 1));
  return *_dataList.at(index).master;
}

Task<> CardArtistRankFanUpPrefabSceneController::UpdateMemberInfoView() {
  if (_dataList.empty()) co_return;
  // The strip can move on while images load, so each update renews the token. The fan count needs
  // no load and is set before the first wait.
  const CancellationToken ct = _imageLoadTaskCancellation.Renew({DestroyToken()});
  const int memberId = CurrentMember().id;
  // A member without a row of the player's counts as none of her fans yet, at the first rank.
  const auto row = ServerData::userMember->GetByMasterId(memberId);
  _textFanNumber->SetFormatText("{0}人", row ? row->fan : 0);
  co_await LoaderMember::LoadImageName(memberId, _imageName, ct);
  co_await LoaderCommon::LoadMemberRankIcon(row ? row->gradeMemberRankId : 1, _artistRankIcon, ct);
}

void CardArtistRankFanUpPrefabSceneController::OnClick(
    const CardArtistRankFanUpMemberCellData& data) {
  _scrollView->SetSelectCell(data.id, kSelectSeconds);
  ShowArtistRankItemUsePopup();
}

void CardArtistRankFanUpPrefabSceneController::ShowArtistRankItemUsePopup() {
  AppliUiPopupManager::Show<ArtistRankItemUsePopup>(
      ArtistRankItemUsePopup::kPrefab, Bind(this, [this](ArtistRankItemUsePopup& popup) {
        const Ref<ArtistRankItemUsePopup> ref(popup);
        popup.Initialize(Bind(this, [this, ref] {
          if (!ref) return;
          // Copying the vector shares the records with the page, so the choices stay available
          // after the popup is gone.
          _fanUpItemDataList = ref->dataList;
          ShowConfirmPopup();
        }));
      }));
}

Task<> CardArtistRankFanUpPrefabSceneController::ShowConfirmPopup() {
  const int total = SumFanUpValue(_fanUpItemDataList);
  const auto popup = co_await AppliUiPopupManager::ShowSimpleMessagePopup(
      "確認",
      Format("{0}のファン人数を{1}人UPします。<br>よろしいですか？", CurrentMember().name, total),
      true, true, "", "", {}, Bind(this, [this] { UseItems(); }));
  if (popup) popup->SetPlainDigits(true);
}

Task<bool> CardArtistRankFanUpPrefabSceneController::PostItemUse() {
  const auto request = std::make_shared<MemberRankUpRequest>();
  request->requestBody.memberId = CurrentMember().id;
  for (const auto& data : _fanUpItemDataList) {
    request->requestBody.consumeItems.push_back(
        {.itemId = data->master->id, .quantity = data->quantity});
  }
  co_await request->Post();
  if (!request->ok) {
    const std::string& reason = request->GetResultCommon().ed;
    ShowToast(reason.empty() ? "ファン人数を増やせませんでした" : reason);
  }
  co_return request->ok;
}

// A refused use leaves the page as it was: no block, no animation and no celebration.
Task<> CardArtistRankFanUpPrefabSceneController::UseItems() {
  // The rank is copied to an int before the post, because the celebration needs the old rank and
  // the post may change the stored user.
  const auto before = ServerData::userInfo->user;
  const int beforeRank = before ? before->rank : 1;
  if (!co_await PostItemUse()) co_return;
  _touchLimitMask->SetActive(true);
  CompletionSource<> animationEnd;
  // The wait below ends only when FanUpAnimation calls back, so that method must do so on every
  // path; otherwise the mask would stay on.
  FanUpAnimation([animationEnd] { animationEnd.SetResult(); });
  co_await animationEnd.GetTask();
  if (ServerData::userMember->IsAnyMemberRankUp()) co_await AppliUiViewManager::MemberRankUp();
  if (TempData::artistRankUpReward.IsExistData()) {
    co_await AppliUiViewManager::ArtistRankUp(beforeRank);
  }
  // The page keeps its old figures until the celebrations are over.
  UpdateMemberInfoView();
  _touchLimitMask->SetActive(false);
}

// Plays on the current member's cell, if the strip has one at present. With no such cell the
// callback runs at once, so the caller's wait still ends. callback is moved only on the path that
// returns, so it is still whole at the last line.
void CardArtistRankFanUpPrefabSceneController::FanUpAnimation(std::function<void()> callback) {
  const int memberId = CurrentMember().id;
  for (const auto& cell : _listParent->GetComponentsInChildren<CardArtistRankFanUpMemberCell>()) {
    if (cell->data() && cell->data()->master->id == memberId) {
      cell->FanUpAnimation(std::move(callback));
      return;
    }
  }
  callback();
}

}  // namespace ostrel
