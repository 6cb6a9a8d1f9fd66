/*
 * Switches between background nodes: it hides them all, loads the two layers of the favourite card
 * if that kind is asked for, and then shows the chosen node.
 */
#include "live/stage/music_bg_controller.h"

#include "data/common/appli_enum/cards.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/sprite_loader.h"

namespace ostrel {
namespace {

SpriteTask LoadCardLayer(std::string_view file, AppliEnum::CardImageType layer, Ref<Image> image) {
  return SpriteLoader::LoadImageFromAssetBundlePath(
      LoaderCard::GetCardSpriteAssetBundlePath(file, AppliEnum::CardSizeType::LL, layer), image);
}

}  // namespace

OSTREL_REGISTER(MusicBGController, _backgrounds, _favoriteCardBG, _favoriteCard);

Task<> MusicBGController::SetBackground(int bgType, std::string cardImageFile) {
  for (const Ref<Node>& background : _backgrounds) background->SetActive(false);
  // With an empty file name nothing is loaded, and the node is shown with whatever its images
  // hold.
  if (bgType == kFavoriteCard && !cardImageFile.empty()) {
    co_await LoadCardLayer(cardImageFile, AppliEnum::CardImageType::Bg, _favoriteCardBG);
    co_await LoadCardLayer(cardImageFile, AppliEnum::CardImageType::Character, _favoriteCard);
  }
  // Shown after both layers are loaded, so the card does not appear half changed. A kind outside
  // the list makes at() throw.
  _backgrounds.at(bgType)->SetActive(true);
}

}  // namespace ostrel
