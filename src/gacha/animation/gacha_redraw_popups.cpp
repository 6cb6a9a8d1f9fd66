#include "gacha/animation/gacha_redraw_popups.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(GachaRedrawConfirmPopup);
OSTREL_REGISTER(GachaRedrawRetryPopup, _tutorialCaution);

Task<> GachaRedrawConfirmPopup::OnClickPositive() {
  if (const auto callback = _onClickPositive) callback();
  return {};
}

void GachaRedrawRetryPopup::SetData(Data data) {
  _data = std::move(data);
  _tutorialCaution->SetActive(_data.isTutorial);
}

Task<> GachaRedrawRetryPopup::OnClickPositive() {
  if (const auto callback = _data.onClickPositive) callback();
  return {};
}

}  // namespace ostrel
