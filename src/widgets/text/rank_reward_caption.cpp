/*
 * Builds three labels from a rank's data. Show writes them all on each call, while the two static
 * functions only make the text and can be used without a component.
 */
#include "widgets/text/rank_reward_caption.h"

#include "data/rules/reward_util.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(RankRewardCaption, _rankText, _fanText, _rewardNameText, _fanLabel);

void RankRewardCaption::Show(std::string_view rankName, std::optional<int> fans,
                             std::optional<int> nextRankFans,
                             std::span<const DataConvertUtil::RewardData> rewards) {
  _rankText->SetText(std::string(rankName));
  // A rank without a fan count gets an empty text, which also clears what an earlier call left
  // there.
  _fanText->SetText(fans ? FanRangeText(_fanLabel, *fans, nextRankFans) : std::string());
  _rewardNameText->SetText(RewardNamesText(rewards));
}

std::string RankRewardCaption::FanRangeText(std::string_view fanLabel, int fans,
                                            std::optional<int> nextRankFans) {
  // The range ends one below the next rank's start: 300 with a next rank at 900 reads 300 to 899.
  return nextRankFans ? Format(FanRangeFormat, fanLabel, fans, *nextRankFans - 1)
                      : Format(FanFromFormat, fanLabel, fans);
}

std::string RankRewardCaption::RewardNamesText(
    std::span<const DataConvertUtil::RewardData> rewards) {
  std::string text;
  for (const auto& reward : rewards) {
    // The separator goes before each reward but the first, so none trails at the end; this relies
    // on a formatted reward never being empty, which the multiplication sign ensures.
    if (!text.empty()) text += RewardSeparator;
    text += Format(RewardNameFormat,
                   RewardUtil::GetRewardName(reward.rewardType, reward.masterId, reward.eventId,
                                             reward.relationId),
                   reward.number);
  }
  return text;
}

}  // namespace ostrel
