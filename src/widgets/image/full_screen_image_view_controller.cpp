/*
 * Shows either a card unit or an image and hides the other, so that the view can switch between
 * them.
 */
#include "widgets/image/full_screen_image_view_controller.h"

#include "engine/scene/register.h"
#include "widgets/card/card_unit.h"
#include "widgets/image/base_async_image.h"

namespace ostrel {

OSTREL_REGISTER(FullScreenImageViewController, _cardUnit, _image, OnClickClose);

void FullScreenImageViewController::Initialize(std::shared_ptr<const UserCardModel> userCard) {
  if (!userCard) return;
  _cardUnit->SetActive(true);
  _image->SetActive(false);
  _cardUnit->SetData({.userCardModel = std::move(userCard)});
}

void FullScreenImageViewController::Initialize(std::string assetPath) {
  _cardUnit->SetActive(false);
  _image->SetActive(true);
  // The task is not awaited here; the image shows its own loading dots meanwhile.
  _image->Load(std::move(assetPath), DestroyToken());
}

}  // namespace ostrel
