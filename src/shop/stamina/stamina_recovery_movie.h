// The tab that gives stamina for watching a video.
#pragma once

#include "data/master/shop_tables.h"
#include "engine/scene/component.h"
#include "shop/stamina/stamina_recovery.h"

namespace ostrel {

class BadgeUnit;
class BaseRichText;

class StaminaRecoveryMovie : public Component {
  OSTREL_COMPONENT(StaminaRecoveryMovie, Component)

 public:
  // `onChangeEnable` hears whether a video may be watched.
  void Initialize(const Ref<BadgeUnit>& badgeUnit,
                  const StaminaRecovery::EnableCallback& onChangeEnable);
  void SetCallbackOnRecovered(StaminaRecovery::Callback callback) {
    _onRecoveredCallback = std::move(callback);
  }
  // Shows the views that are left, on the badge too if there is one.
  void UpdateAdMovieCount(const Ref<BadgeUnit>& badgeUnit);
  void OnClickAdMovie();

 private:
  DtoPtr<DTOAdMovie> AdMovie() const { return MasterDataAccessor::adMovie.Get(_adMovieId); }

  Ref<BaseRichText> _textDescription;
  // Takes the name of stamina, and what one view gives.
  std::string _descriptionTextFormat;
  Ref<BaseRichText> _textRemainCount;
  int _adMovieId = 1;

  int _remainCount = 0;
  StaminaRecovery::Callback _onRecoveredCallback;
};

}  // namespace ostrel
