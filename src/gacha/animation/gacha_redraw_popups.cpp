/*
 * Words the keep question by what the draw costs, and shows the redraw question's caution only in
 * the tutorial. Both popups hold the caller's callback and run it on the positive button.
 */
#include "gacha/animation/gacha_redraw_popups.h"

#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GachaRedrawConfirmPopup, _consumeText);
OSTREL_REGISTER(GachaRedrawRetryPopup, _tutorialCaution);

std::string GachaRedrawConfirmPopup::ConsumeMessage(GachaUtil::ConsumeData consume) {
  // Tested first, since each single test below would also match a mixed cost and name only half of
  // it.
  if (consume.currency > 0 && consume.tickets > 0) {
    return "確定するとダイヤとチケットが消費され、カードを獲得します。";
  }
  if (consume.currency > 0) return "確定するとダイヤが消費され、カードを獲得します。";
  if (consume.tickets > 0) return "確定するとチケットが消費され、カードを獲得します。";
  return "確定すると、これらのカードを獲得します。";
}

void GachaRedrawConfirmPopup::SetConsume(GachaUtil::ConsumeData consume) {
  _consumeText->SetText(ConsumeMessage(consume));
}

Task<> GachaRedrawConfirmPopup::OnClickPositive() {
  // Run from a local copy, which stays valid even if the callback replaces the stored one.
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
