// A client's resource runtime against a server that holds a small content of the test's own.
#pragma once

#include <string>
#include <vector>

#include "engine/asset/text_asset.h"
#include "service/core/crypto_util.h"
#include "service/core/vyn_service_connecting_delegate.h"
#include "service/core/vyn_service_error_delegate.h"
#include "service/resources/appli_resource_manager.h"
#include "tests/fixtures/server_test.h"
#include "tests/tools/content/content_project.h"

namespace ostrel {

// The text bundles "a" to "d" and "shipped" hold their own names, and only the last ships. The
// template "page" depends on "kit/a".
class ResourceTest : protected content::ContentProject, public ServerTest {
 protected:
  using Event = VynServiceConnectingDelegate::DownloadStatus;
  using ErrorType = VynEnum::ResourceManagerErrorType;

  // ContentProject is listed first among the bases, so Layout() is ready when ServerTest is built
  // from it; swapping the two would hand the server a layout not yet made. The body builds the
  // content before it points the runtime at it.
  ResourceTest() : ServerTest(Layout()) {
    for (const std::string name : {"a", "b", "c", "d", "shipped"}) {
      Write("content/" + name + ".txt", name);
    }
    Write("content/_delivery.txt", "shipped.txt shipped");
    Write("content/kit/a.txt", "");
    Write("src/widgets/theme.xml", "<theme/>");
    Write("src/page.xml", "<template path='page' _texts='@kit/a'/>");
    Build();

    ResourceManager::SetStreamingAssetPath(Layout().ShippedAssets());
    AppliResourceManager::Init();
    Await(AppliResourceManager::LoadStreamingAssetBundleManifest());
    AppliResourceManager::SetAssetBundleBaseUrl(Server().Url() + "/assets");
    AppliResourceManager::SetVersion("1", "1");
    AppliResourceManager::SetUp(/*processCount=*/2, /*connectTimeout=*/5);
    // Comes before the delegates are set, so what happens during this first preparation is not in
    // the lists that the tests compare.
    Prepare();

    VynServiceConnectingDelegate::SetDownloadDelegate(
        [this](Event event) { _events.push_back(event); });
    VynServiceErrorDelegate::SetResourceErrorDelegate(
        [this](const ResourceManagerErrorObject& error) {
          // Both lists grow together, so the same index means the same error.
          _errors.push_back(error.errorType);
          _serverFaults.push_back(error.isServerFault);
        });
  }

  // The order matters: the rows are updated from the catalogue file that the first step saves, and
  // the manifest follows once they are current. Tests call this again after a new build or a
  // changed catalogue.
  void Prepare() {
    Await(AppliResourceManager::DownloadFile(AppliResourceManager::GetCatalogUrl(),
                                             VynFilePath::GetLocalCatalogFilePath(), true));
    Await(AppliResourceManager::UpdateVersionDataAndRemoveUnused());
    Await(AppliResourceManager::LoadRemoteAssetBundleManifest());
  }

  // The name as the server and the disk know it: "a" becomes
  // "86/f7e437faa5a7fce15d1ddcb9eaeaea377667b8".
  static std::string Stored(std::string_view name) {
    return CryptoUtil::AssetBundleNameToHash(name);
  }

  static Task<bool> Download(std::vector<std::string> names, CancellationToken ct = {}) {
    return AppliResourceManager::DownloadAsset(std::move(names), false, false, false, true, ct);
  }

  static Task<AssetPtr<TextAsset>> LoadText(std::string name) {
    return AppliResourceManager::LoadAssetAsync<TextAsset>(std::move(name), true);
  }

  // Counts requests, not successes: a failed one and its retry make 2.
  std::size_t Transfers(std::string_view name) { return Server().Requests(Stored(name)).size(); }

  std::vector<Event> _events;
  std::vector<ErrorType> _errors;
  // Whether each error was the server's.
  std::vector<bool> _serverFaults;
};

}  // namespace ostrel
