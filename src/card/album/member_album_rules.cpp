/*
 * Counts how much of one member the player has collected and works on the "|"-joined text of a
 * card's favourite stages. The voice, card and story counters share one pattern: read the marks of
 * new entries once, raise total for each master entry, raise collected for those the player holds,
 * and set isNew as soon as one held entry is marked. GetCardPictures decides which stages count as
 * pictures, so a count built on it agrees with any page that lists the same pictures. Nothing is
 * kept between calls; each one reads the stores afresh.
 */
#include "card/album/member_album_rules.h"

#include <algorithm>
#include <charconv>

#include "card/member_util.h"
#include "data/master/card_tables.h"
#include "data/master/grade_tables.h"
#include "data/master/member_tables.h"
#include "data/master/story_tables.h"
#include "data/rules/story_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/user_confirm.h"
#include "engine/text/format.h"

namespace ostrel::MemberAlbum {
namespace {

// Empty text gives an empty list, not one empty piece, while "3||5" gives "3", "" and "5". At the
// last piece bar is npos, and substr cuts the oversized length at the end of the text.
std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    pieces.emplace_back(text.substr(start, bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return pieces;
}

bool Holds(const std::vector<std::string>& list, std::string_view entry) {
  return std::ranges::find(list, entry) != list.end();
}

// from_chars leaves value alone when it fails, so text that starts with no digit, or a number too
// big for an int, gives 0. Reading stops at the first other character: "3x" gives 3.
int ParseInt(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::vector<std::string> GetConfirms(std::string_view type) {
  const auto row = ServerData::userConfirm->GetByType(type);
  return Split(row->data);
}

std::string PhotoEntry(int cardId, int exceed) {
  return Format("{0}_{1}", cardId, exceed);
}

std::vector<CardPicture> GetCardPictures(int memberId) {
  std::vector<CardPicture> pictures;
  for (const auto& card : MasterDataAccessor::card.All()) {
    // Every card of the member counts, released or not; one without stages has no picture.
    if (card->memberId != memberId || !MasterDataAccessor::cardExceed.IsExists(card->id)) continue;
    // Only neighbours are compared, in the order the rows come: images a, a, b, a at stages 0 to 3
    // give pictures for stages 0, 2 and 3.
    std::string previous;
    for (const auto& row : MasterDataAccessor::cardExceed.All(card->id)) {
      if (row->image == previous) continue;
      previous = row->image;
      pictures.push_back({.cardId = card->id, .exceed = row->exceed});
    }
  }
  return pictures;
}

CollectionInfo GetMemberVoiceInfo(int memberId) {
  const auto confirms = GetConfirms(ConfirmType::kVoice);
  const auto owned = ServerData::userMemberVoice->All();
  CollectionInfo info;
  for (const auto& voice : MasterDataAccessor::memberVoice.All()) {
    if (voice->memberId != memberId) continue;
    ++info.total;
    const bool isOwned = std::ranges::any_of(owned, [&](const auto& row) {
      return row->memberId == memberId && row->memberVoiceId == voice->id;
    });
    if (!isOwned) continue;
    ++info.collected;
    // Only an owned voice gets this far, so a mark on a voice the player lacks doesn't make the
    // member new. After the first hit the search is skipped.
    if (!info.isNew) info.isNew = Holds(confirms, std::to_string(voice->id));
  }
  return info;
}

CollectionInfo GetMemberCardInfo(int memberId) {
  const auto confirms = GetConfirms(ConfirmType::kPhoto);
  CollectionInfo info;
  for (const CardPicture& picture : GetCardPictures(memberId)) {
    ++info.total;
    const auto owned = ServerData::userCard->GetByMasterId(picture.cardId);
    // The card's stage covers all the lower ones: a card owned at stage 2 collects its pictures of
    // stages 0, 1 and 2, but not that of stage 3.
    if (!owned || owned->exceed < picture.exceed) continue;
    ++info.collected;
    if (!info.isNew) info.isNew = Holds(confirms, PhotoEntry(picture.cardId, picture.exceed));
  }
  return info;
}

CollectionInfo GetMemberStoryInfo(int memberId) {
  const auto confirms = GetConfirms(ConfirmType::kStory);
  CollectionInfo info;
  // The part and chapter come from listedId, while the release test and the new mark go by
  // storyId. Profile and side rows pass the artist story they belong to as listedId; an artist
  // story passes its own id twice.
  const auto count = [&](int listedId, int storyId) {
    ++info.total;
    const int partId = StoryUtil::GetPartId(listedId);
    const int chapterId = StoryUtil::GetChapterId(listedId);
    if (!StoryUtil::IsReleased(partId, chapterId, storyId)) return;
    ++info.collected;
    if (!info.isNew) info.isNew = Holds(confirms, std::to_string(storyId));
  };
  for (const auto& row : MemberUtil::GetProfileStories(memberId))
    count(row->artistStoryId, row->id);
  for (const auto& row : MemberUtil::GetSideEpisodeStories(memberId)) {
    count(row->artistStoryId, row->id);
  }
  for (const auto& row : MemberUtil::GetArtistStories(memberId)) count(row->id, row->id);
  return info;
}

UserMemberModel GetUserMember(int memberId, const Rows<UserMemberModel>& userMembers,
                              const DtoVector<DTOGradeMemberRank>& memberRanks) {
  for (const auto& row : userMembers) {
    if (row && row->memberId == memberId) return *row;
  }
  UserMemberModel none;
  none.memberId = memberId;
  none.gradeMemberRankId = memberRanks.empty() ? 0 : memberRanks.front()->id;
  return none;
}

int GetNextRankFans(int fan, const DtoVector<DTOGradeMemberRank>& memberRanks) {
  // Relies on the ranks rising by memberFan. With thresholds 0, 100 and 300, 120 fans give 180;
  // 350 fans find no higher rank and give 300 - 350 = -50.
  int threshold = memberRanks.empty() ? 0 : memberRanks.back()->memberFan;
  for (const auto& rank : memberRanks) {
    if (rank->memberFan > fan) {
      threshold = rank->memberFan;
      break;
    }
  }
  return threshold - fan;
}

int GetFirstMemberId(const Rows<UserMemberModel>& userMembers,
                     const DtoVector<DTOMember>& members) {
  if (!userMembers.empty() && userMembers.front()) return userMembers.front()->memberId;
  return members.empty() ? 0 : members.front()->id;
}

std::vector<int> convertFavoriteToList(std::string_view favorite) {
  std::vector<int> stages;
  for (const std::string& piece : Split(favorite)) stages.push_back(ParseInt(piece));
  return stages;
}

// With "0|2|3", stage 2 gives "0|3" and stage 5 gives "0|2|3|5"; empty text with stage 2 gives
// "2". Removing rebuilds the text from the parsed numbers and drops every repeat of the stage,
// while adding leaves the old text as it was.
std::string ToggleFavorite(std::string_view favorite, int stage) {
  const std::vector<int> stages = convertFavoriteToList(favorite);
  if (std::ranges::find(stages, stage) != stages.end()) {
    std::string text;
    for (const int other : stages) {
      if (other == stage) continue;
      if (!text.empty()) text += '|';
      text += std::to_string(other);
    }
    return text;
  }
  if (!stages.empty()) return Format("{0}|{1}", favorite, stage);
  return std::to_string(stage);
}

}  // namespace ostrel::MemberAlbum
