// How pages and views keep clear of notches, and how a backdrop still reaches the screen's edges.
#pragma once

#include "engine/scene/component.h"

namespace ostrel::AppliEnum {
enum class SceneSafeAreaType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class SafeArea;

// A value outside the enumeration changes nothing.
void ApplySafeAreaType(SafeArea& padding, AppliEnum::SceneSafeAreaType type);

// Stretches its node over its parent and over the padding of the safe area around it.
class FullBleed : public Component {
  OSTREL_COMPONENT(FullBleed, Component)

  void Start() override;
  void Update() override;

  Ref<SafeArea> _padding;
};

}  // namespace ostrel
