// The requests for growing cards and members, and the voice album.
#pragma once

#include "data/api/appli_request.h"
#include "data/api/endpoints/card_endpoints.h"

namespace ostrel {

class CardLevelUpRequest : public BaseAppliStandardRequest<kCardLevelUpEndpoint> {};

class CardLiveSkillUpRequest : public BaseAppliStandardRequest<kCardLiveSkillUpEndpoint> {};

class CardStatusRankUpRequest : public BaseAppliStandardRequest<kCardStatusRankUpEndpoint> {};

class CardEvolutionRequest : public BaseAppliStandardRequest<kCardEvolutionEndpoint> {};

class CardExceedSelectRequest : public BaseAppliStandardRequest<kCardExceedSelectEndpoint> {};

class CardFavoriteRequest : public BaseAppliStandardRequest<kCardFavoriteEndpoint> {};

class MemberRankUpRequest : public BaseAppliStandardRequest<kMemberRankUpEndpoint> {};

class MemberPersonalRequest : public BaseAppliStandardRequest<kMemberPersonalEndpoint> {};

class AlbumVoiceRequest : public BaseAppliStandardRequest<kAlbumVoiceEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class AlbumVoiceFavoriteRequest : public BaseAppliStandardRequest<kAlbumVoiceFavoriteEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

}  // namespace ostrel
