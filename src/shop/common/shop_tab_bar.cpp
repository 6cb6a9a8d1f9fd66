/*
 * Drives the shared parts of the shop tabs: labels, dots and the scroll to a tapped tab. Dots are
 * added one per tab and later found by key index, not by their place in the list.
 */
#include "shop/common/shop_tab_bar.h"

#include <algorithm>
#include <utility>

#include "data/rules/data_convert_util.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shop/shop_util.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(ShopTabLabel, _nameText, _iconImage, _badgeObj);
OSTREL_REGISTER(ShopTabPosition, _onObj, _offObj);
OSTREL_REGISTER(ShopTabBaseCell, offsetY, _label, _currentObj);
OSTREL_REGISTER(ShopTabBar, _scrollView, _positionParent, _positionPrefab, _nowTabLabel,
                _touchMask);

void ShopTabLabel::SetData(std::string_view name, const DataConvertUtil::RewardData* consumeItem,
                           bool isBadge) {
  _nameText->SetText(std::string(name));
  _badgeObj->SetActive(isBadge);
  _iconImage->GetNode().SetActive(consumeItem != nullptr);
  // Leaves before nowMasterId changes, so the hidden icon keeps its picture and the same item
  // needs no new load later.
  if (!consumeItem) return;
  // Only the master id is compared: what the tabs take never shares an id across kinds.
  if (std::exchange(nowMasterId, consumeItem->masterId) == consumeItem->masterId) return;
  ShopUtil::SetImage(_iconImage, consumeItem->rewardType, consumeItem->masterId);
}

void ShopTabPosition::Initialize(int keyIndex, bool isSelect) {
  _keyIndex = keyIndex;
  SetOnOff(isSelect);
}

void ShopTabPosition::SetOnOff(bool isSelect) {
  _onObj->SetActive(isSelect);
  _offObj->SetActive(!isSelect);
}

void ShopTabBaseCell::UpdatePosition(float position) {
  const Vec2 place = GetNode().AnchoredPosition();
  // With offsetY 600, position 0 gives 600, 0.5 gives 0 and 1 gives -600; 1.3 is clamped and stays
  // at -600.
  const float y = offsetY - 2 * offsetY * std::clamp(position, 0.0f, 1.0f);
  GetNode().SetAnchoredPosition({place.x, y});
}

void ShopTabBar::AddPosition(int keyIndex) {
  const Ref<ShopTabPosition> marker = Clone(_positionPrefab, _positionParent);
  marker->GetNode().SetActive(true);
  marker->Initialize(keyIndex, false);
  _positions.push_back(marker);
}

void ShopTabBar::SelectPosition(int keyIndex) {
  // Every dot is rewritten, so the old one goes out without being remembered; an unknown key turns
  // all of them off.
  for (const auto& marker : _positions) marker->SetOnOff(marker->keyIndex() == keyIndex);
}

void ShopTabBar::SetLoop(bool isLoop) {
  _scrollView->FocusOnScrollView().SetLoop(isLoop);
}

Task<> ShopTabBar::ScrollToTab(int index) {
  _touchMask->SetActive(true);
  auto& pager = _scrollView->FocusOnScrollView();
  // Has to precede the scroll, or the tabs passing the centre on the way would be selected one by
  // one.
  pager.SetUpdateSelectionWhileScrolling(false);
  _scrollView->SetSelectCell(index, FocusOnScrollView::ANIMATION_DURATION);
  // Waits exactly as long as the scroll runs, so selection and taps come back when the tab has
  // arrived.
  co_await Delay(FocusOnScrollView::ANIMATION_DURATION, DestroyToken());
  pager.SetUpdateSelectionWhileScrolling(true);
  _touchMask->SetActive(false);
}

}  // namespace ostrel
