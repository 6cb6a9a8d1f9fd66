// With the server stopped while the game ran, another account's program took its port and was sent
// the game's requests, with the key that makes sessions, at the next retry. The game now reaches
// its server only over the socket in the server's folder.
#include <gmock/gmock.h>

#include "service/api/server_proof.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/port_taker.h"
#include "tools/drive/sight.h"

namespace ostrel {
namespace {

using ServerInItsPlace = GameTest;

TEST_F(ServerInItsPlace, IsSentNothingAndTheGameSaysSoAndGoesOnOnceTheServerIsBack) {
  const int port = Server().Port();
  const std::filesystem::path socket = Server().Socket();
  Play("server stop\ntap OnClickGacha\nwait open connectionerrorpopup");
  {
    // On the port, nothing comes at all.
    const PortTaker onThePort(port);
    Play("tap リトライ\nwait frames 10\nwait open connectionerrorpopup");
    EXPECT_THAT(onThePort.Received(), testing::IsEmpty());
    // At the socket, only a program of the player's own could listen; without the key it gets the
    // challenge and no more.
    const PortTaker atTheSocket(socket);
    Play("tap リトライ\nwait text-part このゲームのサーバーであることを示せませんでした");
    const auto received = atTheSocket.Received();
    EXPECT_FALSE(received.empty());
    for (const std::string& bytes : received) {
      EXPECT_TRUE(bytes.starts_with(ServerProof::kAsk)) << bytes;
      EXPECT_THAT(bytes, testing::Not(testing::HasSubstr("HTTP"))) << bytes;
    }
    EXPECT_THAT(onThePort.Received(), testing::IsEmpty());
  }
  // The request's popup, and the download's under it once the download has been refused too.
  Play("server start\ntap リトライ\nwait frames 60");
  if (drive::IsTextVisible("リトライ")) Play("tap リトライ");
  Play("wait closed connectionerrorpopup\nwait idle");
}

}  // namespace
}  // namespace ostrel
