/*
 * Plays the reveal of a drawn card. Initialize hooks the animation's callbacks up and fetches the
 * sprites of all the drawn cards; Load then dresses the scene for one card from those caches, and
 * ShowAnimation plays it and waits for its end. While it plays, the animation calls back to start
 * the voice, the skill level-up and the card state. _isPlaying is the flag that all waits watch,
 * and _revealNumber tells a late voice or timer of an earlier reveal from the present one. Load
 * has to come before ShowAnimation, which takes its trigger from the loaded card.
 */
#include "widgets/card/gacha_animation_card.h"

#include <fmt/format.h>

#include "data/common/appli_enum/cards.h"
#include "data/common/color_util.h"
#include "data/master/card_skill_tables.h"
#include "data/master/card_tables.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "service/resources/resource_manager.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/loaders/gacha_loader.h"
#include "shell/sound/appli_sound_manager.h"
#include "shell/sound/raw_resource_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GachaAnimationCard, _animationController, _ssrTextText, _ssrTextKamon,
                _ssrTextEffect, _ssrCardLL1, _ssrCardLL2, _ssrCardLL3, _otherCardLL1, _otherCardLL2,
                _otherCardLL3, _cardSeriesText, _cardNameImage, _cardNewIcon, _skillRootObj,
                _skillLevelText, _skillLevelMaxIcon, _skillItemConvertCaution,
                _skillLevelUpAnimation, _skipButton, OnClickSkipButton, ForbidSkip);

namespace {

namespace Master = MasterDataAccessor;
using AppliEnum::CardImageType;
using AppliEnum::CardSizeType;

AssetPtr<Sprite> Cached(const std::map<int, AssetPtr<Sprite>>& cache, int key) {
  // A lookup by find adds no entry, which matters because Fill takes any entry as loaded or under
  // way. A missing key and a null placeholder both give null.
  const auto found = cache.find(key);
  return found == cache.end() ? nullptr : found->second;
}

}  // namespace

std::map<int, AssetPtr<Sprite>>& GachaAnimationCard::CacheOf(Cache cache) {
  switch (cache) {
    case Cache::Kamon:
      return _kamonSpriteCache;
    case Cache::Name:
      return _nameSpriteCache;
    case Cache::LL1:
      return _ll1SpriteCache;
    case Cache::LL2:
      return _ll2SpriteCache;
    default:
      return _ll3SpriteCache;
  }
}

// Loads a picture into a cache unless it is there already.
Task<> GachaAnimationCard::Fill(Cache cache, int key, std::string bundle, CancellationToken ct) {
  if (CacheOf(cache).contains(key) || bundle.empty()) co_return;
  // The null entry claims the key before the wait, so a second request for it, such as another
  // card of the same member, does not load the picture twice.
  CacheOf(cache)[key] = nullptr;
  auto sprite = co_await SpriteLoader::LoadImageFromAssetBundlePath(bundle, {}, false, ct);
  CacheOf(cache)[key] = std::move(sprite);
}

int GachaAnimationCard::RevealedRarity(int rarity) {
  // Values beyond the range take the nearest end: 5 counts as 4, and -1 as 0.
  return std::clamp(rarity, 0, 4);
}

const char* GachaAnimationCard::TriggerOf(int rarity) {
  switch (RevealedRarity(rarity)) {
    case 1:
      return "N";
    case 2:
      return "R";
    case 3:
      return "SR";
    case 4:
      return "SSR";
    default:
      return "";
  }
}

std::uint32_t GachaAnimationCard::GetMemberSSRTextEffectColor(int memberId) {
  static const std::map<int, std::uint32_t> kColors = {
      {102, 0xb60033}, {103, 0x007c45}, {104, 0x674196}, {105, 0xf4b4cc},
      {106, 0x7ebeab}, {107, 0xf08300}, {108, 0x1d50a2}, {109, 0x007d92},
      {110, 0xe6002f}, {111, 0xffd900}, {112, 0xbbb7da}};
  // A member without an entry gets white.
  const auto found = kColors.find(memberId);
  return found == kColors.end() ? 0xffffff : found->second;
}

Task<> GachaAnimationCard::Initialize(std::vector<int> cardIdList, CancellationToken ct) {
  // There is nothing to skip until ShowAnimation brings the button up.
  _skipButton->SetActive(false);
  _animationController->AddCustomCallback("PlayVoice", Bind(this, &Self::PlayVoice));
  _animationController->AddCustomCallback("SkillLevelUp",
                                          Bind(this, &Self::StartSkillLevelUpAnimation));
  _animationController->AddCustomCallback("OnCardStateStart", Bind(this, &Self::OnCardStateStart));
  _animationController->AddCustomCallback("AllowSkip", Bind(this, &Self::AllowSkip));
  // The cards are cached one after another, while the loads of one card run together.
  for (const int cardId : cardIdList) co_await CacheImage(cardId, ct);
}

Task<> GachaAnimationCard::CacheImage(int cardId, CancellationToken ct) {
  const auto card = Master::card.Find(cardId);
  if (!card) co_return;
  const auto exceeds = Master::cardExceed.All(cardId);
  // The reveal shows the picture of the card's first exceed row.
  const std::string image = exceeds.empty() ? "" : exceeds.front()->image;
  const auto layer = [&](CardImageType type) {
    return LoaderCard::GetCardSpriteAssetBundlePath(image, CardSizeType::LL, type);
  };
  std::vector<Task<>> loads;
  // Kamon and name are keyed by member, so cards of one member share them; the picture layers are
  // keyed by card.
  loads.push_back(Fill(Cache::Kamon, card->memberId,
                       LoaderGacha::GetKamonSpriteAssetBundleName(card->memberId), ct));
  loads.push_back(Fill(Cache::Name, card->memberId,
                       LoaderMember::GetImageNameAssetBundleName(card->memberId), ct));
  loads.push_back(Fill(Cache::LL1, cardId, layer(CardImageType::Bg), ct));
  loads.push_back(Fill(Cache::LL2, cardId, layer(CardImageType::Character), ct));
  const std::string effect = layer(CardImageType::Effect);
  // A card without an effect layer gets no entry here, and Load hides that layer.
  if (!effect.empty() && ResourceManager::IsAssetBundleExists(effect)) {
    loads.push_back(Fill(Cache::LL3, cardId, effect, ct));
  }
  // The voice is fetched now, so that it starts with the words. One that the catalogue does not
  // list would fail the whole draw here; it fails alone when it is played, and the words go on.
  if (!card->acquisitionVoice.empty()) {
    const std::string voice =
        AppliSoundManager::GetAssetBundleNameAcb(AppliSoundManager::GetLoadPath(
            AppliSoundManager::AudioType::VOICE, card->acquisitionVoice));
    if (ResourceManager::IsAssetBundleExists(voice)) {
      loads.push_back(RawResourceManager::instance().Download(std::vector{voice}));
    }
  }
  co_await WhenAll(std::move(loads));
}

Task<> GachaAnimationCard::Load(Data data) {
  _data = std::move(data);
  _dtoCard = Master::card.Get(_data.cardId);
  const auto series = Master::cardSeries.Find(_dtoCard->seriesId);
  const auto maxLevel = CardSkillIngameLiveLevelMasterAccessor::GetMaxSkillLevelData(*_dtoCard);
  _maxSkillLevel = maxLevel ? maxLevel->level : 0;
  // The card state of the reveal before has withdrawn the permission, so each card starts with it
  // anew.
  _isSkipAllowed = true;

  const bool ssr = RevealedRarity(_dtoCard->rarity) == 4;
  // An SSR has image nodes of its own in the scene; the set that is not chosen is left untouched.
  const auto layers = ssr ? std::array{_ssrCardLL1, _ssrCardLL2, _ssrCardLL3}
                          : std::array{_otherCardLL1, _otherCardLL2, _otherCardLL3};
  if (RevealedRarity(_dtoCard->rarity) >= 1) {
    layers[0]->SetSprite(Cached(_ll1SpriteCache, _data.cardId));
    layers[1]->SetSprite(Cached(_ll2SpriteCache, _data.cardId));
    const auto effect = Cached(_ll3SpriteCache, _data.cardId);
    layers[2]->SetSprite(effect);
    // The layer is switched both ways, since the card before may have left it hidden or shown.
    layers[2]->SetActive(effect != nullptr);
  }
  if (ssr) {
    _ssrTextText->SetText(_dtoCard->acquisitionMessage);
    _ssrTextKamon->SetSprite(Cached(_kamonSpriteCache, _dtoCard->memberId));
    _ssrTextEffect->SetColor(Color::Rgb(GetMemberSSRTextEffectColor(_dtoCard->memberId)));
  }
  _cardSeriesText->SetText("【" + (series ? series->name : std::string()) + "】");
  _cardNameImage->SetSprite(Cached(_nameSpriteCache, _dtoCard->memberId));
  _cardNewIcon->SetActive(_data.isNew);
  // A starting level of 0 or less means there is no level to show, so the whole skill part is
  // hidden.
  _skillRootObj->SetActive(!_data.hideSkillLevel && _data.skillLevelFrom > 0);
  if (!_data.hideSkillLevel) {
    _skillLevelText->SetFormatText(SKILL_LEVEL_BEFORE_FORMAT, _data.skillLevelFrom, _maxSkillLevel);
    // Compared with the level before the draw: from 4 to 5 with a maximum of 5, the icon is still
    // hidden here.
    _skillLevelMaxIcon->SetActive(_data.skillLevelFrom == _maxSkillLevel);
    _skillItemConvertCaution->SetActive(_data.converted);
    _skillLevelUpAnimation->SetActive(false);
  }
  return {};
}

Task<> GachaAnimationCard::ShowAnimation(std::function<void()> endAction, CancellationToken ct) {
  // A skip or forced end that was set late in the reveal before would otherwise act on this one.
  _animationController->ResetTrigger(SKIP_TRIGGER);
  _animationController->ResetTrigger(SSR_TEXT_END_TRIGGER);
  _animationController->ResetTrigger(FORCE_END_TRIGGER);
  _skipButton->SetActive(true);
  _isPlaying = true;
  // From here on, EndWords turns away calls that carry an earlier number.
  ++_revealNumber;
  _animationController->AnimationStart(TriggerOf(_dtoCard->rarity), Bind(this, [this, endAction] {
                                         // Only the first end of a reveal counts; a repeated one
                                         // must not run endAction again.
                                         if (!_isPlaying) return;
                                         // endAction runs while the flag is still set, so those
                                         // who wait for the end go on only after it is done.
                                         if (endAction) endAction();
                                         _skipButton->SetActive(false);
                                         _isPlaying = false;
                                       }));
  co_await WaitUntil([this] { return !_isPlaying; }, ct);
}

Task<> GachaAnimationCard::ForceEndAnimation(CancellationToken ct) {
  if (!_isPlaying) co_return;
  // The trigger only asks the animation to finish. The flag falls in the end callback of
  // ShowAnimation, so endAction still runs on this way out.
  _animationController->SetTrigger(FORCE_END_TRIGGER);
  co_await WaitUntil([this] { return !_isPlaying; }, ct);
}

Task<> GachaAnimationCard::WaitEnd(CancellationToken ct) {
  co_await WaitUntil([this] { return !_isPlaying; }, ct);
}

void GachaAnimationCard::OnClickSkipButton() {
  // Once OnCardStateStart has run, a click does nothing as long as the permission is withdrawn.
  if (_isSkipAllowed) _animationController->SetTrigger(SKIP_TRIGGER);
}

void GachaAnimationCard::OnCardStateStart() {
  _isSkipAllowed = false;
  // The callback is copied, since it may load other data into this card while it runs.
  if (const auto callback = _data.onCardStateStart) callback();
}

void GachaAnimationCard::StartSkillLevelUpAnimation() {
  // From 2 to 3 the level-up plays; from 3 to 3 nothing was gained, and from 0 there is no level
  // on show to raise.
  if (_data.hideSkillLevel || _data.skillLevelFrom >= _data.skillLevelTo ||
      _data.skillLevelFrom <= 0) {
    return;
  }
  _skillLevelText->SetFormatText(SKILL_LEVEL_AFTER_FORMAT, _data.skillLevelTo, _maxSkillLevel);
  _skillLevelUpAnimation->AnimationStart();
  AppliSoundManager::instance->PlaySe(SKILL_LEVEL_UP_SE);
}

void GachaAnimationCard::EndWords(int reveal) {
  // A voice that ends after its reveal, or the wait of a card without one, must not reach the next.
  if (reveal == _revealNumber && _isPlaying) _animationController->SetTrigger(SSR_TEXT_END_TRIGGER);
}

Task<> GachaAnimationCard::WaitWordsWithoutVoice(int reveal) {
  // The token ends the wait together with the component, so EndWords is not called on one that is
  // gone.
  co_await DelayFrames(kSilentWordsFrames, DestroyToken());
  EndWords(reveal);
}

void GachaAnimationCard::PlayVoice() {
  if (!_dtoCard) return;
  // The number is taken now, because by the time the voice or the wait ends another reveal may be
  // running.
  const int reveal = _revealNumber;
  if (_dtoCard->acquisitionVoice.empty()) {
    // Not awaited: the animation's callback returns at once, and the words are ended later.
    WaitWordsWithoutVoice(reveal);
    return;
  }
  PlayVoiceThenEndWords(_dtoCard->acquisitionVoice, reveal);
}

Task<> GachaAnimationCard::PlayVoiceThenEndWords(std::string voice, int reveal) {
  AppliSoundManager& sound = *AppliSoundManager::instance;
  // The number that this voice will have if it is the next to be counted, so it has to be read
  // before PlayVoice. With a count of 4 it is 5; if another voice starts during the load the count
  // becomes 6, and the check at the end finds the difference.
  const int mine = sound.VoicePlayCount() + 1;
  try {
    co_await sound.PlayVoice(voice, true, Bind(this, [this, reveal] { EndWords(reveal); }));
  } catch (const Cancelled&) {
    // A cancelled play is no failed voice: it goes on to the caller and does not end the words.
    throw;
  } catch (const std::exception&) {
    // Its sheet could not be fetched or read: the words end as if she had said them.
    EndWords(reveal);
    // The words have been ended just above, so the check below is passed over.
    co_return;
  }
  // A voice started over it while its sheet loaded drops its end, and nothing would end the words.
  if (sound.VoicePlayCount() != mine) EndWords(reveal);
}

}  // namespace ostrel
