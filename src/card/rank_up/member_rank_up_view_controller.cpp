/*
 * Loads the pictures of all the rises, then shows them lot by lot. NextShow builds a lot, the
 * first strip to arrive switches on the touch mask, a tap hides the lot, and the first strip to
 * leave brings on the next. _showIndex carries the place from lot to lot, and an empty lot closes
 * the view.
 */
#include "card/rank_up/member_rank_up_view_controller.h"

#include "card/rank_up/member_rank_up_tanzaku_unit.h"
#include "engine/core/bind.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/loaders/common_loaders.h"

namespace ostrel {

OSTREL_REGISTER(MemberRankUpViewController, _tanzakuPrefab, _tanzakuListParent, _touchMaskObj,
                _tanzakuMaxCount, OnClickTouchMask);

Task<> MemberRankUpViewController::OnCreate() {
  _context = GetViewContext<Context>();
  co_await LoadResources();
  NextShow();
}

Task<> MemberRankUpViewController::LoadResources() {
  std::vector<Task<>> loads;
  for (std::size_t i = 0; i < _context->memberRankUpDataList.size(); ++i) {
    loads.push_back(LoadPictures(i));
  }
  return WhenAll(std::move(loads));
}

Task<> MemberRankUpViewController::LoadPictures(std::size_t index) {
  // This reference is held across the awaits below, so the list must not grow or shrink while
  // pictures load.
  MemberRankUpData& data = _context->memberRankUpDataList[index];
  auto strip = LoaderMember::LoadImageTanzaku(data.memberId, nullptr);
  auto name = LoaderMember::LoadImageName2(data.memberId, nullptr);
  auto before = LoaderCommon::LoadMemberRankIcon(data.beforeRankId, nullptr);
  auto after = LoaderCommon::LoadMemberRankIcon(data.rankId, nullptr);
  data.tanzakuSprite = co_await strip;
  data.nameSprite = co_await name;
  data.iconBeforeSprite = co_await before;
  data.iconAfterSprite = co_await after;
}

void MemberRankUpViewController::NextShow() {
  _tanzakuUnitList.clear();
  _tanzakuListParent->DestroyChildren();

  const auto& rises = _context->memberRankUpDataList;
  // With 8 rises and room for 6, the lots hold 6 and 2, and the third call finds none left.
  for (int place = 0; place < _tanzakuMaxCount && _showIndex < rises.size(); ++place) {
    const auto strip = _tanzakuPrefab->Instantiate<MemberRankUpTanzakuUnit>(_tanzakuListParent);
    // Places 0, 2 and 4 come from the upper side, 1, 3 and 5 from the other.
    strip->Initialize(rises[_showIndex++], place % 2 == 0);
    _tanzakuUnitList.push_back(strip);
  }
  if (_tanzakuUnitList.empty()) return CloseProcess();

  _isShowAnimationEnd = false;
  for (const auto& strip : _tanzakuUnitList) {
    strip->Show(Bind(this, &MemberRankUpViewController::OnStripShown));
  }
}

void MemberRankUpViewController::OnStripShown() {
  // Strips that arrive later find the flag set, so they cannot switch the mask on again after a
  // tap has removed it.
  if (!std::exchange(_isShowAnimationEnd, true)) _touchMaskObj->SetActive(true);
}

void MemberRankUpViewController::OnClickTouchMask() {
  // Off before the strips leave, so a second tap cannot hide the same lot again.
  _touchMaskObj->SetActive(false);
  HideAnimation();
}

void MemberRankUpViewController::HideAnimation() {
  _isHideAnimationEnd = false;
  for (const auto& strip : _tanzakuUnitList) {
    strip->Hide(Bind(this, &MemberRankUpViewController::OnStripHidden));
  }
}

Task<> MemberRankUpViewController::OnStripHidden() {
  if (std::exchange(_isHideAnimationEnd, true)) co_return;
  // This runs from a strip's hide callback, and NextShow destroys the strips. The wait lets that
  // callback return first.
  co_await NextFrame(DestroyToken());
  NextShow();
}

void MemberRankUpViewController::CloseProcess() {
  if (std::exchange(_isClosed, true)) return;
  if (_context->onClose) _context->onClose();
  Close(Status::SUCCESS_CLOSE);
}

}  // namespace ostrel
