/*
 * Checks how a template's tags lead to other template files. The page uses a `badge` tag, and
 * whatever the badge refers to becomes a dependency of the page's bundle. The steps build on one
 * another in a single project, so their order matters.
 */
#include <gmock/gmock.h>

#include "engine/asset/asset_bundle_manifest.h"
#include "tests/tools/content/content_project.h"

namespace ostrel::content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

TEST(TemplateBuilder, FollowsIncludesForDependenciesAndErrors) {
  const ContentProject project;
  project.Write("src/widgets/theme.xml", "<theme/>");
  project.Write("src/widgets/badge.xml", "<template>\n<node _notes='@texts/old'/></template>");
  project.Write("src/shop/page.xml", "<template path='shop/page'><badge/></template>");
  // The fault is reported in the badge, where the reference stands, and not in the page.
  EXPECT_THAT(project.Build().errors,
              ElementsAre("src/widgets/badge.xml:2: there is no bundle texts/old"));

  // Builds anew on each call, so it has to be called after the sources are written.
  const auto dependencies = [&] {
    EXPECT_THAT(project.Build().errors, IsEmpty());
    return project.Load<AssetBundleManifest>("assetbundlemanifest")
        ->GetAllDependencies("shop/page");
  };
  project.Write("content/texts/old.txt", "");
  project.Write("content/texts/new.txt", "");
  EXPECT_THAT(dependencies(), ElementsAre("texts/old"));

  // A namesake in the page's own folder takes over, though no file that the page read has changed.
  project.Write("src/shop/badge.xml", "<template _notes='@texts/new'/>");
  EXPECT_THAT(dependencies(), ElementsAre("texts/new"));

  // The nearer badge is still the one in use, so its fault breaks the build although the one in
  // widgets is intact.
  project.Write("src/shop/badge.xml", "<template>\n\n<unknown/></template>");
  EXPECT_THAT(project.Build().errors, ElementsAre(StartsWith("src/shop/badge.xml:3: <unknown>")));
}

}  // namespace
}  // namespace ostrel::content
