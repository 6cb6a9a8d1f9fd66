// The links that let a player take the account to another device, and the account's deletion.
// "link/get" and "link/transfer" trust the sign-in id alone, as the wire format has it: that is
// one reason why this server listens on the loopback interface only.
#include "data/api/endpoints/account_endpoints.h"
#include "data/common/appli_enum/account.h"
#include "server/api/key_masking.h"
#include "server/api/route.h"

namespace ostrel::server {
namespace {

using AppliEnum::DataTransferType;

// A feature's code: the client answers it itself, and the player stays where they are.
constexpr int kLinkTaken = 620001;

bool IsTransferType(int type) {
  return type >= static_cast<int>(DataTransferType::MAIL) &&
         type <= static_cast<int>(DataTransferType::GOOGLE);
}

// Null when nobody has linked that sign-in.
Player* FindLinkedPlayer(Call& call, int transferType, const std::string& socialId) {
  if (socialId.empty()) return nullptr;
  for (Player* player : call.AllPlayers()) {
    for (const auto& link : player->TableOf<UserLinkModel>().All()) {
      if (link->transferType == transferType && link->socialId == socialId) return player;
    }
  }
  return nullptr;
}

// A player has one way to take the account over; a new one replaces the old.
LinkConnectResponse Connect(Call& call, const LinkConnectPostData& body) {
  Require(IsTransferType(body.transferType), "no such way to sign in");
  Require(!body.socialId.empty(), "no sign-in id");
  const Player* holder = FindLinkedPlayer(call, body.transferType, body.socialId);
  Require(holder == nullptr || holder->Id() == call.Me().Id(),
          "that sign-in is linked to another player", kLinkTaken);

  const auto links = call.Me().TableOf<UserLinkModel>();
  for (const auto& link : links.All()) links.Remove(link->id);
  UserLinkModel& link = links.Add();
  link.transferType = body.transferType;
  link.socialId = body.socialId;
  return {.user_link = links.All()};
}

BaseAppliResponse Disconnect(Call& call, const LinkDisonnectPostData& body) {
  const auto links = call.Me().TableOf<UserLinkModel>();
  const auto link = links.FindBy(&UserLinkModel::transferType, body.transferType);
  Require(link != nullptr, "not linked that way");
  links.Remove(link->id);
  return {};
}

// An empty record when the sign-in leads to no player.
LinkGetResponse Get(Call& call, const LinkGetPostData& body) {
  Player* player = FindLinkedPlayer(call, body.transferType, body.socialId);
  if (!player) return {};
  return {.link_user_info = player->User(),
          .link_user_card = player->TableOf<UserCardModel>().All()};
}

LinkTransferResponse Transfer(Call& call, const LinkConnectPostData& body) {
  Player* player = FindLinkedPlayer(call, body.transferType, body.socialId);
  Require(player != nullptr, "that sign-in leads to no player", ResultCode::kUnknownPlayer);
  call.ActAs(*player);
  // Two devices must not play one player: once this one uses its key, the one before is refused.
  HandOutKeyOfNewDevice(call, *player);
  LinkTransferResponse answer;
  answer.user = player->User();
  return answer;
}

// Everything of the player goes, its links with it, so that nobody can take it over.
BaseAppliResponse DeleteUser(Call& call, const BaseAppliPostBody&) {
  call.Me().Erase();
  return {};
}

const Route kRoutes[] = {
    {kLinkConnectEndpoint, Connect},          {kLinkDisonnectEndpoint, Disconnect},
    {kLinkGetEndpoint, Get, Access::kAnyone}, {kLinkTransferEndpoint, Transfer, Access::kAnyone},
    {kUserDeleteEndpoint, DeleteUser},
};

}  // namespace
}  // namespace ostrel::server
