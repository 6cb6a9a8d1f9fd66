/*
 * Offers stamina for a video, as long as views remain and the whole effect fits under the cap.
 * Initialize fills the tab and reports whether the button may be used. A click hands the ad
 * manager an action that posts the completed view and, if the request succeeds, announces the
 * gain.
 */
#include "shop/stamina/stamina_recovery_movie.h"

#include "data/api/requests/shop_requests.h"
#include "data/stores/shop_stores.h"
#include "engine/scene/register.h"
#include "shell/services/appli_ad_manager.h"
#include "shop/shop_util.h"
#include "widgets/gauge/badge_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using namespace StaminaRecovery;

// The popup is long gone when the video ends, so this needs nothing of it.
Task<> AdMovieRewardGet(DtoPtr<DTOAdMovie> movie, Callback onRecovered) {
  // Both parameters are taken by value, so the coroutine owns them across this wait.
  if (co_await PostRequestOk<AdMovieCompleteRequest>({.adMovieId = movie->id})) {
    Announce(onRecovered, movie->effect);
  }
}

}  // namespace

OSTREL_REGISTER(StaminaRecoveryMovie, _textDescription, _descriptionTextFormat, _textRemainCount,
                _adMovieId);

void StaminaRecoveryMovie::Initialize(const Ref<BadgeUnit>& badgeUnit,
                                      const EnableCallback& onChangeEnable) {
  const int effect = AdMovie()->effect;
  _textDescription->SetFormatText(_descriptionTextFormat, StaminaName(), effect);
  // Sets _remainCount, which the condition below reads.
  UpdateAdMovieCount(badgeUnit);
  // Here the effect must fit in full: with 30 a view and a cap of 100, stamina 70 enables the
  // button and 71 does not.
  onChangeEnable(_remainCount > 0 && CurrentStamina() + effect <= HoldingCap());
}

void StaminaRecoveryMovie::UpdateAdMovieCount(const Ref<BadgeUnit>& badgeUnit) {
  _remainCount = ShopUtil::CalculateLimitCount(AdMovie()->upperLimit,
                                               ServerData::userAdMovie->GetCount(_adMovieId));
  _textRemainCount->SetText(_remainCount);
  if (badgeUnit) badgeUnit->SetNumber(_remainCount);
}

void StaminaRecoveryMovie::OnClickAdMovie() {
  AppliAdManager::instance->ShowMovieReward(
      [movie = AdMovie(), onRecovered = _onRecoveredCallback] {
        AdMovieRewardGet(movie, onRecovered);
      });
}

}  // namespace ostrel
