/*
 * Shows one card at the size that the template sets. SetData cancels the loads of the card before,
 * fills the marks at once from the master tables, and then fetches the pictures. Sizes S, M and L
 * start their picture load without waiting for it; L and LL go on to the sign, and LL alone awaits
 * the effects and its three picture layers. _data and _dtoCard belong to the latest call, so a
 * load that resumes late has to check its token before it uses them or the nodes.
 */
#include "widgets/card/card_unit.h"

#include <fmt/format.h>

#include "data/api/models/card_models.h"
#include "data/master/card_tables.h"
#include "engine/core/log.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/ui/image.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/card/card_marks.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using AppliEnum::CardImageType;
using AppliEnum::CardSizeType;

// The sign values that have a sprite; LoadSign hides the image for any other.
constexpr int kBlackSign = 1;
constexpr int kRainbowSign = 2;

// A step without a row of its own shows the first stage; null when there is no row at all.
template <class Row>
DtoPtr<Row> RowOfStep(const DtoList<Row>& rows, const UserCardModel& card) {
  // With rows for steps 0 and 3, a card at step 3 gets the second row and a card at step 2 gets
  // the first.
  const auto found = std::ranges::find(rows, card.selectedExceed, &Row::exceed);
  if (found != rows.end()) return *found;
  if (!rows.empty()) return rows.front();
  ReportWarning(fmt::format("card {} has no exceed step {}", card.cardId, card.selectedExceed));
  return nullptr;
}

// An SSR has effects of its own; other cards share those of their series.
std::string EffectPath(const DTOCard& card, int layer) {
  const bool isSsr = card.rarity == static_cast<int>(AppliEnum::CardRarity::SSR);
  // An SSR with id 7 gives ssr/7/7_1_prefab at the end for layer 1; a lower card of series 12
  // gives sr/12/12_1_prefab.
  return fmt::format("misc/animations/common/cardeffects/{0}/{1}/{1}_{2}_prefab",
                     isSsr ? "ssr" : "sr", isSsr ? card.id : card.seriesId, layer);
}

}  // namespace

OSTREL_REGISTER(CardUnit, _cardSizyType, _cardBase, _cardImageBg, _cardImage, _cardImageLL_1,
                _cardImageLL_2, _cardImageLL_3, _signImage, _effect_1, _effect_2, _blackMask,
                _displayType1, _rarityIcon, _rarityBand, _attributeColor, _attributeIcon,
                _textLevel, _displayType2, _exceedLevelIamge, _exceedIconList, _gaugeFan,
                _displayType3, _textAttributes, _statusRankIcons, _displayType4,
                _textCenterSkillDetail, _displayType5, _textLiveSkillLevel, _textLiveSkillDetail,
                OnClick, OnLongTap);

Task<> CardUnit::SetData(Data data, CancellationToken ct) {
  // The new token follows both the caller's token and the life of the unit, and renewing it stops
  // the call before.
  const CancellationToken token = _cancellation.Renew({ct, DestroyToken()});
  // The overlays were filled for the old card; without this, FillOverlay would take them as done.
  _setedParamTypeList.clear();
  _data = data;
  UpdateTouches();
  _dtoCard = MasterDataAccessor::card.Find(data.userCardModel->cardId);
  if (!_dtoCard) co_return;

  if (_cardBase) _cardBase->Change(_dtoCard->rarity);
  // This needs _data and _dtoCard of the new card, and runs before the first wait, so the marks do
  // not lag behind the pictures.
  ChangeDsiplayParam(data.displayParamType);
  ClearEffects();

  // The reference stays valid across the waits, because the coroutine's own copy of data shares
  // the model.
  const UserCardModel& card = *data.userCardModel;
  const auto step = RowOfStep(MasterDataAccessor::cardExceed.All(card.cardId), card);
  if (!step) co_return;
  const std::string picture = step->image;
  if (_cardSizyType != CardSizeType::LL) LoadPicture(picture, token);
  if (_cardSizyType != CardSizeType::L && _cardSizyType != CardSizeType::LL) co_return;

  // These rows hang on the rarity, not on the card, and are chosen by the same exceed step; they
  // say which sign and whether effects are shown.
  const auto dress = RowOfStep(MasterDataAccessor::cardRelationRarity.All(_dtoCard->rarity), card);
  if (!dress) co_return;
  co_await LoadSign(dress->sign, token);
  if (_cardSizyType != CardSizeType::LL) co_return;
  if (dress->effect != 0) {
    co_await LoadEffect(1, _effect_1, token);
    co_await LoadEffect(2, _effect_2, token);
  }
  co_await LoadLayers(picture, token);
}

// A card that answers no touch lets it through, to the button or cell that it lies in.
void CardUnit::UpdateTouches() {
  if (const auto area = GetComponent<Graphic>())
    area->SetTakesTouches(_data.onClick || _data.onLongTap);
}

Task<> CardUnit::LoadSign(int sign, CancellationToken ct) {
  using AppliEnum::CardSignColor;
  using AppliEnum::CardSignSize;
  if (!_signImage) co_return;
  // The old sprite goes first, so that the sign of the card before is not seen while the new one
  // loads.
  _signImage->SetSprite(nullptr);
  _signImage->SetEnabled(sign == kBlackSign || sign == kRainbowSign);
  if (!_signImage->IsEnabled()) co_return;
  const std::string bundle = LoaderCard::GetSignSpriteAssetBundlePath(
      _cardSizyType == CardSizeType::LL ? CardSignSize::LL : CardSignSize::L,
      sign == kRainbowSign ? CardSignColor::RAINBOW : CardSignColor::BLACK, _dtoCard->memberId);
  co_await SpriteLoader::LoadImageFromAssetBundlePath(bundle, _signImage, true, ct);
}

void CardUnit::ClearEffects() {
  // Both holders are emptied for every card, since LoadEffect only adds to them and may add
  // nothing.
  for (const auto& holder : {_effect_1, _effect_2}) {
    if (!holder) continue;
    holder->DestroyChildren();
    holder->SetActive(false);
  }
}

Task<> CardUnit::LoadEffect(int layer, Ref<Node> holder, CancellationToken ct) {
  // _dtoCard may already be that of a later card, so the token is checked before the path is built
  // from it.
  ct.ThrowIfCancelled();
  const std::string bundle = EffectPath(*_dtoCard, layer);
  if (!holder || !AppliResourceManager::IsAssetBundleExists(bundle)) co_return;
  const auto effect = co_await AppliResourceManager::LoadAssetAsync<Template>(bundle, true, ct);
  // The wait may have outlasted this card; its effect must not land in a holder that has been
  // cleared for the next.
  ct.ThrowIfCancelled();
  effect->Instantiate(holder);
  holder->SetActive(true);
}

void CardUnit::LoadPicture(const std::string& fileName, const CancellationToken& ct) {
  const auto load = [&](const Ref<BaseAsyncImage>& image, CardImageType layer) {
    if (image)
      image->Load(LoaderCard::GetCardSpriteAssetBundlePath(fileName, _cardSizyType, layer), ct);
  };
  // Only M has a background image of its own here; the other sizes load just the character.
  if (_cardSizyType == CardSizeType::M) load(_cardImageBg, CardImageType::Bg);
  load(_cardImage, CardImageType::Character);
}

Task<> CardUnit::LoadLayers(std::string fileName, CancellationToken ct) {
  using SpriteLoader::LoadImageFromAssetBundlePath;
  const auto bundle = [&](CardImageType layer) {
    return LoaderCard::GetCardSpriteAssetBundlePath(fileName, CardSizeType::LL, layer);
  };
  co_await LoadImageFromAssetBundlePath(bundle(CardImageType::Bg), _cardImageLL_1, true, ct);
  co_await LoadImageFromAssetBundlePath(bundle(CardImageType::Character), _cardImageLL_2, true, ct);
  // Not each card has an effect layer. Without one the node is hidden, so the effect of the card
  // before does not stay on top.
  const bool hasEffect = AppliResourceManager::IsAssetBundleExists(bundle(CardImageType::Effect));
  _cardImageLL_3->SetActive(hasEffect);
  if (!hasEffect) co_return;
  co_await LoadImageFromAssetBundlePath(bundle(CardImageType::Effect), _cardImageLL_3, true, ct);
}

void CardUnit::SetBlackMask(bool isActive) {
  if (_blackMask) _blackMask->SetActive(isActive);
}

// The callbacks are copied, since they may give the unit other data.
void CardUnit::OnClick() {
  if (const auto onClick = _data.onClick) onClick();
}

void CardUnit::OnLongTap() {
  if (const auto onLongTap = _data.onLongTap) onLongTap();
}

}  // namespace ostrel
