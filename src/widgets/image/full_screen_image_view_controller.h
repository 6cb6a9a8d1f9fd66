// A view that shows one picture over the whole screen: a card's, or any by its asset path.
#pragma once

#include <memory>
#include <string>

#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class BaseAsyncImage;
class CardUnit;
struct UserCardModel;

class FullScreenImageViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(FullScreenImageViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] = "common/prefabs/views/fullscreenimageviewcontent_prefab";

  // Does nothing without a card.
  void Initialize(std::shared_ptr<const UserCardModel> userCard);
  void Initialize(std::string assetPath);

 private:
  void OnClickClose() { Close(Status::SUCCESS_CLOSE); }

  Ref<CardUnit> _cardUnit;
  Ref<BaseAsyncImage> _image;
};

}  // namespace ostrel
