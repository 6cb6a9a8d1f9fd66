#include "live/result/music_rewards.h"

#include "data/api/models/quest_models.h"
#include "engine/anim/node_tweens.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "live/music_game_util.h"
#include "live/music_pre_data.h"
#include "live/result/reward_item_popup.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// The size that a stamp lands from.
constexpr float kStampPunch = 1.5f;
// Below C, the lowest goal's rank.
constexpr int kNoRankReached = 0;

int ValueFor(MusicChallengeType type, int combo, int score, int clearCount) {
  if (type == MusicChallengeType::Combo) return combo;
  return type == MusicChallengeType::Score ? score : clearCount;
}

}  // namespace

OSTREL_REGISTER(RankRewardCell, _info, _rankImages, _clear, OnClick);

void RankRewardCell::SetTextInfo(const DTOMusicDetailChallenge& goal, std::string title) {
  _title = std::move(title);
  _rewards = goal.rewards;
  _rankImage = nullptr;
  for (int i = 0; i < std::ssize(_rankImages); ++i) {
    _rankImages[i]->SetActive(i + 1 == goal.rank);
    if (i + 1 == goal.rank) _rankImage = _rankImages[i];
  }
  _info->SetText(_rankImage ? Format("{0}以上", goal.from) : "-");
}

Task<> RankRewardCell::SetClearAnimation() {
  SetClear(true);
  // A stamp that still swings would otherwise take its swollen size for its own.
  _stamping.Complete();
  _stamping = PunchScale(_clear, Vec3::All(kStampPunch), ANIMATION_SECONDS);
  return Delay(ANIMATION_SECONDS / 2);
}

Task<> RankRewardCell::OnClick() {
  if (_rewards.empty()) co_return;
  const auto popup = co_await ShowPopup<RewardItemPopup>(std::string("達成報酬"), _rewards);
  popup->SetCondition(_title, _info->GetText(), _rankImage ? _rankImage->GetSprite() : nullptr);
}

OSTREL_REGISTER(MusicRewards, _title, _count, _rankRewards);

void MusicRewards::Initialize(MusicChallengeType type, int difficult, int musicId,
                              const UserMusicModel& musicData, const MusicPreData* preData) {
  _challenge = MasterDataAccessor::musicDetailChallenge.All(musicId).Where([=](const auto& row) {
    return row.difficult == difficult && row.type == static_cast<int>(type);
  });
  _hasPreData = preData != nullptr;
  _maxCount = ValueFor(type, musicData.maxCombo, musicData.highScore, musicData.clearCount);
  _count->SetText(_maxCount);
  const int preCount =
      preData ? ValueFor(type, preData->preCombo, preData->preScore, preData->preClearCount)
              : _maxCount;

  // Below every goal before the live, none was reached: C too is stamped as it is reached.
  _preRank = kNoRankReached;
  const std::size_t rows = std::min(_challenge.size(), _rankRewards.size());
  for (std::size_t i = 0; i < rows; ++i) {
    const DTOMusicDetailChallenge& goal = *_challenge[i];
    if (preCount >= goal.from && preCount <= goal.to) _preRank = goal.rank;
  }
  for (std::size_t i = 0; i < _rankRewards.size(); ++i) _rankRewards[i]->SetActive(i < rows);
  // Marked by the best before the live, or by the best now where there was none.
  const int reached = preCount != 0 ? preCount : _maxCount;
  for (std::size_t i = 0; i < rows; ++i) {
    const DTOMusicDetailChallenge& goal = *_challenge[i];
    _rankRewards[i]->SetTextInfo(goal, _title->GetText());
    if (_maxCount == -1) break;
    _rankRewards[i]->SetClear(reached >= goal.from);
  }
}

// Another tab can be chosen during a wait, so each row asks afresh.
Task<> MusicRewards::PlayGetAnimation() {
  for (std::size_t i = 0; _hasPreData && i < std::min(_challenge.size(), _rankRewards.size());
       ++i) {
    if (MusicGameUtil::IsChallengeClear(*_challenge[i], _preRank, _maxCount)) {
      co_await _rankRewards[i]->SetClearAnimation();
    }
  }
}

}  // namespace ostrel
