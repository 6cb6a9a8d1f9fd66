#include "data/master/constant_tables.h"
#include "data/master/master_data_cache.h"
#include "engine/os/files.h"
#include "tests/fixtures/fresh_install.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

class MasterLoadingTest : public EngineTest {
  FreshInstall _install;
};

TEST_F(MasterLoadingTest, TheDownloadedArchiveReplacesTheShippedOneEvenWhenItFails) {
  const Task<> shipped = MasterDataCache::LoadMasterData(true);
  EXPECT_TRUE(MasterDataCache::IsReady());
  Await(shipped);
  EXPECT_EQ(ConstantMasterAccessor::GetIntValue(ConstantId::kCoinItemId), 140001001);

  EXPECT_THROW(Await(MasterDataCache::LoadMasterData(false)), FileError);
  EXPECT_THROW(MasterDataAccessor::constant.All(), MasterDataError);

  ReplaceFile(VynFilePath::GetLocalMasterDataFilePath(),
              MasterDataArchive::Pack({{"/constant", R"({"data":[{"id":1,"value":"new"}]})"}}));
  Await(MasterDataCache::LoadMasterData(false));
  EXPECT_EQ(ConstantMasterAccessor::GetStrValue(1), "new");
}

}  // namespace
}  // namespace ostrel
