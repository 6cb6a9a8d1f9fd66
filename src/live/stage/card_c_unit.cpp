/*
 * Shows a card's figure in one image, either looked up from the card's master rows or handed over
 * as a sprite.
 */
#include "live/stage/card_c_unit.h"

#include "data/api/models/card_models.h"
#include "data/master/card_tables.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "live/music_game_asset_loader.h"

namespace ostrel {

OSTREL_REGISTER(CardCUnit, _cardCImage);

Task<> CardCUnit::SetInitData(std::shared_ptr<const UserCardModel> card) {
  const auto step =
      MasterDataAccessor::cardExceed.All(card->cardId).First([&](const DTOCardExceed& row) {
        return row.exceed == card->selectedExceed;
      });
  // Without a row for the chosen step nothing is loaded, and the image keeps what it had.
  if (step) SetSprite(co_await MusicGameAssetLoader::LoadCardCImage(step->image));
}

void CardCUnit::SetSprite(AssetPtr<Sprite> sprite) {
  _cardCImage->SetSprite(std::move(sprite));
}

}  // namespace ostrel
