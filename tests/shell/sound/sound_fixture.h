// An install whose shipped raw files are those that the test gives it.
#pragma once

#include <string>

#include "engine/asset/content_folder.h"
#include "engine/os/files.h"
#include "engine/template/template.h"
#include "service/core/crypto_util.h"
#include "service/resources/resource_manager.h"
#include "tests/fixtures/fresh_install.h"
#include "tests/support/engine_test.h"

namespace ostrel {

// Sets up resource management over a fresh install, so that a raw file exists only if a test ships
// it.
class SoundFixture : public EngineTest {
 protected:
  SoundFixture() {
    ResourceManager::Init();
    ResourceManager::SetStreamingAssetPath(_install.Folder() / "shipped");
  }

  // Stores the file under its hashed name, where lookups expect it, and replaces an earlier one.
  // The folder is set by the constructor, so this works only once a fixture exists.
  static std::filesystem::path Ship(std::string_view name, ByteView bytes) {
    const auto file =
        ResourceManager::StreamingAssetPath() / CryptoUtil::AssetBundleNameToHash(name);
    CreateFolders(file.parent_path());
    ReplaceFile(file, bytes);
    return file;
  }

  static void ShipBuilt(std::string_view name) {
    Ship(name, ReadFile(ContentLayout::OfThisBuild().PlainRawFile(name)));
  }

  // Builds the manager from its real prefab: "applisoundmanager" becomes
  // common/prefabs/manager/applisoundmanager_prefab.
  template <class T>
  Ref<T> MakeManager(const std::string& name) {
    const std::string path = "common/prefabs/manager/" + name + "_prefab";
    return _content.Resolve<Template>(path)->Instantiate<T>();
  }

 private:
  FreshInstall _install;
  ContentFolder _content;
};

}  // namespace ostrel
