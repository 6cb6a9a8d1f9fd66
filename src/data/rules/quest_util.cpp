/*
 * Draws a live's bonus note counts from the weighted texts of its stage row, and tells whether the
 * saved music filters narrow the list. The draw has two steps: one function rolls, the other turns
 * a roll into a count and uses no randomness. The filter checks read the local save afresh on each
 * call and change nothing.
 */
#include "data/rules/quest_util.h"

#include "data/common/id_list.h"
#include "data/master/member_tables.h"
#include "data/saves/local_save_quest.h"
#include "engine/core/random.h"
#include "engine/text/strings.h"

namespace ostrel::QuestUtil {
namespace {

constexpr auto kMusicCategoryCount = static_cast<std::size_t>(AppliEnum::MusicCategory::MV);

// Choosing everything filters as little as choosing nothing.
bool IsSomeButNotAll(std::size_t chosen, std::size_t all) {
  return chosen > 0 && chosen < all;
}

}  // namespace

std::array<int, 3> LotteryBonusNotes(const QuestStageMasterData& stage, bool isAuto) {
  if (isAuto) return {};
  return {LotteryBonusNotesNumber(stage.goldDropNoteAppearance),
          LotteryBonusNotesNumber(stage.silverDropNoteAppearance),
          LotteryBonusNotesNumber(stage.bronzeDropNoteAppearance)};
}

int LotteryBonusNotesNumber(std::string_view appearance) {
  return BonusNotesNumberAt(appearance, Random::Range(0, 100));
}

// An entry owns the rolls from the sum before it up to its own sum: with "0-50|1-30|2-20", rolls 0
// to 49 give 0, 50 to 79 give 1 and 80 to 99 give 2.
int BonusNotesNumberAt(std::string_view appearance, int roll) {
  // Wider than the parsed percents, so that adding large ones does not overflow.
  std::int64_t percentSoFar = 0;
  for (const std::string& entry : IdList::Entries(appearance)) {
    const std::vector<std::string> pair = Split(entry, "-");
    if (pair.size() != 2) continue;
    const std::optional<int> count = ParseInt(pair[0]);
    const std::optional<int> percent = ParseInt(pair[1]);
    if (!count || !percent) continue;
    percentSoFar += *percent;
    if (roll < percentSoFar) return *count;
  }
  // When the percents add up to less than 100, the rolls left over end here.
  return 0;
}

bool IsMusicFilterOn() {
  return IsMusicFilterFavorite() || IsMusicFilterAttribute() || IsMusicFilterCategory() ||
         IsMusicFilterPlayStatus() || IsMusicFilterReleaseStatus() || IsMusicFilterMember();
}

bool IsMusicFilterFavorite() {
  return !LocalSaveQuest::Instance().filterFavorite.empty();
}

bool IsMusicFilterAttribute() {
  return LocalSaveQuest::Instance().filterAttribute != 0;
}

bool IsMusicFilterCategory() {
  return IsSomeButNotAll(LocalSaveQuest::Instance().filterCategory.size(), kMusicCategoryCount);
}

bool IsMusicFilterPlayStatus() {
  return !LocalSaveQuest::Instance().filterPlayStatus.empty();
}

bool IsMusicFilterReleaseStatus() {
  const std::vector<int>& status = LocalSaveQuest::Instance().releaseStatus;
  return !status.empty() && status.front() == 1;
}

bool IsMusicFilterMember() {
  return IsSomeButNotAll(LocalSaveQuest::Instance().filterMember.size(),
                         MemberMasterAccessor::GetAvailableList().size());
}

}  // namespace ostrel::QuestUtil
