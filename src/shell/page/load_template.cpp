/*
 * Loads a template by path and turns a null result into an exception, so callers need no check.
 */
#include "shell/page/load_template.h"

#include <stdexcept>

#include "service/resources/appli_resource_manager.h"

namespace ostrel {

Task<AssetPtr<Template>> LoadTemplate(std::string path) {
  auto loaded = co_await AppliResourceManager::LoadAssetAsync<Template>(path, true);
  if (!loaded) throw std::runtime_error("there is no template " + path);
  co_return loaded;
}

}  // namespace ostrel
