/*
 * Takes the master data cache from the shipped archive through a failed load of the local one to a
 * successful one, and reads the tables after each step. The cache is static, so every expectation
 * describes what the load before it left behind, and the steps can't be reordered.
 */
#include "data/master/constant_tables.h"
#include "data/master/master_data_cache.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "engine/os/files.h"
#include "tests/fixtures/fresh_install.h"
#include "tests/fixtures/master_data.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

class MasterLoadingTest : public EngineTest {
  FreshInstall _install;
};

TEST_F(MasterLoadingTest, TheDownloadedArchiveReplacesTheShippedOneEvenWhenItFails) {
  // The task is awaited only after IsReady is checked, so the shipped load must already have
  // finished its work when LoadMasterData returns.
  const Task<> shipped = MasterDataCache::LoadMasterData(true);
  EXPECT_TRUE(MasterDataCache::IsReady());
  Await(shipped);
  EXPECT_EQ(ConstantMasterAccessor::GetIntValue(ConstantId::kCoinItemId), 140001001);

  // There is no local archive yet. The failed load also drops the constants read above, so All()
  // throws instead of serving shipped rows.
  EXPECT_THROW(Await(MasterDataCache::LoadMasterData(false)), FileError);
  EXPECT_THROW(MasterDataAccessor::constant.All(), MasterDataError);

  ReplaceFile(VynFilePath::GetLocalMasterDataFilePath(),
              MasterDataArchive::Pack({{"/constant", R"({"data":[{"id":1,"value":"new"}]})"}}));
  Await(MasterDataCache::LoadMasterData(false));
  EXPECT_EQ(ConstantMasterAccessor::GetStrValue(1), "new");
}

// The quit confirmation and the error popups can open at the title before any master data is there.
TEST_F(MasterLoadingTest, MessagesComeFromTheShippedArchiveWhileTheClientsHasNone) {
  const auto quitConfirm = [] {
    return MessageClientMasterAccessor::GetFormatMessage(MessageId::kQuitConfirm);
  };
  EXPECT_EQ(quitConfirm(), "ゲームを終了しますか？");

  EXPECT_THROW(Await(MasterDataCache::LoadMasterData(false)), FileError);
  EXPECT_EQ(quitConfirm(), "ゲームを終了しますか？");
  EXPECT_EQ(MessageClientMasterAccessor::GetMessage(MessageId::kGeneralError),
            "エラーが発生しました。\nしばらくしてからもう一度お試しください。");
  EXPECT_THROW(MasterDataAccessor::constant.All(), MasterDataError);

  // A loaded client table is the sole source: kGeneralError has no row in it and gives an empty
  // string, not the shipped text.
  LoadMasterTables({{"/message/client", R"([{"id":2003,"message":"もう終わりますか？"}])"}});
  EXPECT_EQ(quitConfirm(), "もう終わりますか？");
  EXPECT_EQ(MessageClientMasterAccessor::GetMessage(MessageId::kGeneralError), "");
}

}  // namespace
}  // namespace ostrel
