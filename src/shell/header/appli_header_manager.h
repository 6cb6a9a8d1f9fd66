// Owns the header, which exists once, above the pages. Calls made before it exists are lost.
#pragma once

#include <functional>

#include "engine/core/task.h"
#include "engine/scene/singleton_component.h"

namespace ostrel::AppliEnum {
enum class HeaderType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class AppliHeader;

class AppliHeaderManager : public SingletonComponent<AppliHeaderManager> {
  OSTREL_COMPONENT(AppliHeaderManager, Component)

 public:
  Task<> InitializeHeader();
  void DestroyHeader();
  // For the counters; empty before InitializeHeader.
  Ref<AppliHeader> header() const { return _header; }

  void SetHeaderType(AppliEnum::HeaderType type);
  void SetHeader(bool isShow);
  // 0 hides the title.
  void SetTitle(int imageId);
  void SetHelpButton(bool isShow, std::function<void()> callback = {});
  void SetBackButton(bool isShow, std::function<void()> callback = {});
  void SetMenuButton(bool isShow);

 private:
  Ref<AppliHeader> _header;
};

}  // namespace ostrel
