// The card of one login bonus, at the root of its theme's template.
#pragma once

#include <functional>

#include "data/master/login_bonus_tables.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class CanvasGroup;
class Image;
class LoginBonusRewards;
class MemberUnit;
class MessageComponent;

class LoginBonusBaseContent : public Component {
  OSTREL_COMPONENT(LoginBonusBaseContent, Component)

 public:
  // The card stays unseen until it is complete.
  Task<> Create(DtoPtr<DTOLoginBonus> dtoLoginBonus, int totalLogin);
  // From now on the player can leave the card, which calls `callback`.
  void Play(std::function<void()> callback) { _callback = std::move(callback); }

 protected:
  // What a kind of card shows beside the calendar.
  virtual Task<> CreateExtras(DtoPtr<DTOLoginBonus>, int /*totalLogin*/) { return {}; }
  virtual void AnimationEndStamp();

 private:
  void OnClickNext() { OnEndLoginBonus(); }
  void OnClickSkip() { OnEndLoginBonus(); }
  void OnClickBoard();
  void OnEndLoginBonus();

  Ref<CanvasGroup> _canvasParent;
  Ref<Image> _bgLow;
  Ref<Image> _bgHigh;
  Ref<Node> _bgEffect;
  Ref<LoginBonusRewards> _rewards;
  // Takes a tap anywhere, once the stamp has landed.
  Ref<Node> _touchMask;

  std::function<void()> _callback;
};

class LimitedLoginBonusContent : public LoginBonusBaseContent {
  OSTREL_COMPONENT(LimitedLoginBonusContent, LoginBonusBaseContent)
};

// With a member, who speaks when the stamp has landed.
class DailyLoginBonusContent : public LoginBonusBaseContent {
  OSTREL_COMPONENT(DailyLoginBonusContent, LoginBonusBaseContent)

  static constexpr std::string_view TotalLoginFormat = "{0}日";

  Task<> CreateExtras(DtoPtr<DTOLoginBonus> bonus, int totalLogin) override;
  void AnimationEndStamp() override;
  Task<> InitializeMember(int loginBonusId, int totalLogin);
  void PlayMember();

  Ref<MemberUnit> _memberUnit;
  Ref<Node> _messageParent;
  Ref<BaseRichText> _memberName;
  Ref<MessageComponent> _memberMessage;
  Ref<BaseRichText> _totalLoginText;

  // Null when the member has nothing to say today.
  DtoPtr<DTOLoginBonusMessage> _loginBonusMessage;
};

}  // namespace ostrel
