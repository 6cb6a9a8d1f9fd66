/*
 * Instantiates the templates that the content folder lists and checks what they hold. Each test
 * loads the sample master data and opens its own ContentFolder. The first two go through whatever
 * ListAssets returns, so a new template comes under test by itself; the third works from a fixed
 * table of labels, which has to be extended by hand.
 */
#include "engine/asset/content_folder.h"
#include "engine/template/template.h"
#include "engine/ui/text.h"
#include "tests/fixtures/master_data.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using Templates = EngineTest;

TEST_F(Templates, EveryTemplateResolves) {
  LoadSampleMasterData();
  const ContentFolder content;
  const std::vector<std::string> addresses = content.ListAssets(Template::kKind);
  // With an empty list the loop below would check nothing and the test would pass.
  ASSERT_FALSE(addresses.empty());
  for (const std::string& address : addresses) {
    // Cloning covers the copying of a built tree as well as its making. EXPECT rather than ASSERT
    // lets the loop go on, so one run names each address that throws.
    EXPECT_NO_THROW(content.Resolve<Template>(address)->InstantiateDetached()->CloneDetached())
        << address;
  }
}

// The game speaks Japanese, so its cheers and questions end in full-width marks; a half-width one
// would be the end of an English word such as a celebration's "UP!".
TEST_F(Templates, TheirWordsEndInFullWidthMarks) {
  LoadSampleMasterData();
  const ContentFolder content;
  for (const std::string& address : content.ListAssets(Template::kKind)) {
    const auto screen = content.Resolve<Template>(address)->InstantiateDetached();
    for (const auto& text : screen->GetComponentsInChildren<Text>(true)) {
      const std::string words = text->PlainText();
      // The search is by bytes and finds a mark anywhere in the words. That suits UTF-8, where the
      // bytes of a full-width mark are all above 0x7F and cannot match the ASCII ones.
      EXPECT_EQ(words.find_first_of("!?"), std::string::npos) << address << ": " << words;
    }
  }
}

TEST_F(Templates, LabelsOfWhatPlayersWroteKnowNoMarkup) {
  LoadSampleMasterData();
  const ContentFolder content;
  const std::pair<const char*, const char*> labels[] = {
      {"misc/prefabs/page/quest/deck/quest_deck_content_prefab", "textDeckName"},
      {"misc/prefabs/page/quest/common/unit_select/unitselectpopup_prefab", "textUnitName"},
      {"common/prefabs/popup/teamhintpopup/teamhintpopup_prefab", "nameText"},
      {"misc/prefabs/page/guild/top/guild_top_content_prefab", "circleName"},
      {"misc/prefabs/page/guild/top/guild_top_content_prefab", "message"},
      {"misc/prefabs/page/guild/top/guild_top_content_prefab", "guildNameText"},
      {"misc/prefabs/page/guild/home/guild_home_content_prefab", "circleName"},
      {"misc/prefabs/page/guild/home/popup/guildhomeinfopopup_prefab", "guildNameText"},
      {"misc/prefabs/page/guild/home/popup/guildhomeinfopopup_prefab", "messageText"},
      {"misc/prefabs/page/guild/home/popup/guildhomeapplylistpopup_prefab", "userName"},
      {"misc/prefabs/page/guild/common/popup/guildcommonmemberlistpopup_prefab", "userName"},
      {"misc/prefabs/page/guild/common/popup/guildcommonactivitypopup_prefab", "description1"},
      {"misc/prefabs/page/guild/common/popup/guildcommonconfirmpopup_prefab", "description"},
      {"misc/prefabs/page/guild/home/popup/guildhomeleadermanagementpopup_prefab", "nameText"},
      {"misc/prefabs/page/guild/home/popup/guildhomemanagementconfirmpopup_prefab",
       "expulsionDescription"},
      {"misc/prefabs/page/guild/home/popup/guildhomedeleteconfirmpopup_prefab", "description"},
      {"misc/prefabs/page/profile/top/profile_top_content_prefab", "playerNameText"},
      {"misc/prefabs/page/profile/top/profile_top_content_prefab", "introductionText"},
      {"misc/prefabs/page/profile/top/profile_top_content_prefab", "twitterText"},
      {"misc/prefabs/page/profile/top/profile_top_content_prefab", "guildNameText"},
      {"misc/prefabs/page/guild/home/bbs/cell/messageothercell_prefab", "userName"},
      {"misc/prefabs/page/guild/home/bbs/cell/messageothercell_prefab", "message"},
      {"misc/prefabs/page/guild/home/bbs/cell/stampselfcell_prefab", "userName"},
      {"misc/prefabs/page/guild/home/bbs/cell/systemrolecell_prefab", "systemMessage"}};
  for (const auto& [address, name] : labels) {
    // Each row gets its own instance, so the text set for one label cannot affect the next, even
    // where three rows name guild_top_content_prefab. A row must name an object that has a Text.
    const auto screen = content.Resolve<Template>(address)->InstantiateDetached();
    const auto label = screen->Find(name)->GetComponent<Text>();
    // A label that read markup would drop the two tags from its plain text, which would then
    // differ from the text as set.
    label->SetText("<size=99>あ<br>");
    EXPECT_EQ(label->PlainText(), label->GetText()) << address;
  }
}

}  // namespace
}  // namespace ostrel
