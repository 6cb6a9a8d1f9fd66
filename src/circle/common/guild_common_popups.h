// The small pieces that several circle screens share: the header label of a trade row, a question
// with one action, and the notice that a circle function is locked for a while.
#pragma once

#include <functional>
#include <string>

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;

class GuildCommonLabel : public Component {
  OSTREL_COMPONENT(GuildCommonLabel, Component)

 public:
  void SetType(bool isSelf);
  void SetText(const std::string& text);
  void SetTimeLeft(const std::string& timeleft);

 private:
  Ref<Node> _labelOther;
  Ref<Node> _labelSelf;
  Ref<BaseRichText> _labelText;
  Ref<BaseRichText> _timeLeft;
};

class GuildCommonConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(GuildCommonConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/common/popup/guildcommonconfirmpopup_prefab";

  // `onClickPositive` runs on the positive button; the window then closes.
  void Initialize(std::string titleName, std::string description, Callback onClickPositive);

 private:
  Ref<BaseRichText> _description;
};

class GuildCommonLimitPopup : public BasePopup {
  OSTREL_COMPONENT(GuildCommonLimitPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/common/popup/guildcommonlimitpopup_prefab";
  static constexpr char DateFormat[] = "yyyy/MM/dd HH:mm:ss";

  // `releaseTime` as the server writes times.
  void Initialize(std::string description, std::string releaseTime);
  static std::string ReleaseTimeText(const std::string& releaseTime);

 private:
  Ref<BaseRichText> _description;
  Ref<BaseRichText> _releaseTime;
};

}  // namespace ostrel
