// A rank's name, the fans that it spans and what it gives, in words: <rank-reward-caption>. The
// rows of the rank reward lists say this beside their icons.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/rules/data_convert_util.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;

class RankRewardCaption : public Component {
  OSTREL_COMPONENT(RankRewardCaption, Component)

 public:
  static constexpr std::string_view FanRangeFormat = "{0}{1}〜{2}人";
  static constexpr std::string_view FanFromFormat = "{0}{1}人〜";
  static constexpr std::string_view RewardNameFormat = "{0}×{1}";
  static constexpr std::string_view RewardSeparator = "・";

  // `fans` is where the rank begins, none for a rank that the tables lack, which then says no fans;
  // `nextRankFans` is where the next one does, none for the top rank, which spans upward.
  void Show(std::string_view rankName, std::optional<int> fans, std::optional<int> nextRankFans,
            std::span<const DataConvertUtil::RewardData> rewards);

  // "ファン300〜899人", or "ファン3000人〜" for the top rank, after the counted word of
  // `_fanLabel`.
  static std::string FanRangeText(std::string_view fanLabel, int fans,
                                  std::optional<int> nextRankFans);
  // "ダイヤ×10・ひかりのバッジ×2"; empty for no rewards.
  static std::string RewardNamesText(std::span<const DataConvertUtil::RewardData> rewards);

 private:
  Ref<BaseRichText> _rankText;
  Ref<BaseRichText> _fanText;
  Ref<BaseRichText> _rewardNameText;
  // What the fans are of: a member's own, or all of them together.
  std::string _fanLabel = "ファン";
};

// Where the rank after the one that begins at `fans` begins: the least threshold above it among
// `rows`, whatever their order; none when no row lies above.
template <class Rows, class FansOf>
std::optional<int> NextRankFans(const Rows& rows, int fans, FansOf fansOf) {
  std::optional<int> next;
  for (const auto& row : rows) {
    const int threshold = fansOf(*row);
    if (threshold > fans && (!next || threshold < *next)) next = threshold;
  }
  return next;
}

}  // namespace ostrel
