#include <string>

#include "engine/os/files.h"
#include "engine/os/folders.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

using LostPlayer = GameTest;

// A server that has lost its players knows nobody by the device's id. The first request that it
// refuses says so, rather than that the session has ended, and so does every tap of the title
// after it, until the player starts again as a new one.
TEST_F(LostPlayer, AServerThatLostItsPlayersIsToldAndANewStartEndsIt) {
  Play("server stop");
  for (const std::string end : {"", "-wal", "-shm"}) {
    RemoveFile(PersistentDataFolder() / "server" / ("players.db" + end));
  }
  Play("server start\ntap OnClickGacha\nwait text プレイヤーが見つかりません");
  Play(
      "wait text-part データが、サーバーにありません。\ntap タイトルへ\nwait page "
      "top_main_content");
  Play(
      "wait idle\ntap OnClickTouchMask\nwait text プレイヤーが見つかりません\nwait gone-part 接続");
  Play("tap はじめから\ntap 消去する\nwait page top_main_content\nwait idle\nexpect player");
  Play("tap OnClickTouchMask\ntap 同意する\nwait request user/register\nwait idle");
  Play("wait gone プレイヤーが見つかりません\nexpect player p000000001");
}

}  // namespace
}  // namespace ostrel
