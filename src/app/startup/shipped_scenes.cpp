/*
 * Reads a scene's template from the installed files, without the resource manager's loading, and
 * puts an instance of it in place as a scene.
 */
#include "app/startup/shipped_scenes.h"

#include "engine/asset/asset_address.h"
#include "engine/asset/asset_bundle.h"
#include "engine/os/files.h"
#include "engine/template/template.h"
#include "engine/text/strings.h"
#include "service/core/crypto_util.h"
#include "service/resources/bundle_scramble.h"
#include "service/resources/resource_manager.h"

namespace ostrel {
namespace {

// The using-declaration keeps the base's Resolve<T> visible, which the override would otherwise
// hide.
class ShippedAssets : public AssetResolver {
 public:
  using AssetResolver::Resolve;

  AssetPtr<Asset> Resolve(std::string_view address, const AssetKind& kind) const override {
    const auto [path, name] = AssetAddress::Parse(address);
    const auto file =
        ResourceManager::StreamingAssetPath() / CryptoUtil::AssetBundleNameToHash(path);
    if (!FileExists(file)) throw AssetError("the content has not been built; ./run builds it");
    Bytes bytes = ReadFile(file);
    ScrambleBundle(path, bytes);
    // Passes itself on as the resolver, so that assets which this one refers to come from the
    // installation too.
    return AssetBundle(std::string(path), std::move(bytes)).Load(kind, name, *this);
  }
};

}  // namespace

void LoadShippedScene(const std::string& name, Scene::LoadMode mode) {
  // "FolderInUseScene" becomes "scenes/folderinusescene"; the scene itself keeps the name as
  // given, by which it is unloaded later.
  const auto scene = ShippedAssets().Resolve<Template>("scenes/" + ToLower(name));
  Scene::Load(name, scene->InstantiateDetached(), mode);
}

}  // namespace ostrel
