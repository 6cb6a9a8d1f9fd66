/*
 * Asks for confirmation and reports whether the live continues, so the positive button, which
 * agrees to retire, sends false.
 */
#include "live/pause/retire_popup.h"

#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(RetirePopup, _message);

void RetirePopup::Initialize(std::function<void(bool)> action, bool isAuto) {
  _onClickCallback = std::move(action);
  _isAuto = isAuto;
  // Both texts warn that retiring forfeits the live's rewards; only the question differs.
  _message->SetText(
      isAuto ? "オートライブを中断しますか？\n※リタイアした場合、ライブ報酬を獲得できません。"
             : "ライブをリタイアしますか？\n※リタイアした場合、ライブ報酬を獲得できません。");
}

Task<> RetirePopup::OnClickPositive() {
  _onClickCallback(false);
  Close(true);
  return {};
}

Task<> RetirePopup::OnClickNegative() {
  if (_isAuto) _onClickCallback(true);
  Close(true);
  return {};
}

}  // namespace ostrel
