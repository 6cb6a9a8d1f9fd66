/*
 * Asks whether the shown member is the right one: Initialize stores the caller's callback and
 * loads the face, and a yes runs the callback.
 */
#include "card/document/member_select_confirm_popup.h"

#include <utility>

#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/cast_loaders.h"

namespace ostrel {

OSTREL_REGISTER(MemberSelectConfirmPopup, _memberImage);

void MemberSelectConfirmPopup::Initialize(int memberId, std::function<void()> callback) {
  _callback = std::move(callback);
  LoaderTalk::LoadTalkIconDefault(memberId, _memberImage);
}

// The popup's own positive action is not called.
Task<> MemberSelectConfirmPopup::OnClickPositive() {
  // A caller may pass no callback.
  if (_callback) _callback();
  return {};
}

}  // namespace ostrel
