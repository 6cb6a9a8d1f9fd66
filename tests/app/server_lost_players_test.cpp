#include <string>

#include "engine/os/files.h"
#include "engine/os/folders.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

using ServerLostPlayers = GameTest;

// A server that has lost its players knows nobody by the device's id. The first request that it
// refuses ends the session, and so does every tap of the title after it; the message says that
// the title's menu starts anew, and the new player that it makes plays on.
TEST_F(ServerLostPlayers, TheSessionEndsUntilTheTitlesMenuStartsANewPlayer) {
  Play("server stop");
  for (const std::string end : {"", "-wal", "-shm"}) {
    RemoveFile(PersistentDataFolder() / "server" / ("players.db" + end));
  }
  Play(
      "server start\ntap OnClickGacha\nwait text 通信エラー\n"
      "wait text-part 「アカウントの作り直し」\ntap タイトルへ\nwait page top_main_content");
  Play("wait idle\ntap OnClickTouchMask\nwait text 通信エラー\ntap タイトルへ\nwait idle");
  Play(
      "tap OnClickMenuButton\ntap アカウントの作り直し\ntap 作り直す\n"
      "wait closed createaccountpopup\nwait text-part この端末のデータを削除しました。\n");
  Play("tap 閉じる\nexpect player\ntap 閉じる\nwait closed topmenupopup");
  Play("tap OnClickTouchMask\ntap 同意する\nwait request user/register\nwait idle");
  Play("wait gone 通信エラー\nexpect player p000000001");
}

}  // namespace
}  // namespace ostrel
