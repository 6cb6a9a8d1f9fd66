// What the result screen asks of its pages.
#pragma once

#include <memory>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "live/result/ingame_result_scene_context.h"

namespace ostrel {

class ResultBase : public Component {
  OSTREL_COMPONENT(ResultBase, Component)

 public:
  using ContextPtr = std::shared_ptr<const IngameResultSceneContext>;

  // Fills the page, while it is still hidden.
  virtual Task<> Initialize(ContextPtr /*context*/, int /*musicId*/, bool /*isEvent*/) {
    return {};
  }
};

}  // namespace ostrel
