// The endpoints for growing cards and members, and the voice album: paths, bodies and answers.
#pragma once

#include <string>
#include <vector>

#include "data/api/endpoint.h"
#include "data/api/models/card_models.h"

namespace ostrel {

// The level, skill and evolution bodies have the same fields but are separate types, so a body
// built for one request cannot be posted by another by mistake.
struct CardLevelUpPostData : BaseAppliPostBody {
  std::string userCardId;
  std::vector<CardConsumeItem> consumeItems;
  OSTREL_DERIVED_FIELDS(CardLevelUpPostData, BaseAppliPostBody, userCardId, consumeItems)
};
using CardUpCommmonResponse = BaseAppliResponse;
// All the card endpoints here answer with the common keys alone. Changed cards and items come back
// as `user_card` and `user_item` rows, which the common merge stores, so these requests need no
// handler.
inline constexpr Endpoint<CardLevelUpPostData, CardUpCommmonResponse> kCardLevelUpEndpoint{
    "card/level/up"};

struct CardLiveSkillUpPostData : BaseAppliPostBody {
  std::string userCardId;
  std::vector<CardConsumeItem> consumeItems;
  OSTREL_DERIVED_FIELDS(CardLiveSkillUpPostData, BaseAppliPostBody, userCardId, consumeItems)
};
inline constexpr Endpoint<CardLiveSkillUpPostData, CardUpCommmonResponse> kCardLiveSkillUpEndpoint{
    "card/skill/level/up"};

struct CardStatusRankUpPostData : BaseAppliPostBody {
  std::string userCardId;
  int attributeNo = 0;
  // Several ranks go in one request: 3 asks for three at once, and the default of 0 asks for none.
  int count = 0;  // How many ranks to add.
  OSTREL_DERIVED_FIELDS(CardStatusRankUpPostData, BaseAppliPostBody, userCardId, attributeNo, count)
};
inline constexpr Endpoint<CardStatusRankUpPostData, CardUpCommmonResponse>
    kCardStatusRankUpEndpoint{"card/status/rank/up"};

struct CardEvolutionPostData : BaseAppliPostBody {
  std::string userCardId;
  std::vector<CardConsumeItem> consumeItems;
  OSTREL_DERIVED_FIELDS(CardEvolutionPostData, BaseAppliPostBody, userCardId, consumeItems)
};
// Evolution posts to card/exceed, while CardExceedSelectPostData belongs to card/exceed/select. Go
// by the path when matching these two to the server.
inline constexpr Endpoint<CardEvolutionPostData, CardUpCommmonResponse> kCardEvolutionEndpoint{
    "card/exceed"};

// Sends a chosen number and no items, unlike the evolution body.
struct CardExceedSelectPostData : BaseAppliPostBody {
  std::string userCardId;
  int exceed = 0;
  OSTREL_DERIVED_FIELDS(CardExceedSelectPostData, BaseAppliPostBody, userCardId, exceed)
};
inline constexpr Endpoint<CardExceedSelectPostData, CardUpCommmonResponse>
    kCardExceedSelectEndpoint{"card/exceed/select"};

struct CardFavoritePostData : BaseAppliPostBody {
  std::string userCardId;
  // Text here, whereas the voice album sends its favorite flag as an int.
  std::string favorite;
  OSTREL_DERIVED_FIELDS(CardFavoritePostData, BaseAppliPostBody, userCardId, favorite)
};
inline constexpr Endpoint<CardFavoritePostData, CardUpCommmonResponse> kCardFavoriteEndpoint{
    "card/favorite"};

// Names a member by its integer id, not a card by its string id, and lists the items in a type of
// its own.
struct MemberRankUpPostData : BaseAppliPostBody {
  int memberId = 0;
  std::vector<MemberRankUpUseItemData> consumeItems;
  OSTREL_DERIVED_FIELDS(MemberRankUpPostData, BaseAppliPostBody, memberId, consumeItems)
};
using MemberRankUpResponse = BaseAppliResponse;
inline constexpr Endpoint<MemberRankUpPostData, MemberRankUpResponse> kMemberRankUpEndpoint{
    "member/rank/up"};

struct MemberPersonalPostData : BaseAppliPostBody {
  int memberId = 0;
  OSTREL_DERIVED_FIELDS(MemberPersonalPostData, BaseAppliPostBody, memberId)
};
// Neither of these two keys is common, so a handler has to store them after the merge.
struct MemberPersonalResponse : BaseAppliResponse {
  Rows<UserMemberPersonalModel> user_member_personal;
  Rows<UserMemberRelationshipModel> user_member_relationship;
  OSTREL_DERIVED_FIELDS(MemberPersonalResponse, BaseAppliResponse, user_member_personal,
                        user_member_relationship)
};
inline constexpr Endpoint<MemberPersonalPostData, MemberPersonalResponse> kMemberPersonalEndpoint{
    "member/personal"};

using AlbumVoicePostData = BaseAppliPostBody;
// Carries the same `user_member_voice` key as the answer to album/voice/favorite. The common merge
// knows nothing of it, so the requests for both endpoints have to store the rows themselves.
struct AlbumVoiceResponse : BaseAppliResponse {
  Rows<UserMemberVoiceModel> user_member_voice;
  OSTREL_DERIVED_FIELDS(AlbumVoiceResponse, BaseAppliResponse, user_member_voice)
};
inline constexpr Endpoint<AlbumVoicePostData, AlbumVoiceResponse> kAlbumVoiceEndpoint{
    "album/voice"};

struct AlbumVoiceFavoritePostData : BaseAppliPostBody {
  std::string userMemberVoiceId;
  // Starts at 0, so a body that leaves it out sends 0 and not the current state.
  int isFavorite = 0;
  OSTREL_DERIVED_FIELDS(AlbumVoiceFavoritePostData, BaseAppliPostBody, userMemberVoiceId,
                        isFavorite)
};
struct AlbumVoiceFavoriteResponse : BaseAppliResponse {
  Rows<UserMemberVoiceModel> user_member_voice;
  OSTREL_DERIVED_FIELDS(AlbumVoiceFavoriteResponse, BaseAppliResponse, user_member_voice)
};
inline constexpr Endpoint<AlbumVoiceFavoritePostData, AlbumVoiceFavoriteResponse>
    kAlbumVoiceFavoriteEndpoint{"album/voice/favorite"};

}  // namespace ostrel
