/*
 * Loads the header's template once, places the header under the manager's node and passes the
 * pages' settings on to it. InitializeHeader has to finish first, since each setter does nothing
 * while there is no header.
 */
#include "shell/header/appli_header_manager.h"

#include "engine/scene/register.h"
#include "shell/header/appli_header.h"
#include "shell/page/load_template.h"

namespace ostrel {

OSTREL_REGISTER(AppliHeaderManager);

Task<> AppliHeaderManager::InitializeHeader() {
  if (_header) co_return;
  const auto prefab = co_await LoadTemplate(AppliHeader::kPrefab);
  // Another call may have finished meanwhile.
  if (_header) co_return;
  // No wait lies between this line and Initialize, so no other coroutine on this thread meets a
  // header that is not set up yet.
  _header = prefab->Instantiate<AppliHeader>(GetNode());
  _header->Initialize();
}

void AppliHeaderManager::DestroyHeader() {
  if (_header) _header->GetNode().DestroyNow();
}

void AppliHeaderManager::SetHeaderType(AppliEnum::HeaderType type) {
  if (_header) _header->SetHeaderType(type);
}

void AppliHeaderManager::SetHeader(bool isShow) {
  if (_header) _header->SetHeader(isShow);
}

void AppliHeaderManager::SetTitle(int imageId) {
  // The load is not awaited, so the picture may appear after this returns.
  if (_header) _header->SetTitle(imageId);
}

void AppliHeaderManager::SetHelpButton(bool isShow, std::function<void()> callback) {
  if (_header) _header->SetHelpButton(isShow, std::move(callback));
}

void AppliHeaderManager::SetBackButton(bool isShow, std::function<void()> callback) {
  if (_header) _header->SetBackButton(isShow, std::move(callback));
}

void AppliHeaderManager::SetMenuButton(bool isShow) {
  if (_header) _header->SetMenuButton(isShow);
}

}  // namespace ostrel
