/*
 * Runs a tab bar. Initialize collects the tabs, either cloned from three patterns or taken from
 * the existing children, and then shows the first selection. A press arrives in OnClickTab, which
 * moves the selection before it tells the caller; SetSelected called directly changes the look
 * without that callback.
 */
#include "widgets/button/tab_controller.h"

#include "engine/scene/register.h"
#include "widgets/button/tab_button_unit.h"

namespace ostrel {

OSTREL_REGISTER(TabController, _originalParent, _tabButtonUnitLeft, _tabButtonUnitMiddle,
                _tabButtonUnitRight, _instantiateParent, _buttonSize);

void TabController::Initialize(InitData initData) {
  _initData = std::move(initData);
  _tabButtonList.clear();
  if (_initData.tabButtonNameList) {
    CreateTabObje(*_initData.tabButtonNameList);
  } else {
    AdoptChildren();
  }
  SetSelected(_initData.initIndex);
}

void TabController::CreateTabObje(const std::vector<std::string>& names) {
  _instantiateParent->DestroyChildren();
  const int count = std::ssize(names);
  for (int i = 0; i < count; ++i) {
    // Three names give left, middle and right; two give left and right. A single name gives left,
    // because index 0 is tested first.
    const auto& original = i == 0           ? _tabButtonUnitLeft
                           : i == count - 1 ? _tabButtonUnitRight
                                            : _tabButtonUnitMiddle;
    const Ref<TabButtonUnit> tab = Clone(original, _instantiateParent);
    tab->Initialize(i, names[i], Bind(this, &TabController::OnClickTab));
    tab->GetNode().SetSizeDelta(_buttonSize);
    _tabButtonList.push_back(tab);
  }
  _originalParent->SetActive(false);
}

void TabController::AdoptChildren() {
  for (const Ref<Node>& child : _instantiateParent->Children()) {
    const auto tab = child->GetComponent<TabButtonUnit>();
    // Only the callback is set, so the id written in the template has to match the child's
    // position.
    tab->SetCallback(Bind(this, &TabController::OnClickTab));
    _tabButtonList.push_back(tab);
  }
}

void TabController::SetSelected(int id) {
  _currentIndex = id;
  // An id outside the list turns every tab off, yet stays as the current index.
  for (int i = 0; HasTab(i); ++i) _tabButtonList[i]->SetOnOff(i == id);
}

void TabController::OnClickTab(int id) {
  if (id == _currentIndex && !AnswersCurrentTab()) return;
  SetSelected(id);
  // A copy, since the callback may initialise the bar anew.
  if (const auto onClickTab = _initData.onClickTab) onClickTab(id);
}

Ref<BadgeUnit> TabController::GetTabBadgeUnit(int id) const {
  return HasTab(id) ? _tabButtonList[id]->Badge() : nullptr;
}

// Hides or shows one tab without moving the selection or the other tabs' indices.
void TabController::SetActive(int index, bool isActive) {
  if (HasTab(index)) _tabButtonList[index]->SetActive(isActive);
}

}  // namespace ostrel
