// What other features reach of the home and its settings.
#include "shell/doors/mypage_doors.h"

#include "engine/scene/scene.h"
#include "mypage/home/mypage_bg.h"
#include "mypage/notes_timing_popup.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel {

// Covers each MypageBg that the scene search returns; when it finds none, the loop does nothing.
void MypageDoor::UpdateAllMypageBg() {
  for (const auto& bg : Scene::FindAll<MypageBg>()) bg->UpdateInfo({});
}

// Completes once Initialize has finished, not when the player closes the popup, so a caller gets
// it still open.
Task<Ref<BasePopup>> MypageDoor::NotesTiming(std::function<void(int timing)> onChangeCallback) {
  const Ref<NotesTimingPopup> popup =
      co_await AppliUiPopupManager::Show<NotesTimingPopup>(NotesTimingPopup::kPrefab);
  co_await popup->Initialize(std::move(onChangeCallback));
  co_return popup;
}

}  // namespace ostrel
