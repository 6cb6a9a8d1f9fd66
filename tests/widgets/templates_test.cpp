#include "engine/asset/content_folder.h"
#include "engine/template/template.h"
#include "tests/fixtures/master_data.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using Templates = EngineTest;

TEST_F(Templates, EveryTemplateResolves) {
  LoadSampleMasterData();
  const ContentFolder content;
  const std::vector<std::string> addresses = content.ListAssets(Template::kKind);
  ASSERT_FALSE(addresses.empty());
  for (const std::string& address : addresses) {
    EXPECT_NO_THROW(content.Resolve<Template>(address)->InstantiateDetached()->CloneDetached())
        << address;
  }
}

}  // namespace
}  // namespace ostrel
