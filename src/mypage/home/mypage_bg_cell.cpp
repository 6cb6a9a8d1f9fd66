/*
 * Fills one of two node groups, card or members, according to the page's type and hides the other.
 * Taps of both kinds go to the callback given to Initialize: a card reports its member at position
 * L, while the member preview receives the callback itself.
 */
#include "mypage/home/mypage_bg_cell.h"

#include "data/common/appli_enum/home.h"
#include "data/stores/card_stores.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"
#include "mypage/home/concierge.h"
#include "widgets/card/card_unit.h"

namespace ostrel {

OSTREL_REGISTER(MypageBgCell, _cardParentObj, _cardUnit, _memberParentObj, _memberPreview,
                _canvasGroup, OnClickCard);

Task<> MypageBgCell::Initialize(MypageSettingPageInfo page, MemberCallback onClickMember) {
  using enum AppliEnum::MypageDesignType;
  const auto type = static_cast<AppliEnum::MypageDesignType>(page.type);
  // Stored before the branches below, as both of them read it.
  _onClickMember = std::move(onClickMember);
  _canvasGroup->SetAlpha(1);
  _cardParentObj->SetActive(type == CARD);
  _memberParentObj->SetActive(type == CHARA);
  if (type == CARD) return InitializeCard(page.setCard);
  if (type == CHARA) return InitializeMember(std::move(page.setChara));
  // Any other type leaves both groups hidden.
  return {};
}

Task<> MypageBgCell::InitializeCard(const MypageSettingSetCard& setCard) {
  const auto owned = ServerData::userCard->GetById(setCard.userCardId);
  if (!owned) return {};
  // A separate model carries the design's own selectExceed, so the owned card in the store keeps
  // its value.
  const auto shown = std::make_shared<UserCardModel>();
  shown->cardId = owned->cardId;
  shown->selectedExceed = setCard.selectExceed;
  // Captures copies, because setCard refers to Initialize's page argument, which is gone once that
  // call returns.
  const auto report = [onClick = _onClickMember, memberId = Concierge::MemberOf(setCard)] {
    onClick(memberId, MemberPosition::L);
  };
  return _cardUnit->SetData({.userCardModel = shown, .onClick = report});
}

Task<> MypageBgCell::InitializeMember(MypageSettingSetChara setChara) {
  return _memberPreview->Initialize(std::move(setChara), _onClickMember);
}

Task<> MypageBgCell::SetLipSync(MemberPosition position, std::string face, CancellationToken ct) {
  return _memberPreview->SetLipSync(position, std::move(face), std::move(ct));
}

void MypageBgCell::OnClickCard() {
  _cardUnit->OnClick();
}

}  // namespace ostrel
