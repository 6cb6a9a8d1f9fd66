// Stands in for the parts of the game that do not exist yet. This file only shrinks.
#include "data/api/answer_effects.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/card/card_detail_unit.h"
#include "widgets/popup/simple_error_popup.h"

namespace ostrel {
namespace {

void Unbuilt() {
  ShowToast("未実装");
}

}  // namespace

Task<Ref<StaminaRecoveryPopup>> AppliUiPopupManager::ShowStaminaRecoveryPopup(int) {
  Unbuilt();
  co_return nullptr;
}

Task<Ref<BasePopup>> AppliUiPopupManager::ShowReleaseContentConditionPopup(std::string) {
  Unbuilt();
  co_return nullptr;
}

void AbandonFirstRun() {
  Unbuilt();
}

void UpdateCardDetailBaseInfo(const Ref<Node>& panel, const DTOCard&, const UserCardModel&) {
  panel->SetActive(false);
}

// Nobody taps for these, so they pass without a toast.
namespace AnswerEffects {

void ShowTalkBanner(int) {}
void ShowChallengeBanner(ChallengeDataUtil::ChallengeType, std::string_view) {}
void SetServerProduct(const DtoVector<DTOShopProduct>&) {}

}  // namespace AnswerEffects
}  // namespace ostrel
