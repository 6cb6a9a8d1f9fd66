// The camera of what lies over the page, and the sparkle under each new touch.
#pragma once

#include "engine/core/asset.h"
#include "engine/scene/singleton_component.h"

namespace ostrel {

class Camera;
class Template;

class GlobalCamera : public SingletonComponent<GlobalCamera> {
  OSTREL_COMPONENT(GlobalCamera, Component)

 public:
  void SetTapEffectEnable(bool isOn) { _isTapEffectEnable = isOn; }
  bool IsTapEffectEnable() const { return _isTapEffectEnable; }

 private:
  void Update() override;

  Ref<Camera> _camera;
  AssetPtr<Template> _tabEffectPrefab;
  bool _isTapEffectEnable = true;
};

}  // namespace ostrel
