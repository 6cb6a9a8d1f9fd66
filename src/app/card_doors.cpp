// The card screens that other features open.
#include "shell/doors/card_doors.h"

#include "card/card_detail_scheduler.h"
#include "card/document/member_select_confirm_popup.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel::CardDoor {

// Only the player's own cards have a page.
void OpenCardDetail(int cardId, Rows<UserCardModel> userCardModelList) {
  if (!ServerData::userCard->GetByMasterId(cardId)) return;
  OpenPage<CardDetailScheduler>([&](CardDetailSceneContext& context) {
    context.cardId = cardId;
    context.userCardModelList = std::move(userCardModelList);
  });
}

Task<> ShowMemberSelectConfirmPopup(int memberId, std::function<void()> callback) {
  co_await ShowPopup<MemberSelectConfirmPopup>(memberId, std::move(callback));
}

}  // namespace ostrel::CardDoor
