#include "story/player/menu_controller.h"

#include "data/api/requests/story_requests.h"
#include "data/rules/story_util.h"
#include "data/stores/server_data.h"
#include "data/stores/story_stores.h"
#include "engine/core/bind.h"
#include "engine/core/cancellation.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "story/player/movie_component.h"
#include "story/player/story_play_popups.h"
#include "story/story_play_scheduler.h"
#include "widgets/animation_controller.h"
#include "widgets/button/base_button.h"

namespace ostrel {
namespace {

// Far enough to be out of sight on any screen.
constexpr float kHiddenY = 10000;

}  // namespace

OSTREL_REGISTER(MenuController, _animCtrl, _favoriteOn, _favoriteOff, _buttonAuto, _autoIconImage,
                _autoOnSprite, _autoOffSprite, OnClickOpenClose, OnClickSkip, OnClickAuto,
                OnClickLog, OnClickUIHide, OnClickFavorite);

void MenuController::Initialize(InitData initData) {
  _initData = std::move(initData);
  const auto& context = *_initData.context;
  const auto row = ServerData::userStoryMain->GetByPartChapter(context.partId, context.chapterId);
  _isFavorite = row && StoryUtil::IsFavorite(*row, context.episodeId);
  UpdateButtonFavorite();
  UpdateAutoButton(false);
}

void MenuController::UpdateButtonFavorite() {
  _favoriteOn->SetActive(_isFavorite);
  _favoriteOff->SetActive(!_isFavorite);
}

void MenuController::UpdateAutoButton(bool isAutoOn) {
  _buttonAuto->SetOnOff(isAutoOn);
  _autoIconImage->SetSprite(isAutoOn ? _autoOnSprite : _autoOffSprite);
}

void MenuController::Show() {
  GetNode().SetAnchoredPosition({0, 0});
}

void MenuController::Hide() {
  GetNode().SetAnchoredPosition({0, kHiddenY});
}

void MenuController::OnClickOpenClose() {
  if (_animCtrl->IsAnimating()) return;
  const bool willOpen = !_isOpen;
  // A closed menu leaves the stage, so that its buttons take no tap. Deactivated by the animation
  // itself, it would never have reached the animation's end, and the button would open it no more.
  _animCtrl->AnimationStart(willOpen ? "open" : "close", Bind(this, [this, willOpen] {
                              _isOpen = willOpen;
                              if (!willOpen) _animCtrl->SetActive(false);
                            }));
}

Task<> MenuController::OnClickSkip() {
  co_await AppliUiPopupManager::Show<StorySkipPopup>(
      MovieComponent::kSkipPopup, [skip = Bind(this, &MenuController::OnSkipConfirmed)](
                                      StorySkipPopup& popup) { popup.SetData(skip); });
}

// The story goes on from where the skip lands, so the menu folds away, as a tap on its button
// would fold it.
void MenuController::OnSkipConfirmed() {
  if (_isOpen) OnClickOpenClose();
  if (const auto callback = _initData.onSkipSelected) callback();
}

void MenuController::OnClickAuto() {
  if (const auto callback = _initData.onClickAuto) callback();
}

void MenuController::OnClickLog() {
  if (const auto callback = _initData.onClickLog) callback();
}

void MenuController::OnClickUIHide() {
  if (const auto callback = _initData.onClickUIHide) callback();
}

Task<> MenuController::OnClickFavorite() {
  // A second tap while the first is on its way would send the old mark before the answer.
  if (_isFavoriteSending) co_return;
  const ScopedFlag sending(_isFavoriteSending);
  const bool isFavorite = !_isFavorite;
  SetFavorite(isFavorite);
  // The server keeps the old mark unless it takes the new one, and so does the menu.
  Rollback putBack([this, isFavorite] { SetFavorite(!isFavorite); });
  const auto& context = *_initData.context;
  const bool isTaken =
      co_await PostRequestOk<StoryMainFavoriteRequest>({.typeId = context.typeId,
                                                        .partId = context.partId,
                                                        .chapterId = context.chapterId,
                                                        .storyId = context.episodeId,
                                                        .isFavorite = isFavorite ? 1 : 0});
  if (isTaken) putBack.Keep();
}

void MenuController::SetFavorite(bool isFavorite) {
  _isFavorite = isFavorite;
  UpdateButtonFavorite();
}

}  // namespace ostrel
