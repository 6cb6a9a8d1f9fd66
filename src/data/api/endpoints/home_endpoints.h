// The endpoints for the home page, the present box and the news: paths, bodies and answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/api/endpoint.h"
#include "data/api/models/home_models.h"
#include "data/api/models/reward_models.h"
#include "data/api/models/shop_models.h"

namespace ostrel {

struct MypageSettingPostData : BaseAppliPostBody {
  // Only the pages that changed; none when only `isRandom` did.
  std::optional<std::vector<MypageSettingPageInfo>> pageInfo;
  bool isRandom = false;
  OSTREL_DERIVED_FIELDS(MypageSettingPostData, BaseAppliPostBody, pageInfo, isRandom)
};
struct MypageSettingResponse : BaseAppliResponse {
  MypageSettingModel mypage_setting;
  OSTREL_DERIVED_FIELDS(MypageSettingResponse, BaseAppliResponse, mypage_setting)
};
inline constexpr Endpoint<MypageSettingPostData, MypageSettingResponse> kMypageSettingEndpoint{
    "concierge/mypage/update"};

struct UserPresentListPostData : BaseAppliPostBody {
  int sort = 0;
  std::string category;
  OSTREL_DERIVED_FIELDS(UserPresentListPostData, BaseAppliPostBody, sort, category)
};
struct UserPresentListResponseData : BaseAppliResponse {
  Rows<UserPresentModel> user_present;
  OSTREL_DERIVED_FIELDS(UserPresentListResponseData, BaseAppliResponse, user_present)
};
inline constexpr Endpoint<UserPresentListPostData, UserPresentListResponseData>
    kUserPresentListEndpoint{"present/list"};

struct UserPresentHistoryResponseData : BaseAppliResponse {
  Rows<UserPresentModel> user_present;
  OSTREL_DERIVED_FIELDS(UserPresentHistoryResponseData, BaseAppliResponse, user_present)
};
inline constexpr Endpoint<BaseAppliPostBody, UserPresentHistoryResponseData>
    kUserPresentHistoryEndpoint{"present/history"};

struct UserPresentReceivePostData : BaseAppliPostBody {
  std::string ids;  // Several ids in one text.
  OSTREL_DERIVED_FIELDS(UserPresentReceivePostData, BaseAppliPostBody, ids)
};
struct UserPresentReceiveResponseData : BaseAppliResponse {
  std::vector<std::string> not_received_ids;
  std::vector<std::string> expired_items;
  OSTREL_DERIVED_FIELDS(UserPresentReceiveResponseData, BaseAppliResponse, not_received_ids,
                        expired_items)
};
inline constexpr Endpoint<UserPresentReceivePostData, UserPresentReceiveResponseData>
    kUserPresentReceiveEndpoint{"present/receive"};

struct HomeCheckResponse : BaseAppliResponse {
  Rows<UserLoginBonusModel> user_login_bonus;
  Rows<UserAdMovieModel> user_ad_movie;
  OSTREL_DERIVED_FIELDS(HomeCheckResponse, BaseAppliResponse, user_login_bonus, user_ad_movie)
};
inline constexpr Endpoint<BaseAppliPostBody, HomeCheckResponse> kHomeCheckEndpoint{"home/check"};

struct HomeGetResponse : BaseAppliResponse {
  Rows<HomeBadgeModel> home_badge;
  Rows<UserLoginBonusModel> user_login_bonus;
  Rows<MiscNotice> misc_notice;
  Rows<UserShopProductTriggerModel> user_shop_product_trigger;
  OSTREL_DERIVED_FIELDS(HomeGetResponse, BaseAppliResponse, home_badge, user_login_bonus,
                        misc_notice, user_shop_product_trigger)
};
inline constexpr Endpoint<BaseAppliPostBody, HomeGetResponse> kHomeGetEndpoint{"home/get"};

struct InformationListResponseData : BaseAppliResponse {
  Rows<InformationModel> information;
  OSTREL_DERIVED_FIELDS(InformationListResponseData, BaseAppliResponse, information)
};
inline constexpr Endpoint<BaseAppliPostBody, InformationListResponseData> kInformationListEndpoint{
    "information/list"};

struct InformationDetailPostData : BaseAppliPostBody {
  std::string id;
  OSTREL_DERIVED_FIELDS(InformationDetailPostData, BaseAppliPostBody, id)
};
struct InformationDetailResponseData : BaseAppliResponse {
  Rows<InformationModel> information;
  OSTREL_DERIVED_FIELDS(InformationDetailResponseData, BaseAppliResponse, information)
};
inline constexpr Endpoint<InformationDetailPostData, InformationDetailResponseData>
    kInformationDetailEndpoint{"information/detail"};

}  // namespace ostrel
