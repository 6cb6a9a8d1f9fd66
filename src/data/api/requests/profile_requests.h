// The requests for profiles.
#pragma once

#include "data/api/appli_request.h"
#include "data/api/endpoints/profile_endpoints.h"

namespace ostrel {

class ProfileInfoRequest : public BaseAppliStandardRequest<kProfileInfoEndpoint> {};

class ProfileEditNameRequest : public BaseAppliStandardRequest<kProfileEditNameEndpoint> {};

class ProfileEditCardRequest : public BaseAppliStandardRequest<kProfileEditCardEndpoint> {};

class ProfileEditIntroductionRequest
    : public BaseAppliStandardRequest<kProfileEditIntroductionEndpoint> {};

class ProfileEditBirthdayRequest : public BaseAppliStandardRequest<kProfileEditBirthdayEndpoint> {};

class ProfileEditFavoriteMemberGroupRequest
    : public BaseAppliStandardRequest<kProfileEditFavoriteMemberGroupEndpoint> {};

class ProfileEditFavoriteMusicRequest
    : public BaseAppliStandardRequest<kProfileEditFavoriteMusicEndpoint> {};

class ProfileEditTwitterRequest : public BaseAppliStandardRequest<kProfileEditTwitterEndpoint> {};

class ProfileEditBgRequest : public BaseAppliStandardRequest<kProfileEditBgEndpoint> {};

class EmblemUpdateRequest : public BaseAppliStandardRequest<kEmblemUpdateEndpoint> {};

class SnsFollowRequest : public BaseAppliStandardRequest<kSnsFollowEndpoint> {
 public:
  enum class Type { TWITTER = 1, LINE };
};

}  // namespace ostrel
