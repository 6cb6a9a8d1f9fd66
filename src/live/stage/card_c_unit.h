// A card's member as a figure without background or frame.
#pragma once

#include <memory>

#include "engine/core/asset.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class Image;
class Sprite;
struct UserCardModel;

class CardCUnit : public Component {
  OSTREL_COMPONENT(CardCUnit, Component)

 public:
  // Shows the picture that the player has chosen for the card.
  Task<> SetInitData(std::shared_ptr<const UserCardModel> card);
  void SetSprite(AssetPtr<Sprite> sprite);

 private:
  Ref<Image> _cardCImage;
};

}  // namespace ostrel
