/*
 * Writes the id and version texts on a title picture, and hands taps on the picture to whoever set
 * the callback. The id is written anew on every update, so it follows the saves without being
 * told, while the versions change only when a caller passes new ones.
 */
#include "app/title/key_visual.h"

#include "account/user/appli_user_manager.h"
#include "data/saves/local_save_user.h"
#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "service/core/device_util.h"
#include "service/user/local_save_error.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(KeyVisualCommon, _touchMask, _textPlayerId, _textAppVer, _textResourceVer,
                _textMasterVer, OnClickTouchMask);

void KeyVisualCommon::OnClickTouchMask() {
  // Calling an empty std::function throws, so a tap that comes before a callback is set is
  // ignored.
  if (_onClickCallback) _onClickCallback();
}

void KeyVisualCommon::SetPlayerId() {
  std::string text;
  try {
    if (AppliUserManager::IsRegistered()) text = "ID:" + LocalSaveUser::Instance().viewId;
  } catch (const LocalSaveError&) {
    // The title tells the player of saves that cannot be read, and no frame need report it again.
  }
  // Outside the try on purpose: an unregistered player or an unreadable save leaves the text
  // empty, which wipes an id shown earlier.
  _textPlayerId->SetText(text);
}

void KeyVisualCommon::SetAppVer() {
  _textAppVer->SetText(Format("App ver {0}", DeviceUtil::AppliVersion()));
}

void KeyVisualCommon::SetResourceVer(const std::string& version) {
  _textResourceVer->SetText("Resource ver " + version);
}

void KeyVisualCommon::SetMasterVer(const std::string& version) {
  _textMasterVer->SetText("Master ver " + version);
}

OSTREL_REGISTER(KeyVisual, _keyvisualCommon);

void KeyVisual::ShowAnimationStart() {
  GetComponent<Animator>()->SetTrigger("show");
  _isAnimationStarted = true;
}

}  // namespace ostrel
