// One design of the home page: a card's picture, or members before a background.
#pragma once

#include "mypage/design/mypage_setting_chara_preview.h"

namespace ostrel {

class CanvasGroup;
class CardUnit;

class MypageBgCell : public Component {
  OSTREL_COMPONENT(MypageBgCell, Component)

 public:
  using MemberPosition = MypageSettingCharaPreview::MemberPosition;
  using MemberCallback = MypageSettingCharaPreview::MemberCallback;

  // May be called again on a used cell: it replaces the callback, resets the alpha to 1 and
  // switches the groups to the new type.
  Task<> Initialize(MypageSettingPageInfo page, MemberCallback onClickMember);
  // Goes to the member preview whatever the design, so the caller checks for a CHARA page first,
  // as MypageBg does.
  Task<> SetLipSync(MemberPosition position, std::string face, CancellationToken ct = {});

 private:
  Task<> InitializeCard(const MypageSettingSetCard& setCard);
  Task<> InitializeMember(MypageSettingSetChara setChara);
  void OnClickCard();

  Ref<Node> _cardParentObj;
  Ref<CardUnit> _cardUnit;
  Ref<Node> _memberParentObj;
  Ref<MypageSettingCharaPreview> _memberPreview;
  Ref<CanvasGroup> _canvasGroup;

  MemberCallback _onClickMember;
};

}  // namespace ostrel
