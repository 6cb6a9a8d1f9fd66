// The circle's board on its home page: the tabs in one place, and the footer that writes to it.
// Every write (a text, a stamp, a deletion) waits for the player's agreement to the board's terms.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "circle/board/guild_home_bbs_base_controller.h"
#include "engine/core/asset.h"

namespace ostrel {

class GuildHomeStampList;
class InputField;
class SwitchingButton;
class Template;

class GuildHomeBbsParent : public Component {
  OSTREL_COMPONENT(GuildHomeBbsParent, Component)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/guild/home/bbs/guildhomebbsparent_prefab";
  static constexpr char NoInputMessage[] = "メッセージを入力してください";
  static constexpr char NgWordMessage[] = "使用できない文字が含まれています";

  using GuildInfoUpdate = GuildHomeBbsBaseController::GuildInfoUpdate;

  Task<> Initialize(Rows<GuildUserModel> guildUsers, GuildInfoUpdate onGuildInfoUpdate);
  Task<> SwitchingBbsType(bool isDeleteMode);
  void OnClickSwitching();
  void SwitchingMessageType(bool isDeleteMode);
  void OnMessageValueChanged(std::string message);
  void OnClickEnter();
  void OnClickStamp();
  void OnSelectStamp(int index);
  void OnClickDelete();
  void OnClickUpdate();
  // Runs `confirmed` once the player has agreed to the board's terms of now.
  Task<> TermOfService(std::function<void()> confirmed);
  Task<> SendMessage();

  int BbsType() const { return _bbsType; }
  Ref<GuildHomeBbsBaseController> NowController() const { return _nowController; }
  Ref<GuildHomeStampList> StampList() const { return _stampList; }

 private:
  std::function<void()> SwitchingMessage(bool isDeleteMode);
  void ShowEnterButton(bool isEnable);
  Ref<GuildHomeBbsBaseController> ControllerOf(int bbsType) const;

  Ref<SwitchingButton> _switchingButton;
  Ref<Node> _enterButton;
  Ref<Node> _noEnterButton;
  Ref<GuildHomeBbsBaseController> _bbsMessageController;
  Ref<GuildHomeBbsBaseController> _bbsTradeController;
  Ref<GuildHomeBbsBaseController> _bbsDonationController;
  Ref<InputField> _inputMessage;
  Ref<Node> _stampParent;
  AssetPtr<Template> _stampListPrefab;
  bool _isSelectStamp = false;
  Ref<GuildHomeStampList> _stampList;
  Rows<GuildUserModel> _guildUsers;
  GuildInfoUpdate _onGuildInfoUpdate;
  int _bbsType = 0;
  Ref<GuildHomeBbsBaseController> _nowController;
  bool _isSending = false;
};

}  // namespace ostrel
