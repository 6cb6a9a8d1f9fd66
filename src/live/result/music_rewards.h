// One kind of goal in a song's reward popup: the player's best, and a row for each rank.
#pragma once

#include <string>
#include <vector>

#include "data/master/music_tables.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class Image;
struct MusicPreData;
struct UserMusicModel;

// A tap shows its reward.
class RankRewardCell : public Component {
  OSTREL_COMPONENT(RankRewardCell, Component)

 public:
  static constexpr float ANIMATION_SECONDS = 0.3f;

  // `title` names the kind of goal.
  void SetTextInfo(const DTOMusicDetailChallenge& goal, std::string title);
  void SetClear(bool isClear) { _clear->SetActive(isClear); }
  Task<> SetClearAnimation();

 private:
  Task<> OnClick();

  Ref<BaseRichText> _info;
  // C to SS.
  std::vector<Ref<Image>> _rankImages;
  Ref<Node> _clear;

  Ref<Image> _rankImage;
  std::string _rewards;
  std::string _title;
  Tween _stamping;
};

class MusicRewards : public Component {
  OSTREL_COMPONENT(MusicRewards, Component)

 public:
  // `preData` is null unless a live at this difficulty has just been played.
  void Initialize(MusicChallengeType type, int difficult, int musicId,
                  const UserMusicModel& musicData, const MusicPreData* preData);
  // Stamps the rows that the live has reached.
  Task<> PlayGetAnimation();

 private:
  Ref<BaseRichText> _title;
  Ref<BaseRichText> _count;
  std::vector<Ref<RankRewardCell>> _rankRewards;

  // The best value now, and the rank that was held before the live.
  int _maxCount = 0;
  int _preRank = 0;
  bool _hasPreData = false;
  DtoVector<DTOMusicDetailChallenge> _challenge;
};

}  // namespace ostrel
