// The base of an app-wide manager: the first of its type to wake stays, later ones destroy
// themselves.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

template <class T>
class SingletonComponent : public Component {
 public:
  // Empty until an object of the type wakes; nothing makes one on demand.
  static inline Ref<T> instance;

  static bool exists() { return static_cast<bool>(instance); }

  static void DestroyInstance() {
    if (instance) instance->GetNode().Destroy();
    instance = nullptr;
  }

 protected:
  // The manager's set-up. Never runs on a duplicate.
  virtual void OnAwake() {}

  void OnDestroy() override {
    if (instance.Get() == this) instance = nullptr;
  }

  void CreateInstanceComponent() {
    if (!instance) instance = static_cast<T*>(this);
  }

 private:
  void Awake() final {
    if (instance && instance.Get() != this) {
      SetEnabled(false);
      GetNode().Destroy();
      return;
    }
    GetNode().SurviveSceneLoads();
    CreateInstanceComponent();
    OnAwake();
  }
};

}  // namespace ostrel
