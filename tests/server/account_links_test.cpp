/*
 * Runs the client's account requests against a server to check how a player is linked to a sign-in
 * id, handed over to another device and deleted. LogIn makes the client another player, so one
 * test can act for several in turn. A handover takes three steps in order: the transfer request,
 * SetRegisterInfo with the key it returned, and CrateSession, which puts that key to use. The last
 * test looks at the socket's folder and the network interfaces instead of the requests.
 */
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "account/user/appli_user_manager.h"
#include "data/api/endpoints/account_endpoints.h"
#include "data/api/requests/account_requests.h"
#include "data/common/appli_enum/account.h"
#include "server/api/call.h"
#include "service/api/http_manager.h"
#include "service/core/build_settings.h"
#include "service/user/local_save_player_info.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

using AppliEnum::DataTransferType;

constexpr int kMail = static_cast<int>(DataTransferType::MAIL);
constexpr int kGoogle = static_cast<int>(DataTransferType::GOOGLE);
constexpr int kBadRequest = 100001;
constexpr int kLinkTaken = 620001;

class AccountLinks : public ServerTest {
 protected:
  // An empty id means that the lookup was answered but found no link. A failed call gives
  // "refused" instead, so a check for "" cannot pass on a lookup that was turned down.
  std::string LinkedPlayer(int type, const std::string& socialId) {
    const auto answer = Post(kLinkGetEndpoint, {.transferType = type, .socialId = socialId});
    return answer ? answer->link_user_info.playerId : "refused";
  }
};

TEST_F(AccountLinks, APlayerHasOneLinkThatNoOtherPlayerCanTake) {
  const std::string mio = LogIn();
  // A type of 0 and an empty id are each refused on their own, before this player has any link.
  EXPECT_EQ(RefusalOf(kLinkConnectEndpoint, {.transferType = 0, .socialId = "u1"}), kBadRequest);
  EXPECT_EQ(RefusalOf(kLinkConnectEndpoint, {.transferType = kMail, .socialId = ""}), kBadRequest);
  ASSERT_EQ(Post(kLinkConnectEndpoint, {.transferType = kMail, .socialId = "u1"})->user_link.size(),
            1u);
  // Connecting another type replaces the link rather than adding one, so the list still has a
  // single entry.
  const auto replaced = Post(kLinkConnectEndpoint, {.transferType = kGoogle, .socialId = "g1"});
  ASSERT_EQ(replaced->user_link.size(), 1u);
  EXPECT_EQ(replaced->user_link[0]->socialId, "g1");
  EXPECT_EQ(LinkedPlayer(kMail, "u1"), "") << "the old link is gone";
  EXPECT_EQ(LinkedPlayer(kGoogle, "g1"), mio);
  EXPECT_EQ(LinkedPlayer(kMail, "g1"), "") << "the type is part of the link";

  // From here on another player is signed in. The lookup of g1 still answers with mio, as it goes
  // by the link and not by who asks.
  LogIn();
  EXPECT_EQ(RefusalOf(kLinkConnectEndpoint, {.transferType = kGoogle, .socialId = "g1"}),
            kLinkTaken);
  // The refused claim must also have left the link with its owner.
  EXPECT_EQ(LinkedPlayer(kGoogle, "g1"), mio);
  EXPECT_EQ(RefusalOf(kLinkDisonnectEndpoint, {.transferType = kGoogle}), kBadRequest)
      << "this player has no such link";
}

TEST_F(AccountLinks, ATransferHandsOverThePlayerWithItsKey) {
  const std::string mio = LogIn();
  Post(kLinkConnectEndpoint, {.transferType = kGoogle, .socialId = "g1"});
  // The transfer is asked for while signed in as someone else, so getting mio back cannot come
  // from the current session.
  LogIn();

  const auto unknown = std::make_shared<LinkTransferRequest>();
  unknown->requestBody = {.transferType = kGoogle, .socialId = "nobody"};
  Await(unknown->Post());
  EXPECT_FALSE(unknown->ok);

  // The request object is kept, because its guid and the authorization key in its result are
  // needed after the answer has come.
  const auto transfer = std::make_shared<LinkTransferRequest>();
  transfer->requestBody = {.transferType = kGoogle, .socialId = "g1"};
  const auto answer = Await(transfer->Post());
  ASSERT_TRUE(transfer->ok);
  EXPECT_EQ(answer->user.playerId, mio);
  // This has to come before CrateSession, which opens the session for the player registered here.
  AppliUserManager::SetRegisterInfo(answer->user.playerId,
                                    transfer->GetResultCommon().authorizationKey, transfer->guid,
                                    answer->user.viewId);
  EXPECT_TRUE(Await(AppliUserManager::CrateSession()));
  EXPECT_EQ(Post(kUserInfoEndpoint)->user.playerId, mio) << "signed as the player taken over";

  // RefusalOf gives 0 for a request that was accepted.
  EXPECT_EQ(RefusalOf(kLinkDisonnectEndpoint, {.transferType = kGoogle}), 0);
  EXPECT_EQ(LinkedPlayer(kGoogle, "g1"), "");
}

// Two devices must not play one player: once the one that took the player over has used its key,
// the one taken from is told so at its next request, the title's transfer excepted.
TEST_F(AccountLinks, TheDeviceThatThePlayerWasTakenFromPlaysNoFurther) {
  constexpr int kTakenOver = 500004;
  constexpr int kBadAuthorization = 500002;
  struct Keys {
    std::string playerId;
    std::string commonKey;
    std::string sessionKey;
  };
  // These three values make up what the client is to the server. Reading them with held and
  // putting them back with use lets one process play several devices in turn; they are switched
  // together, or a request would mix two devices.
  const auto held = [] {
    return Keys{LocalSavePlayerInfo::Instance().playerId, LocalSavePlayerInfo::Instance().commonKey,
                HttpManager::instance().sessionKey};
  };
  const auto use = [](const Keys& keys) {
    LocalSavePlayerInfo::Instance().playerId = keys.playerId;
    LocalSavePlayerInfo::Instance().commonKey = keys.commonKey;
    HttpManager::instance().sessionKey = keys.sessionKey;
  };
  const std::string mio = LogIn();
  Post(kLinkConnectEndpoint, {.transferType = kGoogle, .socialId = "g1"});
  const Keys oldDevice = held();

  LogIn();
  const auto transfer = std::make_shared<LinkTransferRequest>();
  transfer->requestBody = {.transferType = kGoogle, .socialId = "g1"};
  const auto answer = Await(transfer->Post());
  ASSERT_TRUE(transfer->ok);
  // Kept before switching to the old device, so that the takeover can go on from where it stood.
  const Keys otherPlayer = held();
  // A takeover that the new device could not keep leaves the player where it was.
  use(oldDevice);
  EXPECT_EQ(Post(kUserInfoEndpoint)->user.playerId, mio);

  use(otherPlayer);
  AppliUserManager::SetRegisterInfo(answer->user.playerId,
                                    transfer->GetResultCommon().authorizationKey, transfer->guid,
                                    answer->user.viewId);
  // This is the point where the old device loses the player: the transfer alone, as checked above,
  // changed nothing for it.
  ASSERT_TRUE(Await(AppliUserManager::CrateSession()));
  const Keys newDevice = held();
  EXPECT_NE(newDevice.commonKey, oldDevice.commonKey) << "a key of its own";

  // The old device comes back with its player id, key and session unchanged, so the refusals below
  // come from what the new device did.
  use(oldDevice);
  EXPECT_EQ(RefusalOf(kUserInfoEndpoint, {}), kTakenOver) << "in the session that it had";
  EXPECT_EQ(RefusalOf(kUserAuthSessionEndpoint, {}), kTakenOver) << "and at its next start";
  EXPECT_EQ(LinkedPlayer(kGoogle, "g1"), mio) << "its title may still look the player up";

  use(newDevice);
  EXPECT_EQ(Post(kUserInfoEndpoint)->user.playerId, mio);
  // The player id and the session are the right ones here, so only the key can be at fault. The
  // code differs from kTakenOver, which is kept for a key that the player once had.
  use({.playerId = mio, .commonKey = "guessed", .sessionKey = newDevice.sessionKey});
  EXPECT_EQ(RefusalOf(kUserInfoEndpoint, {}), kBadAuthorization) << "never the player's key";
}

TEST_F(AccountLinks, ADeletedPlayerIsGoneWithItsLinks) {
  const std::string mio = LogIn();
  Post(kLinkConnectEndpoint, {.transferType = kMail, .socialId = "u1"});
  EXPECT_EQ(RefusalOf(kUserDeleteEndpoint, {}), 0);
  EXPECT_EQ(LinkedPlayer(kMail, "u1"), "");
  // Looks in the server's own data, since a missing link alone would not show that the player is
  // gone.
  Server().Transact([&](Call& call) { EXPECT_EQ(call.FindPlayer(mio), nullptr); });
  EXPECT_NE(RefusalOf(kUserInfoEndpoint, {}), 0);
}

// The transfer trusts a sign-in id alone, so nothing but the player may reach the game's traffic:
// it goes over a socket in a folder that no other account may enter, and the pages that the
// browser opens are served on the loopback only.
TEST_F(AccountLinks, OnlyThePlayerReachesTheGamesTrafficAndThePagesListenOnTheLoopbackOnly) {
  EXPECT_EQ(BuildSettings::Current().serverSocket, Server().Socket().string());
  struct stat folder{};
  ASSERT_EQ(stat(Server().Socket().parent_path().c_str(), &folder), 0);
  // The mask keeps the permission bits of the group and of others: a folder with mode 0700 gives
  // 0, one with 0750 gives 050 and fails.
  EXPECT_EQ(folder.st_mode & 077, 0);
  EXPECT_TRUE(Server().PagesUrl().starts_with("http://127.0.0.1:")) << Server().PagesUrl();
  ifaddrs* interfaces = nullptr;
  ASSERT_EQ(getifaddrs(&interfaces), 0);
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    // An interface may have no address at all, so the pointer is tested before its family is read.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    // A copy, so that the port can be set without changing the system's list.
    sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if ((ntohl(address.sin_addr.s_addr) >> 24) == 127) continue;
    address.sin_port = htons(static_cast<std::uint16_t>(Server().Port()));
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // A connection that succeeds would mean that the port listens beyond the loopback. EXPECT does
    // not leave the test, so the socket is still closed and the list freed after a failure.
    EXPECT_NE(connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
        << entry->ifa_name;
    close(probe);
  }
  freeifaddrs(interfaces);
}

}  // namespace
}  // namespace ostrel::server
