/*
 * Builds a card's display name and finds out whether stories or voices name the card in their
 * release conditions. The checks scan the master rows on every call and keep no result, so their
 * cost grows with the tables.
 */
#include "data/rules/card_util.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/common/appli_enum/stories.h"
#include "data/master/card_tables.h"
#include "data/master/member_tables.h"
#include "data/master/story_tables.h"
#include "data/rules/release_conditions_util.h"

namespace ostrel::CardUtil {
namespace {

template <class Row>
bool AnyAsksForCard(const DtoList<Row>& rows, int cardId) {
  return std::ranges::any_of(rows, [&](const auto& row) {
    return ReleaseConditionsUtil::IsCardReleaseCondition(cardId, row->releaseConditions);
  });
}

}  // namespace

std::string GetCardName(int cardId) {
  const auto card = MasterDataAccessor::card.Get(cardId);
  return fmt::format("【{}】{}", MasterDataAccessor::cardSeries.Get(card->seriesId)->name,
                     MasterDataAccessor::member.Get(card->memberId)->name);
}

// Goes through the artist stories of the available chapters, the profile stories of the available
// members and then all side episodes, and stops at the first hit.
bool IsAttachedStory(int cardId) {
  // A chapter or a member need not have stories of their own.
  const auto& artist = MasterDataAccessor::storyMainArtist;
  const auto& profile = MasterDataAccessor::storyMainProfile;
  for (const auto& part : StoryMainPartMasterAccessor::GetAvalableList()) {
    for (const auto& chapter : StoryMainChapterMasterAccessor::GetAvalableList(part->id)) {
      if (artist.IsExists(chapter->id) && AnyAsksForCard(artist.All(chapter->id), cardId))
        return true;
    }
  }
  for (const auto& member : MemberMasterAccessor::GetAvailableList()) {
    if (profile.IsExists(member->id) && AnyAsksForCard(profile.All(member->id), cardId))
      return true;
  }
  return AnyAsksForCard(MasterDataAccessor::storyMainSideEpisode.All(), cardId);
}

bool IsAttachedVoice(int cardId) {
  return AnyAsksForCard(MasterDataAccessor::memberVoice.All(), cardId);
}

bool IsAttachedMovie(int /*cardId*/) {
  return false;
}

bool IsCardVoiceReleaseCondition(int cardId) {
  // The whole string is compared, so a voice that asks for anything more does not match. If Card
  // had the number 2, card 15 would give "2-15".
  const std::string condition =
      fmt::format("{}-{}", fmt::underlying(AppliEnum::ReleaseConditionType::Card), cardId);
  return std::ranges::any_of(MasterDataAccessor::memberVoice.All(), [&](const auto& voice) {
    return voice->releaseConditions == condition;
  });
}

}  // namespace ostrel::CardUtil
