// What the member album counts and changes, apart from its screens: how much of a member the
// player has collected, the fans to the next member rank, and the favourite pictures of a card.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/api/models/card_models.h"
#include "data/master/master_accessor.h"

namespace ostrel {

struct DTOGradeMemberRank;
struct DTOMember;

namespace MemberAlbum {

struct CollectionInfo {
  int collected = 0;
  int total = 0;
  bool isNew = false;
  bool operator==(const CollectionInfo&) const = default;
};

// Entries of one type of the server's marks of what is new; none when it has sent none.
std::vector<std::string> GetConfirms(std::string_view type);
// "{card}_{stage}", an entry of the new pictures.
std::string PhotoEntry(int cardId, int exceed);

// One picture of a card: the stages whose picture repeats the one before are left out.
struct CardPicture {
  int cardId = 0;
  int exceed = 0;
};
std::vector<CardPicture> GetCardPictures(int memberId);

CollectionInfo GetMemberVoiceInfo(int memberId);
CollectionInfo GetMemberCardInfo(int memberId);
CollectionInfo GetMemberStoryInfo(int memberId);

// The player's row of the member. A member released after the player's rows were made has none:
// she counts as having no fans, at the first rank.
UserMemberModel GetUserMember(int memberId, const Rows<UserMemberModel>& userMembers,
                              const DtoVector<DTOGradeMemberRank>& memberRanks);
// The threshold of the first rank above `fan` less `fan`; at the top rank the last threshold less
// `fan`, which is 0 or less.
int GetNextRankFans(int fan, const DtoVector<DTOGradeMemberRank>& memberRanks);
// The member that a page opened without one shows: that of the player's first row, or the first
// listed one when the player has no rows yet. 0 when there is nobody to show.
int GetFirstMemberId(const Rows<UserMemberModel>& userMembers, const DtoVector<DTOMember>& members);

// The stages of a card's favourite pictures: decimal numbers joined by "|".
std::vector<int> convertFavoriteToList(std::string_view favorite);
// The text that marks or unmarks the picture of `stage`.
std::string ToggleFavorite(std::string_view favorite, int stage);

}  // namespace MemberAlbum

}  // namespace ostrel
