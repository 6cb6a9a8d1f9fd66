#include <fstream>
#include <string>

#include <sqlite3.h>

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

// One byte of the server's file of players flipped: every request failed, and every start told the
// player to wait and try again, which mends nothing. The popup says what is damaged and what to do.
TEST_F(ServerLostPlayers, AFileOfPlayersThatIsDamagedIsToldAsSuchAndNotAsAWait) {
  Play("server stop");
  const std::filesystem::path players = PersistentDataFolder() / "server" / "players.db";
  // The first byte of the players' table, which says what kind of page it is.
  std::streamoff offset = 0;
  {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open_v2(players.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    const auto number = [connection](const char* sql) {
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
      const std::int64_t value =
          sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
      sqlite3_finalize(statement);
      return value;
    };
    const std::int64_t page = number("SELECT rootpage FROM sqlite_master WHERE name = 'rows'");
    offset = (page - 1) * number("PRAGMA page_size");
    sqlite3_close(connection);
    ASSERT_GT(page, 1);
  }
  std::fstream file(players, std::ios::in | std::ios::out | std::ios::binary);
  file.seekg(offset);
  const char kind = static_cast<char>(file.get());
  file.seekp(offset);
  file.put(static_cast<char>(kind ^ 0xFF));
  file.close();

  Play("server start\nallow error database disk image is malformed\ntap OnClickGacha");
  Play("wait text サーバーのデータが壊れています");
  Play("wait text-part server/players.db\nwait gone-part しばらくしてから\ntap タイトルへ");
  // The title asks the server again, and hears the same.
  Play("wait page top_main_content\nwait text サーバーのデータが壊れています");
}

}  // namespace
}  // namespace ostrel
