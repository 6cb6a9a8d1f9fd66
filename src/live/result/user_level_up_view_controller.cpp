/*
 * Fills the view from its context while it is being created and starts the animation, whose end
 * then leads to the closing of the view.
 */
#include "live/result/user_level_up_view_controller.h"

#include <algorithm>

#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "engine/core/bind.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "widgets/animation_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(UserLevelUpViewController, _animCtrl, _numSprites, _numImages, _beforeStaminaText,
                _afterStaminaText);

Task<> UserLevelUpViewController::OnCreate() {
  _context = GetViewContext<Context>();
  const int refill = ConstantMasterAccessor::GetIntValue(ConstantId::kStaminaAutoRecoveryMax);
  // The old stamina is worked back from the new: 130 after a refill of 100 shows 30. The floor of
  // 0 keeps 80 from showing as -20.
  _beforeStaminaText->SetText(std::max(0, _context->afterStamina - refill));
  _afterStaminaText->SetText(_context->afterStamina);
  ShowLevel(_context->level);
  _animCtrl->AnimationStart(Bind(this, &UserLevelUpViewController::OnAnimationEnd));
  return {};
}

void UserLevelUpViewController::ShowLevel(int level) {
  const std::string digits = std::to_string(level);
  for (std::size_t place = 0; place < _numImages.size(); ++place) {
    // Level 42 puts 4 and 2 in the first two images and hides the rest. The digit itself is the
    // index, so _numSprites must hold 0 to 9 in order.
    _numImages[place]->SetActive(place < digits.size());
    if (place < digits.size()) _numImages[place]->SetSprite(_numSprites.at(digits[place] - '0'));
  }
}

Task<> UserLevelUpViewController::OnAnimationEnd() {
  co_await NextFrame(DestroyToken());
  CloseProcess();
}

void UserLevelUpViewController::CloseProcess() {
  // The flag is set before onClose runs, so a second call, even from within onClose, does nothing.
  if (std::exchange(_isClosed, true)) return;
  if (_context->onClose) _context->onClose();
  Close(Status::SUCCESS_CLOSE);
}

}  // namespace ostrel
