// The endpoints for gachas: paths, bodies and answers.
#pragma once

#include <string>
#include <vector>

#include "data/api/endpoint.h"
#include "data/api/models/shop_models.h"

namespace ostrel {

struct GachaInfoResponseData : BaseAppliResponse {
  Rows<UserGachaCountModel> user_gacha_count;
  std::vector<int> gacha_ids;
  OSTREL_DERIVED_FIELDS(GachaInfoResponseData, BaseAppliResponse, user_gacha_count, gacha_ids)
};
inline constexpr Endpoint<BaseAppliPostBody, GachaInfoResponseData> kGachaInfoEndpoint{
    "gacha/info"};

struct GachaDrawPostData : BaseAppliPostBody {
  int gachaId = 0;
  int gachaDetailId = 0;
  bool isFree = false;
  OSTREL_DERIVED_FIELDS(GachaDrawPostData, BaseAppliPostBody, gachaId, gachaDetailId, isFree)
};
struct GachaDrawResponse : BaseAppliResponse {
  std::vector<std::string> deleted_user_ticket_ids;
  Rows<UserGachaCountModel> user_gacha_count;
  OSTREL_DERIVED_FIELDS(GachaDrawResponse, BaseAppliResponse, deleted_user_ticket_ids,
                        user_gacha_count)
};
inline constexpr Endpoint<GachaDrawPostData, GachaDrawResponse> kGachaDrawEndpoint{"gacha/draw"};

struct GachaRetryDrawPostData : BaseAppliPostBody {
  int gachaId = 0;
  int gachaDetailId = 0;
  bool isFree = false;
  OSTREL_DERIVED_FIELDS(GachaRetryDrawPostData, BaseAppliPostBody, gachaId, gachaDetailId, isFree)
};
struct GachaRetryDrawResponse : BaseAppliResponse {
  std::string transactionId;  // To be sent back with the commit.
  OSTREL_DERIVED_FIELDS(GachaRetryDrawResponse, BaseAppliResponse, transactionId)
};
inline constexpr Endpoint<GachaRetryDrawPostData, GachaRetryDrawResponse> kGachaRetryDrawEndpoint{
    "gacha/retry/draw"};

struct GachaRetryCommitPostData : BaseAppliPostBody {
  int gachaId = 0;
  int gachaDetailId = 0;
  std::string transactionId;
  OSTREL_DERIVED_FIELDS(GachaRetryCommitPostData, BaseAppliPostBody, gachaId, gachaDetailId,
                        transactionId)
};
inline constexpr Endpoint<GachaRetryCommitPostData, GachaDrawResponse> kGachaRetryCommitEndpoint{
    "gacha/retry/commit"};

}  // namespace ostrel
